#!/usr/bin/env bash
# Installs what is missing, builds the program (no tests) and starts the course.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# The course needs a screen: say so before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "tarvolo: no display to show its windows on (DISPLAY is not set); run this from a desktop session." >&2
    exit 1
fi

install_missing "${build_packages[@]}"
configure "$repo_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$repo_root/build" --target tarvolo
exec "$repo_root/build/tarvolo" "$@"
