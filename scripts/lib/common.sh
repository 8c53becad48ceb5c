# Shared by the scripts: installing what is missing, building, and starting Wine in a private prefix.
# shellcheck shell=bash
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
preset=${RIVO_PRESET:-release}
build_dir=$root/build/$preset
source "$root/scripts/lib/emulation/setup.sh"

declare -A purpose=(
    [cmake]="configures the build"
    [ninja-build]="runs the build"
    [g++-mingw-w64-i686-posix]="compiles for 32-bit Windows"
    [bison]="generates the macro parser"
    [python3]="generates resources and runs the benchmarks"
    [googletest]="is the test framework"
    [wixl]="makes installer packages for the tests"
    [wine]="runs Windows programs"
    [wine32:i386]="is Wine's 32-bit half"
    [xvfb]="is a screen for Wine"
    [xauth]="is needed by that screen"
    [locales]="gives Wine a Japanese locale"
    [fonts-ipafont-gothic]="draws Japanese text"
    [qemu-user-static]="runs 32-bit Wine, which this machine's kernel cannot"
    [wine64]="has the wineserver that goes with the emulator"
    [gcc]="builds the glue between Wine and the emulator"
    [libc6-dev]="is needed for that glue"
    [clang-format]="checks the layout of the sources"
    [lua5.4]="is a peer in the benchmarks"
)
build_packages=(cmake ninja-build g++-mingw-w64-i686-posix bison python3 googletest wixl)
wine_packages=(wine wine32:i386 xvfb xauth locales fonts-ipafont-gothic)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those that are missing.
need() {
    local package missing=()
    for package; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    {
        echo "Installing what is missing:"
        for package in "${missing[@]}"; do echo "  $package ${purpose[$package]}"; done
        [[ "${missing[*]}" != *:i386* ]] || as_root dpkg --add-architecture i386
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
    } >&2
}

# build [TARGET...]: builds the targets of the preset, or all of it.
build() {
    need "${build_packages[@]}"
    [ -f "$build_dir/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$build_dir" ${1:+--target "$@"} >&2
}

# Wine takes its code page from the locale. It is compiled into the build folder, so the system's stay as they are.
use_japanese_locale() {
    export LOCPATH=$root/build/locale
    if [ ! -d "$LOCPATH/ja_JP.UTF-8" ]; then
        mkdir -p "$LOCPATH"
        localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8"
    fi
}

start_virtual_screen() {
    local number
    exec {screen}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null)
    screen_pid=$!
    read -r -u "$screen" number
    export DISPLAY=:$number
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w || true
    [ -z "${screen_pid:-}" ] || kill "$screen_pid" 2>/dev/null || true
}

# start_wine NAME: boots the prefix build/wine-NAME, making it first if need be, until the script ends.
# Without a DISPLAY, windows go to a virtual screen.
start_wine() {
    need "${wine_packages[@]}"
    kernel_runs_32_bit_code || use_emulated_wine
    use_japanese_locale
    export WINEPREFIX=$root/build/wine-$1 WINEARCH=win32 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winedbg.exe=d;winemenubuilder.exe=d"
    mkdir -p "$WINEPREFIX"
    # Runs take turns, since each ends by stopping all that runs in the prefix.
    exec 9>"$WINEPREFIX.lock"
    flock 9
    trap stop_wine EXIT
    [ -n "${DISPLAY:-}" ] || start_virtual_screen 9>&-
    { export LC_ALL=ja_JP.UTF-8; } 2>/dev/null
    local settings=("$root/scripts/lib/prefix.reg")
    [ "$1" != test ] || settings+=("$root/scripts/lib/prefix-test.reg")
    [ -f "$WINEPREFIX/ready" ] || echo "Making the Wine prefix build/wine-$1 (once)" >&2
    # Wine's background processes keep the output of whoever starts them open, so they are started here.
    {
        wineserver -k || true
        wineserver -w
        wineserver -p
        wine wineboot
        if ! cat "${settings[@]}" | cmp -s - "$WINEPREFIX/ready"; then
            wine regedit /S "${settings[@]}"
            cat "${settings[@]}" >"$WINEPREFIX/ready"
        fi
    } </dev/null >/dev/null 2>&1 9>&-
    [ "$preset" != checked ] || export WINEDEBUG=-all,warn+heap
}

# Wine's desktop process keeps the output of the program that first makes a window open until the last window
# of any program has gone, and CTest would charge that program with the whole wait. So the desktop is started
# here, and an idle command interpreter keeps it from closing.
hold_desktop() {
    exec {idle_input}> >(exec wine cmd >/dev/null 2>&1 9>&-)
    wine rundll32 </dev/null >/dev/null 2>&1 9>&- || true
}
