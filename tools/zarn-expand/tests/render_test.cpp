// The tool's layout of fixed tokens, a round trip through the lexer for
// every derive's output, and formatting through rustfmt. (What the derives
// generate, in this layout, is the golden output of fixtures/.)
#include <gtest/gtest.h>
#include <stdlib.h>  // system(), to see whether rustfmt is installed

#include <ostream>  // naming the cases
#include <string>
#include <vector>

#include "expand_tool.hpp"
#include "testing/tokens.hpp"

namespace {

using zd_tool::Token;

// The one derive `derive` of the single item in `source`, expanded.
zd_tool::Expansion expand_one(const std::string &source, const char *derive) {
    // The name in `derive` is turned into an id and matched against the uses of each item found,
    // in order, so a source with several derives still yields just the wanted one. The first match
    // wins.
    const zd::Lexed lexed = zd::lex(source);
    // EXPECT and not ASSERT: GoogleTest's fatal checks return without a value, so they do not
    // compile in a function that returns one.
    EXPECT_TRUE(lexed.ok()) << lexed.error;
    uint32_t id = 0;
    EXPECT_TRUE(zd_tool::derive_by_name(derive, id));
    for (const zd_tool::FoundItem &item : zd_tool::find_items(lexed))
        for (const zd_tool::DeriveUse &use : item.derives)
            if (use.id == id) return zd_tool::expand(lexed, item, use);
    // Reached when no item carries the derive. The failure is recorded, but the caller still goes
    // on with a value-initialized Expansion.
    ADD_FAILURE() << "no " << derive << " in " << source;
    return {};
}

// Rust text as tokens, to drive the layout with fixed tokens.
std::vector<Token> tokens_of(const std::string &source) {
    const zd::Lexed lexed = zd::lex(source);
    EXPECT_TRUE(lexed.ok()) << lexed.error;
    return zd_testing::tokens_of(lexed);
}

// Kinds and texts without spacing: what must survive a round trip through
// text. Punctuation by character, groups by delimiter.
std::string shape(const zd::Lexed &lexed) {
    // Each token becomes its kind number, a colon, its content and a space, so `a+` gives the
    // number of ZD_IDENT with `:a`, then the number of ZD_PUNCT with `:+`. The kind comes first so
    // that tokens with equal text but different kinds still compare unequal.
    std::string s;
    for (const zd_token &r : lexed.tokens) {
        s += std::to_string(r.kind) + ":";
        // For punctuation `aux` holds the character itself, for group ends the delimiter's number;
        // other tokens are read as a slice of the lexed text.
        if (r.kind == ZD_PUNCT)
            s += static_cast<char>(r.aux);
        else if (r.kind == ZD_OPEN || r.kind == ZD_CLOSE)
            s += std::to_string(r.aux);
        else
            s += lexed.text.substr(r.text_off, r.text_len);
        s += ' ';
    }
    return s;
}

// The same string built from the tool's own tokens. It has to match the overload for lexed text
// piece by piece, so a change to the format of one must be made in both.
std::string shape(const std::vector<Token> &tokens) {
    std::string s;
    for (const Token &t : tokens) {
        switch (t.kind) {
        case Token::Ident:
            // A Token marks a raw identifier by its `r#` prefix, the lexer by a kind of its own.
            // The prefix is therefore moved into the kind: `r#C` gives the number of ZD_RAW_IDENT
            // followed by `:C`.
            if (t.text.rfind("r#", 0) == 0)
                s += std::to_string(ZD_RAW_IDENT) + ":" + t.text.substr(2);
            else
                s += std::to_string(ZD_IDENT) + ":" + t.text;
            break;
        case Token::Punct: s += std::to_string(ZD_PUNCT) + ":" + std::string(1, t.punct); break;
        case Token::Literal: s += std::to_string(ZD_LITERAL) + ":" + t.text; break;
        // The comparison relies on zd::Delim having the same numbers as the lexer's `aux`. A group
        // with Delim::None would add entries here that no rendered text can lex back to, since
        // such groups are written without delimiters.
        case Token::Open:
            s += std::to_string(ZD_OPEN) + ":" + std::to_string(static_cast<int>(t.delim));
            break;
        case Token::Close:
            s += std::to_string(ZD_CLOSE) + ":" + std::to_string(static_cast<int>(t.delim));
            break;
        }
        s += ' ';
    }
    return s;
}

TEST(Expand, CompileErrorsAreFound) {
    const zd_tool::Expansion ex = expand_one("#[derive(Zero)]\nstruct A(u8) junk;", "Zero");
    // A syntax error in the item still counts as a successful expansion: the error travels inside
    // the generated tokens as a `compile_error!`, and `errors` lists what was found there.
    ASSERT_TRUE(ex.ok);
    ASSERT_EQ(ex.errors.size(), 1u);
    EXPECT_EQ(ex.errors[0].message, "expected `;` after tuple struct");
}

// One row of the layout table: `source` is lexed into tokens, rendered, and compared with `text`
// exactly, including the final newline.
struct LayoutCase {
    const char *what;
    // Mostly written with spaces between the tokens, so that the spacing in `text` must come from
    // the layout and cannot be carried over. Operators such as `::` and `->` stay joined, because
    // their characters have to lex as joint punctuation.
    const char *source;
    const char *text;
};

// Shown by GoogleTest for a failing case.
void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.what; }

