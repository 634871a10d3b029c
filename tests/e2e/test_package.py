# SPDX-License-Identifier: MIT
"""The Debian packages built from debian/ by scripts/package.sh: lintian --pedantic finds no error, warning or
hardening tag in the source and binary packages, the binary is hardened, a second build in another folder gives the same bytes, `apt-get install`
installs every file of the game, the installed /usr/games/tarnwick shows the course, opens its home page and keeps
a lap, and `apt-get purge` takes every file away but the player's own. Needs root, as CI has; elsewhere it is
skipped."""

import fcntl
import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import REPO  # noqa: E402
from installed import (DESKTOP, FILES, GAMES_PROGRAM, LAP_TYPE, METAINFO, PROGRAM, InstalledTreeChecks,  # noqa: E402
                       desktop_view, exported_lap, hardening_faults, race_a_lap)

PACKAGE = "tarnwick"
PREFIX = "/usr"
SKIPPED = 77  # ctest's SKIP_RETURN_CODE for the e2e tests
# Other test runs on the machine install and remove the same package: one at a time.
LOCK = os.path.join(tempfile.gettempdir(), "tarnwick-package-test.lock")
APT = ["apt-get", "-o", "DPkg::Lock::Timeout=600", "-y", "-q"]
# What debhelper adds to the installation: the packaging's change log and the stated lintian overrides.
PACKAGE_FILES = sorted([f if f != PROGRAM else GAMES_PROGRAM for f in FILES]
                       + ["share/doc/tarnwick/changelog.Debian.gz", "share/lintian/overrides/tarnwick"])


def run(args, timeout=600, **kwargs):
    done = subprocess.run(args, capture_output=True, text=True, timeout=timeout,
                          env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"}, **kwargs)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} failed ({done.returncode}):\n{done.stdout}{done.stderr}")
    return done.stdout


def archive():
    """The Debian archive this machine installs from, for a new chroot."""
    for path in glob.glob("/etc/apt/sources.list.d/*.sources"):
        found = re.search(r"(?m)^URIs:\s*(\S+)", open(path, encoding="utf-8").read())
        if found:
            return found.group(1)
    return "http://deb.debian.org/debian"


def status():
    done = subprocess.run(["dpkg-query", "-W", "-f=${db:Status-Status}", PACKAGE], capture_output=True, text=True)
    return done.stdout or "not-installed"


