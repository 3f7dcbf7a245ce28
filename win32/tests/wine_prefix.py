"""Makes (create) or removes (remove) the Wine the end-to-end tests run in, under MOJIPON_WINE_DIR:
the locales the tests run Wine in (ja_JP.UTF-8, ANSI code page 932, and en_US.UTF-8, 1252) and a
fresh Wine prefix."""

import os
import shutil
import subprocess
import sys

import wine_desktop

# Windows are not left to a window manager: there is none, and each closed box would stall. The
# window's two faces are not installed here; a proportional Japanese font stands in for both.
REGISTRY = [
    (r"HKCU\Software\Wine\X11 Driver", "Managed", "N"),
    (r"HKCU\Software\Wine\Fonts\Replacements", "ＭＳ Ｐゴシック", "IPAPGothic"),
    (r"HKCU\Software\Wine\Fonts\Replacements", "ＤＦPOP体", "IPAPGothic"),
]


def create():
    wine_desktop.require_tools()
    for name in wine_desktop.LOCALES:
        locale = os.path.join(wine_desktop.wine_dir(), "locale", name)
        if not os.path.isdir(locale):
            os.makedirs(os.path.dirname(locale), exist_ok=True)
            language, charset = name.split(".")
            subprocess.run(["localedef", "-i", language, "-f", charset, locale], check=True)
    remove()
    environment = wine_desktop.wine_environment()
    # No Mono or Gecko: the program needs neither, and installing them would ask for a download.
    environment["WINEDLLOVERRIDES"] = "mscoree,mshtml="
    subprocess.run([wine_desktop.WINE, "wineboot", "-i"], env=environment, check=True,
                   timeout=240)
    for key, name, value in REGISTRY:
        subprocess.run([wine_desktop.WINE, "reg", "add", key, "/v", name, "/d", value, "/f"],
                       env=environment, check=True, stdout=subprocess.DEVNULL, timeout=60)
    # The registry is written when the wineserver ends.
    subprocess.run([wine_desktop.WINESERVER, "-w"], env=environment, check=True, timeout=60)


def remove():
    shutil.rmtree(os.path.join(wine_desktop.wine_dir(), "prefix"), ignore_errors=True)


if __name__ == "__main__":
    {"create": create, "remove": remove}[sys.argv[1]]()
