#!/usr/bin/env bash
# The clang-tidy check passes on a clean source and fails on one with a fault its checks
# know, naming the file and the check. It runs in a copy of the tree, on that one file
# alone: the whole tree takes minutes.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$work" -xf -
planted=platform/core/planted_fault.cpp
# A core header, so that the check must find the build's include folders.
write() {  # NULL: the planted source, its pointer returned as NULL
  printf '#include "platform/core/geometry.h"\n\nint* planted_null() { return %s; }\n' "$1" \
    >"$work/$planted"
}

write nullptr
"$work/scripts/check-tidy" "$planted" >/dev/null 2>"$work/why" ||
  { echo "a clean source fails the tidy check:"; cat "$work/why"; exit 1; }
write 0
if "$work/scripts/check-tidy" "$planted" >/dev/null 2>"$work/why"; then
  echo "not caught: a 0 returned for a pointer"
  exit 1
fi
grep -q "$planted:.*modernize-use-nullptr" "$work/why" ||
  { echo "the fault was not told as modernize-use-nullptr in $planted:"; cat "$work/why"; exit 1; }
echo "tidy check holds"
