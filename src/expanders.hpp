// The expanders, one per derive, each named `derive_` and the derive's
// name in lower case with underscores: the expanders also called `float`,
// `signed` and `unsigned` would be C++ keywords, so all of them take the
// prefix. Each runs after the dispatch has parsed the item and returns the
// implementation tokens or a failure.
#ifndef ZARN_DERIVE_EXPANDERS_HPP
#define ZARN_DERIVE_EXPANDERS_HPP

#include "frame.hpp"

namespace zd {

// For an enum this derive has forms of its own, `from_primitive_enum` in conversion.hpp; its
// failures there come before any output is written.
Result<TokenStream> derive_from_primitive(const Context &cx, const Item &item);
// An enum's methods convert through that of one primary type; where a catch-all variant rules out
// `as`, the discriminants come from `CatchAllValues`.
Result<TokenStream> derive_to_primitive(const Context &cx, const Item &item);
Result<TokenStream> derive_zarn_cast(const Context &cx, const Item &item);

Result<TokenStream> derive_unsigned(const Context &cx, const Item &item);
Result<TokenStream> derive_signed(const Context &cx, const Item &item);
Result<TokenStream> derive_zero(const Context &cx, const Item &item);
Result<TokenStream> derive_one(const Context &cx, const Item &item);
// `PrimInt`, `FloatCore` and `Real` name this trait as a supertrait, so an item that derives one
// of them needs this impl too, derived or written by hand.
Result<TokenStream> derive_zarn(const Context &cx, const Item &item);
Result<TokenStream> derive_float(const Context &cx, const Item &item);

Result<TokenStream> derive_zarn_ops(const Context &cx, const Item &item);
Result<TokenStream> derive_neg(const Context &cx, const Item &item);
Result<TokenStream> derive_not(const Context &cx, const Item &item);
Result<TokenStream> derive_zarn_bit_ops(const Context &cx, const Item &item);
Result<TokenStream> derive_zarn_assign_ops(const Context &cx, const Item &item);
Result<TokenStream> derive_sum(const Context &cx, const Item &item);
Result<TokenStream> derive_product(const Context &cx, const Item &item);

// The derives from here to the end are defined in families.cpp, each as one call over a table of
// rows. A new one needs a declaration here, and there a table, its `ZD_CHECK_ROWS` line and a
// definition.
Result<TokenStream> derive_bounded(const Context &cx, const Item &item);
Result<TokenStream> derive_const_zero(const Context &cx, const Item &item);
Result<TokenStream> derive_const_one(const Context &cx, const Item &item);
// The arithmetic derives do not supply the operator their trait builds on: `CheckedAdd` needs an
// `Add` impl whose output is the item itself, and the wrapping, saturating and overflowing
// additions need the same.
Result<TokenStream> derive_checked_add(const Context &cx, const Item &item);
Result<TokenStream> derive_checked_sub(const Context &cx, const Item &item);
Result<TokenStream> derive_checked_mul(const Context &cx, const Item &item);
Result<TokenStream> derive_checked_div(const Context &cx, const Item &item);
Result<TokenStream> derive_checked_rem(const Context &cx, const Item &item);
Result<TokenStream> derive_checked_neg(const Context &cx, const Item &item);
Result<TokenStream> derive_checked_shl(const Context &cx, const Item &item);
Result<TokenStream> derive_checked_shr(const Context &cx, const Item &item);
Result<TokenStream> derive_wrapping_add(const Context &cx, const Item &item);
Result<TokenStream> derive_wrapping_sub(const Context &cx, const Item &item);
Result<TokenStream> derive_wrapping_mul(const Context &cx, const Item &item);
Result<TokenStream> derive_wrapping_neg(const Context &cx, const Item &item);
Result<TokenStream> derive_wrapping_shl(const Context &cx, const Item &item);
Result<TokenStream> derive_wrapping_shr(const Context &cx, const Item &item);
Result<TokenStream> derive_saturating_add(const Context &cx, const Item &item);
Result<TokenStream> derive_saturating_sub(const Context &cx, const Item &item);
Result<TokenStream> derive_saturating_mul(const Context &cx, const Item &item);
// Unlike the three derives before it, this one takes its operands by value and has no
// multiplication.
Result<TokenStream> derive_saturating(const Context &cx, const Item &item);
Result<TokenStream> derive_overflowing_add(const Context &cx, const Item &item);
Result<TokenStream> derive_overflowing_sub(const Context &cx, const Item &item);
Result<TokenStream> derive_overflowing_mul(const Context &cx, const Item &item);
Result<TokenStream> derive_euclid(const Context &cx, const Item &item);
// Needs the impl of `Euclid` as well, which is its supertrait.
Result<TokenStream> derive_checked_euclid(const Context &cx, const Item &item);
Result<TokenStream> derive_inv(const Context &cx, const Item &item);
Result<TokenStream> derive_mul_add(const Context &cx, const Item &item);
Result<TokenStream> derive_mul_add_assign(const Context &cx, const Item &item);
// This derive and `derive_as_primitive` write an impl with a type parameter of its own, even for
// an item that has none.
Result<TokenStream> derive_pow(const Context &cx, const Item &item);
Result<TokenStream> derive_as_primitive(const Context &cx, const Item &item);
Result<TokenStream> derive_float_const(const Context &cx, const Item &item);
// Has the longest list of supertraits here, among them `Bounded`, `Saturating` and four checked
// operations.
Result<TokenStream> derive_prim_int(const Context &cx, const Item &item);
Result<TokenStream> derive_float_core(const Context &cx, const Item &item);
// `Real` shares names such as `floor` with `FloatCore`, so a caller with both traits in scope may
// have to name the trait in the call.
Result<TokenStream> derive_real(const Context &cx, const Item &item);

}  // namespace zd

#endif
