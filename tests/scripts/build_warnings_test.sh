#!/usr/bin/env bash
# A warning in our own code fails a build made with a preset, as CI's are, and only shows
# in a build of any standard type made without one, so that a compiler warning falsely at
# some optimisation stops no one's build. Shown on a copy of the tree with one warning
# planted, building that file alone.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$work" -xf -
printf 'int planted_warning() {\n  int unused = 0;\n  return 1;\n}\n' \
  >"$work/platform/core/planted_warning.cpp"
quick=(-G "Unix Makefiles" -DMEMORY_RUN_PRECOMPILED_HEADERS=OFF -DBUILD_TESTING=OFF)

# build DIR: builds the planted file as configured in DIR, its output in $work/said.
build() { make -C "$1/platform" core/planted_warning.cpp.o >"$work/said" 2>&1; }

for type in Debug Release RelWithDebInfo MinSizeRel; do
  cmake -S "$work" -B "$work/plain" "${quick[@]}" -DCMAKE_BUILD_TYPE=$type >/dev/null
  build "$work/plain" || {
    echo "a $type build without a preset fails on a warning:"
    cat "$work/said"
    exit 1
  }
  grep -q "warning: unused variable" "$work/said" ||
    { echo "a $type build hid the warning"; exit 1; }
done
for preset in release sanitize; do
  (cd "$work" && cmake --preset $preset "${quick[@]}" >/dev/null)
  if build "$work/build/$preset"; then
    echo "the $preset preset let a warning pass"
    exit 1
  fi
  grep -q "error: unused variable" "$work/said" || {
    echo "the $preset preset failed otherwise:"
    cat "$work/said"
    exit 1
  }
done
echo "warnings fail the presets' builds alone"
