"""A small synthesiser. A sound is a list of notes, and is rendered only when the cache lacks it.

    effect("confirm")   effect("blast", pitch=-5)   music("harbour", mood="calm")
    voice("おかえりなさい", pitch=280)
    melody("C5 E5 G5 - C6", step=0.08) + noise(0.3).at(0.2)
"""

import math
import random
import re
from array import array
from typing import NamedTuple

from .project import PackError, cached, caller, run

RATE = 22050
_TABLE_SIZE = 1024

# The strength of each harmonic. Vowels are made from their formants instead.
_TIMBRES = {
    "sine": [1],
    "soft": [1, 0.25, 0.1],
    "bell": [1, 0, 0.2, 0.3, 0, 0, 0.08],
    "reed": [1, 0, 0.33, 0, 0.2, 0, 0.14],
    "brass": [1, 0.5, 0.33, 0.25, 0.16, 0.1],
}
_FORMANTS = {"a": (850, 1300), "i": (320, 2700), "u": (360, 1400), "e": (520, 2200), "o": (520, 900)}
_KANA = {"a": "あかさたなはまやらわがざだばぱ",
         "i": "いきしちにひみりぎじびぴ", "u": "うくすつぬふむゆるぐずづぶぷん",
         "e": "えけせてねへめれげぜでべぺ", "o": "おこそとのほもよろをごぞどぼぽ"}


class Note(NamedTuple):
    start: float
    seconds: float
    frequency: float
    end_frequency: float
    timbre: str
    volume: float
    attack: float = 0.005
    decay: float = 4


class Sound:
    def __init__(self, notes, seconds=None):
        self.notes, self._ogg = list(notes), None
        self.seconds = seconds or max(note.start + note.seconds for note in self.notes)

    def __add__(self, other):
        """Both at once."""
        return Sound(self.notes + other.notes, max(self.seconds, other.seconds))

    def at(self, start):
        return Sound([note._replace(start=note.start + start) for note in self.notes], self.seconds + start)

    def then(self, other):
        return self + other.at(self.seconds)

    def pitched(self, semitones):
        ratio = 2 ** (semitones / 12)
        return Sound([note._replace(frequency=note.frequency * ratio, end_frequency=note.end_frequency * ratio)
                      for note in self.notes], self.seconds)

    def ogg(self):
        self._ogg = self._ogg or cached(("sound", RATE, _TIMBRES, _FORMANTS, self.seconds, self.notes), self._encode)
        return self._ogg

    def _encode(self):
        length = max(1, round(self.seconds * RATE))
        mix, rendered = [0.0] * length, {}
        for note in self.notes:
            shape = note._replace(start=0)
            samples = rendered.get(shape) or rendered.setdefault(shape, _render(shape))
            start = round(note.start * RATE) % length
            # What rings past the end wraps round, which makes music loop without a seam.
            for at, part in ((start, samples[:length - start]), (0, samples[length - start:][:length])):
                mix[at:at + len(part)] = map(float.__add__, mix[at:at + len(part)], part)
        gain = 0.9 / max(0.9, max(mix), -min(mix))
        return run(["ffmpeg", "-v", "error", "-f", "f32le", "-ar", RATE, "-ac", 1, "-i", "-", "-af", f"volume={gain}",
                    "-c:a", "libvorbis", "-q:a", 0, "-fflags", "+bitexact", "-f", "ogg", "-"],
                   [array("f", mix).tobytes()])


def _wave_table(note):
    if note.timbre == "noise":
        noise_source = random.Random(1)
        return [noise_source.uniform(-1, 1) for _ in range(16 * _TABLE_SIZE)], 1
    harmonics = _TIMBRES.get(note.timbre) or [
        0.5 / number
        + sum(math.exp(-((number * note.frequency - formant) / 180) ** 2) for formant in _FORMANTS[note.timbre])
        for number in range(1, 12)]
    audible = [(number, strength / sum(harmonics)) for number, strength in enumerate(harmonics, 1)
               if strength and number * max(note.frequency, note.end_frequency) < RATE / 2]
    return [sum(strength * math.sin(math.tau * number * index / _TABLE_SIZE) for number, strength in audible)
            for index in range(_TABLE_SIZE)], _TABLE_SIZE


