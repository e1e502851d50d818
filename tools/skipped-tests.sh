#!/usr/bin/env bash
# Lists the tests a ctest junit report (--output-junit) marks as skipped,
# one name a line, with the reason ctest gives.
#   skipped-tests.sh REPORT
set -euo pipefail
awk '
  /<testcase / { match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7); skipped = ($0 ~ /status="notrun"/) }
  /<skipped / && skipped { match($0, /message="[^"]*"/); why = substr($0, RSTART + 9, RLENGTH - 10); print "  " name " (" why ")" }
' "$1" | sed -e 's/&quot;/"/g' -e "s/&apos;/'/g" -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g'
