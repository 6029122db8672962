// The output of every derive, token by token, against the token goldens;
// how the output of one item relates to that of another (the wrapper, the
// attribute's shapes, deprecation, generics); the failure messages and the
// order in which they are reported; the spans of copied and created tokens.
#include <gtest/gtest.h>
#include <stdlib.h>  // getenv, for ZARN_BLESS

#include <cstdio>     // std::remove
#include <fstream>    // the golden file
#include <iterator>   // reading the file back
#include <stdexcept>  // what blessing throws
#include <string>
#include <vector>

#include "frame.hpp"
#include "testing/expand.hpp"
#include "testing/messages.hpp"

using zd_testing::expand;
using zd_testing::Expansion;
using zd_testing::Token;

namespace {

// Replaces every occurrence of `from` in `s`.
std::string replace_all(std::string s, const std::string &from, const std::string &to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

uint32_t record_of(const Expansion &e, const std::string &text) {
    for (uint32_t i = 0; i < e.lexed.tokens.size(); ++i) {
        const zd_token &t = e.lexed.tokens[i];
        if ((t.kind == ZD_IDENT || t.kind == ZD_LITERAL) &&
            e.lexed.text.compare(t.text_off, t.text_len, text) == 0)
            return i;
    }
    ADD_FAILURE() << "no record " << text;
    return 0;
}

const char *const newtype_only = zd_testing::newtype_only_message;
const char *const not_a_str = zd_testing::not_a_str_message;

// ---------------------------------------------------------------------------
// The token goldens: tests/goldens/expansions.txt holds cases, each a line
// `Derive: item` and below it, indented by four spaces, the derive's output
// in template notation, or `failed: message`. Run with ZARN_BLESS=1 to
// rewrite the outputs after an intended change; write a case's first line
// and bless to add one.

struct GoldenCase {
    std::string derive;
    std::string source;
    std::string expected;  // empty until blessed
};

std::string golden_output(const GoldenCase &c) {
    const Expansion e = expand(c.derive, c.source);
    return e.ok() ? e.text() : "failed: " + e.message;
}

// Writes the golden file at `path`: the preamble, then each case with its
// output. Every output is computed before the file is opened, so a case that
// cannot be expanded (a derive that is not in ZD_DERIVES, a source that does
// not lex) throws and leaves the file as it was instead of cutting it short.
void write_golden(const std::string &path, const std::vector<std::string> &preamble,
                  const std::vector<GoldenCase> &cases) {
    std::string text;
    for (const std::string &l : preamble) text += l + '\n';
    for (const GoldenCase &c : cases)
        text += c.derive + ": " + c.source + "\n    " + golden_output(c) + "\n\n";
    std::ofstream out(path);
    out << text;
    if (!out.good()) throw std::runtime_error("cannot write " + path);
}

TEST(Golden, Expansions) {
    const std::string path = std::string(ZD_GOLDENS) + "/expansions.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << "cannot read " << path;
    std::vector<std::string> preamble;
    std::vector<GoldenCase> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("    ", 0) == 0 && !cases.empty()) {
            cases.back().expected = line.substr(4);
        } else if (line.empty() || line[0] == '#') {
            if (cases.empty()) preamble.push_back(line);
        } else {
            const size_t colon = line.find(": ");
            ASSERT_NE(colon, std::string::npos) << "not a case: " << line;
            cases.push_back({line.substr(0, colon), line.substr(colon + 2), ""});
        }
    }
    ASSERT_FALSE(cases.empty());
    // Every derive of ZD_DERIVES has a case, so that a new derive cannot go
    // without goldens; blessing cannot add them, only their outputs.
    for (const char *derive : zd::derive_names) {
        bool covered = false;
        for (const GoldenCase &c : cases) covered = covered || c.derive == derive;
        EXPECT_TRUE(covered) << "no case of " << derive << " in " << path << "; write a line `"
                             << derive << ": item` and bless";
    }
    const char *bless = getenv("ZARN_BLESS");
    if (bless && *bless) {
        write_golden(path, preamble, cases);
        return;
    }
    for (const GoldenCase &c : cases)
        EXPECT_EQ(golden_output(c), c.expected)
            << c.derive << ": " << c.source << " (ZARN_BLESS=1 rewrites " << path << ")";
}

// A case that throws while blessing leaves the golden file untouched.
TEST(Golden, BlessingACaseThatThrowsKeepsTheFile) {
    const std::string path = testing::TempDir() + "zarn_golden_bless.txt";
    const std::string kept = "Zero: struct A(u8);\n    kept\n\n";
    std::ofstream(path) << kept;
    const std::vector<GoldenCase> cases = {{"Zero", "struct A(u8);", ""},
                                           {"NoSuchDerive", "struct B(u8);", ""}};
    EXPECT_THROW(write_golden(path, {}, cases), std::invalid_argument);
    std::ifstream in(path);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, kept);
    // And a blessing that succeeds writes every case.
    write_golden(path, {"# preamble"}, {cases[0]});
    std::ifstream again(path);
    const std::string written((std::istreambuf_iterator<char>(again)),
                              std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "# preamble\nZero: struct A(u8);\n    " + golden_output(cases[0]) + "\n\n");
    std::remove(path.c_str());
}

// ---------------------------------------------------------------------------
// The trait-crate path and the wrapper.

TEST(Wrapper, ExplicitPathIsBareWithTheLiteralSpan) {
    Expansion e = expand("Unsigned", "#[zarn_traits = \"other_traits\"] struct Celsius(u32);");
    ASSERT_TRUE(e.ok()) << e.message;
    ASSERT_EQ(e.host.idents.size(), 1u);
    EXPECT_EQ(e.tokens[1].text, "other_traits");
    EXPECT_TRUE(e.tokens[1].origin == Token::FromHost);
    EXPECT_EQ(e.tokens[1].span, record_of(e, "\"other_traits\""));
}

TEST(Wrapper, EveryTemplateTokenHasTheCallSiteSpanAndTheNameItsOwn) {
    Expansion e = expand("Signed", "struct Celsius(f64);");
    ASSERT_TRUE(e.ok()) << e.message;
    const uint32_t name = record_of(e, "Celsius");
    const uint32_t inner = record_of(e, "f64");
    for (const Token &p : e.tokens) {
        if (p.text == "Celsius") {
            EXPECT_EQ(p.origin, Token::Copy);
            EXPECT_EQ(p.span, name);
        } else if (p.text == "f64") {
            EXPECT_EQ(p.origin, Token::Copy);
            EXPECT_EQ(p.span, inner);
        } else {
            EXPECT_NE(p.origin, Token::Copy) << p.text;
            EXPECT_EQ(p.span, ZD_CALL_SITE) << p.text;
        }
    }
}

