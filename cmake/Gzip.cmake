# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# kelmora_gzip(INPUT OUTPUT): OUTPUT (ending in .gz) made from INPUT at build time by gzip -9n, as
# Debian compresses documentation: the best compression, and neither the file's name nor its time
# in the header, so that the same input gives the same bytes.
function(kelmora_gzip input output)
    string(REGEX REPLACE "\\.gz$" "" plain "${output}")
    add_custom_command(OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E copy "${input}" "${plain}"
        COMMAND gzip -9nf "${plain}"
        DEPENDS "${input}"
        COMMENT "Compressing ${output}"
        VERBATIM)
endfunction()
