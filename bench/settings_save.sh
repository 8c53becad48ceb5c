#!/usr/bin/env bash
# Times "R26ENV /s" against Wine's own "reg copy" plus "reg export" of the same tree, for profiles of
# growing size. Each time is the best of five runs. The net figures leave out the start of the processes,
# which the peer pays twice.
source "$(dirname "$0")/../scripts/lib/common.sh"

version_key='HKCU\Software\Corvantics\Rivo\25.0'
copy_key='HKCU\Software\BenchCopy'

# make_profile VALUES: numbers, texts and binaries in turn, 50 to a key.
make_profile() {
    awk -v values="$1" 'BEGIN {
        key = "HKEY_CURRENT_USER\\Software\\Corvantics\\Rivo"
        printf "REGEDIT4\n[-%s]\n", key
        for (i = 0; i < values; i++) {
            if (i % 50 == 0) printf "[%s\\25.0\\USER\\System\\Pane\\Group%d\\Key%d]\n", key, i / 1000, i / 50
            if (i % 3 == 0) printf "\"Value%d\"=dword:%08x\n", i, i
            if (i % 3 == 1) printf "\"Value%d\"=\"The text of setting number %d\"\n", i, i
            if (i % 3 == 2) printf "\"Value%d\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f\n", i
        }
    }' >"$WINEPREFIX/drive_c/profile.reg"
    wine reg import 'C:\profile.reg' >/dev/null
}

save() {
    wine "$build_dir/bin/R26ENV.EXE" /s
}

copy_and_export() {
    wine reg copy "$version_key" "$copy_key" /s /f
    wine reg export "$copy_key" 'C:\export.reg' /y
}

# best_ms COMMAND
best_ms() {
    local start
    for _ in 1 2 3 4 5; do
        wine reg delete "$copy_key" /f >/dev/null 2>&1 || true
        start=$(date +%s%N)
        "$1" >/dev/null
        echo $((($(date +%s%N) - start) / 1000000))
    done | sort -n | head -n 1
}

build R26ENV
start_wine bench
make_profile 1
save_start=$(best_ms save)
peer_start=$(best_ms copy_and_export)

echo "R26ENV /s against reg copy + reg export${RIVO_EMULATED:+ (both under emulation)}"
for values in 10000 20000 40000; do
    make_profile $values
    echo "$values $(best_ms save) $(best_ms copy_and_export)"
done | awk -v save_start="$save_start" -v peer_start="$peer_start" '
    BEGIN { printf "%8s %10s %8s %6s %10s %13s\n", "values", "R26ENV ms", "reg ms", "ratio", "net ratio", "net us/value" }
    {
        save[$1] = $2; peer[$1] = $3; each[$1] = ($2 - save_start) * 1000 / $1
        printf "%8d %10d %8d %6.2f %10.2f %13.0f\n", $1, $2, $3, $2 / $3, ($2 - save_start) / ($3 - peer_start), each[$1]
    }
    END {
        printf "result|R26ENV /s: 20,000 values|%d ms|reg copy + reg export|%d ms|%.2f|1.2\n",
               save[20000], peer[20000], save[20000] / peer[20000]
        printf "result|R26ENV /s: a value of 40,000|%d us|a value of 10,000|%d us|%.2f|2\n",
               each[40000], each[10000], each[40000] / each[10000]
    }'
