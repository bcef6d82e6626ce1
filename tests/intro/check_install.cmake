# Installs the build into a fresh folder and checks that a Linux desktop finds the program there:
# the program, a menu entry that starts it by its installed path, and icons of the sizes named.
# Run with -DBUILD=<build folder> -DPREFIX=<scratch folder> -DAPP_ID=<desktop id>.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

if(NOT EXISTS "${PREFIX}/bin/verbalcat" OR IS_DIRECTORY "${PREFIX}/bin/verbalcat")
  message(FATAL_ERROR "the program is not installed")
endif()

# The charts' module, where the program looks for it beside bin.
file(GLOB_RECURSE module "${PREFIX}/lib/*/verbalcat-charts.so")
if(NOT module)
  message(FATAL_ERROR "the charts' module is not installed")
endif()

set(entry_file "${PREFIX}/share/applications/${APP_ID}.desktop")
if(NOT EXISTS "${entry_file}")
  message(FATAL_ERROR "the menu entry is not installed")
endif()
file(READ "${entry_file}" entry)
foreach(line "[Desktop Entry]" "\nType=Application\n" "\nExec=${PREFIX}/bin/verbalcat\n"
             "\nIcon=verbalcat\n" "\nName=")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the menu entry lacks '${line}':\n${entry}")
  endif()
endforeach()

# Each icon is a PNG of its folder's size: signature, then the IHDR width and height.
foreach(size 32 48 64 128 256)
  set(png "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/verbalcat.png")
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
  file(READ "${png}" head LIMIT 24 HEX)
  math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(LENGTH "${hex}" n)
  while(n LESS 8)
    string(PREPEND hex "0")
    math(EXPR n "${n} + 1")
  endwhile()
  if(NOT head STREQUAL "89504e470d0a1a0a0000000d49484452${hex}${hex}")
    message(FATAL_ERROR "the ${size}x${size} icon is not a ${size}-pixel PNG: ${head}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
