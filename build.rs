//! Compiles the C++ core that does all of the expansion work.

const SOURCES: &[&str] = &[
    "src/lib.cpp",
    "src/frame.cpp",
    "src/conversion.cpp",
    "src/forwarding.cpp",
    "src/parse.cpp",
    "src/tokens.cpp",
];

const HEADERS: &[&str] = &[
    "src/wire.hpp",
    "src/tokens.hpp",
    "src/item.hpp",
    "src/frame.hpp",
    "src/expanders.hpp",
    "src/unicode.hpp",
];

fn main() {
    // One translation unit that includes every source: the standard headers
    // are parsed once instead of once per file, which roughly halves the
    // core's share of a clean build.
    let manifest = std::env::var("CARGO_MANIFEST_DIR").expect("cargo sets CARGO_MANIFEST_DIR");
    let out = std::env::var("OUT_DIR").expect("cargo sets OUT_DIR");
    let unity = std::path::Path::new(&out).join("zarn_core.cpp");
    let mut text = String::new();
    for source in SOURCES {
        text.push_str(&format!("#include \"{}/{}\"\n", manifest, source));
    }
    std::fs::write(&unity, text).expect("OUT_DIR is writable");

    let mut build = cc::Build::new();
    build
        .cpp(true)
        .std("c++17")
        .warnings(true)
        .extra_warnings(true)
        .file(&unity)
        .include("src");
    // Every user pays for this compile on a clean build, while the core's
    // run time is a few microseconds per derive use: -Og compiles in half
    // the time of -O1 and runs only 1.2-1.6x slower. Debug info would only
    // lengthen the build; nobody reads it in a dependency.
    build.opt_level_str("g").debug(false);
    build.compile("zarn_core");
    for path in SOURCES.iter().chain(HEADERS) {
        println!("cargo:rerun-if-changed={path}");
    }
    println!("cargo:rerun-if-changed=build.rs");
}
