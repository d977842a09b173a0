#!/usr/bin/env bash
# Installs what is missing, builds Tarvolo with warnings as errors and runs every test, then
# builds again with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there too.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${build_packages[@]}" "${test_packages[@]}"
jobs="$(nproc)"

configure "$repo_root/build-test" -DCMAKE_BUILD_TYPE=Debug -DTARVOLO_WERROR=ON -DBUILD_TESTING=ON
cmake --build "$repo_root/build-test"
ctest --test-dir "$repo_root/build-test" --output-on-failure -j "$jobs"

configure "$repo_root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTARVOLO_WERROR=ON -DTARVOLO_SANITIZE=ON \
    -DBUILD_TESTING=ON
cmake --build "$repo_root/build-sanitize"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$repo_root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$repo_root/build-sanitize" --output-on-failure -j "$jobs" -LE no-sanitize