// The first `zarn_traits` attribute alone decides, and only its exact shape
// `zarn_traits = "identifier"` passes.
TEST(Wrapper, TraitsAttributeShapes) {
    struct Case {
        const char *attrs;
        const char *traits;   // expected path, or null when the derive fails
        const char *message;  // expected failure
    };
    const std::string bad_empty = zd_testing::invalid_ident_message("");
    const std::string bad_path = zd_testing::invalid_ident_message("a::b");
    const Case cases[] = {
        {"", "_zarn_traits", nullptr},
        {"#[zarn_traits = \"other_traits\"]", "other_traits", nullptr},
        {"#[zarn_traits = r\"other_traits\"]", "other_traits", nullptr},
        {"#[zarn_traits = r#\"other_traits\"#]", "other_traits", nullptr},
        {"#[zarn_traits = \"oth\\x65r\"]", "other", nullptr},
        {"#[zarn_traits = \"_zarn_traits\"]", "_zarn_traits", nullptr},
        {"#[zarn_traits = \"a\"] #[zarn_traits = \"b\"]", "a", nullptr},
        {"#[doc = \" x\"] #[zarn_traits = \"a\"]", "a", nullptr},
        {"#[other::zarn_traits = \"x\"]", "_zarn_traits", nullptr},
        {"#[::zarn_traits = \"x\"]", "_zarn_traits", nullptr},
        {"#[zarn_traits::x = \"x\"]", "_zarn_traits", nullptr},
        {"#[zarn_traits]", nullptr, not_a_str},
        {"#[zarn_traits(other_traits)]", nullptr, not_a_str},
        {"#[zarn_traits = other_traits]", nullptr, not_a_str},
        {"#[zarn_traits = 5]", nullptr, not_a_str},
        {"#[zarn_traits = b\"x\"]", nullptr, not_a_str},
        {"#[zarn_traits = c\"x\"]", nullptr, not_a_str},
        {"#[zarn_traits = \"x\"suffix]", nullptr, not_a_str},
        {"#[zarn_traits = 1 + 2]", nullptr, not_a_str},
        {"#[zarn_traits = 5] #[zarn_traits = \"b\"]", nullptr, not_a_str},
        {"#[zarn_traits = \"\"]", nullptr, bad_empty.c_str()},
        {"#[zarn_traits = \"a::b\"]", nullptr, bad_path.c_str()},
    };
    // The outputs for the default path and for an explicit one, which the
    // goldens pin.
    const Expansion wrapped_default = expand("Unsigned", "struct Celsius(u32);");
    const Expansion explicit_other =
        expand("Unsigned", "#[zarn_traits = \"other_traits\"] struct Celsius(u32);");
    for (const Case &c : cases) {
        Expansion e = expand("Unsigned", std::string(c.attrs) + " struct Celsius(u32);");
        if (c.traits) {
            ASSERT_TRUE(e.ok()) << c.attrs << ": " << e.message;
            const bool explicit_path = std::string(c.traits) != "_zarn_traits" ||
                                       std::string(c.attrs).find("\"_zarn") != std::string::npos;
            EXPECT_EQ(e.text(), explicit_path
                                    ? replace_all(explicit_other.text(), "other_traits", c.traits)
                                    : wrapped_default.text())
                << c.attrs;
        } else {
            ASSERT_FALSE(e.ok()) << c.attrs;
            EXPECT_EQ(e.message, c.message) << c.attrs;
            EXPECT_TRUE(e.tokens.empty());
        }
    }
}

// What the compiler's identifier constructor accepts, checked by the core
// itself because some hosts accept any text and a panicking constructor
// cannot be caught where panics abort.
TEST(Identifier, ByTheCompilersRules) {
    struct Case {
        const char *text;
        bool valid;
    };
    const Case cases[] = {
        {"x", true},
        {"_", true},
        {"_x1", true},
        {"Self", true},
        {"fn", true},
        {"$crate", true},                    // the compiler's constructor takes it too
        {"\xC3\xBCnits", true},              // ünits
        {"\xC3\xA9t\xC3\xA9", true},         // été
        {"\xCE\x94x", true},                 // Δx
        {"e\xCC\x81", true},                 // e and a combining acute
        {"\xE4\xB8\xAD\xE6\x96\x87", true},  // 中文
        {"x\xE2\x80\xBF", true},             // x‿ (a connector)
        {"", false},
        {"1x", false},
        {"a::b", false},
        {"a b", false},
        {" x", false},
        {"x ", false},
        {"r#x", false},
        {"'a", false},
        {"a-b", false},
        {"x//c", false},
        {"a\"b", false},
        {"$x", false},
        {"\xE2\x86\x92", false},          // →
        {"\xC3\xBC-b", false},            // ü-b
        {"\xC3\xBCnits x", false},        // ünits x
        {"\xC3\xBC\xE2\x82\xAC", false},  // ü€
        {"a\xF0\x9F\xA6\x80", false},     // a and a crab emoji
        {"\xC3\xBC\xE2\x80\xA8", false},  // ü and a line separator
        {"\xC3\xBC\xE2\x80\x8B", false},  // ü and a zero-width space
        {"\xCC\x81\x65", false},          // a combining acute first
        {"\xE2\x80\xBFx", false},         // a connector first
        {"\xD9\xA1", false},              // an Arabic-Indic digit first
        {"\xC3", false},                  // a cut UTF-8 sequence
    };
    for (const Case &c : cases) EXPECT_EQ(zd::is_identifier(c.text), c.valid) << c.text;
}

TEST(Identifier, TheCoreTellsTheHostItsVerdict) {
    struct Case {
        const char *attr;
        bool valid;
    };
    const Case cases[] = {
        {"#[zarn_traits = \"other\"]", true},
        {"#[zarn_traits = \"\xC3\xBC-b\"]", false},
        {"#[zarn_traits = \"r#x\"]", false},
        {"#[zarn_traits = \"\"]", false},
    };
    for (const Case &c : cases) {
        Expansion e = expand("Unsigned", std::string(c.attr) + " struct X;");
        ASSERT_EQ(e.host.verdicts.size(), 1u) << c.attr;
        EXPECT_EQ(e.host.verdicts[0], c.valid) << c.attr;
        EXPECT_EQ(e.ok(), c.valid) << c.attr;
    }
}

// ---------------------------------------------------------------------------
// `#[deprecated]` on the item or on a variant, or the item's own
// `#[allow(deprecated)]`: `# [ allow ( deprecated ) ]` before every impl,
// and not one token more; any other attribute changes nothing.

