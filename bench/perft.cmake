add_executable(perft ${CMAKE_CURRENT_LIST_DIR}/perft.cpp)
target_link_libraries(perft PRIVATE engine)
