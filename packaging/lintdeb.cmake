# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of a build tree with cpack and runs lintian on it.
# Fails on any error or warning that lintian reports, and when the newest
# changelog entry is not the version being packaged. The tags listed in
# KNOWN_TAGS are explained in the README; none are needed today.
foreach(var CPACK CPACK_CONFIG LINTIAN OUT_DIR VERSION CHANGELOG)
    if(NOT ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()
set(KNOWN_TAGS "")

file(STRINGS ${CHANGELOG} first LIMIT_COUNT 1)
if(NOT first MATCHES "^chordmap \\(${VERSION}\\) ")
    message(FATAL_ERROR "the newest entry of ${CHANGELOG} is not version ${VERSION}: ${first}")
endif()

file(REMOVE_RECURSE ${OUT_DIR})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT_DIR} --config ${CPACK_CONFIG}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed (${result}):\n${out}${err}")
endif()
file(GLOB packages ${OUT_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages instead of one:\n${out}${err}")
endif()

set(suppress "")
if(KNOWN_TAGS)
    string(REPLACE ";" "," tags "${KNOWN_TAGS}")
    set(suppress --suppress-tags ${tags})
endif()
execute_process(COMMAND ${LINTIAN} --no-tag-display-limit ${suppress} ${packages}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("lintian ${packages}:\n${out}")
if(out MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian reported errors or warnings")
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian failed (${result}):\n${err}")
endif()
