# The authored data files (opening lists, help pages, player lists) are copied as they are.
file(GLOB_RECURSE authored_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data
     ${CMAKE_SOURCE_DIR}/data/*)
foreach(relative ${authored_files})
  add_custom_command(
    OUTPUT ${TRAMDEK_DATA_DIR}/${relative}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${relative}
            ${TRAMDEK_DATA_DIR}/${relative}
    DEPENDS ${CMAKE_SOURCE_DIR}/data/${relative})
  data_file(${TRAMDEK_DATA_DIR}/${relative})
endforeach()
