# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Installs a build into a scratch prefix, as a user's `cmake --install` does,
and checks what lands there: exactly the programs of builds.json in the games'
folder, a desktop entry and a manual page for each, the game's AppStream
metainfo and the smiley in the icon theme; each file passes its own validator,
the metainfo and the manual pages name the release's version, and each program
starts from its desktop entry's Exec line and ends when it is sent SIGTERM.
The entries and the metainfo carry their texts in every language of
translations/LINGUAS, and each program has a manual page in each language,
where man finds it for a user of that language.

usage: installed_tree_test.py CMAKE BUILD_DIR VERSION
"""

import configparser
import os
import re
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from rig.builds import read_builds
from rig.languages import translated_languages
from rig.processes import exit_cleanly_on_signals
from rig.report import check, summary

BUILDS = {build["program"]: build for build in read_builds()}
PROGRAMS = tuple(BUILDS)
LANGUAGES = translated_languages()
# Debian keeps games apart from other programs, in /usr/games.
GAMES_DIR = "games"
# The freedesktop icon naming scheme's icon for games, which every icon theme has.
GENERIC_GAME_ICON = "applications-games"
# How long a program must keep running to count as started.
SETTLE_SECONDS = 2


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    return result.returncode, (result.stdout + result.stderr).strip()


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def png_size(path):
    with open(path, "rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", header[16:24])


def installed_files(prefix):
    return sorted(str(path.relative_to(prefix)) for path in prefix.rglob("*") if path.is_file())


def check_tree(prefix):
    files = installed_files(prefix)
    metainfo = [name for name in files if name.startswith("share/metainfo/")]
    entries = [name for name in files if name.startswith("share/applications/")]
    icons = [name for name in files if name.startswith("share/icons/")]
    pages = [f"share/man/{folder}man6/{program}.6" for program in PROGRAMS
             for folder in [""] + [f"{language}/" for language in LANGUAGES]]
    expected_count = len(PROGRAMS) + len(PROGRAMS) + len(pages) + 1 + 2
    check("the prefix holds the programs, their desktop entries and manual pages, the metainfo and the icons, "
          "and nothing else",
          len(files) == expected_count and len(entries) == len(PROGRAMS) and len(metainfo) == 1 and len(icons) == 2
          and all(f"{GAMES_DIR}/{program}" in files for program in PROGRAMS) and all(page in files for page in pages),
          ", ".join(files))
    for program in PROGRAMS:
        path = prefix / GAMES_DIR / program
        check(f"{GAMES_DIR}/{program} is executable", path.is_file() and os.access(path, os.X_OK))
    return entries, metainfo


def exec_command(entry):
    """The command line of a desktop entry's Exec key, without field codes."""
    return [word for word in shlex.split(entry.get("Exec", "")) if not re.fullmatch(r"%[a-zA-Z]", word)]


def check_desktop_entries(prefix, entries):
    """Returns the desktop file names by the program each starts."""
    by_program = {}
    for name in entries:
        path = prefix / name
        status, output = run("desktop-file-validate", str(path))
        check(f"{name} passes desktop-file-validate", status == 0 and output == "", output)
        entry = read_desktop_entry(path)
        command = exec_command(entry)
        # By its full path: the games' folder is not on every user's PATH.
        started = Path(command[0]) if command else Path()
        program = started.name
        check(f"{name} starts an installed program by its full path",
              program in PROGRAMS and started == prefix / GAMES_DIR / program, f"Exec={entry.get('Exec')}")
        by_program[program] = path.name
        build = BUILDS.get(program, {})
        listed = build.get("entry", {})
        check(f"{name} is named after the program's app id", name.endswith(f"/{build.get('appId')}.desktop"))
        check(f"{name} has the name and the comment that the list of builds gives",
              bool(listed) and entry.get("Name") == listed["name"] and entry.get("Comment") == listed["comment"],
              f"Name={entry.get('Name')} Comment={entry.get('Comment')}")
        check(f"{name} is in the Game category", "Game" in entry.get("Categories", "").split(";"))
        untranslated = [f"{key}[{language}]" for language in LANGUAGES for key in ("Comment", "Keywords")
                        if not entry.get(f"{key}[{language}]")]
        check(f"{name} has its comment and keywords in every language, and its name in none",
              not untranslated and not any(key.startswith("Name[") for key in entry),
              "lacks " + ", ".join(untranslated))
        icon = entry.get("Icon", "")
        own_icon = any((prefix / "share/icons/hicolor" / size / "apps" / f"{icon}.{kind}").is_file()
                       for size, kind in (("scalable", "svg"), ("32x32", "png")))
        check(f"{name} names its listed icon, the smiley installed in the icon theme or the theme's generic "
              "game icon", bool(listed) and icon == listed["icon"] and (own_icon or icon == GENERIC_GAME_ICON),
              f"Icon={icon}")
    check("each program has its own desktop entry", sorted(by_program) == sorted(PROGRAMS), str(by_program))
    return by_program


