add_executable(search_bench ${CMAKE_CURRENT_LIST_DIR}/search_bench.cpp)
target_link_libraries(search_bench PRIVATE engine benchmark::benchmark)

# Run from elsewhere with no data folder named, it finds the build's own.
add_test(NAME search_bench_from_any_folder
         COMMAND search_bench --benchmark_filter=recherche/opening/4 --benchmark_min_time=0.01
         WORKING_DIRECTORY /)
