//! Compiles the C++ core that does all of the expansion work and links it
//! into the proc-macro library.
//!
//! On Unix-like hosts this script runs the C++ compiler itself: no build
//! dependency stands before the compile in a user's clean build. The
//! compiler and its flags are found the way the `cc` crate finds them, so
//! build environments set up for `cc` work unchanged. On Windows the `cc`
//! crate builds the core, so MSVC is found the way Windows users expect.
//!
//! A proc-macro is built for the host, so TARGET is the host here: a user
//! who cross-compiles sets HOST_CXX (or CXX_<host triple>) for this crate.

fn main() {
    #[cfg(not(windows))]
    unix::main();
    #[cfg(windows)]
    windows::main();
}

/// The translation units of the core, in the order they start. With fewer
/// compilers at once than units, the last units are merged into one
/// (`plan`). Every src/*.cpp that no unit names joins the last unit.
/// parse.cpp is the heaviest source and bounds the compile; the rest split
/// into two units of about the same cost (measured in bench/RESULTS.md).
const UNITS: &[&[&str]] = &[
    &["parse.cpp"],
    &["conversion.cpp", "forwarding.cpp"],
    &["lib.cpp", "tokens.cpp"],
];

#[cfg(not(windows))]
mod unix {
    use std::collections::BTreeSet;
    use std::env;
    use std::fmt::Write as _;
    use std::fs;
    use std::io::{self, Write as _};
    use std::path::{Path, PathBuf};
    use std::process::{self, Child, Command, Stdio};

    /// What zarn-derive asks of the build machine; the first line of every
    /// failure.
    const NEEDS: &str = "zarn-derive needs a C++17 compiler with exceptions (g++ or clang++) \
                         to build its core, found through the CXX environment variable \
                         (or HOST_CXX, CXX_<host triple>) or on PATH as c++, g++ or clang++";

    /// Compiler caches that may front the compiler when RUSTC_WRAPPER names
    /// them; any other wrapper (clippy-driver, a recorder) is for rustc only.
    const C_CACHES: &[&str] = &["sccache", "cachepot", "buildcache"];
    /// Wrappers a CXX value may start with; the compiler is the next word.
    const WRAPPERS: &[&str] = &["ccache", "sccache", "cachepot", "buildcache", "distcc", "icecc"];

    pub fn main() {
        match build() {
            Ok(directives) => {
                let mut out = io::stdout().lock();
                for d in directives {
                    let _ = writeln!(out, "cargo:{d}");
                }
            }
            Err(message) => {
                // One message and nothing on stdout: cargo prints a failed
                // script's stdout too, and a failed script always reruns.
                eprintln!("{NEEDS}.\n\n{message}");
                process::exit(1);
            }
        }
    }

    #[derive(Clone, Copy, PartialEq)]
    enum Family {
        Gcc,
        Clang,
        Other,
    }

