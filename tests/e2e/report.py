# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""The end-to-end suite's verdicts: one line per check, PASS or FAIL, and one
POLICY line wherever the window manager's table records that it does
otherwise than the programs ask, so that no check is left out unseen."""


class Report:
    def __init__(self, program, session):
        self.program = program
        self.session = session
        self.manager = session.manager
        self.label = f"{program} under {self.manager.name}"
        self.passed = 0
        self.failed = 0
        self.recorded = 0
        self.stats = None  # wins, clicks and bells of the click series

    def check(self, ok, what, seen=None):
        verdict = "PASS" if ok else "FAIL"
        print(f"{verdict} {self.label}: {what}" + (f" [{seen}]" if seen is not None else ""), flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
            self.session.snapshot(f"fail-{self.failed}")

    def check_or_record(self, behaviour, ok, what, seen=None):
        """A check of something a manager may decline, `behaviour` naming it
        as window_managers does. Where the manager's table records that it
        does otherwise, prints the entry in the check's place, and fails only
        should the manager now do as asked: then the table is out of date."""
        policy = self.manager.policy.get(behaviour)
        if policy is None:
            self.check(ok, what, seen)
        elif ok:
            self.check(False, f"{what}: so it is, though the table records \"{policy}\"; correct the table", seen)
        else:
            self.recorded += 1
            print(f"POLICY {self.manager.name}: {policy} (recorded, for {self.program}: {what})"
                  + (f" [{seen}]" if seen is not None else ""), flush=True)

    def summary(self, elapsed):
        return (f"{self.label}: {self.passed} checks passed, {self.failed} failed, "
                f"{self.recorded} policy entries recorded in {elapsed:.0f} s")
