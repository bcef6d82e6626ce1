# The menu entry as an installation writes it, checked with desktop-file-validate as desktops read it.
# Run with -DVALIDATE=<desktop-file-validate> -DSOURCE=<entry template> -DWORK=<scratch folder>.
file(REMOVE_RECURSE "${WORK}")
set(bindir /usr/bin)
set(exec /usr/bin/verbalcat)
configure_file("${SOURCE}" "${WORK}/verbalcat.desktop" @ONLY)
execute_process(COMMAND "${VALIDATE}" "${WORK}/verbalcat.desktop"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "error")
  message(FATAL_ERROR "desktop-file-validate:\n${out}")
endif()
if(out)
  message(STATUS "desktop-file-validate hints:\n${out}")
endif()
file(REMOVE_RECURSE "${WORK}")
