#!/usr/bin/env python3
"""Installs a package through the setup engine's windows, as a person does: the backdrop
shows, the destination dialog asks, another destination is typed into it and Continue is
clicked; the package, in volumes beside the setup source, then lands there with its
shortcuts, its registry entry, its uninstaller with its Uninstall key, and its log. The
package is one of the Windows-1252 code page and the destination typed holds an accent: the
folder is named in UTF-8 here and its shortcuts are valid desktop entries, while the log and
the registry keep the package's bytes. Cancelled in the dialog first, the run says so in its
box and in its exit status, and installs nothing.

Usage: install_through_dialog.py <setup engine> <package builder>   (needs a display, xdotool)
"""
import os
import shutil
import subprocess
import sys
import tempfile

DESCRIPTION = r"""[Application]
Name=Tool
Title=Tool Setup
DefaultDir=<Program Files>\Café
DefaultGroup=Café
Uninstall=1
[Icons]
Tool=Café;<\>\<Application>\tool.sh;;;;;4
[Registry]
Folder=HKEY_CURRENT_USER\Software\Firm\Tool\Folder;<\>\<Application>
[Package]
Layout=volumes
VolumeSize=64
[Content]
tool.sh=tool.sh;<\>\<Application>;deflated
[Archive]
uninstal.exe=uninstal.exe;stored
"""
PROGRAM = "#!/bin/sh\necho Tool\n"
UNINSTALLER = "the uninstaller"
DESTINATION = r"C:\Apps\Thé"
EDIT_BOX = (100, 38)     # inside the destination box, in the dialog's coordinates
CONTINUE = (236, 244)    # the middle of the Continue button
CANCEL = (315, 244)      # the middle of the Cancel button
CANCELLED = 2            # the exit status of a run the user cancelled


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True,
                          timeout=30).stdout


def click(window, point):
    xdotool("mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1")


def read(path, encoding="latin-1"):
    with open(path, encoding=encoding, newline="") as f:
        return f.read()


def main(engine, builder):
    work = tempfile.mkdtemp(prefix="kelvor-dialog-")
    try:
        sources = os.path.join(work, "sources")
        machine = os.path.join(work, "machine")
        home = os.path.join(work, "home")
        package = os.path.join(machine, "D", "setup")
        os.makedirs(sources)
        with open(os.path.join(sources, "tool.sh"), "w") as f:
            f.write(PROGRAM)
        with open(os.path.join(sources, "uninstal.exe"), "w") as f:
            f.write(UNINSTALLER)
        with open(os.path.join(sources, "package.ini"), "w", encoding="cp1252") as f:
            f.write(DESCRIPTION)
        subprocess.run([sys.executable, builder, os.path.join(sources, "package.ini"), package],
                       check=True)
        shutil.copy(engine, os.path.join(package, "_Kelvor"))

        # Of the caller's environment only what reaches the display and finds programs: every
        # folder of the user's that the engine looks up is in the work folder, whatever the
        # machine running the test names (its desktop in XDG_DESKTOP_DIR, say), and no answer
        # file or transcript of the caller's takes the place of the windows.
        environment = {name: os.environ[name] for name in ("PATH", "DISPLAY", "XAUTHORITY")
                       if name in os.environ}
        environment.update(KELVOR_ROOT=machine, HOME=home,
                           XDG_DATA_HOME=os.path.join(home, ".local/share"),
                           XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DESKTOP_DIR=os.path.join(home, "Desktop"))
        command = [os.path.join(package, "_Kelvor"), os.path.join(package, "setup.exe")]
        installer = subprocess.Popen(command, env=environment)
        try:
            dialog = xdotool("search", "--sync", "--name", "^Installation parameters$").split()[0]
            click(dialog, CANCEL)
            box = xdotool("search", "--sync", "--name", "^Information$").split()[0]
            xdotool("windowfocus", "--sync", box, "key", "Return")
            status = installer.wait(timeout=60)
        finally:
            if installer.poll() is None:
                installer.kill()
        assert status == CANCELLED, "the cancelled run ended with %d" % status
        assert not os.path.exists(os.path.join(machine, "C", "Program Files", "Tool"))

        installer = subprocess.Popen(command, env=environment)
        try:
            dialog = xdotool("search", "--sync", "--name", "^Installation parameters$").split()[0]
            xdotool("windowfocus", "--sync", dialog)
            click(dialog, EDIT_BOX)
            xdotool("key", "--window", dialog, "End", "shift+Home")
            xdotool("type", "--window", dialog, "--delay", "20", DESTINATION)
            click(dialog, CONTINUE)
            status = installer.wait(timeout=60)
        finally:
            if installer.poll() is None:
                installer.kill()
        assert status == 0, "the setup engine ended with %d" % status

        folder = os.path.join(machine, "C", "Apps", "Thé")
        assert read(os.path.join(folder, "tool.sh")) == PROGRAM
        assert "0=C:\\Apps\\Thé\\tool.sh\r\n" in read(os.path.join(folder, "uninstal.dat"))
        assert not os.path.exists(os.path.join(machine, "C", "Program Files", "Café"))
        entry = "Exec=%s\n" % os.path.join(folder, "tool.sh")
        for shortcut in (".local/share/applications/Café/Café.desktop", "Desktop/Café.desktop"):
            shortcut = os.path.join(home, shortcut)
            assert entry in read(shortcut, "utf-8"), shortcut
            validation = subprocess.run(["desktop-file-validate", shortcut], capture_output=True,
                                        text=True, timeout=30)
            assert (validation.returncode, validation.stdout + validation.stderr) == (0, ""), \
                validation.stdout + validation.stderr
        assert read(os.path.join(folder, "uninstal.exe")) == UNINSTALLER
        registry = read(os.path.join(machine, "registry.dat"))
        assert '"Folder"="C:\\\\Apps\\\\Thé"' in registry
        uninstall_key = ("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion"
                         "\\Uninstall\\Tool]\n")
        assert uninstall_key in registry, registry
        key = registry[registry.index(uninstall_key):].split("\n\n")[0]
        assert '"UninstallString"="C:\\\\Apps\\\\Thé\\\\uninstal.exe"' in key, key
        print("installed through the dialog into", DESTINATION)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
