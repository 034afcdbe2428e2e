#!/usr/bin/python3
"""Cancels, installs and then removes Quorvane with the real wizard, as a user would: every click
goes through the X server, and the controls are found by what they show (the accessibility tree).
On the way every event handler runs at least once (Next, Previous, Cancel, the language switch,
the folder dialog), so that a leak in any of them fails the run through the wizard's exit code.

After each click the test waits for what that click must bring (the next page, a ticked box, the
log's closing line, the program's end) and fails naming it when it does not come in time. The
wizard it starts is ended, and its temporary HOME removed, however the test ends.

usage: install_and_remove.py WIZARD_EXECUTABLE CARRIED_IMAGE_FILE
Runs under a virtual X server with a session bus (xvfb-run -a dbus-run-session -- ...)."""

import contextlib
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

TITLE = "Install, uninstall Quorvane (1.0.1)"
START_LIMIT = 60.0   # the window appears: a sanitized start and the accessibility registration
EFFECT_LIMIT = 15.0  # a click's effect on the window
EXIT_LIMIT = 30.0    # the end after Finish, with the sanitizers' leak check
POLL = 0.05
CLOSE_GRACE = 3.0    # between asking the wizard to end and killing it


class Stopped(BaseException):
    """A signal asked the test to stop; a BaseException so that no probe swallows it."""


_held = False
_pending = []


def _on_signal(signum, _frame):
    if _held:
        _pending.append(signum)
    else:
        raise Stopped("stopped by " + signal.Signals(signum).name)


@contextlib.contextmanager
def signals_held():
    """Lets a clean-up run to its end; a signal that came meanwhile stops the test afterwards."""
    global _held
    _held = True
    try:
        yield
    finally:
        _held = False
        if _pending:
            signum = _pending[0]
            _pending.clear()
            raise Stopped("stopped by " + signal.Signals(signum).name)


@contextlib.contextmanager
def temporary_home():
    home = tempfile.mkdtemp(prefix="quorvane-e2e-")
    try:
        yield home
    finally:
        with signals_held():
            shutil.rmtree(home, ignore_errors=True)


class Expect:
    """Something awaited, such as what a click must bring: a description for the failure and a
    probe that returns the awaited thing, or None while it has not come."""

    def __init__(self, what, probe, limit=EFFECT_LIMIT, ends_program=False):
        self.what = what
        self.probe = probe
        self.limit = limit
        self.ends_program = ends_program


