# The README's two commands are `make run` and `make test`; the rest are for developers.
JOBS ?= $(shell nproc)
.PHONY: deps run test sanitize bench format build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

run: build
	./build/release/bin/memory-run

test: build
	ctest --preset release -j $(JOBS)

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

bench: build
	./build/release/bin/memory-run-bench
	bench/startup.sh build/release/bin

format:
	@find platform Game_world screenShake tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
