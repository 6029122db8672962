//! The build script's own unit tests (its `#[cfg(test)]` modules), which
//! cargo does not run for a build script: the script is compiled here as a
//! module of this test. On Windows it is `cc`'s, a build dependency that
//! tests cannot use.

#![cfg(not(windows))]

#[allow(dead_code)]
#[path = "../build.rs"]
mod build_script;
