#!/usr/bin/env bash
# Runs a test program built with the sanitizers. Now and then the leak checker's thread tracer crashes at the
# program's exit, after every test in it has passed, while it reads the thread-local storage of the libraries;
# such a run says nothing of the program, so it is run once more. Any other failure stands as it is.
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] && grep -q '^Tracer caught signal' "$out" &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$out" && ! grep -q '^\[  FAILED  \]' "$out"; then
    echo "The leak checker crashed on its own; running the program again."
    "$@"
    status=$?
fi
exit "$status"
