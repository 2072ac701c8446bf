#!/usr/bin/env bash
# `zal study` with a survey through the program itself: two landscape drag pages follow the
# envelope, with the force chart and the hookloads, then the buckled intervals on a portrait
# page and the broomstick on a landscape page; the check holds the survey's rules; a survey that does not fit the string is refused in
# one line.
#   study-survey-pages.sh ZAL INSTALL_DIR HORIZONTAL.da SURVEY.csv
set -euo pipefail
zal=$1 install=$2 job=$3 survey=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() { env -u DISPLAY ZAL_SETTINGS="$out/none.ini" "$zal" "$@"; }

run study --install "$install" "$job" --pdf "$out/plain.pdf"
run study --install "$install" "$job" --survey "$survey" --shoe 2500 --pdf "$out/survey.pdf"
plain=$(pdfinfo "$out/plain.pdf" | awk '/^Pages:/ {print $2}')
pages=$(pdfinfo "$out/survey.pdf" | awk '/^Pages:/ {print $2}')
# The check's findings of the survey's rules take pages of their own too.
[ "$pages" -ge $((plain + 3)) ] || { echo "study: $pages pages with a survey, $plain without"; exit 1; }
sizes=$(pdfinfo -f $((pages - 3)) -l "$pages" "$out/survey.pdf" | grep -E '^Page +[0-9]+ size' |
    awk '{print $4 "x" $6}')
[ "$sizes" = $'792x612\n792x612\n612x792\n792x612' ] || { echo "study: drag pages are $sizes"; exit 1; }
grep -qE "^Sliding: (sinusoidal|helical) from [0-9,]+ ft to [0-9,]+ ft MD$" \
    <<<"$(pdftotext -f $((pages - 1)) -l $((pages - 1)) "$out/survey.pdf" -)" ||
    { echo "study: no buckled interval"; exit 1; }
grep -qF "Hookload against bit depth" <<<"$(pdftotext -f "$pages" "$out/survey.pdf" -)" ||
    { echo "study: no broomstick page"; exit 1; }
text=$(pdftotext -f $((pages - 3)) -l $((pages - 2)) "$out/survey.pdf" -)
for expected in "Axial force (tension positive)" "Johancsik, Friesen and Dawson" "Sliding: hookload" \
    "Vertical section" "Plan view"; do
    grep -qF "$expected" <<<"$text" || { echo "study: \"$expected\" missing"; exit 1; }
done
grep -qF "fire-up" <<<"$(pdftotext "$out/survey.pdf" -)" || { echo "study: no fire-up rule"; exit 1; }
grep -qF " ft above the bit" <<<"$text" || { echo "study: neutral points not in ft"; exit 1; }

# A metric job's drag pages speak its units, as the rest of its study does.
run study --install "$install" "$job" --survey "$survey" --shoe 2500 --units metric \
    --pdf "$out/metric.pdf"
metric=$(pdfinfo "$out/metric.pdf" | awk '/^Pages:/ {print $2}')
text=$(pdftotext -f $((metric - 3)) "$out/metric.pdf" -)
for expected in "Measured depth (m)" "Sliding: hookload" " daN, surface torque" " m above the bit"; do
    grep -qF "$expected" <<<"$text" || { echo "study, metric: \"$expected\" missing"; exit 1; }
done
! grep -qF " lb, surface torque" <<<"$text" || { echo "study, metric: pounds on the drag pages"; exit 1; }

set +e
message=$(run study --install "$install" "$job" --survey "$survey" --bit-depth 5000 \
    --pdf "$out/bad.pdf" 2>&1 >/dev/null)
status=$?
set -e
[ "$status" = 2 ] || { echo "study with a short bit depth: exit $status"; exit 1; }
grep -qF "needs more than the whole top section" <<<"$message" || { echo "study: \"$message\""; exit 1; }
# A jar run in drill pipe by design: the drill-pipe rule fails at every position, is listed once
# and the range is found without it; switched off, the range is found with every rule on.
text=$(pdftotext "$out/plain.pdf" -)
count=$(grep -o "warning drill-pipe-distance" <<<"$text" | wc -l)
[ "$count" = 1 ] || { echo "study: the drill-pipe finding $count times"; exit 1; }
grep -qF "found without drill-pipe-distance" <<<"$text" || { echo "study: range not said found without the rule"; exit 1; }
run study --install "$install" "$job" --check drill-pipe-distance=off --pdf "$out/off.pdf"
text=$(pdftotext -f 2 "$out/off.pdf" -)
grep -qF "Recommended: 34 to 123 Drill Pipes below the Jar" <<<"$text" || { echo "study --check: no range"; exit 1; }
! grep -qF "drill-pipe-distance" <<<"$text" || { echo "study --check: the rule switched off is listed"; exit 1; }
# The summary's table of every rule says it is off.
grep -qE "^drill-pipe-distance +off$" <<<"$(pdftotext -l 1 -layout "$out/off.pdf" -)" ||
    { echo "study --check: the summary does not say the rule is off"; exit 1; }

# The check settings saved beside the job reach the study: a stricter margin, in its words.
cp "$job" "$out/saved.da"
cat >"$out/saved.study.json" <<'JSON'
{"format": "ZAL study", "version": 1, "well": null,
 "check": {"limits": {"neutral-point-margin": 0.9}, "off": ["drill-pipe-distance"]}}
JSON
run study --install "$install" "$out/saved.da" --pdf "$out/saved.pdf"
text=$(pdftotext "$out/saved.pdf" -)
grep -qF "90 % of the weight on bit" <<<"$text" || { echo "study: the saved limit is not used"; exit 1; }
set +e
message=$(run study --install "$install" "$job" --check drill-pipe-distance=far --pdf "$out/x.pdf" 2>&1 >/dev/null)
status=$?
set -e
[ "$status" = 2 ] || { echo "study with a bad --check: exit $status"; exit 1; }
grep -qF "drill-pipe-distance takes a distance" <<<"$message" || { echo "study --check: \"$message\""; exit 1; }
echo "study with a survey: $pages pages"
