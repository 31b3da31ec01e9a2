# SPDX-FileCopyrightText: 2026 The chordmap developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs CHECK_COMMAND (its words separated by |) and fails when it fails, when
# its standard error matches FAIL_ERR, when its standard output matches
# FAIL_OUT or when its standard output does not match NEED_OUT. Validators
# and formatters report hints and warnings as text and still exit with 0,
# and a test should stop on those too.
if(NOT CHECK_COMMAND)
    message(FATAL_ERROR "CHECK_COMMAND is not set")
endif()
string(REPLACE "|" ";" command "${CHECK_COMMAND}")
execute_process(COMMAND ${command}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${command} failed (${result}):\n${out}${err}")
endif()
if(DEFINED FAIL_ERR AND err MATCHES "${FAIL_ERR}")
    message(FATAL_ERROR "${command} reported a problem:\n${err}")
endif()
if(DEFINED FAIL_OUT AND out MATCHES "${FAIL_OUT}")
    message(FATAL_ERROR "${command} reported a problem:\n${out}")
endif()
if(DEFINED NEED_OUT AND NOT out MATCHES "${NEED_OUT}")
    message(FATAL_ERROR "${command} did not print what was expected (${NEED_OUT}):\n${out}${err}")
endif()
