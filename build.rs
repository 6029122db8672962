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

// The script is in rooms of one concern each, in build/: `mod` with
// `#[path]` keeps them one build script and one compile.
//
// Plain loops and matches instead of adaptors and closures throughout: fewer
// generic instances to compile (see above).
#![allow(
    clippy::manual_map,
    clippy::needless_range_loop,
    clippy::vec_init_then_push
)]

#[cfg(not(windows))]
#[path = "build/unix.rs"]
mod unix;

#[cfg(windows)]
#[path = "build/windows.rs"]
mod windows;

/// The core's translation units, one a line (src/sources.txt says more).
const SOURCES: &str = include_str!("src/sources.txt");

fn main() {
    #[cfg(not(windows))]
    unix::main();
    #[cfg(windows)]
    windows::main();
}
