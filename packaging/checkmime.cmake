# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a MIME database from MIME_XML alone in WORK_DIR with
# UPDATE_MIME_DATABASE, as a system install does in share/mime, and fails
# unless *.cbt files come out as application/x-chordmap-table with its
# comment and icon, or when the tool reports anything.
foreach(var MIME_XML WORK_DIR UPDATE_MIME_DATABASE)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/mime/packages)
file(COPY ${MIME_XML} DESTINATION ${WORK_DIR}/mime/packages)
# With the folder in the search path the tool has nothing to say about it.
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${WORK_DIR}
    ${UPDATE_MIME_DATABASE} ${WORK_DIR}/mime
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    message(FATAL_ERROR "update-mime-database failed (${result}):\n${out}${err}")
endif()
file(STRINGS ${WORK_DIR}/mime/globs2 globs REGEX "cbt")
if(NOT globs MATCHES "^[0-9]+:application/x-chordmap-table:\\*\\.cbt$")
    message(FATAL_ERROR "*.cbt is not application/x-chordmap-table but: ${globs}")
endif()
set(type ${WORK_DIR}/mime/application/x-chordmap-table.xml)
if(NOT EXISTS ${type})
    message(FATAL_ERROR "no type application/x-chordmap-table in the database")
endif()
file(READ ${type} definition)
foreach(part "<comment>chordmap chord table</comment>" "<icon name=\"chordmap\"/>"
        "<sub-class-of type=\"text/plain\"/>")
    string(FIND "${definition}" "${part}" at)
    if(at LESS 0)
        message(FATAL_ERROR "the type lacks ${part}:\n${definition}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
