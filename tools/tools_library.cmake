# What the tools, the benchmarks and their tests share: parameter blocks, games of the engine
# against itself on several processes, and the tuning of the evaluation parameters.
add_library(engine_tools STATIC
  ${CMAKE_CURRENT_LIST_DIR}/parallel_tasks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/parameter_sets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reference_parameters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/self_play.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tuned_parameters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tuning_fit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tuning_sample.cpp)
target_link_libraries(engine_tools PUBLIC engine)

add_executable(tune_parameters ${CMAKE_CURRENT_LIST_DIR}/tune_parameters.cpp)
target_link_libraries(tune_parameters PRIVATE engine_tools)
