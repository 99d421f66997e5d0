# Holds each game folder to the modules game/Modules.cmake says it builds on: an include
# of another game folder that is not declared fails, naming the file and the line, and so
# does a folder without a line. Run: cmake -DSOURCE_DIR=<repo> -P check-game-modules.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/game/Modules.cmake)

set(failures "")
file(GLOB folders LIST_DIRECTORIES true ${SOURCE_DIR}/game/*)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(module ${folder} NAME)
  if(NOT DEFINED GAME_MODULE_${module})
    string(APPEND failures "game/${module} has no line in game/Modules.cmake (what it builds on)\n")
    continue()
  endif()
  file(GLOB_RECURSE sources ${folder}/*.h ${folder}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^#include \"game/[a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"game/([a-z]+)/.*" "\\1" used "${line}")
      if(NOT used STREQUAL module AND NOT used IN_LIST GAME_MODULE_${module})
        file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
        string(APPEND failures "${where}: ${line}: game/${module} does not build on game/${used}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Includes outside the game's module graph (declare the edge in game/Modules.cmake "
                      "if it is meant, and keep the graph free of new circles):\n${failures}")
endif()
