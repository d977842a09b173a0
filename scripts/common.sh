# Shared by run.sh and test.sh: install what is missing from Debian's packages, then build.
# Sourced, not run.

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Build and run: compiler, CMake, Ninja, Qt 6 Widgets with its X11 plugin, the font that stands in
# for "MS Sans Serif".
build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libxcb1-dev fonts-liberation2)
# Tests besides: a virtual display with a window manager, the Windows resource tools, desktop-file
# and AppStream checkers, the memory checker.
test_packages=(xvfb xauth openbox x11-utils xdotool icoutils binutils-mingw-w64-x86-64 desktop-file-utils
               appstream valgrind)

install_missing() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure DIR [cmake options...]
configure() {
    local dir="$1"
    shift
    cmake -S "$repo_root" -B "$dir" -G Ninja "$@"
}
