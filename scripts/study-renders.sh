#!/usr/bin/env bash
# PNG renders of the placement study, no window needed: the first page (the recommendation) of
# three examples, docs/study-summary-EXAMPLE.png, every page of the vertical-compression
# study, docs/study-page-N.png, and that study's blow page, docs/study-blow.png. Needs a
# built program and its examples:
#   scripts/study-renders.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
build=${1:-build/release}
zal="$top/$build/zal"
examples="$top/$build/examples"
docs=${DOCS:-$top/docs}
[ -x "$zal" ] || { echo "study-renders: no program at $zal (build it first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
study() { # name, then the arguments after the job
    local name=$1 job=$2
    shift 2
    env -u DISPLAY ZAL_SETTINGS="$work/none.ini" "$zal" study --install "$top/install" \
        "$examples/$job.da" "$@" --pdf "$work/$name.pdf" || [ $? = 1 ] # 1: no placement
}

study vertical-compression vertical-compression
study no-placement no-placement --units metric
study horizontal-dogleg horizontal-dogleg --well "$top/tests/data/surveys/horizontal-dogleg.well.json"
for name in vertical-compression no-placement horizontal-dogleg; do
    pdftoppm -r 80 -png -f 1 -l 1 -singlefile "$work/$name.pdf" "$docs/study-summary-$name"
done
rm -f "$docs"/study-page-*.png
pdftoppm -r 60 -png "$work/vertical-compression.pdf" "$work/page"
for page in "$work"/page-*.png; do
    n=$(basename "$page" .png); n=${n#page-}; n=$((10#$n))
    cp "$page" "$docs/study-page-$n.png"
done
# The blow's page of the same study, a little larger, for the README's chart of the blow.
pages=$(pdfinfo "$work/vertical-compression.pdf" | awk '/^Pages:/ {print $2}')
for ((p = 1; p <= pages; p++)); do
    if pdftotext -f $p -l $p "$work/vertical-compression.pdf" - |
        grep -qF "The blow at the stuck point against the position"; then
        pdftoppm -r 90 -png -f $p -l $p -singlefile "$work/vertical-compression.pdf" "$docs/study-blow"
    fi
done
echo "study-renders: written to $docs"
