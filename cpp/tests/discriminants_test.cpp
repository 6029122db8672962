// The reading of discriminants: which ones the derive knows and their exact
// values, in every radix and repr, at the edges of each type; which ones
// stay symbolic, and the expression and offset they count from.
#include <ostream>  // gtest's printing of cases
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "discriminants.hpp"
#include "lexer.hpp"

namespace zd {
namespace {

// The records of `source`, with each `__none( ... )` made a None-delimited
// group, as a declarative macro's `$e:expr` reaches a derive.
struct Records {
    std::vector<zd_token> tokens;
    std::string text;
    Input input() const { return Input(tokens.data(), tokens.size(), text.data(), text.size()); }
};

Records records_of(std::string_view source) {
    const Lexed l = lex(source);
    EXPECT_TRUE(l.ok()) << l.error;
    Records r;
    r.text = l.text;
    std::vector<bool> none;  // per open group: whether it is a None group
    for (size_t i = 0; i < l.tokens.size(); ++i) {
        zd_token t = l.tokens[i];
        const std::string_view text = std::string_view(l.text).substr(t.text_off, t.text_len);
        if (t.kind == ZD_IDENT && text == "__none" && i + 1 < l.tokens.size()) {
            t = l.tokens[++i];
            t.aux = ZD_NONE;
            none.push_back(true);
        } else if (t.kind == ZD_OPEN) {
            none.push_back(false);
        } else if (t.kind == ZD_CLOSE) {
            if (none.back()) t.aux = ZD_NONE;
            none.pop_back();
        }
        r.tokens.push_back(t);
    }
    return r;
}

// The discriminants of the enum in `source`, separated by spaces: a known
// one as its value, a symbolic one as `e` and the variant whose expression
// it counts from (`-` for the implicit 0), then `+` and the offset.
std::string reading(std::string_view source) {
    const Records r = records_of(source);
    const Input in = r.input();
    const Parsed p = parse_item(in);
    EXPECT_TRUE(p.ok()) << source;
    const DiscriminantType type = discriminant_type(in, p.item);
    const Array<Discriminant> ds = read_discriminants(in, p.item, type);
    EXPECT_EQ(ds.size(), p.item.variants.size());
    std::string s;
    for (const Discriminant &d : ds) {
        if (!s.empty()) s += ' ';
        if (d.known) {
            s += std::string(decimal(d.value));
        } else {
            s += 'e';
            s += d.expression == no_record ? "-" : std::to_string(d.expression);
            s += '+' + std::to_string(d.offset);
        }
    }
    return s;
}

struct Case {
    const char *source;
    const char *expected;
};

void check(const Case *cases, size_t count) {
    for (size_t k = 0; k < count; ++k)
        EXPECT_EQ(reading(cases[k].source), cases[k].expected) << cases[k].source;
}

TEST(Discriminants, Literals) {
    const Case cases[] = {
        // Implicit: 0, then the previous one plus 1.
        {"enum E { A, B, C }", "0 1 2"},
        {"enum E {}", ""},
        {"enum E { A = 5, B, C = 1, D }", "5 6 1 2"},
        // Every radix, with underscores and suffixes.
        {"enum E { A = 0x1F, B = 0o17, C = 0b1010, D = 1_000, E = 0x_ff_, F = 0b__1 }",
         "31 15 10 1000 255 1"},
        {"#[repr(i32)] enum E { A = 0xAbC, B = 0x1f32, C = 0x1i32, D }", "2748 7986 1 2"},
        {"enum E { A = 0x1i32, B }", "e0+0 e0+1"},
        {"#[repr(u8)] enum E { A = 7u8, B = 0x10_u8, C = 1__u8 }", "7 16 1"},
        {"enum E { A = 7isize, B = 0x10_isize }", "7 16"},
        // Negative ones, and successors counting up through zero.
        {"enum E { A = -2, B, C, D = -0, E = -0x10, F = - 0b11 }", "-2 -1 0 0 -16 -3"},
        {"#[repr(i64)] enum E { A = -9223372036854775808, B }",
         "-9223372036854775808 -9223372036854775807"},
    };
    check(cases, sizeof cases / sizeof *cases);
}

// The first and last value of every type, and one past each, which the
// compiler reads otherwise (wrapped, with `overflowing_literals` allowed) or
// rejects.
TEST(Discriminants, EdgesOfEachRepr) {
    const Case cases[] = {
        {"#[repr(u8)] enum E { A = 0, B = 255, C = 256 }", "0 255 e2+0"},
        {"#[repr(i8)] enum E { A = -128, B = 127, C = -129, D = 128 }", "-128 127 e2+0 e3+0"},
        {"#[repr(u16)] enum E { A = 65535, B = 65536 }", "65535 e1+0"},
        {"#[repr(i16)] enum E { A = -32768, B = 32767, C = 32768 }", "-32768 32767 e2+0"},
        {"#[repr(u32)] enum E { A = 4294967295, B = 4294967296 }", "4294967295 e1+0"},
        {"#[repr(i32)] enum E { A = -2147483648, B = 2147483647, C = -2147483649 }",
         "-2147483648 2147483647 e2+0"},
        {"#[repr(u64)] enum E { A = 18446744073709551615, B = 18446744073709551616 }",
         "18446744073709551615 e1+0"},
        {"#[repr(i64)] enum E { A = 9223372036854775807, B = -9223372036854775809 }",
         "9223372036854775807 e1+0"},
        {"#[repr(u128)] enum E { A = 340282366920938463463374607431768211455, "
         "B = 340282366920938463463374607431768211456 }",
         "340282366920938463463374607431768211455 e1+0"},
        {"#[repr(i128)] enum E { A = -170141183460469231731687303715884105728, "
         "B = 170141183460469231731687303715884105727, "
         "C = 170141183460469231731687303715884105728 }",
         "-170141183460469231731687303715884105728 170141183460469231731687303715884105727 e2+0"},
        {"#[repr(u128)] enum E { A = 0xffff_ffff_ffff_ffff_ffff_ffff_ffff_fffe, B }",
         "340282366920938463463374607431768211454 340282366920938463463374607431768211455"},
        // `isize` and `usize` are 16 bits wide on the narrowest targets: a
        // literal outside that range could wrap there, a successor counts
        // on (the compiler rejects it where it overflows).
        {"enum E { A = -32768, B = 32767, C, D = 32768, E = -32769 }",
         "-32768 32767 32768 e3+0 e4+0"},
        {"#[repr(isize)] enum E { A = 32767, B = 40000 }", "32767 e1+0"},
        {"#[repr(usize)] enum E { A = 65535, B, C = 65536, D = -1 }", "65535 65536 e2+0 e3+0"},
        // Past 128 bits.
        {"#[repr(u128)] enum E { A = 0x1_0000_0000_0000_0000_0000_0000_0000_0000 }", "e0+0"},
    };
    check(cases, sizeof cases / sizeof *cases);
}

// A successor past the type's end: the compiler rejects the enum, and the
// reading counts from the last written value or the implicit 0.
TEST(Discriminants, SuccessorPastTheEnd) {
    const Case cases[] = {
        {"#[repr(u8)] enum E { A = 254, B, C, D }", "254 255 e0+2 e0+3"},
        {"#[repr(i8)] enum E { A = 126, B, C }", "126 127 e0+2"},
        {"#[repr(u128)] enum E { A = 340282366920938463463374607431768211455, B }",
         "340282366920938463463374607431768211455 e0+1"},
        {"#[repr(i128)] enum E { A = 170141183460469231731687303715884105727, B }",
         "170141183460469231731687303715884105727 e0+1"},
        {"#[repr(i64)] enum E { A = 9223372036854775807, B }", "9223372036854775807 e0+1"},
    };
    check(cases, sizeof cases / sizeof *cases);
    // 257 implicit variants of a `u8` enum: the last one counts from the
    // implicit 0.
    std::string source = "#[repr(u8)] enum E {";
    for (int i = 0; i < 257; ++i) source += " V" + std::to_string(i) + ",";
    source += " }";
    const std::string r = reading(source);
    EXPECT_EQ(r.substr(r.rfind(' ') + 1), "e-+256");
    EXPECT_EQ(r.substr(0, 8), "0 1 2 3 ");
}

// Expressions the derive does not evaluate, and the successors after them.
TEST(Discriminants, Expressions) {
    const Case cases[] = {
        {"enum E { A = X, B, C, D = 4, E }", "e0+0 e0+1 e0+2 4 5"},
        {"enum E { A = 1, B = f(2), C, D = Other::V as isize, E }", "1 e1+0 e1+1 e3+0 e3+1"},
        {"enum E { A = (5), B = 1 << 3, C = 1 + 2, D = { 3 } }", "e0+0 e1+0 e2+0 e3+0"},
        {"enum E { A = - -3, B = --3, C = -X, D = 3 - 1 }", "e0+0 e1+0 e2+0 e3+0"},
        // Literals that are not integers, or of another type.
        {"enum E { A = 1.0, B = 1e3, C = 1f32, D = b'a', E = 'a', F = true }",
         "e0+0 e1+0 e2+0 e3+0 e4+0 e5+0"},
        {"enum E { A = 1u8, B }", "e0+0 e0+1"},
        {"#[repr(u8)] enum E { A = 1i8, B = 2usize, C = 3u8 }", "e0+0 e1+0 3"},
        // `-` on an unsigned type is rejected by the compiler.
        {"#[repr(u32)] enum E { A = -1, B = -0, C }", "e0+0 e1+0 e1+1"},
        // A macro's `$e:expr` arrives as a None group, even around a literal.
        {"enum E { A = __none(5), B, C = __none(-1), D = 7 }", "e0+0 e0+1 e2+0 7"},
        {"enum E { A = -__none(5) }", "e0+0"},
    };
    check(cases, sizeof cases / sizeof *cases);
}

// The reprs' types, and the attributes that name none.
TEST(Discriminants, TypeFromRepr) {
    const struct {
        const char *source;
        const char *name;
        bool is_signed;
        unsigned bits, narrowest;
    } cases[] = {
        {"enum E { A }", "isize", true, 64, 16},
        {"#[repr(C)] enum E { A }", "isize", true, 64, 16},
        {"#[repr(u8)] enum E { A }", "u8", false, 8, 8},
        {"#[repr(C, i16)] enum E { A }", "i16", true, 16, 16},
        {"#[repr(u128)] enum E { A }", "u128", false, 128, 128},
        {"#[repr(i128)] enum E { A }", "i128", true, 128, 128},
        {"#[repr(usize)] enum E { A }", "usize", false, 64, 16},
        {"#[repr(isize)] enum E { A }", "isize", true, 64, 16},
    };
    for (const auto &c : cases) {
        const Records r = records_of(c.source);
        const Input in = r.input();
        const Parsed p = parse_item(in);
        const DiscriminantType t = discriminant_type(in, p.item);
        EXPECT_EQ(std::string(t.name), c.name) << c.source;
        EXPECT_EQ(t.is_signed, c.is_signed) << c.source;
        EXPECT_EQ(t.bits, c.bits) << c.source;
        EXPECT_EQ(t.narrowest_bits, c.narrowest) << c.source;
    }
}

TEST(Discriminants, LiteralValues) {
    const struct {
        const char *text;
        bool ok;
        uint64_t high, low;
        const char *suffix;
    } cases[] = {
        {"0", true, 0, 0, ""},
        {"0u8", true, 0, 0, "u8"},
        {"00012", true, 0, 12, ""},
        {"0xFFFF_FFFF_FFFF_FFFF_FFFF_FFFF_FFFF_FFFF", true, ~0ull, ~0ull, ""},
        {"0x1_0000_0000_0000_0000", true, 1, 0, ""},
        {"18446744073709551616", true, 1, 0, ""},
        {"0b1111111111111111111111111111111111111111111111111111111111111111", true, 0, ~0ull, ""},
        {"0o3777777777777777777777777777777777777777777", true, ~0ull, ~0ull, ""},
        {"0o7777777777777777777777777777777777777777777", false, 0, 0, ""},
        {"340282366920938463463374607431768211456", false, 0, 0, ""},
        {"1_i128", true, 0, 1, "i128"},
        {"1usize", true, 0, 1, "usize"},
        {"1_", true, 0, 1, ""},
        {"1.", false, 0, 0, ""},
        {"1.5", false, 0, 0, ""},
        {"1e5", false, 0, 0, ""},
        {"1_f64", false, 0, 0, ""},
        {"\"1\"", false, 0, 0, ""},
        {"r#x", false, 0, 0, ""},
        // Digits the radix lacks, no digits, a suffix that is no type.
        {"0b102", false, 0, 0, ""},
        {"0o8", false, 0, 0, ""},
        {"0x", false, 0, 0, ""},
        {"0b_", false, 0, 0, ""},
        {"1u7", false, 0, 0, ""},
        {"0X1", false, 0, 0, ""},
    };
    for (const auto &c : cases) {
        Magnitude m;
        TextView suffix;
        EXPECT_EQ(integer_literal_value(c.text, m, suffix), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(m.high, c.high) << c.text;
        EXPECT_EQ(m.low, c.low) << c.text;
        EXPECT_EQ(std::string(suffix), c.suffix) << c.text;
    }
}

// Values as tokens: a negative one is an alone `-` and the literal.
TEST(Discriminants, ValueTokens) {
    TokenStream out;
    DiscriminantValue v;
    v.negative = true;
    v.magnitude.high = 0x8000000000000000ull;
    append_value(out, v);
    v = DiscriminantValue{};
    v.magnitude.low = 42;
    append_value(out, v);
    ASSERT_EQ(out.records().size(), 3u);
    EXPECT_EQ(out.records()[0].kind, ZD_OUT_PUNCT);
    EXPECT_EQ(out.records()[0].joint, 0);
    EXPECT_EQ(std::string(out.text(out.records()[1])), "170141183460469231731687303715884105728");
    EXPECT_EQ(out.records()[1].kind, ZD_OUT_LITERAL);
    EXPECT_EQ(std::string(out.text(out.records()[2])), "42");
}

// The constants' prefix takes as many `_` as make it no input identifier's
// prefix before digits.
TEST(Discriminants, ConstPrefix) {
    const Case cases[] = {
        {"enum E { A = X, B }", "D"},     {"enum E { A = D, B = Dx1, C = D_, D1x }", "D"},
        {"enum E { A = D0, B }", "D_"},   {"enum E { A = D0, B = D_7 + D__12 }", "D___"},
        {"enum E { A = D_7 }", "D"},      {"enum E { A = r#D3 }", "D_"},
        {"enum E { A = m!(D99) }", "D_"},
    };
    for (const Case &c : cases) {
        const Records r = records_of(c.source);
        EXPECT_EQ(std::string(discriminant_const_prefix(r.input(), "D")), c.expected) << c.source;
    }
}

}  // namespace
}  // namespace zd
