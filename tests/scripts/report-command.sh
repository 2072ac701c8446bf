#!/usr/bin/env bash
# `zal report` through the program itself: one landscape page for 11 x 8.5 in paper holding
# the report's texts, and a portrait Letter activity report.
#   report-command.sh ZAL INSTALL_DIR EXAMPLE.da
set -euo pipefail
zal=$1 install=$2 job=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

env -u DISPLAY ZAL_SETTINGS="$out/none.ini" QT_QPA_PLATFORM=offscreen \
    "$zal" report --install "$install" "$job" --pdf "$out/report.pdf" \
    --activity-pdf "$out/activity.pdf"

pdfinfo "$out/report.pdf" | grep -Eq '^Pages: +1$' || { echo "report: not one page"; exit 1; }
pdfinfo "$out/report.pdf" | grep -Eq '^Page size: +792 x 612 pts' ||
    { echo "report: not landscape 11 x 8.5 in"; exit 1; }
text=$(pdftotext "$out/report.pdf" -)
for expected in "Z.A.L. Report" "Jar Selected:" "Neutral Point is" "Lock Load Up:"; do
    grep -qF "$expected" <<<"$text" || { echo "report: \"$expected\" missing"; exit 1; }
done
pdfinfo "$out/activity.pdf" | grep -Eq '^Page size: +612 x 792 pts' ||
    { echo "activity report: not portrait Letter"; exit 1; }
grep -qF "Search for Neutral Point" <<<"$(pdftotext "$out/activity.pdf" -)" ||
    { echo "activity report: the log is missing"; exit 1; }

# Bad usage: one line on stderr and exit status 2.
set +e
err=$("$zal" report --install "$install" "$job" 2>&1 >/dev/null)
status=$?
set -e
[ "$status" -eq 2 ] && [ "$(wc -l <<<"$err")" -eq 1 ] ||
    { echo "report without --pdf: status $status, stderr: $err"; exit 1; }
echo "report command ok"
