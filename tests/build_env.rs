//! The build script in the build environments users have: a throwaway user
//! crate that depends on this crate by path is built and run with the
//! compiler missing from PATH, a bogus CXX, a failing compile, and
//! CXXFLAGS that would break the core if they reached it unchecked
//! (`-std=c++14`, `-fno-exceptions`, `-flto`). A failure must be the one
//! short message that says what the build needs; every other case must
//! build, run and print nothing else.

use std::collections::HashSet;
use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::Command;

/// The user crate: every derive kind, checked at run time, so a core built
/// with the wrong flags shows up as a wrong answer, not only as a failed link.
const MAIN: &str = r#"
use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};
use zarn_traits::{Float as _, FromPrimitive as _, One as _, ToPrimitive as _, Zarn as _, Zero as _};

#[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
enum Shade { Red = 1, Green, Blue = 10 }

#[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
         FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
struct Meters(f64);

impl core::ops::Neg for Meters {
    type Output = Meters;
    fn neg(self) -> Meters { Meters(-self.0) }
}

fn main() {
    assert_eq!(Shade::from_i64(2), Some(Shade::Green));
    assert_eq!(Shade::Blue.to_u64(), Some(10));
    assert_eq!(Shade::from_u64(3), None);
    assert_eq!(Meters::zero() + Meters::one(), Meters(1.0));
    assert_eq!(zarn_traits::Signed::abs(&Meters(-2.5)), Meters(2.5));
    assert_eq!(Meters(9.0).sqrt(), Meters(3.0));
    assert_eq!(<Meters as zarn_traits::ZarnCast>::from(7u8), Some(Meters(7.0)));
    assert_eq!(Meters::from_str_radix("1.5", 10).ok(), Some(Meters(1.5)));
    println!("the derives work");
}
"#;

/// The first line of every build failure the build script reports.
const NEEDS: &str = "zarn-derive needs a C++17 compiler with exceptions";

enum Expect {
    /// Builds and runs, with nothing on stderr.
    Works,
    /// Fails with the message, which holds this text.
    Fails(&'static str),
}

struct Case {
    what: &'static str,
    env: &'static [(&'static str, &'static str)],
    /// Run with a PATH that holds the linker but no C++ compiler.
    no_compiler_on_path: bool,
    expect: Expect,
    /// Words that must appear, in this order, in the compile commands.
    in_commands: &'static [&'static str],
    /// A program the case needs; the case is left out where it is missing
    /// (test.sh installs it).
    needs: Option<&'static str>,
}