TEST(Deprecated, AllowStandsBeforeEveryImplAndNowhereElse) {
    struct Case {
        const char *item;   // with the attribute under test
        const char *plain;  // the same item without it
        bool allowed;       // whether the allow must appear
        bool enum_item;     // only the conversion derives and Unsigned apply
    };
    const Case cases[] = {
        {"#[deprecated] struct M(f64);", "struct M(f64);", true, false},
        {"#[deprecated = \"old\"] struct M(f64);", "struct M(f64);", true, false},
        {"#[deprecated(since = \"1.0\", note = \"old\")] struct M(f64);", "struct M(f64);", true,
         false},
        {"#[r#deprecated] struct M(f64);", "struct M(f64);", true, false},
        {"/// doc\n#[zarn_traits = \"t\"] #[deprecated] struct M(f64);",
         "/// doc\n#[zarn_traits = \"t\"] struct M(f64);", true, false},
        {"#[deprecated] enum Shade { A, B }", "enum Shade { A, B }", true, true},
        {"enum Shade { A, #[deprecated] B }", "enum Shade { A, B }", true, true},
        {"enum Shade { #[doc = \"x\"] #[deprecated(note = \"x\")] A = 1, B }",
         "enum Shade { #[doc = \"x\"] A = 1, B }", true, true},
        {"#[other::deprecated] struct M(f64);", "struct M(f64);", false, false},
        {"#[::deprecated] struct M(f64);", "struct M(f64);", false, false},
        {"#[deprecated::note] struct M(f64);", "struct M(f64);", false, false},
        {"#[doc = \"deprecated\"] struct M(f64);", "struct M(f64);", false, false},
        {"#[allow(deprecated)] struct M(f64);", "struct M(f64);", true, false},
        {"#[allow(dead_code, deprecated)] struct M(f64);", "#[allow(dead_code)] struct M(f64);",
         true, false},
        {"#[allow(deprecated)] #[repr(packed)] struct M(f64);", "#[repr(packed)] struct M(f64);",
         true, false},
        {"#[allow(deprecated)] struct M<T> { v: T, u: PhantomData<T> }",
         "struct M<T> { v: T, u: PhantomData<T> }", true, false},
        {"#[allow(deprecated)] enum Shade { A, B }", "enum Shade { A, B }", true, true},
        {"#[warn(deprecated)] struct M(f64);", "struct M(f64);", false, false},
        {"#[allow(clippy::deprecated)] struct M(f64);", "struct M(f64);", false, false},
        {"#[allow(deprecated_in_future)] struct M(f64);", "struct M(f64);", false, false},
    };
    const std::string allow = "# [ allow ( deprecated ) ] ";
    for (const Case &c : cases) {
        for (const char *derive : zd::derive_names) {
            const std::string d = derive;
            if (c.enum_item && d != "FromPrimitive" && d != "ToPrimitive" && d != "Unsigned")
                continue;
            Expansion with = expand(derive, c.item);
            Expansion without = expand(derive, c.plain);
            ASSERT_TRUE(with.ok()) << d << " on " << c.item << ": " << with.message;
            ASSERT_TRUE(without.ok()) << d << " on " << c.plain << ": " << without.message;
            // Attributes the derive does not read leave the output as it is;
            // `deprecated` adds the allow right before each `impl`.
            std::string want = without.text();
            if (c.allowed)
                want = replace_all(" " + want, " impl ", " " + allow + "impl ").substr(1);
            EXPECT_EQ(with.text(), want) << d << " on " << c.item;
            const size_t impls = without.count("impl");
            EXPECT_EQ(with.count("deprecated"), c.allowed ? impls : 0) << d << " on " << c.item;
        }
    }
}

TEST(Deprecated, AFieldOrAnotherItemsAttributeAddsNothing) {
    // Only the item and its variants count; the newtype's field is not read.
    Expansion e = expand("Zero", "struct M(#[deprecated] f64);");
    ASSERT_TRUE(e.ok()) << e.message;
    EXPECT_EQ(e.count("allow"), 3u);  // the wrapper's own three
    EXPECT_EQ(e.count("deprecated"), 0u);
}

// ---------------------------------------------------------------------------
// What a marker is: a field of type `PhantomData < ... >` in one of four
// spellings, with or without a leading `::`. Beside a marker the other field
// is the value; beside anything else the struct is no newtype.

TEST(Newtype, MarkerSpellings) {
    struct Case {
        const char *ty;
        bool marker;
    };
    const Case cases[] = {
        {"PhantomData<u8>", true},
        {"PhantomData", true},
        {"PhantomData::<u8>", true},
        {"marker::PhantomData<u8>", true},
        {"core::marker::PhantomData<u8>", true},
        {"std::marker::PhantomData<u8>", true},
        {"::core::marker::PhantomData<u8>", true},
        {"::std::marker::PhantomData<(U, V)>", true},
        {"::marker::PhantomData<u8>", true},
        {"::PhantomData<u8>", true},
        {"PhantomData<fn() -> U>", true},
        {"PhantomData<fn(U) -> Vec<Vec<U>>>", true},
        {"PhantomData<*const [U; 2]>", true},
        {"PhantomData<<U as Tr>::X>", true},
        {"PhantomMarker<u8>", false},
        {"PhantomDataOf<u8>", false},
        {"Unit<u8>", false},  // an alias of PhantomData, say: only the tokens count
        {"alloc::marker::PhantomData<u8>", false},
        {"core::PhantomData<u8>", false},
        {"marker::core::PhantomData<u8>", false},
        {"self::PhantomData<u8>", false},
        {"PhantomData<u8>::Assoc", false},
        {"PhantomData<u8> :: Assoc<u8>", false},
        {"&'static PhantomData<u8>", false},
        {"[PhantomData<u8>; 2]", false},
        {"(PhantomData<u8>)", false},
        {"Option<PhantomData<u8>>", false},
    };
    for (const Case &c : cases) {
        const std::string source = std::string("struct S(") + c.ty + ", f64);";
        Expansion e = expand("Zero", source);
        if (!c.marker) {
            ASSERT_FALSE(e.ok()) << source;
            EXPECT_EQ(e.message, newtype_only) << source;
            continue;
        }
        ASSERT_TRUE(e.ok()) << source << ": " << e.message;
        const std::string text = e.text();
        EXPECT_NE(text.find("is_zero ( & self . 1 )"), std::string::npos) << source << ": " << text;
        EXPECT_NE(text.find("Self { 0 : :: core :: marker :: PhantomData , 1 : < f64 as"),
                  std::string::npos)
            << source << ": " << text;
    }
}

