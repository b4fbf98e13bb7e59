"""A random player: picks the next gesture from what the screen shows.

Presses lean towards the screen's menu items and, less, towards its other nodes (pictures that
may be hot spots, texts), and among them towards those pressed least so far, so that play goes
deep instead of circling the first screen. Items whose single press once ended the game are
left alone afterwards (a session should last, not quit), and so is any point inside them.

A double press within one frame is read back between its two presses: the second comes before
the player has seen anything of the first, and must change nothing the first did not.
"""

from scene_tree import VIEW_HEIGHT, VIEW_WIDTH

BUTTONS = ["left"] * 6 + ["right", "middle"]
KEYS = ["backspace", "return", "escape", "delete", "left", "right"]
TEXTS = [
    "player", "Ann", "密室", "张三丰", "x", "0123456789", "🙂🙂", "a b\tc", "%s%n%d",
    "\\\"quoted\\\"", "名字很长很长很长很长很长很长很长很长很长很长", "W" * 80, "é ü ß", "ｆｕｌｌ",
]

GESTURE_NAMES = {"drag": "drag", "double": "double press", "type": "typed text", "key": "key"}

# Splits a gesture's commands where the screen is read back with LOOK; no frame runs there.
OBSERVE = "observe"
LOOK = ["dump", "stats", "state"]
# Counts that a second press may change without doing anything: a press on a text item starts
# its zoom, whose finished action waits for the end of the frame to be freed.
UNSETTLED = {"refs"}

# How much likelier a menu item is pressed than another node, at equal presses so far.
ITEM_WEIGHT = 2.0

# The kinds of gesture and how often each is made, in parts.
GESTURES = [
    ("press_target", 62),  # a menu item, or any other node smaller than the view (hot spots)
    ("press_anywhere", 10),
    ("drag", 8),
    ("double", 7),
    ("type", 7),
    ("key", 6),
]


def _is_item(node):
    return node.kind.startswith("MenuItem") or node.kind in ("ControlSlider", "EditBox")


def _describe(node, screen=""):
    return "%s%s %s" % (screen + " " if screen else "", node.kind,
                        node.frame or node.text or "tag %d" % node.tag)


def _is_full_view(node):
    x, y, w, h = node.box
    return x <= 0 and y <= 0 and x + w >= VIEW_WIDTH and y + h >= VIEW_HEIGHT


