//! Build-time experiment: every src/*.cpp as its own translation unit, at
//! -O1 without debug info, up to NUM_JOBS compiles at once, the C++ compiler
//! and `ar` run directly, no build dependency: the fastest clean build this
//! layout of the core allows.

use std::{env, fs, path::PathBuf, process::Command};

fn main() {
    let root = PathBuf::from(env::var("CARGO_MANIFEST_DIR").unwrap());
    let out = PathBuf::from(env::var("OUT_DIR").unwrap());
    let jobs: usize = env::var("NUM_JOBS").ok().and_then(|j| j.parse().ok()).unwrap_or(1).max(1);
    let mut sources: Vec<PathBuf> = fs::read_dir(root.join("src"))
        .unwrap()
        .map(|e| e.unwrap().path())
        .filter(|p| p.extension().map_or(false, |e| e == "cpp"))
        .collect();
    sources.sort();
    let cxx = env::var("CXX").unwrap_or_else(|_| "c++".to_owned());
    let mut objects = Vec::new();
    let mut running = Vec::new();
    for s in &sources {
        println!("cargo:rerun-if-changed={}", s.display());
        let obj = out.join(s.file_name().unwrap()).with_extension("o");
        if running.len() == jobs {
            let mut child: std::process::Child = running.remove(0);
            assert!(child.wait().unwrap().success());
        }
        running.push(
            Command::new(&cxx)
                .args(["-O1", "-fPIC", "-ffunction-sections", "-fdata-sections", "-std=c++17"])
                .args(["-Wall", "-Wextra"])
                .arg("-I")
                .arg(root.join("src"))
                .arg("-c")
                .arg(s)
                .arg("-o")
                .arg(&obj)
                .spawn()
                .expect("the compiler runs"),
        );
        objects.push(obj);
    }
    for mut child in running {
        assert!(child.wait().unwrap().success());
    }
    let lib = out.join("libzarn_core.a");
    let _ = fs::remove_file(&lib);
    let status = Command::new("ar").arg("crs").arg(&lib).args(&objects).status().unwrap();
    assert!(status.success());
    println!("cargo:rustc-link-search=native={}", out.display());
    println!("cargo:rustc-link-lib=static=zarn_core");
    println!("cargo:rustc-link-lib=stdc++");
    println!("cargo:rerun-if-changed=build.rs");
}
