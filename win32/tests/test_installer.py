"""The installer, silent both ways: installed for the user alone, the Start-menu shortcut starts a
game that plays, the uninstaller leaves nothing of it on disk or in the registry. And the zip."""

import os
import struct
import subprocess
import unittest
import zipfile

from wine_desktop import GAME_EXIT, GAME_FIRST_ITEM, IDLE_LINES, WINE, Drill, stop_wine, \
    wait_for, wine_dir, wine_environment

UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mojipon"


def installing_environment():
    environment = wine_environment()
    # Wine would copy each shortcut into the desktop's own menus, outside the prefix.
    environment["WINEDLLOVERRIDES"] = "winemenubuilder.exe=d"
    return environment


def wine(*arguments, check=True):
    return subprocess.run([WINE, *arguments], env=installing_environment(), check=check,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120)


def windows_folder(variable):
    return wine("cmd", "/c", f"echo %{variable}%").stdout.decode().strip()


def unix_path(windows_path):
    return wine("winepath", "-u", windows_path).stdout.decode().strip()


def registry_values(key):
    """The values under a key as {name: text}, or None when there is no such key."""
    found = wine("reg", "query", key, check=False)
    if found.returncode != 0:
        return None
    values = {}
    # reg writes to a pipe in the ANSI code page: 932 in the Japanese Wine this test runs in.
    for line in found.stdout.decode("cp932", errors="replace").splitlines():
        fields = line.strip().split(None, 2)
        if len(fields) == 3 and fields[1].startswith("REG_"):
            values[fields[0]] = fields[2]
    return values


def shortcut_target(path):
    """The local path a shell link points at, from its link information."""
    with open(path, "rb") as link:
        data = link.read()
    flags = struct.unpack_from("<I", data, 0x14)[0]
    offset = 0x4C
    if flags & 0x1:  # a target ID list comes first
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    if not flags & 0x2:
        raise AssertionError(f"{path} holds no link information")
    header_size = struct.unpack_from("<I", data, offset + 4)[0]
    if header_size >= 0x24:
        start = offset + struct.unpack_from("<I", data, offset + 0x1C)[0]
        end = start
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[start:end].decode("utf-16-le")
    start = offset + struct.unpack_from("<I", data, offset + 0x10)[0]
    return data[start:data.index(b"\0", start)].decode("cp932")


def files_named_after_the_program():
    drive = os.path.join(wine_dir(), "prefix", "drive_c")
    return [os.path.join(folder, name) for folder, folders, files in os.walk(drive)
            for name in folders + files if "mojipon" in name.lower() or "モジポン" in name]


class InstallerTest(unittest.TestCase):
    def test_install_play_uninstall(self):
        try:
            programs = windows_folder("LOCALAPPDATA") + r"\Programs\Mojipon"
            shortcut = unix_path(windows_folder("APPDATA") +
                                 r"\Microsoft\Windows\Start Menu\Programs\モジポン.lnk")
            folder = unix_path(programs)
            wine(os.environ["MOJIPON_INSTALLER"], "/S")

            self.assertEqual(sorted(os.listdir(folder)),
                             ["LICENSE.txt", "mojipon.exe", "uninstall.exe"])
            target = shortcut_target(shortcut)
            self.assertEqual(target.lower(), (programs + r"\mojipon.exe").lower())
            entry = registry_values(UNINSTALL_KEY)
            self.assertEqual(entry["DisplayName"], "モジポン")
            self.assertEqual(entry["DisplayVersion"], os.environ["MOJIPON_VERSION"])
            self.assertEqual(entry["Publisher"], "The Mojipon developers")
            self.assertEqual(entry["DisplayIcon"].lower(), (programs + r"\mojipon.exe,0").lower())
            self.assertEqual(entry["UninstallString"].lower(),
                             f'"{programs}\\uninstall.exe"'.lower())
            stop_wine(installing_environment())

            with Drill(exe=target) as drill:
                drill.wait_for_lines(IDLE_LINES)
                drill.keys(*GAME_FIRST_ITEM)
                drill.wait_for_lines(["I", "正解数：0", "まちがえた数：0", None])
                drill.keys("i")
                drill.wait_for_lines(["Y", "正解数：1", "まちがえた数：0", None])
                drill.keys(*GAME_EXIT)
                self.assertEqual(drill.exit_status(), 0)

            # The uninstaller runs on from a copy of itself and returns at once.
            wine(programs + r"\uninstall.exe", "/S")
            wait_for(lambda: not os.path.exists(folder), "the program's folder to go",
                     timeout=60)
            self.assertFalse(os.path.exists(shortcut))
            self.assertIsNone(registry_values(UNINSTALL_KEY))
            self.assertEqual(files_named_after_the_program(), [])
        finally:
            stop_wine(installing_environment())

    def test_zip_holds_the_program_and_its_licence(self):
        with zipfile.ZipFile(os.environ["MOJIPON_ZIP"]) as archive:
            self.assertEqual(sorted(archive.namelist()), ["LICENSE", "mojipon.exe"])
            with open(os.environ["MOJIPON_EXE"], "rb") as program:
                self.assertEqual(archive.read("mojipon.exe"), program.read())


if __name__ == "__main__":
    unittest.main()