class Player:
    def __init__(self, rng):
        self._rng = rng
        self._presses = {}  # signature -> times aimed at
        self.enders = {}  # signature -> description of items whose press ended the game
        self._harmless = set()  # signatures pressed once without ending it
        self._last_tree = None
        self.last_points = []  # the points of the last gesture
        self.last_kind = ""  # and its kind
        self._last_button = ""
        self.screen = ""

    def next_gesture(self, tree):
        """The commands of one gesture on the screen described by tree, then a pause."""
        self.screen = tree.screen
        self._last_tree = tree
        self.last_points = []
        kinds, weights = zip(*GESTURES)
        kind = self._rng.choices(kinds, weights)[0]
        items = [n for n in tree.nodes if n.shown and _is_item(n) and self._allowed(n)]
        others = [n for n in tree.nodes if n.shown and not _is_item(n) and not _is_full_view(n)
                  and n.clipped_box() and not n.has_ancestor(_is_item)]
        if kind == "press_target" and not items and not others:
            kind = "press_anywhere"
        self.last_kind = kind
        commands = getattr(self, "_" + kind)(tree, items, others)
        return commands + [self._pause()]

    def after_gesture(self, ended):
        """Learns from how the last gesture went. A single press that ended the game marks the
        item it hit, to be avoided from then on; a left one that did not (menu items answer the
        left button only) marks it as harmless. Returns a problem when a double press or a drag
        ended the game through harmless items only: the game quit where the player asked for
        no such thing."""
        nodes = [node for node in self._last_tree.nodes
                 if node.shown and _is_item(node)
                 and any(node.contains(x, y) for x, y in self.last_points)]
        hit = {node.signature(self.screen) for node in nodes}
        if self.last_kind.startswith("press_"):
            if ended:
                self.enders.update((node.signature(self.screen), _describe(node, self.screen))
                                   for node in nodes)
            elif self._last_button == "left":
                self._harmless |= hit
            return None
        if ended and hit and hit <= self._harmless:
            return "a %s on %s of %s ended the game, which a single press there does not" % (
                GESTURE_NAMES[self.last_kind],
                " and ".join(_describe(node) for node in nodes), self.screen)
        return None

    def _allowed(self, node):
        return node.signature(self.screen) not in self.enders

    def _safe_point(self, tree, point):
        """Whether a point misses every item known to end the game."""
        return not any(n.shown and _is_item(n) and not self._allowed(n) and n.contains(*point)
                       for n in tree.nodes)

    def _point_in(self, node):
        x, y, w, h = node.clipped_box() or (0, 0, VIEW_WIDTH, VIEW_HEIGHT)
        return (round(x + self._rng.random() * w, 1), round(y + self._rng.random() * h, 1))

    def _point_anywhere(self, tree):
        for _ in range(20):
            point = (round(self._rng.uniform(0, VIEW_WIDTH), 1),
                     round(self._rng.uniform(0, VIEW_HEIGHT), 1))
            if self._safe_point(tree, point):
                return point
        return (VIEW_WIDTH / 2, VIEW_HEIGHT / 2)

    def _pick(self, nodes):
        """A node, the less pressed the likelier, a menu item likelier than another node."""
        weights = [(ITEM_WEIGHT if _is_item(n) else 1.0) /
                   (1 + self._presses.get(n.signature(self.screen), 0)) for n in nodes]
        node = self._rng.choices(nodes, weights)[0]
        signature = node.signature(self.screen)
        self._presses[signature] = self._presses.get(signature, 0) + 1
        return node

    def _target_point(self, tree, nodes):
        for _ in range(10):
            point = self._point_in(self._pick(nodes))
            if self._safe_point(tree, point):
                return point
        return self._point_anywhere(tree)

    def _click(self, point, button):
        self.last_points.append(point)
        self._last_button = button
        return ["click %g %g %s" % (point[0], point[1], button)]

    def _press_target(self, tree, items, others):
        button = "left" if self._rng.random() < 0.8 else self._rng.choice(BUTTONS)
        return self._click(self._target_point(tree, items + others), button)

    def _press_anywhere(self, tree, items, others):
        return self._click(self._point_anywhere(tree), self._rng.choice(BUTTONS))

    def _drag(self, tree, items, others):
        button = "left" if self._rng.random() < 0.8 else self._rng.choice(BUTTONS)
        start = self._target_point(tree, items) if items else self._point_anywhere(tree)
        points = [start]
        for _ in range(self._rng.randint(1, 6)):
            x, y = points[-1]
            points.append((round(min(max(x + self._rng.uniform(-120, 120), 0), VIEW_WIDTH), 1),
                           round(min(max(y + self._rng.uniform(-120, 120), 0), VIEW_HEIGHT), 1)))
        if not self._safe_point(tree, points[-1]):
            points[-1] = start
        self.last_points.extend(points)
        commands = ["down %g %g %s" % (start[0], start[1], button), "frames 1"]
        for x, y in points[1:]:
            commands += ["move %g %g" % (x, y), "frames %d" % self._rng.randint(0, 3)]
        commands.append("up %g %g %s" % (points[-1][0], points[-1][1], button))
        return commands

    def _double(self, tree, items, others):
        nodes = items or others
        point = self._target_point(tree, nodes) if nodes else self._point_anywhere(tree)
        button = self._rng.choice(BUTTONS)
        self.last_points.append(point)
        gap = self._rng.randint(0, 2)
        press = ["down %g %g %s" % (point[0], point[1], button),
                 "up %g %g %s" % (point[0], point[1], button)]
        if gap == 0:
            return press + [OBSERVE] + press + [OBSERVE]
        frames = "frames %d" % gap
        press = [press[0], frames, press[1], frames]
        return press + press

    def second_press_problem(self, first, second):
        """What the second press of a double press within one frame did that the first alone
        did not, given the answers read back after each; None when it did nothing."""
        done = [text for _, text in second.events
                if text != "dump" and not text.startswith(("stats ", "state "))]
        if done:
            change = "; ".join(done[:3])
        elif second.state != first.state:
            change = "the game state became: " + (second.state or "")
        elif second.dump != first.dump:
            change = next("%s became %s" % (a.strip(), b.strip())
                          for a, b in zip(first.dump + [""], second.dump + [""]) if a != b)
        else:
            counts = ["%s=%d, then %d" % (name, first.stats[name], second.stats[name])
                      for name in first.stats
                      if name not in UNSETTLED and first.stats[name] != second.stats[name]]
            change = ", ".join(counts)
        if not change:
            return None
        hit = [node for node in self._last_tree.nodes
               if node.shown and node.clipped_box() and node.contains(*self.last_points[-1])]
        # The items pressed, or else the tagged pictures that may be hot spots.
        nodes = ([node for node in hit if _is_item(node)] or
                 [node for node in hit if node.kind == "Sprite" and node.tag != -1])
        where = " and ".join(_describe(node) for node in nodes) or "nothing in particular"
        return "a double press within one frame on %s of %s did more than a single press: %s" % (
            where, self.screen, change)

    def _type(self, tree, items, others):
        fields = [n for n in items if n.kind == "EditBox"]
        commands = self._click(self._point_in(self._rng.choice(fields)), "left") if fields else []
        for _ in range(self._rng.randint(1, 3)):
            commands.append("text " + self._rng.choice(TEXTS))
        if self._rng.random() < 0.5:
            commands.append("key " + self._rng.choice(KEYS))
        return commands

    def _key(self, tree, items, others):
        return ["key " + self._rng.choice(KEYS) for _ in range(self._rng.randint(1, 4))]

    def _pause(self):
        """From one frame to several seconds, mostly short."""
        roll = self._rng.random()
        if roll < 0.5:
            return "frames %d" % self._rng.randint(1, 5)
        if roll < 0.85:
            return "wait %.2f" % self._rng.uniform(0.1, 1.5)
        return "wait %.2f" % self._rng.uniform(1.5, 6.0)
