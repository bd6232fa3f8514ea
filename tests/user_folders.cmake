# Tests that run the setup engine run as on a machine whose environment names the user's
# folders, its desktop in XDG_DESKTOP_DIR too: each variable the engine reads to find one points
# into a home folder of the build, which the tests must leave as they found it, an empty
# desktop. keep_out_of_user_folders(TEST...) runs the tests so and checks the folder after them.
set(user_home ${CMAKE_BINARY_DIR}/user-folders/home/user)
foreach(step lay_out check)
  add_test(NAME user_folders_${step}
           COMMAND ${CMAKE_COMMAND} -DHOME=${user_home} -DSTEP=${step} -P
                   ${CMAKE_CURRENT_LIST_DIR}/user_folders_step.cmake)
endforeach()
set_tests_properties(user_folders_lay_out PROPERTIES FIXTURES_SETUP user_folders)
set_tests_properties(user_folders_check PROPERTIES FIXTURES_CLEANUP user_folders)

function(keep_out_of_user_folders)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED user_folders ENVIRONMENT
    "HOME=${user_home};XDG_DATA_HOME=${user_home}/.local/share;XDG_CONFIG_HOME=${user_home}/.config;XDG_DESKTOP_DIR=${user_home}/Desktop;KELVOR_ROOT=${user_home}/.local/share/kelvor")
endfunction()
