//! Compile-fail cases pin every failure message as the compiler prints it;
//! pass cases compile and run small user crates.

#[test]
fn ui() {
    let t = trybuild::TestCases::new();
    t.compile_fail("tests/ui/*.rs");
    t.pass("tests/ui/pass/first_attribute_decides.rs");
}

/// `1 << 4` as a discriminant: the item parser takes the second `<` of
/// `<<` for the start of generic arguments and reports "unclosed `<`".
#[test]
#[ignore = "zarn-derive rejects `<<` in a discriminant expression with \"unclosed `<`\""]
fn shift_in_discriminant() {
    trybuild::TestCases::new().pass("tests/ui/pass/shift_discriminant.rs");
}
