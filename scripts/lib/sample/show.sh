# Shows R26ENV at work on a sample profile. Wine must have been started.
# shellcheck shell=bash

show_sample_migration() {
    local program=$build_dir/bin/R26ENV.EXE scratch=$WINEPREFIX/drive_c/sample.reg maker
    maker=$(wine winepath -u "$(wine cmd /c echo %APPDATA% | iconv -f CP932 -t UTF-8 | tr -d '\r')")/Corvantics

    echo "Putting a sample profile of version 25 into the prefix ${WINEPREFIX#"$root"/}"
    rm -rf "$maker/Rivo/Backup"
    mkdir -p "$maker/RIVO25"
    echo "a menu" >"$maker/RIVO25/予定表.MNU"
    echo "an environment" >"$maker/RIVO25/RIVO25.ENV"
    iconv -f UTF-8 -t UTF-16 "$root/scripts/lib/sample/profile.reg" >"$scratch"
    wine reg import 'C:\sample.reg' >/dev/null

    printf '\n> R26ENV /s\n'
    wine "$program" /s
    printf '\nThe backup folder, %s:\n' '%APPDATA%\Corvantics\Rivo\Backup'
    find "$maker/Rivo/Backup" -type f -printf '%6s  %P\n' | sort -k 2
    printf '\nRIVO26.INI:\n'
    iconv -f CP932 -t UTF-8 "$maker/Rivo/Backup/RIVO26.INI" | tr -d '\r' | sed 's/^/  /'

    printf '\n> R26ENV /r\n'
    wine "$program" /r
    printf '\nThe keys with values under %s:\n' 'HKEY_CURRENT_USER\Software\Corvantics\Rivo\26.0'
    wine reg export 'HKCU\Software\Corvantics\Rivo\26.0' 'C:\sample.reg' /y >/dev/null
    iconv -f UTF-16 -t UTF-8 "$scratch" | tr -d '\r' |
        awk '/^\[/ { key = $0; sub(/.*26\.0\\/, "[", key) } /^["@]/ { if (key) print "  " key; key = ""; print "  " $0 }'
}
