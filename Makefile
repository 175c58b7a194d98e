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

test: deps
	cmake --preset ci
	cmake --build --preset ci -j$(JOBS)
	ctest --preset ci

clean:
	rm -rf build
