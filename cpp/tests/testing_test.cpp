// The stand-in host's own pieces that the other suites take on trust: the
// compiler's message for a rejected identifier and the template notation.
#include <gtest/gtest.h>

#include <string>

#include "testing/messages.hpp"
#include "testing/tokens.hpp"

namespace {

// rustc formats the text with `{:?}`: a string's Debug form escapes `"`,
// `\`, the control characters and the characters that do not print (a
// combining mark included), and leaves a single quote as it is.
TEST(InvalidIdentMessage, QuotesTheTextAsRustsDebugForm) {
    const char *const cases[][2] = {
        {"a::b", "`\"a::b\"` is not a valid identifier"},
        {"", "`\"\"` is not a valid identifier"},
        {"a\"b\\c", "`\"a\\\"b\\\\c\"` is not a valid identifier"},
        {"it's", "`\"it's\"` is not a valid identifier"},
        {"a\nb\tc\r", "`\"a\\nb\\tc\\r\"` is not a valid identifier"},
        {"\xC3\xA9 x", "`\"\xC3\xA9 x\"` is not a valid identifier"},
        {"\xC3\xBC-b", "`\"\xC3\xBC-b\"` is not a valid identifier"},
        {"\xCC\x81\x65", "`\"\\u{301}e\"` is not a valid identifier"},
        {"a\xE2\x80\x8B", "`\"a\\u{200b}\"` is not a valid identifier"},
        {"\x01", "`\"\\u{1}\"` is not a valid identifier"},
        // Bytes that are not UTF-8, which only a test host can be handed: each
        // sequence is one U+FFFD, as the Rust host's lossy reading shows it,
        // and a quote after a cut sequence stays a quote.
        {"z\xFF", "`\"z\xEF\xBF\xBD\"` is not a valid identifier"},
        {"\xC3'", "`\"\xEF\xBF\xBD'\"` is not a valid identifier"},
        {"\xE2\x82", "`\"\xEF\xBF\xBD\"` is not a valid identifier"},
    };
    for (const auto &c : cases) EXPECT_EQ(zd_testing::invalid_ident_message(c[0]), c[1]) << c[0];
}

TEST(Notation, GluesJointPunctuationAndLifetimes) {
    const struct {
        const char *source;
        const char *notation;
    } cases[] = {
        {"a::b", "a :: b"},
        {"<T as Tr>::F", "< T as Tr >:: F"},
        {"fn f() -> &'a u8 {}", "fn f ( ) -> & 'a u8 { }"},
        {"x >>= 1", "x >>= 1"},
        {"[r#x; 3]", "[ r#x ; 3 ]"},
    };
    for (const auto &c : cases) {
        const zd::Lexed lexed = zd::lex(c.source);
        ASSERT_TRUE(lexed.ok()) << c.source;
        EXPECT_EQ(zd_testing::notation(zd_testing::tokens_of(lexed)), c.notation) << c.source;
    }
}

}  // namespace
