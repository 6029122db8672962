#!/usr/bin/env python3
"""The performance benchmarks of zarn-derive; bench/run.sh is the entry.

Sections (all by default, or those named with --only):
  build   clean build of zarn-derive, of the syn-based peer and of the no-op
          floor, as a dependency of an empty crate and on its own, and in a
          realistic project with serde; the build's units; the core's
          compile by grouping, compiler and level; its heaviest includes
  dep     the build section's dependency build alone (not in the default run)
  trees   clean builds of the trees users have: serde, serde_json and
          thiserror on syn 2 and on syn 3, alone and with each derive crate,
          at -j2 and -j4 on as many CPUs; what each derive crate adds
  expand  expansion at scale: macro_expand_crate (-Ztime-passes) of generated
          user crates for zarn-derive, the syn peer, the text floor and the
          no-op floor; the compiler's memory; a profile of the expansion
  micro   the core's Google Benchmark suite (bench/core)
  wrapper the compile of the generated code itself: the expanded stack
          crate compiled as plain source, as generated and with any
          anonymous-const wrapper taken out (the same impls naming
          `::zarn_traits` directly), time and peak memory in paired runs
  runtime the generated code at run time against hand-written code in one
          binary (bench/runtime), release and debug builds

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


# Providers of the expansion benchmarks, as gen.py names them.
PROVIDERS = ["ours", "syn", "text", "noop"]
PROVIDER_NAMES = {
    "ours": "zarn-derive",
    "syn": "syn peer",
    "text": "text floor",
    "noop": "no-op floor",
}
# The expansion cases (bench/gen.py): the first three derive only ours, the
# realistic ones put std derives beside them on every item.
DERIVE_ONLY = ["ops", "stack", "enums"]
REALISTIC = ["ops-realistic", "stack-realistic", "enums-realistic"]
KIND_NAMES = {
    "ops": "1,500 newtypes, ZarnOps",
    "stack": "1,500 newtypes, whole stack (9 derives)",
    "enums": "300 enums x 64 variants, FromPrimitive + ToPrimitive",
    "ops-realistic": "1,500 newtypes, Clone, Copy, ZarnOps",
    "stack-realistic": "1,500 newtypes, 5 std derives + whole stack",
    "enums-realistic": "300 enums x 64 variants, Clone, Copy, FromPrimitive + ToPrimitive",
}


class Options:
    """Command-line choices that reach into the sections."""
    cases = None      # expansion kinds to run (None: all)
    rounds = None     # interleaved rounds of the expansion tables (None: 9)
    baseline = None   # (revision, package directory) of the crate to compare with
    extras = True     # the expansion section's memory, level, opt and perf parts


def kinds(group):
    return [k for k in group if Options.cases is None or k in Options.cases]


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

# The three derive crates of the clean-build comparison: key, name in the
# report, package name, directory.
DERIVE_CRATES = [
    ("ours", "zarn-derive", "zarn-derive", ROOT),
    ("syn", "syn peer", "zarn-derive-peer-syn", os.path.join(BENCH, "peer-syn")),
    ("syn3", "syn 3 peer", "zarn-derive-peer-syn3", os.path.join(BENCH, "peer-syn3")),
    ("noop", "no-op floor", "zarn-derive-floor-noop", os.path.join(BENCH, "floor-noop")),
]
CRATE_NAMES = {k: n for k, n, _, _ in DERIVE_CRATES}

# A user's build of a dependency: no incremental compilation (cargo uses it
# only for workspace members and path dependencies, and a registry
# dependency is neither).
DEP_ENV = {"CARGO_INCREMENTAL": "0"}


def cargo_build(manifest_dir, target, jobs):
    return ["cargo", "build", "--lib", "--offline", "-q", f"-j{jobs}",
            "--manifest-path", os.path.join(manifest_dir, "Cargo.toml"), "--target-dir", target]


def interleaved_builds(cases, jobs, rounds):
    """Cold builds of each case (name -> (manifest dir, env)), one of each
    per round after an untimed warm-up round, so that a change in the
    machine's load hits all alike. Returns name -> wall seconds per round."""
    times = {name: [] for name in cases}
    for r in range(rounds + 1):
        for name, (d, env) in cases.items():
            target = os.path.join(WORK, "build-target", re.sub(r"\W", "_", name))
            shutil.rmtree(target, ignore_errors=True)
            t = timed(cargo_build(d, target, jobs), env=env)
            if r > 0:
                times[name].append(t)
    return times


def manifest(name, dependencies):
    """The Cargo.toml of a generated crate: its own workspace, so that it is
    never taken for a member of the repository's."""
    return (f'[package]\nname = "{name}"\nversion = "0.0.0"\nedition = "2021"\n'
            f'publish = false\n\n[workspace]\n\n[dependencies]\n' +
            "".join(line + "\n" for line in dependencies))


def derive_crates():
    """DERIVE_CRATES, with the baseline revision of zarn-derive first when
    one is given."""
    if not Options.baseline:
        return DERIVE_CRATES
    rev, path = Options.baseline
    return [DERIVE_CRATES[0], ("base", f"zarn-derive at {rev}", "zarn-derive", path)] + \
        DERIVE_CRATES[1:]


def export_baseline(rev):
    """The package at git revision `rev`, exported into bench/.work (the
    benchmarks compare it with the working tree in the same moment)."""
    sha = run(["git", "rev-parse", "--short", rev], cwd=ROOT).stdout.strip()
    d = os.path.join(WORK, f"baseline-{sha}")
    if not os.path.exists(os.path.join(d, "Cargo.toml")):
        shutil.rmtree(d, ignore_errors=True)
        os.makedirs(d)
        archive = subprocess.run(["git", "archive", sha], cwd=ROOT, check=True,
                                 stdout=subprocess.PIPE).stdout
        subprocess.run(["tar", "-x", "-C", d], input=archive, check=True)
    return sha, d


def dep_crate(key):
    """An empty library crate whose one dependency is the derive crate: the
    derive crate built the way users get it."""
    _, _, package, path = next(c for c in derive_crates() if c[0] == key)
    d = os.path.join(WORK, "dep", key)
    os.makedirs(os.path.join(d, "src"), exist_ok=True)
    write_if_changed(os.path.join(d, "Cargo.toml"),
                     manifest(f"empty-user-{key}", [f'{package} = {{ path = "{path}" }}']))
    write_if_changed(os.path.join(d, "src", "lib.rs"), "")
    # The same dependency versions as the derive crate's own build.
    lock = os.path.join(path, "Cargo.lock")
    if os.path.exists(lock) and not os.path.exists(os.path.join(d, "Cargo.lock")):
        shutil.copy(lock, os.path.join(d, "Cargo.lock"))
    return d


def write_if_changed(path, text):
    old = open(path).read() if os.path.exists(path) else None
    if old != text:
        with open(path, "w") as f:
            f.write(text)


PROJECT_KEYS = ["neither", "ours", "syn", "syn3"]
PROJECT_MODELS = 24  # serde-derived structs in the realistic project
PROJECT_UNITS = 12   # newtypes with the numeric derives


def project_crate(key):
    """A realistic user crate: serde with `derive` (so syn is in the graph
    whatever derive crate the project adds), data types deriving Serialize
    and Deserialize, and, unless key is "neither", unit newtypes and an enum
    deriving the numeric traits from the derive crate `key`."""
    d = os.path.join(WORK, "project", key)
    os.makedirs(os.path.join(d, "src"), exist_ok=True)
    traits = os.path.join(ROOT, "tests", "zarn_traits")
    deps = [f'serde = {{ version = "1", features = ["derive"] }}',
            f'zarn_traits = {{ path = "{traits}" }}']
    src = ["#![allow(dead_code)]", "use serde::{Deserialize, Serialize};", ""]
    if key != "neither":
        _, _, package, path = next(c for c in DERIVE_CRATES if c[0] == key)
        deps.append(f'zarn_derive = {{ package = "{package}", path = "{path}" }}')
        src.append("use zarn_derive::{FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnOps, "
                   "Zero};")
        for i in range(PROJECT_UNITS):
            inner = ("f64", "i64", "u32")[i % 3]
            signed = ", Signed" if inner != "u32" else ""
            src.append(f"#[derive(Debug, Clone, Copy, PartialEq, PartialOrd, Serialize, "
                       f"Deserialize,\n         FromPrimitive, ToPrimitive, Zero, One, Zarn, "
                       f"ZarnOps{signed})]\npub struct Unit{i}(pub {inner});")
            if signed:
                src.append(f"impl core::ops::Neg for Unit{i} {{ type Output = Self; "
                           f"fn neg(self) -> Self {{ Unit{i}(-self.0) }} }}")
        src.append("#[derive(Debug, Clone, Copy, PartialEq, Serialize, Deserialize, "
                   "FromPrimitive, ToPrimitive)]\npub enum Status { Active = 1, Paused, "
                   "Closed = 10 }")
    for i in range(PROJECT_MODELS):
        src.append(f"""#[derive(Debug, Clone, PartialEq, Serialize, Deserialize)]
#[serde(rename_all = "camelCase")]
pub struct Model{i} {{
    pub id: u64,
    pub display_name: String,
    #[serde(default)]
    pub tags: Vec<String>,
    pub score: Option<f64>,
    pub parent: Option<Box<Model{i}>>,
}}""")
    write_if_changed(os.path.join(d, "Cargo.toml"), manifest(f"project-{key}", deps))
    write_if_changed(os.path.join(d, "src", "lib.rs"), "\n".join(src) + "\n")
    return d


def resolved_versions(d):
    """Package name -> versions in the crate's resolved graph, and the
    versions of syn that serde_derive depends on."""
    meta = json.loads(run(["cargo", "metadata", "--format-version", "1", "--offline",
                           "--manifest-path", os.path.join(d, "Cargo.toml")]).stdout)
    by_id = {p["id"]: p for p in meta["packages"]}
    versions = {}
    for p in meta["packages"]:
        versions.setdefault(p["name"], set()).add(p["version"])
    serde_syn = set()
    for node in meta["resolve"]["nodes"]:
        if by_id[node["id"]]["name"] == "serde_derive":
            for dep in node["deps"]:
                if by_id[dep["pkg"]]["name"] == "syn":
                    serde_syn.add(by_id[dep["pkg"]]["version"])
    return versions, serde_syn


