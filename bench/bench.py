#!/usr/bin/env python3
"""The performance benchmarks of zarn-derive; bench/run.sh is the entry.

Sections (all by default, or those named with --only):
  build   clean build of zarn-derive, of the syn-based peer and of the no-op
          floor (hyperfine), the build's units, the core's compile time per
          translation unit, its heaviest includes, and build variants
  expand  expansion at scale: macro_expand_crate (-Ztime-passes) of generated
          user crates for zarn-derive, the syn peer, the text floor and the
          no-op floor; the compiler's memory; a profile of the expansion
  micro   the core's Google Benchmark suite (cpp/bench)

The report is printed and written to bench/.work/report.md; raw data (JSON,
logs) stays in bench/.work/.
"""

import argparse
import datetime
import glob
import json
import os
import re
import shlex
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCH = os.path.join(ROOT, "bench")
WORK = os.path.join(BENCH, ".work")
NPROC = int(subprocess.check_output(["nproc"]).strip())

# The three derive crates of the clean-build comparison.
BUILD_CRATES = [
    ("zarn-derive", ROOT),
    ("syn peer", os.path.join(BENCH, "peer-syn")),
    ("no-op floor", os.path.join(BENCH, "floor-noop")),
]

# Providers of the expansion benchmarks, as gen.py names them.
PROVIDERS = ["ours", "syn", "text", "noop"]
PROVIDER_NAMES = {
    "ours": "zarn-derive",
    "syn": "syn peer",
    "text": "text floor",
    "noop": "no-op floor",
}
KINDS = ["ops", "stack", "enums"]
KIND_NAMES = {
    "ops": "1,500 newtypes, ZarnOps",
    "stack": "1,500 newtypes, whole stack (9 derives)",
    "enums": "300 enums x 64 variants, FromPrimitive + ToPrimitive",
}


# ---------------------------------------------------------------------------
# Helpers


def log(msg):
    stamp = datetime.datetime.now().strftime("%H:%M:%S")
    print(f"[{stamp}] {msg}", file=sys.stderr, flush=True)


