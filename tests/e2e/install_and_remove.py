#!/usr/bin/python3
"""Installs and then removes Quorvane with the real wizard, as a user would: every click goes
through the X server, and the controls are found by what they show (the accessibility tree).

usage: install_and_remove.py WIZARD_EXECUTABLE CARRIED_IMAGE_FILE
Runs under a virtual X server with a session bus (xvfb-run -a dbus-run-session -- ...)."""

import os
import pwd
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

TITLE = "Install, uninstall Quorvane (1.0.1)"
TIMEOUT = 60.0


def wait_for(what, probe, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


class Wizard:
    """One run of the wizard, driven from outside."""

    def __init__(self, executable, env):
        self.process = subprocess.Popen([executable], env=env)
        self.frame = wait_for("the wizard window", self._find_frame)

    def _find_frame(self):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is None or app.get_process_id() != self.process.pid:
                    continue
                for child in app:
                    if child is not None and child.getRoleName() == "frame" and child.name == TITLE:
                        return child
            except Exception:  # an application that went away while we looked
                continue
        return None

    def _showing(self, role, name):
        found = []

        def walk(accessible):
            for child in accessible:
                if child is None:
                    continue
                if (child.getRoleName() == role and (name is None or child.name == name)
                        and child.getState().contains(pyatspi.STATE_SHOWING)):
                    found.append(child)
                walk(child)

        walk(self.frame)
        return found

    def find(self, role, name):
        return wait_for("%s '%s'" % (role, name), lambda: (self._showing(role, name) or [None])[0])

    def click(self, role, name):
        control = self.find(role, name)
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = box.x + box.width // 2, box.y + box.height // 2
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
        time.sleep(0.5)
        return control

    def text_containing(self, part):
        def probe():
            for text in self._showing("text", None):
                content = text.queryText().getText(0, -1)
                if part in content:
                    return content
            return None

        return wait_for("a text holding %r" % part, probe)

    def wait_closed(self):
        try:
            code = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise AssertionError("the wizard did not close")
        assert code == 0, "the wizard exited with %d" % code


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    executable, image_file = sys.argv[1], sys.argv[2]
    with open(image_file, "rb") as f:
        image = f.read()

    home = tempfile.mkdtemp(prefix="quorvane-e2e-")
    try:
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

        # Install with the defaults: English, the default folder, a desktop shortcut only.
        wizard = Wizard(executable, env)
        wizard.click("push button", "Next")                 # choice page: install is selected
        wizard.find("label", "Install software.")
        wizard.click("push button", "Next")                 # introduction
        accept = wizard.click("check box", "")              # licence: accept it
        check(accept.getState().contains(pyatspi.STATE_CHECKED), "the accept box did not tick")
        wizard.click("push button", "Next")
        wizard.find("text", None)
        wizard.click("push button", "Install")              # options page, defaults kept
        log = wizard.text_containing("Installation finished !")
        check(log == "Directory Quorvane-101 created \r\n"
                     "File copied : Quorvane-101.exe\r\n"
                     "Desktop shortcut created : Quorvane (1.0.1)\r\n"
                     "\r\n Installation finished !\r\n", "unexpected install log: %r" % log)
        wizard.click("push button", "Next")
        wizard.find("label", "Quorvane (1.0.1) has been installed on your computer.")
        wizard.click("push button", "Finish")
        wizard.wait_closed()

        with open(application, "rb") as f:
            check(f.read() == image, "the installed file differs from the carried image")
        check(os.path.isfile(desktop_link), "no desktop shortcut")
        check(not os.path.exists(start_menu_link), "a Start Menu shortcut nobody asked for")

        # Remove it again.
        wizard = Wizard(executable, env)
        wizard.click("radio button", "Uninstall")
        wizard.click("push button", "Next")
        wizard.find("label", "Remove software.")
        wizard.click("push button", "Next")                 # confirmation: the removal runs
        log = wizard.text_containing("Removal completed !")
        check("File Quorvane-101.exe removed \r\n" in log, "unexpected removal log: %r" % log)
        wizard.click("push button", "Next")
        wizard.find("label", "Quorvane (1.0.1) has been removed from your computer.")
        wizard.click("push button", "Finish")
        wizard.wait_closed()

        check(not os.path.exists(product), "the product folder is still there")
        check(not os.path.exists(desktop_link), "the desktop shortcut is still there")
        print("1 passed, 0 failed")
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
