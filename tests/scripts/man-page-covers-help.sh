#!/usr/bin/env bash
# The manual page names every command and every option that `zal --help` lists.
# Usage: man-page-covers-help.sh ZAL MANPAGE
set -euo pipefail
zal=$1
page=$2
help=$("$zal" --help 2>&1 || true)
missing=0
while read -r command; do
    grep -qF ".SS \"zal $command" "$page" || { echo "no section for: zal $command" >&2; missing=1; }
done < <(printf '%s\n' "$help" | sed -n 's/^  zal \([a-z]\+\( [a-z]\+\)\?\) .*/\1/p;s/^  zal \([a-z]\+\)$/\1/p' |
    sed 's/ [A-Z].*//' | sort -u)
while read -r option; do
    grep -qF -- "${option//-/\\-}" "$page" || { echo "not described: $option" >&2; missing=1; }
done < <(printf '%s\n' "$help" | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ "$missing" -eq 0 ] && echo "the manual page covers every command and option"
