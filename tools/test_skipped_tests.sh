#!/usr/bin/env bash
# Cases of skipped-tests.sh, on reports of a real ctest run: a test skipped by
# its output (as GoogleTest's "[  SKIPPED ]") or by its exit code is named,
# with characters the report escapes; passed and failed ones are not.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mixed" "$work/clean"
cat >"$work/mixed/CTestTestfile.cmake" <<'CTEST'
add_test(passes "true")
add_test(fails "false")
add_test([=[Fonts/Case.Shapes/0  # GetParam() = "ar" & <rtl>]=] "sh" "-c" "echo '[  SKIPPED ] no fonts'")
set_tests_properties([=[Fonts/Case.Shapes/0  # GetParam() = "ar" & <rtl>]=] PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(by_code "sh" "-c" "exit 77")
set_tests_properties(by_code PROPERTIES SKIP_RETURN_CODE 77)
add_test(mentions_skipped "sh" "-c" "echo 'nothing [  SKIPPED ] here'")
CTEST
echo 'add_test(passes "true")' >"$work/clean/CTestTestfile.cmake"
for folder in mixed clean; do
  ctest --test-dir "$work/$folder" --output-junit "$work/$folder.xml" >/dev/null 2>&1 || true
done
got=$("$here/skipped-tests.sh" "$work/mixed.xml")
want='  Fonts/Case.Shapes/0  # GetParam() = "ar" & <rtl> (SKIP_REGULAR_EXPRESSION_MATCHED)
  by_code (SKIP_RETURN_CODE=77)'
[ "$got" = "$want" ] || { printf 'listed:\n%s\nexpected:\n%s\n' "$got" "$want"; exit 1; }
got=$("$here/skipped-tests.sh" "$work/clean.xml")
[ -z "$got" ] || { printf 'a report without skips listed:\n%s\n' "$got"; exit 1; }
echo "skipped-tests.sh: all cases passed"