class Wizard:
    """One run of the wizard, driven from outside; a context manager that always ends it."""

    def __init__(self, executable, env):
        self.executable = executable
        self.env = env
        self.process = None
        self.frame = None

    def __enter__(self):
        # Should this script be killed outright, the kernel takes the wizard with it.
        self.process = subprocess.Popen(["setpriv", "--pdeathsig", "KILL", self.executable],
                                        env=self.env)
        started = time.monotonic()
        try:
            self.frame = self.wait(Expect("the wizard window", self._find_frame, START_LIMIT))
            print("the wizard window showed after %.2f s" % (time.monotonic() - started), flush=True)
        except BaseException as failure:
            self._end(failure)
            raise
        return self

    def __exit__(self, exc_type, exc, tb):
        self._end(exc)
        return False

    def _end(self, failure=None):
        try:
            if isinstance(failure, Exception):
                screenshot()
        finally:
            with signals_held():
                if self.process.poll() is None:
                    self.process.terminate()
                    try:
                        self.process.wait(timeout=CLOSE_GRACE)
                    except subprocess.TimeoutExpired:
                        self.process.kill()
                self.process.wait()

    def wait(self, expect):
        deadline = time.monotonic() + expect.limit
        problem = ""
        while True:
            code = self.process.poll()
            if code is not None and not expect.ends_program:
                raise AssertionError("the wizard ended (exit code %d) while waiting for %s"
                                     % (code, expect.what))
            try:
                found = expect.probe()
                if found is not None:
                    return found
            except Exception as error:  # the tree changed while we read it: read it again
                problem = " (last error: %s)" % error
            if time.monotonic() >= deadline:
                raise AssertionError("waited %g s in vain for %s%s"
                                     % (expect.limit, expect.what, problem))
            time.sleep(POLL)

    def _find_frame(self):
        return self._top_level("frame", TITLE)

    def _top_level(self, role, name):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is None or app.get_process_id() != self.process.pid:
                    continue
                for child in app:
                    if (child is not None and child.getRoleName() == role and child.name == name
                            and child.getState().contains(pyatspi.STATE_SHOWING)):
                        return child
            except Exception:  # an application that went away while we looked
                continue
        return None

    def _showing(self, role, name, within=None):
        found = []

        def walk(accessible):
            for child in accessible:
                if child is None:
                    continue
                if (child.getRoleName() == role and (name is None or child.name == name)
                        and child.getState().contains(pyatspi.STATE_SHOWING)):
                    found.append(child)
                walk(child)

        walk(within or self.frame)
        return found

    # What a click can bring.

    def showing(self, role, name, within=None):
        return Expect("%s '%s' to show" % (role, name),
                      lambda: (self._showing(role, name, within) or [None])[0])

    def window(self, role, name):
        """Another window of the wizard's, such as the folder dialog."""
        return Expect("the %s '%s' to show" % (role, name), lambda: self._top_level(role, name))

    def gone(self, role, name):
        return Expect("the %s '%s' to go" % (role, name),
                      lambda: True if self._top_level(role, name) is None else None)

    def ticked(self, role, name):
        def probe():
            for control in self._showing(role, name):
                if control.getState().contains(pyatspi.STATE_CHECKED):
                    return control
            return None

        return Expect("%s '%s' to be ticked" % (role, name), probe)

    def log_ending(self, closing):
        def probe():
            for text in self._showing("text", None):
                content = text.queryText().getText(0, -1)
                if content.endswith(closing):
                    return content
            return None

        return Expect("a log ending in %r" % closing, probe)

    def exit(self):
        return Expect("the wizard to end", self.process.poll, EXIT_LIMIT, ends_program=True)

    # Acting.

    def find(self, role, name, within=None):
        return self.wait(self.showing(role, name, within))

    def click(self, role, name, brings, within=None):
        """Clicks the middle of a showing control (in the frame, or in the window given) and
        returns what the click brought."""
        control = self.find(role, name, within)
        x, y = self.wait(Expect("%s '%s' to stand still" % (role, name),
                                lambda: self._settled_middle(control)))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
        started = time.monotonic()
        brought = self.wait(Expect("%s, after clicking %s '%s'" % (brings.what, role, name),
                                   brings.probe, brings.limit, brings.ends_program))
        print("clicked %s '%s': %s after %.2f s" % (role, name, brings.what,
                                                   time.monotonic() - started), flush=True)
        return brought

    def _settled_middle(self, control):
        # A page that has just appeared may still be laid out: click only where the control
        # stays between two reads.
        def middle():
            box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.width <= 0 or box.height <= 0:
                return None
            return box.x + box.width // 2, box.y + box.height // 2

        first = middle()
        time.sleep(POLL)
        return first if first is not None and middle() == first else None

    def finish(self, button="Finish"):
        # With the sanitizers' leak check, a leak anywhere in the run shows in this exit code.
        code = self.click("push button", button, brings=self.exit())
        check(code == 0, "the wizard exited with %d" % code)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def screenshot():
    # What the screen showed when it went wrong, for the one who reads the failure.
    shot = os.path.join(tempfile.gettempdir(), "quorvane-e2e-failure.png")
    try:
        subprocess.run(["import", "-window", "root", shot], check=True, timeout=30)
        print("screen at the failure: " + shot, file=sys.stderr)
    except (OSError, subprocess.SubprocessError) as error:  # the failure itself matters more
        print("no screenshot: %s" % error, file=sys.stderr)


def main():
    executable, image_file = sys.argv[1], sys.argv[2]
    # A signal unwinds like a failure, so every clean-up on the way out runs.
    for signum in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, _on_signal)
    try:
        run(executable, image_file)
    except Stopped as stop:
        print(stop, file=sys.stderr)
        sys.exit(1)


