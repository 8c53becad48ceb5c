#!/usr/bin/env bash
# Times compiling modules of 5,000 to 50,000 lines, and loading their images. Both should take a constant time
# for each line, and loading less than compiling.
source "$(dirname "$0")/../scripts/lib/common.sh"

build compile_and_load
start_wine bench
echo "Compiling a module and loading its image${RIVO_EMULATED:+ (under emulation)}; the best of seven runs"
wine "$build_dir/bin/compile_and_load.exe" | tr -d '\r'
