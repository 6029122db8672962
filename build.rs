//! Compiles the C++ core that does all of the expansion work and links it
//! into the proc-macro library.
//!
//! On Unix-like hosts this script runs the C++ compiler itself, so no build
//! dependency stands before the compile in a user's clean build. The
//! compiler and its flags are found the way the `cc` crate finds them, so
//! build environments set up for `cc` work unchanged. On Windows the `cc`
//! crate builds the core, so MSVC is found the way Windows users expect.
//!
//! A proc-macro is built for the host, so TARGET is the host here: a user
//! who cross-compiles sets `HOST_CXX` (or `CXX_<host triple>`) and
//! `HOST_CXXFLAGS` for this crate.
//!
//! It behaves as build tools expect: the compiles take cargo's jobserver
//! tokens, no generated file stands between the sources and a compiler
//! cache, `--remap-path-prefix` reaches the C++ compile, and flags meant
//! for the user's own C++ (sanitizers, coverage) cannot make the library
//! unloadable.
//!
//! The script is compiled unoptimised at the start of every clean build, so
//! it is written plainly (loops, `Vec` and `String`, few generic helpers):
//! each generic instance is code that rustc generates before the C++
//! compile can start.

/// The core's translation units, one a line (src/sources.txt says more).
const SOURCES: &str = include_str!("src/sources.txt");

fn main() {
    #[cfg(not(windows))]
    unix::main();
    #[cfg(windows)]
    windows::main();
}

// Plain loops and matches instead of adaptors and closures: fewer generic
// instances to compile (see above).
#[cfg(not(windows))]
#[allow(
    clippy::manual_map,
    clippy::needless_range_loop,
    clippy::vec_init_then_push
)]
mod unix {
    use std::env;
    use std::fmt::Write as _;
    use std::fs;
    use std::io::{Read, Write};
    use std::mem::ManuallyDrop;
    use std::os::raw::{c_int, c_short};
    use std::os::unix::fs::{FileTypeExt, OpenOptionsExt};
    use std::os::unix::io::{AsRawFd, FromRawFd};
    use std::path::Path;
    use std::process::{self, Child, Command, Stdio};

    /// What zarn-derive asks of the build machine: the first line of every
    /// failure.
    const NEEDS: &str = "zarn-derive needs a C++17 compiler with exceptions (g++ or clang++) \
                         to build its core: the compiler is found through the CXX \
                         environment variable (or HOST_CXX, CXX_<host triple>) or on PATH as \
                         c++, g++ or clang++.";

    /// What the core cannot do without, after the user's flags so that
    /// none of them can take it away: C++17, exceptions, objects that any
    /// linker reads (no LTO bitcode), position-independent code for the
    /// proc-macro library, and no warnings (the repository's own checks
    /// keep the core warning-free; a user's -Werror is for the user's code).
    const REQUIRED: &[&str] = &["-std=c++17", "-fexceptions", "-fno-lto", "-fPIC", "-w"];

    /// Compiler caches that front the C++ compiler too when `RUSTC_WRAPPER`
    /// names them, as with `cc`; any other rustc wrapper is for rustc only.
    const RUSTC_CACHES: &[&str] = &["sccache", "cachepot", "buildcache"];
    /// Wrappers that a CXX value may start with; the compiler is the next word.
    const WRAPPERS: &[&str] = &[
        "ccache",
        "sccache",
        "cachepot",
        "buildcache",
        "distcc",
        "icecc",
    ];

    fn fail(message: &str) -> ! {
        // Nothing went to stdout: cargo would print it, and a failed build
        // script runs again anyway.
        eprintln!("{NEEDS}\n\n{message}");
        process::exit(1)
    }

    #[derive(Clone, Copy)]
    enum Family {
        Gcc,
        Clang,
        Other,
    }

