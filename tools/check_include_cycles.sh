#!/usr/bin/env bash
# Lists the includes between source folders and fails when they go round in
# a circle. A folder is the directory that holds a file (src/quiz and
# src/quiz/gui are two folders). An include "..." names a file by its path
# below src/ or beside the including file, an include <...> by its path
# below src/; "." and ".." in a path are resolved, so "../Foo.h" names a
# file of the parent folder.
#
#   tools/check_include_cycles.sh          checks, prints the circles found
#   tools/check_include_cycles.sh --list   also lists every folder include
#
# Needs bash, grep, sed, sort and tsort (coreutils) only.
set -euo pipefail
cd "$(dirname "$0")/.."

list=0
[ "${1:-}" = "--list" ] && list=1

root=src
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

# The path with its "." and ".." steps resolved ("quiz/gui/../Foo.h" gives
# "quiz/Foo.h"); a path that leaves src/ starts with "..".
normalize() {
    local path=$1 part out=()
    local IFS=/
    for part in $path; do
        case $part in
        '' | .) ;;
        ..) if [ ${#out[@]} -gt 0 ] && [ "${out[-1]}" != .. ]; then unset 'out[-1]'; else out+=(..); fi ;;
        *) out+=("$part") ;;
        esac
    done
    printf '%s\n' "${out[*]}"
}

# One line per include that crosses folders: "from-folder to-folder file".
while IFS= read -r -d '' file; do
    rel=${file#"$root"/}
    from=$(dirname "$rel")
    while IFS= read -r include; do
        included=${include:1}
        if [ -f "$root/$included" ]; then
            target=$included
        elif [ "${include:0:1}" = '"' ] && [ -f "$(dirname "$file")/$included" ]; then
            target=$from/$included
        else
            continue # a Qt or system header, or a generated file
        fi
        case /$target/ in */./* | */../*) target=$(normalize "$target") ;; esac
        case $target in ../*) continue ;; esac # outside src/
        to=$(dirname "$target")
        to=${to#./}
        [ "$to" = "$from" ] || printf '%s %s %s\n' "$from" "$to" "$rel" >>"$edges"
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"]\)\([^">]*\)[">].*/\1\2/p' "$file")
done < <(find "$root" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if [ "$list" -eq 1 ]; then
    echo "Includes between folders (from -> to: files):"
    sort -k1,1 -k2,2 "$edges" | awk '
        { key = $1 " -> " $2; if (key != last) { if (last != "") print line; line = "  " key ": " $3; last = key } else line = line ", " $3 }
        END { if (last != "") print line }'
fi

# tsort names the members of each circle it has to break.
loops=$(cut -d' ' -f1,2 "$edges" | sort -u | tsort 2>&1 >/dev/null || true)
if [ -z "$loops" ]; then
    echo "Include check: no circle between the $(cut -d' ' -f1,2 "$edges" | sort -u | wc -l) folder includes."
    exit 0
fi

echo "Include check: folders include one another in a circle." >&2
members=$(printf '%s\n' "$loops" | sed -n 's/^tsort: \([^ :]*\)$/\1/p' | sort -u)
# tsort writes "input contains a loop:" and then the loop's folders.
printf '%s\n' "$loops" | sed -e 's/^tsort: -: input contains a loop:$/Circle:/' -e 's/^tsort: /  /' >&2
echo "Includes among those folders (from -> to, by the including file):" >&2
while read -r from to file; do
    if grep -qxF "$from" <<<"$members" && grep -qxF "$to" <<<"$members"; then
        echo "  $from -> $to ($file)" >&2
    fi
done < <(sort -u "$edges")
exit 1
