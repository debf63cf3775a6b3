#!/usr/bin/env python3
"""How long after a card's release its sound is heard, as the sound server plays it.

Records the default sink's monitor through libpulse-simple, each block stamped with the
time it was captured, while the game on a private display is sent card releases; the
first sample loud enough after a release marks its sound. Run by bench/sound.sh, which
starts the X server and a PulseAudio on a null sink.

    sound_onset.py GAME DATA_DIR [--running-sink] [--timeline]
"""
import ctypes
import json
import subprocess
import sys
import threading
import time

RATE = 48000
BLOCK = 240  # frames: 5 ms
LOUD = 200  # of 32767: well above silence, well below the start of a flip
PA_SAMPLE_S16LE = 3
PA_STREAM_PLAYBACK = 1
PA_STREAM_RECORD = 2


class SampleSpec(ctypes.Structure):
    _fields_ = [("format", ctypes.c_int), ("rate", ctypes.c_uint32), ("channels", ctypes.c_uint8)]


class BufferAttr(ctypes.Structure):
    _fields_ = [(name, ctypes.c_uint32)
                for name in ("maxlength", "tlength", "prebuf", "minreq", "fragsize")]


class Monitor:
    """The sink's monitor, read on a thread in blocks of 5 ms. A sink hands its monitor what
    it mixes as it mixes it, so a sound's first loud block arrives here when the sink
    mixed it: its onset, within a block."""

    def __init__(self):
        self.pa = ctypes.CDLL("libpulse-simple.so.0")
        self.pa.pa_simple_new.restype = ctypes.c_void_p
        sample_format = SampleSpec(PA_SAMPLE_S16LE, RATE, 1)
        attr = BufferAttr(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, BLOCK * 2)
        error = ctypes.c_int(0)
        self.stream = self.pa.pa_simple_new(None, b"memory-run-bench", PA_STREAM_RECORD,
                                            b"@DEFAULT_MONITOR@", b"onset", ctypes.byref(sample_format),
                                            None, ctypes.byref(attr), ctypes.byref(error))
        if not self.stream:
            sys.exit(f"sound_onset: cannot record the sink's monitor (error {error.value})")
        self.lock = threading.Lock()
        self.arrivals = []  # of each block that is loud after a quiet one
        self.running = True
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        block = (ctypes.c_int16 * BLOCK)()
        error = ctypes.c_int(0)
        loud_before = False
        while self.running:
            if self.pa.pa_simple_read(ctypes.c_void_p(self.stream), block, BLOCK * 2,
                                      ctypes.byref(error)) < 0:
                return
            loud = any(abs(sample) > LOUD for sample in block)
            if loud and not loud_before:
                with self.lock:
                    self.arrivals.append(time.monotonic())
            loud_before = loud

    def onsets(self):
        with self.lock:
            return list(self.arrivals)


def keep_sink_running():
    """A stream of silence at 5 ms, on a thread: the sink then mixes in 5 ms blocks, as a
    sink that is already playing does, instead of the null sink's 2 s blocks when idle."""
    pa = ctypes.CDLL("libpulse-simple.so.0")
    pa.pa_simple_new.restype = ctypes.c_void_p
    sample_format = SampleSpec(PA_SAMPLE_S16LE, RATE, 1)
    attr = BufferAttr(0xFFFFFFFF, BLOCK * 2, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF)
    error = ctypes.c_int(0)
    stream = pa.pa_simple_new(None, b"memory-run-bench", PA_STREAM_PLAYBACK, None, b"silence",
                              ctypes.byref(sample_format), None, ctypes.byref(attr), ctypes.byref(error))
    if not stream:
        sys.exit(f"sound_onset: cannot play silence (error {error.value})")
    silence = (ctypes.c_int16 * BLOCK)()

    def play():
        while pa.pa_simple_write(ctypes.c_void_p(stream), silence, BLOCK * 2,
                                 ctypes.byref(error)) >= 0:
            pass

    threading.Thread(target=play, daemon=True).start()
    time.sleep(2.5)  # past the idle sink's next block


def main():
    game, data_dir = sys.argv[1], sys.argv[2]
    if "--running-sink" in sys.argv:
        keep_sink_running()
    monitor = Monitor()
    proc = subprocess.Popen(
        [game, "--data-dir", data_dir, "--size", "1280x720", "--seed", "7",
         "--screen", "Game_world/scripts/main", "--script", "-"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def state():
        proc.stdin.write("state\n")
        proc.stdin.flush()
        while True:
            line = proc.stdout.readline()
            if not line:
                sys.exit("sound_onset: the game ended")
            if line.startswith("{"):
                return json.loads(line)

    for _ in range(600):
        reply = state()
        if reply.get("cards") and all(card["can_control"] for card in reply["cards"]):
            break
        time.sleep(0.1)
    faces = {}
    for card in reply["cards"]:
        faces.setdefault(card["face"], []).append(card["index"])
    pairs = list(faces.values())

    started = time.monotonic()
    events = []

    def flip(name, index):
        events.append((name, time.monotonic()))
        proc.stdin.write(f"release card:{index}\n")
        proc.stdin.flush()

    time.sleep(1)
    # A pair: the first sound of the run, then one 0.5 s later with the device open.
    flip("first flip, no sound before", pairs[0][0])
    time.sleep(0.5)
    flip("flip 0.5 s after a sound", pairs[0][1])
    # Past the silence after which the device closes: opened again.
    time.sleep(6)
    flip("flip after 6 s of silence", pairs[1][0])
    time.sleep(0.5)
    flip("flip 0.5 s after a sound", pairs[1][1])
    time.sleep(1.5)
    proc.stdin.write("quit\n")
    proc.stdin.flush()
    proc.wait(timeout=10)
    monitor.running = False
    onsets = monitor.onsets()
    if "--timeline" in sys.argv:
        print("onsets:", " ".join(f"{t - started:.3f}" for t in onsets))
        print("releases:", " ".join(f"{t - started:.3f}" for _, t in events))
    for name, at in events:
        heard = [t for t in onsets if t >= at]
        shown = f"{(heard[0] - at) * 1000:.1f} ms" if heard else "none heard"
        print(f"{name:<44} {shown:>14}   <= 30 ms")


if __name__ == "__main__":
    main()
