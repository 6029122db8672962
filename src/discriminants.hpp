// The discriminants of a field-less enum's variants, read from the item as
// the compiler reads them, for the enum forms that compare a value with
// them.
//
// A discriminant is *known* when the derive can be certain of its value on
// every target: an integer literal (any radix, underscores, no suffix or the
// discriminant type's own), a single `-` before one, or an implicit
// successor of a known one (the first variant's implicit value is 0). Its
// value is exact to 128 bits and lies in the range of the discriminant
// type: the repr's (`#[repr(u8)]` ...), or `isize` without one.
//
// Every other discriminant is *symbolic*: a written expression that the
// derive does not evaluate (a `const`, a `const fn` call, a cast,
// parentheses, `1 << 3`, a macro's `$e:expr` group), and each implicit
// successor of it, which is that expression plus an offset. So is a literal
// that the compiler might read otherwise than its text says: one outside
// the type's range (with `overflowing_literals` allowed, or in a dependency
// built with capped lints, the compiler wraps it), one with another type's
// suffix, a `-` before an unsigned one, and, for `isize` and `usize`, one
// outside the 16-bit range of the narrowest targets. An implicit successor
// past the type's end, which the compiler rejects, is symbolic as well.
//
// Users: the enum form of FromPrimitive writes a known value as a literal
// pattern and a symbolic one as a constant `Name :: Variant as P`; an enum
// that `as` cannot cast (a tuple variant among its variants) can hold a
// symbolic one in a constant of the discriminant type that copies the
// expression, `const D : u8 = ( expr ) ;`, and its successors `D + k`.
#ifndef ZARN_DERIVE_DISCRIMINANTS_HPP
#define ZARN_DERIVE_DISCRIMINANTS_HPP

#include <stdint.h>

#include "containers.hpp"  // the per-variant list, decimal and name texts
#include "item.hpp"
#include "tokens.hpp"

namespace zd {

// An unsigned 128-bit number as two 64-bit words, since not every C++
// compiler the crate builds with has a 128-bit integer type.
struct Magnitude {
    uint64_t high = 0;
    uint64_t low = 0;
};

inline bool operator==(Magnitude a, Magnitude b) { return a.high == b.high && a.low == b.low; }
inline bool operator!=(Magnitude a, Magnitude b) { return !(a == b); }

// An integer of up to 128 bits, signed or not, as its sign and magnitude,
// so that every value of `i128` and of `u128` has one form: zero is never
// negative.
struct DiscriminantValue {
    bool negative = false;
    Magnitude magnitude;
};

// The integer type of an enum's discriminants.
struct DiscriminantType {
    TextView name;  // "u8" ... "u128", "i8" ... "i128", "usize", "isize"
    bool is_signed = true;
    // Its width on the widest target (64 for `isize` and `usize`) and on
    // the narrowest (16 for them; the same as `bits` for the others).
    unsigned bits = 64;
    unsigned narrowest_bits = 16;
};

// The primitive integer type of that name, `u8` ... `isize`.
DiscriminantType integer_type(TextView name);

// The item's `#[repr(...)]` integer type, or `isize` when it names none.
DiscriminantType discriminant_type(const Input &input, const Item &item);

// One variant's discriminant. A known one is `value`; a symbolic one is the
// discriminant of variant `expression` (which is written with an expression)
// plus `offset`. A successor past the type's end, which the compiler
// rejects, counts from the last variant written with a value, or, when
// there is none, from the first variant's implicit 0 (`expression` is then
// `no_record`).
struct Discriminant {
    bool known = false;
    DiscriminantValue value;
    uint32_t expression = no_record;
    uint32_t offset = 0;
};

// The discriminants of the item's variants, one per variant in declaration
// order. Every variant counts, whatever its fields, as the compiler counts
// them: a variant with fields has a discriminant and a successor too.
Array<Discriminant> read_discriminants(const Input &input, const Item &item,
                                       const DiscriminantType &type);

// The value of an integer literal's text as the compiler reads it: a
// decimal, `0x`, `0o` or `0b` number with underscores, then an optional
// integer type suffix, returned in `suffix` (empty for none). False for any
// other text, a digit the radix does not have, or a value past 128 bits.
bool integer_literal_value(TextView text, Magnitude &value, TextView &suffix);

// Whether the value lies in the range of an integer type of `bits` bits:
// [0, 2^bits - 1] unsigned, [-2^(bits-1), 2^(bits-1) - 1] signed.
bool fits(const DiscriminantValue &value, bool is_signed, unsigned bits);

// The value in decimal, with a leading `-` when negative.
Text decimal(const DiscriminantValue &value);

// Appends the value as the tokens of a pattern or expression: an
// unsuffixed decimal literal, after an alone `-` when negative.
void append_value(TokenStream &out, const DiscriminantValue &value);

// A prefix for the names of constants that stand for discriminants, such as
// "D" for `D0`, `D1`, ...: `base`, followed by as few `_` as make no
// identifier of the input the prefix followed by digits, so that a constant
// neither shadows nor is shadowed by a name the item's expressions use.
Text discriminant_const_prefix(const Input &input, TextView base);

}  // namespace zd

#endif
