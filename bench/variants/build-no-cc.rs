//! Build-time experiment: the core as one translation unit that includes
//! every src/*.cpp, at -O1 without debug info, compiled by running the C++
//! compiler and `ar` directly, with no build dependency. Measures what the
//! `cc` crate itself costs a clean build.

use std::{env, fs, path::PathBuf, process::Command};

fn run(cmd: &mut Command) {
    let status = cmd.status().expect("the tool runs");
    assert!(status.success(), "{:?} failed", cmd);
}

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
    let cxx = env::var("CXX").unwrap_or_else(|_| "c++".to_owned());
    let obj = out.join("zarn_core_unity.o");
    run(Command::new(&cxx)
        .args(["-O1", "-fPIC", "-ffunction-sections", "-fdata-sections", "-std=c++17"])
        .args(["-Wall", "-Wextra"])
        .arg("-I")
        .arg(root.join("src"))
        .arg("-c")
        .arg(&file)
        .arg("-o")
        .arg(&obj));
    let lib = out.join("libzarn_core.a");
    let _ = fs::remove_file(&lib);
    run(Command::new("ar").arg("crs").arg(&lib).arg(&obj));
    println!("cargo:rustc-link-search=native={}", out.display());
    println!("cargo:rustc-link-lib=static=zarn_core");
    println!("cargo:rustc-link-lib=stdc++");
    println!("cargo:rerun-if-changed=build.rs");
}
