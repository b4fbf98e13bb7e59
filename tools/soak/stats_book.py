"""The driver's `stats` figures over a session: the largest, fixed bounds, and growth.

Two checks. Every figure stays at or below its bound, whatever the player did. And nothing
piles up with play time: on each screen (the whole scene stack as the key), the smallest figure
seen in the last quarter of a session may not exceed the largest seen there in the first
quarter (screens visited a few times in both). A leak of a few objects per visit lifts the later minimum above the early maximum
after enough visits, while the ordinary coming and going of messages and effects does not.
"""

FIGURES = ["nodes", "refs", "textures", "textureBytes", "scenes", "listeners", "timers",
           "actions"]

# The game at its busiest: a room with stacked messages and help panels, the pause menu or the
# inventory pushed over it, the narration's and the game over's effects.
DEFAULT_BOUNDS = {
    "nodes": 400,
    "refs": 1200,
    "textures": 120,
    "textureBytes": 40 * 1024 * 1024,
    "scenes": 2,
    "listeners": 12,
    "timers": 12,
    "actions": 120,
}


# Visits a screen needs in both quarters before its figures are compared: a single visit late
# may be a busier one than a single visit early.
MIN_VISITS = 3


class _Quarter:
    """The figures of a quarter of a session folded per screen (max or min), and the visits."""

    def __init__(self, fold):
        self._fold = fold
        self.figures = {}
        self.visits = {}

    def add(self, key, figures, visit):
        self.visits[key] = self.visits.get(key, 0) + (1 if visit else 0)
        if key not in self.figures:
            self.figures[key] = {name: figures.get(name, 0) for name in FIGURES}
            return
        folded = self.figures[key]
        for name in FIGURES:
            folded[name] = self._fold(folded[name], figures.get(name, 0))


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
            start, end = self._samples[0][0], self._samples[-1][0]
            quarter = (end - start) / 4
            early = _Quarter(max)
            late = _Quarter(min)
            previous = None
            for time, key, figures in self._samples:
                visit = key != previous
                previous = key
                if time <= start + quarter:
                    early.add(key, figures, visit)
                elif time >= end - quarter:
                    late.add(key, figures, visit)
            for key in sorted(set(early.visits) & set(late.visits)):
                if min(early.visits[key], late.visits[key]) < MIN_VISITS:
                    continue
                for name in FIGURES:
                    if late.figures[key][name] > early.figures[key][name]:
                        problems.append(
                            "%s grew on %s: at least %d late in the session, at most %d early" %
                            (name, key, late.figures[key][name], early.figures[key][name]))
        self._samples = []
        return problems

    def summary(self):
        return " ".join("%s=%d" % (name, self.largest[name]) for name in FIGURES)