def run(cmd, cwd=None, env=None, check=True, quiet=True):
    """Runs cmd (a list); returns the CompletedProcess with text output."""
    full_env = dict(os.environ)
    if env:
        full_env.update(env)
    p = subprocess.run(cmd, cwd=cwd, env=full_env, text=True,
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if check and p.returncode != 0:
        sys.stderr.write(p.stdout[-4000:] + p.stderr[-4000:])
        raise RuntimeError(f"command failed ({p.returncode}): {' '.join(cmd)}")
    return p


def timed(cmd, cwd=None, env=None):
    t = time.perf_counter()
    run(cmd, cwd=cwd, env=env)
    return time.perf_counter() - t


def median(xs):
    return statistics.median(xs) if xs else float("nan")


def fmt_s(x, digits=2):
    return f"{x:.{digits}f} s"


def fmt_ratio(x):
    return f"{x:.2f}x"


def table(header, rows):
    out = ["| " + " | ".join(header) + " |", "|" + "|".join("---" for _ in header) + "|"]
    for r in rows:
        out.append("| " + " | ".join(str(c) for c in r) + " |")
    return "\n".join(out)


def verdict(ok):
    return "**met**" if ok else "**not met**"


class Report:
    def __init__(self):
        self.parts = []
        self.goals = []  # (goal, measured, met)

    def add(self, text=""):
        self.parts.append(text)

    def goal(self, name, measured, met):
        self.goals.append((name, measured, met))

    def text(self):
        return "\n".join(self.parts) + "\n"


def machine_lines():
    cpu = ""
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    mem = ""
    try:
        with open("/proc/meminfo") as f:
            kb = int(f.readline().split()[1])
            mem = f"{kb / 1024 / 1024:.0f} GiB"
    except (OSError, ValueError, IndexError):
        pass
    rustc = run(["rustc", "-V"]).stdout.strip()
    cargo = run(["cargo", "-V"]).stdout.strip()
    cxx = run(["c++", "--version"]).stdout.splitlines()[0]
    return [
        f"- date: {datetime.datetime.now().strftime('%Y-%m-%d %H:%M %Z').strip()}",
        f"- cores (nproc): **{NPROC}**; CPU: {cpu}; memory: {mem}",
        f"- {rustc}; {cargo}; {cxx}",
    ]


# ---------------------------------------------------------------------------
# 1. Clean build


def hyperfine(name_cmds, jobs, runs, warmup, prepare, out_json):
    cmd = ["hyperfine", "--style", "basic", "--warmup", str(warmup), "--runs", str(runs),
           "--prepare", prepare, "--export-json", out_json]
    for name, c in name_cmds:
        cmd += ["-n", name, c]
    p = run(cmd)
    with open(out_json + ".log", "w") as f:
        f.write(p.stdout + p.stderr)
    with open(out_json) as f:
        data = json.load(f)
    return {r["command"]: r for r in data["results"]}


def cargo_build_cmd(manifest_dir, target, jobs):
    return (f"cargo build --lib --offline -q -j{jobs} "
            f"--manifest-path {shlex.quote(os.path.join(manifest_dir, 'Cargo.toml'))} "
            f"--target-dir {shlex.quote(target)}")


def unit_timings(manifest_dir, target, jobs):
    """Per-unit durations of one cold build, from cargo's --timings report."""
    shutil.rmtree(target, ignore_errors=True)
    run(["cargo", "build", "--lib", "--offline", "-q", f"-j{jobs}", "--timings",
         "--manifest-path", os.path.join(manifest_dir, "Cargo.toml"), "--target-dir", target])
    html = open(os.path.join(target, "cargo-timings", "cargo-timing.html")).read()
    m = re.search(r"const UNIT_DATA = (\[.*?\]);", html, re.S)
    units = json.loads(m.group(1)) if m else []
    total = max((u["start"] + u["duration"] for u in units), default=0.0)
    rows = []
    for u in sorted(units, key=lambda u: u["start"]):
        rows.append((f"{u['name']} {u['version']}{u['target']}", u["start"], u["duration"]))
    return rows, total


def cc_commands(target):
    """The compiler commands the build script runs for the core, read from a
    verbose cold build (cc prints them with CC_ENABLE_DEBUG_OUTPUT)."""
    shutil.rmtree(target, ignore_errors=True)
    p = run(["cargo", "build", "--lib", "--offline", "-vv", "-j2", "--target-dir", target],
            cwd=ROOT, env={"CC_ENABLE_DEBUG_OUTPUT": "1"})
    cmds = []
    for line in (p.stdout + p.stderr).splitlines():
        m = re.search(r"running: (.*)$", line)
        if not m:
            continue
        args = shlex.split(m.group(1))
        if "-c" in args and any(a.endswith((".cpp", ".cc")) for a in args):
            cmds.append(args)
    return cmds


def tu_source(args):
    return next(a for a in args if a.endswith((".cpp", ".cc")))


def with_flags(args, opt=None, debug=None, extra=(), source=None, obj=None):
    """A copy of a compiler command with another -O level, debug info on or
    off, another source or object file, and extra flags."""
    out = []
    skip = False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if opt and re.fullmatch(r"-O[0-3s]", a):
            out.append(opt)
            continue
        if debug is False and (a == "-g" or a.startswith("-gdwarf")):
            continue
        if a == "-o" and obj:
            out += ["-o", obj]
            skip = True
            continue
        if source and a.endswith((".cpp", ".cc")):
            out.append(source)
            continue
        out.append(a)
    return out + list(extra)


def best_of(cmd, reps, cwd=ROOT):
    times = [timed(cmd, cwd=cwd) for _ in range(reps)]
    return min(times), median(times)


TIME_REPORT_ROWS = ("phase parsing", "template instantiation", "phase lang. deferred",
                    "phase opt and generate", "TOTAL")


def time_report_phases(cmd):
    """Wall seconds of GCC's -ftime-report rows (usr, sys, wall columns):
    the phases, and the heaviest other rows."""
    p = run(cmd + ["-ftime-report"], cwd=ROOT)
    phases = {}
    others = []
    for line in p.stderr.splitlines():
        if ":" not in line:
            continue
        name, rest = line.split(":", 1)
        name = name.strip()
        nums = re.findall(r"(\d+\.\d+)", rest)
        if len(nums) < 3:
            continue
        if name in TIME_REPORT_ROWS:
            phases[name] = float(nums[2])
        elif not name.startswith("phase") and name != "TOTAL":
            others.append((name, float(nums[2])))
    others.sort(key=lambda x: -x[1])
    return phases, others


def preprocess_only(args):
    """A compiler command turned into `-E` to stdout."""
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a == "-o":
            skip = True
            continue
        if a == "-c":
            continue
        out.append(a)
    return out + ["-E"]


def std_includes():
    """The standard headers the core includes directly."""
    found = set()
    for path in glob.glob(os.path.join(ROOT, "src", "*.[ch]pp")):
        for line in open(path):
            m = re.match(r"\s*#\s*include\s*<([^>]+)>", line)
            if m:
                found.add(m.group(1))
    return sorted(found)


def make_variant(name):
    """A copy of the package (manifest, build script, sources) with one
    build-time change; returns its directory, or None when the change does
    not apply to the current build script."""
    d = os.path.join(WORK, "variants", name)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    for f in ("Cargo.toml", "Cargo.lock", "build.rs"):
        if os.path.exists(os.path.join(ROOT, f)):
            shutil.copy(os.path.join(ROOT, f), d)
    shutil.copytree(os.path.join(ROOT, "src"), os.path.join(d, "src"))
    toml = open(os.path.join(d, "Cargo.toml")).read()
    # Dev-dependencies point into tests/, which the copy lacks; a --lib
    # build never needs them.
    toml = re.sub(r"\n\[dev-dependencies\][^\[]*", "\n", toml)
    toml += "\n[workspace]\n"
    build = open(os.path.join(d, "build.rs")).read()
    if name == "O0":
        new = re.sub(r"opt_level\(\s*[123]\s*\)", "opt_level(0)", build)
        if new == build:
            return None
        build = new
    elif name == "split-cc-parallel":
        new = re.sub(r'(?m)^cc\s*=\s*"([^"]+)"',
                     r'cc = { version = "\1", features = ["parallel"] }', toml)
        if new == toml:
            return None
        toml = new
        build = open(os.path.join(BENCH, "variants", "build-split.rs")).read()
    elif name == "no-cc":
        build = open(os.path.join(BENCH, "variants", "build-no-cc.rs")).read()
        toml = re.sub(r"\n\[build-dependencies\][^\[]*", "\n", toml)
    elif name == "no-cc-split-parallel":
        build = open(os.path.join(BENCH, "variants", "build-no-cc-split.rs")).read()
        toml = re.sub(r"\n\[build-dependencies\][^\[]*", "\n", toml)
    open(os.path.join(d, "Cargo.toml"), "w").write(toml)
    open(os.path.join(d, "build.rs"), "w").write(build)
    return d


BUILD_VARIANTS = [
    ("as-is", "a copy of the crate, unchanged (control)"),
    ("O0", "build.rs asks cc for -O0 instead of its level"),
    ("split-cc-parallel", "the five src/*.cpp as separate TUs, cc's `parallel` feature "
                          "(adds the jobserver and libc crates)"),
    ("no-cc", "one TU, -O1, no -g, build.rs runs `c++` and `ar` itself: no build dependency"),
    ("no-cc-split-parallel", "the five TUs at once (NUM_JOBS processes), `c++` and `ar` run "
                             "by build.rs: no build dependency"),
]


def section_build(rep, quick):
    log("build: fetching dependencies")
    for _, d in BUILD_CRATES:
        run(["cargo", "fetch", "--manifest-path", os.path.join(d, "Cargo.toml")])
    runs, warmup = (2, 1) if quick else (6, 1)
    target = os.path.join(WORK, "build-target")
    rep.add(f"## 1. Clean build ({NPROC} cores)")
    rep.add()
    rep.add(f"A cold `cargo build --lib` of each derive crate, dev profile, a fresh target "
            f"directory per run (hyperfine `--prepare 'rm -rf TARGET'`, warmup {warmup}, "
            f"{runs} runs), dependencies already downloaded (`--offline`).")
    rep.add()
    results = {}
    for jobs in (2, NPROC):
        log(f"build: hyperfine -j{jobs}")
        cmds = [(name, cargo_build_cmd(d, os.path.join(target, re.sub(r'\W', '_', name)), jobs))
                for name, d in BUILD_CRATES]
        results[jobs] = hyperfine(cmds, jobs, runs, warmup, f"rm -rf {shlex.quote(target)}",
                                  os.path.join(WORK, f"build-j{jobs}.json"))
    rows = []
    for jobs in (2, NPROC):
        r = results[jobs]
        ours, syn, noop = (r[n]["mean"] for n, _ in BUILD_CRATES)
        sd = [r[n]["stddev"] or 0.0 for n, _ in BUILD_CRATES]
        lo = [r[n]["min"] for n, _ in BUILD_CRATES]
        rows.append([f"-j{jobs}" + (" (all cores)" if jobs == NPROC else ""),
                     f"{ours:.2f} ± {sd[0]:.2f} s (min {lo[0]:.2f})",
                     f"{syn:.2f} ± {sd[1]:.2f} s (min {lo[1]:.2f})",
                     f"{noop:.2f} ± {sd[2]:.2f} s (min {lo[2]:.2f})",
                     fmt_ratio(ours / syn), fmt_ratio(ours / noop)])
        rep.goal(f"clean build -j{jobs}: zarn-derive <= 0.3 x syn peer",
                 f"{ours:.2f} s vs {syn:.2f} s = {ours / syn:.2f}x", ours <= 0.3 * syn)
        rep.goal(f"clean build -j{jobs}: zarn-derive <= 3 x no-op floor",
                 f"{ours:.2f} s vs {noop:.2f} s = {ours / noop:.2f}x", ours <= 3 * noop)
    rep.add("Mean ± standard deviation (and the fastest run) of each cold build:")
    rep.add()
    rep.add(table(["jobs", "zarn-derive", "syn peer", "no-op floor", "ours / syn (goal <= 0.3)",
                   "ours / no-op (goal <= 3)"], rows))
    rep.add()
    rep.add("Commands: `" + cargo_build_cmd("DIR", "TARGET", "J") + "` for DIR = the repository "
            "root, bench/peer-syn, bench/floor-noop.")
    rep.add()

    log("build: unit breakdown")
    rep.add("### Where the clean build goes (-j2, one cold build, cargo `--timings`)")
    rep.add()
    for name, d in BUILD_CRATES:
        units, total = unit_timings(d, os.path.join(WORK, "timings-target"), 2)
        rep.add(f"{name}: {total:.2f} s wall")
        rep.add()
        rep.add(table(["unit", "starts at", "takes"],
                      [[u, f"{s:.2f} s", f"{t:.2f} s"] for u, s, t in units]))
        rep.add()

    log("build: compile time per translation unit")
    cmds = cc_commands(os.path.join(WORK, "flags-target"))
    if not cmds:
        rep.add("(could not read the build script's compiler commands)")
        return
    reps = 2 if quick else 3
    objdir = os.path.join(WORK, "tu")
    os.makedirs(objdir, exist_ok=True)
    obj = os.path.join(objdir, "x.o")
    rep.add("### The core's compile time")
    rep.add()
    rep.add("The exact commands the build script runs (read from `CC_ENABLE_DEBUG_OUTPUT=1 cargo "
            f"build -vv`), each timed alone, best of {reps}:")
    rep.add()
    for args in cmds:
        rep.add("    " + " ".join(shlex.quote(a) for a in with_flags(args, obj="OUT.o")))
    rep.add()
    variants = [
        ("as the build script runs it", {}),
        ("-O0", {"opt": "-O0"}),
        ("-O2", {"opt": "-O2"}),
        ("with -g", {"extra": ["-g"]}),
    ]
    if quick:
        variants = variants[:1]
    sources = sorted(glob.glob(os.path.join(ROOT, "src", "*.cpp")))
    rows = []
    for args in cmds:
        src = tu_source(args)
        row = [f"`{os.path.basename(src)}` (what the build script compiles)"]
        for _, kw in variants:
            best, _ = best_of(with_flags(args, obj=obj, **kw), reps)
            row.append(f"{best:.2f} s")
        rows.append(row)
    sums = [0.0] * len(variants)
    worst = [0.0] * len(variants)
    for src in sources:
        row = [f"src/{os.path.basename(src)} alone"]
        for i, (_, kw) in enumerate(variants):
            best, _ = best_of(with_flags(cmds[0], obj=obj, source=src, **kw), reps)
            sums[i] += best
            worst[i] = max(worst[i], best)
            row.append(f"{best:.2f} s")
        rows.append(row)
    rows.append(["sum of the files alone (one after another)"] + [f"{x:.2f} s" for x in sums])
    rows.append(["slowest file alone (all in parallel)"] + [f"{x:.2f} s" for x in worst])
    rep.add("The same flags on each source file alone, and with other flags:")
    rep.add()
    rep.add(table(["translation unit"] + [v for v, _ in variants], rows))
    rep.add()

    log("build: -ftime-report")
    rows = []
    top_rows = []
    for args in cmds:
        ph, top = time_report_phases(with_flags(args, obj=obj))
        top_rows += top
        rows.append([os.path.basename(tu_source(args))] +
                    [f"{ph.get(k, 0.0):.2f}" for k in TIME_REPORT_ROWS])
    rep.add("GCC's own account of the build script's compile (`-ftime-report`, wall seconds): "
            "parsing is mostly the standard headers; \"opt and generate\" is optimisation, "
            "code generation and debug info, if any.")
    rep.add()
    rep.add(table(["TU", "parsing", "template inst.", "deferred", "opt and generate", "total"],
                  rows))
    rep.add()
    rep.add("Its heaviest individual items: " +
            ", ".join(f"{n} {t:.2f} s" for n, t in top_rows[:8]) + ".")
    rep.add()
    run(with_flags(cmds[0], obj=obj), cwd=ROOT)
    nm = run(["nm", "-S", "--size-sort", "-C", obj], check=False).stdout.splitlines()
    big = []
    for line in reversed(nm):
        parts = line.split(None, 3)
        if len(parts) == 4 and parts[2] in "tTwW":
            big.append((int(parts[1], 16), parts[3]))
        if len(big) == 8:
            break
    text_size = sum(int(l.split()[1], 16) for l in nm
                    if len(l.split(None, 3)) == 4 and l.split(None, 3)[2] in "tTwW")
    if big:
        rep.add(f"Machine code in the object: {text_size / 1024:.0f} KiB; the largest functions "
                "(`nm -S --size-sort -C`), which are where -O1 spends its time:")
        rep.add()
        rep.add(table(["bytes", "function"], [[n, f"`{f[:110]}`"] for n, f in big]))
        rep.add()

    log("build: heaviest includes")
    hdrdir = os.path.join(WORK, "headers")
    os.makedirs(hdrdir, exist_ok=True)
    rows = []
    headers = std_includes()
    for h in headers + ["(all of them)"]:
        src = os.path.join(hdrdir, re.sub(r"\W", "_", h) + ".cpp")
        with open(src, "w") as f:
            for hh in (headers if h == "(all of them)" else [h]):
                f.write(f"#include <{hh}>\n")
        cmd = with_flags(cmds[0], obj=obj, source=src)
        best, _ = best_of(cmd, reps)
        pre = run(preprocess_only(with_flags(cmds[0], source=src)), cwd=ROOT)
        lines = pre.stdout.count("\n")
        hp = run(with_flags(cmds[0], obj=obj, source=src, extra=["-H"]), cwd=ROOT)
        nested = sum(1 for ln in hp.stderr.splitlines() if re.match(r"^\.+ ", ln))
        rows.append((h, best, lines, nested))
    rows.sort(key=lambda r: -r[1])
    rep.add("Heaviest includes: a TU holding only `#include <H>`, compiled with the shipped "
            "flags (best of " f"{reps}), its preprocessed size and the headers it pulls in "
            "(`-H`). Every TU of the core pays for the headers it reaches.")
    rep.add()
    rep.add(table(["header", "compile alone", "preprocessed lines", "headers pulled in"],
                  [[f"`<{h}>`" if not h.startswith("(") else h, f"{t:.2f} s", n, k]
                   for h, t, n, k in rows]))
    rep.add()

    if quick:
        rep.add("(build variants skipped in quick mode)")
        rep.add()
        return
    log("build: variants")
    vruns = 3
    built = []
    for name, desc in BUILD_VARIANTS:
        d = make_variant(name)
        if d is None:
            continue
        run(["cargo", "fetch", "--manifest-path", os.path.join(d, "Cargo.toml")])
        built.append((name, desc, d))
    vres = {}
    for jobs in (2, NPROC):
        cmds_v = [(name, cargo_build_cmd(d, os.path.join(target, "v_" + name), jobs))
                  for name, _, d in built]
        vres[jobs] = hyperfine(cmds_v, jobs, vruns, 1, f"rm -rf {shlex.quote(target)}",
                               os.path.join(WORK, f"variants-j{jobs}.json"))
    rep.add("### Build variants (experiments, not changes to the crate)")
    rep.add()
    rep.add("Copies of the package under bench/.work/variants/ with one build-time change each, "
            f"cold `cargo build --lib`, hyperfine warmup 1, {vruns} runs. The syn peer and the "
            "no-op floor from the table above for reference.")
    rep.add()
    rows = []
    for name, desc, _ in built:
        a, b = vres[2][name], vres[NPROC][name]
        rows.append([f"`{name}`", desc, f"{a['mean']:.2f} s (min {a['min']:.2f})",
                     f"{b['mean']:.2f} s (min {b['min']:.2f})"])
    rows.append(["syn peer", "", f"{results[2]['syn peer']['mean']:.2f} s",
                 f"{results[NPROC]['syn peer']['mean']:.2f} s"])
    rows.append(["no-op floor", "", f"{results[2]['no-op floor']['mean']:.2f} s",
                 f"{results[NPROC]['no-op floor']['mean']:.2f} s"])
    rep.add(table(["variant", "change", "-j2 mean (fastest)", f"-j{NPROC} mean (fastest)"], rows))
    rep.add()


# ---------------------------------------------------------------------------
# 2. Expansion at scale

TIME_PASS = re.compile(r"time:\s+([\d.]+);\s+rss:\s+([\d.]+)([kMG]B)\s+->\s+([\d.]+)([kMG]B)"
                       r".*?\t(\S+)\s*$")
UNIT_MB = {"kB": 1 / 1024, "MB": 1.0, "GB": 1024.0}


def time_passes(text):
    passes = {}
    for line in text.splitlines():
        m = TIME_PASS.search(line)
        if m:
            passes[m.group(6)] = (float(m.group(1)),
                                  float(m.group(2)) * UNIT_MB[m.group(3)],
                                  float(m.group(4)) * UNIT_MB[m.group(5)])
    return passes


def crate_dir(kind, provider, suffix=""):
    return os.path.join(WORK, "expand", f"{kind}-{provider}{suffix}")


def record_command(kind, provider, scale, suffix="", extra_toml="", path=None):
    """Generates the crate, builds its dependencies and returns the exact
    rustc command cargo would run for it."""
    d = crate_dir(kind, provider, suffix)
    run([sys.executable, os.path.join(BENCH, "gen.py"), d, provider, kind, "--scale", str(scale)]
        + (["--path", path] if path else []))
    if extra_toml:
        toml = os.path.join(d, "Cargo.toml")
        text = open(toml).read()
        if extra_toml not in text:
            open(toml, "w").write(text + extra_toml)
    rec = os.path.join(WORK, "expand", "commands")
    os.makedirs(rec, exist_ok=True)
    name = f"bench_{kind}_{provider}"
    path = os.path.join(rec, name + ".args")
    if os.path.exists(path):
        os.remove(path)
    os.utime(os.path.join(d, "src", "lib.rs"))
    target = os.path.join(WORK, "expand", f"target-{provider}{suffix}")
    run(["cargo", "build", "--lib", "-q", "--offline", "--target-dir", target], cwd=d,
        env={"RUSTC_WRAPPER": os.path.join(BENCH, "tools", "record-rustc.sh"),
             "ZD_RECORD_DIR": rec, "CARGO_INCREMENTAL": "0"})
    args = open(path).read().split("\0")[:-1]
    return d, args


def expansion_command(args, out_dir, emit="dep-info"):
    """The recorded command, emitting only `emit` into out_dir, with human
    diagnostics and pass timings."""
    out = []
    skip = False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a.startswith("--emit="):
            out.append("--emit=" + emit)
        elif a == "--out-dir":
            out += ["--out-dir", out_dir]
            skip = True
        elif a.startswith("--error-format=") or a.startswith("--json="):
            continue
        elif a == "-C" and i + 1 < len(args) and args[i + 1].startswith("incremental="):
            skip = True
        else:
            out.append(a)
    return out + ["-Ztime-passes"]


def rustc_env():
    return {"RUSTC_BOOTSTRAP": "1", "CARGO_INCREMENTAL": "0"}


def expand_once(d, cmd):
    p = run(cmd, cwd=d, env=rustc_env(), check=False)
    passes = time_passes(p.stderr)
    if "macro_expand_crate" not in passes:
        raise RuntimeError("no pass timings:\n" + p.stderr[-3000:])
    return passes


def interleaved(cmds, n):
    """macro_expand_crate of each (dir, command), n rounds, one of each per
    round, so that a change in the machine's load hits them alike."""
    times = {k: [] for k in cmds}
    for _ in range(n):
        for k, (d, cmd) in cmds.items():
            times[k].append(expand_once(d, cmd)["macro_expand_crate"][0])
    return times


def full_compile(d, args, out_dir):
    """One complete compile of the crate (dev profile, as cargo runs it)
    under /usr/bin/time: pass timings and the peak resident set."""
    cmd = expansion_command(args, out_dir, emit="dep-info,metadata,link")
    p = run(["/usr/bin/time", "-v"] + cmd, cwd=d, env=rustc_env(), check=False)
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr)
    peak = int(m.group(1)) / 1024 if m else float("nan")
    return time_passes(p.stderr), peak, p.returncode


