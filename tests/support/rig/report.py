# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The verdicts the tests print: one line per check, PASS or FAIL, then a
tally whose status the script exits with."""

import shutil

# The exit status of a test that cannot run on this machine, which ctest
# counts as skipped (SKIP_RETURN_CODE), not passed or failed.
SKIPPED = 77


class Checks:
    """A run's checks. label, where given, stands before each description;
    on_failure(count), where given, is called after each failed check, as a
    session that keeps a screenshot of every failure does. A check's detail
    is printed where it fails, and where it passes too with details_always,
    for checks whose detail is a figure worth seeing either way."""

    def __init__(self, label=None, on_failure=None, details_always=False):
        self.label = label
        self.on_failure = on_failure
        self.details_always = details_always
        self.passed = 0
        self.failed = 0

    def check(self, description, passed, detail=None):
        """Prints the verdict, with the detail as said above; answers passed."""
        self.print_line("PASS" if passed else "FAIL", description,
                        detail if self.details_always or not passed else None)
        if passed:
            self.passed += 1
        else:
            self.failed += 1
            if self.on_failure:
                self.on_failure(self.failed)
        return passed

    def print_line(self, verdict, description, detail=None):
        subject = f"{self.label}: {description}" if self.label else description
        print(f"{verdict} {subject}" + (f" [{detail}]" if detail not in (None, "") else ""), flush=True)

    def tally(self):
        return f"{self.passed} passed, {self.failed} failed"

    def status(self):
        """The exit status of a script whose checks these are."""
        return 1 if self.failed else 0


# The checks of a script that runs one series of them.
_script_checks = Checks()


def check(description, passed, detail=None):
    return _script_checks.check(description, passed, detail)


def summary():
    """Prints the tally of the script's checks and answers its exit status."""
    print(_script_checks.tally(), flush=True)
    return _script_checks.status()


def summary_keeping_on_failure(folder, what):
    """The summary, for a script that worked in a scratch folder: the folder
    goes when every check passed, and stays, named as what it holds, for a
    failure to be looked into."""
    status = summary()
    if status == 0:
        shutil.rmtree(folder, ignore_errors=True)
    else:
        print(f"{what} kept in {folder}")
    return status


class PolicyChecks(Checks):
    """The end-to-end suite's checks under one window manager, which also
    print a POLICY line wherever the manager's table (window_managers)
    records that it does otherwise than the programs ask, so that no check is
    left out unseen."""

    def __init__(self, program, manager, on_failure=None):
        super().__init__(f"{program} under {manager.name}", on_failure, details_always=True)
        self.program = program
        self.manager = manager
        self.recorded = 0

    def check_or_record(self, behaviour, description, passed, detail=None):
        """A check of something a manager may decline, `behaviour` naming it
        as window_managers does. Where the manager's table records that it
        does otherwise, prints the entry in the check's place, and fails only
        should the manager now do as asked: then the table is out of date."""
        policy = self.manager.policy.get(behaviour)
        if policy is None:
            return self.check(description, passed, detail)
        if passed:
            return self.check(f"{description}: so it is, though the table records \"{policy}\"; correct the table",
                              False, detail)
        self.recorded += 1
        print(f"POLICY {self.manager.name}: {policy} (recorded, for {self.program}: {description})"
              + (f" [{detail}]" if detail is not None else ""), flush=True)
        return True

    def tally(self):
        return f"{super().tally()}, {self.recorded} policy entries recorded"