// Used by the first layout case and by the rustfmt test. The latter expects rustfmt to leave the
// rendered text unchanged, so an edit here must keep to constructs that both lay out alike.
const char wrapped_impl[] =
    "#[allow(non_upper_case_globals, unused_qualifications)] const _: () = { "
    "#[allow(clippy::useless_attribute)] #[allow(rust_2018_idioms)] "
    "extern crate zarn_traits as _zarn_traits; impl _zarn_traits::Zero for Meters { "
    "#[inline] fn zero() -> Self { Meters(<f64 as _zarn_traits::Zero>::zero()) } "
    "#[inline] fn is_zero(&self) -> bool { <f64 as _zarn_traits::Zero>::is_zero(&self.0) } } };";

// The expected texts indent by four spaces, keep empty braces on the line as `{}`, and end in a
// newline even when the source is a bare expression.
const LayoutCase layout_cases[] = {
    {"an impl in an anonymous const, methods in blocks", wrapped_impl,
     "#[allow(non_upper_case_globals, unused_qualifications)]\n"
     "const _: () = {\n"
     "    #[allow(clippy::useless_attribute)]\n"
     "    #[allow(rust_2018_idioms)]\n"
     "    extern crate zarn_traits as _zarn_traits;\n"
     "    impl _zarn_traits::Zero for Meters {\n"
     "        #[inline]\n"
     "        fn zero() -> Self {\n"
     "            Meters(<f64 as _zarn_traits::Zero>::zero())\n"
     "        }\n"
     "        #[inline]\n"
     "        fn is_zero(&self) -> bool {\n"
     "            <f64 as _zarn_traits::Zero>::is_zero(&self.0)\n"
     "        }\n"
     "    }\n"
     "};\n"},
    {"an empty impl", "impl num::Unsigned for Count { }", "impl num::Unsigned for Count {}\n"},
    {"a path type in a qualified path", "Wrap(<core::num::Wrapping<u8> as my_num::Zero>::zero())",
     "Wrap(<core::num::Wrapping<u8> as my_num::Zero>::zero())\n"},
    {"compile_error! with its message on a line of its own",
     "::core::compile_error! { \"expected `;` after tuple struct\" }",
     "::core::compile_error! {\n    \"expected `;` after tuple struct\"\n}\n"},
    {"paths, arrows and generics",
     "fn f < T : :: core :: ops :: Add > ( x : T ) -> :: core :: option :: Option < T > { }",
     "fn f<T: ::core::ops::Add>(x: T) -> ::core::option::Option<T> {}\n"},
    {"nested generics close together and qualified paths",
     "type X = < Vec < Vec < u8 >> as Tr > :: Out ;", "type X = <Vec<Vec<u8>> as Tr>::Out;\n"},
    {"lifetimes, references, arrays and tuples",
     "type Y = ( & 'a [ u8 ; 4 ] , & mut Self , * const T ) ;",
     "type Y = (&'a [u8; 4], &mut Self, *const T);\n"},
    {"impl generics, for and where", "impl < 'a , T > Tr < 'a > for W < T > where T : Copy { }",
     "impl<'a, T> Tr<'a> for W<T> where T: Copy {}\n"},
    {"an absolute trait path after impl generics",
     "impl < T : Tr < u8 >> :: core :: ops :: Add for W < T > { }",
     "impl<T: Tr<u8>> ::core::ops::Add for W<T> {}\n"},
    {"commas of generics and where clauses stay on the line, in blocks too",
     "mod m { impl < A , B > T for X < A , B > where A : C , B : D { } fn f ( ) { } }",
     "mod m {\n    impl<A, B> T for X<A, B> where A: C, B: D {}\n    fn f() {}\n}\n"},
    {"attributes on their own lines, inner ones too",
     "#![no_std] # [ inline ] # [ allow ( x ) ] fn f ( ) { }",
     "#![no_std]\n#[inline]\n#[allow(x)]\nfn f() {}\n"},
    {"unary operators after keywords and operators",
     "fn f ( ) { match * self { } ; let x = - 1 ; return ! y ; a - b * c }",
     "fn f() {\n    match *self {};\n    let x = -1;\n    return !y;\n    a - b * c\n}\n"},
    {"else and match arms",
     "fn f ( ) { if a { b } else if c { d } else { e } match x { A => 1 , B => 2 , } }",
     "fn f() {\n    if a {\n        b\n    } else if c {\n        d\n    } else {\n        e\n    "
     "}\n"
     "    match x {\n        A => 1,\n        B => 2,\n    }\n}\n"},
    {"closures, method calls, macros and try",
     "fn f ( ) { x . map ( | a , b | a + b ) . ok ( ) ? ; m ! ( 1 ) ; v ! [ 2 ] ; k ! { } }",
     "fn f() {\n    x.map(|a, b| a + b).ok()?;\n    m!(1);\n    v![2];\n    k! {}\n}\n"},
    {"an item ending in `};` and one after it", "const _ : ( ) = { } ; struct S ;",
     "const _: () = {};\nstruct S;\n"},
    {"pub(crate), fn types, raw identifiers and literals",
     "pub ( crate ) type F = fn ( u8 ) -> u8 ; const r#C : & str = \"a b\" ;",
     "pub(crate) type F = fn(u8) -> u8;\nconst r#C: &str = \"a b\";\n"},
    {"ranges and turbofish", "fn f ( ) { a .. b ; .. ; x :: < u8 > ( ) }",
     "fn f() {\n    a..b;\n    ..;\n    x::<u8>()\n}\n"},
};

