//! Compiler discovery, as the `cc` crate does it: the environment's tool
//! variables (`CXX` and its per-target and `HOST_` forms), a compiler cache
//! in front of the compiler, the compiler's family, else the first of
//! `c++`, `g++`, `clang++` that starts; and the C++ runtime to link.

use std::env;
use std::path::Path;
use std::process::{Command, Stdio};

use super::fail;
use super::text::{contains, contains_str, cut, has, rfind, trim, underscored, words};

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

#[derive(Clone, Copy)]
pub enum Family {
    Gcc,
    Clang,
    Other,
}

/// The environment as `cc` reads it; every variable looked at is
/// reported to cargo, so that changing it rebuilds the core.
pub struct Env {
    target: String,
    kind: &'static str,
    pub read: Vec<String>,
}

impl Env {
    /// The environment of this build script's run: for the host's
    /// variables when cargo builds for the host, as it does a proc-macro.
    pub fn new() -> Env {
        let target = env::var("TARGET").unwrap_or_default();
        let kind = if env::var("HOST").ok().as_deref() == Some(&target) {
            "HOST"
        } else {
            "TARGET"
        };
        Env {
            target,
            kind,
            read: Vec::new(),
        }
    }

    pub fn var(&mut self, key: &str) -> Option<String> {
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
    pub fn lookup(&mut self, name: &str) -> Option<(String, String)> {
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

/// A program and the words that follow it, and where it came from.
pub struct Tool {
    pub words: Vec<String>,
    pub origin: String,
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

    pub fn has_wrapper(&self) -> bool {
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

pub fn stem(program: &str) -> &str {
    match rfind(program, b'/') {
        Some(i) => &program[i + 1..],
        None => program,
    }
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
pub fn find_compiler(env: &mut Env) -> (Tool, Family) {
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

/// The C++ runtime to link: CXXSTDLIB (blank: none), else the one a
/// `-stdlib=` flag chose, else the platform's.
pub fn cxx_stdlib(env: &mut Env, compiler: &[String], flags: &[String]) -> Option<String> {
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
        "macos" | "ios" | "tvos" | "watchos" | "visionos" | "freebsd" | "openbsd" | "netbsd"
        | "dragonfly" => "c++",
        "android" => "c++_shared",
        _ => "stdc++",
    };
    Some(lib.to_owned())
}
