#!/usr/bin/python3
# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""scripts/check-doc-links on a small tree of documents: it finds each kind
of place that is not there, and takes each kind that is, or that is not the
tree's to hold."""

import pathlib
import subprocess
import sys
import tempfile

from rig.report import check, summary

CHECKER = pathlib.Path(__file__).resolve().parent.parent / "scripts" / "check-doc-links"

README = """\
# Game

See [the testing guide](docs/testing.md#long-runs), [its start](docs/testing.md)
and [the
picture](docs/game.png). The layouts are `window/layouts/<program>.cpp`,
the list `builds.json`, the rig `rig/`, the reels `Label1`, the style `qt.qpa.theme`.
The build makes `build/ci/app/game`, the package `/usr/games/game`.
```
tests/not-in-the-tree.py is code, not a name
```
"""

TESTING = """\
# Testing
## Long runs
## The `karvell_script_test` function
Back to [the README](../README.md), [here](#long-runs), [there](#testing) and
[to the function](#the-karvell_script_test-function).
"""

BROKEN = """\
A [lost link](docs/gone.md), a [lost heading](docs/testing.md#short-runs),
a lost folder `tests/supprt/rig/`, a lost file `window/layouts/<program>.h`,
a lost name `builds.yaml.json` and a lost folder's name `rigs/`, and a
[link whose text goes on over the line's
end](docs/testing.md#long-walks).
"""

EXPECTED_FINDINGS = [
    "CONTRIBUTING.md:1: the link to docs/gone.md leads nowhere",
    "CONTRIBUTING.md:1: the link to docs/testing.md#short-runs: testing.md has no heading #short-runs",
    "CONTRIBUTING.md:2: `tests/supprt/rig/` names no file or folder of the tree",
    "CONTRIBUTING.md:2: `window/layouts/<program>.h` names no file or folder of the tree",
    "CONTRIBUTING.md:3: `builds.yaml.json` is the name of no file of the tree",
    "CONTRIBUTING.md:3: `rigs/` is the name of no folder of the tree",
    "CONTRIBUTING.md:4: the link to docs/testing.md#long-walks: testing.md has no heading #long-walks",
]


def make_tree(root, contributing=None):
    files = {
        "README.md": README,
        "docs/testing.md": TESTING,
        "docs/game.png": "",
        "window/layouts/karvell.cpp": "",
        "builds.json": "",
        "tests/support/rig/report.py": "",
    }
    if contributing is not None:
        files["CONTRIBUTING.md"] = contributing
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def run_checker(root):
    result = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True, check=False)
    return result.returncode, result.stdout.splitlines()


def main():
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        make_tree(root)
        status, lines = run_checker(root)
        check("documents whose every place is there pass", status == 0 and not lines, lines)

        make_tree(root, contributing=BROKEN)
        status, lines = run_checker(root)
        check("a document with lost places fails", status == 1, status)
        check("each lost place is named, with its document and line", lines[:-1] == EXPECTED_FINDINGS,
              "\n".join(lines))
    return summary()


if __name__ == "__main__":
    sys.exit(main())
