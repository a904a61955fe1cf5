"""The test runner's share of the machine."""

import os
import sys
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import run_tests  # noqa: E402


class JobsTest(unittest.TestCase):
    def test_the_format_check_runs_as_many_at_once_as_the_build(self):
        for setting, expected in (("2", 2), ("", len(os.sched_getaffinity(0)))):
            with (mock.patch.dict(os.environ, {"VELKARS_JOBS": setting}),
                  mock.patch.object(run_tests, "ThreadPoolExecutor", wraps=run_tests.ThreadPoolExecutor) as pool,
                  mock.patch.object(run_tests.subprocess, "call", return_value=0)):
                self.assertTrue(run_tests.checks())
            pool.assert_called_once_with(expected)


if __name__ == "__main__":
    unittest.main()
