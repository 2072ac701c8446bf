#!/usr/bin/env bash
# `zal study` with a survey through the program itself: two landscape drag pages follow the
# envelope, with the force chart and the hookloads; the check holds the survey's rules; a
# survey that does not fit the string is refused in one line.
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
[ "$pages" -ge $((plain + 2)) ] || { echo "study: $pages pages with a survey, $plain without"; exit 1; }
sizes=$(pdfinfo -f $((pages - 1)) -l "$pages" "$out/survey.pdf" | grep -E '^Page +[0-9]+ size' |
    awk '{print $4 "x" $6}')
[ "$sizes" = $'792x612\n792x612' ] || { echo "study: drag pages are $sizes"; exit 1; }
text=$(pdftotext -f $((pages - 1)) "$out/survey.pdf" -)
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
text=$(pdftotext -f $((metric - 1)) "$out/metric.pdf" -)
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
grep -qF "longer than the bit depth" <<<"$message" || { echo "study: \"$message\""; exit 1; }
echo "study with a survey: $pages pages"
