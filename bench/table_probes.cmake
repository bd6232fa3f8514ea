add_executable(table_probes ${CMAKE_CURRENT_LIST_DIR}/table_probes.cpp)
target_link_libraries(table_probes PRIVATE engine benchmark::benchmark)
