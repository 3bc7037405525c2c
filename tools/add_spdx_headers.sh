#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kelmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the SPDX header (the copyright and the licence, as REUSE reads them) at the top of every
# file of the project that can carry a comment and has no such header yet, in the comment syntax
# of its type: after a first line that must stay first (#!, <?xml, <!DOCTYPE), followed by an
# empty line (not in a manual page, where it would be an empty output line). Files that cannot
# carry one (the licence texts, pictures, test data compared byte for byte, JSON, README.md,
# changelog, the translations that lupdate writes anew) are covered by .reuse/dep5 instead. A file
# type it does not know stops it, so that a new kind of file gets its comment syntax here.
# `reuse lint` checks the result.
#   bash tools/add_spdx_headers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Written in two parts, so that REUSE does not take this script's own text for its header.
spdx=SPDX
copyright="${spdx}-FileCopyrightText: 2026 Kelmora developers"

git ls-files | while IFS= read -r file; do
    case "$file" in
        LICENSES/* | .reuse/* | *.png | res/pictures/icon.svg | *.json | README.md | changelog) continue ;;
        tests/game/*.txt | tests/game/*.out | tests/game/*.err | tests/install/expected_files.txt) continue ;;
        translations/*.ts) continue ;;
    esac
    if grep -q "${spdx}-License-Identifier:" "$file"; then continue; fi
    licence=GPL-3.0-or-later
    case "$file" in res/desktop/*.metainfo.xml) licence=CC0-1.0 ;; esac
    lines=("$copyright" "${spdx}-License-Identifier: $licence")
    case "$file" in
        *.cpp | *.h) open="// " close="" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | .ci/run | .gitignore | .clang-format | *.desktop)
            open="# " close="" ;;
        *.6 | *.6.in) open='.\" ' close="" ;;
        *.css) open="/* " close=" */" ;;
        *.html | *.qhp | *.xml | *.svg | *.md) open="<!-- " close=" -->" ;;
        *) echo "add_spdx_headers: no comment syntax known for $file" >&2; exit 1 ;;
    esac
    {
        first=$(head -n 1 "$file")
        case "$first" in
            '#!'* | '<?xml'* | '<!DOCTYPE'*) printf '%s\n' "$first"; skip=2 ;;
            *) skip=1 ;;
        esac
        for line in "${lines[@]}"; do printf '%s%s%s\n' "$open" "$line" "$close"; done
        case "$file" in *.6 | *.6.in) ;; *) printf '\n' ;; esac
        tail -n +"$skip" "$file"
    } > "$file.spdx-new"
    chmod --reference="$file" "$file.spdx-new"
    mv "$file.spdx-new" "$file"
done
