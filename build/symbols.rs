//! The undefined-symbol check: with flags of the user's own, the objects
//! are linked once as a shared library that may leave nothing undefined,
//! and the symbols the linker reports missing are named in the failure.

use std::env;
use std::fmt::Write as _;
use std::fs;
use std::process::{Command, Stdio};

use super::compiler::Tool;
use super::fail;
use super::text::{contains, cut, find, run_line, trim};

/// Links the objects as a shared library that may leave nothing
/// undefined, with the compiler's own runtime (what the proc-macro
/// library gets), and stops with the symbols it lacks: a flag that made
/// the core need another runtime is reported here, by name, instead of
/// as a crate the Rust compiler cannot load. A link that fails for
/// another reason (a linker without `-z defs`) reports nothing: the
/// real link will tell.
pub fn check_symbols(cxx: &Tool, flags: &[String], out: &str, objects: &[String], user: &[String]) {
    let library = format!("{out}/symbols-check.so");
    let mut args = cxx.words.clone();
    args.extend_from_slice(flags);
    args.push("-shared".to_owned());
    args.push("-o".to_owned());
    args.push(library.clone());
    args.extend_from_slice(objects);
    let apple = env::var("CARGO_CFG_TARGET_VENDOR").unwrap_or_default() == "apple";
    // Apple's linker refuses undefined symbols in a dylib by default.
    if !apple {
        args.push("-Wl,-z,defs".to_owned());
    }
    // gold, where there is one and no linker is chosen: it takes 0.05 s
    // for this link where GNU ld, loading the LTO plugins it finds,
    // takes 0.11-0.14 s. Without gold the default linker runs instead.
    let mut gold = !apple;
    for f in flags {
        gold &= !f.starts_with("-fuse-ld=");
    }
    let mut missing: Vec<String> = Vec::new();
    let mut shown = args.clone();
    for attempt in 0..2 {
        let mut run = args.clone();
        if attempt == 0 {
            if !gold {
                continue;
            }
            run.push("-fuse-ld=gold".to_owned());
        }
        // In the C locale: GNU ld's messages are translated.
        let output = match Command::new(&run[0])
            .args(&run[1..])
            .env("LC_ALL", "C")
            .stdin(Stdio::null())
            .output()
        {
            Ok(o) if o.status.success() => {
                let _ = fs::remove_file(&library);
                return;
            }
            Ok(o) => o,
            Err(_) => return,
        };
        let mut text = String::from_utf8_lossy(&output.stderr).into_owned();
        text.push_str(&String::from_utf8_lossy(&output.stdout));
        missing = undefined_symbols(&text, if apple { "_" } else { "" });
        shown = run;
        if !missing.is_empty() {
            break;
        }
    }
    let args = shown;
    if missing.is_empty() {
        return;
    }
    let mut names = String::new();
    for i in 0..missing.len() {
        if i == 8 {
            let _ = write!(names, ", and {} more", missing.len() - 8);
            break;
        }
        if i > 0 {
            names.push_str(", ");
        }
        names.push_str(&missing[i]);
    }
    let mut given = cxx.words[1..].to_vec();
    given.extend_from_slice(user);
    fail(&format!(
        "The core, compiled with the flags `{}`, needs symbols that the proc-macro \
         library will not have: {names}.\nA flag that instruments C++ for a runtime \
         that only your own program links is one cause; leave it out of CXXFLAGS \
         for this crate (or set HOST_CXXFLAGS without it).\ncommand: {}",
        run_line(&given),
        run_line(&args)
    ));
}

