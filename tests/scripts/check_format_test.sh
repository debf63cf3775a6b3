#!/usr/bin/env bash
# The format check passes on well-formatted sources and fails on a badly formatted line in
# any folder it covers, naming the file; with --fix it mends the file. It runs on a small
# copy: one source from each folder, the script and the style.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/tree
mkdir -p "$tree/scripts"
cp "$source_dir/scripts/check-format" "$tree/scripts"
cp "$source_dir/.clang-format" "$tree"
folders=(platform Game_world screenShake tests bench tools)
picked=()
for folder in "${folders[@]}"; do
  file=$(cd "$source_dir" && find "$folder" -name '*.cpp' -type f | sort | head -n 1)
  [[ -n "$file" ]] || { echo "no source in $folder"; exit 1; }
  mkdir -p "$tree/$(dirname "$file")"
  cp "$source_dir/$file" "$tree/$file"
  picked+=("$file")
done
"$tree/scripts/check-format" || { echo "well-formatted sources fail the format check"; exit 1; }

for file in "${picked[@]}"; do
  cp "$tree/$file" "$work/saved"
  echo 'int   planted_badly  =  1 ;' >>"$tree/$file"
  if "$tree/scripts/check-format" 2>"$work/why"; then
    echo "not caught: a badly formatted line in $file"
    exit 1
  fi
  grep -qF "$file" "$work/why" || {
    echo "the fault in $file was told without its name:"
    cat "$work/why"
    exit 1
  }
  "$tree/scripts/check-format" --fix
  "$tree/scripts/check-format" || { echo "--fix left $file badly formatted"; exit 1; }
  grep -qx 'int planted_badly = 1;' "$tree/$file" || { echo "--fix did not mend $file"; exit 1; }
  cp "$work/saved" "$tree/$file"
done
echo "format check holds"
