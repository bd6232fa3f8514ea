add_executable(make_position_keys ${CMAKE_CURRENT_LIST_DIR}/make_position_keys.cpp)
target_link_libraries(make_position_keys PRIVATE engine)
add_custom_command(OUTPUT ${TRAMDEK_DATA_DIR}/hashkey73.dat
                   COMMAND make_position_keys ${TRAMDEK_DATA_DIR}/hashkey73.dat
                   DEPENDS make_position_keys
                   COMMENT "Position keys")
data_file(${TRAMDEK_DATA_DIR}/hashkey73.dat)
