#!/usr/bin/env bash
# Installs what is missing, builds Tarvolo and starts the course.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_missing "${build_packages[@]}"
configure_and_build "$repo_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "tarvolo: no display to show its windows on (DISPLAY is not set); run this from a desktop session." >&2
    exit 1
fi
exec "$repo_root/build/tarvolo" "$@"
