# The two everyday commands: `make run` builds and starts karvell, `make test`
# builds everything and runs every test. Both first install what is missing.

JOBS ?= 2

.PHONY: deps run run-gorvanta test bench clean

deps:
	@./scripts/install-deps

run: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)
	./build/release/app/karvell

run-gorvanta: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)
	./build/release/app/gorvanta

# The sanitizer build runs first, so that the run ends with the summary of the
# main build's tests.
test: deps
	cmake --preset asan
	cmake --build --preset asan -j$(JOBS)
	ctest --preset asan
	cmake --preset ci
	cmake --build --preset ci -j$(JOBS)
	ctest --preset ci

# Figures for start-up, spins, memory and idling; see Performance in the README.
bench: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)
	./bench/run build/release

# The Debian package of both programs, build/release/karvell_<version>_<arch>.deb,
# from the release build once its programs pass Debian's hardening checks.
.PHONY: package
package: deps
	cmake --preset release
	cmake --build --preset release -j$(JOBS)
	hardening-check --nocfprotection build/release/app/karvell build/release/app/gorvanta
	cd build/release && cpack

clean:
	rm -rf build
