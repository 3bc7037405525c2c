# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the package's copyright file, in Debian's machine-readable format, from the licence facts
# that REUSE reads too, the file .reuse/dep5:
#   cmake -DDEP5=.reuse/dep5 -DOUTPUT=copyright -P debian_copyright.cmake
# Its first paragraph names the project, and its Copyright and License fields give those of every
# file that says nothing else: they become the paragraph "Files: *". The paragraphs of the files
# that carry no header of their own follow as they are, then the text of each licence named.
file(READ "${DEP5}" dep5)
if(dep5 MATCHES ";")
    message(FATAL_ERROR "${DEP5}: a semicolon would split it (CMake lists)")
endif()
string(REGEX REPLACE "\n\n+" ";" paragraphs "${dep5}")
list(POP_FRONT paragraphs header)

foreach(field Copyright License)
    if(NOT header MATCHES "(^|\n)${field}: ([^\n]+)")
        message(FATAL_ERROR "${DEP5}: the first paragraph has no ${field} field")
    endif()
    set(project_${field} "${CMAKE_MATCH_2}")
endforeach()
string(REGEX REPLACE "(^|\n)(Copyright|License): [^\n]+" "" header "${header}")

# The texts of the licences, pointing to their full texts in Debian's common-licenses.
set(text_GPL-3.0-or-later
" This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or
 FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for
 more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in \"/usr/share/common-licenses/GPL-3\".")
set(text_CC0-1.0
" To the extent possible under law, the authors have dedicated all copyright
 and related and neighbouring rights to this work to the public domain
 worldwide. This work is distributed without any warranty.
 .
 On Debian systems, the complete text of the CC0 1.0 Universal licence can
 be found in \"/usr/share/common-licenses/CC0-1.0\".")

string(STRIP "${header}" header)
set(out "${header}\n\nFiles: *\nCopyright: ${project_Copyright}\nLicense: ${project_License}\n")
set(licences "${project_License}")
foreach(paragraph IN LISTS paragraphs)
    string(STRIP "${paragraph}" paragraph)
    if(paragraph STREQUAL "")
        continue()
    endif()
    string(APPEND out "\n${paragraph}\n")
    if(paragraph MATCHES "(^|\n)License: ([^\n]+)")
        list(APPEND licences "${CMAKE_MATCH_2}")
    endif()
endforeach()
list(REMOVE_DUPLICATES licences)
foreach(licence IN LISTS licences)
    if(NOT DEFINED text_${licence})
        message(FATAL_ERROR "${DEP5}: no text for the licence ${licence} in ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    string(APPEND out "\nLicense: ${licence}\n${text_${licence}}\n")
endforeach()
file(WRITE "${OUTPUT}" "${out}")
