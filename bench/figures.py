#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the race, start-up and memory benchmarks beside their floors in one run and prints each figure as a
ratio against its floor.  Usage: figures.py BIN_DIR XSERVER_PID PASSES STARTS"""
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

bin_dir, xserver_pid, passes, starts = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
game, reference = f"{bin_dir}/app/tarnwick", f"{bin_dir}/bench/bench_minimal"
floor = f"{bin_dir}/bench/bench_floor"     # the same window as plain Qt Widgets


def run(*command, scale=None, env=None):
    """Runs a benchmark, echoes its command and output, returns the output; env: settings beside the inherited."""
    given = dict(env or {})
    if scale:
        given["QT_SCALE_FACTOR"] = str(scale)
    env = dict(os.environ, **given)
    for name in ("WAYLAND_DISPLAY",):
        if name not in given:
            env.pop(name, None)
    shown = " ".join(f"{k}={v}" for k, v in given.items())
    print(f"\n$ {shown + ' ' if shown else ''}{' '.join(command)}", flush=True)
    out = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True, env=env).stdout
    print(out, end="", flush=True)
    return out


def number(pattern, text):
    found = re.search(pattern, text)
    if not found:
        sys.exit(f"figures.py: no '{pattern}' in the output above")
    return float(found.group(1))


def p99(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, math.ceil(0.99 * len(ordered)) - 1)]


def spread(values, unit, digits=1):
    return f"{statistics.median(values):.{digits}f} {unit} ({min(values):.{digits}f}-{max(values):.{digits}f})"


def race_beside_sleep(env=None, xserver=xserver_pid):
    """The race and, in the same seconds, the bare sleep loop in a process of its own: (output, the loop's median
    and p99 period over the race's window)."""
    with tempfile.NamedTemporaryFile("r", suffix=".txt") as stamps:
        sleeper = subprocess.Popen([f"{bin_dir}/bench/bench_sleep", "600"], stdout=stamps)
        try:
            out = run(f"{bin_dir}/bench/bench_race", str(passes), *([xserver] if xserver else []), env=env)
        finally:
            sleeper.terminate()
            sleeper.wait()
        starts_at = [float(line) for line in open(stamps.name) if line.strip()]
    window = re.search(r"race window\s+([\d.]+) ([\d.]+)", out)
    first, last = float(window.group(1)), float(window.group(2))
    periods = [1e3 * (b - a) for a, b in zip(starts_at, starts_at[1:]) if a >= first and b <= last]
    if len(periods) < 10:
        sys.exit("figures.py: the sleep loop did not run beside the race")
    print(f"bare sleep loop beside it  median {statistics.median(periods):.3f} ms  p99 {p99(periods):.3f} ms "
          f"({len(periods)} sleeps of bench_sleep within the race window, timestamps taken by the loop)")
    return out, statistics.median(periods), p99(periods)


race, floor_median, floor_p99 = race_beside_sleep()
race_median = number(r"race pass period\s+median ([\d.]+)", race)
race_p99 = number(r"race pass period\s+median [\d.]+ ms\s+p99 ([\d.]+)", race)
race_cpu = number(r"CPU during the race\s+([\d.]+)", race)

# The CPU of a race pass against the same visible work in plain Qt (two circles moved, three captions changed),
# at scale 1 and 2, the game and the floor in turn.
def cpu_per_pass(text, count):
    """Milliseconds of CPU a pass, from a race's CPU share over its wall seconds."""
    found = re.search(r"CPU during the race\s+([\d.]+) % of one core over ([\d.]+) s", text)
    if not found:
        sys.exit("figures.py: no CPU of the race in the output above")
    return float(found.group(1)) / 100 * float(found.group(2)) * 1e3 / count


pass_cpu = {}
for scale in (1, 2):
    game_race = race if scale == 1 else run(f"{bin_dir}/bench/bench_race", str(passes), scale=scale)
    floor_race = run(floor, "race", str(passes), scale=scale)
    pass_cpu[scale] = (cpu_per_pass(game_race, number(r"passes measured\s+(\d+)", game_race)),
                       cpu_per_pass(floor_race, passes))

# The same race against the ghost of a best lap (BENCH_GHOST): the CPU of a pass beside the race without it, over
# all passes (the ghost is drawn anew only every few passes, so a median pass would leave its drawing out).
ghost_race = run("env", "BENCH_GHOST=1", f"{bin_dir}/bench/bench_race", str(passes), xserver_pid)
race_pass_cpu = pass_cpu[1][0]
ghost_pass_cpu = cpu_per_pass(ghost_race, number(r"passes measured\s+(\d+)", ghost_race))
ghost_cpu = number(r"CPU during the race\s+([\d.]+)", ghost_race)

# Start-up and idle memory, the reference program, the same window in plain Qt and the game in turn.
shown = {reference: [], floor: [], game: []}
idle_rss = {reference: [], floor: [], game: []}
for _ in range(starts):
    for program in (reference, floor, game):
        command = [program, "window"] if program == floor else [program]
        out = run(f"{bin_dir}/bench/bench_launch", *(["-c"] if program == reference else []), "--", *command)
        shown[program].append(number(r"first painted window\s+([\d.]+)", out))
        idle_rss[program].append(number(r"ru_maxrss (\d+) KiB", out) / 1024)

# Peak memory and CPU of the real binary in a race driven from outside, and of the same window in plain Qt.
raced = run(f"{bin_dir}/bench/bench_launch", "-r", "5000", "--", game)
race_rss = number(r"ru_maxrss (\d+) KiB", raced) / 1024
outside_cpu = number(r"CPU during the race\s+([\d.]+)", raced)
floor_rss = number(r"ru_maxrss (\d+) KiB", run(f"{bin_dir}/bench/bench_launch", "-r", "5000", "--", floor, "window")) / 1024

# Ten minutes of race time (60 000 passes on the steady clock, none waiting), the game recording the path of a
# possible best lap, and the same visible work in plain Qt: what resident memory grows by after the first second.
long_race = run("env", "BENCH_STEADY_CLOCK=1", "BENCH_NO_WAIT=1", f"{bin_dir}/bench/bench_race", "60000")
long_floor = run("env", "BENCH_NO_WAIT=1", floor, "race", "60000")
long_growth = number(r"after the first second\s+\+?(-?[\d.]+) MiB", long_race)
long_floor_growth = number(r"after the first second\s+\+?(-?[\d.]+) MiB", long_floor)

startup_ratio = statistics.median(shown[game]) / statistics.median(shown[reference])
memory_ratio = race_rss / statistics.median(idle_rss[reference])
rows = [
    ("race pass period, median", f"bare 10 ms sleep loop {floor_median:.3f} ms", f"{race_median:.3f} ms",
     race_median / floor_median, 1.02),
    ("race pass period, p99", f"the same, p99 {floor_p99:.3f} ms", f"{race_p99:.3f} ms", race_p99 / floor_p99, 1.06),
    ("CPU during a race (bench_race: steering, captions changing every pass)", "one core", f"{race_cpu:.2f} %",
     race_cpu / 100, 0.02),
    ("CPU of a pass against the ghost (bench_race with BENCH_GHOST)", f"without it {race_pass_cpu:.3f} ms",
     f"{ghost_pass_cpu:.3f} ms (CPU {ghost_cpu:.2f} %)", ghost_pass_cpu / race_pass_cpu, 1.10),
    ("CPU during a race (the binary, speed dragged, from /proc)", "one core", f"{outside_cpu:.2f} %",
     outside_cpu / 100, 0.02),
    ("process start to first painted window, median", f"minimal Qt program {spread(shown[reference], 'ms')}",
     spread(shown[game], "ms"), startup_ratio, 1.3),
    ("peak memory (VmHWM) in a 5 s race", f"minimal Qt program {spread(idle_rss[reference], 'MiB')}",
     f"{race_rss:.1f} MiB (idle {spread(idle_rss[game], 'MiB')})", memory_ratio, 1.10),
]
rows += [
    (f"CPU of a race pass, scale {scale}", f"the same window in plain Qt, a pass's visible work {cpu[1]:.3f} ms",
     f"{cpu[0]:.3f} ms", cpu[0] / cpu[1], None) for scale, cpu in pass_cpu.items()]
rows += [
    ("process start to first painted window, median", f"the same window in plain Qt {spread(shown[floor], 'ms')}",
     spread(shown[game], "ms"), statistics.median(shown[game]) / statistics.median(shown[floor]), None),
    ("peak memory (VmHWM) in a 5 s race", f"the same window in plain Qt {floor_rss:.1f} MiB",
     f"{race_rss:.1f} MiB", race_rss / floor_rss, None),
]
# The other settings, each against its floor in the same run: QT_SCALE_FACTOR=2 on a 3840 x 2160 screen, a window
# grown to twice its size at scale 1, the window drawn scaled to fit a 1366 x 768 screen, native Wayland (weston).
def peak_after_growing(command, display):
    """VmHWM in MiB of a program whose window is made twice its design size once shown."""
    print(f"\n$ DISPLAY={display} {' '.join(command)}  (its window resized to 2936 x 1568, VmHWM after 2 s)", flush=True)
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid)],
                                env=env, stdout=subprocess.PIPE, text=True, timeout=20).stdout.split()[0]
        time.sleep(0.5)
        subprocess.run(["xdotool", "windowsize", window, "2936", "1568"], env=env, check=True)
        time.sleep(2)
        peak = number(r"VmHWM:\s+(\d+) kB", open(f"/proc/{program.pid}/status").read()) / 1024
    finally:
        program.terminate()
        program.wait()
    print(f"VmHWM {peak:.1f} MiB", flush=True)
    return peak


