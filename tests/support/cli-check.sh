# The checks' bookkeeping shared by the command-line test scripts (tests/cli/*.sh source it):
# `fail WHY` says what went wrong and counts it; `finish` closes the script, passing only when
# nothing failed.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] && echo "all passed"
  [ "$failures" -eq 0 ]
}