def _render(note):
    table, steps_per_cycle = _wave_table(note)
    count = max(1, round(note.seconds * RATE))
    step = note.frequency * steps_per_cycle / RATE
    glide = (note.end_frequency / note.frequency) ** (1 / count)
    attack, release, fade = max(1, note.attack * RATE), 0.02 * RATE, math.exp(-note.decay / count)
    samples, phase, level = [], 0.0, note.volume
    for index in range(count):
        samples.append(table[int(phase) % len(table)] * level * min(1.0, index / attack, (count - index) / release))
        phase += step
        step *= glide
        level *= fade
    return samples


def _frequency(pitch):
    if not isinstance(pitch, str):
        return pitch
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not match:
        raise PackError(f'{caller()}: "{pitch}" is no note')
    semitone = "C D EF G A B".index(match[1]) + {"#": 1, "b": -1, "": 0}[match[2]]
    return 440 * 2 ** (int(match[3]) - 4 + (semitone - 9) / 12)


def tone(pitch, seconds, to=None, timbre="sine", volume=0.5, attack=0.005, decay=4):
    """One note, in hertz or as "F#4", gliding `to` another. A decay of 0 holds its level."""
    return Sound([Note(0, seconds, _frequency(pitch), _frequency(to or pitch), timbre, volume, attack, decay)])


def noise(seconds, brightness=8000, to=None, volume=0.4, attack=0.002, decay=5):
    return tone(brightness, seconds, to, "noise", volume, attack, decay)


def silence(seconds):
    return Sound([], seconds)


def melody(notes, step=0.08, ring=0.2, timbre="bell", volume=0.4):
    """Notes one `step` apart, each ringing on a while; "-" is a rest."""
    return Sound(Note(index * step, step + ring, _frequency(name), _frequency(name), timbre, volume)
                 for index, name in enumerate(notes.split()) if name != "-")


_EFFECTS = {
    "tap": lambda: tone(1200, 0.07, 900, "soft", 0.35),
    "confirm": lambda: melody("E5 B5", 0.06, 0.15),
    "cancel": lambda: melody("G5 D5", 0.06, 0.1, "soft"),
    "error": lambda: melody("D#4 - D#4", 0.06, 0.04, "reed", 0.35),
    "popup": lambda: tone(500, 0.14, 1000, "soft", 0.3),
    "flip": lambda: noise(0.12, 5000, 14000, 0.18, 0.03),
    "unlock": lambda: melody("C5 E5 G5 C6", 0.07, 0.35),
    "coin": lambda: melody("B5 E6", 0.05, 0.3),
    "sparkle": lambda: melody("E6 B6 G6 E7 B6 G7", 0.05, 0.3, "sine", 0.22),
    "fanfare": lambda: melody("G4 C5 E5 G5 - E5 G5", 0.11, 0.5, "brass"),
    "clank": lambda: noise(0.06) + tone(620, 0.25, 600, "bell") + tone(871, 0.18, timbre="bell", volume=0.25),
    "whoosh": lambda: noise(0.5, 1500, 9000, 0.4, 0.2, 3),
    "charge": lambda: tone(180, 0.9, 900, "reed", 0.3, 0.3, 0.5),
    "shot": lambda: noise(0.22, 9000, 1500, 0.5) + tone(220, 0.15, 60),
    "hit": lambda: noise(0.14, 4000, 900, 0.5) + tone(150, 0.16, 70, "soft"),
    "blast": lambda: noise(0.9, 3000, 250, 0.6) + tone(100, 0.6, 35),
    "alarm": lambda: tone(600, 0.35, 900, "reed", 0.3, decay=0).then(tone(900, 0.35, 600, "reed", 0.3, decay=0)),
    "step": lambda: noise(0.07, 1500, 600, 0.3),
}