settings = []     # (name, floor, measured, ratio, goal)
hidpi = os.environ.get("BENCH_HIDPI_DISPLAY")
if hidpi:
    at2 = {"DISPLAY": hidpi, "QT_SCALE_FACTOR": "2"}
    game_peak = number(r"ru_maxrss (\d+) KiB", run(f"{bin_dir}/bench/bench_launch", "-r", "5000", "--", game, env=at2)) / 1024
    floor_peak = number(r"ru_maxrss (\d+) KiB", run(f"{bin_dir}/bench/bench_launch", "-r", "5000", "--", floor, "window", env=at2)) / 1024
    first_game, first_floor = [], []
    for _ in range(starts):
        first_floor.append(number(r"first painted window\s+([\d.]+)", run(f"{bin_dir}/bench/bench_launch", "--", floor, "window", env=at2)))
        first_game.append(number(r"first painted window\s+([\d.]+)", run(f"{bin_dir}/bench/bench_launch", "--", game, env=at2)))
    game_cpu = number(r"CPU during the race\s+([\d.]+)", run(f"{bin_dir}/bench/bench_race", str(passes), env=at2))
    floor_cpu = number(r"CPU during the race\s+([\d.]+)", run(floor, "race", str(passes), env=at2))
    settings += [
        ("QT_SCALE_FACTOR=2, 3840 x 2160: peak memory (VmHWM) in a 5 s race", f"the same window in plain Qt {floor_peak:.1f} MiB",
         f"{game_peak:.1f} MiB", game_peak / floor_peak, 1.05),
        ("QT_SCALE_FACTOR=2, 3840 x 2160: first painted window, median", f"the same window in plain Qt {spread(first_floor, 'ms')}",
         spread(first_game, "ms"), statistics.median(first_game) / statistics.median(first_floor), 1.05),
        ("QT_SCALE_FACTOR=2, 3840 x 2160: CPU turning", f"the same window in plain Qt {floor_cpu:.2f} %",
         f"{game_cpu:.2f} %", game_cpu / floor_cpu, 0.6),
    ]
