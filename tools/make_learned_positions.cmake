add_executable(make_learned_positions ${CMAKE_CURRENT_LIST_DIR}/make_learned_positions.cpp)
target_link_libraries(make_learned_positions PRIVATE engine)
add_custom_command(OUTPUT ${TRAMDEK_DATA_DIR}/tov.dat
                   COMMAND make_learned_positions ${TRAMDEK_DATA_DIR}/tov.dat
                   DEPENDS make_learned_positions
                   COMMENT "Empty learned-position table")
data_file(${TRAMDEK_DATA_DIR}/tov.dat)
