add_executable(endgame ${CMAKE_CURRENT_LIST_DIR}/endgame.cpp)
target_link_libraries(endgame PRIVATE engine_tools)

# Its command line as the README gives it: a usage line for an option it does not know, a clear
# error for a folder without the game's data, and the build's data when none is given.
add_test(NAME endgame_usage COMMAND endgame --help)
set_tests_properties(endgame_usage PROPERTIES PASS_REGULAR_EXPRESSION "^usage: endgame")
add_test(NAME endgame_without_data COMMAND endgame ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(endgame_without_data PROPERTIES
                     PASS_REGULAR_EXPRESSION "is not the game's data folder")
