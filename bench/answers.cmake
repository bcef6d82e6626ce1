# The answer page's load, Save Test and the review's read.
add_executable(bench_answers ${CMAKE_CURRENT_LIST_DIR}/answers_bench.cpp)
target_link_libraries(bench_answers PRIVATE bench_qt_main)
target_link_libraries(bench_answers PRIVATE answers saved answers_fixture ui_fakes
  benchmark::benchmark project_options)
# No moc is needed here, and an autogen folder beside the binary would look like a benchmark.
set_target_properties(bench_answers PROPERTIES AUTOMOC OFF AUTORCC OFF)
