# The two everyday commands: `make run` builds and starts karvell, `make test`
# builds everything and runs every test. Both first install what is missing.

JOBS ?= 2

.PHONY: deps run run-gorvanta test clean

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

clean:
	rm -rf build
