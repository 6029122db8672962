//! The build on Unix-like hosts, step by step: find the compiler, choose
//! the flags, plan the units, compile them at once within cargo's jobserver,
//! check the core's symbols where the user's flags could have changed them,
//! and tell cargo what to link. Each step is a module of its own.

#[path = "compile.rs"]
mod compile;
#[path = "compiler.rs"]
mod compiler;
#[path = "flags.rs"]
mod flags;
#[path = "jobserver.rs"]
mod jobserver;
#[path = "plan.rs"]
mod plan;
#[path = "symbols.rs"]
mod symbols;
#[path = "text.rs"]
mod text;

use std::env;
use std::fmt::Write as _;
use std::process;

use super::SOURCES;

use compile::compile;
use compiler::{cxx_stdlib, find_compiler, Env};
use flags::{flags, harmless};
use plan::{commands, watch_sources};
use symbols::check_symbols;
use text::number;

/// What zarn-derive asks of the build machine: the first line of every
/// failure.
const NEEDS: &str = "zarn-derive needs a C++17 compiler with exceptions (g++ or clang++) \
                     to build its core: the compiler is found through the CXX \
                     environment variable (or HOST_CXX, CXX_<host triple>) or on PATH as \
                     c++, g++ or clang++.";

/// Stops the build with one message: what the crate needs, then what went
/// wrong.
pub fn fail(message: &str) -> ! {
    // Nothing went to stdout: cargo would print it, and a failed build
    // script runs again anyway.
    eprintln!("{NEEDS}\n\n{message}");
    process::exit(1)
}

pub fn main() {
    let manifest = env::var("CARGO_MANIFEST_DIR").unwrap_or_default();
    let out = env::var("OUT_DIR").unwrap_or_default();
    let src = format!("{manifest}/src");
    let mut env = Env::new();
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
