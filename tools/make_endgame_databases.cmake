set(endgame_database_files dod dop pod pop ddod dodd ddop podd pdod dopd pdop popd ppod dopp ppop popp)
list(TRANSFORM endgame_database_files PREPEND ${TRAMDEK_DATA_DIR}/)
list(TRANSFORM endgame_database_files APPEND .bic)
add_executable(make_endgame_databases ${CMAKE_CURRENT_LIST_DIR}/make_endgame_databases.cpp)
target_link_libraries(make_endgame_databases PRIVATE engine)
add_custom_command(OUTPUT ${endgame_database_files}
                   COMMAND make_endgame_databases ${TRAMDEK_DATA_DIR}
                   DEPENDS make_endgame_databases
                   COMMENT "Endgame databases by retrograde analysis")
data_file(${endgame_database_files})
