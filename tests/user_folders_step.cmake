# The user's home folder of the tests (HOME): lay_out makes it with an empty desktop; check fails
# when it holds anything else.
if(STEP STREQUAL "lay_out")
  file(REMOVE_RECURSE ${HOME})
  file(MAKE_DIRECTORY ${HOME}/Desktop)
else()
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${HOME} ${HOME}/*)
  if(NOT left STREQUAL "Desktop")
    message(FATAL_ERROR "Left in the user's folders of ${HOME}: ${left}")
  endif()
endif()