/// The symbols that a failed link reports as undefined, each once, in
/// the order of the report, without the platform's `prefix`: Mach-O
/// gives every C symbol a leading `_`, which Apple's linker prints, so
/// that the core's `__asan_init` is reported as `___asan_init` there.
/// The linkers' lines (the tests at the end hold recorded reports):
///
/// - GNU ld: ``u.cpp:(.text+0xa): undefined reference to `sym'``
/// - gold: `u.o:u.cpp:function f(): error: undefined reference to 'sym'`
/// - lld (also mold, and LLVM's Mach-O lld with the prefix):
///   `ld.lld: error: undefined symbol: sym`
/// - Apple's ld: `  "_sym", referenced from:`
fn undefined_symbols(report: &str, prefix: &str) -> Vec<String> {
    let mut missing: Vec<String> = Vec::new();
    let mut rest = report;
    while !rest.is_empty() {
        let (line, after) = cut(rest, b'\n');
        rest = after;
        let name = if let Some(at) = find(line, "undefined reference to ") {
            // After the opening quote, to the closing one.
            cut(line.get(at + 24..).unwrap_or(""), b'\'').0
        } else if let Some(at) = find(line, "undefined symbol: ") {
            trim(&line[at + 18..])
        } else if let Some(at) = find(line, "\", referenced from:") {
            trim(&line[..at]).strip_prefix('"').unwrap_or("")
        } else {
            continue;
        };
        let name = without_prefix(name, prefix);
        if !name.is_empty() && !contains(&missing, name) {
            missing.push(name.to_owned());
        }
    }
    missing
}

/// `name` without the platform's `prefix` where it is a symbol as the
/// object file holds it; a demangled C++ name (`zd::f(int)`, `vtable
/// for zd::T`) was never given one.
fn without_prefix<'a>(name: &'a str, prefix: &str) -> &'a str {
    for b in name.bytes() {
        if !(b.is_ascii_alphanumeric() || b == b'_' || b == b'$' || b == b'.') {
            return name;
        }
    }
    name.strip_prefix(prefix).unwrap_or(name)
}

#[cfg(test)]
mod tests {
    use super::undefined_symbols;

