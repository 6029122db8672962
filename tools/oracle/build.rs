//! Compiles the core's parser (tokens.cpp and parse.cpp of the repository's
//! src/, or of the directory named by ZARN_ORACLE_CORE, to test another
//! checkout) with the oracle's C entry (shim.cpp), and records a digest of
//! the parser's sources so that a report says which parser it tested.

use std::path::PathBuf;

const CORE: &[&str] = &["tokens.cpp", "parse.cpp"];
const HEADERS: &[&str] = &["wire.hpp", "tokens.hpp", "item.hpp"];

fn main() {
    println!("cargo:rerun-if-env-changed=ZARN_ORACLE_CORE");
    let dir = std::env::var_os("ZARN_ORACLE_CORE")
        .map(PathBuf::from)
        .unwrap_or_else(|| PathBuf::from("../../src"));
    let mut build = cc::Build::new();
    build
        .cpp(true)
        .std("c++17")
        .warnings(true)
        .extra_warnings(true)
        .file("shim.cpp")
        .include(&dir);
    // FNV-1a over the parser's sources: stable, and enough to tell two
    // versions apart in a report.
    let mut digest: u64 = 0xcbf2_9ce4_8422_2325;
    for name in CORE.iter().chain(HEADERS) {
        let path = dir.join(name);
        println!("cargo:rerun-if-changed={}", path.display());
        let bytes = std::fs::read(&path).unwrap_or_else(|e| panic!("{}: {e}", path.display()));
        for b in bytes {
            digest = (digest ^ b as u64).wrapping_mul(0x0100_0000_01b3);
        }
        if name.ends_with(".cpp") {
            build.file(&path);
        }
    }
    build.compile("zarn_oracle_core");
    println!("cargo:rustc-env=ZARN_ORACLE_CORE_DIGEST={digest:016x}");
    println!("cargo:rerun-if-changed=shim.cpp");
    println!("cargo:rerun-if-changed=build.rs");
}
