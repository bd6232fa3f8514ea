add_executable(match ${CMAKE_CURRENT_LIST_DIR}/match.cpp)
target_link_libraries(match PRIVATE engine_tools)

# A few games between the default parameters and the hand-set block they were tuned from: the
# full matches are benchmarks, this one shows that the two files play whole games.
add_test(NAME match_defaults_against_reference
         COMMAND match -j 2 4 depth:2,par:${TRAMDEK_DATA_DIR}/Parametres/defaut_tov.par
                 depth:2,par:${TRAMDEK_REFERENCE_PARAMETERS} ${TRAMDEK_DATA_DIR})
set_tests_properties(match_defaults_against_reference PROPERTIES
                     PASS_REGULAR_EXPRESSION "A: [0-9.]+ / 4 .*A scores")
