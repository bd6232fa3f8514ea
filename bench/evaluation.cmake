add_executable(bench_evaluation ${CMAKE_CURRENT_LIST_DIR}/evaluation.cpp)
target_link_libraries(bench_evaluation PRIVATE engine benchmark::benchmark)
