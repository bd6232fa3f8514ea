# The default evaluation parameters that the game loads at start-up, and beside the build the
# hand-set block they were tuned from, for the match benchmark.
add_executable(default_parameters ${CMAKE_CURRENT_LIST_DIR}/default_parameters.cpp)
target_link_libraries(default_parameters PRIVATE engine_tools)

set(default_parameters_file ${TRAMDEK_DATA_DIR}/Parametres/defaut_tov.par)
add_custom_command(
  OUTPUT ${default_parameters_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRAMDEK_DATA_DIR}/Parametres
  COMMAND default_parameters ${default_parameters_file}
  DEPENDS default_parameters
  COMMENT "Writing the default evaluation parameters")
data_file(${default_parameters_file})

add_custom_command(
  OUTPUT ${TRAMDEK_REFERENCE_PARAMETERS}
  COMMAND default_parameters ${TRAMDEK_REFERENCE_PARAMETERS} reference
  DEPENDS default_parameters
  COMMENT "Writing the hand-set evaluation parameters for the match benchmark")
data_file(${TRAMDEK_REFERENCE_PARAMETERS})