// The value field is the one that is not a marker, wherever it stands; the
// only field is the value even when it is a marker.
TEST(Newtype, ValueFieldAndRebuild) {
    struct Case {
        const char *source;
        const char *read;     // how `is_zero` reads the value
        const char *rebuilt;  // how `zero` rebuilds the newtype
    };
    const Case cases[] = {
        {"struct S(f64);", "& self . 0", "S ( < f64 as _zarn_traits :: Zero > :: zero ( ) )"},
        {"struct S(PhantomData<u8>);", "& self . 0",
         "S ( < PhantomData < u8 > as _zarn_traits :: Zero > :: zero ( ) )"},
        {"struct S { m: PhantomData<u8> }", "& self . m",
         "Self { m : < PhantomData < u8 > as _zarn_traits :: Zero > :: zero ( ) }"},
        {"struct S { pub value: f64 }", "& self . value",
         "Self { value : < f64 as _zarn_traits :: Zero > :: zero ( ) }"},
        {"struct S(PhantomData<A>, PhantomData<B>, f64, PhantomData<C>);", "& self . 2",
         "Self { 0 : :: core :: marker :: PhantomData , 1 : :: core :: marker :: PhantomData , "
         "2 : < f64 as _zarn_traits :: Zero > :: zero ( ) , 3 : :: core :: marker :: PhantomData "
         "}"},
        {"struct S { a: PhantomData<A>, v: f64, }", "& self . v",
         "Self { a : :: core :: marker :: PhantomData , v : < f64 as _zarn_traits :: Zero > :: "
         "zero ( ) }"},
        {"#[repr(packed)] struct S { v: f64, m: PhantomData<u8> }", "& { self . v }",
         "Self { v : < f64 as _zarn_traits :: Zero > :: zero ( ) , m : :: core :: marker :: "
         "PhantomData }"},
    };
    for (const Case &c : cases) {
        Expansion e = expand("Zero", c.source);
        ASSERT_TRUE(e.ok()) << c.source << ": " << e.message;
        const std::string text = e.text();
        EXPECT_NE(text.find(std::string("is_zero ( ") + c.read + " )"), std::string::npos)
            << c.source << ": " << text;
        EXPECT_NE(text.find(std::string("-> Self { ") + c.rebuilt + " }"), std::string::npos)
            << c.source << ": " << text;
    }
}

// ---------------------------------------------------------------------------
// Which failure an item with two faults reports, derive by derive.

TEST(Frame, FailureOrder) {
    struct Case {
        const char *derive;
        const char *source;
        std::string message;  // empty: the derive succeeds
    };
    const std::string bad_attr = "#[zarn_traits = 5] ";
    const std::string from_neither = zd_testing::neither_message("FromPrimitive", "U");
    const std::string to_neither = zd_testing::neither_message("ToPrimitive", "U");
    const Case cases[] = {
        // The conversion derives and Unsigned read the attribute first.
        {"FromPrimitive", "#[zarn_traits = 5] union U { a: u8 }", not_a_str},
        {"ToPrimitive", "#[zarn_traits = 5] union U { a: u8 }", not_a_str},
        {"FromPrimitive", "#[zarn_traits = 5] struct N { x: u8 }", not_a_str},
        {"Unsigned", "#[zarn_traits = 5] enum U { A }", not_a_str},
        {"FromPrimitive", "union U { a: u8 }", from_neither},
        {"ToPrimitive", "struct U;", to_neither},
        {"FromPrimitive", "struct U(u8, u8);", from_neither},
        {"ToPrimitive", "struct U();", to_neither},
        {"FromPrimitive", "struct U { a: u8, b: u8 }", from_neither},
        {"ToPrimitive", "struct U {}", to_neither},
        {"FromPrimitive", "struct U(u8, u8, PhantomData<u8>);", from_neither},
        {"ToPrimitive", "struct U { a: u8, m: ::core::marker::PhantomData<u8>, b: u8 }",
         to_neither},
        {"ToPrimitive", "struct U(PhantomData<u8>, PhantomData<u8>);", to_neither},
        // A named field or markers beside the value make a newtype.
        {"FromPrimitive", "struct N { x: u8 }", ""},
        {"ToPrimitive", "struct N(PhantomData<u8>, u8);", ""},
        // The newtype-only derives test the shape first.
        {"ZarnCast", "#[zarn_traits = 5] enum Shade { A }", newtype_only},
        {"Zero", "#[zarn_traits = 5] struct Unit;", newtype_only},
        {"One", "#[zarn_traits] struct Pair(f64, f64);", newtype_only},
        {"Zarn", "#[zarn_traits = 5] union U { a: u8 }", newtype_only},
        {"Float", "#[zarn_traits = 5] struct N { x: f64 }", not_a_str},
        {"Signed", "#[zarn_traits = 5] struct Celsius(f64);", not_a_str},
        {"Zero", "#[zarn_traits = 5] struct Celsius(f64);", not_a_str},
        {"ZarnCast", "#[zarn_traits(x)] struct Celsius(f64);", not_a_str},
        {"ZarnOps", "#[zarn_traits = 5] struct Celsius(f64);", ""},
        {"ZarnOps", "struct Wide { a: f64, b: f64 }", newtype_only},
        {"ZarnOps", "struct N { x: f64 }", ""},
        {"Zero", "struct Pair(f64, f64, PhantomData<u8>);", newtype_only},
        {"Signed", "struct NoFields();", newtype_only},
        {"Float", "struct NoNamed {}", newtype_only},
        // Unsigned accepts every shape.
        {"Unsigned", "struct N { x: u8 }", ""},
        {"Unsigned", "union U { a: u8 }", ""},
        {"Unsigned", "struct Pair(u8, u8);", ""},
    };
    for (const Case &c : cases) {
        Expansion e = expand(c.derive, c.source);
        if (c.message.empty()) {
            EXPECT_TRUE(e.ok()) << c.derive << " on " << c.source << ": " << e.message;
        } else {
            ASSERT_FALSE(e.ok()) << c.derive << " on " << c.source;
            EXPECT_EQ(e.message, c.message) << c.derive << " on " << c.source;
        }
    }
}

TEST(Frame, UnparsableInputBecomesCompileError) {
    // Through a derive the compiler never hands over such input, but the
    // parser's verdict must reach the user as a compile error all the same.
    for (const char *derive : {"FromPrimitive", "ZarnOps", "Unsigned"}) {
        Expansion e = expand(derive, "#[zarn_traits = 5] fn f() {}");
        ASSERT_TRUE(e.ok()) << derive;
        const std::string text = e.text();
        ASSERT_EQ(text.rfind(":: core :: compile_error ! { \"", 0), 0u) << text;
        EXPECT_EQ(text.back(), '}');
        EXPECT_EQ(e.count("compile_error"), 1u);
        EXPECT_EQ(e.count("impl"), 0u);
        // Start span on the tokens before the braces, end span on the
        // literal and the braces; both the offending token here.
        const uint32_t at = record_of(e, "fn");
        for (size_t i = 0; i < e.tokens.size() - 1; ++i) EXPECT_EQ(e.tokens[i].span, at) << i;
    }
}

// ---------------------------------------------------------------------------
// FromPrimitive and ToPrimitive.

