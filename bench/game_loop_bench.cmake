add_executable(game_loop_bench ${CMAKE_CURRENT_LIST_DIR}/game_loop_bench.cpp)
target_link_libraries(game_loop_bench PRIVATE game_window benchmark::benchmark)