// GoogleTest registers the parameterized tests as `Cases/Layout` and the plain TEST(Layout, ...)
// ones below as `Layout`, so the shared name does not clash, but a filter of `Layout.*` selects
// only the plain ones.
class Layout : public testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, Text) {
    const LayoutCase &c = GetParam();
    EXPECT_EQ(zd_tool::render(tokens_of(c.source)), c.text) << c.what;
}

// The instances are numbered by their place in the table, as in `Cases/Layout.Text/0`, so a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, Layout, testing::ValuesIn(layout_cases));

TEST(Layout, OperatorsThatWouldFuseAreKeptApart) {
    // Alone punctuation next to punctuation: `- >` must not read as `->`,
    // nor `/ /` as a comment; joint runs are glued.
    std::vector<Token> tokens;
    // The tokens are built by hand to leave their spacing at the default, with nothing marked as
    // joint to what follows.
    for (const char *p : {"-", ">", "/", "/", "<", "-", "=", "="}) {
        Token t;
        t.kind = Token::Punct;
        t.punct = p[0];
        tokens.push_back(t);
    }
    const std::string text = zd_tool::render(tokens);
    const zd::Lexed again = zd::lex(text);
    ASSERT_TRUE(again.ok()) << text;
    // Eight tokens went in and eight must come back. A fused `//` would start a comment and
    // swallow the rest of the line, which lowers the count.
    EXPECT_EQ(again.tokens.size(), tokens.size()) << text;
    // The count alone cannot catch this one: the lexer yields punctuation one character at a time,
    // so a fused `->` would still be two tokens.
    EXPECT_EQ(text.find("->"), std::string::npos) << text;
    EXPECT_EQ(text.find("//"), std::string::npos) << text;
}

TEST(Layout, NoneGroupsAreInvisible) {
    // Source text has no way to write a group without delimiters, so the lexer cannot supply one
    // and its two ends are made by hand.
    std::vector<Token> tokens = tokens_of("type T = ;");
    std::vector<Token> group = tokens_of("Vec < u8 >");
    Token open, close;
    open.kind = Token::Open;
    open.delim = zd::Delim::None;
    close.kind = Token::Close;
    close.delim = zd::Delim::None;
    group.insert(group.begin(), open);
    group.push_back(close);
    // The outer tokens are `type`, `T`, `=` and `;`, so position 3 puts the six tokens of the
    // group just before the semicolon.
    tokens.insert(tokens.begin() + 3, group.begin(), group.end());
    EXPECT_EQ(zd_tool::render(tokens), "type T = Vec<u8>;\n");
}