def check_metainfo(prefix, metainfo, desktop_files, version):
    path = prefix / metainfo
    status, output = run("appstreamcli", "validate", "--no-net", str(path))
    check(f"{metainfo} passes appstreamcli validate", status == 0, output)
    status, output = run("appstreamcli", "validate-tree", "--no-net", str(prefix))
    check("the installed tree passes appstreamcli validate-tree", status == 0, output)

    component = ElementTree.parse(path).getroot()
    component_id = component.findtext("id")
    check("the metainfo file is named after its component", path.name == f"{component_id}.metainfo.xml", path.name)
    launchables = sorted(element.text for element in component.findall("launchable[@type='desktop-id']"))
    check("the metainfo launches every desktop entry", launchables == sorted(desktop_files.values()),
          str(launchables))
    icon = component.findtext("icon[@type='stock']")
    check("the metainfo's icon is installed",
          (prefix / "share/icons/hicolor/scalable/apps" / f"{icon}.svg").is_file(), str(icon))
    binaries = sorted(element.text for element in component.findall("provides/binary"))
    check("the metainfo provides every program", binaries == sorted(PROGRAMS), str(binaries))
    homepage = component.findtext("url[@type='homepage']") or ""
    check("the metainfo names the project's homepage", homepage.startswith("https://"), homepage)
    screenshots = component.findall("screenshots/screenshot/image")
    check("the metainfo shows a screenshot", len(screenshots) >= 1)
    check("the metainfo describes the game", bool(component.findtext("summary"))
          and component.find("description/p") is not None)
    # Newer gettext writes a language's region the way XML does: pt-BR for pt_BR.
    def languages_of(path):
        return [(element.get("{http://www.w3.org/XML/1998/namespace}lang") or "").replace("-", "_") or None
                for element in component.findall(path)]
    paragraphs = languages_of("description/p")
    untranslated = [language for language in LANGUAGES
                    if language not in languages_of("summary") or paragraphs.count(language) != paragraphs.count(None)]
    check("the metainfo has its summary and description in every language, and its name in none",
          not untranslated and languages_of("name") == [None], "lacks " + ", ".join(untranslated))
    check("the metainfo gives the project's licence", component.findtext("project_license") == "MIT",
          str(component.findtext("project_license")))
    release = component.find("releases/release")
    newest = (release.get("version"), release.get("date")) if release is not None else None
    check(f"the metainfo's newest release is {version}, with its date",
          newest is not None and newest[0] == version and re.fullmatch(r"\d{4}-\d\d-\d\d", newest[1] or ""),
          str(newest))


def title_arguments(troff):
    """The arguments of a page's .TH request (title, section, date, source,
    manual), split as troff splits them: at spaces, but not within quotes."""
    for line in troff.splitlines():
        if re.match(r"\.\s*TH\s", line):
            return shlex.split(line.lstrip(".").strip()[2:])
    return []


def check_manual_pages(prefix, version):
    for program in PROGRAMS:
        check_manual_page(prefix / "share/man/man6" / f"{program}.6", program, version)
        for language in LANGUAGES:
            page = prefix / "share/man" / language / "man6" / f"{program}.6"
            check_manual_page(page, program, version, language)
            # As a user of that language asks for it: man looks in each
            # language's folder of the folders on MANPATH.
            where = subprocess.run(["man", "--locale", language, "--where", "6", program], capture_output=True,
                                   text=True, env=dict(os.environ, MANPATH=str(prefix / "share/man")))
            status, output = where.returncode, (where.stdout + where.stderr).strip()
            check(f"man finds {program}(6) in {language} for a user of {language}",
                  status == 0 and Path(output) == page, output)


