"""The driver's `dump` answer read back: the scene stack and the running scene's nodes."""

import re
from dataclasses import dataclass, field

VIEW_WIDTH = 480
VIEW_HEIGHT = 640

_FIELD = re.compile(r'(\w+)=("(?:[^"\\]|\\.)*"|\([^)]*\)|\S+)')
_ESCAPES = {"n": "\n", '"': '"', "\\": "\\"}


def _unquote(value):
    return re.sub(r"\\(.)", lambda m: _ESCAPES.get(m.group(1), m.group(1)), value[1:-1])


@dataclass
class Node:
    kind: str  # the engine class name
    depth: int
    tag: int = -1
    box: tuple = (0.0, 0.0, 0.0, 0.0)  # x, y, width, height in view coordinates
    shown: bool = True  # visible, and every ancestor visible too
    frame: str = ""
    text: str = ""
    parent: "Node" = None

    def signature(self, screen):
        """What identifies this node across dumps and scenes: a click on the same signature is
        the same press for the player. A text names only an untagged menu item: elsewhere it
        changes as the game goes (the countdown, each question's options) and would make the
        same node new every time."""
        text = self.text if self.kind.startswith("MenuItem") and self.tag == -1 else ""
        return (screen, self.kind, self.tag, self.frame, text)

    def clipped_box(self):
        """The part of the box inside the view, or None when nothing of it is."""
        x, y, w, h = self.box
        left, bottom = max(x, 0.0), max(y, 0.0)
        right, top = min(x + w, VIEW_WIDTH), min(y + h, VIEW_HEIGHT)
        if right - left < 1 or top - bottom < 1:
            return None
        return (left, bottom, right - left, top - bottom)

    def contains(self, x, y):
        bx, by, bw, bh = self.box
        return bx <= x <= bx + bw and by <= y <= by + bh

    def has_ancestor(self, predicate):
        node = self.parent
        while node is not None:
            if predicate(node):
                return True
            node = node.parent
        return False


@dataclass
class SceneTree:
    stack: list = field(default_factory=list)
    paused: bool = False
    nodes: list = field(default_factory=list)  # drawing order

    @property
    def screen(self):
        return self.stack[-1] if self.stack else ""


def parse_dump(lines):
    """Reads the lines that follow a `dump` trace line (without time prefixes)."""
    tree = SceneTree()
    ancestors = []
    for line in lines:
        if line.startswith("stack:"):
            tree.stack = [name.strip() for name in line[len("stack:"):].split("<") if name.strip()]
            continue
        if line.startswith("paused:"):
            tree.paused = line.split(":", 1)[1].strip() == "1"
            continue
        stripped = line.lstrip(" ")
        if not stripped:
            continue
        depth = (len(line) - len(stripped)) // 2
        kind, _, rest = stripped.partition(" ")
        fields = {key: value for key, value in _FIELD.findall(rest)}
        del ancestors[depth:]
        parent = ancestors[-1] if ancestors else None
        node = Node(kind=kind, depth=depth, parent=parent)
        node.tag = int(fields.get("tag", "-1"))
        if "box" in fields:
            node.box = tuple(float(v) for v in fields["box"].strip("()").split(","))
        node.shown = fields.get("visible", "1") == "1" and (parent is None or parent.shown)
        if "frame" in fields:
            node.frame = _unquote(fields["frame"])
        if "text" in fields:
            node.text = _unquote(fields["text"])
        ancestors.append(node)
        tree.nodes.append(node)
    return tree