def effect(kind, pitch=0):
    """A ready-made effect, shifted by `pitch` semitones."""
    if kind not in _EFFECTS:
        raise PackError(f'{caller()}: the effect "{kind}" is not one of {", ".join(_EFFECTS)}')
    return _EFFECTS[kind]().pitched(pitch)


_MAJOR, _MINOR = [0, 2, 4, 5, 7, 9, 11], [0, 2, 3, 5, 7, 8, 10]
# Tempo, scale, chords as degrees of the scale, lead timbre, drums.
_MOODS = {
    "calm": (84, _MAJOR, [0, 5, 3, 4], "bell", False),
    "bright": (118, _MAJOR, [0, 4, 5, 3], "soft", True),
    "sad": (68, _MINOR, [0, 5, 2, 6], "bell", False),
    "tense": (100, _MINOR, [0, 0, 5, 4], "reed", False),
    "battle": (148, _MINOR, [0, 5, 6, 4], "brass", True),
}
_RHYTHMS = [[0, 1, 1.5, 2, 3], [0, 1.5, 2, 3], [0, 0.5, 1, 2], [0, 1, 2, 2.5, 3]]


def music(seed, mood="calm", bars=8):
    """A loop composed from `seed`: pads, bass and a tune over four chords. Moods: calm, bright, sad, tense, battle."""
    tempo, scale, chords, lead, has_drums = _MOODS[mood]
    chance, beat, notes = random.Random(f"{seed} {mood}"), 60 / tempo, []
    tonic = 220 * 2 ** (chance.randrange(-2, 5) / 12)

    def add(start, beats, degree, *voicing):
        frequency = tonic * 2 ** (degree // 7 + scale[degree % 7] / 12)
        notes.append(Note(start * beat, beats * beat, frequency, frequency, *voicing))

    # Two motifs, repeated over the changing chords, sound composed where free notes would sound random.
    motifs = [[(at, chance.choice([0, 2, 4] if at % 2 == 0 else range(6))) for at in chance.choice(_RHYTHMS)]
              for _ in range(2)]
    for bar in range(bars):
        chord, start = chords[bar % 4], 4 * bar
        root = chord - 7 if chord > 3 else chord
        for degree in (0, 2, 4):
            add(start, 4.2, root + degree, "soft", 0.07, 0.3, 1)
        for at in range(0, 8, 1 if has_drums else 4):
            add(start + at / 2, 0.5 if has_drums else 2, root - 7, "soft", 0.2, 0.01, 2)
        for at, degree in [(0, 4), (1, 2), (2, 0)] if bar % 4 == 3 else motifs[bar // 2 % 2]:
            add(start + at, 1.4, 7 + root + degree, lead, 0.2, 0.01, 4)
            add(start + at + 0.75, 1.4, 7 + root + degree, "sine", 0.04, 0.01, 4)
        for at in range(4 if has_drums else 0):
            drum = noise(0.12, 7000, volume=0.1) if at % 2 else tone(120, 0.14, 45, volume=0.3)
            notes += drum.at((start + at) * beat).notes
            notes += noise(0.04, 20000, volume=0.04).at((start + at + 0.5) * beat).notes
    return Sound(notes, bars * 4 * beat)


def voice(text, pitch=260, limit=2.0):
    """Babble with the vowels and pauses of `text`, for at most `limit` seconds."""
    chance, notes, time = random.Random(text), [], 0
    for letter in text:
        if time > limit - 0.2:
            break
        if letter.isalnum():
            hiragana = chr(ord(letter) - 0x60) if "ァ" <= letter <= "ヶ" else letter
            vowel = next((v for v, kana in _KANA.items() if hiragana in kana), None) or chance.choice("aiueo")
            frequency = pitch * 2 ** ((chance.choice([0, 2, 4]) - 2 * time) / 12)
            notes.append(Note(time, 0.11, frequency, frequency * 0.96, vowel, 0.55, 0.02, 1))
        time += 0.1 if letter.isalnum() else 0.14
    return Sound(notes, time + 0.1)
