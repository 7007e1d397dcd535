#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the game's ten sound cues into assets/sounds/cue0.wav .. cue9.wav.

Each cue is a mono PCM RIFF WAVE file with a 16-byte "fmt " chunk, at the rate,
sample size and data length the game's cue list expects; cue 9 holds the very
samples of cue 1, declared at a higher rate. The levels are matched on the
K-weighted power of each cue's loudest 400 ms, with the peaks kept well under
full scale so that a few voices sounding together do not clip.

Usage: tools/sounds/make_sounds.py [repository root]
Standard library only; running it twice gives identical files.
"""

import io
import math
import sys
import wave
from pathlib import Path

TARGET_LOUDNESS = -20.0   # K-weighted power of the loudest 400 ms, dB re full scale
PEAK_CEILING = -6.0       # dBFS: headroom for overlapping voices
FADE_IN = 0.003           # seconds; the first and last samples are exact silence
FADE_OUT = 0.010


# ---------------------------------------------------------------- synthesis

class Track:
    """A mono signal in floating point, full scale 1.0."""

    def __init__(self, rate, frames):
        self.rate = rate
        self.samples = [0.0] * frames

    def tone(self, start, freq, dur, partials, attack=0.004, release=0.02,
             vibrato=(0.0, 0.0, 0.0), glide=1.0, gain=1.0):
        """Adds a note from `start` seconds lasting `dur` seconds (then released).

        partials: (frequency ratio, amplitude, decay time constant in seconds or
        None for a held partial). vibrato: (depth as a ratio, rate in Hz, delay in
        seconds). glide: frequency ratio reached at the end of the note.
        Partials above 45 % of the rate are left out, so nothing aliases.
        """
        rate = self.rate
        first = int(round(start * rate))
        held = int(round(dur * rate))
        tail = int(round(release * rate))
        last = min(len(self.samples), first + held + tail)
        depth, vib_rate, vib_delay = vibrato
        usable = [(r, a, tau) for r, a, tau in partials if freq * r * max(1.0, glide) < 0.45 * rate]
        phases = [0.0] * len(usable)
        log_glide = math.log(glide)
        for i in range(first, last):
            n = i - first
            t = n / rate
            # Frequency of the fundamental at this sample.
            f = freq * math.exp(log_glide * min(1.0, n / max(1, held)))
            if depth and t > vib_delay:
                ramp = min(1.0, (t - vib_delay) / 0.15)
                f *= 1.0 + depth * ramp * math.sin(2 * math.pi * vib_rate * (t - vib_delay))
            env = 1.0
            if t < attack:
                env = 0.5 - 0.5 * math.cos(math.pi * t / attack)
            if n >= held:
                env *= 0.5 + 0.5 * math.cos(math.pi * (n - held) / max(1, tail))
            value = 0.0
            for k, (ratio, amp, tau) in enumerate(usable):
                phases[k] += 2 * math.pi * f * ratio / rate
                decay = 1.0 if tau is None else math.exp(-t / tau)
                value += amp * decay * math.sin(phases[k])
            self.samples[i] += gain * env * value

    def noise_burst(self, start, dur, gain, smooth=0.8, seed=1):
        """A short, softened noise strike (a mallet's contact), from a fixed seed."""
        state = seed
        lowpassed = 0.0
        first = int(round(start * self.rate))
        count = int(round(dur * self.rate))
        for n in range(min(count, len(self.samples) - first)):
            state = (1103515245 * state + 12345) % (1 << 31)
            white = state / (1 << 30) - 1.0
            lowpassed = smooth * lowpassed + (1.0 - smooth) * white
            env = math.sin(math.pi * n / count) * math.exp(-6.0 * n / count)
            self.samples[first + n] += gain * env * lowpassed


def note_hz(name):
    """'A4' -> 440.0; sharps as 'F#4'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]] + (1 if name[1] == "#" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def brass(count, tilt):
    """Held harmonic partials whose amplitude falls as 1/n^tilt."""
    return [(n, 1.0 / n ** tilt, None) for n in range(1, count + 1)]


# ---------------------------------------------------------------- the cues

def absent_letter(t):
    # A dull low knock, gently falling.
    t.tone(0.0, note_hz("A3"), 0.23, [(1, 1.0, 0.07), (2, 0.3, 0.045), (3, 0.08, 0.03)],
           attack=0.006, glide=0.96)


def right_letter(t):
    # A bright, short bell.
    t.tone(0.0, note_hz("C6"), 0.29,
           [(1, 1.0, 0.08), (2, 0.45, 0.055), (3, 0.22, 0.04), (4, 0.12, 0.03), (6, 0.06, 0.015)],
           attack=0.003)


def change_player(t):
    # Ding-dong: two soft tones, high then low.
    timbre = [(1, 1.0, 0.08), (2, 0.2, 0.04), (3, 0.06, 0.03)]
    t.tone(0.0, note_hz("A5"), 0.066, timbre, attack=0.003, release=0.008)
    t.tone(0.072, note_hz("E5"), 0.06, timbre, attack=0.003, release=0.01)


def word_found(t):
    # A chime: a quick major arpeggio of bells left to ring.
    bell = [(1, 1.0, 0.55), (2, 0.35, 0.3), (3, 0.12, 0.18)]
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        t.tone(0.09 * k, note_hz(name), 1.6, bell, attack=0.003, gain=0.8 if k < 3 else 1.0)


def invalid_word(t):
    # A buzz: two detuned, band-limited saws, slightly falling.
    saw = [(n, 1.0 / n ** 1.2, None) for n in range(1, 24)]
    t.tone(0.0, 118.0, 0.62, saw, attack=0.012, release=0.05, glide=0.95)
    t.tone(0.0, 124.0, 0.62, saw, attack=0.012, release=0.05, glide=0.95, gain=0.8)


def intro(t):
    # A short fanfare: three pick-ups, a call, and a held major chord.
    horn = brass(9, 1.3)
    for start in (0.0, 0.14, 0.28):
        t.tone(start, note_hz("G4"), 0.09, horn, attack=0.015, release=0.03)
    t.tone(0.42, note_hz("C5"), 0.36, horn, attack=0.02, release=0.05)
    t.tone(0.85, note_hz("E5"), 0.15, horn, attack=0.015, release=0.04)
    t.tone(1.05, note_hz("G5"), 0.15, horn, attack=0.015, release=0.04)
    for name in ("C4", "C5", "E5", "G5"):
        t.tone(1.25, note_hz(name), 1.05, horn, attack=0.03, release=0.35,
               vibrato=(0.004, 5.2, 0.25), gain=0.6)


def word_not_found(t):
    # A falling phrase of four notes, the last one long and wavering.
    mute = brass(8, 1.7)
    for k, name in enumerate(("G4", "F#4", "F4")):
        t.tone(0.45 * k, note_hz(name), 0.38, mute, attack=0.03, release=0.05)
    t.tone(1.35, note_hz("E4"), 1.2, mute, attack=0.03, release=0.7, vibrato=(0.012, 5.5, 0.3))


def new_game(t):
    # A rising jingle of mallet notes, then a strummed chord ringing out.
    mallet = [(1, 1.0, 0.35), (3.93, 0.22, 0.06), (2, 0.15, 0.12)]
    for k, name in enumerate(("C5", "E5", "G5", "C6", "E6", "G6")):
        t.tone(0.13 * k, note_hz(name), 0.5, mallet, attack=0.003, release=0.1)
    ring = [(1, 1.0, 0.9), (3.93, 0.18, 0.08), (2, 0.2, 0.4)]
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        t.tone(0.86 + 0.025 * k, note_hz(name), 2.2, ring, attack=0.003, release=0.05, gain=0.7)


def time_out(t):
    # A gong: inharmonic partials, each with a slightly detuned twin that beats.
    base = 98.0
    modes = [(1.0, 1.0, 2.6), (1.52, 0.5, 1.9), (2.03, 0.4, 1.5), (2.61, 0.28, 1.1),
             (3.14, 0.22, 0.8), (3.92, 0.15, 0.6), (4.77, 0.1, 0.45), (5.86, 0.07, 0.3)]
    partials = []
    for ratio, amp, tau in modes:
        partials.append((ratio, amp, tau))
        partials.append((ratio * (1.0 + 0.7 / (base * ratio)), amp * 0.6, tau * 0.8))
    t.tone(0.0, base, 4.6, partials, attack=0.008, release=0.6, glide=1.01)
    t.noise_burst(0.0, 0.03, 0.12, seed=8)


# (name, rate, bits, data bytes, maker, what it sounds like)
CUES = [
    ("lettre mauvaise", 22050, 16, 11200, absent_letter, "dull low knock (absent letter)"),
    ("Lettre bonne", 22050, 16, 13450, right_letter, "bright short bell (right place)"),
    ("Changement Joueur", 32000, 8, 4699, change_player, "two-tone ding-dong (change of player)"),
    ("Mot Trouvé", 11025, 8, 18112, word_found, "chime, rising arpeggio of bells (word found)"),
    ("Mot non valide", 11025, 8, 7498, invalid_word, "low buzz (invalid word)"),
    ("Intro jeu", 22050, 16, 118746, intro, "short brass fanfare (intro)"),
    ("Mot non trouvé", 11025, 8, 36656, word_not_found, "falling four-note phrase (word not found)"),
    ("Intro par grille", 22050, 8, 69744, new_game, "rising mallet jingle (new game)"),
    ("Temps écoulé", 8000, 8, 42028, time_out, "gong (time out)"),
    ("Lettre jaune", 24000, 16, 13450, None, "the samples of cue 1 at 24000 Hz (misplaced letter)"),
]


# ---------------------------------------------------------------- levels

def biquad(samples, b, a):
    b0, b1, b2 = (x / a[0] for x in b)
    a1, a2 = a[1] / a[0], a[2] / a[0]
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def k_weighted(samples, rate):
    """The loudness weighting of broadcast meters: a +4 dB high shelf and a 38 Hz high-pass."""
    gain, fc, q = 4.0, 1500.0, 1 / math.sqrt(2)
    big_a = 10 ** (gain / 40)
    w0 = 2 * math.pi * fc / rate
    alpha = math.sin(w0) / (2 * q)
    c = math.cos(w0)
    root = 2 * math.sqrt(big_a) * alpha
    shelf = biquad(samples,
                   (big_a * ((big_a + 1) + (big_a - 1) * c + root),
                    -2 * big_a * ((big_a - 1) + (big_a + 1) * c),
                    big_a * ((big_a + 1) + (big_a - 1) * c - root)),
                   ((big_a + 1) - (big_a - 1) * c + root,
                    2 * ((big_a - 1) - (big_a + 1) * c),
                    (big_a + 1) - (big_a - 1) * c - root))
    w0 = 2 * math.pi * 38.0 / rate
    alpha = math.sin(w0) / (2 * 0.5)
    c = math.cos(w0)
    return biquad(shelf, ((1 + c) / 2, -(1 + c), (1 + c) / 2), (1 + alpha, -2 * c, 1 - alpha))


def loudest_window_db(samples, rate, seconds=0.4):
    """Power of the loudest window (10 ms steps) of the K-weighted signal, in dB."""
    weighted = k_weighted(samples, rate)
    width = min(len(weighted), int(seconds * rate))
    step = max(1, rate // 100)
    squares = [x * x for x in weighted]
    best = 0.0
    for begin in range(0, len(squares) - width + 1, step):
        best = max(best, sum(squares[begin:begin + width]) / width)
    return 10 * math.log10(best) if best > 0 else -math.inf


def db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def fade_ends(samples, rate):
    fade_in = int(FADE_IN * rate)
    fade_out = int(FADE_OUT * rate)
    count = len(samples)
    for n in range(fade_in):
        samples[n] *= 0.5 - 0.5 * math.cos(math.pi * n / fade_in)
    for n in range(fade_out):
        samples[count - 1 - n] *= 0.5 - 0.5 * math.cos(math.pi * n / fade_out)


def quantise(samples, bits):
    """PCM bytes: 8-bit is unsigned around 128, 16-bit is signed little-endian."""
    if bits == 8:
        return bytes(max(0, min(255, 128 + round(x * 127))) for x in samples)
    out = bytearray()
    for x in samples:
        out += max(-32767, min(32767, round(x * 32767))).to_bytes(2, "little", signed=True)
    return bytes(out)


def decode(data, bits):
    if bits == 8:
        return [(b - 128) / 128 for b in data]
    return [int.from_bytes(data[i:i + 2], "little", signed=True) / 32768 for i in range(0, len(data), 2)]


def wave_image(rate, bits, data):
    """A RIFF WAVE image: 16-byte "fmt " chunk, "data" chunk, pad byte after odd data."""
    image = io.BytesIO()
    with wave.open(image, "wb") as writer:
        writer.setnchannels(1)
        writer.setsampwidth(bits // 8)
        writer.setframerate(rate)
        writer.writeframes(data)
    raw = bytearray(image.getvalue())
    if len(data) % 2:
        raw += b"\0"
        raw[4:8] = (len(raw) - 8).to_bytes(4, "little")
    return bytes(raw)


# ---------------------------------------------------------------- main

def render(rate, bits, size, maker):
    track = Track(rate, size // (bits // 8))
    maker(track)
    samples = track.samples
    # The loudness target, unless the peak ceiling comes first.
    gain = 10 ** ((TARGET_LOUDNESS - loudest_window_db(samples, rate)) / 20)
    peak = max(abs(x) for x in samples)
    gain = min(gain, 10 ** (PEAK_CEILING / 20) / peak)
    samples = [x * gain for x in samples]
    fade_ends(samples, rate)
    return quantise(samples, bits)


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
    folder = root / "assets" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    rendered = {}
    report = []
    for number, (name, rate, bits, size, maker, what) in enumerate(CUES):
        data = rendered[1] if maker is None else render(rate, bits, size, maker)
        assert len(data) == size, (number, len(data), size)
        rendered[number] = data
        target = folder / f"cue{number}.wav"
        temp = target.with_suffix(".tmp")
        temp.write_bytes(wave_image(rate, bits, data))
        temp.replace(target)
        levels = decode(data, bits)
        peak = db(max(abs(x) for x in levels))
        rms = db(math.sqrt(sum(x * x for x in levels) / len(levels)))
        loud = loudest_window_db(levels, rate)
        millis = round(1000 * size / (rate * bits // 8))
        report.append(f"cue{number}.wav  {name:<18} {rate:>5} Hz {bits:>2}-bit {size:>6} bytes "
                      f"{millis:>4} ms  peak {peak:6.1f} dBFS  RMS {rms:6.1f} dBFS  "
                      f"loudest 400 ms {loud:6.1f} dB  {what}")
    sources = folder / "SOURCES.txt"
    temp = sources.with_suffix(".tmp")
    temp.write_text(
        "The ten sound cues of QUILVANE PELDO.\n"
        "Synthesised by tools/sounds/make_sounds.py (run it again to remake them; the output is\n"
        "identical). No recorded material is used.\n"
        "Licence: GPL-3.0-or-later, like the rest of the game.\n\n"
        "Mono PCM RIFF WAVE, 16-byte \"fmt \" chunk. Levels: sample peak and RMS of the whole file,\n"
        "and the K-weighted power of the loudest 400 ms, which is what the levels are matched on.\n\n"
        + "\n".join(report) + "\n", encoding="utf-8")
    temp.replace(sources)
    print("\n".join(report))


if __name__ == "__main__":
    main()
