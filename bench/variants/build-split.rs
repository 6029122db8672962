//! Build-time experiment: every src/*.cpp as its own translation unit, at
//! -O1 without debug info, through cc; with cc's `parallel` feature the
//! compiles run concurrently, as many as cargo's jobserver allows.

use std::{env, fs, path::PathBuf};

fn main() {
    let root = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let mut sources: Vec<PathBuf> = fs::read_dir(root.join("src"))
        .unwrap()
        .map(|e| e.unwrap().path())
        .filter(|p| p.extension().map_or(false, |e| e == "cpp"))
        .collect();
    sources.sort();
    for s in &sources {
        println!("cargo:rerun-if-changed={}", s.display());
    }
    cc::Build::new()
        .cpp(true)
        .std("c++17")
        .warnings(true)
        .extra_warnings(true)
        .include(root.join("src"))
        .files(&sources)
        .opt_level(1)
        .debug(false)
        .compile("zarn_core");
    println!("cargo:rerun-if-changed=build.rs");
}