TEST(Conversion, VariantsKeepTheirSpans) {
    Expansion e = expand("ToPrimitive", "enum Shade { Red, Green = GREEN }");
    ASSERT_TRUE(e.ok());
    size_t copies = 0;
    for (const Token &p : e.tokens) {
        if (p.text == "Red" || p.text == "Green" || p.text == "Shade") {
            EXPECT_EQ(p.span, record_of(e, p.text)) << p.text;
            ++copies;
        }
    }
    // The impl head, two in the arm of a literal value, four in a cast's.
    EXPECT_EQ(copies, 7u);
}

TEST(Conversion, NonUnitVariantIsReportedFirstAndAlone) {
    struct Case {
        const char *source;
        const char *culprit;
    };
    const Case cases[] = {
        {"enum E { A, B, C(u8), D { x: u8 } }", "E::C"},
        {"enum E { A, C { x: u8 }, D(u8) }", "E::C"},
        {"enum E { C() }", "E::C"},
        {"enum E { A, r#C {} }", "E::r#C"},
    };
    for (const Case &c : cases)
        for (const char *derive : {"FromPrimitive", "ToPrimitive"}) {
            Expansion e = expand(derive, c.source);
            ASSERT_FALSE(e.ok()) << c.source;
            EXPECT_EQ(e.message, zd_testing::not_unitary_message(derive, c.culprit));
        }
}

// A misplaced marker is one `compile_error!` at its attribute: the tokens
// before the braces at the `#`, the literal and the braces at the bracket
// group, which the compiler joins into the attribute's span. `mark` is the
// attribute's text, the `#` of its first occurrence in the source.
TEST(Conversion, MarkerMisuseIsReportedAtTheAttribute) {
    struct Case {
        const char *derive;
        const char *source;
        const char *mark;  // the attribute reported; its last occurrence
        const char *start_of_message;
    };
    const Case cases[] = {
        {"FromPrimitive", "enum E { #[zarn_traits(default)] A, #[zarn_traits(default)] B }",
         "#[zarn_traits(default)] B", "`E::A` is already the default variant"},
        {"ToPrimitive", "enum E { #[zarn_traits(default)] A, #[zarn_traits(catch_all)] B(u8) }",
         "#[zarn_traits(catch_all)]", "`E::A` is already marked `#[zarn_traits(default)]`"},
        {"FromPrimitive", "enum E { A, #[zarn_traits(catch_all)] #[zarn_traits(catch_all)] B(u8) }",
         "#[zarn_traits(catch_all)] B", "`E::B` is already the catch-all variant"},
        {"FromPrimitive", "enum E { #[zarn_traits(default)] A(u8) }", "#[zarn_traits(default)]",
         "`#[zarn_traits(default)]` goes on a unit variant, and `E::A` has fields"},
        {"FromPrimitive", "enum E { #[zarn_traits(catch_all)] A }", "#[zarn_traits(catch_all)]",
         "`#[zarn_traits(catch_all)]` goes on a tuple variant"},
        {"FromPrimitive", "enum E { #[zarn_traits(catch_all)] A(Vec<u8>) }",
         "#[zarn_traits(catch_all)]", "`#[zarn_traits(catch_all)]` goes on a tuple variant"},
        {"FromPrimitive", "enum E { #[zarn_traits(catch_all)] A(core::u8) }",
         "#[zarn_traits(catch_all)]", "`#[zarn_traits(catch_all)]` goes on a tuple variant"},
        {"ToPrimitive", "enum E { #[zarn_traits(catch_all)] A(::std::primitive::f32) }",
         "#[zarn_traits(catch_all)]", "`#[zarn_traits(catch_all)]` goes on a tuple variant"},
        {"FromPrimitive", "enum E { #[zarn_traits(r#default)] A }", "#[zarn_traits(r#default)]",
         "unknown word `r#default` in `zarn_traits`"},
        {"FromPrimitive", "enum E { #[zarn_traits[default]] A, #[zarn_traits()] B }",
         "#[zarn_traits()]", "a `zarn_traits` attribute on a variant takes one word"},
        {"FromPrimitive", "enum E { #[zarn_traits] A }", "#[zarn_traits]",
         "a `zarn_traits` attribute on a variant takes one word"},
        // The item's marker comes first, before its `zarn_traits` path is
        // read, and is reported by every derive that reads the path.
        {"Zero", "#[zarn_traits = 5] #[zarn_traits(default)] struct S(u8);",
         "#[zarn_traits(default)]", "`#[zarn_traits(default)]` marks a variant of an enum"},
        {"FromPrimitive", "#[zarn_traits(catch_all)] enum E { A }", "#[zarn_traits(catch_all)]",
         "`#[zarn_traits(catch_all)]` goes on a variant, not on the enum"},
        {"FromPrimitive", "struct S { #[zarn_traits(default)] x: u8 }", "#[zarn_traits(default)]",
         "`#[zarn_traits(default)]` marks a variant of an enum, and `S` is a struct"},
    };
    for (const Case &c : cases) {
        Expansion e = expand(c.derive, c.source);
        ASSERT_TRUE(e.ok()) << c.source << ": " << e.message;
        EXPECT_EQ(e.count("compile_error"), 1u) << c.source;
        EXPECT_EQ(e.count("impl"), 0u) << c.source;
        const std::string text = e.text();
        const std::string prefix = std::string(":: core :: compile_error ! { \"") +
                                   replace_all(c.start_of_message, "\"", "\\\"");
        EXPECT_EQ(text.rfind(prefix, 0), 0u) << text;
        // The `#` of the reported attribute: the `#` record of the last
        // occurrence of `mark` in the source.
        const std::string source = c.source;
        const size_t at = source.rfind(c.mark);
        ASSERT_NE(at, std::string::npos);
        size_t nth = 0;  // attributes before it
        for (size_t p = source.find("#["); p < at; p = source.find("#[", p + 1)) ++nth;
        uint32_t pound = 0;
        for (size_t seen = 0; pound < e.lexed.tokens.size(); ++pound) {
            const zd_token &t = e.lexed.tokens[pound];
            if (t.kind == ZD_PUNCT && t.aux == '#' && seen++ == nth) break;
        }
        ASSERT_LT(pound, e.lexed.tokens.size()) << c.source;
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(e.tokens[i].span, pound) << c.source << " " << i;
        ASSERT_EQ(e.tokens.size(), 10u);
        for (size_t i = 7; i < 9; ++i)
            EXPECT_EQ(e.tokens[i].span, pound + 1) << c.source << " " << i;
    }
}

