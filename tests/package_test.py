# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

"""Builds the Debian package as a distribution would, twice, and checks it.
The first build runs dpkg-buildpackage in a copy of the source tree on this
machine. The second starts from the source package, as Debian keeps it (an
upstream tarball of the tree without debian/, and debian/ beside it), and
builds it as Debian's build daemons do, in a fresh root of this machine's own
Debian release with only the declared build dependencies
(scripts/package-clean-root), at another path and with another number of
jobs. lintian finds nothing to say of the source package, even
pedantically, and no error or warning in the binary one; the package holds
what Debian's rules for games ask for; and both builds give the very same
bytes.

The builds skip the tests (nocheck): the package's own build would otherwise
run this test again. They happen in a scratch folder, so the working tree's
build folders stay untouched; a failing run keeps the folder and names it.

usage: package_test.py SOURCE_DIR VERSION
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from rig.builds import programs
from rig.languages import translated_languages
from rig.processes import exit_cleanly_on_signals
from rig.report import check, summary, summary_keeping_on_failure

PACKAGE = "karvell"
# What dpkg-buildpackage leaves beside the source tree: the packages
# themselves (the programs, and their debugging symbols) are to be
# reproducible; the .buildinfo and .changes record the build's date.
PACKAGE_SUFFIXES = (".deb", ".ddeb")
# What the copies leave out where git cannot list the tree: git's own folder and
# the build folders (the package build's obj-<triplet> too).
LEFT_OUT = ("build", ".git")
# Pedantic tags of a newer lintian than Debian 12's that the package cannot
# meet while it builds there. Debian 12's dpkg (1.21) needs Priority and
# Rules-Requires-Root spelled out, which dpkg 1.22.13 takes as given: without
# them it leaves Priority out of the package and runs the binary targets as
# root, and Debian 12's lintian says so (recommended-field,
# silent-on-rules-requiring-root). An override in debian/ cannot hold them:
# to the lintian of Debian 12 and 13, which knows no such tags, that is an
# error of its own (alien-tag). So they are left out where lintian is asked,
# by a lintian that knows them.
NEEDED_BY_OLDER_DPKG = ("redundant-priority-optional-field", "redundant-rules-requires-root-no-field")


def source_files(source):
    """The tree's files as git sees them, tracked or new but not ignored, or
    without git everything but the build folders."""
    if (source / ".git").exists() and shutil.which("git"):
        # A worktree's .git names a repository that may be out of reach, as
        # from inside a chroot: the tree is then listed without git.
        listing = subprocess.run(["git", "-C", str(source), "ls-files", "-z", "--cached", "--others",
                                  "--exclude-standard"], capture_output=True, check=False)
        if listing.returncode == 0:
            names = sorted({name for name in listing.stdout.decode().split("\0") if name})
            return [name for name in names if (source / name).is_file() or (source / name).is_symlink()]
    return sorted(str(path.relative_to(source)) for path in source.rglob("*")
                  if (path.is_file() or path.is_symlink()) and path.relative_to(source).parts[0] not in LEFT_OUT
                  and not path.relative_to(source).parts[0].startswith("obj-"))


def copy_tree(source, names, target):
    """Copies the named files, as far as they are still there, and returns the
    names of those copied."""
    copied = []
    for name in names:
        destination = target / name
        destination.parent.mkdir(parents=True, exist_ok=True)
        # Modes and times as they are: the package's files take their times
        # from the tree's where these are older than the release.
        try:
            shutil.copy2(source / name, destination, follow_symlinks=False)
        except FileNotFoundError:
            continue
        copied.append(name)
    return copied


def build_environment(jobs):
    environment = dict(os.environ)
    # dpkg-buildpackage sets SOURCE_DATE_EPOCH from debian/changelog only when
    # it is not set already; a make that started the tests must not lend its
    # job server either.
    for name in ("SOURCE_DATE_EPOCH", "MAKEFLAGS", "MFLAGS", "MAKELEVEL"):
        environment.pop(name, None)
    environment["DEB_BUILD_OPTIONS"] = f"nocheck parallel={jobs}"
    # The profile drops the tests' build dependencies, as such a build does.
    environment["DEB_BUILD_PROFILES"] = "nocheck"
    environment["LC_ALL"] = "C.UTF-8"
    return environment


def run_logged(command, log, **options):
    with open(log, "w") as output:
        result = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT,
                                check=False, **options)
    return result.returncode == 0


def build(tree, jobs, log):
    return run_logged(["dpkg-buildpackage", "-us", "-uc", "-b"], log, cwd=tree, env=build_environment(jobs))


def make_source_package(tree, names, version, log):
    """The source package of the tree beside it: the upstream tarball of its
    files but debian/, then dpkg-source's .dsc and Debian tarball. Answers the
    .dsc, or None."""
    orig = tree.parent / f"{PACKAGE}_{version}.orig.tar.xz"
    tarred = subprocess.run([str(tree / "scripts" / "upstream-tarball"), version, str(orig)],
                            input="\0".join(names).encode(), cwd=tree, capture_output=True, check=False)
    if tarred.returncode != 0:
        log.write_bytes(tarred.stderr)
        return None
    if not run_logged(["dpkg-source", "-b", tree.name], log, cwd=tree.parent):
        return None
    dscs = sorted(tree.parent.glob("*.dsc"))
    return dscs[0] if len(dscs) == 1 else None


def build_in_clean_root(tree, dsc, jobs, output, log):
    return run_logged([str(tree / "scripts" / "package-clean-root"), str(dsc), str(output)], log,
                      env=build_environment(jobs))


def known_to_lintian(tag):
    return subprocess.run(["lintian-explain-tags", tag], capture_output=True, check=False).returncode == 0


def check_lintian(what, described, flags, failing, log):
    """Fails on any tag of the kinds failing ("E:", "W:", ...) that lintian
    prints for the .dsc or .changes file what."""
    unmet = [tag for tag in NEEDED_BY_OLDER_DPKG if known_to_lintian(tag)]
    if unmet:
        print(f"lintian leaves out {', '.join(unmet)}: Debian 12's dpkg needs the fields that they call redundant")
        flags = [*flags, "--suppress-tags", ",".join(unmet)]
    result = subprocess.run(["lintian", *flags, str(what)], capture_output=True, text=True, check=False)
    log.write_text(result.stdout + result.stderr)
    print(result.stdout.strip() or "(lintian printed nothing)")
    tags = [line for line in result.stdout.splitlines() if line[:2] in failing]
    check(f"lintian {' '.join(flags)} gives no {'/'.join(failing)} tag for {described}",
          result.returncode == 0 and not tags,
          "; ".join(tags) or result.stderr.strip())


def built_packages(folder):
    return {path.name: path for path in sorted(folder.iterdir()) if path.suffix in PACKAGE_SUFFIXES}


def digest(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


def installed_build_dependencies(folder):
    """What the build's .buildinfo records as installed while it ran: each
    package's version by its name."""
    versions = {}
    for buildinfo in folder.glob("*.buildinfo"):
        listed = False
        for line in buildinfo.read_text().splitlines():
            if line.startswith("Installed-Build-Depends:"):
                listed = True
            elif listed and line.startswith(" "):
                name, _, version = line.strip().rstrip(",").partition(" (= ")
                versions[name] = version.rstrip(")")
            else:
                listed = False
    return versions


