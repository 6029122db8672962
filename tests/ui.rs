//! Compile-fail cases pin every failure message as the compiler prints it;
//! pass cases compile and run small user crates.

#[test]
fn ui() {
    let t = trybuild::TestCases::new();
    t.compile_fail("tests/ui/*.rs");
    t.pass("tests/ui/pass/*.rs");
}
