# The study report: opening it with both charts, and the misses packet written as a PDF.
add_executable(bench_report ${CMAKE_CURRENT_LIST_DIR}/report_bench.cpp)
target_link_libraries(bench_report PRIVATE bench_qt_main)
target_link_libraries(bench_report PRIVATE report answers_fixture ui_fakes Qt6::Charts
  benchmark::benchmark project_options)
set_target_properties(bench_report PROPERTIES AUTOMOC OFF AUTORCC OFF)