PERF_LINE = re.compile(r"^\s*(?:\S+\s+)?([\d.]+):\s+[0-9a-f]+\s+(.*?)\s+\(([^()]*)\)\s*$")


def categorize(sym, dso, derive_so):
    base = os.path.basename(dso)
    if base == os.path.basename(derive_so):
        if sym.startswith(("zd::", "zd_", "std::", "__gnu_cxx", "operator new", "operator delete")):
            return "derive .so: C++ core"
        if sym.startswith(("zarn_derive::", "<zarn_derive::")):
            return "derive .so: host layer (host.rs)"
        if sym.startswith(("syn::", "<syn::")):
            return "derive .so: syn"
        if sym.startswith(("quote::", "<quote::", "proc_macro2::", "<proc_macro2::")):
            return "derive .so: quote / proc-macro2"
        if sym.startswith(("proc_macro::", "<proc_macro::")):
            return "derive .so: proc_macro client (token API, bridge)"
        if sym.startswith(("zarn_derive_", "<zarn_derive_")):
            return "derive .so: the floor's own code"
        if sym.startswith(("alloc::", "<alloc::", "core::", "<core::", "std::", "<std::", "<&")):
            return "derive .so: Rust std generics (Vec, str, iterators), unoptimised"
        return "derive .so: other"
    if "libstdc++" in base:
        return "derive .so: C++ core"
    if "kernel" in base:
        return "kernel (page faults, memory)"
    if base == "rustc":
        return "compiler: allocator (jemalloc)"
    if base.startswith("libc"):
        return "libc (memcpy, ...)"
    if "rustc_driver" in base:
        if "rustc_proc_macro::bridge" in sym or "proc_macro_server" in sym:
            return "compiler: proc-macro bridge server"
        if "rustc_lexer" in sym or "rustc_parse::lexer" in sym:
            return "compiler: lexer"
        if "rustc_parse::" in sym:
            return "compiler: parser (derive output -> AST)"
        if "rustc_resolve" in sym:
            return "compiler: name resolution"
        return "compiler: other"
    return "other"


