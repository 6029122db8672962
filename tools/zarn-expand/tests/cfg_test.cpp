// Conditional compilation as the compiler applies it before a derive runs:
// the configured records of a source, in the lexer's one-line dump form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expand_tool.hpp"

namespace {

// Table-driven checks of how a lexed source is reduced to the records that hold under a set of cfg
// options, plus checks of how that set is filled. A row's options go through `add_cfg` into a
// `CfgSet`, its source through `lex` and `configure`, and the result is compared with the row's
// expected text. That text is itself lexed and dumped, so `struct B ;` matches a source that wrote
// `struct B;`. The remaining tests cover the option syntax and the options read from a `rustc`
// program.
struct Case {
    const char *name;
    const char *source;
    // Each entry is one option as `add_cfg` takes it, either a bare name or `name="value"`. An
    // empty list makes every plain option false, while `all()` still holds and `any()` still
    // fails.
    std::vector<const char *> cfg;  // options that hold
    const char *configured;
};

// The rows pin an asymmetry: a cfg that holds disappears from an item but stays on a variant,
// field or generic parameter. A removed element takes its own following comma, and the comma
// before it stays. With `x` set, `A, B, C = 3, D` loses `A` and `D` and becomes `B, C = 3,`,
// trailing comma included.
const Case cases[] = {
    {"a false item goes", "#[cfg(any())] struct A; struct B;", {}, "struct B ;"},
    {"a false module goes with its items",
     "#[cfg(any())] mod m { #[derive(Zero)] struct A(f64); } struct B;",
     {},
     "struct B ;"},
    {"an item's own cfg that holds is gone",
     "#[cfg(all())] #[doc = \"d\"] struct A;",
     {},
     "#[doc = \"d\"] struct A ;"},
    {"variants: false ones go, true ones keep their cfg",
     "enum E { #[cfg(any())] A, #[cfg(x)] B, C = 3, #[cfg(not(x))] D }",
     {"x"},
     "enum E { #[cfg(x)] B, C = 3, }"},
    {"fields of a tuple struct, feature on",
     "struct M(#[cfg(feature = \"wide\")] f64, #[cfg(not(feature = \"wide\"))] f32);",
     {"feature=\"wide\""},
     "struct M(#[cfg(feature = \"wide\")] f64,);"},
    {"fields of a tuple struct, feature off",
     "struct M(#[cfg(feature = \"wide\")] f64, #[cfg(not(feature = \"wide\"))] f32);",
     {},
     "struct M(#[cfg(not(feature = \"wide\"))] f32);"},
    {"named fields with commas inside angles",
     "struct S { #[cfg(any())] a: HashMap<K, V>, b: Vec<(u8, u8)> }",
     {},
     "struct S { b: Vec<(u8, u8)> }"},
    {"the fields of a variant",
     "enum E { A { #[cfg(any())] x: u8, y: u8 }, B(#[cfg(false)] u8) }",
     {},
     "enum E { A { y: u8 }, B() }"},
    {"a where clause with parentheses before the body",
     "struct S<F> where F: Fn(u8) -> u8 { #[cfg(any())] a: u8, b: F }",
     {},
     "struct S<F> where F: Fn(u8) -> u8 { b: F }"},
    {"a where clause after a tuple body",
     "struct T<F>(#[cfg(any())] u8, F) where F: Copy;",
     {},
     "struct T<F>(F) where F: Copy;"},
    {"generic parameters: false ones go, with commas inside their angles",
     "struct G<'b, #[cfg(any())] 'a, T: Tr<A, B>, #[cfg(x)] U = Vec<u8>, #[cfg(any())] const N: "
     "usize = 3>(T) where T: Copy;",
     {"x"},
     "struct G<'b, T: Tr<A, B>, #[cfg(x)] U = Vec<u8>, >(T) where T: Copy;"},
    {"a cfg_attr on a generic parameter",
     "enum E<U, #[cfg_attr(all(), cfg(any()))] T> { A(U) }",
     {},
     "enum E<U, > { A(U) }"},
    {"cfg_attr with several attributes",
     "#[cfg_attr(all(), zarn_traits = \"zt\", doc = \"a\")] struct A;",
     {},
     "#[zarn_traits = \"zt\"] #[doc = \"a\"] struct A ;"},
    {"a false cfg_attr goes",
     "#[cfg_attr(any(), zarn_traits = \"zt\")] struct A;",
     {},
     "struct A ;"},
    {"nested cfg_attr",
     "#[cfg_attr(all(), cfg_attr(x, doc = \"in\"), doc = \"out\")] struct A;",
     {"x"},
     "#[doc = \"in\"] #[doc = \"out\"] struct A ;"},
    {"a derive behind cfg_attr",
     "#[cfg_attr(unix, derive(Zero))] struct A(f64);",
     {"unix"},
     "#[derive(Zero)] struct A(f64);"},
    {"a cfg behind cfg_attr removes",
     "enum E { #[cfg_attr(all(), cfg(any()))] A, B }",
     {},
     "enum E { B }"},
    {"an inner cfg_attr",
     "#![cfg_attr(all(), allow(dead_code))] struct A;",
     {},
     "#![allow(dead_code)] struct A ;"},
    {"name-value pairs and literals",
     "enum E { #[cfg(panic = \"unwind\")] A, #[cfg(panic = \"abort\")] B, #[cfg(true)] C, "
     "#[cfg(false)] D }",
     {"panic=\"unwind\""},
     "enum E { #[cfg(panic = \"unwind\")] A, #[cfg(true)] C, }"},
    {"all, any and not nest",
     "enum E { #[cfg(all(x, any(y, not(z))))] A, #[cfg(any(all(), z))] B, #[cfg(all(x, z))] C }",
     {"x"},
     "enum E { #[cfg(all(x, any(y, not(z))))] A, #[cfg(any(all(), z))] B, }"},
    {"a predicate the compiler rejects counts as false",
     "#[cfg(x(y))] struct A; struct B;",
     {"x"},
     "struct B ;"},
    {"macro bodies are not configured",
     "m! { #[cfg(any())] struct A; }",
     {},
     "m! { #[cfg(any())] struct A; }"},
};

// All rows run inside this one test, so a failed ASSERT ends the loop and leaves later rows
// unchecked, while a failed EXPECT lets them run. The row's name in the message tells which one
// failed.
TEST(Configure, AsTheCompilerDoes) {
    for (const Case &c : cases) {
        // A fresh set for each row keeps one row's options from holding in the next.
        zd_tool::CfgSet set;
        for (const char *spec : c.cfg) ASSERT_TRUE(zd_tool::add_cfg(set, spec)) << spec;
        const zd::Lexed lexed = zd::lex(c.source);
        ASSERT_TRUE(lexed.ok()) << c.name;
        const zd::Lexed configured = zd_tool::configure(lexed, set);
        EXPECT_EQ(zd::dump(configured), zd::dump(zd::lex(c.configured))) << c.name;
        // Every record still points into the written source.
        ASSERT_EQ(configured.spans.size(), configured.tokens.size()) << c.name;
        // `hi` is an exclusive end offset, so it may equal the source's length but not exceed it.
        for (const zd::LexedSpan &s : configured.spans)
            EXPECT_LE(s.hi, std::string(c.source).size()) << c.name;
    }
}

// Accepted are a lone name and a name with a quoted value, with or without spaces around the `=`.
TEST(Configure, OptionsInRustcsSyntax) {
    zd_tool::CfgSet set;
    EXPECT_TRUE(zd_tool::add_cfg(set, "unix"));
    EXPECT_TRUE(zd_tool::add_cfg(set, "feature=\"wide\""));
    EXPECT_TRUE(zd_tool::add_cfg(set, "target_os = \"linux\""));
    EXPECT_TRUE(set.has("unix"));
    EXPECT_TRUE(set.has("feature", "wide"));
    EXPECT_TRUE(set.has("target_os", "linux"));
    // A pair does not set its bare name: after `feature="wide"`, `cfg(feature)` is still false.
    EXPECT_FALSE(set.has("feature"));
    EXPECT_FALSE(set.has("feature", "narrow"));
    // In turn: an unquoted value, two words, a literal without a name, nothing at all, a path, and
    // a value that is not a string.
    for (const char *bad : {"feature=wide", "a b", "\"x\"", "", "a::b", "x = 1"})
        EXPECT_FALSE(zd_tool::add_cfg(set, bad)) << bad;
}

TEST(Configure, TheHostsOptionsComeFromRustc) {
    zd_tool::CfgSet set;
    // A machine without `rustc` skips the test instead of failing it, which also skips the check
    // of the missing program below.
    if (!zd_tool::rustc_cfg("rustc", set)) GTEST_SKIP() << "rustc is not installed";
    EXPECT_TRUE(set.has("debug_assertions"));
    EXPECT_TRUE(set.has("panic", "unwind"));
    zd_tool::CfgSet none;
    EXPECT_FALSE(zd_tool::rustc_cfg("zarn-no-such-program", none));
    // A failed query must leave the set empty, in both its bare names and its name-value pairs.
    EXPECT_TRUE(none.names.empty() && none.pairs.empty());
}

}  // namespace
