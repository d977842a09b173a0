#!/usr/bin/env bash
# A program under valgrind's memcheck: any error, or any byte definitely lost, fails. Exits 77
# (skipped) when valgrind is not installed.
#   valgrind_walk.sh SUPPRESSIONS PROGRAM [ARGS...]
set -u
if ! command -v valgrind >/dev/null 2>&1; then
    echo "skipped: valgrind is not installed"
    exit 77
fi
suppressions="$1"
shift
exec valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite --show-leak-kinds=definite \
    --num-callers=40 --suppressions="$suppressions" "$@"
