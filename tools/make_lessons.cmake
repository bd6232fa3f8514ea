# The sample lessons with their comments, and the empty folder of saved games.
add_executable(make_lessons ${CMAKE_CURRENT_LIST_DIR}/make_lessons.cpp)
target_link_libraries(make_lessons PRIVATE engine platform)

set(lesson_files)
foreach(name lecon1_prise_majoritaire lecon2_prise_de_la_dame lecon3_le_sacrifice)
  list(APPEND lesson_files ${TRAMDEK_DATA_DIR}/Problemes/${name}.dam
                           ${TRAMDEK_DATA_DIR}/Problemes/${name}.damt)
endforeach()
add_custom_command(
  OUTPUT ${lesson_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRAMDEK_DATA_DIR}/Problemes
  COMMAND make_lessons ${TRAMDEK_DATA_DIR}/Problemes
  DEPENDS make_lessons
  COMMENT "Writing the sample lessons")
data_file(${lesson_files})
file(MAKE_DIRECTORY ${TRAMDEK_DATA_DIR}/Sauve)
