#!/usr/bin/python3
"""Quillet beside other editors under X, the programs taking turns on the same file.

Each measure starts a program on a fresh copy of a file with a fresh home, drives it with
xdotool and XTest as a person would, and times from the action to the end of the program's
work: the moment its CPU use (all threads, or the window's thread alone, from
/proc/PID/task/*/schedstat) last rose before a quiet spell. A save is also timed to the moment
the file on disk changed. Key latency is timed from the XTest key to the end of the first run
of work it caused.

  bench/side_by_side.py files DIR                      write the test files into DIR
  bench/side_by_side.py run OUT.jsonl WHAT PROGRAMS ROUNDS TIMEOUT [FILE]
      WHAT: typing | save | find | handover; PROGRAMS: quillet,featherpad,juffed,mousepad
      FILE: a name in $SBS_FILES; LEFT=1 types on the last line's end (a long line's) and
      SHOT=1 keeps a screenshot of each step.
  bench/side_by_side.py summary OUT.jsonl FIELD,FIELD  medians per program

Needs an X display with a window manager (../shared/tools/desktop.sh gives one), xdotool,
python3-xlib, a session bus (run it under dbus-run-session) and the peers installed
(apt-get install featherpad juffed mousepad). $QUILLET is the quillet to run (default
build/quillet), $SBS_FILES the folder the test files are in.
"""

import glob, os, re, shutil, subprocess, sys, tempfile, time, json, statistics

QUIET = 0.6          # seconds with (almost) no CPU use that count as "done"
QUIET_CPU = 0.004    # seconds of CPU allowed inside the quiet window (caret blinks)
FILES = os.environ.get("SBS_FILES", "/tmp/side-by-side-files")
QUILLET = os.environ.get("QUILLET", "build/quillet")
SHOTS = os.environ.get("SBS_SHOTS", "/tmp/side-by-side-shots")

def now():
    return time.monotonic()

def cpu_ns(pid):
    total = 0
    for f in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            total += int(open(f).read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total

def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split()[2] != "Z"
    except OSError:
        return False

def main_cpu_ns(pid):
    try:
        return int(open("/proc/%d/task/%d/schedstat" % (pid, pid)).read().split()[0])
    except (OSError, ValueError, IndexError):
        return 0

def wait_idle(pid, t0, timeout, quiet=None, cpu=None):
    """Seconds from t0 to the last CPU activity before a quiet window, or None on time-out."""
    cpu_ns_of = cpu or cpu_ns
    last_cpu = cpu_ns_of(pid)
    last_busy = now()
    window_start_cpu = last_cpu
    window_start = now()
    while True:
        time.sleep(0.005)
        t = now()
        c = cpu_ns_of(pid)
        if c - last_cpu > 1_500_000:      # more than 1.5 ms of CPU in 5 ms: busy
            last_busy = t
            window_start, window_start_cpu = t, c
        last_cpu = c
        q = quiet or QUIET
        if t - window_start >= q and (c - window_start_cpu) / 1e9 <= QUIET_CPU * q / QUIET:
            return last_busy - t0
        if t - window_start >= q:     # too much slow CPU in the window: start a new one
            window_start, window_start_cpu = t, c
            last_busy = t
        if t - t0 > timeout:
            return None
        if not alive(pid):
            return None

def first_burst(pid, t0, gap=0.02, limit=30.0):
    """Seconds from t0 to the end of the first run of CPU work (no CPU use for `gap` after it)."""
    last = cpu_ns(pid)
    last_inc = None
    while True:
        time.sleep(0.001)
        t = now()
        c = cpu_ns(pid)
        if c > last:
            last_inc = t
        last = c
        ref = last_inc if last_inc is not None else t0
        if t - ref >= (gap if last_inc is not None else 0.1):
            return (last_inc or t0) - t0
        if t - t0 > limit:
            return limit

_display = None
def xtest_key(keysym_name):
    """Presses and releases one key through XTest from this process, returning the send time."""
    global _display
    from Xlib import display, XK, X
    from Xlib.ext import xtest
    if _display is None:
        _display = display.Display()
    code = _display.keysym_to_keycode(XK.string_to_keysym(keysym_name))
    t = now()
    xtest.fake_input(_display, X.KeyPress, code)
    xtest.fake_input(_display, X.KeyRelease, code)
    _display.sync()
    return t

def xdo(*args):
    subprocess.run(["xdotool", *args], check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)

def find_window(pid, name_re, timeout):
    end = now() + timeout
    while now() < end:
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name_re],
                           capture_output=True, text=True)
        ids = r.stdout.split()
        if ids:
            return ids[-1]
        time.sleep(0.01)
    return None

def rss_mb(pid):
    try:
        for line in open("/proc/%d/status" % pid):
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    except OSError:
        pass
    return -1

