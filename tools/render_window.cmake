# The pictures of the game window's controls and its icon.
add_executable(render_window_pictures ${CMAKE_CURRENT_LIST_DIR}/render_window_pictures.cpp)
target_link_libraries(render_window_pictures PRIVATE tools)

set(window_pictures)
foreach(name reculer avancer debut fin inverser horloge_noirs horloge_blancs pion_noir pion_blanc
             apropos icone)
  list(APPEND window_pictures ${TRAMDEK_DATA_DIR}/${name}.bmp)
endforeach()
add_custom_command(OUTPUT ${window_pictures}
  COMMAND render_window_pictures ${TRAMDEK_DATA_DIR}
  DEPENDS render_window_pictures
  COMMENT "Drawing the pictures of the game window")
data_file(${window_pictures})
