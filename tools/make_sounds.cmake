set(sound_files son.wav gagne.wav Perdu.wav)
list(TRANSFORM sound_files PREPEND ${TRAMDEK_DATA_DIR}/)
add_executable(make_sounds ${CMAKE_CURRENT_LIST_DIR}/make_sounds.cpp)
target_link_libraries(make_sounds PRIVATE engine platform)
add_custom_command(OUTPUT ${sound_files}
                   COMMAND make_sounds ${TRAMDEK_DATA_DIR}
                   DEPENDS make_sounds
                   COMMENT "Synthesising the sounds")
data_file(${sound_files})
