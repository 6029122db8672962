//! Real user crates, built by cargo in their own workspaces with the flags a
//! demanding user sets: warnings denied, or `panic = "abort"` (which cargo
//! passes to proc macros too, so it changes how a failing derive reports).

use std::path::{Path, PathBuf};
use std::process::{Command, Output};

fn root() -> &'static Path {
    Path::new(env!("CARGO_MANIFEST_DIR"))
}

/// Runs `cargo <args>` on the fixture crate `tests/crates/<fixture>` with
/// exactly `rustflags`. Each set of flags has its own target directory, so
/// the crate and its dependencies are built once per set.
fn cargo(fixture: &str, rustflags: &str, args: &[&str]) -> Output {
    let label: String = rustflags
        .chars()
        .map(|c| if c.is_ascii_alphanumeric() { c } else { '_' })
        .collect();
    let target: PathBuf = root().join("target/user-crates").join(format!("flags{label}"));
    Command::new(env!("CARGO"))
        .args(args)
        .arg("--quiet")
        .arg("--target-dir")
        .arg(&target)
        .current_dir(root().join("tests/crates").join(fixture))
        .env_remove("CARGO_ENCODED_RUSTFLAGS")
        .env("RUSTFLAGS", rustflags)
        .output()
        .expect("cargo runs")
}

fn stderr(output: &Output) -> String {
    String::from_utf8_lossy(&output.stderr).into_owned()
}

/// Inherent `to_i64`/`from_i64` of three signatures and a second trait with
/// the same method names: the derived `to_u64` and `from_u64` still call the
/// trait's own methods, compile cleanly and give the discriminants.
#[test]
fn user_methods_do_not_capture_derived_calls() {
    let out = cargo("user_methods", "-Dwarnings", &["run"]);
    assert!(out.status.success(), "user_methods failed:\n{}", stderr(&out));
    assert_eq!(String::from_utf8_lossy(&out.stdout), "user methods: ok\n");
}

/// Deprecated items and variants with every derive: not one warning.
#[test]
fn deprecated_items_build_without_warnings() {
    let out = cargo("deprecated", "-Dwarnings", &["build", "--lib"]);
    let err = stderr(&out);
    assert!(out.status.success(), "deprecated failed:\n{err}");
    assert!(!err.contains("warning"), "deprecated warned:\n{err}");
}