// Every derive on items with awkward inner types: the text must lex back
// into the same tokens, so the layout never joins or splits a token.
TEST(Layout, EveryDeriveRoundTripsThroughTheLexer) {
    // The items place tokens side by side that are easily joined or split wrongly: `>>` closing
    // two generics, a lifetime before `>` or `[`, a minus sign after `;` or `=`, and the shift
    // `<<`.
    const char *const items[] = {
        "struct N(f64);",
        "#[zarn_traits = \"t\"] struct N(<Vec<Vec<u8>> as X<'a>>::Y);",
        "struct N(&'static [i8; -3]);",
        "struct N(fn(u8) -> (u8, u16));",
        "enum E { A = -1, B = 1 << 3, C }",
        "enum E {}",
    };
    for (const char *item : items) {
        // Ids run from 0 up to ZD_DERIVE_COUNT, so a newly added derive is covered without a
        // change here. The name made from the id is looked up again in expand_one, which also
        // checks that derive_name and derive_by_name agree.
        for (uint32_t id = 0; id < ZD_DERIVE_COUNT; ++id) {
            const std::string source =
                std::string("#[derive(") + zd_tool::derive_name(id) + ")] " + item;
            const zd_tool::Expansion ex = expand_one(source, zd_tool::derive_name(id));
            if (!ex.ok) continue;  // e.g. Zero on an enum
            const std::string text = zd_tool::render(ex.tokens);
            const zd::Lexed again = zd::lex(text);
            // Fatal, because text that does not lex leaves nothing useful to compare; a mismatch
            // of shapes is only recorded and the loop goes on.
            ASSERT_TRUE(again.ok()) << again.error << "\n" << text;
            EXPECT_EQ(shape(again), shape(ex.tokens)) << source << "\n" << text;
        }
    }
}

// The shell returns a nonzero status when it cannot find the program, so zero means that rustfmt
// both exists and runs.
bool have_rustfmt() { return system("rustfmt --version >/dev/null 2>&1") == 0; }

TEST(Rustfmt, FormatsTheRenderedText) {
    if (!have_rustfmt()) GTEST_SKIP() << "rustfmt is not installed";
    const std::string text = zd_tool::render(tokens_of(wrapped_impl));
    std::string formatted;
    ASSERT_EQ(zd_tool::rustfmt("rustfmt", text, formatted), zd_tool::Format::Done);
    // rustfmt lays out this much as the tool does.
    EXPECT_EQ(formatted, text);
    // And it fixes a line that is too long.
    const std::string one_line =
        "fn f() { g(aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa, bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb, "
        "cccccccccccccccccccccccccccccccccccc) }";
    // `formatted` still holds the earlier result, so the check below passes only if this call
    // replaces it.
    ASSERT_EQ(zd_tool::rustfmt("rustfmt", one_line, formatted), zd_tool::Format::Done);
    // Eight spaces are four for the function body and four more for the arguments of `g`, which
    // shows that the call was broken over several lines.
    EXPECT_NE(formatted.find("\n        aaaa"), std::string::npos) << formatted;
}

TEST(Rustfmt, MissingOrFailingProgram) {
    // Starts out non-empty so that the checks below prove that a failed call clears the output.
    std::string formatted = "stale";
    EXPECT_EQ(zd_tool::rustfmt("/nonexistent/rustfmt", "struct A;", formatted),
              zd_tool::Format::Unavailable);
    EXPECT_TRUE(formatted.empty());
    // `false` starts but exits with a nonzero status and writes nothing, which must be told apart
    // from a program that cannot be started at all.
    EXPECT_EQ(zd_tool::rustfmt("false", "struct A;", formatted), zd_tool::Format::Failed);
    EXPECT_TRUE(formatted.empty());
    // An `if` and not a skip, since the checks above hold without rustfmt and should still count.
    if (have_rustfmt()) {
        // rustfmt rejects text that does not parse.
        EXPECT_EQ(zd_tool::rustfmt("rustfmt", "fn (", formatted), zd_tool::Format::Failed);
    }
}

}  // namespace