    impl Family {
        /// The default optimisation, chosen by measurement (bench/RESULTS.md):
        /// the fastest compile whose code keeps expansion near the text floor.
        /// GCC's -Og compiles about as fast as its -O0 and runs several times
        /// faster; Clang's -Og is its -O1, two to three times slower to
        /// compile than its -O0.
        fn opt_level(self) -> &'static str {
            match self {
                Family::Gcc => "-Og",
                Family::Clang => "-O1",
                Family::Other => "-O1",
            }
        }
    }

    /// The environment as the `cc` crate reads it. Every variable read is
    /// reported to cargo, so changing one rebuilds the core.
    struct Env {
        target: String,
        kind: &'static str,
        read: BTreeSet<String>,
    }

    impl Env {
        fn new() -> Env {
            let target = env::var("TARGET").unwrap_or_default();
            let host = env::var("HOST").unwrap_or_default();
            let kind = if target == host { "HOST" } else { "TARGET" };
            Env { target, kind, read: BTreeSet::new() }
        }

        fn var(&mut self, key: &str) -> Option<String> {
            self.read.insert(key.to_owned());
            let value = env::var_os(key)?;
            Some(value.to_string_lossy().into_owned())
        }

        /// `NAME_<target>`, `NAME_<target_with_underscores>`, `HOST_NAME`
        /// (`TARGET_NAME` when cross-compiling), `NAME`: the first that is
        /// set, with the key it came from, as `cc` reads them.
        fn lookup(&mut self, name: &str) -> Option<(String, String)> {
            let keys = [
                format!("{name}_{}", self.target),
                format!("{name}_{}", self.target.replace('-', "_")),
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

        fn flags(&mut self, name: &str) -> Vec<String> {
            match self.lookup(name) {
                Some((_, v)) => v.split_ascii_whitespace().map(str::to_owned).collect(),
                None => Vec::new(),
            }
        }
    }

    /// A command to run: the program and the words that follow it.
    #[derive(Clone)]
    struct Tool {
        words: Vec<String>,
        /// Where it came from, for messages: "CXX", "PATH".
        origin: String,
    }

    impl Tool {
        /// A tool variable's value: a path to a program (spaces and all),
        /// or words such as `ccache c++` or `g++ -m64`.
        fn from_value(key: String, value: &str) -> Tool {
            let words = if Path::new(value).is_file() {
                vec![value.to_owned()]
            } else {
                value.split_ascii_whitespace().map(str::to_owned).collect()
            };
            Tool { words, origin: key }
        }

        fn command(&self) -> Command {
            let mut c = Command::new(&self.words[0]);
            c.args(&self.words[1..]);
            c
        }

        fn has_wrapper(&self) -> bool {
            WRAPPERS.contains(&stem(&self.words[0]).as_str())
        }

        /// The compiler itself: the word after a wrapper, if any.
        fn compiler(&self) -> &str {
            if self.has_wrapper() && self.words.len() > 1 {
                &self.words[1]
            } else {
                &self.words[0]
            }
        }
    }

    fn stem(program: &str) -> String {
        Path::new(program)
            .file_stem()
            .map(|s| s.to_string_lossy().into_owned())
            .unwrap_or_default()
    }

    /// The family from the compiler's name where the name tells, else from
    /// its `--version` text; None when the program cannot be started.
    fn family(tool: &Tool) -> io::Result<Family> {
        let name = stem(tool.compiler());
        if name.contains("clang") {
            return Ok(Family::Clang);
        }
        if name.ends_with("g++") || name.contains("g++-") || name.contains("gcc") {
            return Ok(Family::Gcc);
        }
        let out = tool.command().arg("--version").stdin(Stdio::null()).output()?;
        let text = String::from_utf8_lossy(&out.stdout);
        let first = text.lines().next().unwrap_or("");
        Ok(if first.contains("clang") {
            Family::Clang
        } else if first.contains("g++") || first.contains("GCC") || text.contains("Free Software") {
            Family::Gcc
        } else {
            Family::Other
        })
    }

    /// The compiler: from the environment, else the first of `c++`, `g++`,
    /// `clang++` that starts (tried by spawning it, so that PATH itself is
    /// not read and a change to it does not rebuild the core).
    fn find_compiler(env: &mut Env) -> Result<(Tool, Family), String> {
        // An empty CXX stands for no choice, as with `cc`.
        let mut tool = match env.lookup("CXX").filter(|(_, v)| !v.trim().is_empty()) {
            Some((key, value)) => {
                let tool = Tool::from_value(key, &value);
                let family = family(&tool).map_err(|e| {
                    format!("{}={value}: `{}` could not be run: {e}.", tool.origin, tool.words[0])
                })?;
                (tool, family)
            }
            None => {
                let mut found = None;
                for name in ["c++", "g++", "clang++"] {
                    let tool = Tool { words: vec![name.to_owned()], origin: "PATH".to_owned() };
                    match family(&tool) {
                        Ok(f) => {
                            found = Some((tool, f));
                            break;
                        }
                        Err(e) if e.kind() == io::ErrorKind::NotFound => continue,
                        Err(e) => return Err(format!("`{name}` could not be run: {e}.")),
                    }
                }
                found.ok_or_else(|| {
                    "No C++ compiler found: none of c++, g++, clang++ is on PATH, and CXX is \
                     not set. Install one (for example the g++ package) or set CXX."
                        .to_owned()
                })?
            }
        };
        // A compiler cache that fronts rustc fronts the C++ compiler too,
        // as with `cc`; a CXX that names its own wrapper keeps it.
        if let Some(wrapper) = env.var("RUSTC_WRAPPER") {
            if C_CACHES.contains(&stem(&wrapper).as_str()) && !tool.0.has_wrapper() {
                tool.0.words.insert(0, wrapper);
            }
        }
        Ok(tool)
    }

    /// Sources to compile, grouped into at most `jobs` translation units.
    fn plan(sources: &[String], jobs: usize) -> Vec<Vec<String>> {
        let mut units: Vec<Vec<String>> = Vec::new();
        for unit in super::UNITS {
            let present: Vec<String> = unit
                .iter()
                .filter(|s| sources.iter().any(|x| x == *s))
                .map(|s| s.to_string())
                .collect();
            if !present.is_empty() {
                units.push(present);
            }
        }
        let named: Vec<&String> = units.iter().flatten().collect();
        let others: Vec<String> =
            sources.iter().filter(|s| !named.contains(s)).cloned().collect();
        match units.last_mut() {
            Some(last) => last.extend(others),
            None => units.push(others),
        }
        while units.len() > jobs.max(1) {
            let last = units.pop().unwrap_or_default();
            if let Some(prev) = units.last_mut() {
                prev.extend(last);
            }
        }
        units
    }

    fn build() -> Result<Vec<String>, String> {
        let manifest = PathBuf::from(env::var_os("CARGO_MANIFEST_DIR").unwrap_or_default());
        let out = PathBuf::from(env::var_os("OUT_DIR").unwrap_or_default());
        let src = manifest.join("src");
        let mut env = Env::new();
        let mut directives = Vec::new();

        let mut sources = Vec::new();
        let entries = fs::read_dir(&src).map_err(|e| format!("cannot read {}: {e}", src.display()))?;
        for entry in entries.flatten() {
            let name = entry.file_name().to_string_lossy().into_owned();
            if name.ends_with(".cpp") || name.ends_with(".hpp") {
                directives.push(format!("rerun-if-changed=src/{name}"));
                if name.ends_with(".cpp") {
                    sources.push(name);
                }
            }
        }
        sources.sort();
        directives.sort();
        directives.push("rerun-if-changed=build.rs".to_owned());

        let (cxx, family) = find_compiler(&mut env)?;
        let mut flags: Vec<String> = vec![family.opt_level().to_owned()];
        // The user's flags come after our defaults, so that they can change
        // the optimisation or add debug info...
        flags.extend(env.flags("CPPFLAGS"));
        flags.extend(env.flags("CXXFLAGS"));
        // ...and before what the core cannot do without: C++17, exceptions,
        // position-independent code for the proc-macro library, objects
        // that any linker reads (no LTO bitcode), and no warnings (the
        // repository's checks keep the core warning-free; a user's -Werror
        // is for the user's code).
        flags.extend(
            ["-std=c++17", "-fexceptions", "-fno-lto", "-fPIC", "-w"].iter().map(|s| s.to_string()),
        );
        flags.push("-I".to_owned());
        flags.push(src.to_string_lossy().into_owned());

        let jobs = env::var("NUM_JOBS").ok().and_then(|j| j.parse().ok()).unwrap_or(1);
        let units = plan(&sources, jobs);
        let mut compiles = Vec::new();
        for (i, unit) in units.iter().enumerate() {
            let input = if unit.len() == 1 {
                src.join(&unit[0])
            } else {
                // One file that includes the unit's sources: their headers
                // are parsed once.
                let path = out.join(format!("unit{i}.cpp"));
                let text: String = unit.iter().map(|s| format!("#include \"{s}\"\n")).collect();
                fs::write(&path, text).map_err(|e| format!("cannot write {}: {e}", path.display()))?;
                path
            };
            let object = out.join(format!("unit{i}.o"));
            let mut args = cxx.words.clone();
            args.extend(flags.iter().cloned());
            args.push("-c".to_owned());
            args.push(input.to_string_lossy().into_owned());
            args.push("-o".to_owned());
            args.push(object.to_string_lossy().into_owned());
            compiles.push((args, object));
        }
        write_commands(&out, &manifest, &compiles);
        run_all(&cxx, &compiles)?;

        let library = out.join("libzarn_core.a");
        archive(&mut env, &library, compiles.iter().map(|(_, o)| o.as_path()))?;
        directives.push(format!("rustc-link-search=native={}", out.display()));
        directives.push("rustc-link-lib=static=zarn_core".to_owned());
        if let Some(lib) = cxx_stdlib(&mut env, &cxx.words, &flags) {
            directives.push(format!("rustc-link-lib={lib}"));
        }
        for key in &env.read {
            directives.push(format!("rerun-if-env-changed={key}"));
        }
        Ok(directives)
    }

    /// Runs every compile at once (the plan has at most NUM_JOBS of them),
    /// each with its output in a log file beside its object, and reports
    /// the first failure with the command and the compiler's first lines.
    fn run_all(cxx: &Tool, compiles: &[(Vec<String>, PathBuf)]) -> Result<(), String> {
        let mut running: Vec<(Child, PathBuf)> = Vec::new();
        let mut failure = None;
        for (args, object) in compiles {
            let log = object.with_extension("log");
            let spawned = fs::File::create(&log).and_then(|f| {
                let err = f.try_clone()?;
                Command::new(&args[0])
                    .args(&args[1..])
                    .stdin(Stdio::null())
                    .stdout(f)
                    .stderr(err)
                    .spawn()
            });
            match spawned {
                Ok(child) => running.push((child, log)),
                Err(e) => {
                    failure = Some(format!(
                        "The compiler (`{}`, from {}) could not be run: {e}.\ncommand: {}",
                        cxx.words[0],
                        cxx.origin,
                        shell_words(args)
                    ));
                    break;
                }
            }
        }
        let mut results = Vec::new();
        for (mut child, log) in running {
            results.push((child.wait(), log));
        }
        if let Some(f) = failure {
            return Err(f);
        }
        for ((status, log), (args, _)) in results.into_iter().zip(compiles) {
            let ok = matches!(&status, Ok(s) if s.success());
            if !ok {
                let status = match status {
                    Ok(s) => s.to_string(),
                    Err(e) => e.to_string(),
                };
                let text = fs::read_to_string(&log).unwrap_or_default();
                return Err(format!(
                    "Compiling the core failed ({status}); the compiler came from {}.\n\
                     command: {}\n{}",
                    cxx.origin,
                    shell_words(args),
                    first_lines(&text, &log)
                ));
            }
        }
        Ok(())
    }

    /// The compiler's first lines of output, indented, and where the rest is.
    fn first_lines(text: &str, log: &Path) -> String {
        const SHOWN: usize = 12;
        let lines: Vec<&str> = text.lines().collect();
        if lines.is_empty() {
            return "The compiler printed nothing.".to_owned();
        }
        let mut s = String::from("The compiler said:\n");
        for line in lines.iter().take(SHOWN) {
            let _ = writeln!(s, "  {line}");
        }
        if lines.len() > SHOWN {
            let _ = writeln!(s, "  ... {} more lines in {}", lines.len() - SHOWN, log.display());
        }
        s
    }

    /// `ar` from AR (looked up like CXX), else `ar`, else `llvm-ar`.
    fn archive<'a>(
        env: &mut Env,
        library: &Path,
        objects: impl Iterator<Item = &'a Path> + Clone,
    ) -> Result<(), String> {
        let _ = fs::remove_file(library);
        let tools = match env.lookup("AR").filter(|(_, v)| !v.trim().is_empty()) {
            Some((key, value)) => vec![Tool::from_value(key, &value)],
            None => ["ar", "llvm-ar"]
                .iter()
                .map(|n| Tool { words: vec![n.to_string()], origin: "PATH".to_owned() })
                .collect(),
        };
        for tool in &tools {
            let mut c = tool.command();
            c.arg("crs").arg(library).args(objects.clone());
            match c.output() {
                Ok(o) if o.status.success() => return Ok(()),
                Ok(o) => {
                    return Err(format!(
                        "Archiving the core failed ({}).\ncommand: {:?}\n{}",
                        o.status,
                        c,
                        String::from_utf8_lossy(&o.stderr).trim_end()
                    ))
                }
                Err(e) if e.kind() == io::ErrorKind::NotFound && tool.origin == "PATH" => continue,
                Err(e) => {
                    return Err(format!("`{}` (from {}) could not be run: {e}.", tool.words[0], tool.origin))
                }
            }
        }
        Err("No archiver found: neither ar nor llvm-ar is on PATH, and AR is not set.".to_owned())
    }

    /// The C++ runtime to link: CXXSTDLIB (empty: none), else what a
    /// `-stdlib=` flag chose, else the platform's.
    fn cxx_stdlib(env: &mut Env, compiler: &[String], flags: &[String]) -> Option<String> {
        if let Some((_, v)) = env.lookup("CXXSTDLIB") {
            let v = v.trim();
            return if v.is_empty() { None } else { Some(v.to_owned()) };
        }
        let chosen = compiler
            .iter()
            .chain(flags)
            .filter_map(|f| f.strip_prefix("-stdlib=lib"))
            .last();
        if let Some(lib) = chosen {
            return Some(lib.to_owned());
        }
        let os = env::var("CARGO_CFG_TARGET_OS").unwrap_or_default();
        Some(
            match os.as_str() {
                "macos" | "ios" | "tvos" | "watchos" | "freebsd" | "openbsd" | "netbsd"
                | "dragonfly" => "c++",
                "android" => "c++_shared",
                _ => "stdc++",
            }
            .to_owned(),
        )
    }

    /// The compile commands, for tools and for bench/bench.py, as a
    /// compilation database.
    fn write_commands(out: &Path, manifest: &Path, compiles: &[(Vec<String>, PathBuf)]) {
        let mut json = String::from("[\n");
        for (i, (args, _)) in compiles.iter().enumerate() {
            let file = &args[args.iter().position(|a| a == "-c").map_or(0, |p| p + 1)];
            let arguments: Vec<String> = args.iter().map(|a| json_string(a)).collect();
            let _ = write!(
                json,
                "  {{\"directory\": {}, \"file\": {}, \"arguments\": [{}]}}{}\n",
                json_string(&manifest.to_string_lossy()),
                json_string(file),
                arguments.join(", "),
                if i + 1 < compiles.len() { "," } else { "" }
            );
        }
        json.push_str("]\n");
        let _ = fs::write(out.join("compile_commands.json"), json);
    }

    fn json_string(s: &str) -> String {
        let mut o = String::from("\"");
        for c in s.chars() {
            match c {
                '"' => o.push_str("\\\""),
                '\\' => o.push_str("\\\\"),
                c if (c as u32) < 0x20 => {
                    let _ = write!(o, "\\u{:04x}", c as u32);
                }
                c => o.push(c),
            }
        }
        o.push('"');
        o
    }

    /// A command as a shell would take it back.
    fn shell_words(args: &[String]) -> String {
        let quoted: Vec<String> = args
            .iter()
            .map(|a| {
                if !a.is_empty()
                    && a.chars().all(|c| c.is_ascii_alphanumeric() || "-_=+./,:@%^".contains(c))
                {
                    a.clone()
                } else {
                    format!("'{}'", a.replace('\'', "'\\''"))
                }
            })
            .collect();
        quoted.join(" ")
    }
}

