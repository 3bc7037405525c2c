# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read by cpack (CPACK_PROJECT_CONFIG_FILE) before it packs: without SOURCE_DATE_EPOCH set, the
# files in the package bear the time of the changelog's latest entry rather than the time of the
# build, so that packing the same build again gives the same bytes.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_KELMORA_CHANGELOG_TIME}")
endif()
