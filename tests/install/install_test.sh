#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR as a package build would, checks what a
# desktop and a packager look for there, and plays one board with the installed program
# from a folder that has nothing to do with the build.
set -euo pipefail
build=$1 version=$2 app_id=$3 bindir=$4 datadir=$5 po_dir=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
prefix=$work/root/usr
game=$prefix/$bindir/memory-run
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
man_page=$prefix/share/man/man6/memory-run.6.gz

expected=("$game" "$desktop" "$metainfo" "$man_page"
  "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg")
for size in 48 64 128 256; do
  expected+=("$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# Every generated asset, whoever added it; the icons went to the icon theme instead.
while IFS= read -r -d '' asset; do
  expected+=("$prefix/$datadir/${asset#./}")
done < <(cd "$build/assets" && find . -type f ! -name .generated ! -path './icons/*' -print0)
[[ ${#expected[@]} -gt 10 ]] || fail "the build has no assets to install"
languages=$(grep -v '^#' "$po_dir/LINGUAS")
for lang in $languages; do expected+=("$prefix/share/locale/$lang/LC_MESSAGES/memory-run.mo"); done
for file in "${expected[@]}"; do [[ -s "$file" ]] || fail "not installed: ${file#"$work/root"}"; done
[[ -x "$game" ]] || fail "the program is not executable"

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=/usr/$bindir/memory-run" "$desktop" || fail "the desktop entry starts another program"
paragraphs=$(grep -c '<p>' "$metainfo")
for lang in $languages; do
  grep -q "^Comment\[$lang\]=" "$desktop" || fail "the desktop entry has no $lang comment"
  grep -q "<summary xml:lang=\"$lang\">" "$metainfo" || fail "the metadata has no $lang summary"
  [[ $(grep -c "<p xml:lang=\"$lang\">" "$metainfo") == "$paragraphs" ]] ||
    fail "the metadata's description is not in $lang"
done
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "appstreamcli rejects the metadata"; }
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata launches another desktop entry"
zcat "$man_page" | groff -ww -z -man 2>"$work/groff.log"
[[ ! -s "$work/groff.log" ]] || { cat "$work/groff.log"; fail "groff warns about the manual page"; }
# The page gives every option and script command that --help lists a paragraph of its own.
page=$(zcat "$man_page" | groff -man -Tascii -P-cbu 2>/dev/null)
for word in $("$game" --help | grep -oE '^  (--[a-z-]+|[a-z_]+) ' | tr -d ' '); do
  grep -qE "^ {7}$word( |,|\$)" <<<"$page" || fail "the manual page does not document $word"
done

# Run from elsewhere, with no desktop session: the program finds its assets from its own
# location, and its records go to the per-user data folder.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data
[[ "$("$game" --version)" == "memory-run $version" ]] || fail "--version does not say $version"

board=(--headless --screen Game_world/scripts/main --seed 7 --script -)
deal=$(echo state | "$game" "${board[@]}" 2>"$work/err" | grep '^{') ||
  { cat "$work/err"; fail "the installed program did not deal a board"; }
# Each pair of the seeded deal, one card after the other.
script=$(jq -r '.cards | group_by(.face)[] | "release card:\(.[0].index)\nwait 0.3\n" +
  "release card:\(.[1].index)\nwait 0.8"' <<<"$deal")
played=$(printf '%s\nstate\n' "$script" | "$game" "${board[@]}" 2>"$work/err" | grep '^{' | tail -n 1)
[[ ! -s "$work/err" ]] || { cat "$work/err"; fail "the installed program wrote to stderr"; }
[[ "$(jq '.global.player_score' <<<"$played")" == 1 ]] || fail "the board was not cleared: $played"
[[ -d "$XDG_DATA_HOME/memory-run" ]] || fail "no per-user data folder in \$XDG_DATA_HOME"

# A German session, as a German desktop has it: the installed program finds its catalogue
# under the prefix.
menu=$(echo state | LC_ALL= LANGUAGE= LANG=de_DE.UTF-8 LOCPATH="$build/test-locales" \
  "$game" --headless --script - 2>"$work/err" | grep '^{') || { cat "$work/err"; fail "no menu"; }
[[ "$(jq -r '.elements.Play.text' <<<"$menu")" == Spielen ]] ||
  fail "the installed program does not speak German: $(jq -c '.elements.Play' <<<"$menu")"

# Without a display, our one line alone: no library speaks before it.
status=0
"$game" 2>"$work/err" || status=$?
[[ $status -eq 1 && $(wc -l <"$work/err") -eq 1 ]] || { cat "$work/err"; fail "no display: status $status"; }
grep -q '^memory-run: no display' "$work/err" || { cat "$work/err"; fail "no display: another line"; }

# The program alone, with no assets anywhere near it.
mkdir -p "$work/lonely/games"
cp "$game" "$work/lonely/games/"
status=0
"$work/lonely/games/memory-run" --headless 2>"$work/err" || status=$?
[[ $status -eq 1 && $(wc -l <"$work/err") -eq 1 ]] || { cat "$work/err"; fail "no assets: status $status"; }
grep -q 'no game assets' "$work/err" || { cat "$work/err"; fail "no assets: another line"; }
echo "installed program played a board from $bindir"
