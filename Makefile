# `make run` and `make test` are what the README's two commands (scripts/bootstrap run|test)
# end in, once make is there; the rest are for developers.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
SOAK_KILLS ?= 10000
SOAK_HOURS ?= 24
SOAK_SHARED_STEPS ?= 20000
.PHONY: deps run test sanitize bench format build package fresh-check fuzz soak

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	./build/release/bin/memory-run

test: build
	ctest --preset release -j $(JOBS)

# A .deb of the release build: build/release/memory-run_<version>_<arch>.deb.
package: build
	cd build/release && cpack -G DEB

# Not in CI: debootstraps a fresh Debian 12 and runs the README's test command inside it.
fresh-check:
	scripts/fresh-check

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each (clang, libFuzzer); a crash is kept in the corpus.
fuzz: build
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target fuzz_all
	FUZZ_SECONDS=$(FUZZ_SECONDS) tests/fuzz/run.sh build/fuzz

# The long forms of the soak tests that `make test` runs briefly.
soak: build
	./build/release/bin/memory-run-kill-test $(SOAK_KILLS)
	./build/release/bin/memory-run-shared-soak $(SOAK_SHARED_STEPS)
	./build/release/bin/memory-run-soak $(SOAK_HOURS)

bench: build
	@scripts/install-deps pulseaudio bc procps python3
	./build/release/bin/memory-run-bench
	bench/startup.sh build/release/bin
	bench/languages.sh build/release/bin en de ja
	bench/window.sh build/release/bin
	bench/session.sh build/release/bin
	bench/sound.sh build/release/bin

format:
	@scripts/check-format --fix