// Without a marker, a variant with fields fails as it always has, at the
// derive; with a catch-all, a second variant with fields is reported at
// its name.
TEST(Conversion, VariantsWithFieldsBesideMarkers) {
    Expansion closed = expand("FromPrimitive", "enum E { #[zarn_traits(default)] A, B(u8) }");
    ASSERT_FALSE(closed.ok());
    EXPECT_EQ(closed.message, zd_testing::not_unitary_message("FromPrimitive", "E::B"));
    Expansion open =
        expand("ToPrimitive", "enum E { #[zarn_traits(catch_all)] A(u8), B { x: u8 } }");
    ASSERT_TRUE(open.ok());
    EXPECT_EQ(open.count("compile_error"), 1u);
    EXPECT_EQ(open.tokens[0].span, record_of(open, "B"));
    // Std's `#[default]` is never ours: the enum stays closed.
    Expansion std_default = expand("FromPrimitive", "enum E { #[default] A, B }");
    ASSERT_TRUE(std_default.ok());
    EXPECT_EQ(std_default.count("from_i128"), 0u);
}

TEST(Conversion, InnerTypeIsAnExactCopy) {
    Expansion e = expand("FromPrimitive", "struct Buffer(Vec<u8>);");
    ASSERT_TRUE(e.ok());
    // Vec < u8 > appears 14 times, each token with its own input span.
    const uint32_t vec = record_of(e, "Vec");
    size_t seen = 0;
    for (size_t i = 0; i + 3 < e.tokens.size(); ++i) {
        if (e.tokens[i].text != "Vec") continue;
        ++seen;
        for (uint32_t k = 0; k < 4; ++k) {
            EXPECT_EQ(e.tokens[i + k].origin, Token::Copy);
            EXPECT_EQ(e.tokens[i + k].span, vec + k);
        }
    }
    EXPECT_EQ(seen, 14u);
}

TEST(Conversion, LargeEnumsExpand) {
    const int n = 10000;
    std::string source = "enum Big {";
    for (int i = 0; i < n; ++i) source += " V" + std::to_string(i) + ",";
    source += " }";
    Expansion from = expand("FromPrimitive", source);
    ASSERT_TRUE(from.ok());
    EXPECT_EQ(from.count("else"), 0u);
    EXPECT_EQ(from.count("Some"), 1u);     // around the match of the value
    EXPECT_EQ(from.count("return"), 1u);   // in its arm for no variant
    EXPECT_EQ(from.count("Big"), n + 1u);  // in the arm and the impl head
    EXPECT_EQ(from.count("const"), 1u);    // the wrapper's: every discriminant is a literal
    Expansion to = expand("ToPrimitive", source);
    ASSERT_TRUE(to.ok());
    EXPECT_EQ(to.count("Big"), n + 1u);                    // one per arm and the impl head
    EXPECT_EQ(to.count(","), static_cast<size_t>(n) + 1);  // the arms and the wrapper's allow
}

// A catch-all beside 10,000 literal discriminants: each variant once in
// FromPrimitive's match and once in ToPrimitive's, no constant, and the
// catch-all once in each of the six methods (twice in ToPrimitive's own).
TEST(Conversion, LargeOpenEnumsExpand) {
    const int n = 10000;
    std::string source = "enum Big {";
    for (int i = 0; i < n; ++i) source += " V" + std::to_string(i) + ",";
    source += " #[zarn_traits(catch_all)] Other(u8) }";
    Expansion from = expand("FromPrimitive", source);
    ASSERT_TRUE(from.ok());
    EXPECT_EQ(from.count("compile_error"), 0u);
    EXPECT_EQ(from.count("Big"), n + 7u);  // the arms, six `map`s and the impl head
    EXPECT_EQ(from.count("const"), 1u);    // the wrapper's
    Expansion to = expand("ToPrimitive", source);
    ASSERT_TRUE(to.ok());
    EXPECT_EQ(to.count("Big"), n + 8u);  // the arms with the catch-all's, six field arms, the head
    EXPECT_EQ(to.count("const"), 1u);
}

// ---------------------------------------------------------------------------
// The forwarding derives.

TEST(Forwarding, ZarnOpsIgnoresTheAttribute) {
    const Expansion plain = expand("ZarnOps", "struct Celsius(pub u32);");
    ASSERT_TRUE(plain.ok()) << plain.message;
    for (const char *attrs : {"#[zarn_traits = \"x\"]", "#[zarn_traits = 5]", "#[zarn_traits]"}) {
        Expansion e = expand("ZarnOps", std::string(attrs) + " struct Celsius(pub u32);");
        ASSERT_TRUE(e.ok()) << attrs << ": " << e.message;
        EXPECT_EQ(e.text(), plain.text()) << attrs;
        EXPECT_EQ(e.host.calls, 0u);
    }
}

TEST(Forwarding, FloatCountsAndOrder) {
    Expansion e = expand("Float", "struct Meters(f64);");
    ASSERT_TRUE(e.ok()) << e.message;
    EXPECT_EQ(e.count("fn"), 57u);
    EXPECT_EQ(e.count("inline"), 57u);
    EXPECT_EQ(e.count("_zarn_traits"), 58u + 1u);  // and the wrapper's alias
    EXPECT_EQ(e.count("f64"), 57u);
    EXPECT_EQ(e.count("Meters"), 51u);
    // Each method is `# [ inline ] fn name`: nothing else stands before it.
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < e.tokens.size(); ++i)
        if (e.tokens[i].text == "fn") {
            ASSERT_GE(i, 4u);
            EXPECT_EQ(e.tokens[i - 4].text + e.tokens[i - 3].text + e.tokens[i - 2].text +
                          e.tokens[i - 1].text,
                      "#[inline]");
            names.push_back(e.tokens[i + 1].text);
        }
    ASSERT_EQ(names.size(), 57u);
    EXPECT_EQ(names[0], "nan");
    EXPECT_EQ(names[53], "integer_decode");
    EXPECT_EQ(names[54], "epsilon");
    EXPECT_EQ(names[56], "to_radians");
}

TEST(Forwarding, FloatCopiesAMultiTokenInnerEverywhere) {
    Expansion e = expand("Float", "#[zarn_traits = \"t\"] struct M(<W as Tr>::F);");
    ASSERT_TRUE(e.ok()) << e.message;
    EXPECT_EQ(e.count("W"), 57u);
    EXPECT_EQ(e.count("Tr"), 57u);
    EXPECT_EQ(e.count("t"), 58u);
}

// ---------------------------------------------------------------------------
// Generic items: every impl declares the item's parameters, names the item
// with its arguments, and bounds what it needs of the field's type.

// Every derive of ZD_DERIVES, so that a new one is covered without a list to extend.
const auto &all_derives = zd::derive_names;

