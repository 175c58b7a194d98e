# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""What /proc tells of a running process."""


def cpu_ticks(pid):
    """The clock ticks the process has run, in user and system mode, all its
    threads together."""
    with open(f"/proc/{pid}/stat") as stat:
        # The command name may hold spaces, so fields are counted after its ')'.
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime and stime
