#!/usr/bin/env bash
# `zal study` and `zal envelope --png` through the program itself: the summary as a portrait
# page 1, the report on a landscape page, the check on portrait pages, the envelope on a
# landscape page, every page after the first numbered; a PNG of the map.
#   study-command.sh ZAL INSTALL_DIR EXAMPLE.da NO-PLACEMENT.da
set -euo pipefail
zal=$1 install=$2 job=$3 none=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() { env -u DISPLAY ZAL_SETTINGS="$out/none.ini" "$zal" "$@"; }

run study --install "$install" "$job" --pdf "$out/study.pdf"
sizes=$(pdfinfo -f 1 -l 4 "$out/study.pdf" | grep -E '^Page +[0-9]+ size' | awk '{print $4 "x" $6}')
[ "$sizes" = $'612x792\n792x612\n612x792\n792x612' ] || { echo "study: pages are $sizes"; exit 1; }
pages=$(pdfinfo "$out/study.pdf" | awk '/^Pages:/ {print $2}')
for ((p = 2; p <= pages; p++)); do
    grep -qF "Page $p of $pages" <<<"$(pdftotext -f $p -l $p "$out/study.pdf" -)" ||
        { echo "study: page $p is not numbered"; exit 1; }
done
text=$(pdftotext "$out/study.pdf" -)
for expected in "Placement study: the recommendation" "Z.A.L. Report" "Placement check" "Recommended: 3 to 7 Drill Collars below the Jar" \
    "Operating envelope" "Weight on bit (lb)" "The blow at the stuck point against the position" \
    "The numbers compare positions with each other"; do
    grep -qF "$expected" <<<"$text" || { echo "study: \"$expected\" missing"; exit 1; }
done

# Without a placement the study still prints, and says so; the exit status is 1.
set +e
run study --install "$install" "$none" --pdf "$out/none.pdf"
status=$?
set -e
[ "$status" = 1 ] || { echo "study without placement: exit $status"; exit 1; }
grep -qF "No Placement Found" <<<"$(pdftotext "$out/none.pdf" -)" ||
    { echo "study without placement: no notice"; exit 1; }
grep -qF "The limit that binds" <<<"$(pdftotext -l 1 "$out/none.pdf" -)" ||
    { echo "study without placement: no binding limit on its first page"; exit 1; }

run envelope --install "$install" "$job" --wob 10000:60000:2500 --mud 8:14:0.5 \
    --png "$out/map.png" >/dev/null
[ "$(identify -format '%m %wx%h' "$out/map.png")" = "PNG 1200x800" ] ||
    { echo "envelope: no 1200 x 800 PNG"; exit 1; }

# Bad usage and an unwritable output: one line on stderr and exit status 2.
for args in "study --install $install $job" \
    "study --install $install $job --pdf $out/missing/folder/study.pdf" \
    "envelope --install $install $job --wob 1:2:1 --mud 8:9:1 --png $out/missing/map.png"; do
    set +e
    # shellcheck disable=SC2086
    err=$(run $args 2>&1 >/dev/null)
    status=$?
    set -e
    [ "$status" = 2 ] || { echo "$args: exit $status"; exit 1; }
    [ "$(wc -l <<<"$err")" = 1 ] || { echo "$args: not one line: $err"; exit 1; }
done
echo "study and envelope pictures as expected"