const CASES: &[Case] = &[
    Case {
        what: "a plain build",
        env: &[],
        no_compiler_on_path: false,
        expect: Expect::Works,
        in_commands: &["-std=c++17", "-fPIC"],
        needs: None,
    },
    Case {
        what: "no C++ compiler on PATH",
        // PATH is not tracked (a change to it must not rebuild the core), so
        // a tracked variable differs from the case before to make the
        // build script run again.
        env: &[("CPPFLAGS", "-DZD_NO_COMPILER_ON_PATH")],
        no_compiler_on_path: true,
        expect: Expect::Fails("No C++ compiler found: CXX is not set and none of c++, g++"),
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "CXX names a program that does not exist",
        env: &[("CXX", "/nonexistent/c++")],
        no_compiler_on_path: false,
        expect: Expect::Fails("The compiler `/nonexistent/c++` (from CXX) could not be run"),
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "a compile that fails",
        env: &[("CPPFLAGS", "-include zd_missing_header.h")],
        no_compiler_on_path: false,
        expect: Expect::Fails("zd_missing_header.h"),
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "CXXFLAGS asking for C++14",
        env: &[("CXXFLAGS", "-std=c++14")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        in_commands: &["-std=c++14", "-std=c++17"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS without exceptions",
        env: &[("CXXFLAGS", "-fno-exceptions")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        in_commands: &["-fno-exceptions", "-fexceptions"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS with link-time optimisation",
        env: &[("CXXFLAGS", "-flto -O2")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        in_commands: &["-flto", "-O2", "-fno-lto"],
        needs: None,
    },
    Case {
        what: "HOST_CXX with words, before a bogus CXX",
        env: &[
            ("HOST_CXX", "c++ -DZD_FROM_HOST_CXX"),
            ("CXX", "/nonexistent/c++"),
        ],
        no_compiler_on_path: false,
        expect: Expect::Works,
        in_commands: &["c++", "-DZD_FROM_HOST_CXX", "-std=c++17"],
        needs: None,
    },
    Case {
        what: "Clang",
        env: &[("CXX", "clang++")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        in_commands: &["clang++", "-O0", "-std=c++17"],
        needs: Some("clang++"),
    },
];

/// Variables that choose the compiler or its flags, however spelled.
fn is_build_variable(key: &str) -> bool {
    let key = key.strip_prefix("HOST_").unwrap_or(key);
    let key = key.strip_prefix("TARGET_").unwrap_or(key);
    ["CXX", "CPPFLAGS", "AR", "RUSTC_WRAPPER"]
        .iter()
        .any(|v| key.starts_with(v))
}

/// A directory with a link to `cc` alone: rustc links the build script
/// with it, and none of the C++ compilers can be found.
fn path_without_compiler(work: &Path) -> OsString {
    let dir = work.join("bin-no-cxx");
    fs::create_dir_all(&dir).unwrap();
    let path = env::var_os("PATH").unwrap_or_default();
    let cc = env::split_paths(&path)
        .map(|d| d.join("cc"))
        .find(|p| p.is_file())
        .expect("a C compiler `cc` on PATH, for linking");
    let link = dir.join("cc");
    if fs::symlink_metadata(&link).is_err() {
        #[cfg(unix)]
        std::os::unix::fs::symlink(&cc, &link).unwrap();
    }
    dir.into_os_string()
}

/// rustc's own path: with PATH replaced, a toolchain proxy there is gone.
fn rustc_path() -> PathBuf {
    let out = Command::new("rustc")
        .args(["--print", "sysroot"])
        .output()
        .unwrap();
    let sysroot = String::from_utf8(out.stdout).unwrap();
    Path::new(sysroot.trim()).join("bin").join("rustc")
}

/// The compile commands of the last successful build of the core (the
/// newest, should cargo keep more than one build directory).
fn last_commands(target: &Path) -> String {
    let build = target.join("debug").join("build");
    let mut newest: Option<(std::time::SystemTime, PathBuf)> = None;
    for entry in fs::read_dir(build).unwrap().flatten() {
        let path = entry.path().join("out").join("commands.txt");
        if !entry
            .file_name()
            .to_string_lossy()
            .starts_with("zarn-derive-")
        {
            continue;
        }
        if let Ok(modified) = fs::metadata(&path).and_then(|m| m.modified()) {
            if newest.as_ref().map_or(true, |(t, _)| modified > *t) {
                newest = Some((modified, path));
            }
        }
    }
    let (_, path) = newest.expect("no commands.txt of a zarn-derive build");
    fs::read_to_string(path).unwrap()
}

#[test]
#[cfg(unix)]
fn build_environments() {
    let root = Path::new(env!("CARGO_MANIFEST_DIR"));
    let work = Path::new(env!("CARGO_TARGET_TMPDIR")).join("build-env");
    let user = work.join("user");
    fs::create_dir_all(user.join("src")).unwrap();
    fs::write(
        user.join("Cargo.toml"),
        format!(
            "[package]\nname = \"build-env-user\"\nversion = \"0.0.0\"\nedition = \"2021\"\n\
             publish = false\n\n[dependencies]\nzarn-derive = {{ path = {:?} }}\n\
             zarn_traits = {{ path = {:?} }}\n\n[workspace]\n",
            root,
            root.join("tests").join("zarn_traits")
        ),
    )
    .unwrap();
    fs::write(user.join("src").join("main.rs"), MAIN).unwrap();
    let target = work.join("target");
    let rustc = rustc_path();
    let cleared: HashSet<String> = env::vars_os()
        .map(|(k, _)| k.to_string_lossy().into_owned())
        .filter(|k| is_build_variable(k))
        .collect();

    let mut faults = Vec::new();
    for case in CASES {
        if let Some(program) = case.needs {
            if Command::new(program).arg("--version").output().is_err() {
                eprintln!("{}: left out, `{program}` is not installed", case.what);
                continue;
            }
        }
        let mut cargo = Command::new(env!("CARGO"));
        cargo
            .args(["run", "--quiet", "--offline", "--target-dir"])
            .arg(&target)
            .current_dir(&user)
            .env("RUSTC", &rustc);
        for key in &cleared {
            cargo.env_remove(key);
        }
        for (key, value) in case.env {
            cargo.env(key, value);
        }
        if case.no_compiler_on_path {
            cargo.env("PATH", path_without_compiler(&work));
        }
        let out = cargo.output().expect("cargo runs");
        let stdout = String::from_utf8_lossy(&out.stdout);
        let stderr = String::from_utf8_lossy(&out.stderr);
        match case.expect {
            Expect::Works => {
                if !out.status.success()
                    || stdout.trim() != "the derives work"
                    || !stderr.is_empty()
                {
                    faults.push(format!(
                        "{}: expected a quiet build that works, got {}:\n{stdout}{stderr}",
                        case.what, out.status
                    ));
                    continue;
                }
                let commands = last_commands(&target);
                for line in commands.lines() {
                    let words: Vec<&str> = line.split(' ').collect();
                    let mut at = 0;
                    for want in case.in_commands {
                        match words[at..].iter().position(|w| w == want) {
                            Some(p) => at += p + 1,
                            None => faults.push(format!(
                                "{}: `{want}` missing or out of order in:\n{line}",
                                case.what
                            )),
                        }
                    }
                }
            }
            Expect::Fails(text) => {
                // Cargo's own lines, then the script's message after `--- stderr`.
                let message = stderr.split("--- stderr").nth(1).unwrap_or("");
                let lines = message.trim().lines().count();
                let ok = !out.status.success()
                    && message.contains(NEEDS)
                    && message.contains(text)
                    && !stderr.contains("panicked")
                    && !stderr.contains("warning")
                    && lines <= 20;
                if !ok {
                    faults.push(format!(
                        "{}: expected one short message with {text:?}, got {} ({lines} lines):\n{stderr}",
                        case.what, out.status
                    ));
                }
            }
        }
    }
    assert!(faults.is_empty(), "{}", faults.join("\n\n"));
}
