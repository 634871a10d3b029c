# SPDX-License-Identifier: MIT
"""What an installation of the game holds, relative to its prefix, and the checks every installed tree passes."""

import configparser
import gzip
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time

from course import GREEN, watch_flash
from harness import Game, XServer, centre, layout, near, project_version
from homepages import PAGES, HomePageChecks, shipped_languages
from opener import Opener

APP_ID = "io.github.tarnwick.Tarnwick"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
PROGRAM = "bin/tarnwick"
DESKTOP = f"share/applications/{APP_ID}.desktop"
METAINFO = f"share/metainfo/{APP_ID}.metainfo.xml"
MIME_PACKAGE = f"share/mime/packages/{APP_ID}.xml"
LAP_TYPE = "application/x-tarnwick-lap"
SCALABLE_ICON = "share/icons/hicolor/scalable/apps/tarnwick.svg"
HOME_PAGE = "share/tarnwick/index.html"
HOME_PAGES = [os.path.join(os.path.dirname(HOME_PAGE), page) for page in PAGES.values()]
LANGUAGES = tuple(shipped_languages())
MAN_PAGE = "share/man/man6/tarnwick.6.gz"
MAN_PAGES = {language: f"share/man/{language}/man6/tarnwick.6.gz" for language in LANGUAGES}
COPYRIGHT = "share/doc/tarnwick/copyright"
CHANGELOG = "share/doc/tarnwick/changelog.gz"
ICONS = {size: f"share/icons/hicolor/{size}x{size}/apps/tarnwick.png" for size in ICON_SIZES}
FILES = sorted([PROGRAM, DESKTOP, METAINFO, MIME_PACKAGE, SCALABLE_ICON, *HOME_PAGES, MAN_PAGE, *MAN_PAGES.values(), COPYRIGHT, CHANGELOG,
                *ICONS.values()])
# Debian's games live in /usr/games, which is on a user's PATH (not root's): the home page is still ../share.
GAMES_PROGRAM = "games/tarnwick"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise AssertionError(f"{path} is not a PNG image")
    return struct.unpack(">II", head[16:24])


def hardening_faults(binary):
    """What the binary lacks of a hardened build: PIE, full RELRO, fortified calls, the stack protector."""
    def readelf(*options):
        return subprocess.run(["readelf", "-W", *options, binary], capture_output=True, text=True, check=True).stdout
    header, dynamic, segments, symbols = readelf("-h"), readelf("-d"), readelf("-l"), readelf("--dyn-syms")
    checks = {
        "not a position-independent executable": re.search(r"Type:\s+DYN ", header)
        and re.search(r"\(FLAGS_1\)\s+Flags:.*\bPIE\b", dynamic),
        "no BIND_NOW: partial RELRO": re.search(r"\(FLAGS\)\s+.*\bBIND_NOW\b", dynamic),
        "no GNU_RELRO segment": "GNU_RELRO" in segments,
        "no fortified calls (__*_chk)": re.search(r"\b__\w+_chk\b", symbols),
        "no stack protector": "__stack_chk_fail" in symbols,
    }
    return [fault for fault, present in checks.items() if not present]


# A lap as the game exports it, to the extension and the fields (the type is told by the name's extension).
EXPORTED_LAP = ('{"bugSize":"Easy","date":"2026-12-31T18:04:05","distance":1530,"format":"tarnwick-lap",'
                '"penalty":false,"places":[0,504,346,518,329],"player":"Maria","timeMs":42345,"version":1}')


def desktop_view(env, *query):
    """What xdg-mime answers with env's data folders, outside any desktop session."""
    variables = {"PATH": "/usr/bin:/bin", **env}
    done = subprocess.run(["xdg-mime", "query", *query], env=variables, capture_output=True, text=True, timeout=30)
    return done.stdout.strip() if done.returncode == 0 else f"failed: {done.stderr.strip()}"


def exported_lap(folder):
    path = os.path.join(folder, "Tarnwick Easy 00-42.345.tarnwick-lap")
    with open(path, "w", encoding="utf-8") as f:
        f.write(EXPORTED_LAP)
    return path


def files_under(prefix):
    return sorted(os.path.relpath(os.path.join(d, f), prefix) for d, _, files in os.walk(prefix) for f in files)


