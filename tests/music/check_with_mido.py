"""A second, outside check of the sequencer's timing: the unit tests leave each timing
song and the period (from 0 at the song's start, 1 ms each) in which the sequencer sent
each message of its first play; mido, an independent reader, times the same file. Every
message must come in mido's order and in the period ceil(t) of mido's time t (mido
works in floating point, so t is allowed a nanosecond either way)."""
import os
import sys
import unittest

import mido

FOLDER = sys.argv.pop(1) if len(sys.argv) > 1 else "mido"
EPSILON_MS = 1e-6


def mido_timeline(path):
    """(time in ms, message bytes as the sequencer's short message) in playing order."""
    t = 0.0
    out = []
    for msg in mido.MidiFile(path):
        t += msg.time
        if msg.is_meta or msg.type == "sysex":
            continue
        data = msg.bytes()
        value = data[0] | (data[1] << 8 if len(data) > 1 else 0) | (data[2] << 16 if len(data) > 2 else 0)
        out.append((t * 1000.0, value))
    return out


def sent_timeline(path):
    with open(path) as f:
        return [(int(period), int(message, 16)) for period, message in (line.split() for line in f)]


class OutsideReference(unittest.TestCase):
    def test_every_message_in_the_period_of_its_mido_time(self):
        songs = sorted(name for name in os.listdir(FOLDER) if name.endswith(".mid"))
        self.assertGreaterEqual(len(songs), 7, "the unit tests left no songs in " + FOLDER)
        for name in songs:
            with self.subTest(song=name):
                expected = mido_timeline(os.path.join(FOLDER, name))
                sent = sent_timeline(os.path.join(FOLDER, name[:-4] + ".sent"))
                self.assertEqual(len(expected), len(sent))
                for i, ((t, message), (period, got)) in enumerate(zip(expected, sent)):
                    self.assertEqual(message, got, "message %d" % i)
                    self.assertTrue(period >= t - EPSILON_MS and period - 1 < t + EPSILON_MS,
                                    "message %d at %.6f ms sent in period %d" % (i, t, period))


if __name__ == "__main__":
    unittest.main()
