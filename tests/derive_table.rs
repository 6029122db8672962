//! Reads the derive table out of the built proc-macro library, the way the
//! compiler finds it: the exported `__rustc_proc_macro_decls_<hash>__`
//! symbol holds a slice of records, one per derive.
//!
//! The slice is two words (address of the first record, record count); each
//! record is seven words: kind tag (0 for a custom derive), name address and
//! length, helper-attribute list address and count (each entry an address
//! and length), the handle-counter accessor, and the derive's run entry.

#![cfg(all(target_os = "linux", target_pointer_width = "64"))]

use std::ffi::{CStr, CString};
use std::os::raw::{c_char, c_int, c_void};
use std::os::unix::ffi::OsStrExt;
use std::path::{Path, PathBuf};
use std::process::Command;

extern "C" {
    fn dlopen(filename: *const c_char, flags: c_int) -> *mut c_void;
    fn dlsym(handle: *mut c_void, symbol: *const c_char) -> *mut c_void;
    fn dlerror() -> *mut c_char;
}

const RTLD_NOW: c_int = 2;
const RTLD_LOCAL: c_int = 0;

const EXPECTED: &[(&str, &[&str])] = &[
    ("FromPrimitive", &["zarn_traits"]),
    ("ToPrimitive", &["zarn_traits"]),
    ("ZarnOps", &[]),
    ("ZarnCast", &["zarn_traits"]),
    ("Zero", &["zarn_traits"]),
    ("One", &["zarn_traits"]),
    ("Zarn", &["zarn_traits"]),
    ("Float", &["zarn_traits"]),
    ("Signed", &["zarn_traits"]),
    ("Unsigned", &["zarn_traits"]),
    ("Neg", &[]),
    ("Not", &[]),
    ("ZarnBitOps", &[]),
    ("ZarnAssignOps", &[]),
    ("Sum", &[]),
    ("Product", &[]),
    ("Bounded", &["zarn_traits"]),
    ("ConstZero", &["zarn_traits"]),
    ("ConstOne", &["zarn_traits"]),
    ("CheckedAdd", &["zarn_traits"]),
    ("CheckedSub", &["zarn_traits"]),
    ("CheckedMul", &["zarn_traits"]),
    ("CheckedDiv", &["zarn_traits"]),
    ("CheckedRem", &["zarn_traits"]),
    ("CheckedNeg", &["zarn_traits"]),
    ("CheckedShl", &["zarn_traits"]),
    ("CheckedShr", &["zarn_traits"]),
    ("WrappingAdd", &["zarn_traits"]),
    ("WrappingSub", &["zarn_traits"]),
    ("WrappingMul", &["zarn_traits"]),
    ("WrappingNeg", &["zarn_traits"]),
    ("WrappingShl", &["zarn_traits"]),
    ("WrappingShr", &["zarn_traits"]),
    ("SaturatingAdd", &["zarn_traits"]),
    ("SaturatingSub", &["zarn_traits"]),
    ("SaturatingMul", &["zarn_traits"]),
    ("Saturating", &["zarn_traits"]),
    ("OverflowingAdd", &["zarn_traits"]),
    ("OverflowingSub", &["zarn_traits"]),
    ("OverflowingMul", &["zarn_traits"]),
    ("Euclid", &["zarn_traits"]),
    ("CheckedEuclid", &["zarn_traits"]),
    ("Inv", &["zarn_traits"]),
    ("MulAdd", &["zarn_traits"]),
    ("MulAddAssign", &["zarn_traits"]),
    ("Pow", &["zarn_traits"]),
    ("AsPrimitive", &["zarn_traits"]),
    ("FloatConst", &["zarn_traits"]),
    ("PrimInt", &["zarn_traits"]),
    ("FloatCore", &["zarn_traits"]),
    ("Real", &["zarn_traits"]),
];

/// The newest `libzarn_derive-*.so` beside this test binary.
fn library() -> PathBuf {
    let exe = std::env::current_exe().expect("current_exe");
    let deps = exe.parent().expect("the test binary lives in a directory");
    let newest = std::fs::read_dir(deps)
        .expect("read the deps directory")
        .filter_map(Result::ok)
        .filter(|e| {
            let name = e.file_name();
            let name = name.to_string_lossy();
            name.starts_with("libzarn_derive-") && name.ends_with(".so")
        })
        .filter_map(|e| Some((e.metadata().ok()?.modified().ok()?, e.path())))
        .max();
    newest
        .expect("libzarn_derive-*.so next to the test binary")
        .1
}

