# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""What a Wayland client asked of its compositor, read from the log that
WAYLAND_DEBUG=client has libwayland write to the client's standard error."""

import re

# A line of the log: its time, in seconds (libwayland up to 1.23) or of the
# day ("[22:01:46.705382] {Default Queue} ", 1.24 on). An object is named
# "interface@id", and "interface#id" from 1.24 on.
LINE = re.compile(r"^\[\s*(\d+\.\d+|\d\d:\d\d:\d\d\.\d+)\] ")
REQUEST = re.compile(r"-> xdg_activation_token_v1[@#](\d+)\.commit\(\)")
USE = re.compile(r"-> xdg_activation_v1[@#]\d+\.activate\(\"([^\"]*)\"")
BELL_OFFERED = re.compile(r"wl_registry[@#]\d+\.global\(\d+, \"xdg_system_bell_v1\"")
BELL_RING = re.compile(r"-> xdg_system_bell_v1[@#]\d+\.ring\(")


def is_protocol_line(line):
    """Whether a line of the client's standard error is libwayland's."""
    return LINE.match(line) is not None


def offers_system_bell(log_text):
    """Whether the compositor offered the client its bell (xdg_system_bell_v1)."""
    return BELL_OFFERED.search(log_text) is not None


def system_bell_rings(log_text):
    """How often the client rang the compositor's bell."""
    return len(BELL_RING.findall(log_text))


def unused_activation_tokens(log_text):
    """The activation tokens (xdg_activation_v1) that the client asked for
    and never activated a surface with: each is a start that the compositor
    waits for, which GNOME Shell shows as its busy cursor. A request still
    unanswered when the client went counts too."""
    used = set(USE.findall(log_text))
    unused = []
    for request in REQUEST.finditer(log_text):
        # An object's id is free again once its token is done: the answer to
        # a request is the first one after it.
        token = request.group(1)
        answer = re.compile(rf"xdg_activation_token_v1[@#]{token}\.done\(\"([^\"]*)\"\)").search(log_text, request.end())
        if answer is None:
            unused.append(f"a request (@{token}) unanswered")
        elif answer.group(1) not in used:
            unused.append(answer.group(1))
    return unused