def unlike_build_dependencies(first, second):
    """The packages that both builds had installed, at different versions."""
    a, b = installed_build_dependencies(first), installed_build_dependencies(second)
    return [f"{name} {a[name]} against {b[name]}" for name in sorted(a.keys() & b.keys()) if a[name] != b[name]]


def first_difference(first, second, scratch):
    """Where two builds of one package part: the first file that differs in
    content, or else in the listing (modes, owners, times)."""
    unpacked = []
    for side, package in (("a", first), ("b", second)):
        folder = scratch / "unpacked" / side / package.name
        folder.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["dpkg-deb", "-R", str(package), str(folder)], check=True, capture_output=True)
        unpacked.append(folder)
    # The packaged files before the control files, whose md5sums follow them.
    names = sorted({str(path.relative_to(folder)) for folder in unpacked for path in folder.rglob("*")
                    if path.is_file()}, key=lambda name: (name.startswith("DEBIAN/"), name))
    for name in names:
        a, b = (folder / name for folder in unpacked)
        if not a.is_file() or not b.is_file() or a.read_bytes() != b.read_bytes():
            return f"{name} differs"
    listings = [subprocess.run(["dpkg-deb", "-c", str(package)], capture_output=True, text=True).stdout
                for package in (first, second)]
    for line_a, line_b in zip(listings[0].splitlines(), listings[1].splitlines()):
        if line_a != line_b:
            return f"the listing differs: {line_a!r} against {line_b!r}"
    return "the archives differ in their framing"


def field(package, name):
    return subprocess.run(["dpkg-deb", "-f", str(package), name], capture_output=True, text=True).stdout.strip()