def unit_timings(manifest_dir, target, jobs, env=None):
    """Per-unit start and duration of one cold build, from cargo's --timings
    report."""
    shutil.rmtree(target, ignore_errors=True)
    run(cargo_build(manifest_dir, target, jobs) + ["--timings"], env=env)
    html = open(os.path.join(target, "cargo-timings", "cargo-timing.html")).read()
    m = re.search(r"const UNIT_DATA = (\[.*?\]);", html, re.S)
    units = json.loads(m.group(1)) if m else []
    total = max((u["start"] + u["duration"] for u in units), default=0.0)
    rows = []
    for u in sorted(units, key=lambda u: u["start"]):
        rows.append((f"{u['name']} {u['version']}{u['target']}", u["start"], u["duration"]))
    return rows, total


def core_commands(target):
    """The build script's compile commands (OUT_DIR/commands.txt) of the
    last build of zarn-derive in `target`."""
    for path in glob.glob(os.path.join(target, "debug", "build", "zarn-derive-*", "out",
                                       "commands.txt")):
        return [shlex.split(line) for line in open(path).read().splitlines() if line.strip()]
    raise RuntimeError(f"no commands.txt under {target}")


def listed_units():
    """The core's translation units as src/sources.txt lists them (build.rs
    reads the same list)."""
    units = []
    for line in open(os.path.join(ROOT, "src", "sources.txt")):
        if not line.startswith("#") and line.split():
            units.append(line.split())
    return units


