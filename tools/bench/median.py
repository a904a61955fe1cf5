#!/usr/bin/env python3
"""Reads the result lines of several runs of one benchmark and prints the median run, with the spread: by time, or for
a screen by the share of a core that it took.

A busy machine slows one run now and then; the median of three is what the verdict goes by. A line "load L" before a
run gives the machine's load as it started, which is printed beside the result. Lines that are not results (an error,
a warning) pass through once.
"""

import re
import sys

RESULT = re.compile(r"^(\S+)\s+([0-9.]+) (ns|us|ms|s)\s")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")
# A screen's runs all last as long: they are ordered by the share of a core that they took.
SHARE = re.compile(r"\bcpu_percent=([0-9.]+)")
SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
LOAD = re.compile(r"^load ([0-9.]+)$")


def main():
    results, others, loads, load = [], [], [], None
    for line in sys.stdin:
        # A terminal is given its results in colour.
        line = COLOUR.sub("", line.rstrip("\n"))
        found = RESULT.match(line)
        if given := LOAD.match(line):
            load = float(given.group(1))
            loads.append(load)
        elif found:
            share = SHARE.search(line)
            value = float(share.group(1)) if share else float(found.group(2)) * SCALE[found.group(3)]
            results.append((value, found.group(1), line, "%" if share else found.group(3)))
        elif line.strip() and line not in others:
            others.append(line)
    for line in others:
        print(line)
    by_name = {}
    for result in results:
        by_name.setdefault(result[1], []).append(result)
    for runs in by_name.values():
        runs.sort()
        median = runs[len(runs) // 2]
        unit = median[3]
        scale = SCALE.get(unit, 1.0)
        low, high = runs[0][0] / scale, runs[-1][0] / scale
        spread = f"{low:.3g}% to {high:.3g}% of a core" if unit == "%" else f"{low:.3g} to {high:.3g} {unit}"
        at = f" at load {min(loads):.3g} to {max(loads):.3g}" if loads else ""
        note = f" (at load {loads[0]:.3g})" if len(runs) == 1 and loads else ""
        if len(runs) > 1:
            note = f" (median of {len(runs)} runs{at}, {spread})"
        print(median[2] + note)


if __name__ == "__main__":
    main()
