"""The Debian package of the tested build: lintian finds no error, `apt-get install ./….deb` installs every file of
the game, the installed /usr/bin/tarnwick shows the course and opens its home page, and `apt-get remove` takes
every file away again. Needs root, as CI has; elsewhere it is skipped."""

import fcntl
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from course import GREEN  # noqa: E402
from harness import Game, XServer, centre, layout, near  # noqa: E402
from installed import FILES, HOME_PAGE, PROGRAM, InstalledTreeChecks  # noqa: E402
from opener import Opener  # noqa: E402

PACKAGE = "tarnwick"
PREFIX = "/usr"
SKIPPED = 77  # ctest's SKIP_RETURN_CODE for the e2e tests
# Other test runs on the machine install and remove the same package: one at a time.
LOCK = os.path.join(tempfile.gettempdir(), "tarnwick-package-test.lock")
APT = ["apt-get", "-o", "DPkg::Lock::Timeout=600", "-y", "-q"]


def run(args, timeout=600):
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout,
                          env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} failed ({done.returncode}):\n{done.stdout}{done.stderr}")
    return done.stdout


def installed():
    done = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", PACKAGE], capture_output=True, text=True)
    return done.stdout == "installed"


class PackageTest(InstalledTreeChecks, unittest.TestCase):
    prefix = PREFIX

    @classmethod
    def setUpClass(cls):
        cls.lock = open(LOCK, "w")
        fcntl.flock(cls.lock, fcntl.LOCK_EX)
        cls.workdir = tempfile.mkdtemp(prefix="tarnwick-package-")
        try:
            run(["cpack", "--config", os.path.join(os.environ["TARNWICK_BUILD"], "CPackConfig.cmake"),
                 "-B", cls.workdir], timeout=300)
            (cls.deb,) = glob.glob(os.path.join(cls.workdir, f"{PACKAGE}_*.deb"))
            cls.lintian = subprocess.run(["lintian", "--no-tag-display-limit", cls.deb], capture_output=True,
                                         text=True, timeout=300)
            run(APT + ["install", cls.deb])
            cls.listed = sorted(p for p in run(["dpkg-query", "-L", PACKAGE]).splitlines()
                                if os.path.isfile(p) or os.path.islink(p))
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            if installed():
                run(APT + ["remove", PACKAGE])
        finally:
            shutil.rmtree(cls.workdir, ignore_errors=True)
            cls.lock.close()

    def test_lintian_reports_no_error(self):
        errors = [line for line in self.lintian.stdout.splitlines() if line.startswith("E:")]
        self.assertEqual(errors, [], self.lintian.stdout + self.lintian.stderr)

    def test_installs_exactly_the_game_files(self):
        self.assertEqual(self.listed, [os.path.join(PREFIX, f) for f in FILES])

    def test_depends_on_the_libraries_and_the_fonts(self):
        depends = run(["dpkg-deb", "-f", self.deb, "Depends"])
        for package in ("libqt6widgets6", "libasound2", "libc6", "fonts-liberation2", "fonts-comic-neue"):
            self.assertRegex(depends, rf"(^|, ){package}( |,|$)")

    def test_installed_program_shows_the_course_and_opens_its_home_page(self):
        xserver = XServer().start()
        self.addCleanup(xserver.stop)
        game = Game(xserver, binary=os.path.join(PREFIX, PROGRAM))
        self.addCleanup(game.stop)
        opener = Opener()
        self.addCleanup(opener.remove)
        opener.install(game)
        game.start()
        posts = [centre(layout()["controls"][f"Shape{n}"]) for n in range(1, 11)]
        game.wait_for(lambda p: all(near(p.pixel(*post), GREEN) for post in posts), "the ten green posts")
        self.assertEqual(opener.click_credit(game), "file://" + os.path.join(PREFIX, HOME_PAGE))
        self.assertEqual(game.close(), 0)
        self.assertEqual(game.unexpected_output(), [])

    def test_remove_leaves_none_of_its_files(self):
        run(APT + ["remove", PACKAGE])
        self.assertFalse(installed())
        self.assertEqual([p for p in self.listed if os.path.lexists(p)], [])


def load_tests(loader, tests, pattern):
    # Removal must come after every check of the installation, whatever the names sort to.
    suite = unittest.TestSuite()
    names = loader.getTestCaseNames(PackageTest)
    for name in sorted(names, key=lambda n: n == "test_remove_leaves_none_of_its_files"):
        suite.addTest(PackageTest(name))
    return suite


if __name__ == "__main__":
    if os.geteuid() != 0:
        print("skipped: installing the Debian package needs root (CI runs as root)", file=sys.stderr)
        sys.exit(SKIPPED)
    if installed():
        print(f"skipped: the {PACKAGE} package is already installed on this machine; the test would replace "
              "and remove it", file=sys.stderr)
        sys.exit(SKIPPED)
    unittest.main()
