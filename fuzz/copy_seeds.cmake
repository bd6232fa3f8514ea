# Lays out one seed folder per harness from the data folder of a game build, the harnesses'
# package and the authored seeds. Run by the fuzz_seeds target:
#   cmake -DDATA=... -DPACKAGE=... -DAUTHORED=... -DSEEDS=... -P copy_seeds.cmake
function(seed harness)
  foreach(pattern ${ARGN})
    file(GLOB found ${pattern})
    if(found)
      file(COPY ${found} DESTINATION ${SEEDS}/${harness})
    endif()
  endforeach()
endfunction()

seed(key_file ${DATA}/hashkey73.dat)
seed(learned_positions ${DATA}/tov.dat)
seed(parameter_file ${DATA}/Parametres/*.par)
seed(endgame_databases ${DATA}/dod.bic ${DATA}/pop.bic ${DATA}/ddod.bic ${DATA}/pdop.bic)
seed(opening_lists ${DATA}/*.ouv)
seed(bmp ${DATA}/mini2dc.bmp ${DATA}/Images1c/1cache.BMP ${DATA}/Images1c/db1_1.bmp)
seed(wav ${DATA}/son.wav)
seed(setup_script ${PACKAGE}/install.dat)
seed(zip_reader ${PACKAGE}/setup.exe)
seed(text_game ${AUTHORED}/text_game/*)
seed(windows_paths ${AUTHORED}/windows_paths/*)