large = os.environ.get("BENCH_LARGE_DISPLAY")
if large:
    game_peak, floor_peak = peak_after_growing([game], large), peak_after_growing([floor, "window"], large)
    settings.append(("window grown to 2 x, 3000 x 1700: peak memory (VmHWM)", f"the same window in plain Qt {floor_peak:.1f} MiB",
                     f"{game_peak:.1f} MiB", game_peak / floor_peak, 1.05))
small = os.environ.get("BENCH_SMALL_DISPLAY")
if small:
    fitted, small_median, small_p99 = race_beside_sleep({"DISPLAY": small}, os.environ.get("BENCH_SMALL_PID"))
    fitted_median = number(r"race pass period\s+median ([\d.]+)", fitted)
    fitted_p99 = number(r"race pass period\s+median [\d.]+ ms\s+p99 ([\d.]+)", fitted)
    fitted_cpu = number(r"CPU during the race\s+([\d.]+)", fitted)
    settings += [
        ("1366 x 768, drawn scaled to fit: pass period, median", f"bare 10 ms sleep loop {small_median:.3f} ms",
         f"{fitted_median:.3f} ms", fitted_median / small_median, 1.02),
        ("1366 x 768, drawn scaled to fit: pass period, p99", f"the same, p99 {small_p99:.3f} ms",
         f"{fitted_p99:.3f} ms", fitted_p99 / small_p99, 1.06),
        ("1366 x 768, drawn scaled to fit: CPU turning", f"the game at 1920 x 1080 {race_cpu:.2f} %",
         f"{fitted_cpu:.2f} %", fitted_cpu / race_cpu, 1.2),
    ]
