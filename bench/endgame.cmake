add_executable(endgame ${CMAKE_CURRENT_LIST_DIR}/endgame.cpp)
target_link_libraries(endgame PRIVATE engine_tools)