class InstalledTreeChecks(HomePageChecks):
    """Mixed into a TestCase whose `prefix` is an installed tree holding FILES."""

    prefix = None
    program = PROGRAM

    @property
    def page_folder(self):
        return self.path(os.path.dirname(HOME_PAGE))

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def test_program_is_executable(self):
        self.assertTrue(os.access(self.path(self.program), os.X_OK), "the program is not executable")

    def test_icons_at_every_size(self):
        self.assertEqual({size: png_size(self.path(icon)) for size, icon in ICONS.items()},
                         {size: (size, size) for size in ICON_SIZES})
        with open(self.path(SCALABLE_ICON), encoding="utf-8") as f:
            self.assertRegex(f.read(), r"<svg[^>]*viewBox=")

    def test_desktop_entry_validates_and_names_what_was_installed(self):
        done = subprocess.run(["desktop-file-validate", self.path(DESKTOP)], capture_output=True, text=True)
        self.assertEqual((done.returncode, done.stdout + done.stderr), (0, ""), "desktop-file-validate")
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.path(DESKTOP), encoding="utf-8")
        keys = entry["Desktop Entry"]
        self.assertEqual(keys["Type"], "Application")
        # Found on the PATH, whether the program is in bin/ or in Debian's /usr/games.
        self.assertEqual(keys["Exec"], os.path.basename(self.program) + " %f", "a lap file opened with it")
        self.assertEqual(keys["MimeType"], LAP_TYPE + ";")
        self.assertEqual(keys["TryExec"], os.path.basename(self.program))
        self.assertEqual(keys["Icon"], "tarnwick", "the icons' name in the hicolor theme")
        self.assertEqual(keys["StartupWMClass"], "tarnwick", "the window's WM_CLASS, for the task switcher")
        self.assertIn("Game", keys["Categories"].split(";"))
        self.assertTrue(keys["Keywords"].strip(";"), "keywords for the menu's search")
        for language in LANGUAGES:
            for key in ("Name", "GenericName", "Comment", "Keywords"):
                self.assertIn(f"{key}[{language}]", keys, "the menu's text in the game's languages")
        self.assertEqual((keys["Comment"], keys["Comment[de]"]),
                         ("Steer a bug through five gates against the clock",
                          "Steuern Sie einen Käfer gegen die Uhr durch fünf Tore"))

    def test_metainfo_validates_and_launches_the_entry(self):
        done = subprocess.run(["appstreamcli", "validate", "--no-net", "--explain", self.path(METAINFO)],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertNotRegex(done.stdout, r"(?m)^[EW]:", "errors or warnings")
        with open(self.path(METAINFO), encoding="utf-8") as f:
            text = f.read()
        self.assertIn(f"<id>{APP_ID}</id>", text)
        self.assertIn(f'<launchable type="desktop-id">{os.path.basename(DESKTOP)}</launchable>', text)
        self.assertRegex(text, rf'<release version="{re.escape(project_version())}"')
        self.assertRegex(text, rf"<provides>(.|\n)*<mediatype>{LAP_TYPE}</mediatype>(.|\n)*</provides>")
        for language in LANGUAGES:
            self.assertRegex(text, f'<summary xml:lang="{language}">', "the software centre's text in the game's languages")
            self.assertRegex(text, f'<p xml:lang="{language}">')

    def test_lap_files_are_of_the_games_type_and_open_with_it(self):
        # The installed share/ as the system's data folder, with the caches Debian's triggers make from it.
        work = tempfile.mkdtemp(prefix="tarnwick-mime-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        share = os.path.join(work, "share")
        shutil.copytree(self.path("share"), share)
        subprocess.run(["update-mime-database", os.path.join(share, "mime")], check=True, capture_output=True)
        subprocess.run(["update-desktop-database", os.path.join(share, "applications")], check=True, capture_output=True)
        home = os.path.join(work, "home")
        env = {"HOME": home, "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CONFIG_HOME": os.path.join(home, "config"),
               "XDG_DATA_DIRS": share}
        self.assertEqual(desktop_view(env, "filetype", exported_lap(work)), LAP_TYPE)
        self.assertEqual(desktop_view(env, "default", LAP_TYPE), os.path.basename(DESKTOP))
        with open(self.path(MIME_PACKAGE), encoding="utf-8") as f:
            text = f.read()
        self.assertIn('<glob pattern="*.tarnwick-lap"/>', text)
        for language in LANGUAGES:
            self.assertIn(f'<comment xml:lang="{language}">', text, "the type's name in the game's languages")

    def test_man_page_reads(self):
        done = subprocess.run(["man", "--warnings", "-P", "cat", "-l", self.path(MAN_PAGE)], capture_output=True,
                              text=True, env={**os.environ, "MANWIDTH": "80"})
        self.assertEqual((done.returncode, done.stderr), (0, ""), "man -l")
        self.assertRegex(done.stdout, r"(?m)^NAME\s+tarnwick - ")
        self.assertIn("--version", done.stdout)
        sections = dict(re.findall(r"(?ms)^([A-Z][A-Z ]+)\n(.*?)(?=^[A-Z]|\Z)", done.stdout))
        self.assertEqual(re.findall(r"(?m)^ {7}(\d)\s", sections.get("EXIT STATUS", "")), ["0", "1", "2"])
        for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                         "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "LANGUAGE, LC_ALL, LC_MESSAGES, LANG"):
            self.assertRegex(sections.get("ENVIRONMENT", ""), rf"(?m)^ {{7}}{variable}$")
        self.assertIn("/usr/games/tarnwick", sections.get("FILES", ""))
        # The menu's items keep their ellipsis, as three dots where the terminal's locale has no such character.
        for locale, ellipsis in (("C.UTF-8", "\u2026"), ("C", "...")):
            done = subprocess.run(["man", "--warnings", "-P", "cat", "-l", self.path(MAN_PAGE)], capture_output=True,
                                  text=True, env={**os.environ, "MANWIDTH": "80", "LC_ALL": locale})
            self.assertEqual((done.returncode, done.stderr), (0, ""), f"man -l under LC_ALL={locale}")
            self.assertRegex(done.stdout, rf"Best\s+laps{re.escape(ellipsis)}", f"the ellipsis under LC_ALL={locale}")

    def test_translated_man_pages_read_and_man_finds_them(self):
        english = subprocess.run(["man", "-P", "cat", "-l", self.path(MAN_PAGE)], capture_output=True, text=True,
                                 env={**os.environ, "MANWIDTH": "80"}).stdout
        for language, page in MAN_PAGES.items():
            with self.subTest(language=language):
                done = subprocess.run(["man", "--warnings", "-P", "cat", "-l", self.path(page)], capture_output=True,
                                      text=True, env={**os.environ, "MANWIDTH": "80"})
                self.assertEqual((done.returncode, done.stderr), (0, ""), "man -l")
                self.assertIn("--records", done.stdout)
                self.assertIn("XDG_DATA_HOME", done.stdout)
                self.assertNotEqual(done.stdout.splitlines()[2:4], english.splitlines()[2:4], "the page's first section translated")
        found = subprocess.run(["man", "-L", "de", "-w", "tarnwick"], capture_output=True, text=True,
                               env={**os.environ, "MANPATH": self.path("share/man"), "LANG": "de_DE.UTF-8"})
        self.assertEqual(found.stdout.strip(), self.path(MAN_PAGES["de"]), found.stderr)
        shown = subprocess.run(["man", "-L", "de", "-P", "cat", "tarnwick"], capture_output=True, text=True,
                               env={**os.environ, "MANPATH": self.path("share/man"), "MANWIDTH": "80"})
        self.assertRegex(shown.stdout, r"(?m)^BESCHREIBUNG$")

    def test_home_page_and_copyright_name_the_game(self):
        with open(self.path(HOME_PAGE), encoding="utf-8") as f:
            page = f.read()
        self.assertRegex(page, r"<title>Tarnwick")
        for topic in ("Easy", "Harder", "Expert", "10 minute penalty", "records.json"):
            self.assertIn(topic, page)
        icon = re.search(r'<img src="([^"]+)"', page).group(1)
        self.assertTrue(os.path.isfile(os.path.join(os.path.dirname(self.path(HOME_PAGE)), icon)), icon)
        with open(self.path(COPYRIGHT), encoding="utf-8") as f:
            self.assertRegex(f.read(), r"^Format: https://www\.debian\.org/doc/packaging-manuals/copyright-format/")
        with gzip.open(self.path(CHANGELOG), "rt", encoding="utf-8") as f:
            self.assertRegex(f.readline(), rf"^tarnwick \({re.escape(project_version())}\) ")


def race_a_lap(test, binary, player_data, prefix):
    """The installed program in a private X server: the course shown, the credit line opening the installed home page,
    and a lap (backwards from home over the End line, with the penalty) kept in player_data."""
    xserver = XServer().start()
    test.addCleanup(xserver.stop)
    game = Game(xserver, binary=binary, env={"XDG_DATA_HOME": player_data})
    test.addCleanup(game.stop)
    opener = Opener()
    test.addCleanup(opener.remove)
    opener.install(game)
    game.start()
    controls = layout()["controls"]
    posts = [centre(controls[f"Shape{n}"]) for n in range(1, 11)]
    game.wait_for(lambda p: all(near(p.pixel(*post), GREEN) for post in posts), "the ten green posts")
    test.assertEqual(opener.click_credit(game), "file://" + os.path.join(prefix, HOME_PAGE))
    records = os.path.join(player_data, "tarnwick", "records.json")
    game.click(*centre(controls["StartBtn"]))
    _, after = watch_flash(game)
    # The speed slider's thumb, its lightest pixels: clicked, the slider takes the arrows.
    bar = controls["VBar"]
    light = [xy for xy, rgb in after.pixels(bar["left"], bar["top"], bar["left"] + bar["width"],
                                             bar["top"] + bar["height"]) if min(rgb) >= 245]
    test.assertTrue(light, "no thumb found on the speed slider")
    game.click(sum(x for x, _ in light) // len(light), sum(y for _, y in light) // len(light))
    game.keydown("Down")
    deadline = time.monotonic() + 10
    while not os.path.exists(records) and time.monotonic() < deadline:
        time.sleep(0.05)
    game.keyup("Down")
    test.assertTrue(os.path.exists(records), "no lap written 10 s after holding Down from the start")
    test.assertEqual(game.close(), 0)
    test.assertEqual(game.unexpected_output(), [])
