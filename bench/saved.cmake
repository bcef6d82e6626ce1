# The saved-test reader on a whole file and on the largest field a file read for a review holds.
add_executable(bench_saved_reader ${CMAKE_CURRENT_LIST_DIR}/saved_reader_bench.cpp)
target_link_libraries(bench_saved_reader PRIVATE saved bank state benchmark::benchmark
  project_options)
set_target_properties(bench_saved_reader PROPERTIES AUTOMOC OFF AUTORCC OFF)
