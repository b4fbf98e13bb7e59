"""One gasroom-driver process driven line by line through its standard input."""

import os
import re
import select
import subprocess
import tempfile

from scene_tree import parse_dump

_TIMED = re.compile(r"^(\d+\.\d{3}) (.*)$")


class DriverFailure(Exception):
    """The driver crashed, hung, ended badly or wrote to standard error."""


class Answer:
    """What the driver printed for one batch of commands."""

    def __init__(self):
        self.events = []  # (time, text) of every timed trace line
        self.tree = None  # the last dump's tree, if the batch asked for one
        self.dump = []  # and its lines as written
        self.state = None  # the last state line, if asked for
        self.stats = None  # the last stats line as a dict, if asked for
        self.ended = False  # the game called the director's end

    @property
    def last_time(self):
        return self.events[-1][0] if self.events else None


class DriverProcess:
    def __init__(self, command, step_timeout):
        self._stderr = tempfile.TemporaryFile()
        self._process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._stderr)
        self._buffer = b""
        self._sync = 0
        self._step_timeout = step_timeout
        self.script = []  # every command sent, replayable as a driver script
        self.trace_tail = []  # the last trace lines, for a failure report
        self.finished = False

    def send(self, commands):
        """Runs the commands and returns their Answer. Raises DriverFailure if the driver does
        not answer in time or stops without the game ending."""
        self._sync += 1
        marker = "soak-sync %d" % self._sync
        batch = list(commands) + ["echo " + marker]
        self.script.extend(batch)
        try:
            self._process.stdin.write(("\n".join(batch) + "\n").encode("utf-8"))
            self._process.stdin.flush()
        except BrokenPipeError:
            pass  # read below finds the end and reports it
        answer = Answer()
        dump_lines = None
        while True:
            line = self._read_line()
            if line is None:
                if dump_lines is not None:
                    answer.tree, answer.dump = parse_dump(dump_lines), dump_lines
                if not answer.ended:
                    raise DriverFailure(self._exit_report("the driver stopped without the game "
                                                          "ending"))
                return answer
            self._remember(line)
            timed = _TIMED.match(line)
            if not timed:
                if dump_lines is None:
                    raise DriverFailure("unexpected trace line: " + line)
                dump_lines.append(line)
                continue
            if dump_lines is not None:
                answer.tree, answer.dump = parse_dump(dump_lines), dump_lines
                dump_lines = None
            time, text = float(timed.group(1)), timed.group(2)
            if text == "echo " + marker:
                return answer
            answer.events.append((time, text))
            if text == "dump":
                dump_lines = []
            elif text.startswith("state "):
                answer.state = text
            elif text.startswith("stats "):
                answer.stats = {k: int(v) for k, v in
                                (item.split("=") for item in text.split()[1:])}
            elif text == "director end":
                answer.ended = True

    def close(self):
        """Ends the script and waits for the driver's exit; raises DriverFailure if it exits
        with an error or wrote anything to standard error (a sanitizer report, a leak)."""
        if not self.finished:
            self.finished = True
            try:
                self._process.stdin.close()
            except BrokenPipeError:
                pass
            try:
                while self._read_line() is not None:
                    pass
                status = self._process.wait(timeout=self._step_timeout)
            except (subprocess.TimeoutExpired, DriverFailure):
                self.kill()
                raise DriverFailure("the driver did not exit at the end of its script")
            errors = self._errors()
            if status != 0 or errors:
                raise DriverFailure(self._exit_report("at the end of its script"))

    def kill(self):
        if self._process.poll() is None:
            self._process.kill()
            self._process.wait()
        self.finished = True

    def _errors(self):
        self._stderr.seek(0)
        return self._stderr.read().decode("utf-8", "replace")

    def _exit_report(self, what):
        try:
            status = self._process.wait(timeout=self._step_timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            status = self._process.returncode
        self.finished = True
        errors = self._errors()
        return "%s: exit status %d%s" % (what, status,
                                         ", standard error:\n" + errors if errors else "")

    def _remember(self, line):
        self.trace_tail.append(line)
        if len(self.trace_tail) > 200:
            del self.trace_tail[:100]

    def _read_line(self):
        """The next line of the trace, None at its end; DriverFailure after the step timeout."""
        fd = self._process.stdout.fileno()
        while b"\n" not in self._buffer:
            ready, _, _ = select.select([fd], [], [], self._step_timeout)
            if not ready:
                self.kill()
                raise DriverFailure("the driver gave no answer for %g s (hung?)" %
                                    self._step_timeout)
            chunk = os.read(fd, 65536)
            if not chunk:
                if self._buffer:
                    line, self._buffer = self._buffer, b""
                    return line.decode("utf-8", "replace")
                return None
            self._buffer += chunk
        line, _, self._buffer = self._buffer.partition(b"\n")
        return line.decode("utf-8", "replace")