wayland = os.environ.get("BENCH_WAYLAND_DISPLAY")
if wayland:
    native = {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": wayland}
    on_wayland, wl_median, wl_p99 = race_beside_sleep(native, xserver=None)
    wl_race_median = number(r"race pass period\s+median ([\d.]+)", on_wayland)
    wl_race_p99 = number(r"race pass period\s+median [\d.]+ ms\s+p99 ([\d.]+)", on_wayland)
    wl_cpu = number(r"CPU during the race\s+([\d.]+)", on_wayland)
    wl_floor_cpu = number(r"CPU during the race\s+([\d.]+)", run(floor, "race", str(passes), env=native))
    settings += [
        ("native Wayland (weston, headless): pass period, median", f"bare 10 ms sleep loop {wl_median:.3f} ms",
         f"{wl_race_median:.3f} ms", wl_race_median / wl_median, 1.02),
        ("native Wayland (weston, headless): pass period, p99", f"the same, p99 {wl_p99:.3f} ms",
         f"{wl_race_p99:.3f} ms", wl_race_p99 / wl_p99, 1.06),
        ("native Wayland (weston, headless): CPU turning", f"the same window in plain Qt {wl_floor_cpu:.2f} %",
         f"{wl_cpu:.2f} %", wl_cpu / wl_floor_cpu, 0.6),
    ]
rows += settings

print("\n| figure | floor | measured | ratio | goal |\n|---|---|---|---|---|")
mark = "" if long_growth <= 0.5 else " (missed)"
print(f"| resident memory grown over a ten-minute race, after its first second | the same window in plain Qt "
      f"{long_floor_growth:+.2f} MiB | {long_growth:+.2f} MiB{mark} | | <= +0.50 MiB |")
for name, against, measured, ratio, goal in rows:
    if goal is None:     # a fair floor: the ratio is the figure
        print(f"| {name} | {against} | {measured} | {ratio:.3f} x | |")
        continue
    mark = "" if ratio <= goal else " (missed)"
    shown_ratio = f"{100 * ratio:.2f} %" if goal < 1 else f"{ratio:.3f} x"
    shown_goal = f"<= {100 * goal:.0f} %" if goal < 1 else f"<= {goal:.2f} x"
    print(f"| {name} | {against} | {measured} | {shown_ratio}{mark} | {shown_goal} |")
