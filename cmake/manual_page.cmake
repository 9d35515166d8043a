# Writes the manual page: the template with the version, the date and the list of
# bindings that KEY_LINES (the manual_keys program) prints, then a copy compressed the
# way Debian keeps manual pages (gzip -9n: no name, no time stamp).
#
#   cmake -DKEY_LINES=... -DTEMPLATE=... -DOUTPUT=... -DTRIANGULATE_VERSION=...
#         -DTRIANGULATE_DATE=... -DGZIP=... -P manual_page.cmake
execute_process(COMMAND ${KEY_LINES} OUTPUT_VARIABLE TRIANGULATE_KEY_LINES
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${KEY_LINES} failed: ${status}")
endif()
string(STRIP "${TRIANGULATE_KEY_LINES}" TRIANGULATE_KEY_LINES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
execute_process(COMMAND ${GZIP} -9n --force --keep ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GZIP} ${OUTPUT} failed: ${status}")
endif()
