# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The same sources give the same program wherever they are built: the compiler writes the source
# folder as "." and the build folder as "build" into the debug information and into __FILE__, so
# that neither the build-id nor any string names the folders of a particular machine. (The later
# map wins where both match, as for a build folder inside the source folder.)
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
