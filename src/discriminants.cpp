// The reading of an enum's discriminants (see discriminants.hpp).
#include "discriminants.hpp"

namespace zd {
namespace {

// value * factor + digit, where factor and digit are below 2^32; false when
// the result does not fit 128 bits. The four 32-bit limbs are multiplied
// one by one, so no product or carry exceeds 64 bits.
bool multiply_add(Magnitude &value, uint32_t factor, uint32_t digit) {
    const uint64_t mask = 0xFFFFFFFFu;
    const uint64_t l0 = (value.low & mask) * factor + digit;
    const uint64_t l1 = (value.low >> 32) * factor + (l0 >> 32);
    const uint64_t l2 = (value.high & mask) * factor + (l1 >> 32);
    const uint64_t l3 = (value.high >> 32) * factor + (l2 >> 32);
    if (l3 >> 32) return false;
    value.low = (l1 << 32) | (l0 & mask);
    value.high = (l3 << 32) | (l2 & mask);
    return true;
}

// value / divisor, returning the remainder; divisor below 2^32.
uint32_t divide(Magnitude &value, uint32_t divisor) {
    const uint64_t mask = 0xFFFFFFFFu;
    uint64_t limbs[4] = {value.high >> 32, value.high & mask, value.low >> 32, value.low & mask};
    uint64_t rest = 0;
    for (uint64_t &limb : limbs) {
        const uint64_t current = (rest << 32) | limb;
        limb = current / divisor;
        rest = current % divisor;
    }
    value.high = (limbs[0] << 32) | limbs[1];
    value.low = (limbs[2] << 32) | limbs[3];
    return static_cast<uint32_t>(rest);
}

bool is_zero(Magnitude m) { return m.high == 0 && m.low == 0; }

// 2^bits - 1 for bits of 1 to 128: the largest magnitude of `bits` bits.
Magnitude all_ones(unsigned bits) {
    Magnitude m;
    if (bits >= 128) {
        m.high = m.low = ~uint64_t(0);
    } else if (bits >= 64) {
        m.low = ~uint64_t(0);
        m.high = bits == 64 ? 0 : (~uint64_t(0) >> (128 - bits));
    } else {
        m.low = ~uint64_t(0) >> (64 - bits);
    }
    return m;
}

bool less_or_equal(Magnitude a, Magnitude b) {
    return a.high < b.high || (a.high == b.high && a.low <= b.low);
}

// The next value, false past 2^128 - 1.
bool successor(DiscriminantValue &v) {
    Magnitude &m = v.magnitude;
    if (v.negative) {
        if (m.low-- == 0) --m.high;
        if (is_zero(m)) v.negative = false;
        return true;
    }
    if (++m.low == 0 && ++m.high == 0) return false;
    return true;
}

bool is_integer_suffix(TextView s) {
    static const char *const types[] = {"i8", "i16", "i32", "i64", "i128", "isize",
                                        "u8", "u16", "u32", "u64", "u128", "usize"};
    for (const char *t : types)
        if (s == t) return true;
    return false;
}

// The value of a written discriminant, when it is a literal whose reading
// is certain: `lit` or `- lit`, alone in the expression, in the type's
// range on every target and with no other type's suffix.
bool literal_discriminant(const Input &in, Range expr, const DiscriminantType &type,
                          DiscriminantValue &out) {
    uint32_t pos = expr.begin;
    bool negative = false;
    if (pos < expr.end && in.is_punct(pos, '-') && !in.joint(pos)) {
        negative = true;
        ++pos;
    }
    if (pos + 1 != expr.end || in.kind(pos) != Kind::Literal) return false;
    Magnitude m;
    TextView suffix;
    if (!integer_literal_value(in.text(pos), m, suffix)) return false;
    if (!suffix.empty() && suffix != type.name) return false;
    // `-` is the compiler's negation, which an unsigned type does not have.
    if (negative && !type.is_signed) return false;
    out.negative = negative && !is_zero(m);
    out.magnitude = m;
    return fits(out, type.is_signed, type.narrowest_bits);
}

}  // namespace

bool fits(const DiscriminantValue &v, bool is_signed, unsigned bits) {
    if (!is_signed) return !v.negative && less_or_equal(v.magnitude, all_ones(bits));
    const Magnitude positive_max = all_ones(bits - 1);
    if (!v.negative) return less_or_equal(v.magnitude, positive_max);
    // The negative end is one further: 2^(bits-1).
    Magnitude m = v.magnitude;
    if (m.low-- == 0) --m.high;
    return less_or_equal(m, positive_max);
}

DiscriminantType integer_type(TextView name) {
    DiscriminantType t;
    t.name = name;
    t.is_signed = t.name[0] == 'i';
    const TextView width = t.name.substr(1);
    if (width == "size") {
        t.bits = 64;
        t.narrowest_bits = 16;
    } else {
        unsigned bits = 0;
        for (char c : width) bits = bits * 10 + static_cast<unsigned>(c - '0');
        t.bits = t.narrowest_bits = bits;
    }
    return t;
}

DiscriminantType discriminant_type(const Input &input, const Item &item) {
    return integer_type(item.repr_int == no_record ? TextView("isize") : input.text(item.repr_int));
}

bool integer_literal_value(TextView text, Magnitude &value, TextView &suffix) {
    value = Magnitude{};
    suffix = TextView();
    uint32_t radix = 10;
    size_t pos = 0;
    if (text.size() >= 2 && text[0] == '0') {
        const char r = text[1];
        radix = r == 'x' ? 16 : r == 'o' ? 8 : r == 'b' ? 2 : 10;
        if (radix != 10) pos = 2;
    }
    bool any_digit = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '_') continue;
        uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (radix == 16 && c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else if (radix == 16 && c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            break;  // the suffix, or what makes the literal a float
        }
        // The compiler reads decimal digits in a binary or octal literal
        // and rejects the ones the radix lacks.
        if (digit >= radix) return false;
        if (!multiply_add(value, radix, digit)) return false;
        any_digit = true;
    }
    if (!any_digit) return false;
    suffix = text.substr(pos);
    return suffix.empty() || is_integer_suffix(suffix);
}

