# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The two everyday commands: `make run` builds and starts karvell, `make test`
# builds everything and runs every test. Both first install what is missing:
# `make run` what building and running the game needs, every other target
# the tests' and the development tools too.

JOBS ?= 2

.PHONY: deps deps-play run test lint translations bench screenshots package package-play source-package package-clean-root autopkgtest clean

deps:
	@./scripts/install-deps

deps-play:
	@./scripts/install-deps play

# Configures and builds one preset: `make build-release`, `build-ci`,
# `build-asan`, `build-bench`. The release build is the game alone, and needs
# no more than it.
build-release: deps-play
	cmake --preset release
	cmake --build --preset release -j$(JOBS)

build-%: deps
	cmake --preset $*
	cmake --build --preset $* -j$(JOBS)

run: build-release
	@./scripts/run-game karvell

# Any other program in builds.json: `make run-gorvanta`.
run-%: build-release
	@./scripts/run-game $*

# The house's own checks: formatting, clang-tidy on the project's C++ (it reads
# the checked build's compile commands), shellcheck on the shell scripts,
# pyflakes on the Python, that the translation templates hold the texts
# of the sources, and that the documents' links and named files are there.
lint: build-ci
	./scripts/lint build/ci

# The translation templates made anew from the sources, and merged into every
# language's files, where a changed text waits for its translator; see
# Translating in docs/translating.md.
# Only configured, not built: a language just added has no files to build yet.
translations: deps
	cmake --preset ci
	./scripts/translation-templates update build/ci

# The checks first; then the sanitizer build's tests, so that the run ends
# with the summary of the main build's tests. Every part runs whatever the
# parts before it found, so that one failing check hides no test; the run
# fails at the end if any part failed.
test: build-ci build-asan
	@status=0; \
	./scripts/lint build/ci || { status=1; echo "make test: lint failed; the tests run all the same"; }; \
	ctest --preset asan || status=1; \
	ctest --preset ci || status=1; \
	exit $$status

# The Python scripts find the helpers they share (tests/support/rig) on
# PYTHONPATH, and leave the source tree free of compiled caches.
WITH_RIG = PYTHONPATH=$(CURDIR)/tests/support PYTHONDONTWRITEBYTECODE=1

# Figures for start-up, spins, memory and idling; see docs/performance.md.
bench: build-bench
	$(WITH_RIG) ./bench/run build/bench

# The README's screenshots, taken anew from the checked build's programs.
screenshots: deps
	$(WITH_RIG) ./scripts/take-screenshots

# The Debian package of every program, built by debian/rules as Debian builds
# it, with the tests unless DEB_BUILD_OPTIONS holds nocheck. dpkg-buildpackage
# leaves what it makes beside the source tree; it is moved to build/package/:
# karvell_<version>_<arch>.deb, the debugging symbols' package, the .buildinfo
# and the .changes. The build's own folders in the tree (obj-<triplet>/ and
# debian/'s) go again at the end. The packaged programs must pass Debian's
# hardening checks, as far as the release's toolchain can meet them
# (scripts/check-hardening).
PACKAGE_DIR = build/package
PACKAGE_BASE = karvell_$(shell dpkg-parsechangelog -S Version)_$(shell dpkg-architecture -qDEB_HOST_ARCH)
package: deps
	dpkg-buildpackage -us -uc -b -J$(JOBS) --post-clean
	$(move_package)
	contents=$$(mktemp -d) && trap 'rm -rf "$$contents"' EXIT && \
		dpkg-deb -x $(PACKAGE_DIR)/$(PACKAGE_BASE).deb "$$contents" && \
		./scripts/check-hardening "$$contents"/usr/games/*

# The same package for a player to install, built without the tests (Debian's
# nocheck profile and option), so that it needs only the game's own build
# dependencies; its contents are the same.
package-play: deps-play
	DEB_BUILD_OPTIONS="$(strip $(DEB_BUILD_OPTIONS) nocheck)" \
		dpkg-buildpackage -us -uc -b -J$(JOBS) -Pnocheck --post-clean
	$(move_package)

define move_package
	mkdir -p $(PACKAGE_DIR)
	mv ../$(PACKAGE_BASE).deb ../$(subst karvell_,karvell-dbgsym_,$(PACKAGE_BASE)).deb \
		../$(PACKAGE_BASE).buildinfo ../$(PACKAGE_BASE).changes $(PACKAGE_DIR)/
endef

# The source package as Debian keeps upstream software (format 3.0, quilt):
# the upstream tarball, made from the tree's files without debian/, and the
# Debian revision's debian/ beside it. dpkg-source writes beside the source
# tree; what it wrote goes to build/package/.
UPSTREAM_VERSION = $(shell dpkg-parsechangelog -S Version | sed 's/^[0-9]*://; s/-[^-]*$$//')
ORIG = karvell_$(UPSTREAM_VERSION).orig.tar.xz
source-package: deps
	git ls-files -z | ./scripts/upstream-tarball $(UPSTREAM_VERSION) ../$(ORIG)
	dpkg-buildpackage -us -uc -S -d
	mkdir -p $(PACKAGE_DIR)
	mv ../$(ORIG) ../karvell_$(shell dpkg-parsechangelog -S Version).debian.tar.xz \
		../karvell_$(shell dpkg-parsechangelog -S Version).dsc \
		../karvell_$(shell dpkg-parsechangelog -S Version)_source.buildinfo \
		../karvell_$(shell dpkg-parsechangelog -S Version)_source.changes $(PACKAGE_DIR)/

# The Debian suite that the clean build root and the package's own tests
# work in: `make package-clean-root SUITE=trixie`, `make autopkgtest
# SUITE=sid`. By default, this machine's own.
OWN_SUITE = $(shell ./scripts/debian-suite)
SUITE ?= $(OWN_SUITE)

# The package built from that source package as Debian's build daemons build
# it: in a fresh root of SUITE with nothing but the essential packages,
# build-essential and the declared build dependencies (scripts/package-clean-root),
# with the tests unless DEB_BUILD_OPTIONS holds nocheck. What it makes goes to
# build/package/ too.
package-clean-root: source-package
	DEB_BUILD_OPTIONS="$(strip $(DEB_BUILD_OPTIONS) parallel=$(JOBS))" \
		./scripts/package-clean-root $(PACKAGE_DIR)/karvell_$(shell dpkg-parsechangelog -S Version).dsc \
		$(PACKAGE_DIR) $(SUITE)

# The installed package's own tests (debian/tests), run by Debian's autopkgtest
# in a throwaway root of SUITE, never on this machine's own system. The package
# is the one built for SUITE: here by `make package` for this machine's own,
# in a clean root of SUITE for any other, whose libraries it was built against.
autopkgtest:
	if [ "$(SUITE)" = "$(OWN_SUITE)" ]; then $(MAKE) package; else $(MAKE) package-clean-root SUITE=$(SUITE); fi
	./scripts/autopkgtest $(PACKAGE_DIR)/$(PACKAGE_BASE).deb $(SUITE)

clean:
	rm -rf build
