# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The PASS and FAIL lines that the tests run as scripts print, and their tally."""

failures = []


def check(description, passed, detail=""):
    print(("PASS " if passed else "FAIL ") + description + (f": {detail}" if detail and not passed else ""))
    if not passed:
        failures.append(description)
    return passed


def summary():
    """Prints the tally and returns the script's exit status."""
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0