// The supertraits of the trait crate's trait `trait` (`path :: Name`), as
// the bound on `Self` of a generic item names them; "" for none.
std::string supertraits(const std::string &trait) {
    const size_t sep = trait.find(" :: ");
    const std::string path = trait.substr(0, sep), name = trait.substr(sep + 4);
    const std::string ops = ":: core :: ops :: ", out = " < Output = Self >";
    if (name == "Zero") return ops + "Add" + out;
    if (name == "One") return ops + "Mul" + out;
    if (name == "Zarn")
        return ":: core :: cmp :: PartialEq + " + path + " :: Zero + " + path + " :: One + " + ops +
               "Add" + out + " + " + ops + "Sub" + out + " + " + ops + "Mul" + out + " + " + ops +
               "Div" + out + " + " + ops + "Rem" + out;
    if (name == "Signed") return path + " :: Zarn + " + ops + "Neg" + out;
    if (name == "Unsigned") return path + " :: Zarn";
    if (name == "ZarnCast") return path + " :: ToPrimitive";
    if (name == "Float")
        return path + " :: Zarn + :: core :: marker :: Copy + " + path +
               " :: ZarnCast + :: core :: cmp :: PartialOrd + " + ops + "Neg" + out;
    return "";
}

// Puts generics into every impl head of `text`: "impl X for Name {" becomes
// "impl <params> X for Name <args> where <own>, <bound of X> {", with the
// where clause left out when both parts are empty, and with `self_bound`
// ", Self : <supertraits of X>" after the bound when X has any.
std::string with_generics(const std::string &text, const std::string &name,
                          const std::string &params, const std::string &args,
                          const std::string &own, const std::string &inner,
                          bool self_bound = false) {
    std::string out;
    size_t from = 0;
    for (size_t at = text.find("impl "); at != std::string::npos; at = text.find("impl ", from)) {
        const size_t head_end = text.find(" for " + name + " { ", at);
        const std::string trait = text.substr(at + 5, head_end - at - 5);
        std::string bound;
        if (!inner.empty()) {
            bound = inner + " : " + trait;
            if (trait.rfind(":: core :: ops :: ", 0) == 0) bound += " < Output = " + inner + " >";
            if (self_bound && !supertraits(trait).empty())
                bound += " , Self : " + supertraits(trait);
        }
        std::string where = own;
        if (!own.empty() && !bound.empty() && own.back() != ',') where += " ,";
        if (!bound.empty()) where += (where.empty() ? "" : " ") + bound;
        out += text.substr(from, at - from) + "impl " + params + " " + trait + " for " + name +
               " " + args + (where.empty() ? "" : " where " + where) + " { ";
        from = head_end + name.size() + 8;
    }
    return out + text.substr(from);
}

// Each generic item beside the same item without its generic parameters:
// the impls differ exactly in their heads. An item with a type parameter
// that is not the field's type itself also bounds `Self` by the trait's
// supertraits, since its std derives bound that parameter.
TEST(Generics, EveryDeriveAddsParametersArgumentsAndBounds) {
    struct Case {
        const char *source;
        const char *plain;  // the item without generic parameters and where clause
        const char *name;
        const char *params;  // what the impl declares
        const char *args;    // what the impl names
        const char *own;     // the item's where predicates
        const char *inner;   // the field's type, rendered; "" for an enum
        bool self_bound = false;
    };
    const Case cases[] = {
        {"struct Meters<T>(T);", "struct Meters(T);", "Meters", "< T >", "< T >", "", "T"},
        {"struct Count<T: Copy>(T) where T: Default;", "struct Count(T);", "Count", "< T : Copy >",
         "< T >", "T : Default", "T"},
        {"struct Ref<'a>(Raw<'a>);", "struct Ref(Raw<'a>);", "Ref", "< 'a >", "< 'a >", "",
         "Raw < 'a >"},
        {"struct Fixed<const FRAC: u32>(i32);", "struct Fixed(i32);", "Fixed",
         "< const FRAC : u32 >", "< FRAC >", "", "i32"},
        {"pub struct Q<T = f64>(pub T);", "pub struct Q(pub T);", "Q", "< T >", "< T >", "", "T"},
        {"struct Pair<T>(Vec<T>);", "struct Pair(Vec<T>);", "Pair", "< T >", "< T >", "",
         "Vec < T >", true},
        {"struct Mixed<const N: usize, T, >(T);", "struct Mixed(T);", "Mixed",
         "< const N : usize , T >", "< N , T >", "", "T"},
        {"struct W<'a, 'b: 'a, #[x] T: ?Sized + Tr<X = u8> + 'a, const N: i8 = -1>(&'a [&'b T; N]) "
         "where T: for<'c> Fn(&'c u8), T::Assoc: Clone, ;",
         "struct W(&'a [&'b T; N]);", "W",
         "< 'a , 'b : 'a , # [ x ] T : ? Sized + Tr < X = u8 > + 'a , const N : i8 >",
         "< 'a , 'b , T , N >", "T : for < 'c > Fn ( & 'c u8 ) , T :: Assoc : Clone ,",
         "& 'a [ & 'b T ; N ]", true},
        {"struct Qty<U: Unit>(U::Repr);", "struct Qty(U::Repr);", "Qty", "< U : Unit >", "< U >",
         "", "U :: Repr", true},
        {"struct Two<T, U>(T, PhantomData<U>);", "struct Two(T, PhantomData<U>);", "Two",
         "< T , U >", "< T , U >", "", "T", true},
        {"struct Named<T> { value: T }", "struct Named { value: T }", "Named", "< T >", "< T >", "",
         "T"},
    };
    for (const Case &c : cases)
        for (const char *derive : all_derives) {
            Expansion generic = expand(derive, c.source);
            ASSERT_TRUE(generic.ok()) << derive << " on " << c.source << ": " << generic.message;
            Expansion plain = expand(derive, c.plain);
            ASSERT_TRUE(plain.ok()) << derive << " on " << c.plain << ": " << plain.message;
            EXPECT_EQ(generic.text(), with_generics(plain.text(), c.name, c.params, c.args, c.own,
                                                    c.inner, c.self_bound))
                << derive << " on " << c.source;
        }
}

// Without generic parameters nothing changes: an empty `<>` and a where
// clause of the item's own leave every derive's output as it is without them.
TEST(Generics, ItemsWithoutParametersKeepTheirOutput) {
    struct Case {
        const char *source;
        const char *plain;
    };
    const Case cases[] = {
        {"struct Celsius<>(u32);", "struct Celsius(u32);"},
        {"struct Celsius(u32) where u32: Copy;", "struct Celsius(u32);"},
        {"struct Celsius<>(u32) where u32: Copy, Self: Sized,;", "struct Celsius(u32);"},
        {"enum Shade<> where u8: Copy { A, B }", "enum Shade { A, B }"},
    };
    for (const Case &c : cases)
        for (const char *derive : all_derives) {
            Expansion e = expand(derive, c.source);
            Expansion plain = expand(derive, c.plain);
            ASSERT_EQ(e.ok(), plain.ok()) << derive << " on " << c.source;
            EXPECT_EQ(e.text(), plain.text()) << derive << " on " << c.source;
            EXPECT_EQ(e.message, plain.message) << derive << " on " << c.source;
        }
}

