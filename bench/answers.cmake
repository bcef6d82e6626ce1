# The answer page's load, Save Test and the review's read.
add_executable(bench_answers ${CMAKE_CURRENT_LIST_DIR}/answers_bench.cpp)
target_link_libraries(bench_answers PRIVATE answers saved answers_fixture ui_fakes
  benchmark::benchmark project_options)
