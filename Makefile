# SPDX-FileCopyrightText: Copyright the Karvell authors
# SPDX-License-Identifier: MIT

# The two everyday commands: `make run` builds and starts karvell, `make test`
# builds everything and runs every test. Both first install what is missing.

JOBS ?= 2

.PHONY: deps run run-gorvanta test lint bench package clean

deps:
	@./scripts/install-deps

# Configures and builds one preset: `make build-release`, `build-ci`, `build-asan`.
build-%: deps
	cmake --preset $*
	cmake --build --preset $* -j$(JOBS)

run: build-release
	@./scripts/run-game karvell

run-gorvanta: build-release
	@./scripts/run-game gorvanta

# The house's own checks: formatting, clang-tidy on the project's C++ (it reads
# the checked build's compile commands) and shellcheck on the shell scripts.
lint: build-ci
	./scripts/lint build/ci

# The checks first; then the sanitizer build's tests, so that the run ends
# with the summary of the main build's tests.
test: lint build-asan
	ctest --preset asan
	ctest --preset ci

# Figures for start-up, spins, memory and idling; see Performance in the README.
bench: build-release
	./bench/run build/release

# The Debian package of both programs, build/release/karvell_<version>_<arch>.deb,
# from the release build once its programs pass Debian's hardening checks.
package: build-release
	hardening-check --nocfprotection build/release/app/karvell build/release/app/gorvanta
	cd build/release && cpack

clean:
	rm -rf build
