# SPDX-License-Identifier: MIT
"""Debian's headless Chromium, driven over the DevTools protocol on a pipe: what a page logs, loads and offers."""

import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import time

FLAGS = ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--remote-debugging-pipe")
LOAD_TIMEOUT = 30.0  # seconds for a local page to load: a hang, not a speed

# Facts of a loaded page, gathered in the page itself.
FACTS = """(() => ({
  lang: document.documentElement.lang,
  title: document.title,
  images: [...document.images].map(i => ({src: i.currentSrc || i.src, loaded: i.complete && i.naturalWidth > 0})),
  links: [...document.links].map(a => a.href),
  shape: ["h2", "p", "li", "tr", "kbd", "code"].map(t => t + " " + document.querySelectorAll("main " + t).length),
}))()"""


class Browser:
    """One Chromium with a new, empty profile; each page is loaded in a fresh tab."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="tarnwick-chromium-")
        flags = [*FLAGS, f"--user-data-dir={self.profile}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium's sandbox refuses to run as root
        commands_read, self.commands = os.pipe()
        self.replies, replies_written = os.pipe()
        # Chromium reads commands from its fd 3 and writes replies to its fd 4.
        def to_3_and_4():
            high = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (commands_read, replies_written)]
            os.dup2(high[0], 3)
            os.dup2(high[1], 4)

        self.process = subprocess.Popen(["chromium", *flags, "about:blank"], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(3, 4),
                                        preexec_fn=to_3_and_4)
        os.close(commands_read)
        os.close(replies_written)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def close(self):
        try:
            self.send("Browser.close")
        except (OSError, RuntimeError):
            pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.commands)
        os.close(self.replies)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _message(self, deadline):
        while b"\0" not in self.buffer:
            if time.monotonic() > deadline:
                raise RuntimeError("Chromium did not answer in time")
            chunk = os.read(self.replies, 65536)
            if not chunk:
                raise RuntimeError("Chromium closed its end of the pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, session=None, timeout=LOAD_TIMEOUT, **params):
        """Sends a command and returns its result; events that arrive meanwhile are kept in self.events."""
        self.next_id += 1
        command = {"id": self.next_id, "method": method, "params": params}
        if session:
            command["sessionId"] = session
        os.write(self.commands, json.dumps(command).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            message = self._message(deadline)
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def wait_for_event(self, method, session, timeout=LOAD_TIMEOUT):
        deadline = time.monotonic() + timeout
        while not any(e.get("method") == method and e.get("sessionId") == session for e in self.events):
            self.events.append(self._message(deadline))

    def load(self, url):
        """Loads url in a new tab and returns what a reader of the page meets: its facts, the console's and the
        log's errors, the requests that failed and the roles of the page's accessible tree."""
        target = self.send("Target.createTarget", url="about:blank")["targetId"]
        session = self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.send(f"{domain}.enable", session)
        self.events = []
        self.send("Page.navigate", session, url=url)
        self.wait_for_event("Page.loadEventFired", session)
        facts = self.send("Runtime.evaluate", session, expression=FACTS, returnByValue=True)["result"]["value"]
        tree = self.send("Accessibility.getFullAXTree", session)["nodes"]
        mine = [e for e in self.events if e.get("sessionId") == session]
        errors = [" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
                  for e in mine if e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] in ("error", "warning")]
        errors += [e["params"]["exceptionDetails"]["text"] for e in mine if e["method"] == "Runtime.exceptionThrown"]
        errors += [f"{e['params']['entry']['text']} ({e['params']['entry'].get('url', '')})" for e in mine
                   if e["method"] == "Log.entryAdded" and e["params"]["entry"]["level"] in ("error", "warning")]
        failed = [e["params"].get("errorText", "") for e in mine if e["method"] == "Network.loadingFailed"]
        self.send("Target.closeTarget", targetId=target)
        facts.update(errors=errors, failed=failed,
                     roles=[n["role"]["value"] for n in tree if "role" in n and not n.get("ignored")])
        return facts
