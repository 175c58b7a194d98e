# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""What a desktop shell of rig.shells offers by default: no list of the starts
it waits for, and nothing of its own to hand a program it starts."""


class Shell:
    @staticmethod
    def pending_starts():
        return None

    @staticmethod
    def launch_environment(_entry):
        return {}