class Program:
    def __init__(self, name, argv, title_re, find_keys):
        self.name, self.argv, self.title_re, self.find_keys = name, argv, title_re, find_keys

    def start(self, path, home):
        env = dict(os.environ)
        env.update(HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                   XDG_CACHE_HOME=home + "/cache", QUILLET_RUNTIME_DIR=home + "/rt")
        for d in ("config", "data", "cache", "rt"):
            os.makedirs(home + "/" + d, exist_ok=True)
        os.chmod(home + "/rt", 0o700)
        return subprocess.Popen(self.argv + [path], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)

PROGRAMS = {
    "quillet": Program("Quillet", [QUILLET], r"^Quillet \[%s\]", ["ctrl+f"]),
    "featherpad": Program("FeatherPad", ["featherpad"], r"%s", ["ctrl+f"]),
    "juffed": Program("JuffEd", ["juffed"], r"%s", ["ctrl+f"]),
    "mousepad": Program("Mousepad", ["mousepad"], r"%s", ["ctrl+f"]),
}

class Session:
    """One program open on one copy of a file."""
    def __init__(self, key, fname, timeout):
        self.prog = PROGRAMS[key]
        self.root = tempfile.mkdtemp(prefix="sbs-")
        self.path = os.path.join(self.root, fname)
        shutil.copyfile(os.path.join(FILES, fname), self.path)
        os.sync()
        self.t0 = now()
        self.proc = self.prog.start(self.path, self.root + "/home")
        self.pid = self.proc.pid
        self.win = find_window(self.pid, self.prog.title_re % re.escape(fname), timeout)
        self.open_s = wait_idle(self.pid, self.t0, timeout) if self.win else None
        if self.win:
            self.open_s = max(self.open_s or 0, 0) if self.open_s is not None else None

    def focus(self):
        xdo("windowactivate", "--sync", self.win)
        time.sleep(0.2)

    def act(self, keys=(), text=None, timeout=300):
        self.focus()
        t0 = now()
        if text is not None:
            xdo("type", "--delay", "12", text)
        for k in keys:
            xdo("key", "--clearmodifiers", k)
        return wait_idle(self.pid, t0, timeout)

    def settle(self, timeout=300):
        return wait_idle(self.pid, now(), timeout)

    def shot(self, tag):
        if os.environ.get("SHOT"):
            os.makedirs(SHOTS, exist_ok=True)
            subprocess.run(["import", "-window", "root", "%s/%s-%s.png" % (SHOTS, tag, self.prog.name)])

    def close(self):
        try:
            os.killpg(self.proc.pid, 9)
        except OSError:
            pass
        self.proc.wait()
        shutil.rmtree(self.root, ignore_errors=True)

def fmt(v):
    return "timeout" if v is None else "%.3f" % v

