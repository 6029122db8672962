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
    let target: PathBuf = root()
        .join("target/user-crates")
        .join(format!("flags{label}"));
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
    assert!(
        out.status.success(),
        "user_methods failed:\n{}",
        stderr(&out)
    );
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

/// The errors of a failed build: each message with the place it points at.
/// A failing derive shows as "proc-macro derive panicked" with the message
/// as help where panics unwind, and as the message itself where they abort.
fn errors(stderr: &str) -> Vec<(String, String)> {
    let mut out = Vec::new();
    let mut lines = stderr.lines().peekable();
    while let Some(line) = lines.next() {
        let Some(message) = line.strip_prefix("error: ") else {
            continue;
        };
        if message.starts_with("could not compile") {
            continue;
        }
        let mut message = message.to_owned();
        let mut place = String::new();
        while let Some(next) = lines.peek() {
            if next.starts_with("error") {
                break;
            }
            let next = lines.next().unwrap_or_default().trim_start();
            if let Some(at) = next.strip_prefix("--> ") {
                place = at.to_owned();
            } else if let Some(help) = next.strip_prefix("= help: message: ") {
                message = help.to_owned();
            }
        }
        out.push((message, place));
    }
    out
}

/// Under `-Cpanic=abort` every failure is a compile error with the same
/// message at the same place as the panic of an unwinding build, and the
/// compiler never crashes; the accepted items of the crate report nothing.
#[test]
fn failures_are_reported_alike_with_and_without_panic_abort() {
    let expected = [
        "This trait can only be derived for newtypes",
        "This trait can only be derived for newtypes",
        "`FromPrimitive` can be applied only to enums and newtypes, Unit is neither",
        "`ToPrimitive` can be applied only to enums and newtypes, Bits is neither",
        "`FromPrimitive` can be applied only to unitary enums and newtypes, \
         Mixed::B is either struct or tuple",
        "`ToPrimitive` can be applied only to unitary enums and newtypes, \
         Record::A is either struct or tuple",
        "#[zarn_traits] attribute value must be a str",
        "`\"ü-b\"` is not a valid identifier",
        "`\"ünits x\"` is not a valid identifier",
        "`\"a-b\"` is not a valid identifier",
        "`\"\"` is not a valid identifier",
        "`\"1abc\"` is not a valid identifier",
        "`\"fn\"` is not a valid identifier",
        "`\"ü€\"` is not a valid identifier",
        "`\"_\"` is not a valid identifier",
        "`ZarnOps` cannot be derived for other: the tuple struct has the name of a variable in \
         the generated code; rename the struct",
    ];
    let mut reports = Vec::new();
    for flags in ["", "-Cpanic=abort"] {
        let out = cargo("failures", flags, &["build", "--lib"]);
        let err = stderr(&out);
        // A compiler killed by a signal has no exit code; a failed build
        // exits with cargo's 101 after rustc's ordinary error exit.
        assert_eq!(out.status.code(), Some(101), "flags {flags:?}:\n{err}");
        assert!(
            !err.contains("SIGABRT") && !err.contains("signal:"),
            "flags {flags:?}:\n{err}"
        );
        let found = errors(&err);
        let messages: Vec<&str> = found.iter().map(|(m, _)| m.as_str()).collect();
        assert_eq!(messages, expected, "flags {flags:?}:\n{err}");
        assert!(
            found
                .iter()
                .all(|(_, place)| place.starts_with("src/lib.rs:")),
            "{err}"
        );
        reports.push(found);
    }
    assert_eq!(
        reports[0], reports[1],
        "the two builds point at different places"
    );
}
