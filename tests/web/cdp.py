"""A small client of Chromium's DevTools protocol over the pipe that chromium opens with
--remote-debugging-pipe: no package beyond Python's own, no port, no download."""
import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


class ProtocolError(RuntimeError):
    pass


class Browser:
    """A headless chromium. Messages go out on its file descriptor 3 and come back on 4, each
    a JSON object ended by a zero byte."""

    def __init__(self, executable="chromium", extra_args=()):
        self.profile = tempfile.mkdtemp(prefix="gasroom-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()

        def wire_pipes():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        args = [
            executable, "--headless=new", "--remote-debugging-pipe", "--no-first-run",
            "--no-default-browser-check", "--disable-extensions", "--mute-audio",
            f"--user-data-dir={self.profile}",
            # WebGL without a GPU: the software rasteriser behind ANGLE.
            "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
        ]
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        self.process = subprocess.Popen(
            args + list(extra_args) + ["about:blank"], pass_fds=(3, 4), preexec_fn=wire_pipes,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._next_id = 0
        self._buffer = b""

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except (ProtocolError, OSError, TimeoutError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("the browser did not answer in time")

            ready, _, _ = select.select([self._from_browser], [], [], 0.2)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise ProtocolError("the browser closed its pipe")
                self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=None, timeout=30):
        self._next_id += 1
        request = {"id": self._next_id, "method": method, "params": params or {}}
        if session:
            request["sessionId"] = session
        os.write(self._to_browser, json.dumps(request).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            message = self._read_message(deadline)
            # Events and answers to other sessions' calls are not waited for.
            if message.get("id") == self._next_id:
                if "error" in message:
                    raise ProtocolError(f"{method}: {message['error']}")
                return message.get("result", {})

    def new_page(self, isolated=False):
        """A new tab; an isolated one shares no storage (caches, service workers) with the
        others."""
        params = {"url": "about:blank"}
        if isolated:
            params["browserContextId"] = self.call("Target.createBrowserContext")[
                "browserContextId"]
        target = self.call("Target.createTarget", params)["targetId"]
        session = self.call("Target.attachToTarget",
                            {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, session, target)


class Page:
    def __init__(self, browser, session, target):
        self.browser = browser
        self.session = session
        self.target = target
        self.call("Page.enable")

    def call(self, method, params=None, timeout=30):
        return self.browser.call(method, params, session=self.session, timeout=timeout)

    def navigate(self, url):
        self.call("Page.navigate", {"url": url})

    def evaluate(self, expression):
        """The value of a JavaScript expression. Not a user gesture: the page's autoplay rules
        see only the input sent below."""
        result = self.call("Runtime.evaluate", {
            "expression": expression, "returnByValue": True, "awaitPromise": True,
            "userGesture": False})
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def screenshot(self, path, scale=None):
        """The page as shown; at the scale given (of CSS pixels), when given."""
        params = {"format": "png"}
        if scale is not None:
            metrics = self.call("Page.getLayoutMetrics")["cssVisualViewport"]
            params["clip"] = {"x": 0, "y": 0, "width": metrics["clientWidth"],
                              "height": metrics["clientHeight"], "scale": scale}
        data = self.call("Page.captureScreenshot", params)["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def set_viewport(self, width, height, scale=1, mobile=False):
        """A screen of the size in CSS pixels, held upright when it is taller than wide."""
        upright = height >= width
        self.call("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile,
            "screenWidth": width, "screenHeight": height,
            "screenOrientation": {"type": "portraitPrimary" if upright else "landscapePrimary",
                                  "angle": 0 if upright else 90}})
        self.call("Emulation.setTouchEmulationEnabled",
                  {"enabled": mobile, "maxTouchPoints": 5 if mobile else 1})

    def throttle(self, down_bits_per_second, round_trip_ms):
        """A slow network for every request of the page, as a phone's might be."""
        self.call("Network.enable")
        self.call("Network.setCacheDisabled", {"cacheDisabled": True})
        self.call("Network.emulateNetworkConditions", {
            "offline": False, "latency": round_trip_ms,
            "downloadThroughput": down_bits_per_second / 8,
            "uploadThroughput": down_bits_per_second / 8})

    def mouse(self, kind, x, y):
        params = {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1}
        if kind == "mouseMoved":
            params["button"] = "none"
        self.call("Input.dispatchMouseEvent", params)

    def touch(self, kind, x=None, y=None):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1}]
        self.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def insert_text(self, text):
        self.call("Input.insertText", {"text": text})

    def key(self, kind, key, code, key_code, modifiers=0):
        """A key going down ("rawKeyDown": no character typed) or up ("keyUp"), as the page's
        keyboard sends it; modifiers as the protocol counts them (8 is Shift)."""
        self.call("Input.dispatchKeyEvent", {
            "type": kind, "key": key, "code": code, "windowsVirtualKeyCode": key_code,
            "nativeVirtualKeyCode": key_code, "modifiers": modifiers})
