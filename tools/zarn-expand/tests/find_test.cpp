// Which items the tool finds, which of their derives are ours, and the
// records each derive receives.
#include <gtest/gtest.h>

#include <ostream>  // naming the cases
#include <string>
#include <vector>

#include "expand_tool.hpp"

namespace {

using zd_tool::FoundItem;

// Checks the search for items that carry one of our derives, the range of records each item
// covers, and the records handed to each derive. Sources are lexed here, `find_items` yields the
// items, and `item_input` builds a derive's input from an item and the index of a derive
// attribute. Items and inputs refer to records by their index in the lexed source, so that source
// has to stay at hand while they are used. A lexing error is reported with EXPECT, since
// GoogleTest's ASSERT cannot be used in a function that returns a value.
zd::Lexed lexed_ok(const std::string &source) {
    zd::Lexed lexed = zd::lex(source);
    EXPECT_TRUE(lexed.ok()) << lexed.error;
    return lexed;
}

// "Name:Derive,Derive Name:Derive" for the items found in `source`.
std::string summary(const std::string &source) {
    const zd::Lexed lexed = lexed_ok(source);
    std::string s;
    // Items come in source order, and one without any of our derives is not reported at all. An
    // empty summary therefore means that nothing was found.
    for (const FoundItem &item : zd_tool::find_items(lexed)) {
        if (!s.empty()) s += ' ';
        s += item.name + ":";
        for (size_t k = 0; k < item.derives.size(); ++k) {
            if (k) s += ',';
            s += zd_tool::derive_name(item.derives[k].id);
        }
    }
    return s;
}

// The records a derive of the item's attribute `attr` receives, dumped.
std::string input_dump(const zd::Lexed &lexed, const FoundItem &item, uint32_t attr) {
    // `attr` is an index into the item's `derive_attrs`, not a record index. The new records keep
    // their text offsets into the source's text, which is why the view below is given
    // `lexed.text`.
    const zd_tool::ItemInput in = zd_tool::item_input(lexed, item, attr);
    const zd::Input view(in.tokens.data(), in.tokens.size(), lexed.text.data(), lexed.text.size());
    EXPECT_TRUE(view.valid());
    return zd::dump(view);
}

struct FindCase {
    const char *what;
    const char *source;
    // The expected result in the form `summary` builds, such as `A:Zero` or `L:Zero K:One`; empty
    // when no item may be found.
    const char *found;
};

// Shown by GoogleTest for a failing case.
void PrintTo(const FindCase &c, std::ostream *os) { *os << c.what; }

// Beyond plain items, the rows fix where the search goes and where it stops. It enters modules,
// function bodies, impl blocks and the body of an item already found, but not the body of a macro.
// So `m! { ... }` hides a derive, while `!{ ... }` after `=` is a negated block and is searched. A
// derive counts by the last segment of its path: `zarn_derive::Zero` is ours, `Zero::Other` is
// not.
const FindCase find_cases[] = {
    {"plain name", "#[derive(Zero)] struct A(f64);", "A:Zero"},
    {"other derives are ignored", "#[derive(Debug, Clone)] struct A(f64);", ""},
    {"no attribute", "struct A(f64); enum B { X }", ""},
    {"paths ending in one of ours",
     "#[derive(Debug, zarn_derive::Zero, ::zarn_derive::One, Clone)] struct A(f64);", "A:Zero,One"},
    {"a path whose last segment is not ours", "#[derive(Zero::Other)] struct A(f64);", ""},
    {"several derive attributes in source order",
     "#[derive(Float)] #[doc = \"x\"] #[derive(Debug, Signed)] #[repr(C)] struct A(f64);",
     "A:Float,Signed"},
    {"trailing comma and line breaks", "#[derive(\n    Zero,\n    One,\n)]\nstruct A(f64);",
     "A:Zero,One"},
    {"all ten",
     "#[derive(FromPrimitive, ToPrimitive, ZarnOps, ZarnCast, Zero, One, Zarn, Float, "
     "Signed, Unsigned)] struct A(f64);",
     "A:FromPrimitive,ToPrimitive,ZarnOps,ZarnCast,Zero,One,Zarn,Float,Signed,Unsigned"},
    {"enum and union", "#[derive(ToPrimitive)] enum E { A } #[derive(Unsigned)] union U { a: u8 }",
     "E:ToPrimitive U:Unsigned"},
    {"visibilities",
     "#[derive(Zero)] pub struct A(f64); #[derive(Zero)] pub(crate) struct B(f64); "
     "#[derive(Zero)] pub(in crate::m) enum C {}",
     "A:Zero B:Zero C:Zero"},
    {"doc comments and zarn_traits around the derive",
     "/// Docs.\n#[derive(Zero)]\n/// More.\n#[zarn_traits = \"t\"]\nstruct A(f64);", "A:Zero"},
    {"nested modules", "mod a { pub mod b { #[derive(Float)] pub struct M(f64); } }", "M:Float"},
    {"function bodies, impl blocks and blocks",
     "impl X { fn f() { let _ = { #[derive(Zero)] struct L(u8); 1 }; } } "
     "fn g() { #[derive(One)] struct K(u8); }",
     "L:Zero K:One"},
    {"an item inside another item's body, after it",
     "#[derive(ToPrimitive)] enum E { A = { #[derive(Zero)] struct In(u8); 0 } }",
     "E:ToPrimitive In:Zero"},
    {"a derive on a function is not an item", "#[derive(Zero)] fn f() {}", ""},
    {"nor on an impl, a trait or a type alias",
     "#[derive(Zero)] impl A {} #[derive(Zero)] trait T {} #[derive(Zero)] type X = u8;", ""},
    {"the function ends the attribute run", "#[derive(Zero)] fn f() {} struct A(f64);", ""},
    {"an inner attribute is not part of the run",
     "#![derive(Zero)] struct A(f64); mod m { #![allow(x)] #[derive(One)] struct B(f64); }",
     "B:One"},
    {"macro templates and invocation bodies are not searched",
     "macro_rules! m { ($n:ident) => { #[derive(Zero)] struct $n(f64); }; } "
     "m! { #[derive(Zero)] struct A(f64); } vec![{ #[derive(One)] struct B(f64); }];",
     ""},
    {"a negated group is not a macro body",
     "fn f() { if !(true) {} let _ = !{ #[derive(Zero)] struct A(f64); true }; }", "A:Zero"},
    {"derive behind cfg_attr is not read", "#[cfg_attr(all(), derive(Zero))] struct A(f64);", ""},
    {"a raw name", "#[derive(Zero)] struct r#A(f64);", "r#A:Zero"},
    {"generics with an arrow and a brace, then a where clause",
     "#[derive(Zero)] struct F<T: Fn() -> u8, const N: usize = { 3 }>(T) where T: Copy;"
     " #[derive(One)] struct G(u8);",
     "F:Zero G:One"},
};

class Find : public testing::TestWithParam<FindCase> {};

// Each row is a test of its own, so one failing row does not keep the others from running.
TEST_P(Find, Items) {
    const FindCase &c = GetParam();
    EXPECT_EQ(summary(c.source), c.found) << c.what << "\n" << c.source;
}

// `ValuesIn` takes the whole array, so a row added to the table is run without further changes
// here.
INSTANTIATE_TEST_SUITE_P(Cases, Find, testing::ValuesIn(find_cases));

// The first three sources have angle brackets or trailing code that could mislead a search for the
// end. In `A<T: Fn() -> u8>(T)` the `>` of the arrow must not close the parameter list, and in
// `Into<Vec<u8>>` two closers are written together before the body.
TEST(FindItem, ExtentStopsAtTheItemsEnd) {
    // Each item ends at its own `;` or body; what follows belongs to no item.
    const char *const sources[][2] = {
        {"#[derive(Zero)] struct A<T: Fn() -> u8>(T) where T: Copy; fn f() {}",
         "# [ derive ( Zero ) ] struct A < T : Fn ( ) -> u8 > ( T ) where T : Copy ;"},
        {"#[derive(Zero)] pub struct A { x: u8 } impl A {}",
         "# [ derive ( Zero ) ] pub struct A { x : u8 }"},
        {"#[derive(Zero)] enum E<T> where T: Into<Vec<u8>> { A(T) } const X: u8 = 0;",
         "# [ derive ( Zero ) ] enum E < T > where T : Into < Vec < u8 >> { A ( T ) }"},
        {"#[derive(Zero)] struct A;struct B;", "# [ derive ( Zero ) ] struct A ;"},
    };
    for (const auto &c : sources) {
        const zd::Lexed lexed = lexed_ok(c[0]);
        const std::vector<FoundItem> items = zd_tool::find_items(lexed);
        // This must be an ASSERT, because `items[0]` is read next and would be out of bounds on an
        // empty result.
        ASSERT_EQ(items.size(), 1u) << c[0];
        // `begin` and `end` are record indices with `end` exclusive. The range starts at the `#`
        // of the derive attribute and includes the closing `;` or brace.
        std::vector<zd_token> range(lexed.tokens.begin() + items[0].begin,
                                    lexed.tokens.begin() + items[0].end);
        EXPECT_EQ(
            zd::dump(zd::Input(range.data(), range.size(), lexed.text.data(), lexed.text.size())),
            c[1])
            << c[0];
    }
}

TEST(ItemInput, DeriveAttributesGoUpToTheDerivesOwn) {
    // As the compiler hands them over: the derives of the first attribute
    // still see the second one, those of the second see neither; every
    // other attribute and the doc comment stay where they are.
    const zd::Lexed lexed =
        lexed_ok("/// Doc.\n#[derive(Zero)]\n#[zarn_traits = \"t\"]\n#[derive(Clone, One)]\n"
                 "#[repr(C)]\npub struct A(u8);");
    const std::vector<FoundItem> items = zd_tool::find_items(lexed);
    ASSERT_EQ(items.size(), 1u);
    const FoundItem &item = items[0];
    ASSERT_EQ(item.derive_attrs.size(), 2u);
    // Two uses, `Zero` and `One`: `Clone` is not ours and gets no entry, although it stays in the
    // attribute's records.
    ASSERT_EQ(item.derives.size(), 2u);
    EXPECT_EQ(item.derives[0].attr, 0u);
    EXPECT_EQ(item.derives[1].attr, 1u);
    // For `Zero`, only the first derive attribute is taken out; the second stays whole, `Clone`
    // included. For `One`, index 1, both are gone.
    EXPECT_EQ(input_dump(lexed, item, item.derives[0].attr),
              "# [ doc = \" Doc.\" ] # [ zarn_traits = \"t\" ] # [ derive ( Clone , One ) ] "
              "# [ repr ( C ) ] pub struct A ( u8 ) ;");
    EXPECT_EQ(
        input_dump(lexed, item, item.derives[1].attr),
        "# [ doc = \" Doc.\" ] # [ zarn_traits = \"t\" ] # [ repr ( C ) ] pub struct A ( u8 ) ;");
}

TEST(ItemInput, RecordsMapBackToTheSource) {
    const std::string source = "mod m {\n    #[derive(zarn_derive::Zero)]\n    struct Z(f64);\n}\n";
    const zd::Lexed lexed = lexed_ok(source);
    const std::vector<FoundItem> items = zd_tool::find_items(lexed);
    ASSERT_EQ(items.size(), 1u);
    const FoundItem &item = items[0];
    EXPECT_EQ(item.name, "Z");
    // The path, for the failure's position: all of `zarn_derive::Zero`.
    const zd_tool::DeriveUse &use = item.derives.at(0);
    // `path_end` is exclusive, so the last record of the path is the one before it. `lo` and `hi`
    // are byte offsets into the source, and `hi` is exclusive too.
    const uint32_t lo = lexed.spans[use.path_begin].lo, hi = lexed.spans[use.path_end - 1].hi;
    EXPECT_EQ(source.substr(lo, hi - lo), "zarn_derive::Zero");
    const zd_tool::Location at = zd_tool::locate(source, lo);
    EXPECT_EQ(at.line, 2u);
    EXPECT_EQ(at.col, 14u);
    // Every record handed over is the source record it says it is.
    const zd_tool::ItemInput in = zd_tool::item_input(lexed, item, 0);
    // The two vectors run in parallel: `source[k]` is the index in `lexed.tokens` of the record
    // that `tokens[k]` was taken from.
    ASSERT_EQ(in.tokens.size(), in.source.size());
    ASSERT_FALSE(in.tokens.empty());
    // The item's only attribute is the derive being expanded, and it is left out, so the input
    // begins at `struct`.
    EXPECT_TRUE(lexed.input().is_ident(in.source.front(), "struct"));
    for (size_t k = 0; k < in.tokens.size(); ++k) {
        EXPECT_EQ(in.tokens[k].kind, lexed.tokens[in.source[k]].kind);
        // Offsets must not be renumbered when records are dropped, or names would be read from the
        // wrong place in the text.
        EXPECT_EQ(in.tokens[k].text_off, lexed.tokens[in.source[k]].text_off);
    }
}

}  // namespace
