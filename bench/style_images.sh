#!/usr/bin/env bash
# Drives R26VSKI with a fake control that does no work. Each of 10,000 requests should be delivered once with flat
# memory and handle counts, and enqueueing should take a constant time for each request.
source "$(dirname "$0")/../scripts/lib/common.sh"

build style_images
start_wine bench
echo "Serving style images${RIVO_EMULATED:+ (under emulation)}"
wine "$build_dir/bin/style_images.exe" | tr -d '\r'
