# The current section's engine: 10,000 simulated sections on the shipped pool, and one step of a
# section (the estimate after an answer and the next question).
add_executable(bench_adaptive ${CMAKE_CURRENT_LIST_DIR}/adaptive_bench.cpp)
target_link_libraries(bench_adaptive PRIVATE adaptive benchmark::benchmark project_options)
set_target_properties(bench_adaptive PROPERTIES AUTOMOC OFF AUTORCC OFF)
