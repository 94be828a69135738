"""The generated tune read by an outside reader (mido), which shares no code with the
generator or with the game's loader: the file must parse, run three minutes or more by
the reader's own tempo map, and on every track close each note it opens before the track
ends, all tracks ending together so the loop has no gap.

Usage: tune_outside_reader.py TUNE.mid"""
import collections
import sys

import mido


def problems_of(path):
    song = mido.MidiFile(path)  # refuses bad chunks, lengths and data bytes
    problems = []
    if song.type != 1:
        problems.append(f"format {song.type}, not 1")
    if song.length < 180:
        problems.append(f"{song.length:.1f} s long, under three minutes")
    ends = set()
    for index, track in enumerate(song.tracks):
        now = 0
        sounding = collections.Counter()
        for message in track:
            now += message.time
            if message.type == "note_on" and message.velocity > 0:
                sounding[(message.channel, message.note)] += 1
            elif message.type in ("note_on", "note_off"):
                key = (message.channel, message.note)
                if sounding[key] == 0:
                    problems.append(f"track {index}: a note-off for a silent key {key} at tick {now}")
                else:
                    sounding[key] -= 1
        left = sorted(key for key, count in sounding.items() if count)
        if left:
            problems.append(f"track {index}: still sounding at its end: {left}")
        ends.add(now)
    if len(ends) != 1:
        problems.append(f"the tracks end at different ticks: {sorted(ends)}")
    print(f"{path}: {song.length:.1f} s, {len(song.tracks)} tracks")
    return problems


if __name__ == "__main__":
    found = problems_of(sys.argv[1])
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)