Array<Discriminant> read_discriminants(const Input &input, const Item &item,
                                       const DiscriminantType &type) {
    Array<Discriminant> out;
    out.reserve(item.variants.size());
    uint32_t last_written = no_record;  // the last variant written with a value
    for (uint32_t i = 0; i < item.variants.size(); ++i) {
        const Range expr = item.variants[i].discriminant;
        Discriminant d;
        if (!expr.empty()) {
            last_written = i;
            if (literal_discriminant(input, expr, type, d.value)) {
                d.known = true;
            } else {
                d.expression = i;
            }
        } else if (i == 0) {
            d.known = true;  // 0
        } else {
            const Discriminant &previous = out.back();
            if (previous.known) {
                d.value = previous.value;
                d.known = successor(d.value) && fits(d.value, type.is_signed, type.bits);
                if (!d.known) {
                    // Past the type's end: the compiler rejects the enum.
                    d.expression = last_written;
                    d.offset = last_written == no_record ? i : i - last_written;
                    d.value = DiscriminantValue{};
                }
            } else {
                d.expression = previous.expression;
                d.offset = previous.offset + 1;
            }
        }
        out.push_back(d);
    }
    return out;
}

Text decimal(const DiscriminantValue &value) {
    char digits[48];
    size_t n = 0;
    Magnitude m = value.magnitude;
    do {
        digits[n++] = static_cast<char>('0' + divide(m, 10));
    } while (!is_zero(m));
    Text text;
    text.reserve(n + 1);
    if (value.negative) text += '-';
    while (n > 0) text += digits[--n];
    return text;
}

void append_value(TokenStream &out, const DiscriminantValue &value) {
    const Text text = decimal(value);
    TextView digits = text;
    if (value.negative) {
        out.punct('-');
        digits = digits.substr(1);
    }
    out.literal(digits);
}

Text discriminant_const_prefix(const Input &input, TextView base) {
    // Underscores after `base` that an identifier `base`, k underscores and
    // digits takes; the first free count is the prefix's. With m
    // identifiers one of the first m + 1 counts is free.
    Array<bool> taken;
    taken.resize(input.size() + 1);
    for (uint32_t i = 0; i < input.size(); ++i) {
        if (input.kind(i) != Kind::Ident && input.kind(i) != Kind::RawIdent) continue;
        const TextView name = input.text(i);
        if (name.size() <= base.size() || name.substr(0, base.size()) != base) continue;
        size_t pos = base.size();
        while (pos < name.size() && name[pos] == '_') ++pos;
        if (pos == name.size()) continue;
        bool digits = true;
        for (size_t k = pos; k < name.size(); ++k)
            digits = digits && name[k] >= '0' && name[k] <= '9';
        const size_t underscores = pos - base.size();
        if (digits && underscores < taken.size()) taken[underscores] = true;
    }
    size_t underscores = 0;
    while (taken[underscores]) ++underscores;
    Text prefix(base);
    for (size_t k = 0; k < underscores; ++k) prefix += '_';
    return prefix;
}

}  // namespace zd