/// The one defined dynamic symbol named like the compiler's derive table.
fn decls_symbol(lib: &Path) -> String {
    let out = Command::new("nm")
        .args(["-D", "--defined-only"])
        .arg(lib)
        .output()
        .expect("run nm");
    assert!(
        out.status.success(),
        "nm failed: {}",
        String::from_utf8_lossy(&out.stderr)
    );
    let names: Vec<String> = String::from_utf8_lossy(&out.stdout)
        .lines()
        .filter_map(|line| line.split_whitespace().last())
        .filter(|s| s.starts_with("__rustc_proc_macro_decls_") && s.ends_with("__"))
        .map(str::to_owned)
        .collect();
    assert_eq!(
        names.len(),
        1,
        "decls symbols in {}: {names:?}",
        lib.display()
    );
    names.into_iter().next().unwrap()
}

/// # Safety
/// `ptr` and `len` must describe readable UTF-8 bytes.
unsafe fn text(ptr: usize, len: usize) -> String {
    let bytes = std::slice::from_raw_parts(ptr as *const u8, len);
    String::from_utf8(bytes.to_vec()).expect("UTF-8 name")
}

struct Record {
    tag: usize,
    name: String,
    helpers: Vec<String>,
    accessor: usize,
    run: usize,
}

fn read_table() -> Vec<Record> {
    let lib = library();
    let symbol = decls_symbol(&lib);
    let path = CString::new(lib.as_os_str().as_bytes()).unwrap();
    let symbol_c = CString::new(symbol.as_str()).unwrap();
    // SAFETY: loading a library built by this package; the symbol is read
    // as the compiler lays it out, checked against the counts read before
    // any dereference beyond them.
    unsafe {
        let handle = dlopen(path.as_ptr(), RTLD_NOW | RTLD_LOCAL);
        if handle.is_null() {
            panic!("dlopen {}: {:?}", lib.display(), CStr::from_ptr(dlerror()));
        }
        let slice = dlsym(handle, symbol_c.as_ptr()) as *const usize;
        assert!(!slice.is_null(), "dlsym {symbol}");
        let (first, count) = (*slice, *slice.add(1));
        assert_eq!(count, EXPECTED.len(), "number of records");
        (0..count)
            .map(|i| {
                let r = (first as *const usize).add(7 * i);
                let word = |k: usize| *r.add(k);
                // Bound what is read before following the addresses.
                assert!(
                    word(2) < 64 && word(4) < 8,
                    "record {i} is not laid out as expected"
                );
                let helpers = (0..word(4))
                    .map(|j| {
                        let entry = (word(3) as *const usize).add(2 * j);
                        text(*entry, *entry.add(1))
                    })
                    .collect();
                Record {
                    tag: word(0),
                    name: text(word(1), word(2)),
                    helpers,
                    accessor: word(5),
                    run: word(6),
                }
            })
            .collect()
    }
}

#[test]
fn derive_table_lists_every_derive_in_order() {
    let table = read_table();
    let got: Vec<(&str, Vec<&str>)> = table
        .iter()
        .map(|r| {
            (
                r.name.as_str(),
                r.helpers.iter().map(String::as_str).collect(),
            )
        })
        .collect();
    let want: Vec<(&str, Vec<&str>)> = EXPECTED.iter().map(|(n, h)| (*n, h.to_vec())).collect();
    assert_eq!(got, want);

    for r in &table {
        assert_eq!(r.tag, 0, "{} is a custom derive", r.name);
        assert_ne!(r.run, 0, "{} has a run entry", r.name);
    }
    let accessor = table[0].accessor;
    assert_ne!(accessor, 0);
    for r in &table {
        assert_eq!(
            r.accessor, accessor,
            "{} shares the handle-counter accessor",
            r.name
        );
    }
    let mut runs: Vec<usize> = table.iter().map(|r| r.run).collect();
    runs.sort_unstable();
    runs.dedup();
    assert_eq!(runs.len(), table.len(), "each derive has its own run entry");
}
