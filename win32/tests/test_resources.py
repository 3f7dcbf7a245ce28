"""The built executable's own resources, read back with icoutils: the icon in every size, the version
and the manifest that asks for per-monitor density, themed boxes and names the Windows versions."""

import os
import re
import struct
import subprocess
import tempfile
import unittest

ICON_SIZES = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256}
LICENSE = os.path.join(os.path.dirname(__file__), "..", "..", "LICENSE")


def resource(kind, name=None):
    """The raw bytes of one resource of the executable."""
    command = ["wrestool", "-x", "--raw", f"--type={kind}"] + ([f"--name={name}"] if name else [])
    return subprocess.run(command + [os.environ["MOJIPON_EXE"]], check=True,
                          stdout=subprocess.PIPE, timeout=30).stdout


def version_blocks(data, offset=0, end=None):
    """Walks a version resource: yields (key, value bytes, is text) for every block in it."""
    end = len(data) if end is None else end
    while offset + 6 <= end:
        length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if is_text else value_length
        yield key, data[value_start:value_start + value_size], is_text
        children = (value_start + value_size + 3) & ~3
        yield from version_blocks(data, children, offset + length)
        offset = (offset + length + 3) & ~3


class ResourcesTest(unittest.TestCase):
    def test_icon_in_every_size(self):
        with tempfile.TemporaryDirectory() as folder:
            icon = os.path.join(folder, "mojipon.ico")
            subprocess.run(["wrestool", "-x", "--type=group_icon", "--name=1", "-o", icon,
                            os.environ["MOJIPON_EXE"]], check=True, timeout=30)
            listing = subprocess.run(["icotool", "-l", icon], check=True, text=True,
                                     stdout=subprocess.PIPE, timeout=30).stdout
        sizes = {(int(width), int(height)) for width, height in
                 re.findall(r"--width=(\d+) --height=(\d+)", listing)}
        self.assertEqual(sizes, {(size, size) for size in ICON_SIZES}, listing)

    def test_version(self):
        blocks = list(version_blocks(resource("version", 1)))
        texts = {key: value.decode("utf-16-le").rstrip("\0") for key, value, is_text in blocks
                 if is_text and value}
        with open(LICENSE, encoding="utf-8") as licence:
            copyright_line = next(line.strip() for line in licence if line.startswith("Copyright"))
        self.assertEqual(texts["ProductName"], "モジポン")
        self.assertEqual(texts["FileDescription"], "モジポン")
        self.assertEqual(texts["ProductVersion"], os.environ["MOJIPON_VERSION"])
        self.assertEqual(texts["FileVersion"], os.environ["MOJIPON_VERSION"])
        self.assertEqual(texts["LegalCopyright"], copyright_line)
        fixed = next(value for key, value, _ in blocks if key == "VS_VERSION_INFO")
        signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
        self.assertEqual(signature, 0xFEEF04BD)
        parts = [int(part) for part in os.environ["MOJIPON_VERSION"].split(".")]
        major, minor, patch, tweak = (parts + [0, 0, 0])[:4]
        packed = (major << 16 | minor, patch << 16 | tweak)
        self.assertEqual((file_ms, file_ls, product_ms, product_ls), packed * 2)

    def test_manifest(self):
        manifest = resource(24, 1).decode("utf-8")
        self.assertIn("<dpiAwareness", manifest)
        self.assertRegex(manifest, r"<dpiAwareness[^>]*>PerMonitorV2</dpiAwareness>")
        self.assertRegex(manifest, r'name="Microsoft.Windows.Common-Controls"\s+version="6\.0\.0\.0"')
        # Windows 10 and 11.
        self.assertIn('supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"', manifest)


if __name__ == "__main__":
    unittest.main()
