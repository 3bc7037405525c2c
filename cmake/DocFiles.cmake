# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The documentation installed in <prefix>/share/doc/kelmora, as a Debian package has it: the
# copyright file made from the licence facts in .reuse/dep5 (debian_copyright.cmake), and the
# project's changelog (Changelog.cmake), compressed.
include(${CMAKE_CURRENT_LIST_DIR}/Gzip.cmake)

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
