//! Compile-fail cases pin every failure message as the compiler prints it;
//! pass cases compile and run small user crates. `ZARN_BLESS=1` rewrites
//! the expected `.stderr` files, as it rewrites every golden of the
//! repository (it sets trybuild's own switch, `TRYBUILD=overwrite`).

#[test]
fn ui() {
    if std::env::var_os("ZARN_BLESS").map_or(false, |v| !v.is_empty()) {
        std::env::set_var("TRYBUILD", "overwrite");
    }
    let t = trybuild::TestCases::new();
    t.compile_fail("tests/ui/*.rs");
    t.pass("tests/ui/pass/*.rs");
}
