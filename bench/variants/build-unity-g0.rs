//! Build-time experiment: the core compiled as a single translation unit
//! that includes every src/*.cpp, at -O1 and without debug info.

use std::{env, fs, path::PathBuf};

fn main() {
    let root = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let out = PathBuf::from(env::var("OUT_DIR").unwrap());
    let mut sources: Vec<PathBuf> = fs::read_dir(root.join("src"))
        .unwrap()
        .map(|e| e.unwrap().path())
        .filter(|p| p.extension().map_or(false, |e| e == "cpp"))
        .collect();
    sources.sort();
    let mut unity = String::new();
    for s in &sources {
        unity.push_str(&format!("#include \"{}\"\n", s.display()));
        println!("cargo:rerun-if-changed={}", s.display());
    }
    let file = out.join("zarn_core_unity.cpp");
    fs::write(&file, unity).unwrap();
    cc::Build::new()
        .cpp(true)
        .std("c++17")
        .warnings(true)
        .extra_warnings(true)
        .include(root.join("src"))
        .file(&file)
        .opt_level(1)
        .debug(false)
        .compile("zarn_core");
    println!("cargo:rerun-if-changed=build.rs");
}
