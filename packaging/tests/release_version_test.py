"""Every artefact the build makes carries the project's one version: the Debian package's name
and control field, the AppStream release, the manual page and, when the Windows program is built,
its version resource, its manifest and the names of its installer and zip.

Usage: release_version_test.py BUILD_DIR CPACK VERSION [WINDOWS_BUILD_DIR]
"""

import glob
import gzip
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

BUILD, CPACK, VERSION = sys.argv[1:4]
WINDOWS = sys.argv[4] if len(sys.argv) > 4 else None
# The fixed part of a version resource begins with this signature, then the structure's version,
# then the file version's high and low 32 bits and the product version's.
FIXED_SIGNATURE = struct.pack("<I", 0xFEEF04BD)


def numbers(version):
    return [int(part) for part in version.split(".")]


def resource(exe, kind):
    return subprocess.run(["wrestool", "-x", "--raw", f"--type={kind}", exe], check=True, capture_output=True).stdout


def resource_text(data, key):
    """The value of a text in a version resource: the key and the value are UTF-16 and
    NUL-terminated, the value aligned to four bytes from the resource's start."""
    name = (key + "\0").encode("utf-16-le")
    start = data.index(name) + len(name)
    start += -start % 4
    end = start
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[start:end].decode("utf-16-le")


class Linux(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.stage = tempfile.TemporaryDirectory()
        subprocess.run(["cmake", "--install", BUILD, "--prefix", "/usr"], check=True, capture_output=True,
                       env=dict(os.environ, DESTDIR=cls.stage.name))

    @classmethod
    def tearDownClass(cls):
        cls.stage.cleanup()

    def test_debian_package(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([CPACK, "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", out], check=True,
                           capture_output=True)
            debs = glob.glob(os.path.join(glob.escape(out), "*.deb"))
            self.assertEqual(len(debs), 1, debs)
            self.assertRegex(os.path.basename(debs[0]), rf"^mojipon_{re.escape(VERSION)}_[a-z0-9]+\.deb$")
            field = subprocess.run(["dpkg-deb", "-f", debs[0], "Version"], check=True, capture_output=True,
                                   text=True).stdout.strip()
            self.assertEqual(field, VERSION)

    def test_metainfo_release(self):
        (metainfo,) = glob.glob(os.path.join(glob.escape(self.stage.name), "usr/share/metainfo/*.xml"))
        releases = ElementTree.parse(metainfo).findall("releases/release")
        self.assertEqual(releases[0].get("version"), VERSION)

    def test_manual_page(self):
        with gzip.open(os.path.join(self.stage.name, "usr/share/man/man6/mojipon.6.gz"), "rt") as page:
            heading = next(line for line in page if line.startswith(".TH "))
        self.assertIn(f'"mojipon {VERSION}"', heading)


@unittest.skipIf(WINDOWS is None, "the Windows program is not built")
class Windows(unittest.TestCase):
    def setUp(self):
        self.exe = os.path.join(WINDOWS, "mojipon.exe")

    def test_version_resource(self):
        data = resource(self.exe, 16)
        for key in ("FileVersion", "ProductVersion"):
            self.assertEqual(resource_text(data, key), VERSION, key)
        fixed = data.index(FIXED_SIGNATURE) + 8
        high, low = struct.unpack_from("<II", data, fixed)
        self.assertEqual([high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF], [*numbers(VERSION), 0])

    def test_manifest(self):
        manifest = ElementTree.fromstring(resource(self.exe, 24))
        identity = manifest.find("{urn:schemas-microsoft-com:asm.v1}assemblyIdentity")
        self.assertEqual(identity.get("version"), f"{VERSION}.0")

    def test_installer_and_zip_names(self):
        for name in (f"mojipon-{VERSION}-setup.exe", f"mojipon-{VERSION}-windows.zip"):
            self.assertTrue(os.path.isfile(os.path.join(WINDOWS, name)), name)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