    /// The default flags per compiler family, chosen by measurement
    /// (bench/RESULTS.md): no optimisation, which compiles fastest, and
    /// which the core is written for (its small accessors are inlined
    /// regardless, and its hot loops are plain), so that expansion stays
    /// close to the text floor; for GCC also -pipe, which runs the assembler
    /// beside the compiler instead of after it. A compiler of neither family
    /// gets -O1: nothing is known of how fast its unoptimised code runs.
    fn defaults(family: Family) -> &'static [&'static str] {
        match family {
            Family::Gcc => &["-O0", "-pipe"],
            Family::Clang => &["-O0"],
            Family::Other => &["-O1"],
        }
    }

    /// The environment as `cc` reads it; every variable looked at is
    /// reported to cargo, so that changing it rebuilds the core.
    struct Env {
        target: String,
        kind: &'static str,
        read: Vec<String>,
    }

    impl Env {
        fn var(&mut self, key: &str) -> Option<String> {
            if !contains(&self.read, key) {
                self.read.push(key.to_owned());
            }
            match env::var_os(key) {
                Some(v) => Some(v.to_string_lossy().into_owned()),
                None => None,
            }
        }

        /// `NAME_<target>`, `NAME_<target_with_underscores>`, `HOST_NAME`
        /// (`TARGET_NAME` when cross-compiling), `NAME`: the first that is
        /// set, and its key.
        fn lookup(&mut self, name: &str) -> Option<(String, String)> {
            let keys = [
                format!("{name}_{}", self.target),
                format!("{name}_{}", underscored(&self.target)),
                format!("{}_{name}", self.kind),
                name.to_owned(),
            ];
            for key in keys {
                if let Some(value) = self.var(&key) {
                    return Some((key, value));
                }
            }
            None
        }

        /// A tool variable that is set and not blank (a blank one is no
        /// choice, as with `cc`).
        fn tool(&mut self, name: &str) -> Option<Tool> {
            match self.lookup(name) {
                Some((key, value)) if !trim(&value).is_empty() => Some(Tool::parse(key, &value)),
                _ => None,
            }
        }
    }

    fn contains(list: &[String], item: &str) -> bool {
        for x in list {
            if x == item {
                return true;
            }
        }
        false
    }

    fn contains_str(list: &[&str], item: &str) -> bool {
        for x in list {
            if *x == item {
                return true;
            }
        }
        false
    }

    // Text is searched with the plain loops below rather than with `str`'s
    // searchers and `char` iterators, whose generic code would be compiled
    // with the script. The text searched for is ASCII, so every position
    // found is a char boundary.

    /// Where `needle` first occurs in `text`.
    fn find(text: &str, needle: &str) -> Option<usize> {
        let (t, n) = (text.as_bytes(), needle.as_bytes());
        let mut i = 0;
        while i + n.len() <= t.len() {
            let mut j = 0;
            while j < n.len() && t[i + j] == n[j] {
                j += 1;
            }
            if j == n.len() {
                return Some(i);
            }
            i += 1;
        }
        None
    }

    fn has(text: &str, needle: &str) -> bool {
        find(text, needle).is_some()
    }

    /// Where the byte last occurs in `text`.
    fn rfind(text: &str, byte: u8) -> Option<usize> {
        let t = text.as_bytes();
        let mut i = t.len();
        while i > 0 {
            i -= 1;
            if t[i] == byte {
                return Some(i);
            }
        }
        None
    }

    /// The text before the first `byte` and the text after it (empty when
    /// there is none).
    fn cut(text: &str, byte: u8) -> (&str, &str) {
        let t = text.as_bytes();
        for i in 0..t.len() {
            if t[i] == byte {
                return (&text[..i], &text[i + 1..]);
            }
        }
        (text, "")
    }

    /// `text` without ASCII whitespace at its end.
    fn trim_end(text: &str) -> &str {
        let t = text.as_bytes();
        let mut end = t.len();
        while end > 0 && t[end - 1].is_ascii_whitespace() {
            end -= 1;
        }
        &text[..end]
    }

    /// `text` without ASCII whitespace around it.
    fn trim(text: &str) -> &str {
        let t = trim_end(text);
        let b = t.as_bytes();
        let mut start = 0;
        while start < b.len() && b[start].is_ascii_whitespace() {
            start += 1;
        }
        &t[start..]
    }

    /// A decimal number of at most nine digits.
    fn number(text: &str) -> Option<usize> {
        let t = text.as_bytes();
        if t.is_empty() || t.len() > 9 {
            return None;
        }
        let mut n = 0;
        for i in 0..t.len() {
            if !t[i].is_ascii_digit() {
                return None;
            }
            n = n * 10 + (t[i] - b'0') as usize;
        }
        Some(n)
    }

    fn underscored(target: &str) -> String {
        let mut s = String::new();
        let mut rest = target;
        loop {
            let (part, after) = cut(rest, b'-');
            s.push_str(part);
            if part.len() == rest.len() {
                return s;
            }
            s.push('_');
            rest = after;
        }
    }

    /// Words split at ASCII whitespace, as `cc` splits flag variables.
    fn words(text: &str, into: &mut Vec<String>) {
        let t = text.as_bytes();
        let mut start = 0;
        for i in 0..=t.len() {
            if i == t.len() || t[i].is_ascii_whitespace() {
                if i > start {
                    into.push(text[start..i].to_owned());
                }
                start = i + 1;
            }
        }
    }

    /// A program and the words that follow it, and where it came from.
    struct Tool {
        words: Vec<String>,
        origin: String,
    }

    impl Tool {
        /// A tool variable's value: the path of a program (spaces and all),
        /// or words such as `ccache c++` or `g++ -m64`.
        fn parse(origin: String, value: &str) -> Tool {
            let mut list = Vec::new();
            if Path::new(value).is_file() {
                list.push(value.to_owned());
            } else {
                words(value, &mut list);
            }
            Tool {
                words: list,
                origin,
            }
        }

        fn named(name: &str) -> Tool {
            let mut words = Vec::new();
            words.push(name.to_owned());
            Tool {
                words,
                origin: "PATH".to_owned(),
            }
        }

        fn has_wrapper(&self) -> bool {
            contains_str(WRAPPERS, stem(&self.words[0]))
        }

        /// The compiler's own name: the word after a wrapper, if any.
        fn compiler(&self) -> &str {
            let i = usize::from(self.has_wrapper() && self.words.len() > 1);
            stem(&self.words[i])
        }
    }

    /// ENOENT, the same on every Unix: a program that is not there.
    /// (`ErrorKind` would compile std's table of every error code.)
    fn not_found(e: &std::io::Error) -> bool {
        e.raw_os_error() == Some(2)
    }

    fn stem(program: &str) -> &str {
        match rfind(program, b'/') {
            Some(i) => &program[i + 1..],
            None => program,
        }
    }

    fn run_line(args: &[String]) -> String {
        let mut line = String::new();
        for a in args {
            if !line.is_empty() {
                line.push(' ');
            }
            let mut plain = !a.is_empty();
            for b in a.bytes() {
                plain &= b.is_ascii_alphanumeric()
                    || matches!(
                        b,
                        b'-' | b'_' | b'=' | b'+' | b'.' | b'/' | b',' | b':' | b'@'
                    )
                    || matches!(b, b'%' | b'^');
            }
            if plain {
                line.push_str(a);
                continue;
            }
            line.push('\'');
            let mut rest = a.as_str();
            loop {
                let (part, after) = cut(rest, b'\'');
                line.push_str(part);
                if part.len() == rest.len() {
                    break;
                }
                line.push_str("'\\''");
                rest = after;
            }
            line.push('\'');
        }
        line
    }

    /// The family from the compiler's name where it tells, else from its
    /// `--version` text (also when `probe`: the program must be started to
    /// show that it exists). An error when it cannot be started.
    fn family(tool: &Tool, probe: bool) -> std::io::Result<Family> {
        let name = tool.compiler();
        if !probe && has(name, "clang") {
            return Ok(Family::Clang);
        }
        if !probe && (has(name, "g++") || has(name, "gcc")) {
            return Ok(Family::Gcc);
        }
        let output = Command::new(&tool.words[0])
            .args(&tool.words[1..])
            .arg("--version")
            .stdin(Stdio::null())
            .stderr(Stdio::null())
            .output()?;
        let text = String::from_utf8_lossy(&output.stdout);
        let first = cut(&text, b'\n').0;
        Ok(if has(first, "clang") {
            Family::Clang
        } else if has(first, "g++") || has(first, "GCC") || has(&text, "Free Software") {
            Family::Gcc
        } else {
            Family::Other
        })
    }

    /// The compiler: from the environment, else the first of `c++`, `g++`,
    /// `clang++` that starts. They are tried by starting them, not looked
    /// up in PATH, so that a change to PATH does not rebuild the core.
    fn find_compiler(env: &mut Env) -> (Tool, Family) {
        let (mut tool, family) = match env.tool("CXX") {
            Some(tool) if tool.has_wrapper() && tool.words.len() == 1 => fail(&format!(
                "{} names the compiler wrapper `{}` alone: a compiler must follow it, \
                 as in {}=\"{} c++\".",
                tool.origin, tool.words[0], tool.origin, tool.words[0]
            )),
            Some(tool) => match family(&tool, false) {
                Ok(f) => (tool, f),
                Err(e) => fail(&format!(
                    "The compiler `{}` (from {}) could not be run: {e}.",
                    tool.words[0], tool.origin
                )),
            },
            None => {
                let mut found = None;
                for name in ["c++", "g++", "clang++"] {
                    let tool = Tool::named(name);
                    match family(&tool, true) {
                        Ok(f) => {
                            found = Some((tool, f));
                            break;
                        }
                        Err(e) if not_found(&e) => {}
                        Err(e) => fail(&format!("The compiler `{name}` could not be run: {e}.")),
                    }
                }
                match found {
                    Some(found) => found,
                    None => fail(
                        "No C++ compiler found: CXX is not set and none of c++, g++, clang++ \
                         is on PATH. Install one (for example the g++ package) or set CXX.",
                    ),
                }
            }
        };
        if let Some(wrapper) = env.var("RUSTC_WRAPPER") {
            if contains_str(RUSTC_CACHES, stem(&wrapper)) && !tool.has_wrapper() {
                let mut words = Vec::new();
                words.push(wrapper);
                words.append(&mut tool.words);
                tool.words = words;
            }
        }
        (tool, family)
    }

    /// The units of src/sources.txt in at most `jobs` groups of neighbouring
    /// units, of nearly equal count: the list's units cost about the same,
    /// so two compilers get its two halves.
    fn plan(jobs: usize) -> Vec<Vec<String>> {
        let mut units: Vec<Vec<String>> = Vec::new();
        let mut rest = super::SOURCES;
        while !rest.is_empty() {
            let (line, after) = cut(rest, b'\n');
            rest = after;
            let mut unit = Vec::new();
            if !line.starts_with('#') {
                words(line, &mut unit);
            }
            if !unit.is_empty() {
                units.push(unit);
            }
        }
        let groups = jobs.clamp(1, units.len().max(1));
        let count = units.len();
        let mut plan: Vec<Vec<String>> = Vec::new();
        for (i, unit) in units.into_iter().enumerate() {
            // Unit i belongs to group floor(i * groups / count).
            if plan.len() <= i * groups / count {
                plan.push(Vec::new());
            }
            if let Some(group) = plan.last_mut() {
                group.extend(unit);
            }
        }
        plan
    }

    pub fn main() {
        let manifest = env::var("CARGO_MANIFEST_DIR").unwrap_or_default();
        let out = env::var("OUT_DIR").unwrap_or_default();
        let src = format!("{manifest}/src");
        let target = env::var("TARGET").unwrap_or_default();
        let kind = if env::var("HOST").ok().as_deref() == Some(&target) {
            "HOST"
        } else {
            "TARGET"
        };
        let mut env = Env {
            target,
            kind,
            read: Vec::new(),
        };
        let mut directives = String::new();
        watch_sources(&src, &mut directives);

        let (cxx, family) = find_compiler(&mut env);
        let (flags, user) = flags(&mut env, &cxx, family, &src);

        // Cargo sets NUM_JOBS from -j; it is not tracked, since the units
        // it chooses behave the same.
        let jobs = match number(&env::var("NUM_JOBS").unwrap_or_default()) {
            Some(j) if j > 0 => j,
            _ => 1,
        };
        let (commands, objects) = commands(&cxx, &flags, &src, &out, jobs);
        compile(&cxx, &commands, jobs);
        // Only the user's flags can make the core need what the proc-macro
        // library will not have: a build without them, or with only flags
        // that cannot (`-O2 -g`), skips the check and its link.
        let mut unknown = false;
        for i in 1 + usize::from(cxx.has_wrapper())..cxx.words.len() {
            unknown |= !harmless(&cxx.words[i]);
        }
        for f in &user {
            unknown |= !harmless(f);
        }
        if unknown {
            check_symbols(&cxx, &flags, &out, &objects, &user);
        }

        // The objects go to the linker as they are, with no archive (an
        // `ar` run costs more than a link of four objects saves), and the
        // C++ runtime after them: they need it, and linkers that drop a
        // library nothing needed yet (`--as-needed`) read in order.
        for object in &objects {
            let _ = writeln!(directives, "cargo:rustc-link-arg={object}");
        }
        if let Some(lib) = cxx_stdlib(&mut env, &cxx.words, &flags) {
            let _ = writeln!(directives, "cargo:rustc-link-arg=-l{lib}");
        }
        for key in &env.read {
            let _ = writeln!(directives, "cargo:rerun-if-env-changed={key}");
        }
        print!("{directives}");
    }

    /// The directives that rebuild the core when a source changes: the
    /// sources are listed, the headers are whatever src/ holds.
    fn watch_sources(src: &str, directives: &mut String) {
        let dir = match fs::read_dir(src) {
            Ok(dir) => dir,
            Err(e) => fail(&format!("Cannot read {src}: {e}.")),
        };
        for entry in dir {
            let name = match entry {
                Ok(e) => e.file_name().to_string_lossy().into_owned(),
                Err(_) => continue,
            };
            // The project's own file names, in lower case.
            #[allow(clippy::case_sensitive_file_extension_comparisons)]
            let source = name.ends_with(".cpp") || name.ends_with(".hpp");
            if source {
                let _ = writeln!(directives, "cargo:rerun-if-changed=src/{name}");
            }
        }
        directives.push_str("cargo:rerun-if-changed=build.rs\n");
    }

    /// The compile command of each unit of the plan for `jobs` compilers,
    /// and the objects they write. The commands are also written to
    /// `OUT_DIR/commands.txt`, for a user reproducing a failure and for
    /// bench/bench.py.
    fn commands(
        cxx: &Tool,
        flags: &[String],
        src: &str,
        out: &str,
        jobs: usize,
    ) -> (Vec<Vec<String>>, Vec<String>) {
        let mut commands: Vec<Vec<String>> = Vec::new();
        let mut objects: Vec<String> = Vec::new();
        let mut listing = String::new();
        let units = plan(jobs);
        for i in 0..units.len() {
            // A unit of several sources compiles its last one with the
            // others included before it (`-include`), so that the headers
            // they share are parsed once. No file is generated for it: a
            // compiler cache sees the same inputs, named by the same paths,
            // in every target directory.
            let unit = &units[i];
            let object = format!("{out}/unit{i}.o");
            let mut args = cxx.words.clone();
            args.extend_from_slice(flags);
            args.push("-c".to_owned());
            args.push(format!("{src}/{}", unit[unit.len() - 1]));
            for s in &unit[..unit.len() - 1] {
                args.push("-include".to_owned());
                args.push(format!("{src}/{s}"));
            }
            args.push("-o".to_owned());
            args.push(object.clone());
            listing.push_str(&run_line(&args));
            listing.push('\n');
            commands.push(args);
            objects.push(object);
        }
        let _ = fs::write(format!("{out}/commands.txt"), listing);
        (commands, objects)
    }

    /// The flags of every compile, and the user's own among them: our
    /// defaults first, then the user's flags (which may change the
    /// optimisation or add debug info), then what the core needs: its own
    /// flags, the undoing of instrumentation, the remapped paths.
    fn flags(env: &mut Env, cxx: &Tool, family: Family, src: &str) -> (Vec<String>, Vec<String>) {
        let mut flags = Vec::new();
        for f in defaults(family) {
            flags.push((*f).to_owned());
        }
        let mut user = Vec::new();
        for name in ["CPPFLAGS", "CXXFLAGS"] {
            if let Some((_, value)) = env.lookup(name) {
                words(&value, &mut user);
            }
        }
        // What no later flag undoes is left out (see DROPPED); the rest is
        // passed on and undone after it.
        let mut undo: Vec<String> = Vec::new();
        for f in &user {
            if contains_str(DROPPED, f) {
                continue;
            }
            flags.push(f.clone());
            instrumentation(f, &mut undo);
        }
        // The compiler's own words may carry flags too (`clang++ --coverage`
        // cannot be helped; `g++ -fsanitize=address` can).
        for i in 1..cxx.words.len() {
            instrumentation(&cxx.words[i], &mut undo);
        }
        for f in REQUIRED {
            flags.push((*f).to_owned());
        }
        flags.extend(undo);
        remapped_paths(&mut flags);
        flags.push("-I".to_owned());
        flags.push(src.to_owned());
        (flags, user)
    }

    /// Flags that a later flag cannot undo and that make the core need a
    /// runtime the proc-macro library does not get: `--coverage` (its
    /// `-fno-` forms do not turn it off, in GCC or Clang) and `-pg` (which
    /// has none, and which profiles nothing inside the compiler anyway).
    /// They stay the user's, for the user's own C++.
    const DROPPED: &[&str] = &["--coverage", "-coverage", "-pg"];

    /// Flags that choose the level, debug info, warnings, the language,
    /// macros, include paths or the target machine: none of them makes the
    /// core call anything but the C++ runtime. A word that is not one of
    /// them (including the argument of a flag written as two words) makes
    /// the build check the core's symbols.
    fn harmless(flag: &str) -> bool {
        const PREFIXES: &[&str] = &[
            "-O",
            "-g",
            "-W",
            "-w",
            "-D",
            "-U",
            "-I",
            "-std=",
            "-march=",
            "-mtune=",
            "-mcpu=",
            "-fdiagnostics-",
            "-ffile-prefix-map=",
            "-fdebug-prefix-map=",
            "-fmacro-prefix-map=",
        ];
        const FLAGS: &[&str] = &[
            "-pipe",
            "-m32",
            "-m64",
            "-fPIC",
            "-fpic",
            "-fPIE",
            "-fpie",
            "-fexceptions",
            "-fno-exceptions",
            "-flto",
            "-fno-lto",
            "-fcolor-diagnostics",
            "-fno-omit-frame-pointer",
            "-fomit-frame-pointer",
            "-ffunction-sections",
            "-fdata-sections",
        ];
        for p in PREFIXES {
            // A bare -D, -I or -U takes the next word, which is checked as
            // a word of its own.
            if flag.starts_with(p) {
                return true;
            }
        }
        contains_str(FLAGS, flag)
    }

    /// The flag that undoes an instrumentation flag, pushed once: each of
    /// these makes the core call a runtime (a sanitizer's, gcov's, the
    /// profiler's) that only the user's own program links, so with them
    /// the proc-macro library cannot be loaded.
    fn instrumentation(flag: &str, undo: &mut Vec<String>) {
        let off = if flag.starts_with("-fsanitize=") {
            "-fno-sanitize=all"
        } else if flag == "-fprofile-arcs" {
            "-fno-profile-arcs"
        } else if flag == "-ftest-coverage" {
            "-fno-test-coverage"
        } else if flag == "-fprofile-generate" || flag.starts_with("-fprofile-generate=") {
            "-fno-profile-generate"
        } else if flag == "-fprofile-instr-generate"
            || flag.starts_with("-fprofile-instr-generate=")
        {
            "-fno-profile-instr-generate"
        } else {
            return;
        };
        if !contains(undo, off) {
            undo.push(off.to_owned());
        }
    }

    /// Every `--remap-path-prefix FROM=TO` of the Rust compile, as
    /// `-ffile-prefix-map=FROM=TO`, so that debug info and `__FILE__` of the
    /// core are remapped as the Rust code is. rustc splits at the last `=`,
    /// the C++ compilers at the first: a FROM that holds `=` cannot be
    /// passed on and is left out.
    fn remapped_paths(flags: &mut Vec<String>) {
        let rustflags = env::var("CARGO_ENCODED_RUSTFLAGS").unwrap_or_default();
        let mut next_is_map = false;
        let mut rest = rustflags.as_str();
        while !rest.is_empty() {
            let (word, after) = cut(rest, b'\x1f');
            rest = after;
            let map = if next_is_map {
                next_is_map = false;
                word
            } else if word == "--remap-path-prefix" {
                next_is_map = true;
                continue;
            } else if let Some(map) = word.strip_prefix("--remap-path-prefix=") {
                map
            } else {
                continue;
            };
            if let Some(eq) = rfind(map, b'=') {
                if !has(&map[..eq], "=") {
                    flags.push(format!("-ffile-prefix-map={map}"));
                }
            }
        }
    }

    /// A compile: the child, and the jobserver token it holds (None: the
    /// build script's own, which cargo took for it).
    struct Running {
        index: usize,
        child: Child,
        token: Option<u8>,
    }

    /// Runs the compiles (the plan has at most `NUM_JOBS` of them): the first
    /// with the build script's own job, each further one at once when
    /// cargo's jobserver has a token for it, else when a compile ends. Each
    /// writes to a log beside its object (files, not pipes, so that no
    /// compiler waits on a full pipe). At the first failure it starts no
    /// more, waits for the rest and stops with the failed command and the
    /// compiler's first lines.
    fn compile(cxx: &Tool, commands: &[Vec<String>], jobs: usize) {
        let server = jobserver();
        let mut own_free = true;
        let mut next = 0;
        let mut running: Vec<Running> = Vec::new();
        let mut failed: Option<usize> = None;
        let mut spawn_error = None;
        let mut statuses: Vec<String> = Vec::new();
        for _ in commands {
            statuses.push(String::new());
        }
        loop {
            // Reap the compiles that ended, handing their tokens back.
            let mut i = 0;
            while i < running.len() {
                let status = match running[i].child.try_wait() {
                    Ok(None) => {
                        i += 1;
                        continue;
                    }
                    Ok(Some(s)) if s.success() => None,
                    Ok(Some(s)) => Some(s.to_string()),
                    Err(e) => Some(e.to_string()),
                };
                let done = running.swap_remove(i);
                match (done.token, &server) {
                    (None, _) => own_free = true,
                    (Some(byte), Some(server)) => server.release(byte),
                    (Some(_), None) => {}
                }
                if let Some(status) = status {
                    statuses[done.index] = status;
                    match failed {
                        Some(f) if f < done.index => {}
                        _ => failed = Some(done.index),
                    }
                }
            }
            // Start what the free jobs allow.
            while next < commands.len() && failed.is_none() && spawn_error.is_none() {
                let token = if own_free {
                    None
                } else if running.len() >= jobs {
                    break;
                } else {
                    match &server {
                        Some(server) => match server.acquire(0) {
                            Some(byte) => Some(byte),
                            None => break,
                        },
                        // Without a jobserver, NUM_JOBS alone bounds them.
                        None => Some(0),
                    }
                };
                match spawn(&commands[next]) {
                    Ok(child) => {
                        if token.is_none() {
                            own_free = false;
                        }
                        running.push(Running {
                            index: next,
                            child,
                            token,
                        });
                        next += 1;
                    }
                    Err(e) => {
                        if let (Some(byte), Some(server)) = (token, &server) {
                            server.release(byte);
                        }
                        spawn_error = Some(format!(
                            "The compiler `{}` (from {}) could not be run: {e}.\ncommand: {}",
                            commands[next][0],
                            cxx.origin,
                            run_line(&commands[next])
                        ));
                    }
                }
            }
            if running.is_empty() {
                break;
            }
            // While units wait, wait a little for a token or for a compile
            // to end; with nothing left to start, for the oldest compile.
            let more = next < commands.len() && failed.is_none() && spawn_error.is_none();
            match &server {
                Some(server) if more => server.wait(5),
                _ if !more => {
                    let _ = running[0].child.wait();
                }
                _ => std::thread::sleep(std::time::Duration::from_millis(5)),
            }
        }
        if let Some(message) = spawn_error {
            fail(&message);
        }
        let i = match failed {
            Some(i) => i,
            None => return,
        };
        fail(&failure(cxx, &commands[i], &statuses[i]));
    }

    /// The report of a failed compile: the command, how it ended, and the
    /// compiler's first lines (with -w they are the errors and their
    /// context), which its log holds.
    fn failure(cxx: &Tool, args: &[String], status: &str) -> String {
        let log = log_of(args);
        let text = fs::read_to_string(&log).unwrap_or_default();
        let mut message = format!(
            "The compiler `{}` (from {}) failed ({}).\ncommand: {}\n",
            args[0],
            cxx.origin,
            status,
            run_line(args)
        );
        let mut lines = 0;
        let mut rest = text.as_str();
        message.push_str(if rest.is_empty() {
            "It printed nothing."
        } else {
            "It printed:\n"
        });
        while !rest.is_empty() {
            if lines == 12 {
                let _ = writeln!(message, "  ... the rest is in {log}");
                break;
            }
            let (line, after) = cut(rest, b'\n');
            message.push_str("  ");
            message.push_str(trim_end(line));
            message.push('\n');
            rest = after;
            lines += 1;
        }
        trim_end(&message).to_owned()
    }

    fn spawn(args: &[String]) -> std::io::Result<Child> {
        let file = fs::File::create(log_of(args))?;
        let copy = file.try_clone()?;
        Command::new(&args[0])
            .args(&args[1..])
            .stdin(Stdio::null())
            .stdout(copy)
            .stderr(file)
            .spawn()
    }

    fn log_of(args: &[String]) -> String {
        let object = &args[args.len() - 1];
        format!("{}.log", object.strip_suffix(".o").unwrap_or(object))
    }

    /// Links the objects as a shared library that may leave nothing
    /// undefined, with the compiler's own runtime (what the proc-macro
    /// library gets), and stops with the symbols it lacks: a flag that made
    /// the core need another runtime is reported here, by name, instead of
    /// as a crate the Rust compiler cannot load. A link that fails for
    /// another reason (a linker without `-z defs`) reports nothing: the
    /// real link will tell.
    fn check_symbols(cxx: &Tool, flags: &[String], out: &str, objects: &[String], user: &[String]) {
        let library = format!("{out}/symbols-check.so");
        let mut args = cxx.words.clone();
        args.extend_from_slice(flags);
        args.push("-shared".to_owned());
        args.push("-o".to_owned());
        args.push(library.clone());
        args.extend_from_slice(objects);
        let apple = env::var("CARGO_CFG_TARGET_VENDOR").unwrap_or_default() == "apple";
        // Apple's linker refuses undefined symbols in a dylib by default.
        if !apple {
            args.push("-Wl,-z,defs".to_owned());
        }
        // gold, where there is one and no linker is chosen: it takes 0.05 s
        // for this link where GNU ld, loading the LTO plugins it finds,
        // takes 0.11-0.14 s. Without gold the default linker runs instead.
        let mut gold = !apple;
        for f in flags {
            gold &= !f.starts_with("-fuse-ld=");
        }
        let mut missing: Vec<String> = Vec::new();
        let mut shown = args.clone();
        for attempt in 0..2 {
            let mut run = args.clone();
            if attempt == 0 {
                if !gold {
                    continue;
                }
                run.push("-fuse-ld=gold".to_owned());
            }
            // In the C locale: GNU ld's messages are translated.
            let output = match Command::new(&run[0])
                .args(&run[1..])
                .env("LC_ALL", "C")
                .stdin(Stdio::null())
                .output()
            {
                Ok(o) if o.status.success() => {
                    let _ = fs::remove_file(&library);
                    return;
                }
                Ok(o) => o,
                Err(_) => return,
            };
            let mut text = String::from_utf8_lossy(&output.stderr).into_owned();
            text.push_str(&String::from_utf8_lossy(&output.stdout));
            missing = undefined_symbols(&text, if apple { "_" } else { "" });
            shown = run;
            if !missing.is_empty() {
                break;
            }
        }
        let args = shown;
        if missing.is_empty() {
            return;
        }
        let mut names = String::new();
        for i in 0..missing.len() {
            if i == 8 {
                let _ = write!(names, ", and {} more", missing.len() - 8);
                break;
            }
            if i > 0 {
                names.push_str(", ");
            }
            names.push_str(&missing[i]);
        }
        let mut given = cxx.words[1..].to_vec();
        given.extend_from_slice(user);
        fail(&format!(
            "The core, compiled with the flags `{}`, needs symbols that the proc-macro \
             library will not have: {names}.\nA flag that instruments C++ for a runtime \
             that only your own program links is one cause; leave it out of CXXFLAGS \
             for this crate (or set HOST_CXXFLAGS without it).\ncommand: {}",
            run_line(&given),
            run_line(&args)
        ));
    }

    /// The symbols that a failed link reports as undefined, each once, in
    /// the order of the report, without the platform's `prefix`: Mach-O
    /// gives every C symbol a leading `_`, which Apple's linker prints, so
    /// that the core's `__asan_init` is reported as `___asan_init` there.
    /// The linkers' lines (the tests at the end hold recorded reports):
    ///
    /// - GNU ld: ``u.cpp:(.text+0xa): undefined reference to `sym'``
    /// - gold: `u.o:u.cpp:function f(): error: undefined reference to 'sym'`
    /// - lld (also mold, and LLVM's Mach-O lld with the prefix):
    ///   `ld.lld: error: undefined symbol: sym`
    /// - Apple's ld: `  "_sym", referenced from:`
    fn undefined_symbols(report: &str, prefix: &str) -> Vec<String> {
        let mut missing: Vec<String> = Vec::new();
        let mut rest = report;
        while !rest.is_empty() {
            let (line, after) = cut(rest, b'\n');
            rest = after;
            let name = if let Some(at) = find(line, "undefined reference to ") {
                // After the opening quote, to the closing one.
                cut(line.get(at + 24..).unwrap_or(""), b'\'').0
            } else if let Some(at) = find(line, "undefined symbol: ") {
                trim(&line[at + 18..])
            } else if let Some(at) = find(line, "\", referenced from:") {
                trim(&line[..at]).strip_prefix('"').unwrap_or("")
            } else {
                continue;
            };
            let name = without_prefix(name, prefix);
            if !name.is_empty() && !contains(&missing, name) {
                missing.push(name.to_owned());
            }
        }
        missing
    }

    /// `name` without the platform's `prefix` where it is a symbol as the
    /// object file holds it; a demangled C++ name (`zd::f(int)`, `vtable
    /// for zd::T`) was never given one.
    fn without_prefix<'a>(name: &'a str, prefix: &str) -> &'a str {
        for b in name.bytes() {
            if !(b.is_ascii_alphanumeric() || b == b'_' || b == b'$' || b == b'.') {
                return name;
            }
        }
        name.strip_prefix(prefix).unwrap_or(name)
    }

    /// Cargo's jobserver (from `CARGO_MAKEFLAGS`): a pipe whose two ends the
    /// build script inherits, or a named pipe (`fifo:PATH`). Each byte in it
    /// is a token for one more job; a token taken is written back when the
    /// job ends.
    struct Jobserver {
        // Never closed: inherited descriptors stay the process's.
        read: ManuallyDrop<fs::File>,
        write: ManuallyDrop<fs::File>,
    }

    #[repr(C)]
    struct PollFd {
        fd: c_int,
        events: c_short,
        revents: c_short,
    }

    #[cfg(any(target_os = "linux", target_os = "android"))]
    type NFds = std::os::raw::c_ulong;
    #[cfg(not(any(target_os = "linux", target_os = "android")))]
    type NFds = std::os::raw::c_uint;

    extern "C" {
        fn poll(fds: *mut PollFd, nfds: NFds, timeout: c_int) -> c_int;
    }

    const POLLIN: c_short = 1;

    /// `O_NONBLOCK` where its value is known; elsewhere reads block, after a
    /// poll that said a token was there.
    #[cfg(all(
        any(target_os = "linux", target_os = "android"),
        not(any(target_arch = "mips", target_arch = "mips64", target_arch = "sparc64"))
    ))]
    const NONBLOCK: i32 = 0o4000;
    #[cfg(any(
        target_vendor = "apple",
        target_os = "freebsd",
        target_os = "openbsd",
        target_os = "netbsd",
        target_os = "dragonfly"
    ))]
    const NONBLOCK: i32 = 4;
    #[cfg(not(any(
        all(
            any(target_os = "linux", target_os = "android"),
            not(any(target_arch = "mips", target_arch = "mips64", target_arch = "sparc64"))
        ),
        target_vendor = "apple",
        target_os = "freebsd",
        target_os = "openbsd",
        target_os = "netbsd",
        target_os = "dragonfly"
    )))]
    const NONBLOCK: i32 = 0;

    fn jobserver() -> Option<Jobserver> {
        let makeflags = env::var("CARGO_MAKEFLAGS").ok()?;
        let mut auth = None;
        let mut rest = makeflags.as_str();
        while !rest.is_empty() {
            let (word, after) = cut(rest, b' ');
            rest = after;
            if let Some(a) = word.strip_prefix("--jobserver-auth=") {
                auth = Some(a);
            } else if let Some(a) = word.strip_prefix("--jobserver-fds=") {
                if auth.is_none() {
                    auth = Some(a);
                }
            }
        }
        let auth = auth?;
        if let Some(path) = auth.strip_prefix("fifo:") {
            // Its own open file, so that it may be non-blocking.
            let file = fs::OpenOptions::new()
                .read(true)
                .write(true)
                .custom_flags(NONBLOCK)
                .open(path)
                .ok()?;
            let write = file.try_clone().ok()?;
            return Some(Jobserver {
                read: ManuallyDrop::new(file),
                write: ManuallyDrop::new(write),
            });
        }
        let (r, w) = cut(auth, b',');
        let r = c_int::try_from(number(r)?).ok()?;
        let w = c_int::try_from(number(w)?).ok()?;
        // Only descriptors that are open and are pipes are used: a build
        // script started without them (by hand, or by a tool that closes
        // them) must not read some other file.
        for fd in [r, w] {
            let file = ManuallyDrop::new(unsafe { fs::File::from_raw_fd(fd) });
            match file.metadata() {
                Ok(m) if m.file_type().is_fifo() => {}
                _ => return None,
            }
        }
        // On Linux the pipe opens again as an open file of its own, which
        // can be non-blocking without changing cargo's; elsewhere the
        // inherited descriptors serve, and a read after a poll that saw a
        // token may wait for the next one should another process take it.
        let read = match fs::OpenOptions::new()
            .read(true)
            .custom_flags(NONBLOCK)
            .open(format!("/proc/self/fd/{r}"))
        {
            Ok(file) if NONBLOCK != 0 => ManuallyDrop::new(file),
            _ => ManuallyDrop::new(unsafe { fs::File::from_raw_fd(r) }),
        };
        let write = ManuallyDrop::new(unsafe { fs::File::from_raw_fd(w) });
        Some(Jobserver { read, write })
    }

    impl Jobserver {
        /// Waits up to `ms` milliseconds for a token to be there.
        fn wait(&self, ms: c_int) {
            let mut fd = PollFd {
                fd: self.read.as_raw_fd(),
                events: POLLIN,
                revents: 0,
            };
            unsafe {
                poll(&mut fd, 1, ms);
            }
        }

        /// A token, if one comes within `ms` milliseconds.
        fn acquire(&self, ms: c_int) -> Option<u8> {
            let mut fd = PollFd {
                fd: self.read.as_raw_fd(),
                events: POLLIN,
                revents: 0,
            };
            if unsafe { poll(&mut fd, 1, ms) } <= 0 || fd.revents & POLLIN == 0 {
                return None;
            }
            let mut byte = [0u8];
            match (&*self.read).read(&mut byte) {
                Ok(1) => Some(byte[0]),
                _ => None,
            }
        }

        fn release(&self, byte: u8) {
            // One byte: a pipe takes it whole or not at all.
            let _ = (&*self.write).write(&[byte]);
        }
    }

    /// The C++ runtime to link: CXXSTDLIB (blank: none), else the one a
    /// `-stdlib=` flag chose, else the platform's.
    fn cxx_stdlib(env: &mut Env, compiler: &[String], flags: &[String]) -> Option<String> {
        if let Some((_, value)) = env.lookup("CXXSTDLIB") {
            let value = trim(&value);
            return if value.is_empty() {
                None
            } else {
                Some(value.to_owned())
            };
        }
        let mut chosen = None;
        for list in [compiler, flags] {
            for f in list {
                if let Some(lib) = f.strip_prefix("-stdlib=lib") {
                    chosen = Some(lib.to_owned());
                }
            }
        }
        if chosen.is_some() {
            return chosen;
        }
        let os = env::var("CARGO_CFG_TARGET_OS").unwrap_or_default();
        let lib = match os.as_str() {
            "macos" | "ios" | "tvos" | "watchos" | "visionos" | "freebsd" | "openbsd"
            | "netbsd" | "dragonfly" => "c++",
            "android" => "c++_shared",
            _ => "stdc++",
        };
        Some(lib.to_owned())
    }

    #[cfg(test)]
    mod undefined_symbols_tests {
        use super::undefined_symbols;

        /// Each linker's report of a link with `-z defs` of an object that
        /// calls a C function and a C++ one that nothing defines (and, for
        /// the three ELF linkers, of an object compiled with
        /// `-fsanitize=address`), as GNU ld 2.40, gold 1.16 and lld 14
        /// print it through the compiler driver. Apple's ld is not on this
        /// system: its lines are in the form it documents and prints, the
        /// C symbol with Mach-O's `_`, the demangled C++ name without.
        const REPORTS: &[(&str, &str, &str, &[&str])] = &[
            (
                "GNU ld",
                "",
                "/usr/bin/ld: u.o: in function `f()':\n\
                 u.cpp:(.text+0xa): undefined reference to `zd::made_up(int)'\n\
                 /usr/bin/ld: u.cpp:(.text+0xf): undefined reference to `zd_made_up_runtime_hook'\n\
                 /usr/bin/ld: u.o: in function `__static_initialization_and_destruction_0(int, int)':\n\
                 u.cpp:(.text+0x34): undefined reference to `zd_made_up_runtime_hook'\n\
                 collect2: error: ld returned 1 exit status\n",
                &["zd::made_up(int)", "zd_made_up_runtime_hook"],
            ),
            (
                "GNU ld, with debug info (the path shortened) and the line of many references",
                "",
                "/usr/bin/ld: ug.o: in function `f()':\n\
                 u.cpp:4: undefined reference to `zd_made_up_runtime_hook'\n\
                 /usr/bin/ld: m.cpp:(.text+0x19): undefined reference to `h'\n\
                 /usr/bin/ld: m.o:m.cpp:(.text+0x1e): more undefined references to `h' follow\n\
                 collect2: error: ld returned 1 exit status\n",
                &["zd_made_up_runtime_hook", "h"],
            ),
            (
                "GNU ld, sanitizer",
                "",
                "/usr/bin/ld.bfd: a.o: in function `g(int*)':\n\
                 a.cpp:(.text+0x3f): undefined reference to `__asan_report_load4'\n\
                 /usr/bin/ld.bfd: a.o: in function `_sub_I_00099_0':\n\
                 a.cpp:(.text+0x50): undefined reference to `__asan_init'\n\
                 /usr/bin/ld.bfd: a.cpp:(.text+0x55): undefined reference to `__asan_version_mismatch_check_v8'\n",
                &["__asan_report_load4", "__asan_init", "__asan_version_mismatch_check_v8"],
            ),
            (
                "gold",
                "",
                "u.o:u.cpp:function f(): error: undefined reference to 'zd::made_up(int)'\n\
                 u.o:u.cpp:function f(): error: undefined reference to 'zd_made_up_runtime_hook'\n\
                 u.o:u.cpp:function __static_initialization_and_destruction_0(int, int): error: undefined reference to 'zd_made_up_runtime_hook'\n\
                 collect2: error: ld returned 1 exit status\n",
                &["zd::made_up(int)", "zd_made_up_runtime_hook"],
            ),
            (
                "gold, sanitizer",
                "",
                "a.o:a.cpp:function g(int*): error: undefined reference to '__asan_report_load4'\n\
                 a.o:a.cpp:function _sub_I_00099_0: error: undefined reference to '__asan_init'\n",
                &["__asan_report_load4", "__asan_init"],
            ),
            (
                "lld",
                "",
                "ld.lld: error: undefined symbol: zd::made_up(int)\n\
                 >>> referenced by u.cpp\n\
                 >>>               u.o:(f())\n\
                 \n\
                 ld.lld: error: undefined symbol: zd_made_up_runtime_hook\n\
                 >>> referenced by u.cpp\n\
                 >>>               u.o:(f())\n\
                 >>> referenced by u.cpp\n\
                 >>>               u.o:(__static_initialization_and_destruction_0(int, int))\n\
                 clang: error: linker command failed with exit code 1 (use -v to see invocation)\n",
                &["zd::made_up(int)", "zd_made_up_runtime_hook"],
            ),
            (
                "lld, sanitizer",
                "",
                "ld.lld: error: undefined symbol: __asan_report_load4\n\
                 >>> referenced by a.cpp\n\
                 >>>               a.o:(g(int*))\n\
                 \n\
                 ld.lld: error: undefined symbol: __asan_init\n\
                 >>> referenced by a.cpp\n\
                 >>>               a.o:(_sub_I_00099_0)\n",
                &["__asan_report_load4", "__asan_init"],
            ),
            (
                "Apple ld",
                "_",
                "Undefined symbols for architecture arm64:\n\
                 \x20 \"zd::made_up(int)\", referenced from:\n\
                 \x20     f() in u.o\n\
                 \x20 \"_zd_made_up_runtime_hook\", referenced from:\n\
                 \x20     f() in u.o\n\
                 \x20     __GLOBAL__sub_I_u.cpp in u.o\n\
                 ld: symbol(s) not found for architecture arm64\n\
                 clang: error: linker command failed with exit code 1 (use -v to see invocation)\n",
                &["zd::made_up(int)", "zd_made_up_runtime_hook"],
            ),
            (
                "Apple ld, sanitizer and a name it did not demangle",
                "_",
                "Undefined symbols for architecture x86_64:\n\
                 \x20 \"___asan_init\", referenced from:\n\
                 \x20     _asan.module_ctor in a.o\n\
                 \x20 \"__ZN2zd7made_upEi\", referenced from:\n\
                 \x20     __Z1fv in u.o\n\
                 ld: symbol(s) not found for architecture x86_64\n",
                &["__asan_init", "_ZN2zd7made_upEi"],
            ),
            (
                "LLVM's Mach-O lld",
                "_",
                "ld64.lld: error: undefined symbol: _zd_made_up_runtime_hook\n\
                 >>> referenced by u.o:(symbol f()+0x5)\n",
                &["zd_made_up_runtime_hook"],
            ),
            (
                "no undefined symbol",
                "",
                "/usr/bin/ld: cannot find -lmade_up: No such file or directory\n\
                 collect2: error: ld returned 1 exit status\n",
                &[],
            ),
        ];

        #[test]
        fn each_linkers_report_names_the_symbols_without_the_platforms_prefix() {
            for (linker, prefix, report, expected) in REPORTS {
                assert_eq!(undefined_symbols(report, prefix), *expected, "{linker}");
            }
        }
    }
}

