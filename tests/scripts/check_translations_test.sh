#!/usr/bin/env bash
# The translations check passes on this tree and catches each kind of fault planted in a
# copy of it.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source_dir/scripts/check-translations" "$source_dir" ||
  { echo "the tree itself fails the translations check"; exit 1; }

plant() {  # WHAT COMMAND...: a copy changed by COMMAND (run in it) must fail the check
  local what=$1 tree=$work/$RANDOM
  shift
  mkdir -p "$tree"
  cp -r "$source_dir"/{Game_world,screenShake,platform,packaging,po,scripts} "$tree"
  (cd "$tree" && "$@")
  if "$tree/scripts/check-translations" "$tree" 2>/dev/null; then
    echo "not caught: $what"
    exit 1
  fi
}
plant "a new text in the code" \
  sed -i 's/tr_noop("Play")/tr_noop("Play now")/' Game_world/scenes/main_menu_layout.cpp
plant "a new text in the desktop entry" \
  sed -i 's/^Comment=.*/Comment=Turn the cards over/' packaging/memory-run.desktop.in
plant "a new text in the metadata" \
  sed -i 's|<summary>.*</summary>|<summary>Pairs</summary>|' packaging/memory-run.metainfo.xml.in
plant "an untranslated message" \
  sed -i '/^msgid "Retry"$/{n;s/.*/msgstr ""/}' po/de.po
plant "a fuzzy message" sed -i 's/^msgid "Retry"$/#, fuzzy\nmsgid "Retry"/' po/fr.po
plant "a lost number" sed -i 's/^msgstr "ZEIT: %d"$/msgstr "ZEIT"/' po/de.po
plant "a missing message" \
  sed -i '/^msgid "Retry"$/,/^$/d' po/sv.po
plant "a language without its file" sh -c 'echo is >>po/LINGUAS'
echo "translations check holds"