def core_plans():
    """Groupings of the core's sources to compare: what build.rs uses with
    one compiler, two, and so on (neighbouring units in groups of nearly
    equal count), and every file alone."""
    units = listed_units()
    plans = []
    for n in range(1, len(units) + 1):
        plan = [[] for _ in range(n)]
        for i, unit in enumerate(units):
            plan[i * n // len(units)] += unit
        plans.append((f"{n} unit{'s' if n > 1 else ''}: " +
                      " | ".join(", ".join(s[:-4] for s in u) for u in plan), plan))
    plans.append(("every file alone", [[s] for u in units for s in u]))
    return plans


class CoreCompile:
    """Compiles of the core built from the build script's own command: its
    flags with another compiler, level or grouping of the sources."""

    def __init__(self, command):
        c = command.index("-c")
        self.base = command[:c]
        # The default level is the first -O word after the compiler.
        self.level_at = next(i for i, a in enumerate(self.base) if re.fullmatch(r"-O\S*", a))
        self.compiler_words = self.level_at
        self.dir = os.path.join(WORK, "core")
        os.makedirs(self.dir, exist_ok=True)
        self.sources = [s for unit in listed_units() for s in unit]

    def args(self, compiler, level, extra=()):
        a = list(self.base)
        a[self.level_at] = level
        if compiler:
            a = [compiler] + a[self.compiler_words:]
        return a + list(extra)

    def unit_commands(self, plan, compiler, level, tag, extra=()):
        cmds = []
        for i, unit in enumerate(plan):
            if len(unit) == 1:
                src = os.path.join(ROOT, "src", unit[0])
            else:
                src = os.path.join(self.dir, f"{tag}-unit{i}.cpp")
                write_if_changed(src, "".join(f'#include "{s}"\n' for s in unit))
            obj = os.path.join(self.dir, f"{tag}-unit{i}.o")
            cmds.append(self.args(compiler, level, extra) + ["-c", src, "-o", obj])
        return cmds


def run_concurrently(cmds, jobs):
    """Runs the commands with at most `jobs` at once, as the build script
    does; returns (wall seconds, CPU seconds of the compilers)."""
    t0, c0 = time.perf_counter(), os.times()
    pending = list(cmds)
    running = []
    while pending or running:
        while pending and len(running) < jobs:
            running.append(subprocess.Popen(pending.pop(0), cwd=ROOT, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL))
        time.sleep(0.002)
        for p in list(running):
            if p.poll() is not None:
                if p.returncode != 0:
                    raise RuntimeError("compile failed: " + " ".join(p.args))
                running.remove(p)
    c1 = os.times()
    cpu = c1.children_user - c0.children_user + c1.children_system - c0.children_system
    return time.perf_counter() - t0, cpu


def interleaved_compiles(cases, rounds):
    """name -> (commands, jobs): wall and CPU medians over interleaved rounds."""
    walls = {k: [] for k in cases}
    cpus = {k: [] for k in cases}
    for _ in range(rounds):
        for k, (cmds, jobs) in cases.items():
            w, c = run_concurrently(cmds, jobs)
            walls[k].append(w)
            cpus[k].append(c)
    return {k: (median(walls[k]), median(cpus[k])) for k in cases}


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


def std_includes():
    """The standard headers the core includes directly."""
    found = set()
    for path in glob.glob(os.path.join(ROOT, "src", "*.[ch]pp")):
        for line in open(path):
            m = re.match(r"\s*#\s*include\s*<([^>]+)>", line)
            if m:
                found.add(m.group(1))
    return sorted(found)


def build_row(label, times, names):
    """A table row of medians (and the fastest run) per case."""
    return [label] + [f"{median(times[n]):.2f} s (min {min(times[n]):.2f})" for n in names]


def section_dep(rep, quick):
    """The clean build as a dependency of an empty crate, the way users get
    the crate: the part of the build section that carries its main goals,
    short enough (a few minutes) to repeat in a quiet moment. Returns the
    dependent crates it wrote."""
    log("build: fetching dependencies")
    crates = derive_crates()
    names = {k: n for k, n, _, _ in crates}
    deps = {key: dep_crate(key) for key, _, _, _ in crates}
    for d in [c[3] for c in crates] + list(deps.values()):
        run(["cargo", "fetch", "--manifest-path", os.path.join(d, "Cargo.toml")])
    rounds = 3 if quick else 9
    jobs_list = (2, NPROC)
    keys = [k for k, _, _, _ in crates]

    rep.add(f"## 1. Clean build ({NPROC} cores)")
    rep.add()
    rep.add(f"Cold builds, a fresh target directory each, dependencies downloaded beforehand "
            f"(`--offline`), the cases of a table interleaved: {rounds} rounds of one build of "
            f"each after a warm-up round, so that a change in the machine's load hits all alike. "
            f"Medians, with the fastest run.")
    rep.add()

    # As a dependency: the way users get the crate.
    dep = {}
    for jobs in jobs_list:
        log(f"build: as a dependency, -j{jobs}")
        dep[jobs] = interleaved_builds({k: (deps[k], DEP_ENV) for k in keys}, jobs, rounds)
    rep.add("### As a dependency of an empty crate (the way users get it)")
    rep.add()
    rep.add("`cargo build --lib` of an empty library crate whose one dependency is the derive "
            "crate (bench/.work/dep/), `CARGO_INCREMENTAL=0` as for a registry dependency, dev "
            "profile:")
    rep.add()
    rows = []
    for jobs in jobs_list:
        t = dep[jobs]
        ours, syn, syn3, noop = (median(t[k]) for k in ("ours", "syn", "syn3", "noop"))
        rows.append(build_row(f"-j{jobs}", t, keys) +
                    [fmt_ratio(ours / syn), fmt_ratio(ours / syn3), fmt_ratio(ours / noop)] +
                    ([fmt_ratio(ours / median(t["base"]))] if "base" in t else []))
    rep.add(table(["jobs"] + [names[k] for k in keys] +
                  ["ours / syn peer", "ours / syn 3 peer", "ours / no-op floor"] +
                  ([f"ours / {names['base']}"] if "base" in keys else []), rows))
    rep.add()
    ours2, syn2, noop2 = (median(dep[2][k]) for k in ("ours", "syn", "noop"))
    oursn, synn = median(dep[NPROC]["ours"]), median(dep[NPROC]["syn"])
    rep.goal("as a dependency, -j2: zarn-derive <= 0.45 x syn peer (aim 0.3)",
             f"{ours2:.2f} s vs {syn2:.2f} s = {ours2 / syn2:.2f}x", ours2 <= 0.45 * syn2)
    rep.goal("as a dependency, -j2: zarn-derive <= 4.5 x no-op floor (aim 3)",
             f"{ours2:.2f} s vs {noop2:.2f} s = {ours2 / noop2:.2f}x", ours2 <= 4.5 * noop2)
    rep.goal(f"as a dependency, -j{NPROC}: zarn-derive <= 0.4 x syn peer",
             f"{oursn:.2f} s vs {synn:.2f} s = {oursn / synn:.2f}x", oursn <= 0.4 * synn)
    return deps


def section_build(rep, quick):
    deps = section_dep(rep, quick)
    log("build: fetching the realistic project's dependencies")
    projects = {key: project_crate(key) for key in PROJECT_KEYS}
    for d in projects.values():
        run(["cargo", "fetch", "--manifest-path", os.path.join(d, "Cargo.toml")])
    rounds = 3 if quick else 9
    jobs_list = (2, NPROC)
    keys = [k for k, _, _, _ in DERIVE_CRATES]

    # The crate on its own, as its developers build it.
    top = {}
    for jobs in jobs_list:
        log(f"build: top-level, -j{jobs}")
        top[jobs] = interleaved_builds({k: (d, None) for k, _, _, d in DERIVE_CRATES}, jobs,
                                       rounds)
    rep.add("### The crate alone")
    rep.add()
    rep.add("`cargo build --lib` in the derive crate's own directory (incremental, as a "
            "developer of the crate builds it):")
    rep.add()
    rows = []
    for jobs in jobs_list:
        t = top[jobs]
        ours, syn, noop = (median(t[k]) for k in ("ours", "syn", "noop"))
        rows.append(build_row(f"-j{jobs}", t, keys) +
                    [fmt_ratio(ours / syn), fmt_ratio(ours / noop)])
    rep.add(table(["jobs"] + [CRATE_NAMES[k] for k in keys] +
                  ["ours / syn peer", "ours / no-op floor"], rows))
    rep.add()

    # A realistic project, where syn is built for serde anyway.
    versions, serde_syn = resolved_versions(projects["ours"])
    same = [k for k in ("syn", "syn3")
            if {v.split(".")[0] for v in resolved_versions(projects[k])[0].get("syn", [])} ==
            {v.split(".")[0] for v in serde_syn}]
    proj = {}
    prounds = 3 if quick else 11
    for jobs in jobs_list:
        log(f"build: realistic project, -j{jobs}")
        proj[jobs] = interleaved_builds({k: (d, DEP_ENV) for k, d in projects.items()}, jobs,
                                        prounds)
    rep.add("### A realistic project")
    rep.add()
    rep.add(f"A user crate (bench/.work/project/) with serde and its derive (serde "
            f"{', '.join(sorted(versions.get('serde', [])))}, whose serde_derive uses syn "
            f"{', '.join(sorted(serde_syn))}), {PROJECT_MODELS} structs deriving `Serialize` and "
            f"`Deserialize`, and, besides \"neither\", {PROJECT_UNITS} newtypes and an enum "
            f"deriving the numeric traits with the derive crate named: zarn-derive, the syn peer "
            f"(syn 2) and the same peer source on syn 3 (bench/peer-syn3). The peer on serde_derive's "
            f"syn major version: {', '.join(CRATE_NAMES[k] for k in same) or 'neither'}; it shares "
            f"syn with serde_derive. Cold `cargo build --lib`, `CARGO_INCREMENTAL=0`, {prounds} "
            f"interleaved rounds; what a crate adds is the median over the rounds of its "
            f"build's difference to the round's build with neither.")
    rep.add()
    rows = []
    for jobs in jobs_list:
        t = proj[jobs]
        # What a derive crate adds: the median of its round's difference to
        # "neither" in the same round, which cancels most of the drift in
        # the machine's load between rounds.
        added = {k: median([x - y for x, y in zip(t[k], t["neither"])])
                 for k in PROJECT_KEYS[1:]}
        rows.append(build_row(f"-j{jobs}", t, PROJECT_KEYS) +
                    [f"{added[k]:+.2f} s" for k in PROJECT_KEYS[1:]])
        for k in ("syn", "syn3"):
            rep.goal(f"realistic project, -j{jobs}: time zarn-derive adds <= time the "
                     f"{CRATE_NAMES[k]} adds",
                     f"{added['ours']:+.2f} s vs {added[k]:+.2f} s", added["ours"] <= added[k])
    rep.add(table(["jobs", "neither", "with zarn-derive", "with the syn peer",
                   "with the syn 3 peer", "zarn-derive adds", "the syn peer adds",
                   "the syn 3 peer adds"], rows))
    rep.add()

    log("build: unit breakdown")
    rep.add("### Where the time goes (-j2, as a dependency, one cold build, cargo `--timings`)")
    rep.add()
    for key in ("ours", "syn"):
        units, total = unit_timings(deps[key], os.path.join(WORK, "timings-target"), 2, DEP_ENV)
        rep.add(f"{CRATE_NAMES[key]}: {total:.2f} s")
        rep.add()
        rep.add(table(["unit", "starts at", "takes"],
                      [[u, f"{s:.2f} s", f"{t:.2f} s"] for u, s, t in units]))
        rep.add()

    section_core_compile(rep, quick)


def section_core_compile(rep, quick):
    log("build: the core's compile")
    target = os.path.join(WORK, "flags-target")
    shutil.rmtree(target, ignore_errors=True)
    run(cargo_build(dep_crate("ours"), target, NPROC), env=DEP_ENV)
    shipped = core_commands(target)
    core = CoreCompile(shipped[0])
    clang = shutil.which("clang++")
    gcc_level = shipped[0][core.level_at]
    rep.add("### The core's compile")
    rep.add()
    rep.add(f"The build script's commands at -j{NPROC} (OUT_DIR/commands.txt):")
    rep.add()
    for c in shipped:
        # Paths relative to the repository, so that the report names no
        # machine's directories.
        line = " ".join(shlex.quote(a) for a in c)
        rep.add("    " + line.replace(ROOT + os.sep, ""))
    rep.add()
    rounds = 3 if quick else 7

    # Groupings of the sources, each run as the build script runs its units.
    families = [("g++", gcc_level)] + ([("clang++", "-O1"), ("clang++", "-O0")] if clang else [])
    cases = {}
    for compiler, level in families:
        for name, plan in core_plans():
            for jobs in (1, 2, NPROC):
                tag = re.sub(r"\W", "_", f"{compiler}{level}{name}")
                cases[(compiler, level, name, jobs)] = (
                    core.unit_commands(plan, compiler, level, tag), jobs)
    log(f"build: {len(cases)} groupings x {rounds} rounds")
    res = interleaved_compiles(cases, rounds)
    rep.add(f"The sources grouped into translation units (a unit of several sources is one file "
            f"that includes them), the units compiled as the build script does with at most "
            f"`jobs` at once; wall median of {rounds} interleaved rounds, and the compilers' CPU "
            f"time. The build script uses the grouping of as many units as it may run "
            f"compilers (`NUM_JOBS`), all of them from -j{len(listed_units())} on.")
    rep.add()
    rows = []
    for compiler, level in families:
        for name, _ in core_plans():
            row = [f"{compiler} {level}", name]
            for jobs in (1, 2, NPROC):
                w, c = res[(compiler, level, name, jobs)]
                row.append(f"{w:.2f} s")
            row.append(f"{res[(compiler, level, name, 1)][1]:.2f} s")
            rows.append(row)
    rep.add(table(["compiler", "grouping", "-j1 wall", "-j2 wall", f"-j{NPROC} wall",
                   "CPU"], rows))
    rep.add()

    # Optimisation levels: each source alone, and the shipped groupings.
    levels = [("g++", "-O0"), ("g++", "-Og"), ("g++", "-O1"), ("g++", "-O2")]
    if clang:
        levels += [("clang++", "-O0"), ("clang++", "-O1")]
    cases = {}
    for compiler, level in levels:
        for src in core.sources:
            tag = re.sub(r"\W", "_", f"alone{compiler}{level}")
            cases[(compiler, level, src)] = (
                core.unit_commands([[src]], compiler, level, tag), 1)
    res = interleaved_compiles(cases, rounds)
    rep.add(f"Each source alone (headers included), by compiler and level, wall median of "
            f"{rounds}:")
    rep.add()
    rows = []
    for compiler, level in levels:
        rows.append([f"{compiler} {level}"] +
                    [f"{res[(compiler, level, s)][0]:.2f} s" for s in core.sources] +
                    [f"{sum(res[(compiler, level, s)][0] for s in core.sources):.2f} s"])
    rep.add(table(["compiler, level"] + core.sources + ["sum"], rows))
    rep.add()

    log("build: -ftime-report")
    rows = []
    top_rows = []
    for c in shipped:
        ph, top = time_report_phases(c)
        top_rows += top
        src = c[c.index("-c") + 1]
        rows.append([os.path.basename(src)] + [f"{ph.get(k, 0.0):.2f}" for k in TIME_REPORT_ROWS])
    rep.add("GCC's own account of the shipped units (`-ftime-report`, wall seconds; the report "
            "itself slows the compile): parsing covers the headers and the unit's own code.")
    rep.add()
    rep.add(table(["unit", "parsing", "template inst.", "deferred", "opt and generate", "total"],
                  rows))
    rep.add()
    top_rows.sort(key=lambda x: -x[1])
    rep.add("Its heaviest individual items: " +
            ", ".join(f"{n} {t:.2f} s" for n, t in top_rows[:8]) + ".")
    rep.add()

    text_size = 0
    big = []
    for c in shipped:
        obj = c[c.index("-o") + 1]
        nm = run(["nm", "-S", "--size-sort", "-C", obj], check=False).stdout.splitlines()
        for line in nm:
            parts = line.split(None, 3)
            if len(parts) == 4 and parts[2] in "tTwW":
                text_size += int(parts[1], 16)
                big.append((int(parts[1], 16), parts[3]))
    big.sort(key=lambda x: -x[0])
    rep.add(f"Machine code in the shipped objects: {text_size / 1024:.0f} KiB; the largest "
            "functions (`nm -S --size-sort -C`):")
    rep.add()
    rep.add(table(["bytes", "function"], [[n, f"`{f[:110]}`"] for n, f in big[:8]]))
    rep.add()

    log("build: heaviest includes")
    hdrdir = os.path.join(WORK, "headers")
    os.makedirs(hdrdir, exist_ok=True)
    headers = std_includes()
    cases = {}
    for h in headers + ["(all of them)"]:
        src = os.path.join(hdrdir, re.sub(r"\W", "_", h) + ".cpp")
        write_if_changed(src, "".join(f"#include <{x}>\n"
                                      for x in (headers if h == "(all of them)" else [h])))
        obj = os.path.join(hdrdir, re.sub(r"\W", "_", h) + ".o")
        cases[h] = ([core.args(None, gcc_level) + ["-c", src, "-o", obj]], 1)
    res = interleaved_compiles(cases, rounds)
    rows = sorted(((h, w) for h, (w, _) in res.items()), key=lambda r: -r[1])
    rep.add("Standard headers: a file holding only `#include <H>`, compiled with the shipped "
            "flags (wall median). Every unit pays for the headers it reaches.")
    rep.add()
    rep.add(table(["header", "compile alone"],
                  [[f"`<{h}>`" if not h.startswith("(") else h, f"{w:.2f} s"] for h, w in rows]))
    rep.add()


# ---------------------------------------------------------------------------
# 1b. The trees users have

# A project of serde with its derive, serde_json and thiserror: most projects
# build syn anyway, through such crates. Two trees: the last releases on syn
# 2 (pinned), and the current releases, which are on syn 3.
TREES = [
    ("syn2", "serde, serde_json and thiserror at their last releases on syn 2",
     ['serde = { version = "=1.0.228", features = ["derive"] }',
      'serde_derive = "=1.0.228"',
      'serde_json = "1"',
      'thiserror = "=2.0.18"']),
    ("syn3", "serde, serde_json and thiserror at their current releases, on syn 3",
     ['serde = { version = "1", features = ["derive"] }',
      'serde_json = "1"',
      'thiserror = "2"']),
]
# What the project adds to its tree: nothing, or one of the derive crates.
TREE_ADDS = ["alone", "ours", "syn", "syn3"]
TREE_JOBS = (2, 4)


def tree_crate(tree, add):
    """The project crate of `tree` with the derive crate `add` (or none):
    serde-derived models written out with serde_json, a thiserror error,
    and, with a derive crate, the numeric newtypes and an enum of
    project_crate."""
    _, _, deps = next(t for t in TREES if t[0] == tree)
    d = os.path.join(WORK, "trees", f"{tree}-{add}")
    os.makedirs(os.path.join(d, "src"), exist_ok=True)
    deps = list(deps) + [f'zarn_traits = {{ path = "{os.path.join(ROOT, "tests", "zarn_traits")}" }}']
    src = ["#![allow(dead_code)]", "use serde::{Deserialize, Serialize};", ""]
    if add != "alone":
        _, _, package, path = next(c for c in DERIVE_CRATES if c[0] == add)
        deps.append(f'zarn_derive = {{ package = "{package}", path = "{path}" }}')
        src.append("use zarn_derive::{FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnOps, "
                   "Zero};")
        for i in range(PROJECT_UNITS):
            inner = ("f64", "i64", "u32")[i % 3]
            signed = ", Signed" if inner != "u32" else ""
            src.append(f"#[derive(Debug, Clone, Copy, PartialEq, PartialOrd, Serialize, "
                       f"Deserialize,\n         FromPrimitive, ToPrimitive, Zero, One, Zarn, "
                       f"ZarnOps{signed})]\npub struct Unit{i}(pub {inner});")
            if signed:
                src.append(f"impl core::ops::Neg for Unit{i} {{ type Output = Self; "
                           f"fn neg(self) -> Self {{ Unit{i}(-self.0) }} }}")
    for i in range(PROJECT_MODELS):
        src.append(f"""#[derive(Debug, Clone, PartialEq, Serialize, Deserialize)]
#[serde(rename_all = "camelCase")]
pub struct Model{i} {{
    pub id: u64,
    pub display_name: String,
    #[serde(default)]
    pub tags: Vec<String>,
    pub score: Option<f64>,
}}""")
    src.append("""#[derive(Debug, thiserror::Error)]
pub enum Error {
    #[error("model {0} not found")]
    NotFound(u64),
    #[error("bad input: {0}")]
    Json(#[from] serde_json::Error),
    #[error("{name} is out of range ({low}..{high})")]
    Range { name: String, low: i64, high: i64 },
}

pub fn round_trip(m: &Model0) -> Result<Model0, Error> {
    Ok(serde_json::from_str(&serde_json::to_string(m)?)?)
}""")
    write_if_changed(os.path.join(d, "Cargo.toml"), manifest(f"tree-{tree}-{add}", deps))
    write_if_changed(os.path.join(d, "src", "lib.rs"), "\n".join(src) + "\n")
    return d


def pinned(cmd, jobs):
    """`cmd` on `jobs` CPUs of their own (the last ones), as on a machine of
    that many cores, where taskset is there."""
    if not shutil.which("taskset"):
        return cmd
    return ["taskset", "-c", f"{NPROC - jobs}-{NPROC - 1}"] + cmd


def timed_cpu(cmd, env=None):
    """Wall seconds and the CPU seconds (user and system) of the command
    and everything it started."""
    before = os.times()
    t = time.perf_counter()
    run(cmd, env=env)
    wall = time.perf_counter() - t
    after = os.times()
    return wall, (after.children_user - before.children_user +
                  after.children_system - before.children_system)


def section_trees(rep, quick):
    """Clean builds of the trees users have: the project alone, and with
    each derive crate, at -j2 and -j4 on as many CPUs, interleaved; what a
    derive crate adds is the median over the rounds of its build's
    difference to the round's build of the project alone."""
    log("trees: fetching dependencies")
    crates = {(tree, add): tree_crate(tree, add) for tree, _, _ in TREES for add in TREE_ADDS}
    for d in crates.values():
        run(["cargo", "fetch", "--manifest-path", os.path.join(d, "Cargo.toml")])
    rounds = 3 if quick else (Options.rounds or 15)
    pin = shutil.which("taskset") is not None
    walls = {(c, j): [] for c in crates for j in TREE_JOBS}
    cpus = {(c, j): [] for c in crates for j in TREE_JOBS}
    for r in range(rounds + 1):
        log(f"trees: round {r} of {rounds} (0 is the warm-up)")
        for jobs in TREE_JOBS:
            for c, d in crates.items():
                target = os.path.join(WORK, "build-target", "trees", f"{c[0]}-{c[1]}")
                shutil.rmtree(target, ignore_errors=True)
                w, cpu = timed_cpu(pinned(cargo_build(d, target, jobs), jobs), env=DEP_ENV)
                if r > 0:
                    walls[(c, jobs)].append(w)
                    cpus[(c, jobs)].append(cpu)

    rep.add("### The trees users have")
    rep.add()
    rep.add(f"A project crate (bench/.work/trees/) of serde with its derive, serde_json and "
            f"thiserror: {PROJECT_MODELS} structs deriving `Serialize` and `Deserialize`, an "
            f"error enum deriving `thiserror::Error`, a JSON round trip; with a derive crate "
            f"also {PROJECT_UNITS} numeric newtypes and an enum deriving its traits. Cold "
            f"`cargo build --lib`, `CARGO_INCREMENTAL=0`, " +
            (f"each build on as many CPUs as jobs (`taskset`), " if pin else "") +
            f"{rounds} interleaved rounds after a warm-up. What a crate adds is the median "
            f"over the rounds of its build's difference to the same round's build of the "
            f"project alone, in wall time and in CPU time (user and system, of cargo and "
            f"everything it ran).")
    rep.add()
    for tree, title, _ in TREES:
        versions, _ = resolved_versions(crates[(tree, "alone")])
        syns = ", ".join(sorted(versions.get("syn", [])))
        rep.add(f"**{title}** (serde {', '.join(sorted(versions.get('serde', [])))}, "
                f"serde_json {', '.join(sorted(versions.get('serde_json', [])))}, thiserror "
                f"{', '.join(sorted(versions.get('thiserror', [])))}; syn {syns}):")
        rep.add()
        rows = []
        for jobs in TREE_JOBS:
            alone_w = walls[((tree, "alone"), jobs)]
            alone_c = cpus[((tree, "alone"), jobs)]
            row = [f"-j{jobs}", f"{median(alone_w):.2f} s (min {min(alone_w):.2f})",
                   f"{median(alone_c):.2f} s"]
            for add in TREE_ADDS[1:]:
                w = walls[((tree, add), jobs)]
                c = cpus[((tree, add), jobs)]
                dw = [x - y for x, y in zip(w, alone_w)]
                dc = [x - y for x, y in zip(c, alone_c)]
                row.append(f"{median(dw):+.2f} s (CPU {median(dc):+.2f} s)")
            rows.append(row)
        rep.add(table(["jobs", "project alone", "its CPU"] +
                      [f"{CRATE_NAMES[a]} adds" for a in TREE_ADDS[1:]], rows))
        rep.add()
        for jobs in TREE_JOBS:
            alone_w = walls[((tree, "alone"), jobs)]
            ours = median([x - y for x, y in zip(walls[((tree, "ours"), jobs)], alone_w)])
            syn = median([x - y for x, y in zip(walls[((tree, "syn"), jobs)], alone_w)])
            rep.goal(f"{tree} tree, -j{jobs}: time zarn-derive adds vs the syn peer",
                     f"{ours:+.2f} s vs {syn:+.2f} s", ours <= syn)

    log("trees: where our time goes")
    units, total = unit_timings(crates[("syn2", "ours")],
                                os.path.join(WORK, "timings-target"), 2, DEP_ENV)
    rep.add(f"zarn-derive's units in one cold -j2 build of the syn 2 tree (cargo `--timings`; "
            f"the whole build {total:.2f} s):")
    rep.add()
    rep.add(table(["unit", "starts at", "takes"],
                  [[u, f"{st:.2f} s", f"{t:.2f} s"] for u, st, t in units
                   if u.startswith("zarn-derive ")]))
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


def record_command(kind, provider, scale, suffix="", extra_toml="", path=None, build_env=None,
                   features=()):
    """Generates the crate, builds its dependencies (with `build_env` added
    to the environment, such as CXXFLAGS for the core) and returns the exact
    rustc command cargo would run for it."""
    d = crate_dir(kind, provider, suffix)
    run([sys.executable, os.path.join(BENCH, "gen.py"), d, provider, kind, "--scale", str(scale)]
        + (["--path", path] if path else []) + [a for f in features for a in ("--feature", f)])
    if extra_toml:
        toml = os.path.join(d, "Cargo.toml")
        text = open(toml).read()
        if extra_toml not in text:
            open(toml, "w").write(text + extra_toml)
    rec = os.path.join(WORK, "expand", "commands")
    os.makedirs(rec, exist_ok=True)
    name = f"bench_{kind}_{provider}".replace("-", "_")
    path = os.path.join(rec, name + ".args")
    if os.path.exists(path):
        os.remove(path)
    os.utime(os.path.join(d, "src", "lib.rs"))
    target = os.path.join(WORK, "expand", f"target-{provider}{suffix}")
    run(["cargo", "build", "--lib", "-q", "--offline", "--target-dir", target], cwd=d,
        env=dict(build_env or {}, RUSTC_WRAPPER=os.path.join(BENCH, "tools", "record-rustc.sh"),
                 ZD_RECORD_DIR=rec, CARGO_INCREMENTAL="0"))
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


# The core built by other compilers and levels than the shipped default,
# through the variables a user sets: name, environment for the build script.
CORE_LEVELS = [
    ("g++ -O0", {"CXX": "g++"}),
    ("g++ -Og", {"CXX": "g++", "CXXFLAGS": "-Og"}),
    ("g++ -O1", {"CXX": "g++", "CXXFLAGS": "-O1"}),
    ("clang++ -O0", {"CXX": "clang++"}),
    ("clang++ -O1", {"CXX": "clang++", "CXXFLAGS": "-O1"}),
]


def section_core_levels(rep, quick, scale, commands, out_dir, KINDS):
    """Expansion with the core built at each level, interleaved with the
    shipped build and the text floor: what a faster compile costs at run
    time."""
    levels = [(n, e) for n, e in CORE_LEVELS if shutil.which(e["CXX"])]
    log("expand: the core's optimisation level")
    rows = []
    for kind in KINDS:
        cmds = {}
        for name, env in levels:
            suffix = "-" + re.sub(r"\W", "", name)
            d, args = record_command(kind, "ours", scale, suffix=suffix, build_env=env)
            cmds[name] = (d, expansion_command(args, out_dir))
        d, args = commands[(kind, "text")]
        cmds["text"] = (d, expansion_command(args, out_dir))
        n = (2 if quick else 3) if kind == "stack" else (3 if quick else 5)
        times = interleaved(cmds, n)
        text = median(times["text"])
        rows.append([KIND_NAMES[kind]] +
                    [f"{median(times[name]):.3f} s ({median(times[name]) / text:.2f}x)"
                     for name, _ in levels] + [f"{text:.3f} s"])
    rep.add("The core built with other compilers and levels, as a user gets them through CXX "
            "and CXXFLAGS (the crate's default: -O0 with GCC and with Clang): "
            "`macro_expand_crate`, median, and the ratio to the text floor (goal <= 1.5), "
            "interleaved with the text floor:")
    rep.add()
    rep.add(table(["crate"] + [name for name, _ in levels] + ["text floor"], rows))
    rep.add()


def derive_so_of(args):
    for i, a in enumerate(args):
        if a == "--extern" and i + 1 < len(args) and args[i + 1].startswith("zarn_derive="):
            return args[i + 1].split("=", 1)[1]
    return ""


def expansion_providers():
    """The providers of the expansion tables: the baseline revision of
    zarn-derive beside ours when one is given."""
    return (["ours", "base"] if Options.baseline else ["ours"]) + PROVIDERS[1:]


def provider_name(p):
    if p == "base":
        return f"zarn-derive at {Options.baseline[0]}"
    return PROVIDER_NAMES[p]


def record_provider(kind, provider, scale):
    """record_command for a provider of expansion_providers()."""
    if provider == "base":
        return record_command(kind, "ours", scale, suffix="-base", path=Options.baseline[1])
    return record_command(kind, provider, scale)


def same_tokens_check(rep, out_dir):
    """The derive crate at the baseline revision and the working tree must
    emit the same tokens with the same spans: the expanded AST with every
    span (`-Zunpretty=ast-tree,expanded`) of small versions of every case
    and of the sample crate is compared byte for byte."""
    log("expand: comparing tokens and spans with the baseline")
    results = []
    for kind in ["sample"] + DERIVE_ONLY:
        scale = 1.0 if kind == "sample" else 0.02
        dumps = {}
        for p in ("ours", "base"):
            suffix = "-astcheck" + ("-base" if p == "base" else "")
            path = Options.baseline[1] if p == "base" else None
            d, args = record_command(kind, "ours", scale, suffix=suffix, path=path)
            cmd = [a for a in expansion_command(args, out_dir) if a != "-Ztime-passes"]
            cmd = [a for a in cmd if not a.startswith("--emit=")] + ["-Zunpretty=ast-tree,expanded"]
            r = run(cmd, cwd=d, env=rustc_env(), check=False)
            dumps[p] = r.stdout if r.returncode == 0 else None
        same = dumps["ours"] is not None and dumps["ours"] == dumps["base"]
        results.append(f"{kind} {'identical' if same else '**DIFFERENT**'} "
                       f"({len((dumps['ours'] or '').splitlines())} lines)")
    rep.add(f"Tokens and spans against {Options.baseline[0]}: the expanded AST with every span "
            "and hygiene context (`-Zunpretty=ast-tree,expanded`) of the sample crate and of "
            "each derive-only case at 2% of its size: " + "; ".join(results) + ".")
    rep.add()


def expansion_table(rep, group, commands, out_dir, rounds, results, goals):
    """The interleaved rounds of each kind of `group`, then one table: median
    and fastest round per provider, and ours against the others by both."""
    providers = expansion_providers()
    for kind in group:
        n = rounds(kind)
        for i in range(n):
            for p in providers:
                log(f"expand: {kind} round {i + 1}/{n} {p}")
                d, args = commands[(kind, p)]
                passes = expand_once(d, expansion_command(args, out_dir))
                results.setdefault((kind, p), []).append(passes)
    rows = []
    for kind in group:
        t = {p: [r["macro_expand_crate"][0] for r in results[(kind, p)]] for p in providers}
        med = {p: median(t[p]) for p in providers}
        low = {p: min(t[p]) for p in providers}
        row = [KIND_NAMES[kind], str(len(t["ours"]))]
        row += [f"{low[p]:.3f} s / {med[p]:.3f} s" for p in providers]
        row += [f"{low['ours'] / low['text']:.2f}x / {med['ours'] / med['text']:.2f}x",
                f"{low['ours'] / low['syn']:.2f}x / {med['ours'] / med['syn']:.2f}x"]
        if "base" in providers:
            row.append(f"{low['ours'] / low['base']:.2f}x / {med['ours'] / med['base']:.2f}x")
        rows.append(row)
        if goals:
            limit = 1.3
            rep.goal(f"expansion, {kind} (derive only): zarn-derive <= {limit} x text floor, "
                     f"fastest round" + (" (aim 1.2)" if kind != "enums" else ""),
                     f"fastest {low['ours']:.3f} s vs {low['text']:.3f} s = "
                     f"{low['ours'] / low['text']:.2f}x; median {med['ours'] / med['text']:.2f}x",
                     low["ours"] <= limit * low["text"])
            rep.goal(f"expansion, {kind} (derive only): zarn-derive <= 0.8 x syn peer",
                     f"fastest {low['ours']:.3f} s vs {low['syn']:.3f} s = "
                     f"{low['ours'] / low['syn']:.2f}x; median {med['ours'] / med['syn']:.2f}x",
                     low["ours"] <= 0.8 * low["syn"] and med["ours"] <= 0.8 * med["syn"])
        else:
            rep.goal(f"expansion, {kind}: zarn-derive <= 0.8 x syn peer",
                     f"fastest {low['ours'] / low['syn']:.2f}x; median "
                     f"{med['ours'] / med['syn']:.2f}x",
                     low["ours"] <= 0.8 * low["syn"] and med["ours"] <= 0.8 * med["syn"])
    header = ["crate", "rounds"] + [provider_name(p) for p in providers] + \
        ["ours / text floor", "ours / syn peer"]
    if "base" in providers:
        header.append(f"ours / {provider_name('base')}")
    rep.add("`macro_expand_crate`, fastest round / median:")
    rep.add()
    rep.add(table(header, rows))
    rep.add()


PHASES = ["flattening the input", "the core (with its identifier requests)",
          "rebuilding the output through proc_macro"]


def phase_timed(kind, provider, scale):
    """The case built with the host layer's phase timer: the package's
    `phase-timer` feature where it has one (the revision that added the
    timer had it always on)."""
    path = Options.baseline[1] if provider == "base" else ROOT
    features = ("phase-timer",) if "phase-timer" in open(os.path.join(path, "Cargo.toml")).read() \
        else ()
    return record_command(kind, "ours", scale, suffix="-phases" + ("-base" if provider == "base"
                                                                  else ""),
                          path=path if provider == "base" else None, features=features)


def phase_profile(d, cmd, path):
    """One run with the host layer's phase timer on (ZARN_DERIVE_PROFILE):
    macro_expand_crate and the per-call lines the host wrote."""
    if os.path.exists(path):
        os.remove(path)
    # The host prints `zarn-derive phases: F C R` to standard error; the
    # timer's first form (at the commit that added it) wrote the numbers to
    # the file the variable names, so both are read.
    p = run(cmd, cwd=d, env=dict(rustc_env(), ZARN_DERIVE_PROFILE=path), check=False)
    passes = time_passes(p.stderr)
    lines = [line[len("zarn-derive phases:"):] for line in p.stderr.splitlines()
             if line.startswith("zarn-derive phases:")]
    if os.path.exists(path):
        lines += open(path).read().splitlines()
    calls = []
    for line in lines:
        parts = line.split()
        if len(parts) == 3:
            calls.append([int(x) / 1e9 for x in parts])
    return passes.get("macro_expand_crate", (float("nan"),))[0], calls


def section_phases(rep, group, commands, out_dir, scale, runs=5):
    """Where one expansion's time goes: the host layer's phase timer over
    every derive call of each case (ours, and the baseline revision when
    one is given), beside the floors' totals of the same moment. Runs
    interleaved; the fastest of each is reported."""
    log("expand: phase profile")
    timed = ["ours", "base"] if Options.baseline else ["ours"]
    columns = []
    for kind in group:
        built = {p: phase_timed(kind, p, scale) for p in timed}
        best = {p: None for p in timed}
        floors = {"text": [], "noop": []}
        for _ in range(runs):
            for p in timed:
                d, args = built[p]
                total, calls = phase_profile(d, expansion_command(args, out_dir),
                                             os.path.join(WORK, "expand", f"phases-{kind}-{p}.txt"))
                if calls and (best[p] is None or total < best[p][0]):
                    best[p] = (total, calls)
            for p in floors:
                d, args = commands[(kind, p)]
                floors[p].append(expand_once(d, expansion_command(args, out_dir))
                                 ["macro_expand_crate"][0])
        text, noop = min(floors["text"]), min(floors["noop"])
        for p in timed:
            if best[p] is None:
                rep.add(f"(no phase timings for {kind} / {provider_name(p)}: the host layer "
                        "wrote none)")
                continue
            total, calls = best[p]
            sums = [sum(c[i] for c in calls) for i in range(3)]
            inside = sum(sums)
            first = sum(calls[0])
            rest = (inside - first) / max(1, len(calls) - 1)

            def cell(x, total=total):
                return f"{x * 1000:.0f} ms ({100 * x / total:.0f}%)"
            columns.append((f"{kind}, {provider_name(p)}", [
                ("derive calls", f"{len(calls)}"),
                ("macro_expand_crate (the fastest run of the timer's)", f"{total * 1000:.0f} ms"),
            ] + [(PHASES[i], cell(sums[i])) for i in range(3)] + [
                ("**inside our derive calls**", cell(inside)),
                ("the compiler outside the calls (parsing the output, resolution, ...)",
                 cell(total - inside)),
                ("the first call (the dylib's first use) / a later call, mean",
                 f"{first * 1e6:.0f} µs / {rest * 1e6:.1f} µs"),
                ("text floor / no-op floor, fastest of the same moment",
                 f"{text * 1000:.0f} ms / {noop * 1000:.0f} ms"),
                ("over the text floor, per call",
                 f"{(total - text) / max(1, len(calls)) * 1e6:.1f} µs"),
            ]))
    if not columns:
        return
    rep.add("### Where one expansion's time goes: the host layer's phases")
    rep.add()
    rep.add("The host layer, built with its `phase-timer` feature for this table only, times "
            "its three steps of every derive call when `ZARN_DERIVE_PROFILE` is set (one line per call on standard error: nanoseconds "
            "flattening the input, in the core, rebuilding the output; the last includes the "
            "compiler's side "
            "of the bridge, which converts each tree as it arrives). "
            f"{runs} runs of each case interleaved with the floors; the run with the fastest "
            "`macro_expand_crate` is shown, beside the floors' fastest.")
    rep.add()
    labels = [label for label, _ in columns[0][1]]
    rep.add(table(["step"] + [name for name, _ in columns],
                  [[label] + [dict(c)[label] for _, c in columns] for label in labels]))
    rep.add()


def section_expand(rep, quick):
    scale = 0.2 if quick else 1.0
    full_rounds = Options.rounds or (3 if quick else 9)
    out_dir = os.path.join(WORK, "expand", "out")
    os.makedirs(out_dir, exist_ok=True)
    rep.add(f"## 2. Expansion at scale ({NPROC} cores; rustc runs single-threaded)")
    rep.add()
    counts = "" if scale == 1.0 else f" (quick mode: item counts x {scale})"
    rep.add("Generated user crates (bench/gen.py), each compiled against each derive crate under "
            "the name `zarn_derive`, dev profile (derive crates unoptimised, the core at its "
            "build script's default level)" + counts + ". The figure is `macro_expand_crate` of "
            "`-Ztime-passes`, from the exact rustc command cargo runs for the crate (recorded "
            "through bench/tools/record-rustc.sh), re-run with `--emit=dep-info` so that it stops "
            "after name resolution; providers interleaved round by round, so that a change in "
            "the machine's load hits all alike. The fastest round is the figure least disturbed "
            "by the load; the median is beside it.")
    rep.add()
    rep.add("- text floor: bench/floor-text, one walk over the top-level tokens, the same output "
            "written with string formatting and handed to the compiler's tokenizer in one "
            "`parse` call.")
    rep.add("- no-op floor: derives that return nothing: what the compiler spends on a derive "
            "call and its input alone.")
    if Options.baseline:
        rep.add(f"- zarn-derive at {Options.baseline[0]}: the package at that revision "
                f"(`--baseline`), built and run beside the working tree.")
    rep.add()

    log("expand: checking that every provider emits the same code")
    # The sample crate whole, and every case at 2% of its size: the same
    # items as the timed crates, in the same crate directories (the timed
    # runs write their own size back).
    checks = []
    for kind in ["sample"] + DERIVE_ONLY + REALISTIC:
        expanded = {}
        for p in ("ours", "syn", "text"):
            d, args = record_command(kind, p, 1.0 if kind == "sample" else 0.02)
            cmd = [a for a in expansion_command(args, out_dir) if a != "-Ztime-passes"]
            cmd = [a for a in cmd if not a.startswith("--emit=")] + ["-Zunpretty=expanded"]
            r = run(cmd, cwd=d, env=rustc_env(), check=False)
            expanded[p] = r.stdout if r.returncode == 0 else ""
        same = bool(expanded["ours"]) and expanded["ours"] == expanded["syn"] == expanded["text"]
        checks.append((kind, same, len(expanded["ours"].splitlines())))
    same = all(ok for _, ok, _ in checks)
    rep.add(f"Output check: `-Zunpretty=expanded` of a sample crate (every derive of the "
            f"benchmarked cases, newtypes and enums, with and without `#[zarn_traits]`, "
            f"discriminants read as literals and as casts) and of every case at 2% of its size is "
            f"{'identical for zarn-derive, the syn peer and the text floor' if same else '**NOT identical** across providers'}"
            f" (" + "; ".join(f"{k} {'' if ok else '**DIFFERENT**, '}{n} lines"
                              for k, ok, n in checks) + ").")
    rep.add()
    if Options.baseline:
        same_tokens_check(rep, out_dir)

    derive_only, realistic = kinds(DERIVE_ONLY), kinds(REALISTIC)
    commands = {}
    for kind in derive_only + realistic:
        for p in expansion_providers():
            log(f"expand: preparing {kind} / {p}")
            commands[(kind, p)] = record_provider(kind, p, scale)

    results = {}
    if derive_only:
        rep.add("### Crates that derive only ours")
        rep.add()
        rep.add("Every item derives zarn-derive's derives and nothing else; what the stack needs "
                "of std (Clone, Copy, PartialEq, PartialOrd, Neg) is written as plain impls, "
                "which cost nothing at expansion. These are what a user pays for our derives.")
        rep.add()
        expansion_table(rep, derive_only, commands, out_dir, lambda k: full_rounds, results,
                        goals=True)
    if realistic:
        rep.add("### Realistic crates: std derives beside ours")
        rep.add()
        rep.add("The same items with std derives on each (Clone and Copy; the stack also Debug, "
                "PartialEq and PartialOrd), as crates write them: those derives cost the same "
                "under every provider and pull the ratios towards 1.")
        rep.add()
        expansion_table(rep, realistic, commands, out_dir,
                        lambda k: (Options.rounds or (2 if quick else 5)) if k.startswith("stack")
                        else full_rounds, results, goals=False)

    KINDS = derive_only
    if not KINDS:
        return
    rows = []
    for kind in KINDS:
        rows.append([KIND_NAMES[kind]] +
                    [f"{median([r['macro_expand_crate'][2] for r in results[(kind, p)]]):.0f} MB"
                     for p in PROVIDERS])
    rep.add("The compiler's resident set at the end of `macro_expand_crate` (`-Ztime-passes` rss):")
    rep.add()
    rep.add(table(["crate"] + [PROVIDER_NAMES[p] for p in PROVIDERS], rows))
    rep.add()

    section_phases(rep, KINDS, commands, out_dir, scale)
    if not Options.extras:
        return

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

    section_core_levels(rep, quick, scale, commands, out_dir, KINDS)

    if quick:
        rep.add("(opt-level experiment and expansion profiles skipped in quick mode)")
        rep.add()
        return

    log("expand: derive crates built optimised")
    opt_toml = "\n[profile.dev.build-override]\nopt-level = 3\n"
    orows = []
    for kind in [k for k in ("ops", "enums") if k in KINDS]:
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
# 2b. The generated code's own compile


WRAPPER_START = "const _: () ="


def without_wrapper(text):
    """The expanded source with every anonymous-const wrapper around the
    generated impls taken out: the impls stand where the const stood and
    name `::zarn_traits` instead of the wrapper's alias, its `extern crate`
    and `#[allow]`s gone. Source without a wrapper comes back as it is."""
    out = []
    pos = 0
    while True:
        at = text.find(WRAPPER_START, pos)
        if at < 0:
            break
        # The outer `#[allow(...)]` before the const belongs to the wrapper.
        head = text.rfind("#[allow(", pos, at)
        cut = head if head >= 0 and text[head:at].count("\n") <= 1 else at
        out.append(text[pos:cut])
        open_at = text.index("{", at)
        depth, i, in_str = 0, open_at, False
        while True:
            c = text[i]
            if in_str:
                if c == "\\":
                    i += 1
                elif c == '"':
                    in_str = False
            elif c == '"':
                in_str = True
            elif c == "{":
                depth += 1
            elif c == "}":
                depth -= 1
                if depth == 0:
                    break
            i += 1
        body = text[open_at + 1:i]
        body = re.sub(r"#\[allow\([^\]]*\)\]\s*(?=(#\[allow|extern crate zarn_traits))", "", body)
        body = re.sub(r"extern crate zarn_traits as _zarn_traits;", "", body)
        out.append(body.replace("_zarn_traits::", "::zarn_traits::"))
        pos = text.index(";", i) + 1
    out.append(text[pos:])
    return "".join(out)


def plain_compile(d, args, source, out_dir):
    """Compiles `source` (a file) with the crate's recorded rustc command in
    place of its src/lib.rs, dev profile as cargo runs it: wall time and
    peak resident set (MiB)."""
    cmd = [source if a.endswith("src/lib.rs") else a
           for a in expansion_command(args, out_dir, emit="dep-info,metadata,link")
           if a != "-Ztime-passes"]
    t = time.perf_counter()
    p = run(["/usr/bin/time", "-v"] + cmd, cwd=d, env=rustc_env(), check=False)
    wall = time.perf_counter() - t
    if p.returncode != 0:
        raise RuntimeError(f"{source} does not compile:\n" + p.stderr[-3000:])
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr)
    return wall, int(m.group(1)) / 1024 if m else float("nan")