#[cfg(windows)]
mod windows {
    /// One translation unit of every source, built by `cc`, which finds
    /// MSVC (or MinGW) and its environment: the last source, with the
    /// others included before it in order (`/FI`, `-include`), so that no
    /// generated file stands between the sources and a compiler cache.
    pub fn main() {
        let manifest = std::env::var("CARGO_MANIFEST_DIR").expect("cargo sets CARGO_MANIFEST_DIR");
        let src = std::path::Path::new(&manifest).join("src");
        let mut sources = Vec::new();
        for line in super::SOURCES.lines().filter(|l| !l.starts_with('#')) {
            for n in line.split_whitespace() {
                let path = src.join(n);
                sources.push(
                    path.to_str()
                        .expect("the sources' path is UTF-8")
                        .to_owned(),
                );
            }
        }
        let (last, first) = sources
            .split_last()
            .expect("src/sources.txt lists the sources");
        let mut build = cc::Build::new();
        build
            .cpp(true)
            .std("c++17")
            .include(&src)
            .debug(false)
            .warnings(false);
        let msvc = build.get_compiler().is_like_msvc();
        for path in first {
            if msvc {
                build.flag(&format!("/FI{path}"));
            } else {
                build.flag("-include");
                build.flag(path);
            }
        }
        build.file(last);
        // Unoptimised, as on Unix, where the compiler inlines the core's
        // small accessors regardless; MSVC inlines nothing at /Od.
        if msvc {
            build.opt_level(1);
        } else {
            build.opt_level(0);
        }
        build.compile("zarn_core");
        println!("cargo:rerun-if-changed=src");
        println!("cargo:rerun-if-changed=build.rs");
    }
}
