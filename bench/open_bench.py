#!/usr/bin/env python3
"""Opens the benchmark's project in the real program from the command line and measures
CPU and wall time until the program is idle, against a process that only reads the same
file (quillmere_bench --read-once). Runs the two in turn; prints medians, and the median of
each run's own ratio, and the program's resident size once idle.

    xvfb-run -a python3 bench/open_bench.py [build folder] [runs]

The program counts as idle once it has logged "start!" and used no CPU for IDLE_SECONDS.
Its wall time includes the splash, which stays about four seconds by design.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

IDLE_SECONDS = 0.5
POLL_SECONDS = 0.01
TIMEOUT_SECONDS = 120
TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system CPU time of a running process."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def resident_mb(pid):
    """Resident size (VmRSS) of a running process in megabytes."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS line")


def isolated_env(home):
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), LC_ALL="C.UTF-8")
    env.pop("QUILLMERE_DEBUG_LOG", None)
    return env


def find_log(home):
    for folder, _, files in os.walk(home):
        if "RA6_Runtime.log" in files:
            return os.path.join(folder, "RA6_Runtime.log")
    return None


def open_in_program(program, project, home):
    """(cpu, wall, debug lines in the log, resident MB) once the program is idle after
    start-up."""
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    env = isolated_env(home)
    start = time.monotonic()
    process = subprocess.Popen([program, project], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        log = None
        started = False
        cpu = 0.0
        last_change = start
        while True:
            time.sleep(POLL_SECONDS)
            now = time.monotonic()
            if process.poll() is not None:
                raise RuntimeError(f"the program ended with status {process.returncode}")
            if now - start > TIMEOUT_SECONDS:
                raise RuntimeError("the program did not become idle")
            used = cpu_seconds(process.pid)
            if used != cpu:
                cpu, last_change = used, now
            if not started:
                log = log or find_log(home)
                started = log is not None and "start!" in open(log, errors="replace").read()
            elif now - last_change >= IDLE_SECONDS:
                break
        text = open(log, errors="replace").read()
        debug_lines = sum(1 for line in text.splitlines() if "Debug: " in line)
        return cpu, last_change - start, debug_lines, resident_mb(process.pid)
    finally:
        process.kill()
        process.wait()


def read_alone(bench, project):
    """(cpu, wall) of a process that starts the toolkit and reads the project once."""
    start = time.monotonic()
    before = os.times()
    subprocess.run([bench, "--read-once", project], check=True, stdout=subprocess.DEVNULL)
    after = os.times()
    cpu = (after.children_user - before.children_user) + \
          (after.children_system - before.children_system)
    return cpu, time.monotonic() - start


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    program = os.path.abspath(os.path.join(build, "quillmere"))
    bench = os.path.abspath(os.path.join(build, "quillmere_bench"))
    work = tempfile.mkdtemp(prefix="qmopen")
    try:
        project = os.path.join(work, "Bench.qm")
        subprocess.run([bench, "--write-project", project], check=True)
        home = os.path.join(work, "home")
        program_runs, read_runs, resident, debug = [], [], [], 0
        for _ in range(runs):
            cpu, wall, lines, rss = open_in_program(program, project, home)
            program_runs.append((cpu, wall))
            resident.append(rss)
            debug = max(debug, lines)
            read_runs.append(read_alone(bench, project))
        p_cpu = statistics.median(r[0] for r in program_runs)
        p_wall = statistics.median(r[1] for r in program_runs)
        r_cpu = statistics.median(r[0] for r in read_runs)
        r_wall = statistics.median(r[1] for r in read_runs)
        print(f"project: {os.path.getsize(project)} bytes, {runs} runs each, medians")
        print(f"program to idle: CPU {p_cpu * 1000:8.0f} ms   wall {p_wall * 1000:8.0f} ms"
              " (splash included)")
        print(f"read alone:      CPU {r_cpu * 1000:8.0f} ms   wall {r_wall * 1000:8.0f} ms")
        # Each run's program and read meet about the same load; the median of their own
        # ratios shakes less than the ratio of the medians.
        pairs = statistics.median(p[0] / r[0] for p, r in zip(program_runs, read_runs))
        print(f"CPU ratio {p_cpu / r_cpu:.2f} (median of each run's own {pairs:.2f})"
              f"   debug lines in the log: {debug}")
        print(f"program resident once idle: {statistics.median(resident):.0f} MB")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
