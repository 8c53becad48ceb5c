# Some kernels run no 32-bit code. There Wine's 32-bit half runs under qemu-user, several times slower, with
# the 64-bit wineserver beside it. Nothing outside the build folder is changed for this.
# shellcheck shell=bash

kernel_runs_32_bit_code() {
    /usr/lib/wine/wineserver32 --version >/dev/null 2>&1
}

# write_script FILE COMMAND
write_script() {
    printf '#!/bin/sh\n%s "$@"\n' "$2" >"$1"
    chmod +x "$1"
}

# Wine starts each process through a "wine-preloader" beside its loader. This lays out a copy of the loader
# with a preloader that is the emulator, and the commands `wine` and `wineserver` that use them.
lay_out_emulated_wine() {
    local home=$1 sources=$root/scripts/lib/emulation guest_base=0x10000
    local loader=$home/lib/wine
    rm -rf "$home"
    mkdir -p "$home/bin" "$loader"
    ln -s /usr/share "$home/share"
    ln -s /usr/lib/i386-linux-gnu "$home/lib/"
    cp /usr/lib/wine/wine "$loader/"
    gcc -m32 -O2 -fPIC -fno-stack-protector -shared -nostdlib -o "$home/guest.so" "$sources/guest.c"
    gcc -O2 -fPIC -shared -DGUEST_BASE=$guest_base -o "$home/server.so" "$sources/server.c"
    write_script "$loader/wine-preloader" "exec qemu-i386-static -B $guest_base -E LD_PRELOAD='$home/guest.so'"
    write_script "$home/bin/wineserver" "LD_PRELOAD='$home/server.so' exec /usr/lib/wine/wineserver64"
    write_script "$home/bin/wine" "WINELOADERNOEXEC=1 exec '$loader/wine-preloader' '$loader/wine'"
}

use_emulated_wine() {
    need qemu-user-static wine64 gcc libc6-dev
    local home=$root/build/emulated-wine version
    version=$(echo "$home" | cat - "$root"/scripts/lib/emulation/* /usr/lib/wine/wine | cksum)
    if [ "$version" != "$(cat "$home/version" 2>/dev/null)" ]; then
        lay_out_emulated_wine "$home"
        echo "$version" >"$home/version"
    fi
    export PATH=$home/bin:$PATH WINESERVER=$home/bin/wineserver RIVO_EMULATED=1
}
