# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The project's changelog, whose latest entry is the version being built. The time of that entry,
# in seconds since 1970, is KELMORA_CHANGELOG_TIME: SOURCE_DATE_EPOCH for the package, and the
# time the help collections record.
set(changelog ${PROJECT_SOURCE_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^kelmora \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "The changelog's latest entry is not version ${PROJECT_VERSION}: "
                        "${changelog_top}")
endif()
# It stands in the entry's closing line, " -- Name <address>  Mon, 14 Dec 2026 00:00:00 +0000".
file(STRINGS ${changelog} changelog_trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_trailer}")
if(changelog_date STREQUAL "")
    message(FATAL_ERROR "The changelog's latest entry has no closing line with its date")
endif()
execute_process(COMMAND date -u -d "${changelog_date}" +%s
    OUTPUT_VARIABLE KELMORA_CHANGELOG_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