// Copies of the item's parameters, arguments and predicates keep their input
// spans, and every token the derive adds has the call site's.
TEST(Generics, CopiedTokensKeepTheirSpans) {
    const std::string source = "struct W<'a, T: Copy = u8>(&'a T) where T: Clone;";
    Expansion e = expand("Zero", "#[zarn_traits = \"z\"] " + source);
    ASSERT_TRUE(e.ok()) << e.message;
    const std::string head = "impl < 'a , T : Copy > z :: Zero for W < 'a , T > where T : Clone "
                             ", & 'a T : z :: Zero , Self : :: core :: ops :: Add < Output = Self "
                             "> {";
    ASSERT_EQ(e.text().substr(0, head.size()), head);
    // The input records from `W` on: W < ' a , T : Copy = u8 > ( & ' a T ) where T : Clone ;
    const uint32_t base = 7;  // after `# [ zarn_traits = "z" ] struct`
    const auto rec = [&](uint32_t k) { return base + k; };
    const std::vector<uint32_t> want = {
        ZD_CALL_SITE, ZD_CALL_SITE,  // impl <
        rec(2),       rec(3),
        ZD_CALL_SITE,  // 'a ,
        rec(5),       rec(6),
        rec(7),                            // T : Copy (the default is left out)
        ZD_CALL_SITE, e.host.spans.at(0),  // > z
        ZD_CALL_SITE, ZD_CALL_SITE,
        ZD_CALL_SITE, ZD_CALL_SITE,
        rec(0),  // :: Zero for W
        ZD_CALL_SITE, rec(2),
        rec(3),       ZD_CALL_SITE,
        rec(5),       ZD_CALL_SITE,  // < 'a , T >
        ZD_CALL_SITE, rec(18),
        rec(19),      rec(20),
        ZD_CALL_SITE,  // where T : Clone ,
        rec(12),      rec(13),
        rec(14),      rec(15),  // & 'a T (the field's type)
        ZD_CALL_SITE, e.host.spans.at(0),
        ZD_CALL_SITE, ZD_CALL_SITE,
        ZD_CALL_SITE,  // : z :: Zero
    };
    ASSERT_GE(e.tokens.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(e.tokens[i].span, want[i]) << i << ": " << e.tokens[i].text;
}

// `ZarnCast::from` declares a type parameter of its own; it is `T` unless
// that would shadow a parameter of the item, a name in the field's type or
// the trait-crate path.
TEST(Generics, ZarnCastParameterAvoidsEveryNameInScope) {
    struct Case {
        const char *source;
        const char *param;
    };
    const Case cases[] = {
        {"struct C(f64);", "T"},
        {"struct C<U>(U);", "T"},
        {"struct C<'T>(&'T u8);", "T1"},  // the lifetime's name is an identifier in the type
        {"struct C<T>(T);", "T1"},
        {"struct C<T, T1: Copy>(T1);", "T2"},
        {"struct C<const T: usize>(u8);", "T1"},
        {"struct C<U>(::m::T1<U, [T; 2]>);", "T2"},
        {"struct C(T);", "T1"},  // a type named `T` is shadowed too
        {"#[zarn_traits = \"T\"] struct C(f64);", "T1"},
        {"struct C<r#T>(u8);", "T1"},
    };
    for (const Case &c : cases) {
        Expansion e = expand("ZarnCast", c.source);
        ASSERT_TRUE(e.ok()) << c.source << ": " << e.message;
        const std::string p = c.param;
        EXPECT_NE(e.text().find("fn from < " + p + " : "), std::string::npos)
            << c.source << ": " << e.text();
        EXPECT_NE(e.text().find("( n : " + p + " )"), std::string::npos) << c.source;
    }
}

// A const parameter lives in the value namespace: named like a variable the
// generated code binds, it would turn that binding into a use of the const.
TEST(Generics, ConstParameterNamedLikeABindingFails) {
    struct Case {
        const char *derive;
        const char *source;
        const char *param;  // the offending parameter, or null when the derive expands
    };
    const Case cases[] = {
        {"FromPrimitive", "struct F<const n: usize>(u8);", "n"},
        {"FromPrimitive", "enum E<const n: usize> { A }", "n"},
        {"ToPrimitive", "struct F<const x: usize>(u8);", nullptr},
        {"ToPrimitive", "enum E<const x: usize> { A }", "x"},
        {"ToPrimitive", "enum E<const n: usize> { A }", nullptr},
        // A catch-all's field is bound as `v` in ToPrimitive alone.
        {"ToPrimitive", "enum E<const v: usize> { A, #[zarn_traits(catch_all)] B(u8) }", "v"},
        {"ToPrimitive", "enum E<const x: usize> { #[zarn_traits(catch_all)] B(u8) }", "x"},
        {"ToPrimitive", "enum E<const v: usize> { A }", nullptr},
        {"FromPrimitive", "enum E<const v: usize> { A, #[zarn_traits(catch_all)] B(u8) }", nullptr},
        {"FromPrimitive", "enum E<const n: usize> { #[zarn_traits(catch_all)] B(u8) }", "n"},
        {"FromPrimitive", "enum E<const n: usize> { #[zarn_traits(default)] A }", "n"},
        {"ZarnCast", "struct F<const n: usize>(u8);", "n"},
        {"Zarn", "struct F<const s: usize>(u8);", "s"},
        {"Zarn", "struct F<const radix: usize>(u8);", "radix"},
        {"Signed", "struct F<const other: usize>(i8);", "other"},
        {"ZarnOps", "struct F<const other: usize>(i8);", "other"},
        {"Float", "struct F<const A: usize, const r#base: usize>(f64);", "r#base"},
        {"Float", "struct F<const y: usize>(f64);", "y"},
        {"Zero", "struct F<const n: usize, const other: usize>(u8);", nullptr},
        {"Unsigned", "struct F<const n: usize, const x: usize>(u8);", nullptr},
        // A type parameter is in the type namespace and shadows no variable.
        {"Float", "struct F<x, n>(::core::marker::PhantomData<(x, n)>);", nullptr},
    };
    for (const Case &c : cases) {
        Expansion e = expand(c.derive, c.source);
        if (!c.param) {
            EXPECT_TRUE(e.ok()) << c.derive << " on " << c.source << ": " << e.message;
            continue;
        }
        ASSERT_FALSE(e.ok()) << c.derive << " on " << c.source;
        EXPECT_EQ(e.message, zd_testing::const_param_message(
                                 c.derive, c.source[0] == 'e' ? "E" : "F", c.param));
        EXPECT_TRUE(e.tokens.empty());
    }
    // Every earlier failure comes first.
    Expansion attr = expand("FromPrimitive", "#[zarn_traits = 5] struct F<const n: usize>(u8);");
    EXPECT_EQ(attr.message, not_a_str);
    Expansion shape = expand("ZarnCast", "struct F<const n: usize>(u8, u8);");
    EXPECT_EQ(shape.message, newtype_only);
}

}  // namespace