def profile_expansion(d, cmd, derive_so, out_data):
    """perf samples of one expansion run, in the window from the derive's
    first to its last sample, by component."""
    p = run(["perf", "record", "-F", "1999", "-o", out_data, "--"] + cmd, cwd=d,
            env=rustc_env(), check=False)
    if p.returncode != 0 or not os.path.exists(out_data):
        return None
    s = run(["perf", "script", "-i", out_data, "-F", "time,ip,sym,dso"], check=False)
    samples = []
    for line in s.stdout.splitlines():
        m = PERF_LINE.match(line)
        if m:
            samples.append((float(m.group(1)), m.group(2), m.group(3)))
    mine = [t for t, _, dso in samples if os.path.basename(dso) == os.path.basename(derive_so)]
    if not mine:
        return None
    lo, hi = min(mine), max(mine)
    counts = {}
    n = 0
    for t, sym, dso in samples:
        if lo <= t <= hi:
            c = categorize(sym, dso, derive_so)
            counts[c] = counts.get(c, 0) + 1
            n += 1
    return {"window_s": hi - lo, "samples": n, "counts": counts,
            "passes": time_passes(p.stderr)}


def host_variant(name):
    """A copy of the package whose src/host.rs has its output builder
    (`fn build`, the file's last item) replaced by bench/variants/NAME.rs;
    None when host.rs no longer has that shape."""
    d = os.path.join(WORK, "variants-expand", name)
    shutil.rmtree(d, ignore_errors=True)
    make = make_variant("as-is")
    shutil.copytree(make, d)
    host = open(os.path.join(d, "src", "host.rs")).read()
    m = re.search(r"(?m)^/// Rebuilds the core's output records as token trees\.\nfn build\(", host)
    if not m:
        return None
    end = re.compile(r"(?m)^}\n").search(host, m.end())
    if not end or host[end.end():].strip():
        return None
    new = open(os.path.join(BENCH, "variants", name + ".rs")).read()
    open(os.path.join(d, "src", "host.rs"), "w").write(host[:m.start()] + new)
    return d


