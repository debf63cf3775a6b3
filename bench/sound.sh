#!/usr/bin/env bash
# How soon a card's sound is mixed after its release: the first sound of a run, one with
# the device already open, one after the silence that closes the device, and one more.
# The real game on a private X server and a private PulseAudio on a null sink, whose
# monitor bench/sound_onset.py records: first with the sink idle, as the bench leaves it,
# then with another stream keeping it running. Idle, the null sink mixes 2 s ahead and lets
# a new stream take back only its own few milliseconds of that, so a first sound waits for
# the sink's next block; a hardware sink takes back its whole buffer, as a running sink
# shows.
#
#   bench/sound.sh build/release/bin
set -euo pipefail
bin="$1/memory-run"
here=$(dirname "$0")
# shellcheck source=bench/bench_display.sh
source "$here/bench_display.sh"
start_display 1280x800x24
if [[ -z "$server_pid" ]]; then
  echo "sound.sh: needs pulseaudio (make bench installs it)" >&2
  exit 1
fi
echo "sound mixed after a card's release, $sound (its monitor), the sink idle"
python3 "$here/sound_onset.py" "$bin" "$work/data.idle" "${@:2}"
echo "the same, the sink kept running by a stream of silence"
python3 "$here/sound_onset.py" "$bin" "$work/data.running" --running-sink "${@:2}"
