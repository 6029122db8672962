//! The build script in the build environments users have: a throwaway user
//! crate that depends on this crate by path is built and run with the
//! compiler missing from PATH, a bogus CXX, a wrapper without a compiler, a
//! failing compile, CXXFLAGS that would break the core if they reached it
//! unchecked (`-std=c++14`, `-fno-exceptions`, `-flto`, the instrumentation
//! flags of sanitizers, coverage and profilers), flags that leave symbols
//! no proc-macro library has, and remapped paths. A failure must be the one
//! short message that says what the build needs; every other case must
//! build, run and print nothing else. Beside the table: cargo's jobserver
//! bounds the compiles, and a compiler cache hits every unit of a second
//! clean build in another target directory.

use std::env;
use std::ffi::OsString;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{Command, Output};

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
    /// Fails with the message, which holds these texts.
    Fails(&'static [&'static str]),
}

struct Case {
    what: &'static str,
    /// Variables to set; `{work}` stands for the test's directory, `{root}`
    /// for the repository.
    env: &'static [(&'static str, &'static str)],
    /// Run with a PATH that holds the linker but no C++ compiler.
    no_compiler_on_path: bool,
    expect: Expect,
    /// Words that must appear, in this order, in the compile commands.
    in_commands: &'static [&'static str],
    /// Words that must not start any word of them.
    not_in_commands: &'static [&'static str],
    paths: Paths,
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
        not_in_commands: &[],
        paths: Paths::Any,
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
        expect: Expect::Fails(&["No C++ compiler found: CXX is not set and none of c++, g++"]),
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "CXX names a program that does not exist",
        env: &[("CXX", "/nonexistent/c++")],
        no_compiler_on_path: false,
        expect: Expect::Fails(&["The compiler `/nonexistent/c++` (from CXX) could not be run"]),
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "a compile that fails",
        env: &[("CPPFLAGS", "-include zd_missing_header.h")],
        no_compiler_on_path: false,
        expect: Expect::Fails(&["zd_missing_header.h"]),
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "CXXFLAGS asking for C++14",
        env: &[("CXXFLAGS", "-std=c++14")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &["-std=c++14", "-std=c++17"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS without exceptions",
        env: &[("CXXFLAGS", "-fno-exceptions")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &["-fno-exceptions", "-fexceptions"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS with link-time optimisation",
        env: &[("CXXFLAGS", "-flto -O2")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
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
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &["c++", "-DZD_FROM_HOST_CXX", "-std=c++17"],
        needs: None,
    },
    Case {
        what: "Clang",
        env: &[("CXX", "clang++")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &["clang++", "-O0", "-std=c++17"],
        needs: Some("clang++"),
    },
    Case {
        what: "CXX naming a compiler cache alone",
        env: &[("CXX", "ccache")],
        no_compiler_on_path: false,
        expect: Expect::Fails(&[
            "CXX names the compiler wrapper `ccache` alone: a compiler must follow it",
        ]),
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &[],
        needs: None,
    },
    // Instrumentation for the user's own C++: the core must not call a
    // runtime that only the user's program links.
    Case {
        what: "CXXFLAGS with AddressSanitizer",
        env: &[("CXXFLAGS", "-fsanitize=address")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &["-fsanitize=address", "-fno-sanitize=all"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS with UndefinedBehaviorSanitizer",
        env: &[(
            "CXXFLAGS",
            "-fsanitize=undefined -fsanitize=float-divide-by-zero",
        )],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &["-fsanitize=undefined", "-fno-sanitize=all"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS with coverage",
        env: &[("CXXFLAGS", "--coverage -O1")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &["--coverage"],
        paths: Paths::Any,
        in_commands: &["-O1"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS with coverage, spelled out",
        env: &[("CXXFLAGS", "-fprofile-arcs -ftest-coverage")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &["-fprofile-arcs", "-fno-profile-arcs", "-fno-test-coverage"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS generating a profile",
        env: &[("CXXFLAGS", "-fprofile-generate")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &["-fprofile-generate", "-fno-profile-generate"],
        needs: None,
    },
    Case {
        what: "CXXFLAGS for gprof",
        env: &[("CXXFLAGS", "-pg")],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &["-pg"],
        paths: Paths::Any,
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "Clang generating an instrumented profile",
        env: &[
            ("CXX", "clang++"),
            ("CXXFLAGS", "-fprofile-instr-generate -fsanitize=address"),
        ],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &[
            "-fprofile-instr-generate",
            "-fsanitize=address",
            "-fno-profile-instr-generate",
            "-fno-sanitize=all",
        ],
        needs: Some("clang++"),
    },
    // What no rule above knows: the check of the core's symbols names them.
    Case {
        what: "a flag that leaves the core needing a symbol nobody defines",
        env: &[("CPPFLAGS", "-include {work}/made_up_runtime.hpp")],
        no_compiler_on_path: false,
        expect: Expect::Fails(&[
            "needs symbols that the proc-macro library will not have: zd_made_up_runtime_hook",
            "made_up_runtime.hpp",
        ]),
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "CXXFLAGS with coverage-guided tracing",
        env: &[("CXXFLAGS", "-fsanitize-coverage=trace-pc")],
        no_compiler_on_path: false,
        expect: Expect::Fails(&[
            "library will not have: __sanitizer_cov_trace_pc",
            "-fsanitize-coverage=trace-pc",
        ]),
        not_in_commands: &[],
        paths: Paths::Any,
        in_commands: &[],
        needs: None,
    },
    Case {
        what: "debug info with the build's paths remapped",
        env: &[
            ("CXXFLAGS", "-g"),
            (
                "RUSTFLAGS",
                "--remap-path-prefix={root}=/zarn-derive --remap-path-prefix={work}=/work",
            ),
        ],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &[],
        paths: Paths::NoneInLibrary,
        in_commands: &[
            "-g",
            "-ffile-prefix-map={root}=/zarn-derive",
            "-ffile-prefix-map={work}=/work",
        ],
        needs: None,
    },
    Case {
        what: "a plain build, for its paths",
        env: &[],
        no_compiler_on_path: false,
        expect: Expect::Works,
        not_in_commands: &["-ffile-prefix-map"],
        paths: Paths::NoneInCore,
        in_commands: &[],
        needs: None,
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

/// The OUT_DIR of the core's build that cargo used, from its JSON messages
/// (a build that was fresh names it too), and the compile commands there.
fn built_commands(messages: &str) -> Option<(String, PathBuf)> {
    for line in messages.lines() {
        if !line.contains("\"reason\":\"build-script-executed\"") || !line.contains("zarn-derive") {
            continue;
        }
        let key = "\"out_dir\":\"";
        let start = line.find(key)? + key.len();
        let end = start + line[start..].find('"')?;
        let dir = PathBuf::from(&line[start..end]);
        let commands = fs::read_to_string(dir.join("commands.txt")).ok()?;
        return Some((commands, dir));
    }
    None
}

/// Which build paths the built code must be free of.
#[derive(Clone, Copy, PartialEq)]
enum Paths {
    /// Not checked.
    Any,
    /// The core's objects hold no path of the build (the Rust code has the
    /// paths rustc gives it).
    NoneInCore,
    /// The proc-macro library holds none, debug info included.
    NoneInLibrary,
}

/// The throwaway user crate of these tests, depending on this crate by path.
fn user_crate(work: &Path, main: &str) -> PathBuf {
    let root = Path::new(env!("CARGO_MANIFEST_DIR"));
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
    fs::write(user.join("src").join("main.rs"), main).unwrap();
    user
}

/// `cargo <verb>` of the user crate with none of the caller's build
/// variables (compiler, flags, wrappers, jobserver).
fn cargo(user: &Path, verb: &str, target: &Path) -> Command {
    let mut cargo = Command::new(env!("CARGO"));
    cargo
        .args([verb, "--quiet", "--offline", "--target-dir"])
        .arg(target)
        .current_dir(user)
        .env("RUSTC", rustc_path());
    for (key, _) in env::vars_os() {
        let key = key.to_string_lossy().into_owned();
        if is_build_variable(&key) {
            cargo.env_remove(key);
        }
    }
    cargo
}

fn fill(text: &str, root: &Path, work: &Path) -> String {
    text.replace("{root}", &root.to_string_lossy())
        .replace("{work}", &work.to_string_lossy())
}

/// The proc-macro library that cargo built or found fresh, from its JSON
/// messages.
fn built_library(messages: &str) -> Option<PathBuf> {
    for line in messages.lines() {
        if !line.contains("\"reason\":\"compiler-artifact\"") {
            continue;
        }
        let key = "\"filenames\":[\"";
        let start = line.find(key)? + key.len();
        let end = start + line[start..].find('"')?;
        let file = &line[start..end];
        if file.contains("libzarn_derive-") {
            return Some(PathBuf::from(file));
        }
    }
    None
}

fn holds(haystack: &[u8], needle: &[u8]) -> bool {
    haystack.windows(needle.len()).any(|w| w == needle)
}

#[test]
#[cfg(unix)]
fn build_environments() {
    let root = Path::new(env!("CARGO_MANIFEST_DIR"));
    let work = Path::new(env!("CARGO_TARGET_TMPDIR")).join("build-env");
    let user = user_crate(&work, MAIN);
    // Stands for a flag that makes every unit call into a runtime that the
    // proc-macro library does not have.
    fs::write(
        work.join("made_up_runtime.hpp"),
        "extern \"C\" void zd_made_up_runtime_hook();\n\
         static int zd_made_up_runtime_hooked = (zd_made_up_runtime_hook(), 0);\n",
    )
    .unwrap();
    let target = work.join("target");

    let mut faults = Vec::new();
    for case in CASES {
        if let Some(program) = case.needs {
            if Command::new(program).arg("--version").output().is_err() {
                eprintln!("{}: left out, `{program}` is not installed", case.what);
                continue;
            }
        }
        let mut cargo = cargo(&user, "build", &target);
        cargo.arg("--message-format=json-render-diagnostics");
        for (key, value) in case.env {
            cargo.env(key, fill(value, root, &work));
        }
        if case.no_compiler_on_path {
            cargo.env("PATH", path_without_compiler(&work));
        }
        let out = cargo.output().expect("cargo runs");
        let messages = String::from_utf8_lossy(&out.stdout);
        let stderr = String::from_utf8_lossy(&out.stderr);
        match case.expect {
            Expect::Works => {
                let run = Command::new(target.join("debug").join("build-env-user")).output();
                let stdout = match &run {
                    Ok(run) if run.status.success() => String::from_utf8_lossy(&run.stdout),
                    _ => "".into(),
                };
                let built = built_commands(&messages);
                if !out.status.success()
                    || stdout.trim() != "the derives work"
                    || !stderr.is_empty()
                    || built.is_none()
                {
                    faults.push(format!(
                        "{}: expected a quiet build that works, got {}:\n{stderr}\nthe program: {run:?}",
                        case.what, out.status
                    ));
                    continue;
                }
                let (commands, out_dir) = built.unwrap();
                for line in commands.lines() {
                    let words: Vec<&str> = line.split(' ').collect();
                    let mut at = 0;
                    for want in case.in_commands {
                        let want = fill(want, root, &work);
                        match words[at..].iter().position(|w| *w == want) {
                            Some(p) => at += p + 1,
                            None => faults.push(format!(
                                "{}: `{want}` missing or out of order in:\n{line}",
                                case.what
                            )),
                        }
                    }
                    for unwanted in case.not_in_commands {
                        if words.iter().any(|w| w.starts_with(unwanted)) {
                            faults.push(format!("{}: `{unwanted}` in:\n{line}", case.what));
                        }
                    }
                }
                let checked: Vec<PathBuf> = match case.paths {
                    Paths::Any => continue,
                    Paths::NoneInCore => fs::read_dir(&out_dir)
                        .unwrap()
                        .flatten()
                        .map(|e| e.path())
                        .filter(|p| p.extension().map_or(false, |x| x == "o"))
                        .collect(),
                    Paths::NoneInLibrary => built_library(&messages).into_iter().collect(),
                };
                if checked.is_empty() {
                    faults.push(format!("{}: nothing built to look into", case.what));
                }
                for file in checked {
                    if holds(&fs::read(&file).unwrap(), root.to_string_lossy().as_bytes()) {
                        faults.push(format!(
                            "{}: {} holds the path {}",
                            case.what,
                            file.display(),
                            root.display()
                        ));
                    }
                }
            }
            Expect::Fails(texts) => {
                // Cargo's own lines, then the script's message after `--- stderr`.
                let message = stderr.split("--- stderr").nth(1).unwrap_or("");
                let lines = message.trim().lines().count();
                let ok = !out.status.success()
                    && message.contains(NEEDS)
                    && texts.iter().all(|t| message.contains(t))
                    && !stderr.contains("panicked")
                    && !stderr.contains("warning")
                    && lines <= 20;
                if !ok {
                    faults.push(format!(
                        "{}: expected one short message with {texts:?}, got {} ({lines} lines):\n{stderr}",
                        case.what, out.status
                    ));
                }
            }
        }
    }
    assert!(faults.is_empty(), "{}", faults.join("\n\n"));
}

/// A compiler in front of the real one that logs when each compile starts
/// and ends, so that the overlap of the build script's compiles shows.
const LOGGING_CXX: &str = "#!/bin/sh\n\
case \" $* \" in *\" -c \"*) echo start >> \"$ZD_LOG\";; esac\n\
\"$@\"; status=$?\n\
case \" $* \" in *\" -c \"*) echo end >> \"$ZD_LOG\";; esac\n\
exit $status\n";

/// The most compiles that ran at once, from the log of LOGGING_CXX.
fn most_at_once(log: &Path) -> usize {
    let (mut now, mut most) = (0usize, 0usize);
    for line in fs::read_to_string(log).unwrap_or_default().lines() {
        if line == "start" {
            now += 1;
            most = most.max(now);
        } else {
            now = now.saturating_sub(1);
        }
    }
    most
}

/// Cargo's jobserver, in the named-pipe form a `make` of today hands down:
/// with every token held elsewhere the build script compiles its units one
/// at a time; with tokens free it runs them at once; every token it took is
/// back in the pipe when the build ends. (The pipe form that cargo makes
/// itself is what every other build here uses.)
#[test]
#[cfg(target_os = "linux")]
fn jobserver_bounds_the_compiles() {
    use std::io::Read;
    use std::io::Write;
    use std::os::unix::fs::{OpenOptionsExt, PermissionsExt};

    let work = Path::new(env!("CARGO_TARGET_TMPDIR")).join("build-env-jobserver");
    let user = user_crate(&work, "fn main() {}\n");
    // zarn-derive alone, so that no other crate competes for the tokens
    // while the build script runs.
    fs::write(
        user.join("Cargo.toml"),
        format!(
            "[package]\nname = \"build-env-user\"\nversion = \"0.0.0\"\nedition = \"2021\"\n\
             publish = false\n\n[dependencies]\nzarn-derive = {{ path = {:?} }}\n\n[workspace]\n",
            Path::new(env!("CARGO_MANIFEST_DIR"))
        ),
    )
    .unwrap();
    let wrapper = work.join("logging-cxx.sh");
    fs::write(&wrapper, LOGGING_CXX).unwrap();
    fs::set_permissions(&wrapper, fs::Permissions::from_mode(0o755)).unwrap();
    let fifo = work.join("jobserver");
    let _ = fs::remove_file(&fifo);
    let made = Command::new("mkfifo").arg(&fifo).status().unwrap();
    assert!(made.success());
    // Held open for reading and writing, so that neither side blocks; the
    // test reads it without blocking to count the tokens left.
    let pipe = fs::OpenOptions::new()
        .read(true)
        .write(true)
        .custom_flags(0o4000) // O_NONBLOCK
        .open(&fifo)
        .unwrap();
    let log = work.join("compiles.log");

    let build = |free: usize| -> (Output, usize) {
        (&pipe).write_all(&vec![b'+'; free]).unwrap();
        let _ = fs::remove_file(&log);
        let target = work.join(format!("target-{free}"));
        let _ = fs::remove_dir_all(&target);
        let out = cargo(&user, "build", &target)
            .arg("-j4")
            .env_remove("CARGO_MAKEFLAGS")
            .env_remove("MFLAGS")
            .env(
                "MAKEFLAGS",
                format!("-j --jobserver-auth=fifo:{}", fifo.display()),
            )
            .env("CXX", format!("{} c++", wrapper.display()))
            .env("ZD_LOG", &log)
            .output()
            .unwrap();
        (out, most_at_once(&log))
    };
    let mut left = [0u8; 16];
    for (free, at_once) in [(0, 1), (3, 4)] {
        let (out, most) = build(free);
        assert!(
            out.status.success(),
            "{}",
            String::from_utf8_lossy(&out.stderr)
        );
        assert_eq!(
            most, at_once,
            "{free} free tokens: {most} compiles at once, expected {at_once}"
        );
        let back = (&pipe).read(&mut left).unwrap_or(0);
        assert_eq!(back, free, "tokens in the pipe after the build");
    }
}

/// Two clean builds in two target directories from the same sources (as
/// with the registry's copy) give ccache a hit for every unit, with no
/// CCACHE_BASEDIR: no compile input holds a path of the target directory.
#[test]
#[cfg(unix)]
fn compiler_cache_hits_every_unit() {
    if Command::new("ccache").arg("--version").output().is_err() {
        eprintln!("left out: ccache is not installed");
        return;
    }
    let work = Path::new(env!("CARGO_TARGET_TMPDIR")).join("build-env-ccache");
    let user = user_crate(&work, "fn main() {}\n");
    let cache = work.join("cache");
    let _ = fs::remove_dir_all(&cache);
    let ccache = |args: &[&str]| -> String {
        let out = Command::new("ccache")
            .args(args)
            .env("CCACHE_DIR", &cache)
            .output()
            .unwrap();
        String::from_utf8_lossy(&out.stdout).into_owned()
    };
    let stat = |stats: &str, key: &str| -> u64 {
        stats
            .lines()
            .find_map(|l| l.strip_prefix(key)?.trim().parse().ok())
            .unwrap_or(0)
    };
    let mut units = 0;
    for (round, target) in ["target-a", "target-b"].iter().enumerate() {
        let target = work.join(target);
        let _ = fs::remove_dir_all(&target);
        ccache(&["--zero-stats"]);
        let out = cargo(&user, "build", &target)
            .arg("--message-format=json")
            .env("CXX", "ccache c++")
            .env("CCACHE_DIR", &cache)
            .env_remove("CCACHE_BASEDIR")
            .env_remove("CCACHE_DISABLE")
            .env_remove("CCACHE_RECACHE")
            .output()
            .unwrap();
        assert!(
            out.status.success(),
            "{}",
            String::from_utf8_lossy(&out.stderr)
        );
        let messages = String::from_utf8_lossy(&out.stdout);
        units = built_commands(&messages).unwrap().0.lines().count() as u64;
        let stats = ccache(&["--print-stats"]);
        let hits = stat(&stats, "direct_cache_hit") + stat(&stats, "preprocessed_cache_hit");
        let misses = stat(&stats, "cache_miss");
        let want = if round == 0 { (0, units) } else { (units, 0) };
        assert_eq!(
            (hits, misses),
            want,
            "build {}: hits and misses of {units} units",
            round + 1
        );
    }
    assert!(units > 0);
}