#[cfg(windows)]
mod windows {
    /// One translation unit that includes every source, built by `cc`,
    /// which finds MSVC (or MinGW) and its environment.
    pub fn main() {
        let manifest = std::env::var("CARGO_MANIFEST_DIR").expect("cargo sets CARGO_MANIFEST_DIR");
        let out = std::env::var("OUT_DIR").expect("cargo sets OUT_DIR");
        let src = std::path::Path::new(&manifest).join("src");
        let mut sources: Vec<String> = std::fs::read_dir(&src)
            .expect("src/ is readable")
            .flatten()
            .map(|e| e.file_name().to_string_lossy().into_owned())
            .filter(|n| n.ends_with(".cpp") || n.ends_with(".hpp"))
            .collect();
        sources.sort();
        let unity = std::path::Path::new(&out).join("zarn_core.cpp");
        let text: String = sources
            .iter()
            .filter(|n| n.ends_with(".cpp"))
            .map(|n| format!("#include \"{n}\"\n"))
            .collect();
        std::fs::write(&unity, text).expect("OUT_DIR is writable");
        let mut build = cc::Build::new();
        build.cpp(true).std("c++17").file(&unity).include(&src).debug(false);
        if build.get_compiler().is_like_msvc() {
            build.opt_level(1);
        } else {
            build.opt_level_str("g");
        }
        build.compile("zarn_core");
        for name in &sources {
            println!("cargo:rerun-if-changed=src/{name}");
        }
        println!("cargo:rerun-if-changed=build.rs");
    }
}