def derive_so_of(args):
    for i, a in enumerate(args):
        if a == "--extern" and i + 1 < len(args) and args[i + 1].startswith("zarn_derive="):
            return args[i + 1].split("=", 1)[1]
    return ""


def section_expand(rep, quick):
    scale = 0.2 if quick else 1.0
    runs = 3 if quick else 9
    stack_runs = 2 if quick else 5
    out_dir = os.path.join(WORK, "expand", "out")
    os.makedirs(out_dir, exist_ok=True)
    rep.add(f"## 2. Expansion at scale ({NPROC} cores; rustc runs single-threaded)")
    rep.add()
    counts = "" if scale == 1.0 else f" (quick mode: item counts x {scale})"
    rep.add("Generated user crates (bench/gen.py), each compiled against each derive crate under "
            "the name `zarn_derive`, dev profile (derive crates unoptimised, the core at its "
            "build script's -O1)" + counts + ". The figure is `macro_expand_crate` of "
            "`-Ztime-passes`, from the exact rustc command cargo runs for the crate (recorded "
            "through bench/tools/record-rustc.sh), re-run with `--emit=dep-info` so that it stops "
            "after name resolution; median of the runs, providers interleaved.")
    rep.add()
    rep.add("- text floor: bench/floor-text, one walk over the top-level tokens, the same output "
            "written with string formatting and handed to the compiler's tokenizer in one "
            "`parse` call.")
    rep.add("- no-op floor: derives that return nothing: what the compiler spends on a derive "
            "call and its input alone. \"net\" columns subtract it.")
    rep.add()

    log("expand: checking that every provider emits the same code")
    expanded = {}
    for p in ("ours", "syn", "text"):
        d, args = record_command("sample", p, 1.0)
        cmd = [a for a in expansion_command(args, out_dir) if a != "-Ztime-passes"]
        cmd = [a for a in cmd if not a.startswith("--emit=")] + ["-Zunpretty=expanded"]
        r = run(cmd, cwd=d, env=rustc_env(), check=False)
        expanded[p] = r.stdout
    same = expanded["ours"] == expanded["syn"] == expanded["text"] and expanded["ours"]
    rep.add(f"Output check: `-Zunpretty=expanded` of a sample crate (every derive, newtypes and "
            f"enums, with and without `#[zarn_traits]`) is "
            f"{'identical for zarn-derive, the syn peer and the text floor' if same else '**NOT identical** across providers'}"
            f" ({len(expanded['ours'].splitlines())} lines).")
    rep.add()

    commands = {}
    for kind in KINDS:
        for p in PROVIDERS:
            log(f"expand: preparing {kind} / {p}")
            commands[(kind, p)] = record_command(kind, p, scale)

    results = {}
    for kind in KINDS:
        n = stack_runs if kind == "stack" else runs
        for i in range(n):
            for p in PROVIDERS:
                log(f"expand: {kind} run {i + 1}/{n} {p}")
                d, args = commands[(kind, p)]
                passes = expand_once(d, expansion_command(args, out_dir))
                results.setdefault((kind, p), []).append(passes)

    rows = []
    for kind in KINDS:
        med = {p: median([r["macro_expand_crate"][0] for r in results[(kind, p)]])
               for p in PROVIDERS}
        spread = {p: (min(r["macro_expand_crate"][0] for r in results[(kind, p)]),
                      max(r["macro_expand_crate"][0] for r in results[(kind, p)]))
                  for p in PROVIDERS}
        net = {p: med[p] - med["noop"] for p in PROVIDERS}
        low = {p: spread[p][0] for p in PROVIDERS}
        rows.append([KIND_NAMES[kind]] +
                    [f"{med[p]:.3f} s ({spread[p][0]:.3f}-{spread[p][1]:.3f})" for p in PROVIDERS] +
                    [fmt_ratio(med["ours"] / med["syn"]), fmt_ratio(med["ours"] / med["text"]),
                     fmt_ratio(net["ours"] / net["syn"]), fmt_ratio(net["ours"] / net["text"])])
        rep.goal(f"expansion, {kind}: zarn-derive <= 0.6 x syn peer",
                 f"median {med['ours']:.3f} s vs {med['syn']:.3f} s = {med['ours'] / med['syn']:.2f}x"
                 f"; min {low['ours'] / low['syn']:.2f}x; net of no-op "
                 f"{net['ours'] / net['syn']:.2f}x", med["ours"] <= 0.6 * med["syn"])
        rep.goal(f"expansion, {kind}: zarn-derive <= 1.5 x text floor",
                 f"median {med['ours']:.3f} s vs {med['text']:.3f} s = "
                 f"{med['ours'] / med['text']:.2f}x; min {low['ours'] / low['text']:.2f}x; net "
                 f"{net['ours'] / net['text']:.2f}x", med["ours"] <= 1.5 * med["text"])
        rep.goal(f"(for reference) expansion, {kind}: text floor / syn peer",
                 f"{med['text'] / med['syn']:.2f}x", med["text"] <= 0.6 * med["syn"])
    rep.add("`macro_expand_crate`, median (min-max):")
    rep.add()
    rep.add(table(["crate", "zarn-derive", "syn peer", "text floor", "no-op floor",
                   "ours / syn (goal <= 0.6)", "ours / text (goal <= 1.5)", "net ours / syn",
                   "net ours / text"], rows))
    rep.add()
    rows = []
    for kind in KINDS:
        rows.append([KIND_NAMES[kind]] +
                    [f"{median([r['macro_expand_crate'][2] for r in results[(kind, p)]]):.0f} MB"
                     for p in PROVIDERS])
    rep.add("The compiler's resident set at the end of `macro_expand_crate` (`-Ztime-passes` rss):")
    rep.add()
    rep.add(table(["crate"] + [PROVIDER_NAMES[p] for p in PROVIDERS], rows))
    rep.add()

    log("expand: full compiles for peak memory")
    rows = []
    full_dir = os.path.join(WORK, "expand", "full-out")
    os.makedirs(full_dir, exist_ok=True)
    for kind in KINDS:
        peaks = {}
        totals = {}
        for p in ("ours", "text"):
            d, args = commands[(kind, p)]
            passes, peak, rc = full_compile(d, args, full_dir)
            peaks[p] = peak
            totals[p] = passes.get("total", (float("nan"),))[0]
            if rc != 0:
                peaks[p] = float("nan")
        diff = peaks["ours"] / peaks["text"] - 1
        rows.append([KIND_NAMES[kind], f"{peaks['ours']:.0f} MB", f"{peaks['text']:.0f} MB",
                     f"{diff * 100:+.1f}%", f"{totals['ours']:.1f} s", f"{totals['text']:.1f} s"])
        rep.goal(f"peak memory, {kind}: zarn-derive within 5% of text floor",
                 f"{peaks['ours']:.0f} MB vs {peaks['text']:.0f} MB ({diff * 100:+.1f}%)",
                 abs(diff) <= 0.05)
    rep.add("Peak memory of a complete compile of each crate (the recorded rustc command as cargo "
            "runs it, dev profile), `/usr/bin/time -v` \"Maximum resident set size\":")
    rep.add()
    rep.add(table(["crate", "zarn-derive", "text floor", "difference (goal within 5%)",
                   "compile, ours", "compile, text floor"], rows))
    rep.add()

    if quick:
        rep.add("(opt-level experiment and expansion profiles skipped in quick mode)")
        rep.add()
        return

    log("expand: derive crates built optimised")
    opt_toml = "\n[profile.dev.build-override]\nopt-level = 3\n"
    orows = []
    for kind in ("ops", "enums"):
        cmds = {}
        for p in ("ours", "syn", "text"):
            d, args = commands[(kind, p)]
            cmds[(p, "dev")] = (d, expansion_command(args, out_dir))
            d, args = record_command(kind, p, scale, suffix="-opt", extra_toml=opt_toml)
            cmds[(p, "opt")] = (d, expansion_command(args, out_dir))
        times = interleaved(cmds, 5)
        row = [KIND_NAMES[kind]]
        for p in ("ours", "syn", "text"):
            dev, opt = median(times[(p, "dev")]), median(times[(p, "opt")])
            row.append(f"{opt:.3f} s (dev: {dev:.3f} s, {(opt / dev - 1) * 100:+.0f}%)")
        orows.append(row)
    rep.add("Sensitivity to the derive crate's own optimisation: the same crates with "
            "`[profile.dev.build-override] opt-level = 3` (derive crates and their dependencies "
            "optimised), median of 5, interleaved with the dev-profile builds:")
    rep.add()
    rep.add(table(["crate", "zarn-derive", "syn peer", "text floor"], orows))
    rep.add()

    log("expand: host experiment")
    hv = host_variant("host-text-runs")
    if hv:
        same = None
        d, args = record_command("sample", "ours", 1.0, suffix="-textruns", path=hv)
        cmd = [a for a in expansion_command(args, out_dir) if a not in ("-Ztime-passes",)
               and not a.startswith("--emit=")] + ["-Zunpretty=expanded"]
        same = run(cmd, cwd=d, env=rustc_env(), check=False).stdout == expanded["ours"]
        hrows = []
        for kind in KINDS:
            d, args = record_command(kind, "ours", scale, suffix="-textruns", path=hv)
            cmds = {"variant": (d, expansion_command(args, out_dir))}
            for p in ("ours", "syn", "text"):
                d, args = commands[(kind, p)]
                cmds[p] = (d, expansion_command(args, out_dir))
            times = interleaved(cmds, 3 if kind == "stack" else 5)
            base, t = median(times["ours"]), median(times["variant"])
            syn, text = median(times["syn"]), median(times["text"])
            hrows.append([KIND_NAMES[kind], f"{base:.3f} s", f"{t:.3f} s",
                          f"{(t / base - 1) * 100:+.0f}%", fmt_ratio(t / syn), fmt_ratio(t / text)])
        rep.add("Host-layer experiment (bench/variants/host-text-runs.rs, a copy of the crate whose "
                "`host.rs` output builder writes each run of new call-site tokens as text and "
                "parses it in one call, building only the groups that hold copies of the input "
                "tree by tree; spans are unchanged, since new tokens carry the call-site span "
                "either way). `-Zunpretty=expanded` of the sample crate is "
                f"{'identical to' if same else '**different from**'} zarn-derive's. Median of 5 (stack: 3), "
                "interleaved with zarn-derive, the syn peer and the text floor:")
        rep.add()
        rep.add(table(["crate", "zarn-derive", "with text runs", "change", "vs syn peer",
                       "vs text floor"], hrows))
        rep.add()

    if shutil.which("perf") is None or run(["perf", "--version"], check=False).returncode != 0:
        rep.add("(perf is not available: no expansion profile)")
        return
    log("expand: profiles")
    rep.add("### Where the expansion time goes (perf, 1999 Hz)")
    rep.add()
    rep.add("One run per crate under `perf record`; samples between the first and the last one "
            "taken in the derive's own .so (that window is the expansion), by component. The "
            "derive .so holds the derive's code and the client half of the proc-macro bridge; "
            "the compiler's half (the bridge server, parsing the returned tokens into items) "
            "runs in librustc_driver.")
    rep.add()
    for kind in KINDS:
        profiles = {}
        for p in ("ours", "text", "syn"):
            d, args = commands[(kind, p)]
            prof = profile_expansion(d, expansion_command(args, out_dir), derive_so_of(args),
                                     os.path.join(WORK, "expand", f"perf-{kind}-{p}.data"))
            if prof:
                profiles[p] = prof
        if not profiles:
            continue
        cats = sorted({c for pr in profiles.values() for c in pr["counts"]},
                      key=lambda c: -profiles.get("ours", next(iter(profiles.values())))
                      ["counts"].get(c, 0))
        rows = []
        for c in cats:
            row = [c]
            for p in ("ours", "text", "syn"):
                pr = profiles.get(p)
                if not pr:
                    row.append("-")
                    continue
                k = pr["counts"].get(c, 0)
                ms = k / 1999 * 1000
                row.append(f"{ms:.0f} ms ({100 * k / pr['samples']:.0f}%)")
            rows.append(row)
        side = []
        for p in ("ours", "text", "syn"):
            pr = profiles.get(p)
            if not pr:
                side.append("-")
                continue
            k = sum(v for c, v in pr["counts"].items() if c.startswith("derive .so"))
            side.append(f"{k / 1999 * 1000:.0f} ms ({100 * k / pr['samples']:.0f}%)")
        rows.append(["**all of the derive .so**"] + side)
        rows.append(["**window (expansion)**"] +
                    [f"**{profiles[p]['window_s']:.2f} s**" if p in profiles else "-"
                     for p in ("ours", "text", "syn")])
        rep.add(f"{KIND_NAMES[kind]}:")
        rep.add()
        rep.add(table(["component", "zarn-derive", "text floor", "syn peer"], rows))
        rep.add()


