add_executable(verify_endgame_databases ${CMAKE_CURRENT_LIST_DIR}/verify_endgame_databases.cpp)
target_link_libraries(verify_endgame_databases PRIVATE engine)
add_test(NAME verify_endgame_databases COMMAND verify_endgame_databases
         WORKING_DIRECTORY ${TRAMDEK_DATA_DIR})