def check_manual_page(page, program, version, language=None):
    if not page.is_file():
        return
    program_in = f"{program}(6) in {language}" if language else f"{program}(6)"
    if language:
        english = page.parents[2] / "man6" / page.name
        check(f"{program_in} is translated", not english.is_file() or page.read_text() != english.read_text())
    # As lintian reads pages: any warning of man's formatter is a fault.
    result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", str(page)],
                            capture_output=True, text=True, check=False)
    check(f"{program_in} formats without warnings", result.returncode == 0 and not result.stderr.strip(),
          result.stderr.strip())
    title = title_arguments(page.read_text())
    check(f"{program_in} is the page of {program} in section 6, of Karvell {version}",
          title[:2] == [program, "6"] and len(title) >= 4 and title[3] == f"Karvell {version}", str(title))
    # As mandb reads the NAME section for whatis and apropos, whichever
    # paragraph requests the page's writer puts around it.
    status, output = run("lexgrog", "--whatis", str(page))
    check(f"{program_in} names the program for whatis",
          status == 0 and output.partition(": ")[2].strip('"').startswith(f"{program} - "), output)


def check_icons(prefix, icon):
    scalable = prefix / "share/icons/hicolor/scalable/apps" / f"{icon}.svg"
    check("the scalable icon is an SVG drawing",
          scalable.is_file() and ElementTree.parse(scalable).getroot().tag == "{http://www.w3.org/2000/svg}svg")
    bitmap = prefix / "share/icons/hicolor/32x32/apps" / f"{icon}.png"
    size = png_size(bitmap) if bitmap.is_file() else None
    check("the 32x32 icon is a 32 x 32 PNG", size == (32, 32), str(size))


def check_starts_and_ends(prefix, scratch, commands):
    runtime = scratch / "runtime"
    runtime.mkdir(mode=0o700)
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment.update(QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=str(runtime))
    for program in PROGRAMS:
        command = commands.get(program)
        if not check(f"{program} has a desktop entry to start it from", bool(command)):
            continue
        errors = scratch / f"{program}.err"
        with open(errors, "w") as error_file:
            process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=error_file)
        try:
            time.sleep(SETTLE_SECONDS)
            running = process.poll() is None
            check(f"installed {program} starts from its desktop entry and keeps running", running,
                  f"ended with status {process.returncode}: {errors.read_text()}")
            if running:
                # The coins and the icon are drawn without an SVG parser: the
                # toolkit's SVG library is neither linked nor loaded.
                needed = subprocess.run(["readelf", "-d", command[0]], capture_output=True, text=True).stdout
                loaded = Path(f"/proc/{process.pid}/maps").read_text()
                svg = sorted({line.split()[-1] for line in loaded.splitlines() if "svg" in line.lower()})
                check(f"installed {program} neither links nor loads an SVG library",
                      "Svg" not in needed and not svg, ", ".join(svg) or "linked")
                process.send_signal(signal.SIGTERM)
                try:
                    status = process.wait(timeout=10)
                    check(f"installed {program} ends on SIGTERM", status == -signal.SIGTERM, f"status {status}")
                except subprocess.TimeoutExpired:
                    check(f"installed {program} ends on SIGTERM", False, "still running 10 s later")
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
        complaints = [line for line in errors.read_text().splitlines()
                      if any(word in line.lower() for word in ("cannot", "could not", "error", "fail"))]
        check(f"installed {program} reports no error", not complaints, "; ".join(complaints))


def main():
    # Ended from outside, as on a time-out, the test still stops what it started.
    exit_cleanly_on_signals()
    cmake, build, version = sys.argv[1], sys.argv[2], sys.argv[3]
    scratch = Path(tempfile.mkdtemp(prefix="karvell-install-"))
    try:
        prefix = scratch / "prefix"
        status, output = run(cmake, "--install", build, "--prefix", str(prefix))
        if not check("cmake --install into a scratch prefix", status == 0, output):
            return 1
        entries, metainfo = check_tree(prefix)
        desktop_files = check_desktop_entries(prefix, entries)
        if metainfo:
            check_metainfo(prefix, metainfo[0], desktop_files, version)
        check_manual_pages(prefix, version)
        karvell_entry = prefix / "share/applications" / desktop_files.get("karvell", "missing")
        if karvell_entry.is_file():
            check_icons(prefix, read_desktop_entry(karvell_entry).get("Icon", ""))
        commands = {program: exec_command(read_desktop_entry(prefix / "share/applications" / name))
                    for program, name in desktop_files.items() if program in PROGRAMS}
        check_starts_and_ends(prefix, scratch, commands)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return summary()


if __name__ == "__main__":
    sys.exit(main())
