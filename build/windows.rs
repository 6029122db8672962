//! The Windows path: `cc`, a build dependency on Windows only, finds MSVC
//! (or MinGW) and its environment and builds the core as one unit.

/// One translation unit of every source, built by `cc`, which finds
/// MSVC (or MinGW) and its environment: the last source, with the
/// others included before it in order (`/FI`, `-include`), so that no
/// generated file stands between the sources and a compiler cache.
pub fn main() {
    let manifest = std::env::var("CARGO_MANIFEST_DIR").expect("cargo sets CARGO_MANIFEST_DIR");
    let src = std::path::Path::new(&manifest).join("src");
    let mut sources = Vec::new();
    for line in super::SOURCES.lines().filter(|l| !l.starts_with('#')) {
        for n in line.split_whitespace() {
            let path = src.join(n);
            sources.push(
                path.to_str()
                    .expect("the sources' path is UTF-8")
                    .to_owned(),
            );
        }
    }
    let (last, first) = sources
        .split_last()
        .expect("src/sources.txt lists the sources");
    let mut build = cc::Build::new();
    build
        .cpp(true)
        .std("c++17")
        .include(&src)
        .debug(false)
        .warnings(false);
    let msvc = build.get_compiler().is_like_msvc();
    for path in first {
        if msvc {
            build.flag(&format!("/FI{path}"));
        } else {
            build.flag("-include");
            build.flag(path);
        }
    }
    build.file(last);
    // Unoptimised, as on Unix, where the compiler inlines the core's
    // small accessors regardless; MSVC inlines nothing at /Od.
    if msvc {
        build.opt_level(1);
    } else {
        build.opt_level(0);
    }
    build.compile("zarn_core");
    println!("cargo:rerun-if-changed=src");
    println!("cargo:rerun-if-changed=build.rs");
}
