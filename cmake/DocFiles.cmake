# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The documentation installed in <prefix>/share/doc/kelmora, as a Debian package has it: the
# copyright file made from the licence facts in .reuse/dep5 (debian_copyright.cmake), and the
# project's changelog, compressed. The changelog's latest entry is the version being built.
include(${CMAKE_CURRENT_LIST_DIR}/Gzip.cmake)

set(changelog ${PROJECT_SOURCE_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^kelmora \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "The changelog's latest entry is not version ${PROJECT_VERSION}: "
                        "${changelog_top}")
endif()
# The time of that entry, in seconds since 1970: SOURCE_DATE_EPOCH for the package. It stands in
# the entry's closing line, " -- Name <address>  Mon, 14 Dec 2026 00:00:00 +0000".
file(STRINGS ${changelog} changelog_trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_trailer}")
if(changelog_date STREQUAL "")
    message(FATAL_ERROR "The changelog's latest entry has no closing line with its date")
endif()
execute_process(COMMAND date -u -d "${changelog_date}" +%s
    OUTPUT_VARIABLE KELMORA_CHANGELOG_TIME OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

set(doc_dir ${CMAKE_BINARY_DIR}/doc)
add_custom_command(OUTPUT ${doc_dir}/copyright
    COMMAND ${CMAKE_COMMAND} -DDEP5=${PROJECT_SOURCE_DIR}/.reuse/dep5
            -DOUTPUT=${doc_dir}/copyright -P ${CMAKE_CURRENT_LIST_DIR}/debian_copyright.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/.reuse/dep5 ${CMAKE_CURRENT_LIST_DIR}/debian_copyright.cmake
    COMMENT "Writing the copyright file"
    VERBATIM)
kelmora_gzip(${changelog} ${doc_dir}/changelog.gz)
add_custom_target(kelmora_doc ALL DEPENDS ${doc_dir}/copyright ${doc_dir}/changelog.gz)

install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kelmora)