# ---------------------------------------------------------------------------
# 3. Core microbenchmarks


def section_micro(rep, quick):
    build = os.path.join(WORK, "cmake")
    log("micro: building cpp/bench")
    run(["cmake", "-S", os.path.join(ROOT, "cpp"), "-B", build, "-G", "Ninja",
         "-DCMAKE_BUILD_TYPE=Release"])
    run(["cmake", "--build", build, "--target", "zarn_bench", "zarn_bench_O1", "zarn_bench_O0"])
    exe = os.path.join(build, "bench", "zarn_bench")
    jemalloc = next(iter(glob.glob("/usr/lib/*/libjemalloc.so.2")), None)
    jem_env = {"LD_PRELOAD": jemalloc} if jemalloc else {}
    min_time = "0.02" if quick else "0.1"

    def bench(exe_path, flt, env, name):
        out = os.path.join(WORK, f"micro-{name}.json")
        run([exe_path, f"--benchmark_filter={flt}", f"--benchmark_min_time={min_time}",
             "--benchmark_format=json", f"--benchmark_out={out}",
             "--benchmark_out_format=json"], env=env)
        return json.load(open(out))["benchmarks"]

    log("micro: running (jemalloc, -O2)")
    main = bench(exe, ".", jem_env, "O2-jemalloc")
    log("micro: comparisons")
    per_derive = "^(parse|expand)/"
    glibc = bench(exe, per_derive, {}, "O2-glibc")
    o1 = bench(exe + "_O1", per_derive, jem_env, "O1-jemalloc")
    o0 = bench(exe + "_O0", per_derive, jem_env, "O0-jemalloc")

    def by_name(rows):
        return {r["name"]: r for r in rows if r.get("run_type") == "iteration"}

    def ns(r):
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[r["time_unit"]]
        return r["cpu_time"] * scale

    m, g, b1, b0 = by_name(main), by_name(glibc), by_name(o1), by_name(o0)
    rep.add(f"## 3. Core microbenchmarks ({NPROC} cores; single-threaded)")
    rep.add()
    alloc = f"jemalloc (LD_PRELOAD, as inside rustc, whose `malloc` is jemalloc)" if jemalloc \
        else "glibc malloc"
    rep.add(f"Google Benchmark, cpp/bench/core_bench.cpp, the core compiled at -O2 "
            f"(`zarn_bench`), allocator: {alloc}. Inputs lexed once outside the timed loop "
            f"(cpp/lexer.hpp); a stand-in host accepts every identifier. Bytes are counted by "
            f"the bench binary's replaced global `operator new`. `--benchmark_min_time={min_time}`.")
    rep.add()
    rep.add("Per derive, parse + expand through `zd_expand` (`parse/*` is `Input` checking + "
            "`parse_item` alone). Newtype: `/// A length in meters.` `pub struct Meters(pub f64);`"
            " (14 input tokens); enum: 8 variants, 2 explicit discriminants (30 tokens).")
    rep.add()
    rows = []
    for name, r in m.items():
        if not name.startswith(("parse/", "expand/")):
            continue
        rows.append([name, f"{ns(r) / 1000:.2f} µs",
                     f"{ns(g[name]) / 1000:.2f} µs" if name in g else "-",
                     f"{ns(b1[name]) / 1000:.2f} µs" if name in b1 else "-",
                     f"{ns(b0[name]) / 1000:.2f} µs" if name in b0 else "-",
                     f"{r.get('out_records', 0):.0f}", f"{r['alloc_bytes']:.0f}",
                     f"{r['allocs']:.0f}", f"{r['bytes_per_in_token']:.0f}",
                     f"{r.get('bytes_per_out_record', 0):.0f}"])
    rep.add(table(["benchmark", "-O2 (jemalloc)", "-O2 (glibc)", "-O1 (as shipped)", "-O0",
                   "out records", "bytes allocated", "allocations", "bytes / input token",
                   "bytes / output record"], rows))
    rep.add()

    rep.add("Growth: the slope fitted by `Complexity(benchmark::oN)` (BigO coefficient) and "
            "its RMS error; N = variants for `variants/*`, tokens of the field type for "
            "`inner_nest/*` (`Vec<Vec<...<u8>>>`, nesting 1..1024) and `inner_path/*` "
            "(`seg0::seg1::...::Last`, 1..1024 segments). A low RMS means the time is linear in N.")
    rep.add()
    big_o = {}
    for r in main:
        if r.get("aggregate_name") in ("BigO", "RMS"):
            base = r.get("run_name") or r["name"].rsplit("_", 1)[0]
            big_o.setdefault(base, {})[r["aggregate_name"]] = r
    rows = []
    for base, agg in big_o.items():
        bo = agg.get("BigO")
        rms = agg.get("RMS")
        if not bo:
            continue
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[bo.get("time_unit", "ns")]
        sizes = [r for n, r in m.items() if n.startswith(base + "/")]
        largest = max(sizes, key=lambda r: r["in_tokens"]) if sizes else None
        unit = "variant" if base.startswith("variants/") else "field-type token"
        rows.append([base, f"{bo['cpu_coefficient'] * scale:.1f} ns per {unit}",
                     f"{rms.get('rms', float('nan')) * 100:.0f}%" if rms else "-",
                     f"{ns(largest) / 1e6:.2f} ms" if largest else "-",
                     f"{largest['bytes_per_in_token']:.0f}" if largest else "-",
                     f"{largest['alloc_bytes'] / 1e6:.1f} MB" if largest else "-"])
    rep.add(table(["benchmark", "slope", "RMS", "time at the largest N",
                   "bytes / input token there", "bytes allocated there"], rows))
    rep.add()
    rows = []
    for name, r in m.items():
        if name.startswith("variants/"):
            n = int(name.rsplit("/", 1)[1])
            rows.append([name, f"{ns(r) / 1e3:.1f} µs", f"{ns(r) / n:.0f} ns",
                         f"{r['alloc_bytes'] / n:.0f}", f"{r['out_records'] / n:.1f}"])
    rep.add("Per size (time and bytes per variant stay flat when growth is linear):")
    rep.add()
    rep.add(table(["benchmark", "time", "per variant", "bytes per variant",
                   "output records per variant"], rows))
    rep.add()


