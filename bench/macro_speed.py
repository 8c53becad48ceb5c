#!/usr/bin/env python3
"""Times macros side by side with the same programs in Python and Lua: bench/macro_speed.py [WORKLOAD...]

The programs are in macro_speed/, and their results must agree. A time is the least processor time of several
runs, taken inside the process so that its start does not count. Wine's processor clock ticks in hundredths of a
second, so a macro's run is itself the mean of as many runs as fill a second (time_macro.cpp). Where Wine has to
run under an emulator, so do the peers.
"""
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

BENCH = Path(__file__).resolve().parent
PROGRAMS = BENCH / "macro_speed"
WORKLOADS = ["integer_loop", "real_arithmetic", "recursive_calls", "array_sieve", "text_keys", "string_building"]
RUNS = 5
# The highest ratios to Python's time that are allowed.
WORKLOAD_TARGET, MEAN_TARGET = 3, 1
# Each runs the program that it is given, and then prints the seconds.
PYTHON_TIMER = ("import sys, time; start = time.process_time(); exec(open(sys.argv[1]).read()); "
                "print(time.process_time() - start)")
LUA_TIMER = "local start = os.clock(); dofile(arg[0]); print(os.clock() - start); os.exit()"
APPENDING = """PUBLIC FUNCTION Main()
  %s = ""
  FOR %i = 1 TO {count}
    %s = %s & "x"
  NEXT
  Main = %s LIKE "^x"
END FUNCTION
"""


def restart_with_wine():
    """Runs this script again inside the shell set-up that builds the host and boots Wine."""
    setup = ('source "$0"; need lua5.4; build time_macro; start_wine bench; '
             'RIVO_TIME_MACRO="$build_dir/bin/time_macro.exe" "$@"')
    os.execvp("bash", ["bash", "-c", setup, BENCH.parent / "scripts/lib/common.sh", sys.executable, *sys.argv])


def output_of(*command):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout.strip()


class Language:
    def __init__(self, suffix, *command):
        self.suffix, self.command = suffix, command

    def run(self, path):
        result, seconds = output_of(*self.command, path.with_suffix(self.suffix)).splitlines()
        return float(seconds), result


def measure(languages, path):
    """The time in each language. They take turns, so that a busy moment of the machine hits all alike."""
    rounds = [[language.run(path) for language in languages] for _ in range(RUNS)]
    results = {output for runs in rounds for _, output in runs}
    if len(results) != 1:
        sys.exit(f"{path.stem}: the results differ: {results}")
    return [min(seconds for seconds, _ in runs) for runs in zip(*rounds)]


def compare(languages, workloads):
    print(f"{'':16}{'macro':>9}{'Python':>9}{'Lua':>9}{'/ Python':>10}{'/ Lua':>8}")
    ratios = []
    for workload in workloads:
        macro, python, lua = measure(languages, PROGRAMS / workload)
        ratios.append((macro / python, macro / lua))
        print(f"{workload:16}{macro:8.2f}s{python:8.2f}s{lua:8.2f}s{macro / python:10.2f}{macro / lua:8.2f}", flush=True)
        print(f"result|macro: {workload}|{macro:.2f} s|Python|{python:.2f} s|{macro / python:.2f}|{WORKLOAD_TARGET}")
    to_python, to_lua = (statistics.geometric_mean(column) for column in zip(*ratios))
    print(f"{'geometric mean':43}{to_python:10.2f}{to_lua:8.2f}")
    print(f"result|macro: geometric mean||Python||{to_python:.2f}|{MEAN_TARGET}")
    print(f"result|macro: geometric mean||Lua||{to_lua:.2f}|")


def show_appending(macro):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "appending.mac"
        for count in (2_000_000, 8_000_000):
            path.write_text(APPENDING.format(count=count))
            print(f"{count:,} appends to one string: {measure([macro], path)[0] / count * 1e9:.0f} ns each")


def main():
    if "RIVO_TIME_MACRO" not in os.environ:
        restart_with_wine()
    emulator = ["qemu-x86_64-static"] if os.environ.get("RIVO_EMULATED") else []
    python, lua = [*emulator, "/usr/bin/python3"], [*emulator, "/usr/bin/lua5.4"]
    versions = f"{output_of(*python, '-V')} and {' '.join(output_of(*lua, '-v').split()[:2])}"
    print(f"32-bit macros under Wine against 64-bit {versions}{', all under qemu-user' if emulator else ''}")

    macro = Language(".mac", "wine", os.environ["RIVO_TIME_MACRO"])
    peers = [Language(".py", *python, "-c", PYTHON_TIMER), Language(".lua", *lua, "-e", LUA_TIMER)]
    compare([macro, *peers], sys.argv[1:] or WORKLOADS)
    if not sys.argv[1:]:
        show_appending(macro)


if __name__ == "__main__":
    main()
