#!/usr/bin/env python3
"""Builds and runs the tests, each in its own process. Without a filter, under any preset, it also runs each test
program whole, after the format, layer and unity checks. Filters keep the tests whose name holds one of them.

Names are engine/Suite.Test, model/…, server/…, game/…, tools/file and journeys/area/name. A filter that begins with
one of those groups builds only that group.
"""
import argparse
import contextlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
GROUPS = {"journeys": "velkars-drive", "game": "game-tests", "engine": "engine-tests", "model": "model-tests",
          "server": "server-tests", "tools": "pack"}
TIME_LIMIT = 600


def jobs():
    """As many at once as tools/build runs: VELKARS_JOBS, or else every processor that this process may use."""
    return int(os.environ.get("VELKARS_JOBS") or len(os.sched_getaffinity(0)))


def journeys(program):
    """A journey's first line may give the driver's options: '# drive --account veteran'. Its shots land in a folder of
    its own under the build folder: shots/journeys/AREA/NAME."""
    for file in sorted((ROOT / "tests/journeys").rglob("*.journey")):
        script = file.read_text()
        first = script.partition("\n")[0].split()
        options = first[2:] if first[:2] == ["#", "drive"] else []
        name = str(file.relative_to(ROOT / "tests").with_suffix(""))
        yield name, [program, *options, "--shots", program.parent / "shots" / name], script


def talks_to_the_server(script):
    """Journeys that begin in a fixture's scene have no server to answer them."""
    lines = [line for line in script.splitlines() if line.strip() and not line.startswith("#")]
    return bool(lines) and not lines[0].startswith("open ")


def tool_tests():
    for file in sorted((ROOT / "tests/tools").glob("test_*.py")):
        yield f"tools/{file.stem}", [sys.executable, "-B", file], ""


def cases(group, program):
    suite = ""
    for line in subprocess.check_output([program, "--gtest_list_tests"], text=True, cwd=ROOT).splitlines():
        name = line.split("#")[0].strip()
        if not line.startswith(" "):
            suite = name
        else:
            yield f"{group}/{suite}{name}", [program, f"--gtest_filter={suite}{name}"], ""


def checks():
    """The format, layer and unity checks of a whole run, under any preset: they take seconds. Whether they passed."""
    sources = sorted(str(file.relative_to(ROOT)) for top in ("src", "sample", "tests", "tools")
                     for file in (ROOT / top).rglob("*") if file.suffix in (".h", ".cpp"))
    batches = [sources[start:start + 50] for start in range(0, len(sources), 50)]
    with ThreadPoolExecutor(jobs()) as pool:
        formatted = all(pool.map(
            lambda batch: subprocess.call(["clang-format-19", "--dry-run", "-Werror", *batch], cwd=ROOT) == 0, batches))
    return formatted and all(subprocess.call([sys.executable, ROOT / "tools" / check], cwd=ROOT) == 0
                             for check in ("check_layers.py", "check_unity.py"))


def run(test):
    name, command, script = test
    started = time.monotonic()
    try:
        result = subprocess.run(command, input=script.encode(), cwd=ROOT, timeout=TIME_LIMIT, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT)
        status, output = result.returncode, result.stdout
    except subprocess.TimeoutExpired as expired:
        status, output = "timed out", expired.stdout or b""
    seconds = time.monotonic() - started
    if status != 0:
        tail = "\n".join(output.decode(errors="replace").splitlines()[-40:])
        print(f"FAILED {name} ({status})\n{tail}\n", flush=True)
    elif seconds > 20:
        print(f"slow: {name} took {seconds:.0f} s", flush=True)
    return status == 0, seconds


def load_times(path):
    """Each test's seconds in the last run that timed it."""
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def save_times(path, times):
    temporary = path.with_suffix(".tmp")
    temporary.write_text(json.dumps(times, indent=0, sort_keys=True))
    temporary.replace(path)


@contextlib.contextmanager
def scratch_folder():
    """The tests' temporary files, a journey's storage and its stand-in's among them, go to memory where the system
    offers it, since creating and syncing them on a busy disk held every journey up. A TMPDIR that the caller sets is
    kept."""
    memory = Path("/dev/shm")
    if "TMPDIR" in os.environ or not (memory.is_dir() and os.access(memory, os.W_OK)):
        yield
        return
    folder = tempfile.mkdtemp(prefix="velkars-tests-", dir=memory)
    os.environ["TMPDIR"] = folder
    try:
        yield
    finally:
        del os.environ["TMPDIR"]
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--preset", default="dev")
    parser.add_argument("filters", nargs="*")
    options = parser.parse_args()
    if not options.filters and not checks():
        return 1

    groups = [f.split("/")[0] for f in options.filters]
    groups = [g for g in GROUPS if g in groups] if groups and set(groups) <= set(GROUPS) else list(GROUPS)
    targets = [GROUPS[g] for g in groups] + ([] if options.filters else ["all"])
    if subprocess.call([ROOT / "tools/build", "--preset", options.preset, "pack", *targets]):
        return 1

    tests = []
    for group in groups:
        program = ROOT / "build" / options.preset / GROUPS[group]
        tests += journeys(program) if group == "journeys" else tool_tests() if group == "tools" else cases(group, program)
    tests = [t for t in tests if not options.filters or any(f in t[0] for f in options.filters)]
    for _, command, _ in tests:
        if "--shots" in command:
            shutil.rmtree(command[command.index("--shots") + 1], ignore_errors=True)
    if not options.filters:
        # Each test also passes after the others, so no state leaks from one to the next. First, as they take longest.
        tests = [(f"{g}/(all in one process)", [ROOT / "build" / options.preset / GROUPS[g]], "") for g in groups
                 if g not in ("journeys", "tools")] + tests
    # Longest first, by the last run's times, so that no long test starts near the end while the other jobs sit idle; one
    # not timed yet goes first.
    times_file = ROOT / "build" / options.preset / "test-times.json"
    known = load_times(times_file)
    tests.sort(key=lambda test: -known.get(test[0], float("inf")))
    started = time.monotonic()
    with scratch_folder(), ThreadPoolExecutor(jobs()) as pool:
        timed = list(pool.map(run, tests))
    results = [passed for passed, _ in timed]
    save_times(times_file, known | {name: round(seconds, 2) for (name, _, _), (_, seconds) in zip(tests, timed)})
    journey_times = sorted(((seconds, name) for (name, _, _), (_, seconds) in zip(tests, timed)
                            if name.startswith("journeys/")), reverse=True)
    if journey_times:
        print(f"{len(journey_times)} journeys took {sum(s for s, _ in journey_times):.1f} s between them; the slowest:")
        for seconds, name in journey_times[:10]:
            print(f"  {seconds:6.1f} s  {name}")
    print(f"{sum(results)} passed, {len(results) - sum(results)} failed in {time.monotonic() - started:.1f} s")
    return 0 if results and all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
