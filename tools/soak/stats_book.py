"""The driver's `stats` figures over a session: the largest, fixed bounds, and growth.

Two checks. Every figure stays at or below its bound, whatever the player did. And nothing
piles up with play time: a session is cut into equal segments, and on each screen (the whole
scene stack as the key) a segment whose visits' smallest figure is above the largest of the
visits of every earlier segment is a rise. The ordinary coming and going of messages and effects makes no rise, a
cache that fills once makes one, a figure that grows with play makes one in segment after
segment: from GROWTH_RISES rises on, the figure grows.
"""

FIGURES = ["nodes", "refs", "textures", "textureBytes", "scenes", "listeners", "timers",
           "actions"]

# Envelopes two to four times the largest figures of two-hour runs (nodes 98, refs 263, textures
# 30, texture bytes 34 MB with the 26 MB sprite sheet, listeners 12, timers 7, actions 21), the
# busiest moments being a room with stacked help panels and messages under a pushed pause menu or
# inventory. Scenes are exact: the room and the one screen pushed over it.
DEFAULT_BOUNDS = {
    "nodes": 250,
    "refs": 600,
    "textures": 80,
    "textureBytes": 48 * 1024 * 1024,
    "scenes": 2,
    "listeners": 30,
    "timers": 20,
    "actions": 60,
}

# Segments of a session, the visits a segment needs on a screen to be compared (a lone visit
# may be busier than the ones before by chance), and the rises on one screen that count as
# growth (two caches filling at different times make two).
SEGMENTS = 8
SEGMENT_VISITS = 3
GROWTH_RISES = 3


class StatsBook:
    def __init__(self, bounds):
        self.bounds = bounds
        self.largest = {name: 0 for name in FIGURES}
        self.largest_where = {}
        self._samples = []  # (time, screen key, figures) of the current session

    def record(self, time, stack, figures):
        """Adds one stats line; returns a message for every bound it breaks."""
        problems = []
        key = " < ".join(stack)
        for name in FIGURES:
            value = figures.get(name, 0)
            if value > self.largest[name]:
                self.largest[name] = value
                self.largest_where[name] = key
            if name in self.bounds and value > self.bounds[name]:
                problems.append("%s=%d above its bound %d at %.3f s on %s" %
                                (name, value, self.bounds[name], time, key))
        self._samples.append((time, key, figures))
        return problems

    def end_session(self):
        """Closes a session's samples; returns a message for every figure that grew."""
        problems = []
        if self._samples:
            start = self._samples[0][0]
            span = max(self._samples[-1][0] - start, 1e-9)
            # key -> segment -> figure -> (least, most), each visit counted in the segment it
            # began in: one long visit can pile up messages, which is no growth
            ranges = {}
            visits = {}  # (key, segment) -> visits begun
            previous, segment = None, 0
            for time, key, figures in self._samples:
                if key != previous:
                    segment = min(int((time - start) / span * SEGMENTS), SEGMENTS - 1)
                    previous = key
                    visits[key, segment] = visits.get((key, segment), 0) + 1
                folded = ranges.setdefault(key, {}).setdefault(segment, {})
                for name in FIGURES:
                    value = figures.get(name, 0)
                    least, most = folded.get(name, (value, value))
                    folded[name] = (min(least, value), max(most, value))
            for key in sorted(ranges):
                segments = [ranges[key][index] for index in sorted(ranges[key])
                            if visits[key, index] >= SEGMENT_VISITS]
                if not segments:
                    continue
                for name in FIGURES:
                    rises, most = 0, segments[0][name][1]
                    for folded in segments[1:]:
                        if folded[name][0] > most:
                            rises += 1
                        most = max(most, folded[name][1])
                    if rises >= GROWTH_RISES:
                        problems.append("%s grew on %s: from at most %d to at least %d, "
                                        "rising in %d of %d segments of the session" %
                                        (name, key, segments[0][name][1], segments[-1][name][0],
                                         rises, len(segments)))
        self._samples = []
        return problems

    def summary(self):
        return " ".join("%s=%d" % (name, self.largest[name]) for name in FIGURES)