def check_contents(package, version):
    """version is the upstream one: the package's is that with a Debian revision."""
    debian_version = field(package, "Version")
    check(f"the package is {PACKAGE} {version} with a Debian revision, in the games section",
          (field(package, "Package"), debian_version.split(":")[-1].rsplit("-", 1)[0], field(package, "Section"))
          == (PACKAGE, version, "games"),
          f"{field(package, 'Package')} {field(package, 'Version')} {field(package, 'Section')}")
    listing = subprocess.run(["dpkg-deb", "-c", str(package)], capture_output=True, text=True).stdout
    paths = {line.split()[-1].removeprefix(".") for line in listing.splitlines() if line.strip()}
    for program in programs():
        check(f"the package puts {program} in /usr/games", f"/usr/games/{program}" in paths)
        check(f"the package holds the compressed manual page {program}(6)",
              f"/usr/share/man/man6/{program}.6.gz" in paths)
        missing = [language for language in translated_languages()
                   if f"/usr/share/man/{language}/man6/{program}.6.gz" not in paths]
        check(f"the package holds {program}(6) in every language", not missing, "lacks " + ", ".join(missing))
    # A package of upstream software installs the Debian changelog under its own name.
    check("the package holds its copyright file and Debian changelog",
          {f"/usr/share/doc/{PACKAGE}/copyright", f"/usr/share/doc/{PACKAGE}/changelog.Debian.gz"} <= paths)
    check("the package installs nothing in /usr/bin or /usr/local",
          not any(path.startswith(("/usr/bin/", "/usr/local/")) for path in paths))


def stop_keeping(scratch, log=None):
    """Ends the run after a failed build, showing the end of its log: the
    scratch folder may be gone with the machine, as on a throwaway one."""
    if log is not None and log.exists():
        print(f"the end of {log.name}:")
        print("\n".join(log.read_text(errors="replace").splitlines()[-40:]))
    print(f"the scratch folder stays: {scratch}")
    return summary()


def main():
    exit_cleanly_on_signals()
    source, version = Path(sys.argv[1]).resolve(), sys.argv[2]
    scratch = Path(tempfile.mkdtemp(prefix="karvell-package-"))
    # One state of the tree, copied once: the working tree may change while
    # the builds run. The source package is made from the copy before it is
    # built. Paths, dates, the machine's own packages and the order of the
    # build's steps must all leave the packages alone.
    tree = scratch / "first" / PACKAGE
    names = copy_tree(source, source_files(source), tree)
    unpacked = scratch / "source" / PACKAGE
    copy_tree(tree, names, unpacked)
    dsc = make_source_package(unpacked, names, version, scratch / "source-package.log")
    if not check("dpkg-source makes the source package, format 3.0 (quilt)", dsc is not None,
                 f"see {scratch / 'source-package.log'}"):
        return stop_keeping(scratch, scratch / "source-package.log")
    check_lintian(dsc, "the source package", ["--pedantic"], ("E:", "W:", "P:"), scratch / "source-lintian.log")
    suite = subprocess.run([str(tree / "scripts" / "debian-suite")], capture_output=True, text=True,
                           check=False).stdout.strip() or "this machine's release"

    log = scratch / "first-build.log"
    if not check("dpkg-buildpackage -us -uc -b builds the package in the tree (2 jobs)", build(tree, 2, log),
                 f"see {log}"):
        return stop_keeping(scratch, log)
    clean_root = scratch / "clean-root"
    log = scratch / "clean-root-build.log"
    if not check(f"the source package builds in a clean Debian {suite} root with its declared build dependencies "
                 "(1 job)",
                 build_in_clean_root(tree, dsc, 1, clean_root, log), f"see {log}"):
        return stop_keeping(scratch, log)

    first, second = built_packages(tree.parent), built_packages(clean_root)
    debs = [path for name, path in first.items() if name.endswith(".deb") and not name.startswith(f"{PACKAGE}-dbgsym")]
    check("the build makes the package", len(debs) == 1, ", ".join(first))
    changes = sorted((scratch / "first").glob("*.changes"))
    if check("the build writes a .changes file", len(changes) == 1):
        # The .changes file leads lintian to every package of the build.
        check_lintian(changes[0], "the packages", ["--fail-on", "error,warning", "--display-info"], ("E:", "W:"),
                      scratch / "lintian.log")
    if debs:
        check_contents(debs[0], version)

    check("both builds make the same packages", sorted(first) == sorted(second),
          f"{sorted(first)} against {sorted(second)}")
    # Bytes can only agree where the builds had the same compiler, libraries
    # and tools: a machine that has not taken the latest updates builds with
    # older ones than the fresh root, and Debian's reproducible builds ask
    # for the same environment too.
    unlike = unlike_build_dependencies(tree.parent, clean_root)
    if unlike:
        print(f"SKIP the comparison of the two builds' bytes: this machine has other versions than the fresh root of "
              f"{len(unlike)} build dependencies ({'; '.join(unlike[:4])}{'; ...' if len(unlike) > 4 else ''}); "
              f"`apt-get upgrade` brings them level", flush=True)
    else:
        for name in sorted(set(first) & set(second)):
            same = digest(first[name]) == digest(second[name])
            check(f"{name} is bit-identical in both builds", same,
                  "" if same else first_difference(first[name], second[name], scratch))

    return summary_keeping_on_failure(scratch, "the builds")


if __name__ == "__main__":
    sys.exit(main())