def section_wrapper(rep, quick):
    scale = 0.2 if quick else 1.0
    rounds = Options.rounds or (3 if quick else 5)
    out_dir = os.path.join(WORK, "wrapper", "out")
    os.makedirs(out_dir, exist_ok=True)
    rep.add(f"## 2b. The generated code's own compile ({NPROC} cores)")
    rep.add()
    rep.add("The stack crate of bench/gen.py (1,500 newtypes, the whole stack" +
            ("" if scale == 1.0 else f", item counts x {scale}") + ") expanded with "
            "`-Zunpretty=expanded` and compiled as plain source with the crate's own rustc "
            "command (dev profile), beside the same source with any anonymous-const wrapper "
            "taken out: the same impls naming `::zarn_traits` directly, which is what a derive "
            "without a wrapper emits. Expansion is not part of either compile. Wall time and "
            f"peak resident set (GNU time) of {rounds} paired rounds, the variants in turn "
            "within each round.")
    rep.add()
    variants = [("ours", "this tree")]
    if Options.baseline:
        variants.append(("base", f"zarn-derive at {Options.baseline[0]}"))
    sources = {}
    for p, name in variants:
        log(f"wrapper: expanding the stack crate with {name}")
        d, args = record_provider("stack", p, scale)
        cmd = [a for a in expansion_command(args, out_dir) if a != "-Ztime-passes"]
        cmd = [a for a in cmd if not a.startswith("--emit=")] + ["-Zunpretty=expanded"]
        text = run(cmd, cwd=d, env=rustc_env()).stdout
        base = os.path.join(WORK, "wrapper", p)
        os.makedirs(base, exist_ok=True)
        generated, bare = os.path.join(base, "generated.rs"), os.path.join(base, "bare.rs")
        write_if_changed(generated, text)
        write_if_changed(bare, without_wrapper(text))
        sources[p] = (d, args, generated, bare, text.count(WRAPPER_START))
    times = {(p, k): [] for p, _ in variants for k in ("generated", "bare")}
    peaks = {key: [] for key in times}
    for r in range(rounds):
        for p, _ in variants:
            d, args, generated, bare, _ = sources[p]
            for k, src in (("generated", generated), ("bare", bare)):
                log(f"wrapper: round {r + 1}/{rounds}, {p} {k}")
                wall, peak = plain_compile(d, args, src, out_dir)
                times[(p, k)].append(wall)
                peaks[(p, k)].append(peak)
    rows = []
    for p, name in variants:
        wrappers = sources[p][4]
        for k, label in (("generated", f"{name}, as generated ({wrappers:,} wrappers)"),
                         ("bare", f"{name}, without a wrapper")):
            t, m = times[(p, k)], peaks[(p, k)]
            rows.append([label, fmt_s(min(t)), fmt_s(median(t)), f"{median(m):,.0f} MiB"])
        t_ratio = median([a / b for a, b in zip(times[(p, "generated")], times[(p, "bare")])])
        m_ratio = median([a / b for a, b in zip(peaks[(p, "generated")], peaks[(p, "bare")])])
        rows.append([f"{name}: generated / without a wrapper", fmt_ratio(t_ratio),
                     "", fmt_ratio(m_ratio)])
        if p == "ours":
            rep.goal("generated code compiles within 1.03x of the same impls without a wrapper "
                     "(time, memory)", f"{fmt_ratio(t_ratio)}, {fmt_ratio(m_ratio)}",
                     t_ratio <= 1.03 and m_ratio <= 1.03)
    if Options.baseline:
        # This tree's output against the baseline's impls without their
        # wrapper: what the change of form costs or saves as a whole.
        t = median([a / b for a, b in zip(times[("ours", "generated")], times[("base", "bare")])])
        m = median([a / b for a, b in zip(peaks[("ours", "generated")], peaks[("base", "bare")])])
        rows.append([f"this tree as generated / {variants[1][1]} without a wrapper",
                     fmt_ratio(t), "", fmt_ratio(m)])
    rep.add(table(["compile", "fastest", "median", "peak (median)"], rows))
    rep.add()
    rep.add("Ratios are medians of the per-round ratios of the paired compiles.")
    rep.add()