# ---------------------------------------------------------------------------


def main():
    ap = argparse.ArgumentParser(description="zarn-derive benchmarks")
    ap.add_argument("--quick", action="store_true",
                    help="smaller crates, fewer runs, no variants or profiles")
    ap.add_argument("--only", action="append", choices=["build", "expand", "micro"],
                    help="run only this section (may be repeated)")
    args = ap.parse_args()
    sections = args.only or ["build", "expand", "micro"]
    os.makedirs(WORK, exist_ok=True)
    start = time.perf_counter()
    rep = Report()
    rep.add("# zarn-derive benchmark report")
    rep.add()
    for line in machine_lines():
        rep.add(line)
    rep.add(f"- command: `bench/run.sh{' --quick' if args.quick else ''}"
            + "".join(f" --only {s}" for s in (args.only or [])) + "`")
    rep.add()
    body = Report()
    loads = []
    for s in sections:
        before = os.getloadavg()[0]
        {"build": section_build, "expand": section_expand, "micro": section_micro}[s](
            body, args.quick)
        loads.append(f"{s} {before:.1f} -> {os.getloadavg()[0]:.1f}")
    rep.add("- load average (1 min) at the start and end of each section: " + "; ".join(loads) +
            f" (on {NPROC} cores; other processes on the machine perturb the figures)")
    rep.add()
    rep.add(f"## Goals ({NPROC} cores)")
    rep.add()
    rep.add(table(["goal", "measured", "verdict"],
                  [[g, m, verdict(ok)] for g, m, ok in body.goals]))
    rep.add()
    rep.parts += body.parts
    rep.add(f"Total benchmark time: {(time.perf_counter() - start) / 60:.1f} min.")
    text = rep.text()
    with open(os.path.join(WORK, "report.md"), "w") as f:
        f.write(text)
    print(text)


if __name__ == "__main__":
    main()