    /// Each linker's report of a link with `-z defs` of an object that
    /// calls a C function and a C++ one that nothing defines (and, for
    /// the three ELF linkers, of an object compiled with
    /// `-fsanitize=address`), as GNU ld 2.40, gold 1.16 and lld 14
    /// print it through the compiler driver. Apple's ld is not on this
    /// system: its lines are in the form it documents and prints, the
    /// C symbol with Mach-O's `_`, the demangled C++ name without.
    const REPORTS: &[(&str, &str, &str, &[&str])] = &[
        (
            "GNU ld",
            "",
            "/usr/bin/ld: u.o: in function `f()':\n\
             u.cpp:(.text+0xa): undefined reference to `zd::made_up(int)'\n\
             /usr/bin/ld: u.cpp:(.text+0xf): undefined reference to `zd_made_up_runtime_hook'\n\
             /usr/bin/ld: u.o: in function `__static_initialization_and_destruction_0(int, int)':\n\
             u.cpp:(.text+0x34): undefined reference to `zd_made_up_runtime_hook'\n\
             collect2: error: ld returned 1 exit status\n",
            &["zd::made_up(int)", "zd_made_up_runtime_hook"],
        ),
        (
            "GNU ld, with debug info (the path shortened) and the line of many references",
            "",
            "/usr/bin/ld: ug.o: in function `f()':\n\
             u.cpp:4: undefined reference to `zd_made_up_runtime_hook'\n\
             /usr/bin/ld: m.cpp:(.text+0x19): undefined reference to `h'\n\
             /usr/bin/ld: m.o:m.cpp:(.text+0x1e): more undefined references to `h' follow\n\
             collect2: error: ld returned 1 exit status\n",
            &["zd_made_up_runtime_hook", "h"],
        ),
        (
            "GNU ld, sanitizer",
            "",
            "/usr/bin/ld.bfd: a.o: in function `g(int*)':\n\
             a.cpp:(.text+0x3f): undefined reference to `__asan_report_load4'\n\
             /usr/bin/ld.bfd: a.o: in function `_sub_I_00099_0':\n\
             a.cpp:(.text+0x50): undefined reference to `__asan_init'\n\
             /usr/bin/ld.bfd: a.cpp:(.text+0x55): undefined reference to `__asan_version_mismatch_check_v8'\n",
            &["__asan_report_load4", "__asan_init", "__asan_version_mismatch_check_v8"],
        ),
        (
            "gold",
            "",
            "u.o:u.cpp:function f(): error: undefined reference to 'zd::made_up(int)'\n\
             u.o:u.cpp:function f(): error: undefined reference to 'zd_made_up_runtime_hook'\n\
             u.o:u.cpp:function __static_initialization_and_destruction_0(int, int): error: undefined reference to 'zd_made_up_runtime_hook'\n\
             collect2: error: ld returned 1 exit status\n",
            &["zd::made_up(int)", "zd_made_up_runtime_hook"],
        ),
        (
            "gold, sanitizer",
            "",
            "a.o:a.cpp:function g(int*): error: undefined reference to '__asan_report_load4'\n\
             a.o:a.cpp:function _sub_I_00099_0: error: undefined reference to '__asan_init'\n",
            &["__asan_report_load4", "__asan_init"],
        ),
        (
            "lld",
            "",
            "ld.lld: error: undefined symbol: zd::made_up(int)\n\
             >>> referenced by u.cpp\n\
             >>>               u.o:(f())\n\
             \n\
             ld.lld: error: undefined symbol: zd_made_up_runtime_hook\n\
             >>> referenced by u.cpp\n\
             >>>               u.o:(f())\n\
             >>> referenced by u.cpp\n\
             >>>               u.o:(__static_initialization_and_destruction_0(int, int))\n\
             clang: error: linker command failed with exit code 1 (use -v to see invocation)\n",
            &["zd::made_up(int)", "zd_made_up_runtime_hook"],
        ),
        (
            "lld, sanitizer",
            "",
            "ld.lld: error: undefined symbol: __asan_report_load4\n\
             >>> referenced by a.cpp\n\
             >>>               a.o:(g(int*))\n\
             \n\
             ld.lld: error: undefined symbol: __asan_init\n\
             >>> referenced by a.cpp\n\
             >>>               a.o:(_sub_I_00099_0)\n",
            &["__asan_report_load4", "__asan_init"],
        ),
        (
            "Apple ld",
            "_",
            "Undefined symbols for architecture arm64:\n\
             \x20 \"zd::made_up(int)\", referenced from:\n\
             \x20     f() in u.o\n\
             \x20 \"_zd_made_up_runtime_hook\", referenced from:\n\
             \x20     f() in u.o\n\
             \x20     __GLOBAL__sub_I_u.cpp in u.o\n\
             ld: symbol(s) not found for architecture arm64\n\
             clang: error: linker command failed with exit code 1 (use -v to see invocation)\n",
            &["zd::made_up(int)", "zd_made_up_runtime_hook"],
        ),
        (
            "Apple ld, sanitizer and a name it did not demangle",
            "_",
            "Undefined symbols for architecture x86_64:\n\
             \x20 \"___asan_init\", referenced from:\n\
             \x20     _asan.module_ctor in a.o\n\
             \x20 \"__ZN2zd7made_upEi\", referenced from:\n\
             \x20     __Z1fv in u.o\n\
             ld: symbol(s) not found for architecture x86_64\n",
            &["__asan_init", "_ZN2zd7made_upEi"],
        ),
        (
            "LLVM's Mach-O lld",
            "_",
            "ld64.lld: error: undefined symbol: _zd_made_up_runtime_hook\n\
             >>> referenced by u.o:(symbol f()+0x5)\n",
            &["zd_made_up_runtime_hook"],
        ),
        (
            "no undefined symbol",
            "",
            "/usr/bin/ld: cannot find -lmade_up: No such file or directory\n\
             collect2: error: ld returned 1 exit status\n",
            &[],
        ),
    ];

    #[test]
    fn each_linkers_report_names_the_symbols_without_the_platforms_prefix() {
        for (linker, prefix, report, expected) in REPORTS {
            assert_eq!(undefined_symbols(report, prefix), *expected, "{linker}");
        }
    }
}