# ---------------------------------------------------------------------------
# 3. Core microbenchmarks


def section_micro(rep, quick):
    build = os.path.join(WORK, "cmake")
    log("micro: building bench/core")
    run(["cmake", "-S", os.path.join(ROOT, "cpp"), "-B", build, "-G", "Ninja",
         "-DCMAKE_BUILD_TYPE=Release"])
    run(["cmake", "--build", build, "--target", "zarn_bench", "zarn_bench_O1", "zarn_bench_Og",
         "zarn_bench_O0"])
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
    og = bench(exe + "_Og", per_derive, jem_env, "Og-jemalloc")
    o0 = bench(exe + "_O0", per_derive, jem_env, "O0-jemalloc")

    def by_name(rows):
        return {r["name"]: r for r in rows if r.get("run_type") == "iteration"}

    def ns(r):
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[r["time_unit"]]
        return r["cpu_time"] * scale

    m, g, b1, bg, b0 = by_name(main), by_name(glibc), by_name(o1), by_name(og), by_name(o0)
    rep.add(f"## 3. Core microbenchmarks ({NPROC} cores; single-threaded)")
    rep.add()
    alloc = f"jemalloc (LD_PRELOAD, as inside rustc, whose `malloc` is jemalloc)" if jemalloc \
        else "glibc malloc"
    rep.add(f"Google Benchmark, bench/core/core_bench.cpp, the core compiled at -O2 "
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
                     f"{ns(bg[name]) / 1000:.2f} µs" if name in bg else "-",
                     f"{ns(b0[name]) / 1000:.2f} µs" if name in b0 else "-",
                     f"{r.get('out_records', 0):.0f}", f"{r['alloc_bytes']:.0f}",
                     f"{r['allocs']:.0f}", f"{r['bytes_per_in_token']:.0f}",
                     f"{r.get('bytes_per_out_record', 0):.0f}"])
    rep.add(table(["benchmark", "-O2 (jemalloc)", "-O2 (glibc)", "-O1", "-Og", "-O0 (as shipped)",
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
# 4. Run time of the generated code

RUNTIME = os.path.join(BENCH, "runtime")
# Below this a time per call means that the optimiser folded the loop into a
# few instructions for all its calls; ratios use it as the floor (as the
# benchmark binary does).
FOLDED_NS = 0.05
# The shapes of the debug growth check: misses on a 1,000- and a
# 10,000-variant enum, dense (a jump table even unoptimised) and sparse (a
# chain of compares).
GROWTH = (("1,000 variants, implicit discriminants", "10,000 variants, implicit discriminants"),
          ("1,000 variants, `repr(u32)`, sparse", "10,000 variants, `repr(u32)`, sparse"))
# The kinds of enum method that the goals report one by one: the method
# that holds the match or reaches it, and the narrow ones that reach it
# through the trait's defaults.
RUNTIME_KINDS = (("from_i64", "from_i64, misses"), ("from_u64",), ("from_u8", "decode bytes"),
                 ("to_i64",), ("to_i64, against a match",))


def runtime_package(key, path):
    """A copy of bench/runtime whose dependencies are the derive crate and
    the fixture trait crate at `path` (the working tree or a baseline)."""
    d = os.path.join(WORK, "runtime", f"pkg-{key}")
    os.makedirs(os.path.join(d, "src"), exist_ok=True)
    toml = open(os.path.join(RUNTIME, "Cargo.toml")).read()
    toml = toml.replace('path = "../../tests/zarn_traits"',
                        f'path = "{os.path.join(path, "tests", "zarn_traits")}"')
    toml = toml.replace('path = "../.."', f'path = "{path}"')
    write_if_changed(os.path.join(d, "Cargo.toml"), toml)
    write_if_changed(os.path.join(d, "build.rs"), open(os.path.join(RUNTIME, "build.rs")).read())
    for f in os.listdir(os.path.join(RUNTIME, "src")):
        write_if_changed(os.path.join(d, "src", f), open(os.path.join(RUNTIME, "src", f)).read())
    return d


def reads_catch_all(path):
    """Whether the derive crate at `path` knows the catch-all variant (its
    core reads `#[zarn_traits(catch_all)]`): the benchmark's open enum (its
    `catch-all` feature) is built for each state of the derive crate that
    does, and left out for one that does not."""
    sources = glob.glob(os.path.join(path, "src", "*.cpp"))
    return any("catch_all" in open(f).read() for f in sources)


def runtime_binaries(profile):
    """Builds the benchmark for each state of the derive crate (the working
    tree, and the baseline if one is given); key -> (name, binary)."""
    states = [("ours", "zarn-derive", ROOT)]
    if Options.baseline:
        states.append(("base", provider_name("base"), Options.baseline[1]))
    out = {}
    for key, name, path in states:
        d = runtime_package(key, path)
        target = os.path.join(WORK, "runtime", f"target-{key}")
        cmd = ["cargo", "build", "--offline", "-q", "--manifest-path",
               os.path.join(d, "Cargo.toml"), "--target-dir", target]
        if profile == "release":
            cmd.append("--release")
        if reads_catch_all(path):
            cmd += ["--features", "catch-all"]
        log(f"runtime: building the {profile} benchmark against {name}")
        t = timed(cmd, env={"CARGO_BUILD_JOBS": str(min(4, NPROC))})
        log(f"runtime: built in {t:.0f} s")
        out[key] = (name, os.path.join(target, "release" if profile == "release" else "debug",
                                       "zarn-derive-runtime-bench"))
    return out


def runtime_records(binary, rounds):
    """Runs the benchmark binary; its records as dicts."""
    r = run([binary, "--tsv", "--rounds", str(rounds)])
    rows = []
    for line in r.stdout.splitlines():
        group, label, method, of, om, rf, rm, reference, inputs = line.split("\t")
        rows.append({"group": group, "label": label, "method": method,
                     "ours": (float(of), float(om)), "ref": (float(rf), float(rm)),
                     "reference": reference, "inputs": int(inputs)})
    return rows


def fmt_ns(x):
    if x < FOLDED_NS:
        return "folded"
    if x >= 1e6:
        return f"{x / 1e6:.2f} ms"
    if x >= 1e3:
        return f"{x / 1e3:.2f} µs"
    return f"{x:.2f} ns"


def ns_ratio(a, b):
    return max(a, FOLDED_NS) / max(b, FOLDED_NS)


def runtime_table(rep, rows, base_rows=None):
    """One row per record: ours and the reference (fastest / median), their
    ratios, and the baseline's figures where there is one."""
    base = {(r["label"], r["method"], r["reference"]): r for r in base_rows or []}
    header = ["case", "method", "ours", "reference", "ratio (fastest / median)"]
    if base_rows:
        header += [f"at {Options.baseline[0]}: ours", "ratio"]
    out = []
    for r in rows:
        (of, om), (rf, rm) = r["ours"], r["ref"]
        method = r["method"] if r["group"] != "open" else f"{r['method']}, against the " \
            f"{r['reference']}"
        line = [r["label"], method, f"{fmt_ns(of)} / {fmt_ns(om)}",
                f"{fmt_ns(rf)} / {fmt_ns(rm)}", f"{fmt_ratio(ns_ratio(of, rf))} / "
                f"{fmt_ratio(ns_ratio(om, rm))}"]
        if base_rows:
            b = base.get((r["label"], r["method"], r["reference"]))
            line += [f"{fmt_ns(b['ours'][0])} / {fmt_ns(b['ours'][1])}",
                     f"{fmt_ratio(ns_ratio(b['ours'][0], b['ref'][0]))} / "
                     f"{fmt_ratio(ns_ratio(b['ours'][1], b['ref'][1]))}"] if b else ["-", "-"]
        out.append(line)
    rep.add(table(header, out))
    rep.add()


def worst(rows):
    """The record with the highest ratio by the fastest round, and that ratio."""
    r = max(rows, key=lambda r: ns_ratio(r["ours"][0], r["ref"][0]))
    return r, ns_ratio(r["ours"][0], r["ref"][0])


def section_runtime(rep, quick):
    """The generated code at run time against hand-written code in one
    binary (bench/runtime), in release and in debug builds."""
    rounds = {"release": 7 if quick else 15, "debug": 3 if quick else 7}
    results = {}
    for profile in ("release", "debug"):
        binaries = runtime_binaries(profile)
        results[profile] = {}
        for key, (name, binary) in binaries.items():
            log(f"runtime: running the {profile} benchmark against {name}")
            results[profile][key] = runtime_records(binary, rounds[profile])

    rep.add("## 4. Run time of the generated code")
    rep.add()
    rep.add("bench/runtime: one binary per build, in which every derived method runs against "
            "hand-written code on the same inputs (`std::hint::black_box` keeps them unknown to "
            "the optimiser), timed with `Instant` in interleaved rounds (one of each per round, "
            "the one that goes first alternating), each round about 2 ms (a round converts the "
            "same inputs for both; at least 64 of them, so a slow form's round takes longer), "
            "after a check that both give the same answers (one by one on 256 inputs of each "
            "kind, by checksum on every input timed). Nanoseconds per call, fastest round / "
            "median round; the ratio is ours over the reference. A debug build's figures "
            "include the loop around the call, the same for both. Enums: each derived "
            "conversion against a `match` on the same values, on inputs that mix hits and "
            "misses (half discriminants, half neighbours of discriminants, edges and random "
            "values; `misses`: only misses; `from_u8` and the decoding loop: random bytes); the "
            "decoding loop writes every byte that names a variant into a buffer. Newtypes: "
            "generic functions called with the newtype and with its inner type. \"folded\": "
            f"the loop compiled to a few instructions for all its calls (under {FOLDED_NS} ns "
            f"a call); a ratio takes {FOLDED_NS} ns as its floor. Rounds: "
            f"{rounds['release']} (release), {rounds['debug']} (debug). The same binary alone: "
            "`cargo run --release --manifest-path bench/runtime/Cargo.toml` (without "
            "`--release` for debug).")
    rep.add()
    base = {p: results[p].get("base") for p in results}
    for profile in ("release", "debug"):
        rows = results[profile]["ours"]
        enums = [r for r in rows if r["group"] == "enum"]
        newtypes = [r for r in rows if r["group"] == "newtype"]
        base_rows = base[profile]
        opened = [r for r in rows if r["group"] == "open"]
        opened_base = [r for r in base_rows or [] if r["group"] == "open"]
        rep.add(f"### {profile.capitalize()} build: enums")
        rep.add()
        runtime_table(rep, enums, base_rows)
        if opened or opened_base:
            at = "" if opened else f" (at {Options.baseline[0]})"
            rep.add(f"### {profile.capitalize()} build: an open enum (catch-all){at}")
            rep.add()
            if opened:
                runtime_table(rep, opened, opened_base)
            else:
                runtime_table(rep, opened_base)
        rep.add(f"### {profile.capitalize()} build: newtypes")
        rep.add()
        runtime_table(rep, newtypes, base_rows)

        w, ratio = worst(enums)
        limit = 1.1 if profile == "release" else 2.0
        # The worst case of each kind of method, so that one kind's miss
        # does not hide how the others stand.
        for methods in RUNTIME_KINDS:
            some = [r for r in enums if r["method"] in methods]
            if some:
                kw, kratio = worst(some)
                rep.goal(f"run time, {profile}: enums, {' and '.join(methods)} <= "
                         f"{limit} x the hand-written match", f"worst {fmt_ratio(kratio)} "
                         f"({kw['label']}, {kw['method']})", kratio <= limit)
        if profile == "release":
            rep.goal("run time, release: every enum case <= 1.1 x the hand-written match "
                     "(aim 1.0)", f"worst {fmt_ratio(ratio)} ({w['label']}, {w['method']})",
                     ratio <= 1.1)
            nw, nratio = worst(newtypes)
            rep.goal("run time, release: every newtype case <= 1.05 x the inner type",
                     f"worst {fmt_ratio(nratio)} ({nw['label']}, {nw['method']})", nratio <= 1.05)
            for r in opened or opened_base:
                o = ns_ratio(r["ours"][0], r["ref"][0])
                at = "" if opened else f" at {Options.baseline[0]}"
                rep.goal(f"run time, release: the open enum's from_i64{at} <= 1.1 x the "
                         f"{r['reference']}", fmt_ratio(o), o <= 1.1)
        else:
            rep.goal("run time, debug: every enum case within 2 x the hand-written match",
                     f"worst {fmt_ratio(ratio)} ({w['label']}, {w['method']})", ratio <= 2.0)
            miss = {r["label"]: r for r in enums if r["method"] == "from_i64, misses"}
            for pair in GROWTH:
                if not all(g in miss for g in pair):
                    continue
                small, large = (miss[g] for g in pair)
                kind = pair[1].split(", ", 1)[1]
                ours = large["ours"][0] / small["ours"][0]
                hand = large["ref"][0] / small["ref"][0]
                rep.add(f"Growth in the debug build, a miss on 10,000 variants over a miss on "
                        f"1,000 ({kind}): ours {ours:.1f}x ({fmt_ns(small['ours'][0])} -> "
                        f"{fmt_ns(large['ours'][0])}), the hand-written match {hand:.1f}x "
                        f"({fmt_ns(small['ref'][0])} -> {fmt_ns(large['ref'][0])}); linear "
                        f"growth is 10x.")
                rep.add()
                # Linear, with a quarter for the noise.
                rep.goal(f"run time, debug: a miss linear or better in the variants ({kind}; "
                         f"10,000 over 1,000 <= 12.5x)", f"{ours:.1f}x (hand-written "
                         f"{hand:.1f}x)", ours <= 12.5)


# ---------------------------------------------------------------------------


# The functions of the derive crate whose inclusive instruction counts the
# count section reports, as callgrind_annotate names them.
COUNTED = [
    ("macro expansion (`MacroExpander::expand_crate`)",
     "<rustc_expand::expand::MacroExpander>::expand_crate "),
    ("inside our derive calls", "zarn_derive::host::expand "),
    ("flattening the input", "zarn_derive::host::Flat::new "),
    ("the core", "zd_expand "),
    ("rebuilding the output (with the compiler's side)", "zarn_derive::host::build "),
]


def callgrind(d, cmd, out_file):
    """Runs `cmd` under callgrind: the total instructions, and the inclusive
    count of each function of COUNTED (None where it does not occur)."""
    r = run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}"] + cmd, cwd=d,
            env=rustc_env(), check=False)
    m = re.search(r"Collected\s*:\s*(\d+)", r.stderr)
    if not m:
        raise RuntimeError("callgrind failed:\n" + r.stderr[-3000:])
    annotated = run(["callgrind_annotate", "--inclusive=yes", out_file], check=False).stdout
    counts = {}
    for label, name in COUNTED:
        found = None
        for line in annotated.splitlines():
            if name in line:
                found = int(line.split()[0].replace(",", ""))
                break
        counts[label] = found
    return int(m.group(1)), counts


def section_count(rep, quick):
    """Instruction counts of one expansion of each case, which the machine's
    load does not move: the way to see a change of a few percent here."""
    run([os.path.join(ROOT, "tools", "install-deps.sh"), "valgrind"])
    scale = 0.2 if quick else 1.0
    out_dir = os.path.join(WORK, "count", "out")
    os.makedirs(out_dir, exist_ok=True)
    rep.add("## Instruction counts (callgrind)")
    rep.add()
    rep.add("One `--emit=dep-info` compile of each generated crate (the exact rustc command "
            "cargo runs, as in the expansion section: expansion and name resolution) under "
            "`valgrind --tool=callgrind`, in millions of instructions. Unlike the times, "
            "these do not move with the machine's load; they do not weigh cache misses or "
            "allocation, so they show what a change does to the work, not its exact time. "
            "Each compile takes 20 s (ops, enums) to 4 minutes (stack) under callgrind.")
    rep.add()
    providers = (["ours", "base"] if Options.baseline else ["ours"]) + ["syn", "text"]
    for kind in Options.cases or ["ops", "enums"]:
        totals, counted = {}, {}
        for p in providers:
            log(f"count: {kind} {p}")
            d, args = record_provider(kind, p, scale)
            cmd = [a for a in expansion_command(args, out_dir) if a != "-Ztime-passes"]
            total, counts = callgrind(d, cmd, os.path.join(WORK, "count", f"{kind}-{p}.out"))
            totals[p] = total
            counted[p] = counts
        rep.add(f"### {KIND_NAMES[kind]}")
        rep.add()
        names = [provider_name(p) for p in providers]
        rows = [["the whole compile"] + [f"{totals[p] / 1e6:,.0f} M" for p in providers]]
        for label, _ in COUNTED:
            row = [label]
            for p in providers:
                c = counted[p].get(label)
                row.append(f"{c / 1e6:,.0f} M" if c is not None else "")
            rows.append(row)
        rep.add(table(["instructions"] + names, rows))
        rep.add()
        expansion = {p: counted[p][COUNTED[0][0]] for p in providers}
        if all(expansion.values()):
            rep.add(f"Macro expansion: ours / syn peer "
                    f"{fmt_ratio(expansion['ours'] / expansion['syn'])}, ours / text floor "
                    f"{fmt_ratio(expansion['ours'] / expansion['text'])}"
                    + (f", ours / {provider_name('base')} "
                       f"{fmt_ratio(expansion['ours'] / expansion['base'])}"
                       if Options.baseline else "") + ".")
            rep.add()


def main():
    ap = argparse.ArgumentParser(description="zarn-derive benchmarks")
    ap.add_argument("--quick", action="store_true",
                    help="smaller crates, fewer runs, no variants or profiles")
    ap.add_argument("--only", action="append",
                    choices=["build", "dep", "trees", "expand", "wrapper", "micro", "runtime", "count"],
                    help="run only this section (may be repeated)")
    ap.add_argument("--cases", help="expansion cases to run, comma-separated (default: all of "
                    + ", ".join(DERIVE_ONLY + REALISTIC) + ")")
    ap.add_argument("--rounds", type=int,
                    help="interleaved rounds of the expansion tables and of the trees section "
                         "(default 9 and 15)")
    ap.add_argument("--baseline", metavar="REV",
                    help="also build and run zarn-derive at this git revision, in the same "
                         "moment (dependency build and expansion), and check that it emits the "
                         "same tokens and spans")
    ap.add_argument("--no-extras", action="store_true",
                    help="expansion: only the tables and the phase profile (no peak memory, "
                         "compiler levels, optimised derive crates or perf profiles)")
    args = ap.parse_args()
    if args.cases:
        Options.cases = args.cases.split(",")
        unknown = set(Options.cases) - set(DERIVE_ONLY + REALISTIC)
        if unknown:
            ap.error("unknown cases: " + ", ".join(sorted(unknown)))
    Options.rounds = args.rounds
    Options.extras = not args.no_extras
    if args.baseline:
        Options.baseline = export_baseline(args.baseline)
    sections = args.only or ["build", "trees", "expand", "wrapper", "micro", "runtime"]
    os.makedirs(WORK, exist_ok=True)
    start = time.perf_counter()
    rep = Report()
    rep.add("# zarn-derive benchmark report")
    rep.add()
    for line in machine_lines():
        rep.add(line)
    rep.add("- command: `" + " ".join(["bench/run.sh"] + sys.argv[1:]) + "`")
    rep.add()
    body = Report()
    loads = []
    for s in sections:
        before = os.getloadavg()[0]
        {"build": section_build, "dep": section_dep, "trees": section_trees,
         "expand": section_expand, "wrapper": section_wrapper,
         "micro": section_micro, "runtime": section_runtime, "count": section_count}[s](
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
