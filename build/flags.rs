//! The flags of the core's compile: our defaults per compiler family, the
//! user's `CPPFLAGS` and `CXXFLAGS` after them, then what the core cannot do
//! without; instrumentation flags left out or undone (a proc-macro library
//! cannot load their runtimes), `--remap-path-prefix` passed on, and which
//! flags cannot change the symbols the core needs.

use std::env;

use super::compiler::{Env, Family, Tool};
use super::text::{contains, contains_str, cut, has, rfind, words};

/// What the core cannot do without, after the user's flags so that
/// none of them can take it away: C++17, exceptions, objects that any
/// linker reads (no LTO bitcode), position-independent code for the
/// proc-macro library, and no warnings (the repository's own checks
/// keep the core warning-free; a user's -Werror is for the user's code).
const REQUIRED: &[&str] = &["-std=c++17", "-fexceptions", "-fno-lto", "-fPIC", "-w"];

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

/// The flags of every compile, and the user's own among them: our
/// defaults first, then the user's flags (which may change the
/// optimisation or add debug info), then what the core needs: its own
/// flags, the undoing of instrumentation, the remapped paths.
pub fn flags(env: &mut Env, cxx: &Tool, family: Family, src: &str) -> (Vec<String>, Vec<String>) {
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
pub fn harmless(flag: &str) -> bool {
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
    } else if flag == "-fprofile-instr-generate" || flag.starts_with("-fprofile-instr-generate=") {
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
