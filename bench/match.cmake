add_executable(match ${CMAKE_CURRENT_LIST_DIR}/match.cpp)
target_link_libraries(match PRIVATE tools)
