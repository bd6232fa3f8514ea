# Our renderer, the library of this folder: scenes of the board styles, their tiles and
# thumbnails, the legibility of their pieces, and the pictures of the window's controls.
add_library(tools STATIC
  ${CMAKE_CURRENT_LIST_DIR}/render_camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_contrast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_flat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_math.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_shapes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_styles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_surfaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_thumbnails.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_tiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_window.cpp)
find_package(Threads REQUIRED)
target_link_libraries(tools PUBLIC board_view Threads::Threads)

# The board pictures: 3D pictures and bare boards, the seven image sets, the 2D tiles and the
# intro thumbnails.
add_executable(render_boards ${CMAKE_CURRENT_LIST_DIR}/render_boards.cpp)
target_link_libraries(render_boards PRIVATE tools)

set(board_pictures)
foreach(jeu 1 3 4 5 6 7 8)
  foreach(position RANGE 1 72)
    foreach(prefix pv pb db pn dn)
      list(APPEND board_pictures ${TRAMDEK_DATA_DIR}/Images${jeu}c/${prefix}${jeu}_${position}.bmp)
    endforeach()
  endforeach()
endforeach()
foreach(style RANGE 1 8)
  list(APPEND board_pictures ${TRAMDEK_DATA_DIR}/damier${style}c.bmp
                             ${TRAMDEK_DATA_DIR}/damier${style}wc.bmp)
endforeach()
foreach(name 1pva.bmp 1pba.BMP 1dba.bmp 1pna.bmp 1dna.bmp 1cache.BMP
             v48.Bmp b48.Bmp bd48.Bmp n48.Bmp nd48.Bmp)
  list(APPEND board_pictures ${TRAMDEK_DATA_DIR}/Images1c/${name})
endforeach()
foreach(name miniclassicc mininuitc minimarbrec minicopac miniverrec minifeuc miniluxec
             minigaletsc mini2dc)
  list(APPEND board_pictures ${TRAMDEK_DATA_DIR}/${name}.bmp)
endforeach()

add_custom_command(OUTPUT ${board_pictures}
  COMMAND render_boards ${TRAMDEK_DATA_DIR}
  DEPENDS render_boards
  COMMENT "Drawing the board pictures")
data_file(${board_pictures})
