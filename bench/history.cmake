# The practice history on a generated history of 10,000 attempts: one attempt written, the window
# shown with its table and charts, the seen-before lines of a section.
add_executable(bench_history ${CMAKE_CURRENT_LIST_DIR}/history_bench.cpp)
target_link_libraries(bench_history PRIVATE bench_qt_main history history_fixture ui_fakes
  benchmark::benchmark project_options)
set_target_properties(bench_history PROPERTIES AUTOMOC OFF AUTORCC OFF)
