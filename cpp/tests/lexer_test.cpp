// The lexer against what rustc hands a derive. The expected dumps and spans
// below were taken from the compiler itself: a proc-macro that prints the
// token trees it receives in the same golden form.
#include <stdio.h>  // snprintf

#include <memory>   // an exact-size copy of each case
#include <ostream>  // gtest's printing of cases
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lexer.hpp"
#include "utf8.hpp"

namespace zd {
namespace {

// A row of the golden table. `source` is lexed and rendered twice, once from the `Lexed` result
// and once from the `Input` built on it, and both renderings must equal `expected` byte for byte.
struct DumpCase {
    // Used as the gtest case name as well as the printed form, so it must be unique in the table
    // and hold only letters, digits and underscores.
    const char *name;
    const char *source;
    // Literals stand here as the lexer keeps them: `"\x41"` keeps its escape undecoded, while a
    // doc comment has become a quoted and escaped literal. In the `crlf` case a CRLF inside a
    // string literal has turned into a plain line feed.
    const char *expected;
};

// Golden form: records separated by a space, a joint punctuation character
// written against the next record (`::`, `'a`, `>,`).
const DumpCase dump_cases[] = {
    {"outer_line_doc", "/// first \"x\"\nstruct A;", "# [ doc = \" first \\\"x\\\"\" ] struct A ;"},
    {"outer_block_doc", "/** block \"doc\" */ struct B;",
     "# [ doc = \" block \\\"doc\\\" \" ] struct B ;"},
    {"inner_docs", "//! inner\n/*! inner block */ x",
     "# ! [ doc = \" inner\" ] # ! [ doc = \" inner block \" ] x"},
    {"doc_escapes",
     "/// it's \\ a\ttab\n/// ünï ✓ zero\342\200\213width e\314\201\n/// c\001d\177e\033\nx",
     "# [ doc = \" it\\'s \\\\ a\\ttab\" ] # [ doc = \" ünï ✓ zero\\u{200b}width e\\u{301}\" ] # "
     "[ doc = \" c\\u{1}d\\u{7f}e\\u{1b}\" ] x"},
    {"empty_docs", "///\n//!\n/*!*/ x", "# [ doc = \"\" ] # ! [ doc = \"\" ] # ! [ doc = \"\" ] x"},
    {"multiline_block_doc", "/** one\n * two\n */ x", "# [ doc = \" one\\n * two\\n \" ] x"},
    {"nested_block_doc", "/** a /* b */ c */ x", "# [ doc = \" a /* b */ c \" ] x"},
    {"plain_comments", "//// four slashes\n/***/ /**/ /* a /* nested */ b */ // end\nx", "x"},
    {"lifetimes", "'a 'static 'label: loop {} &'a mut T <'a, 'b: 'a> '_",
     "'a 'static 'label : loop { } & 'a mut T < 'a , 'b : 'a > '_"},
    {"raw_lifetime", "'r#a", "'r#a"},
    {"punct_before_quote", "x='b' y= 'c' &'a <'a", "x = 'b' y = 'c' & 'a < 'a"},
    {"chars", "'x' '\\n' '\\'' '\\\\' '\\u{1F600}' '😀' '\"' '/' b'x' b'\\x7f' b'\\''",
     "'x' '\\n' '\\'' '\\\\' '\\u{1F600}' '😀' '\"' '/' b'x' b'\\x7f' b'\\''"},
    {"strings",
     "\"plain\" \"esc \\\" \\\\ \\n \\t \\0 \\x41 \\u{62}\" \"line \\\n   continuation\" "
     "\"multi\nline\" \"// not /* a comment\"",
     "\"plain\" \"esc \\\" \\\\ \\n \\t \\0 \\x41 \\u{62}\" \"line \\\n   continuation\" "
     "\"multi\nline\" \"// not /* a comment\""},
    {"raw_strings", "r\"raw\" r#\"has \"quotes\"\"# r##\"a \"# inside\"## r#\"\"#",
     "r\"raw\" r#\"has \"quotes\"\"# r##\"a \"# inside\"## r#\"\"#"},
    {"raw_string_hash_after", "r#\"x\"##", "r#\"x\"# #"},
    {"byte_and_c_strings",
     "b\"bytes\\x80\" br\"raw\" br#\"x\"# c\"c\\u{e9}\" cr\"raw c\" cr#\"x\"#",
     "b\"bytes\\x80\" br\"raw\" br#\"x\"# c\"c\\u{e9}\" cr\"raw c\" cr#\"x\"#"},
    {"integers", "0 123 0xffu8 0xFF_FF 1_000i64 0b1010 0o17 0b1010_u8 1usize 0x1e5 00 0_0 1i128",
     "0 123 0xffu8 0xFF_FF 1_000i64 0b1010 0o17 0b1010_u8 1usize 0x1e5 00 0_0 1i128"},
    {"floats", "1.0 1e10 1.5E-3f32 2. 1e+5 1_2.3_4e-5_6f64 0e0 0.5f64",
     "1.0 1e10 1.5E-3f32 2. 1e+5 1_2.3_4e-5_6f64 0e0 0.5f64"},
    {"dots_after_ints", "1..2 1.max(2) 2.foo 3.0.1 x.0 1.e5 0..=9 (2.) [1.]",
     "1 .. 2 1 . max ( 2 ) 2 . foo 3.0 . 1 x . 0 1 . e5 0 ..= 9 ( 2. ) [ 1. ]"},
    {"literal_suffixes", "\"x\"suffix 'c'suf b\"b\"xyz 1.0e5suffix r\"r\"s",
     "\"x\"suffix 'c'suf b\"b\"xyz 1.0e5suffix r\"r\"s"},
    {"identifiers", "r#type r#fn _ __ _x x_ café 変数 Ωmega x·y",
     "r#type r#fn _ __ _x x_ café 変数 Ωmega x·y"},
    {"operators", ":: -> => == != <= >= >>= <<= && || += .. ... ..= # $ ? @ ~ ^ % * /",
     ":: -> => == != <= >= >>= <<= && || += .. ... ..= # $ ? @ ~ ^ % * /"},
    {"spacing", "a::b -a - 3 -3 !x a>,b a>(b) a> ;x x, y ,; >>()",
     "a :: b - a - 3 - 3 ! x a >, b a > ( b ) a > ; x x , y ,; >> ( )"},
    {"generics_spacing", "Vec<Vec<u8>> HashMap<K, V>, f::<A, B>() fn()->u8{}",
     "Vec < Vec < u8 >> HashMap < K , V >, f ::< A , B > ( ) fn ( ) -> u8 { }"},
    {"comment_breaks_joint", "a+/* c */+b a:/**/:b a+// c\n+b a: :b",
     "a + + b a : : b a + + b a : : b"},
    {"punct_before_doc", "x,/// doc\ny", "x , # [ doc = \" doc\" ] y"},
    {"groups", "( [ { } ] ) () [] {} ((())) [{()}]",
     "( [ { } ] ) ( ) [ ] { } ( ( ( ) ) ) [ { ( ) } ]"},
    {"attributes", "#[derive(Debug)] #![allow(x)] $x $crate::a",
     "# [ derive ( Debug ) ] #! [ allow ( x ) ] $ x $ crate :: a"},
    {"crlf", "/// crlf\r\nx \"a\r\nb\" r\"c\r\nd\" /** e\r\n f */ g",
     "# [ doc = \" crlf\" ] x \"a\nb\" r\"c\nd\" # [ doc = \" e\\n f \" ] g"},
    {"unicode_whitespace",
     "a"
     "\342\200\250"
     "b"
     "\342\200\216"
     "c\013d\014e"
     "\302\205"
     "f",
     "a b c d e f"},
    {"empty", "", ""},
    {"only_trivia", "  // c\n /* d */\t", ""},
    // Not reachable through a macro's input, but part of a source file.
    {"shebang", "#!/usr/bin/env run\nfn", "fn"},
    {"shebang_is_attribute", "#![allow(x)]", "#! [ allow ( x ) ]"},
    {"shebang_attribute_after_comment", "#! // c\n /* d */ [x]", "#! [ x ]"},
    {"shebang_only_at_start", " #!x", "#! x"},
    {"byte_order_mark", "\357\273\277x", "x"},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of `DumpCase`.
// Without it a failing case would be printed as the raw bytes of the struct, which are just
// pointer values.
void PrintTo(const DumpCase &c, std::ostream *os) { *os << c.name; }

class LexerDump : public ::testing::TestWithParam<DumpCase> {};

TEST_P(LexerDump, MatchesTheCompiler) {
    const DumpCase &c = GetParam();
    const Lexed l = lex(c.source);
    // Fatal on purpose: after an error the records stop early, and comparing the rest of the dump
    // would only bury the message and its byte offset.
    ASSERT_TRUE(l.ok()) << l.error << " at " << l.error_byte;
    EXPECT_EQ(dump(l), c.expected);
    // Spans are looked up by record number, so the two vectors must stay parallel. A doc comment
    // that expands to several records therefore needs the same number of spans, as the repeated
    // `0-13` entries in the span test show.
    ASSERT_EQ(l.spans.size(), l.tokens.size());
    const Input in = l.input();
    // `valid()` comes before the second dump because that dump walks the records through `Input`.
    // The equal text then shows that the view built for the parser reads the same records as the
    // lexer's own result.
    ASSERT_TRUE(in.valid());
    EXPECT_EQ(dump(in), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LexerDump, ::testing::ValuesIn(dump_cases),
                         [](const ::testing::TestParamInfo<DumpCase> &i) {
                             // Replaces gtest's default numbering, so a case can be picked with a
                             // filter by its name and keeps that name when rows are added above
                             // it.
                             return std::string(i.param.name);
                         });

// Kind, text and spacing of each record: what the dump leaves implicit.
std::string kinds(const Lexed &l) {
    std::string s;
    for (const zd_token &t : l.tokens) {
        if (!s.empty()) s += ' ';
        // Offsets index `l.text`, which is not simply the source: `/// d` yields the literal `"
        // d"` with quotes the source does not have, and `r#type` yields just `type`, the prefix
        // being carried by the kind.
        const std::string text = l.text.substr(t.text_off, t.text_len);
        switch (t.kind) {
        case ZD_IDENT: s += "Ident(" + text + ")"; break;
        case ZD_RAW_IDENT: s += "RawIdent(" + text + ")"; break;
        case ZD_LITERAL: s += "Literal(" + text + ")"; break;
        case ZD_PUNCT:
            // `aux` means different things by kind. For punctuation it is the character itself,
            // hence the cast. For group records it is the delimiter number, so `()` shows as
            // `Open0 Close0` and `[]` as `Open2 Close2`.
            s += "Punct(" + std::string(1, static_cast<char>(t.aux)) +
                 (t.joint ? ",joint)" : ",alone)");
            break;
        case ZD_OPEN: s += "Open" + std::to_string(t.aux); break;
        case ZD_CLOSE: s += "Close" + std::to_string(t.aux); break;
        // A kind outside the known ones leaves a visible `?`, so the comparison fails instead of
        // passing with a record silently missing.
        default: s += "?";
        }
    }
    return s;
}

// Joint means that another punctuation character follows with nothing between. In `a::<b>` both
// colons are joint, the second because `<` touches it, while `<` is alone because an identifier
// follows. The quote of a lifetime is joint to its name although the name is no punctuation.
TEST(LexerRecords, KindsTextAndSpacing) {
    struct Case {
        const char *source;
        const char *expected;
    } cases[] = {
        {"r#type 'a -3", "RawIdent(type) Punct(',joint) Ident(a) Punct(-,alone) Literal(3)"},
        {"'r#a", "Punct(',joint) RawIdent(a)"},
        {"/// d", "Punct(#,alone) Open2 Ident(doc) Punct(=,alone) Literal(\" d\") Close2"},
        {"//! d",
         "Punct(#,alone) Punct(!,alone) Open2 Ident(doc) Punct(=,alone) Literal(\" d\") Close2"},
        {"a::<b>()", "Ident(a) Punct(:,joint) Punct(:,joint) Punct(<,alone) Ident(b) "
                     "Punct(>,alone) Open0 Close0"},
        {"x>=\"s\"", "Ident(x) Punct(>,joint) Punct(=,alone) Literal(\"s\")"},
    };
    for (const Case &c : cases) {
        // The table is walked inside one test, so the trace is what ties a failure to its source.
        // A fatal assertion in the loop also ends the test and leaves the later rows unchecked.
        SCOPED_TRACE(c.source);
        const Lexed l = lex(c.source);
        ASSERT_TRUE(l.ok()) << l.error;
        EXPECT_EQ(kinds(l), c.expected);
    }
}

// Writes each span as `lo-hi` with `hi` exclusive. For `/// first "x"` followed by a line end the
// comment is 13 bytes long, giving `0-13`; the line feed at byte 13 belongs to no record and
// `struct` starts at 14.
std::string spans(const Lexed &l) {
    std::string s;
    for (const LexedSpan &sp : l.spans) {
        if (!s.empty()) s += ' ';
        s += std::to_string(sp.lo) + "-" + std::to_string(sp.hi);
    }
    return s;
}

// Byte spans per record, as the compiler reports them: each character of an
// operator on its own, a group's open record over the whole group and its
// close record over the delimiter, all of a doc comment's records and both
// of a lifetime's over the whole comment or lifetime.
TEST(LexerSpans, MatchTheCompiler) {
    struct Case {
        const char *name;
        const char *source;
        const char *expected;
    } cases[] = {
        {"outer_line_doc", "/// first \"x\"\nstruct A;",
         "0-13 0-13 0-13 0-13 0-13 0-13 14-20 21-22 22-23"},
        {"lifetimes", "'a 'static 'label: loop {} &'a mut T <'a, 'b: 'a> '_",
         "0-2 0-2 3-10 3-10 11-17 11-17 17-18 19-23 24-26 25-26 27-28 28-30 28-30 31-34 35-36 "
         "37-38 38-40 38-40 40-41 42-44 42-44 44-45 46-48 46-48 48-49 50-52 50-52"},
        {"spacing", "a::b -a - 3 -3 !x a>,b a>(b) a> ;x x, y ,; >>()",
         "0-1 1-2 2-3 3-4 5-6 6-7 8-9 10-11 12-13 13-14 15-16 16-17 18-19 19-20 20-21 21-22 23-24 "
         "24-25 25-28 26-27 27-28 29-30 30-31 32-33 33-34 35-36 36-37 38-39 40-41 41-42 43-44 "
         "44-45 45-47 46-47"},
        {"groups", "( [ { } ] ) () [] {} ((())) [{()}]",
         "0-11 2-9 4-7 6-7 8-9 10-11 12-14 13-14 15-17 16-17 18-20 19-20 21-27 22-26 23-25 24-25 "
         "25-26 26-27 28-34 29-33 30-32 31-32 32-33 33-34"},
        // Offsets into the text as given: the compiler counts CRLF as one
        // byte (it normalizes line ends first), this lexer as two.
        {"crlf", "/// crlf\r\nx \"a\r\nb\" r\"c\r\nd\" /** e\r\n f */ g",
         "0-8 0-8 0-8 0-8 0-8 0-8 10-11 12-18 19-26 27-39 27-39 27-39 27-39 27-39 27-39 40-41"},
        {"generics_spacing", "Vec<Vec<u8>> HashMap<K, V>, f::<A, B>() fn()->u8{}",
         "0-3 3-4 4-7 7-8 8-10 10-11 11-12 13-20 20-21 21-22 22-23 24-25 25-26 26-27 28-29 29-30 "
         "30-31 31-32 32-33 33-34 35-36 36-37 37-39 38-39 40-42 42-44 43-44 44-45 45-46 46-48 "
         "48-50 49-50"},
        {"raw_lifetime", "'r#a", "0-4 0-4"},
        {"punct_before_quote", "x='b' y= 'c' &'a <'a",
         "0-1 1-2 2-5 6-7 7-8 9-12 13-14 14-16 14-16 17-18 18-20 18-20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Lexed l = lex(c.source);
        // Checked before the spans because a lexing failure would leave a shorter list, and the
        // resulting mismatch would hide the actual message.
        ASSERT_TRUE(l.ok()) << l.error;
        EXPECT_EQ(spans(l), c.expected);
    }
}

// A row of the rejection table. Besides the two fields of `Lexed` that are compared directly,
// `byte` is also searched for in the dump, so the error has to show up in both places.
struct ErrorCase {
    const char *source;
    const char *message;
    uint32_t byte;
};

// Messages and positions as rustc reports them (checked against the
// compiler), except where noted.
const ErrorCase error_cases[] = {
    {"\"abc", "unterminated double quote string", 0},
    {"x b\"abc", "unterminated double quote byte string", 3},
    {"c\"x", "unterminated C string", 1},
    {"r#\"abc\"", "unterminated raw string", 0},
    {"r##\"abc\"#", "unterminated raw string", 0},
    {"br\"x", "unterminated raw string", 0},
    {"r#x\"", "unterminated double quote string", 3},  // raw identifier, then a string
    {"r# \"\"", "found invalid character; only `#` is allowed in raw string delimitation:  ", 0},
    {"/* abc", "unterminated block comment", 0},
    {"x /* /* */", "unterminated block comment", 2},
    {"/** doc", "unterminated block doc-comment", 0},
    {"'", "unterminated character literal", 0},
    {"'ab'", "character literal may only contain one codepoint", 0},
    {"b'ab'", "character literal may only contain one codepoint", 0},
    {"''", "empty character literal", 1},
    {"b'", "unterminated byte constant", 1},
    {"'\\q'", "unknown character escape: `q`", 2},
    {"'\t'", "character constant must be escaped: `\\t`", 1},
    {"'\n'", "character constant must be escaped: `\\n`", 1},
    {"'\\\n'", "unknown character escape: `\\n`", 2},
    {"b'\303\251'", "non-ASCII character in byte literal", 2},
    {"x \\ y", "unknown start of token: \\", 2},
    {"a ` b", "unknown start of token: `", 2},
    {"x\302\247y", "unknown start of token: \\u{a7}", 1},
    {"x\342\202\254", "unknown start of token: \\u{20ac}", 1},
    {"\314\201x", "unknown start of token: \\u{301}", 0},
    {"x \360\237\230\200", "identifiers cannot contain emoji: `\360\237\230\200`", 2},
    {"x ) y", "unexpected closing delimiter: `)`", 2},
    {"( ]", "mismatched closing delimiter: `]`", 0},
    {"( [ )", "mismatched closing delimiter: `)`", 2},
    {"{ (", "this file contains an unclosed delimiter", 3},
    {"[", "this file contains an unclosed delimiter", 1},
    {"0x", "no valid digits found for number", 0},
    {"0b_", "no valid digits found for number", 0},
    {"0b102", "invalid digit for a base 2 literal", 4},
    {"0o9", "invalid digit for a base 8 literal", 2},
    {"1e", "expected at least one digit in exponent", 0},
    {"1.0e+", "expected at least one digit in exponent", 0},
    {"0x1.0", "hexadecimal float literal is not supported", 0},
    {"0b1.0", "binary float literal is not supported", 0},
    {"'1a", "lifetimes cannot start with a number", 0},
    {"'a#", "prefix `'a` is unknown", 0},
    {"foo\"x\"", "prefix `foo` is unknown", 0},
    {"k#x", "prefix `k` is unknown", 0},
    {"r#_", "`_` cannot be a raw identifier", 0},
    {"r#crate", "`crate` cannot be a raw identifier", 0},
    {"r#Self", "`Self` cannot be a raw identifier", 0},
    {"\"\\x80\"", "out of range hex escape", 1},
    {"'\\x80'", "out of range hex escape", 1},
    {"\"\\x4\"", "numeric character escape is too short", 1},
    {"\"\\x4Z\"", "invalid character in numeric character escape: `Z`", 4},
    {"b\"\\u{41}\"", "unicode escape in byte string", 2},
    {"b\"\303\251\"", "non-ASCII character in byte string literal", 2},
    {"br\"\303\251\"", "non-ASCII character in raw byte string literal", 3},
    {"c\"\\0\"", "null characters in C string literals are not supported", 2},
    {"c\"a\\x00\"", "null characters in C string literals are not supported", 3},
    {"\"\\u{D800}\"", "invalid unicode character escape", 1},
    {"\"\\u{110000}\"", "invalid unicode character escape", 1},
    {"\"\\u{}\"", "empty unicode escape", 1},
    {"\"\\u{1234567}\"", "overlong unicode escape", 1},
    {"\"\\u{_1}\"", "invalid start of unicode escape: `_`", 4},
    {"\"\\u1234\"", "incorrect unicode escape sequence", 1},
    {"\"\\u{12\"", "unterminated unicode escape", 1},
    {"\"\\u{12g}\"", "invalid character in unicode escape: `g`", 6},
    {"a\rb \"c\rd\"", "bare CR not allowed in string, use `\\r` instead", 6},
    {"r\"a\rb\"", "bare CR not allowed in raw string", 3},
    {"/// a\rb\n", "bare CR not allowed in doc-comment", 5},
    // Not a compiler message: the compiler refuses to load such a file.
    {"ok \377", "source is not valid UTF-8", 3},
    {"\355\240\200", "source is not valid UTF-8", 0},  // an encoded surrogate
};

// Prints the source itself as the label, since these rows have no name. Control and invalid bytes
// in it go out unescaped.
void PrintTo(const ErrorCase &c, std::ostream *os) { *os << c.source; }

class LexerError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LexerError, ReportsMessageAndByte) {
    const ErrorCase &c = GetParam();
    const Lexed l = lex(c.source);
    // Fatal because `error` and `error_byte` are worth comparing only when lexing did fail.
    ASSERT_FALSE(l.ok());
    EXPECT_EQ(l.error, c.message);
    EXPECT_EQ(l.error_byte, c.byte);
    // A substring search, because the records read before the error precede the marker in the
    // dump. The trailing `: ` closes the number, so an expected byte 5 cannot be satisfied by
    // `@53`.
    EXPECT_NE(dump(l).find("!error@" + std::to_string(c.byte) + ": "), std::string::npos);
}

// No name generator here: the sources hold quotes and spaces, which gtest does not accept in
// names. The cases are numbered by position instead, so inserting a row shifts the numbers after
// it.
INSTANTIATE_TEST_SUITE_P(Cases, LexerError, ::testing::ValuesIn(error_cases));

// Records before an error are kept, so a tool can show how far lexing got.
TEST(LexerErrorRecords, KeepsWhatCameBefore) {
    // Counting bytes gives `a` 0, `,` 1, `b` 3 and the backslash 5, which is the `@5` in the dump.
    // The three records before it must still be rendered, in order, ahead of the marker.
    const Lexed l = lex("a, b \\");
    EXPECT_EQ(dump(l), "a , b !error@5: unknown start of token: \\");
}

// Nesting depth costs no stack: groups and block comments 100,000 deep.
TEST(LexerDepth, DeepNestingNeedsNoRecursion) {
    // Deep enough that one stack frame per level would be likely to overflow a usual thread stack,
    // so a recursive rewrite would crash here rather than fail a comparison.
    const size_t depth = 100000;
    std::string groups(depth, '(');
    groups += std::string(depth, ')');
    const Lexed l = lex(groups);
    ASSERT_TRUE(l.ok()) << l.error;
    ASSERT_EQ(l.tokens.size(), 2 * depth);
    const Input in = l.input();
    ASSERT_TRUE(in.valid());
    // The first record opens the outermost group, so its partner is the last of the 200,000
    // records, number 199,999. A close matched to the wrong level would give a smaller number.
    EXPECT_EQ(in.close_of(0), 2 * depth - 1);
    EXPECT_EQ(l.spans[0].lo, 0u);
    // The open record's end can be known only once the matching close is read, so this checks that
    // it is filled in across the full depth. Every record is one byte, hence 200,000.
    EXPECT_EQ(l.spans[0].hi, 2 * depth);

    std::string comments;
    for (size_t i = 0; i < depth; ++i) comments += "/*";
    for (size_t i = 0; i < depth; ++i) comments += "*/";
    comments += "x";
    const Lexed c = lex(comments);
    ASSERT_TRUE(c.ok()) << c.error;
    EXPECT_EQ(dump(c), "x");

    // One `]` short: 99,999 groups close and the outermost stays open. The error is therefore
    // found only at the end of the input, after the whole depth has been unwound.
    const Lexed open = lex(std::string(depth, '[') + std::string(depth - 1, ']'));
    EXPECT_EQ(open.error, "this file contains an unclosed delimiter");
}

// A NUL byte is allowed in a comment and escaped as `\0`.
TEST(LexerRecords, NulInDocComment) {
    // The length is passed explicitly because building the string from a plain pointer would stop
    // at the NUL. The 8 bytes are three slashes, a space, `a`, the NUL, `b` and the line feed.
    const Lexed l = lex(std::string("/// a\0b\n", 8));
    ASSERT_TRUE(l.ok()) << l.error;
    EXPECT_EQ(dump(l), "# [ doc = \" a\\0b\" ]");
}

// Any bytes decode without a read past their end: each sequence that is not
// UTF-8 is one U+FFFD over the longest valid start it holds, the reading of
// Rust's `String::from_utf8_lossy` (the expected splits were printed by it).
// Each case is decoded from a heap copy of exactly its size, so that a
// sanitized build reports a read past it.
TEST(Decode, TruncatedAndInvalidSequences) {
    const struct {
        const char *bytes;
        const char *decoded;  // code point in hex and length, per character
    } cases[] = {
        {"a", "61/1"},
        {"\xC3\xA9", "E9/2"},
        {"\xE2\x82\xAC", "20AC/3"},
        {"\xF0\x9F\xA6\x80", "1F980/4"},
        {"\xF4\x8F\xBF\xBF", "10FFFF/4"},  // the last code point
        {"\xED\x9F\xBF", "D7FF/3"},        // the last before the surrogates
        {"\xEF\xBF\xBD", "FFFD/3"},        // U+FFFD itself
        // Cut short by the end.
        {"\xC3", "FFFD/1"},
        {"\xE2\x82", "FFFD/2"},
        {"\xF0\x9F\xA6", "FFFD/3"},
        {"a\xF0", "61/1 FFFD/1"},
        {"z\xFF", "7A/1 FFFD/1"},  // the fuzzer's find
        // Cut short by a byte that does not continue the sequence.
        {"\xC3\x61", "FFFD/1 61/1"},  // \x61 is `a`
        {"\xE2\x82\x61", "FFFD/2 61/1"},
        {"\xF0\x9F\xA6\xC3\xA9", "FFFD/3 E9/2"},
        {"\xE2\xC3\xA9", "FFFD/1 E9/2"},
        // Bytes that start no sequence.
        {"\xFF", "FFFD/1"},
        {"\x80", "FFFD/1"},
        {"\xBF\x80", "FFFD/1 FFFD/1"},
        {"\xF5\x80", "FFFD/1 FFFD/1"},
        {"\xF8\x88\x80\x80\x80", "FFFD/1 FFFD/1 FFFD/1 FFFD/1 FFFD/1"},
        // Overlong forms, surrogates, past U+10FFFF: refused at the second byte.
        {"\xC0\xAF", "FFFD/1 FFFD/1"},
        {"\xC1\xA1", "FFFD/1 FFFD/1"},
        {"\xE0\x80\xAF", "FFFD/1 FFFD/1 FFFD/1"},
        {"\xE0\x9F\xBF", "FFFD/1 FFFD/1 FFFD/1"},
        {"\xED\xA0\x80", "FFFD/1 FFFD/1 FFFD/1"},
        {"\xF0\x8F\xBF\xBF", "FFFD/1 FFFD/1 FFFD/1 FFFD/1"},
        {"\xF4\x90\x80\x80", "FFFD/1 FFFD/1 FFFD/1 FFFD/1"},
    };
    for (const auto &c : cases) {
        const std::string bytes = c.bytes;
        const std::unique_ptr<char[]> exact(new char[bytes.size()]);
        bytes.copy(exact.get(), bytes.size());
        std::string decoded;
        size_t p = 0;
        while (p < bytes.size()) {
            size_t len = 0;
            const uint32_t cp = decode_utf8(exact.get(), bytes.size(), p, &len);
            ASSERT_GE(len, 1u) << c.decoded;
            ASSERT_LE(p + len, bytes.size()) << c.decoded;
            char piece[24];
            snprintf(piece, sizeof piece, "%s%X/%zu", decoded.empty() ? "" : " ",
                     static_cast<unsigned>(cp), len);
            decoded += piece;
            p += len;
        }
        EXPECT_EQ(decoded, c.decoded);
    }
}

TEST(EscapeDoc, EscapesLikeCharDebug) {
    EXPECT_EQ(escape_doc("a\"b'c\\d"), "a\\\"b\\'c\\\\d");
    EXPECT_EQ(escape_doc(std::string("\0\t\r\n", 4)), "\\0\\t\\r\\n");
    EXPECT_EQ(escape_doc("\001\037\177"), "\\u{1}\\u{1f}\\u{7f}");
    EXPECT_EQ(escape_doc("\302\205"), "\\u{85}");        // C1 control
    EXPECT_EQ(escape_doc("\342\200\250"), "\\u{2028}");  // line separator
    EXPECT_EQ(escape_doc("\357\273\277"), "\\u{feff}");  // BOM
    EXPECT_EQ(escape_doc("caf\303\251 \342\234\223 \360\237\230\200"),
              "caf\303\251 \342\234\223 \360\237\230\200");  // printable
    // Bytes that are not UTF-8 are one U+FFFD per sequence, never a read past
    // the end (a cut sequence last used to read its missing bytes).
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(escape_doc("z\xFF"), "z" + replacement);
    EXPECT_EQ(escape_doc("\xF0\x9F\xA6"), replacement);
    EXPECT_EQ(escape_doc("\xE2\x82\""), replacement + "\\\"");
    EXPECT_EQ(escape_doc("\xC0\x80"), replacement + replacement);  // an overlong NUL
}

}  // namespace
}  // namespace zd