def build(folder):
    """The packages of this tree, built in a copy of it under folder: {file name: path}."""
    # At the lowest priority: the real-window tests running beside it keep their timing.
    run(["nice", "-n", "19", os.path.join(REPO, "scripts", "package.sh"), folder], timeout=1200)
    return {os.path.basename(p): p for p in glob.glob(os.path.join(folder, "*.deb"))}


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class PackageTest(InstalledTreeChecks, unittest.TestCase):
    prefix = PREFIX
    program = GAMES_PROGRAM

    @classmethod
    def setUpClass(cls):
        cls.workdir = tempfile.mkdtemp(prefix="tarnwick-package-")
        cls.lock = None
        cls.installed_here = False
        try:
            cls.debs = build(os.path.join(cls.workdir, "first"))
            (cls.deb,) = [p for name, p in cls.debs.items() if re.fullmatch(rf"{PACKAGE}_[^_]+_[^_]+\.deb", name)]
            (changes,) = glob.glob(os.path.join(cls.workdir, "first", "*.changes"))
            cls.lintian = subprocess.run(["lintian", "--pedantic", "-I", "--show-overrides", "--tag-display-limit",
                                          "0", changes], capture_output=True, text=True, timeout=300)
            cls.unpacked = os.path.join(cls.workdir, "unpacked")
            run(["dpkg-deb", "-x", cls.deb, cls.unpacked])
            # The player's data folder outlives the package and every X server of the tests.
            cls.player_data = os.path.join(cls.workdir, "player")
            cls.lock = open(LOCK, "w")
            fcntl.flock(cls.lock, fcntl.LOCK_EX)
            if status() != "not-installed":
                raise unittest.SkipTest(f"the {PACKAGE} package is on this machine ({status()}); the test would "
                                        "replace and purge it")
            run(APT + ["install", cls.deb])
            cls.installed_here = True
            cls.listed = sorted(p for p in run(["dpkg-query", "-L", PACKAGE]).splitlines()
                                if os.path.isfile(p) or os.path.islink(p))
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        try:
            if cls.installed_here and status() != "not-installed":
                run(APT + ["purge", PACKAGE])
        finally:
            shutil.rmtree(cls.workdir, ignore_errors=True)
            if cls.lock is not None:
                cls.lock.close()

    def test_lintian_pedantic_finds_no_error_warning_or_hardening_tag(self):
        report = self.lintian.stdout + self.lintian.stderr
        self.assertEqual(self.lintian.returncode, 0, report)
        self.assertEqual([line for line in self.lintian.stdout.splitlines() if re.match(r"[EW]: ", line)], [], report)
        # Not even overridden.
        self.assertNotRegex(self.lintian.stdout, r"(?m)^\w: [^ ]+: hardening-", report)

    def test_binary_is_hardened(self):
        self.assertEqual(hardening_faults(os.path.join(self.unpacked, "usr", GAMES_PROGRAM)), [])

    def test_control_fields(self):
        fields = {name: run(["dpkg-deb", "-f", self.deb, name]).strip()
                  for name in ("Section", "Homepage", "Depends", "Recommends")}
        self.assertEqual(fields["Section"], "games")
        self.assertRegex(fields["Homepage"], r"^https://")
        for package in ("libqt6widgets6", "libasound2", "libc6", "fonts-liberation2", "fonts-comic-neue"):
            self.assertRegex(fields["Depends"], rf"(^|, ){package}( |,|$)")
        # The private Qt API the display code uses holds for one Qt release: bookworm's name for it, or newer ones'.
        self.assertRegex(fields["Depends"], r"(^|, )qt6-base-(private-)?abi \(= [0-9][^)]*\)")
        for package in ("qt6-wayland", "qt6-translations-l10n"):
            self.assertRegex(fields["Recommends"], rf"(^|, ){package}( |,|$)")

    def test_debug_symbols_package_holds_the_binarys_build_id(self):
        dbgsym = [p for name, p in self.debs.items() if name.startswith(f"{PACKAGE}-dbgsym_")]
        self.assertEqual(len(dbgsym), 1, sorted(self.debs))
        build_id = re.search(r"Build ID: ([0-9a-f]{40})",
                             run(["readelf", "-nW", os.path.join(self.unpacked, "usr", GAMES_PROGRAM)])).group(1)
        self.assertIn(f"./usr/lib/debug/.build-id/{build_id[:2]}/{build_id[2:]}.debug",
                      run(["dpkg-deb", "-c", dbgsym[0]]))

    def test_second_build_in_another_folder_gives_the_same_bytes(self):
        again = build(os.path.join(self.workdir, "second"))
        self.assertEqual({name: digest(p) for name, p in again.items()},
                         {name: digest(p) for name, p in self.debs.items()})

    def test_installs_exactly_the_game_files(self):
        self.assertEqual(self.listed, [os.path.join(PREFIX, f) for f in PACKAGE_FILES])

    def test_the_system_knows_the_lap_files_type_after_install(self):
        # The package's triggers (shared-mime-info's, desktop-file-utils') updated the system's caches.
        home = tempfile.mkdtemp(prefix="tarnwick-home-")
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        env = {"HOME": home, "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CONFIG_HOME": os.path.join(home, "config")}
        self.assertEqual(desktop_view(env, "filetype", exported_lap(home)), LAP_TYPE)
        self.assertEqual(desktop_view(env, "default", LAP_TYPE), os.path.basename(DESKTOP))

    def test_installed_program_shows_the_course_opens_its_home_page_and_keeps_a_lap(self):
        race_a_lap(self, os.path.join(PREFIX, GAMES_PROGRAM), self.player_data, PREFIX)

    def test_builds_in_a_clean_chroot_with_only_its_build_depends_and_passes_its_tests(self):
        # A new Debian of this machine's release from its own archive, the source package unpacked in it, apt given
        # only the Build-Depends to install, then the build with its tests, as a build daemon makes it.
        if not shutil.which("debootstrap"):
            self.skipTest("debootstrap is not installed")
        release = re.search(r"(?m)^VERSION_CODENAME=(\w+)", open("/etc/os-release", encoding="utf-8").read()).group(1)
        chroot = os.path.join(self.workdir, "chroot")
        run(["debootstrap", "--variant=buildd", release, chroot, archive()], timeout=900)
        build = os.path.join(chroot, "build")
        os.makedirs(build)
        (dsc,) = glob.glob(os.path.join(self.workdir, "first", "*.dsc"))
        for f in glob.glob(os.path.join(self.workdir, "first", "tarnwick_*.tar.xz")) + [dsc]:
            shutil.copy(f, build)
        script = (f"cd /build && dpkg-source -x {os.path.basename(dsc)} src && "
                  "apt-get -o DPkg::Lock::Timeout=600 build-dep -y -q ./src && cd src && dpkg-buildpackage -us -uc -b")
        # The build's tests read /proc; the mount goes with the private mount namespace.
        log = run(["unshare", "--mount", "--fork", "sh", "-c",
                   f'mount -t proc proc "{chroot}/proc" && exec chroot "{chroot}" sh -c "$0" 2>&1', script], timeout=1500)
        self.assertRegex(log, r"100% tests passed, 0 tests failed out of \d+", "the package's own tests in its build")
        (built,) = glob.glob(os.path.join(build, "src", "obj-*", "share", "metainfo", "*.metainfo.xml"))
        with open(built, encoding="utf-8") as f, open(glob.glob(os.path.join(self.unpacked, "usr", METAINFO))[0],
                                                       encoding="utf-8") as g:
            self.assertEqual(f.read().count("xml:lang="), g.read().count("xml:lang="),
                             "the clean build's metainfo has every translation the host's has")
        (deb,) = glob.glob(os.path.join(build, f"{PACKAGE}_*.deb"))
        self.assertRegex(run(["dpkg-deb", "-f", deb, "Depends"]), r"(^|, )qt6-base-(private-)?abi \(= ")

    def test_autopkgtest_of_the_installed_package(self):
        # debian/tests as the archive's test runner runs them, on this machine (the null runner): the package and the
        # tests' Depends installed by apt, then the installed game raced.
        done = subprocess.run(["autopkgtest", self.deb, REPO, "--", "null"], capture_output=True, text=True,
                              timeout=900, env={**os.environ, "DEBIAN_FRONTEND": "noninteractive"})
        self.assertEqual(done.returncode, 0, done.stdout[-4000:] + done.stderr[-4000:])
        self.assertRegex(done.stdout + done.stderr, r"(?m)^installed-game\s+PASS")

    def test_purge_leaves_nothing_but_the_players_data(self):
        kept = {p: digest(p) for p in glob.glob(os.path.join(self.player_data, "**"), recursive=True)
                if os.path.isfile(p)}
        self.assertTrue(kept, "no player's data: the installed game kept no lap before")
        run(APT + ["purge", PACKAGE])
        self.assertEqual(status(), "not-installed")
        self.assertEqual([p for p in self.listed if os.path.lexists(p)], [])
        for folder in ("share/tarnwick", "share/doc/tarnwick"):
            self.assertFalse(os.path.lexists(os.path.join(PREFIX, folder)), folder)
        self.assertEqual({p: digest(p) for p in kept if os.path.isfile(p)}, kept)


def load_tests(loader, tests, pattern):
    # The purge must come after every check of the installation, whatever the names sort to.
    suite = unittest.TestSuite()
    last = ("test_installed_program_shows_the_course_opens_its_home_page_and_keeps_a_lap",
            "test_autopkgtest_of_the_installed_package", "test_purge_leaves_nothing_but_the_players_data")
    for name in sorted(loader.getTestCaseNames(PackageTest), key=lambda n: last.index(n) + 1 if n in last else 0):
        suite.addTest(PackageTest(name))
    return suite


if __name__ == "__main__":
    if os.geteuid() != 0:
        print("skipped: installing the Debian package needs root (CI runs as root)", file=sys.stderr)
        sys.exit(SKIPPED)
    result = unittest.main(exit=False).result
    if result.wasSuccessful() and result.testsRun and len(result.skipped) == result.testsRun:
        sys.exit(SKIPPED)
    sys.exit(0 if result.wasSuccessful() else 1)
