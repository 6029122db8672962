//! Compiles the core (the sources that src/sources.txt lists, of the
//! repository's src/ or of the directory named by ZARN_ORACLE_CORE, to test
//! another checkout) with the oracle's C entry (shim.cpp), and records a
//! digest of the core's sources and headers so that a report says which
//! parser it tested.

use std::path::PathBuf;

fn main() {
    println!("cargo:rerun-if-env-changed=ZARN_ORACLE_CORE");
    let dir = std::env::var_os("ZARN_ORACLE_CORE")
        .map(PathBuf::from)
        .unwrap_or_else(|| PathBuf::from("../../src"));
    let read = |name: &str| {
        let path = dir.join(name);
        println!("cargo:rerun-if-changed={}", path.display());
        std::fs::read(&path).unwrap_or_else(|e| panic!("{}: {e}", path.display()))
    };
    let list = String::from_utf8(read("sources.txt")).expect("sources.txt is UTF-8");
    let mut sources: Vec<String> = list
        .lines()
        .filter(|l| !l.starts_with('#'))
        .flat_map(str::split_whitespace)
        .map(str::to_owned)
        .collect();
    let mut headers: Vec<String> = std::fs::read_dir(&dir)
        .unwrap_or_else(|e| panic!("{}: {e}", dir.display()))
        .flatten()
        .map(|e| e.file_name().to_string_lossy().into_owned())
        .filter(|n| n.ends_with(".hpp"))
        .collect();
    sources.sort();
    headers.sort();
    let mut build = cc::Build::new();
    build
        .cpp(true)
        .std("c++17")
        .warnings(true)
        .extra_warnings(true)
        .file("shim.cpp")
        .include(&dir);
    // FNV-1a over the core's files: stable, and enough to tell two versions
    // apart in a report.
    let mut digest: u64 = 0xcbf2_9ce4_8422_2325;
    for name in sources.iter().chain(&headers) {
        for b in read(name) {
            digest = (digest ^ b as u64).wrapping_mul(0x0100_0000_01b3);
        }
    }
    for name in &sources {
        build.file(dir.join(name));
    }
    build.compile("zarn_oracle_core");
    println!("cargo:rustc-env=ZARN_ORACLE_CORE_DIGEST={digest:016x}");
    println!("cargo:rerun-if-changed=shim.cpp");
    println!("cargo:rerun-if-changed=build.rs");
}
