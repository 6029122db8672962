//! Compiles the C++ core that does all of the expansion work.

const SOURCES: &[&str] = &[
    "src/lib.cpp",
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
];

fn main() {
    let mut build = cc::Build::new();
    build
        .cpp(true)
        .std("c++17")
        .warnings(true)
        .extra_warnings(true)
        .files(SOURCES)
        .include("src");
    // The core is small and runs once per derive use; a little optimisation
    // pays for itself, more would only lengthen the user's clean build.
    build.opt_level(1);
    build.compile("zarn_core");
    for path in SOURCES.iter().chain(HEADERS) {
        println!("cargo:rerun-if-changed={path}");
    }
    println!("cargo:rerun-if-changed=build.rs");
}
