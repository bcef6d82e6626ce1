# Start-up benchmarks: fresh processes timed from spawning to their first window, with their
# peak memory. The probes are the program itself and a minimal Qt Widgets program.
add_executable(intro_startup_probe ${CMAKE_CURRENT_LIST_DIR}/intro/startup_probe.cpp)
target_link_libraries(intro_startup_probe PRIVATE intro)

add_executable(minimal_qt_probe ${CMAKE_CURRENT_LIST_DIR}/intro/minimal_qt_probe.cpp)
target_link_libraries(minimal_qt_probe PRIVATE Qt6::Widgets project_options)

add_executable(bench_intro_startup ${CMAKE_CURRENT_LIST_DIR}/intro/startup_bench.cpp)
target_link_libraries(bench_intro_startup PRIVATE benchmark::benchmark project_options)
target_compile_definitions(bench_intro_startup PRIVATE
  INTRO_STARTUP_PROBE="$<TARGET_FILE:intro_startup_probe>"
  MINIMAL_QT_PROBE="$<TARGET_FILE:minimal_qt_probe>")
add_dependencies(bench_intro_startup intro_startup_probe minimal_qt_probe)
set_target_properties(bench_intro_startup PROPERTIES AUTOMOC OFF)
