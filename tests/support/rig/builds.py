# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The programs built from this code, as builds.json at the top of the source
tree lists them (cmake/builds.cmake tells what each field means)."""

import json
from pathlib import Path

BUILDS_FILE = Path(__file__).resolve().parents[3] / "builds.json"


def read_builds():
    """Each build's record, in the list's order."""
    with open(BUILDS_FILE, encoding="utf-8") as builds:
        return json.load(builds)["builds"]


def programs():
    return tuple(build["program"] for build in read_builds())