def measure_typing(key, fname, timeout):
    s = Session(key, fname, timeout)
    res = {"open": s.open_s}
    if s.open_s is not None:
        s.act(keys=["ctrl+End"], timeout=timeout)
        res["type20"] = s.act(text="abcdefghijklmnopqrst", timeout=timeout)
        lat, cpu = [], []
        s.focus()
        for ch in "abcdefghijklmnopqrst":
            c0 = cpu_ns(s.pid)
            t0 = xtest_key(ch)
            v = first_burst(s.pid, t0)
            wait_idle(s.pid, now(), timeout, quiet=0.3)
            cpu.append((cpu_ns(s.pid) - c0) / 1e6)
            lat.append(v if v is not None else timeout)
        lat.sort(); cpu.sort()
        res["key_med_ms"] = 1000 * lat[len(lat) // 2]
        res["key_p95_ms"] = 1000 * lat[int(len(lat) * 0.95)]
        res["key_cpu_med_ms"] = cpu[len(cpu) // 2]
        res["rss"] = rss_mb(s.pid)
        s.shot("typing")
    s.close()
    return res

def measure_save(key, fname, timeout):
    s = Session(key, fname, timeout)
    res = {"open": s.open_s}
    if s.open_s is not None:
        s.act(keys=["ctrl+End"] + (["Left"] if os.environ.get("LEFT") else []), timeout=timeout)
        res["key"] = s.act(text="x", timeout=timeout)
        before = os.stat(s.path)
        s.focus()
        t0 = now()
        xdo("key", "--clearmodifiers", "ctrl+s")
        written = None
        while now() - t0 < timeout:
            st = os.stat(s.path)
            if (st.st_ino, st.st_mtime_ns, st.st_size) != (before.st_ino, before.st_mtime_ns, before.st_size):
                written = now() - t0
                break
            time.sleep(0.002)
        res["save_written"] = written
        res["save_main"] = wait_idle(s.pid, t0, timeout, cpu=main_cpu_ns)
        res["save"] = wait_idle(s.pid, t0, timeout)
        st = os.stat(s.path)
        res["saved"] = (st.st_ino, st.st_mtime_ns, st.st_size) != (before.st_ino, before.st_mtime_ns, before.st_size)
        res["rss"] = rss_mb(s.pid)
        s.shot("save-" + fname)
    s.close()
    return res

def measure_find(key, fname, timeout):
    s = Session(key, fname, timeout)
    res = {"open": s.open_s}
    if s.open_s is not None:
        s.act(keys=["ctrl+Home"], timeout=timeout)
        s.act(keys=s.prog.find_keys, timeout=timeout)
        res["find"] = s.act(text="zebrafinch", keys=["Return"], timeout=timeout)
        s.shot("find")
    s.close()
    return res

def measure_handover(key, timeout):
    s = Session(key, "small1.txt", timeout)
    res = {"open": s.open_s}
    if s.open_s is not None:
        second = os.path.join(s.root, "small2.txt")
        shutil.copyfile(os.path.join(FILES, "small2.txt"), second)
        env = dict(os.environ)
        home = s.root + "/home"
        env.update(HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
                   XDG_CACHE_HOME=home + "/cache", QUILLET_RUNTIME_DIR=home + "/rt")
        t0 = now()
        p = subprocess.run(s.prog.argv + [second], env=env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=timeout)
        res["handover"] = now() - t0
        res["rc"] = p.returncode
        res["shown"] = find_window(s.pid, s.prog.title_re % "small2", 10) is not None or \
            find_window(s.pid, "small2", 2) is not None
    s.close()
    return res

def write_files(folder):
    """Log-like lines of words (some not ASCII), a marker word near the end for Find, and
    the same words run together into very long lines."""
    import random
    random.seed(7)
    os.makedirs(folder, exist_ok=True)
    words = ("lorem ipsum dolor sit amet café € consectetur adipiscing elit sed do eiusmod "
             "tempor incididunt ut labore et dolore magna aliqua").split()
    pool = ["%05d " % i + " ".join(random.choice(words) for _ in range(random.randint(4, 18)))
            for i in range(5000)]
    def lines_file(name, size):
        out = bytearray()
        i = 0
        while len(out) < size:
            out += pool[i % len(pool)].encode() + b"\n"
            i += 1
        out = out[:out.rfind(b"\n", 0, size) + 1]
        pos = out.rfind(b"\n", 0, len(out) - 2000) + 1
        out[pos:pos] = b"the zebrafinch sings\n"
        open(os.path.join(folder, name), "wb").write(out)
    def long_line(size):
        out = bytearray()
        i = 0
        while len(out) < size:
            out += pool[i % len(pool)].encode() + b" "
            i += 1
        return bytes(out[:size])
    lines_file("big50.txt", 50_000_000)
    lines_file("big200.txt", 200_000_000)
    open(os.path.join(folder, "four5.txt"), "wb").write(
        b"\n".join(long_line(5_000_000) for _ in range(4)) + b"\n")
    open(os.path.join(folder, "one50.txt"), "wb").write(long_line(50_000_000) + b"\n")
    open(os.path.join(folder, "small1.txt"), "wb").write(b"one\ntwo\n")
    open(os.path.join(folder, "small2.txt"), "wb").write(b"three\nfour\n")

def summary(path, fields):
    runs = {}
    for line in open(path):
        if line.startswith("{"):
            r = json.loads(line)
            runs.setdefault(r["prog"], []).append(r)
    for prog, rs in runs.items():
        out = [prog]
        for f in fields:
            vals = [r.get(f) for r in rs]
            nums = [v for v in vals if isinstance(v, (int, float)) and not isinstance(v, bool)]
            med = "%.3f" % statistics.median(nums) if nums else "-"
            out.append("%s %s (%d of %d)" % (f, med, len(nums), len(vals)))
        print(" | ".join(out))

def run(out_path, what, keys, rounds, timeout, fname):
    for r in range(rounds):
        order = keys[r % len(keys):] + keys[:r % len(keys)]
        for k in order:
            if what == "typing":
                res = measure_typing(k, fname, timeout)
            elif what == "save":
                res = measure_save(k, fname, timeout)
            elif what == "find":
                res = measure_find(k, fname, timeout)
            elif what == "handover":
                res = measure_handover(k, timeout)
            else:
                sys.exit("unknown measure: " + what)
            line = json.dumps({"what": what, "prog": k, "file": fname, "round": r, **res})
            with open(out_path, "a") as out:
                out.write(line + "\n")
            print(line, flush=True)

if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["files"] and len(args) == 2:
        write_files(args[1])
    elif args[:1] == ["summary"] and len(args) == 3:
        summary(args[1], args[2].split(","))
    elif args[:1] == ["run"] and len(args) in (6, 7):
        for tool in ("xdotool", "import"):
            if not shutil.which(tool):
                sys.exit("%s is needed (apt-get install xdotool imagemagick)" % tool)
        try:
            import Xlib  # noqa: F401
        except ImportError:
            sys.exit("python3-xlib is needed (apt-get install python3-xlib)")
        if not os.environ.get("DISPLAY"):
            sys.exit("an X display is needed")
        run(args[1], args[2], args[3].split(","), int(args[4]), float(args[5]),
            args[6] if len(args) == 7 else None)
    else:
        sys.exit(__doc__)