def run(executable, image_file):
    with open(image_file, "rb") as f:
        image = f.read()

    with temporary_home() as home:
        env = dict(os.environ, HOME=home)
        env.pop("XDG_DATA_HOME", None)
        env.pop("NO_AT_BRIDGE", None)
        drive_c = os.path.join(home, ".local/share/quorvane-setup/drive_c")
        login = pwd.getpwuid(os.getuid()).pw_name
        product = os.path.join(drive_c, "Program Files", "Quorvane-101")
        application = os.path.join(product, "Quorvane-101.exe")
        desktop_link = os.path.join(drive_c, "Users", login, "Desktop", "Quorvane(101).lnk")
        start_menu_link = os.path.join(drive_c, "Users", login, "AppData/Roaming/Microsoft/Windows",
                                       "Start Menu", "Quorvane(101).lnk")

        # Cancel on the first page ends the wizard at once, having changed nothing.
        with Wizard(executable, env) as wizard:
            wizard.finish("Cancel")
        check(not os.path.exists(product), "Cancel left a product folder")

        # Install with the defaults: English, the default folder, a desktop shortcut only; on the
        # way, every other handler runs once: the language switch, Previous and the folder dialog.
        with Wizard(executable, env) as wizard:
            # Choice page: to Dutch and back; install is selected.
            wizard.click("radio button", "Dutch", brings=wizard.ticked("radio button", "Nederlands"))
            wizard.find("push button", "Volgende")
            wizard.click("radio button", "Engels", brings=wizard.ticked("radio button", "English"))
            wizard.click("push button", "Next",
                         brings=wizard.showing("label", "Click \"Next\" to continue with install."))
            wizard.find("label", "Install software.")
            # Introduction: back to the choice page, and on again.
            wizard.click("push button", "Previous", brings=wizard.ticked("radio button", "Install"))
            wizard.click("push button", "Next",
                         brings=wizard.showing("label", "Click \"Next\" to continue with install."))
            wizard.click("push button", "Next", brings=wizard.showing("label", "License agreement."))
            # Licence: accept it.
            wizard.click("check box", "", brings=wizard.ticked("check box", ""))
            wizard.click("push button", "Next", brings=wizard.showing("push button", "Install"))
            wizard.find("label", "Install options.")
            # The folder dialog, left with Cancel: the base folder stays the default.
            dialog = wizard.click("push button", "Browse",
                                  brings=wizard.window("file chooser", "Choose a directory"))
            wizard.click("push button", "Cancel", within=dialog,
                         brings=wizard.gone("file chooser", "Choose a directory"))
            folder = wizard.find("text", None).queryText().getText(0, -1)
            check(folder == "c:\\Program Files", "the base folder became %r" % folder)
            # Options page, defaults kept; the steps run within the click.
            log = wizard.click("push button", "Install",
                               brings=wizard.log_ending("\r\n Installation finished !\r\n"))
            check(log == "Directory Quorvane-101 created \r\n"
                         "File copied : Quorvane-101.exe\r\n"
                         "Desktop shortcut created : Quorvane (1.0.1)\r\n"
                         "\r\n Installation finished !\r\n", "unexpected install log: %r" % log)
            wizard.click("push button", "Next", brings=wizard.showing("push button", "Finish"))
            wizard.find("label", "Quorvane (1.0.1) has been installed on your computer.")
            wizard.finish()

        with open(application, "rb") as f:
            check(f.read() == image, "the installed file differs from the carried image")
        check(os.path.isfile(desktop_link), "no desktop shortcut")
        check(not os.path.exists(start_menu_link), "a Start Menu shortcut nobody asked for")

        # Remove it again.
        with Wizard(executable, env) as wizard:
            wizard.click("radio button", "Uninstall", brings=wizard.ticked("radio button", "Uninstall"))
            wizard.click("push button", "Next", brings=wizard.showing(
                "label", "By clicking \"Next\" you will remove Quorvane (1.0.1) from this computer."))
            wizard.find("label", "Remove software.")
            # Confirmation: the removal runs within the click.
            log = wizard.click("push button", "Next",
                               brings=wizard.log_ending("\r\n Removal completed !\r\n"))
            check("File Quorvane-101.exe removed \r\n" in log, "unexpected removal log: %r" % log)
            wizard.click("push button", "Next", brings=wizard.showing("push button", "Finish"))
            wizard.find("label", "Quorvane (1.0.1) has been removed from your computer.")
            wizard.finish()

        check(not os.path.exists(product), "the product folder is still there")
        check(not os.path.exists(desktop_link), "the desktop shortcut is still there")
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
