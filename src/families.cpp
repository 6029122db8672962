// The derives for the trait crate's further traits: the bounds, the
// identities as constants, the checked, wrapping, saturating and
// overflowing arithmetic, Euclidean division, the inverse, fused
// multiply-add, powers, the cast with `as`, the constants of the floats,
// the primitive integers' bit operations, and the float and real numbers. Each is a table of
// methods over the shared forwarding templates of `forward_methods`; a table names its trait, what
// a bound on `Self` names as its supertraits, and the variables its rows
// bind.
#include "expanders.hpp"

namespace zd {
namespace {

// The rows' templates are checked where templates are (see ZD_TEMPLATE).
#ifdef ZD_CHECK_TEMPLATES
#define ZD_CHECK_ROWS(rows, bindings)                                       \
    static_assert(rows_valid(rows, sizeof rows / sizeof rows[0], bindings), \
                  "a row of " #rows " is malformed or binds an unlisted name")
#else
// Without `ZD_CHECK_TEMPLATES` a use of the macro becomes an assertion that holds whatever the
// rows contain. It is still a declaration, so the semicolon after each use stays valid at
// namespace scope. A mistake in a row is therefore reported at this point only by a build that
// defines the macro.
#define ZD_CHECK_ROWS(rows, bindings) static_assert(true, "")
#endif

// A derive whose impl names the trait as it is called and asks the same of
// the field's type.
template <size_t N>
Result<TokenStream> forward_rows(const Context &cx, const Item &item, const char *trait,
                                 Template path, Template supertraits, const Method (&rows)[N],
                                 TextView bindings) {
    // The braces fill the description by position: trait name, path, bound on the field's type,
    // supertraits, further items of the impl, rows, their count and the bindings. The empty third
    // entry leaves the field bounded by the path itself, and the empty fifth adds no associated
    // type. `N` is deduced from the array, so the count follows the table. A derive that needs its
    // own bound, an `Output` or an impl parameter calls `forward_methods` directly.
    return forward_methods(cx, item, {trait, path, {}, supertraits, {}, rows, N, bindings});
}

// A row is a name, the parameters as Rust tokens, and the kind of result. The empty parameter text
// makes these associated functions, called as `W::min_value()` without a receiver. `Returns::Self`
// means that the field type's answer has to be put back into the newtype: over `u8`, `max_value`
// is `W(255)`.
constexpr Method bounded_rows[] = {
    {"min_value", "", Returns::Self},
    {"max_value", "", Returns::Self},
};

// `Returns::Const` makes the row an associated constant in place of a function, so its parameter
// text has to stay empty.
constexpr Method const_zero_rows[] = {{"ZERO", "", Returns::Const}};
constexpr Method const_one_rows[] = {{"ONE", "", Returns::Const}};

// The checked family: `None` where the inner type's answer is.
constexpr TextView checked_bindings = "v rhs";
// `v` is a reference to the newtype, while the field's method wants one to the field, so the
// operand is unwrapped on the way in and the answer rewrapped inside its `Option`. Over a `u8`
// field, 250 and 5 give `Some(W(255))`, and 250 and 10 give `None`.
constexpr Method checked_add_rows[] = {
    {"checked_add", "& self , v : & Self", Returns::OptionOfSelf}};
constexpr Method checked_sub_rows[] = {
    {"checked_sub", "& self , v : & Self", Returns::OptionOfSelf}};
constexpr Method checked_mul_rows[] = {
    {"checked_mul", "& self , v : & Self", Returns::OptionOfSelf}};
// For a primitive integer field `None` covers a zero divisor and also the one quotient that
// overflows: over `i8`, -128 divided by -1 would be 128, past the maximum of 127.
constexpr Method checked_div_rows[] = {
    {"checked_div", "& self , v : & Self", Returns::OptionOfSelf}};
constexpr Method checked_rem_rows[] = {
    {"checked_rem", "& self , v : & Self", Returns::OptionOfSelf}};
// There is no operand to bind. Over an unsigned primitive only zero has an answer; over `i8` every
// value but -128 has one.
constexpr Method checked_neg_rows[] = {{"checked_neg", "& self", Returns::OptionOfSelf}};
// `rhs` is a plain `u32`, not a newtype, so it is passed on as it stands. For the primitive
// integers `None` depends on the shift count alone, not on lost bits: over `u8`, 255 shifted by 1
// is `Some(W(254))`, but 1 shifted by 8 is `None`.
constexpr Method checked_shl_rows[] = {
    {"checked_shl", "& self , rhs : u32", Returns::OptionOfSelf}};
constexpr Method checked_shr_rows[] = {
    {"checked_shr", "& self , rhs : u32", Returns::OptionOfSelf}};

// The wrapping family: the inner type's answer, wrapped around at its bounds.
constexpr TextView wrapping_bindings = "v rhs";
// With no `Option` in the result, overflow leaves no sign: over `u8`, 250 and 10 make 260, which
// comes back as `W(4)`.
constexpr Method wrapping_add_rows[] = {{"wrapping_add", "& self , v : & Self", Returns::Self}};
constexpr Method wrapping_sub_rows[] = {{"wrapping_sub", "& self , v : & Self", Returns::Self}};
constexpr Method wrapping_mul_rows[] = {{"wrapping_mul", "& self , v : & Self", Returns::Self}};
// Defined for unsigned fields too: over `u8` the negation of 1 is 255. Over `i8`, -128 is its own
// negation.
constexpr Method wrapping_neg_rows[] = {{"wrapping_neg", "& self", Returns::Self}};
// What wraps here is the shift count, not the value: the primitive integers reduce it modulo their
// width, so over `u8` a shift of 1 by 9 is a shift by 1 and gives 2.
constexpr Method wrapping_shl_rows[] = {{"wrapping_shl", "& self , rhs : u32", Returns::Self}};
constexpr Method wrapping_shr_rows[] = {{"wrapping_shr", "& self , rhs : u32", Returns::Self}};

// The saturating family, by reference, and `Saturating`, by value.
constexpr TextView saturating_bindings = "v";
// The result stops at the bound that was passed: over `u8`, 250 and 10 give `W(255)`, and in the
// subtraction below 3 less 5 gives `W(0)`.
constexpr Method saturating_add_rows[] = {{"saturating_add", "& self , v : & Self", Returns::Self}};
constexpr Method saturating_sub_rows[] = {{"saturating_sub", "& self , v : & Self", Returns::Self}};
constexpr Method saturating_mul_rows[] = {{"saturating_mul", "& self , v : & Self", Returns::Self}};
// The names repeat those of the one-method traits above, but the signatures differ, `self` and
// `Self` in place of references. An impl has to match its trait's signature exactly, so the rows
// cannot be shared.
constexpr Method saturating_rows[] = {
    {"saturating_add", "self , v : Self", Returns::Self},
    {"saturating_sub", "self , v : Self", Returns::Self},
};

// The overflowing family: the wrapped value rebuilt, beside the flag.
constexpr TextView overflowing_bindings = "v x y";
// The fourth column is the type of the pair's second half, which passes through unwrapped: over
// `u8`, 250 and 10 give `(W(4), true)`. No signature here names `x` and `y`, yet the bindings list
// them, as `real_bindings` does for its own pair: the pair has to be taken apart before its first
// half can be rebuilt.
constexpr Method overflowing_add_rows[] = {
    {"overflowing_add", "& self , v : & Self", Returns::SelfAndPlain, "bool"}};
constexpr Method overflowing_sub_rows[] = {
    {"overflowing_sub", "& self , v : & Self", Returns::SelfAndPlain, "bool"}};
constexpr Method overflowing_mul_rows[] = {
    {"overflowing_mul", "& self , v : & Self", Returns::SelfAndPlain, "bool"}};

// Euclidean division, plain and checked.
constexpr TextView euclid_bindings = "v";
// These differ from `/` and `%` for negative operands, since the remainder is never negative: over
// `i32`, -7 by 2 gives -4 and 1, where the operators give -3 and -1. Both rows have to reach the
// same field type's trait for quotient and remainder to agree.
constexpr Method euclid_rows[] = {
    {"div_euclid", "& self , v : & Self", Returns::Self},
    {"rem_euclid", "& self , v : & Self", Returns::Self},
};
// A zero divisor gives `None` over a primitive integer, where the plain pair above panics. The
// operand has the same name, so both tables share one list of bindings.
constexpr Method checked_euclid_rows[] = {
    {"checked_div_euclid", "& self , v : & Self", Returns::OptionOfSelf},
    {"checked_rem_euclid", "& self , v : & Self", Returns::OptionOfSelf},
};

// The inverse, fused multiply-add and powers: the impl's `Output` is the
// newtype itself, where the field's type's is the field's type.
constexpr Method inv_rows[] = {{"inv", "self", Returns::Self}};
// One list serves both tables below, so it has to cover the names of either; a name that a row
// does not use does no harm.
constexpr TextView mul_add_bindings = "a b x";
constexpr Method mul_add_rows[] = {{"mul_add", "self , a : Self , b : Self", Returns::Self}};
// `Returns::Nothing` goes with `& mut self`: the result is left in the receiver's field, so there
// is no value to rewrap and no `Output` type to declare.
constexpr Method mul_add_assign_rows[] = {
    {"mul_add_assign", "& mut self , a : Self , b : Self", Returns::Nothing}};
// `$param` stands for the impl's own type parameter, which `derive_pow` names `RHS`. The
// exponent's type is therefore not the newtype, and `rhs` goes to the field's method as it stands.
constexpr Method pow_rows[] = {{"pow", "self , rhs : $param", Returns::Self}};

// The cast into every type the field's type casts into.
constexpr Method as_primitive_rows[] = {{"as_", "self", Returns::Plain, "$param"}};

// The constants of the floats, in the trait's order.
constexpr Method float_const_rows[] = {
    {"E", "", Returns::Self},
    {"FRAC_1_PI", "", Returns::Self},
    {"FRAC_1_SQRT_2", "", Returns::Self},
    {"FRAC_2_PI", "", Returns::Self},
    {"FRAC_2_SQRT_PI", "", Returns::Self},
    {"FRAC_PI_2", "", Returns::Self},
    {"FRAC_PI_3", "", Returns::Self},
    {"FRAC_PI_4", "", Returns::Self},
    {"FRAC_PI_6", "", Returns::Self},
    {"FRAC_PI_8", "", Returns::Self},
    {"LN_10", "", Returns::Self},
    {"LN_2", "", Returns::Self},
    {"LOG10_E", "", Returns::Self},
    {"LOG2_E", "", Returns::Self},
    {"PI", "", Returns::Self},
    {"SQRT_2", "", Returns::Self},
    {"TAU", "", Returns::Self},
    {"LOG10_2", "", Returns::Self},
    {"LOG2_10", "", Returns::Self},
};
// A row lost from the table stops the build here, instead of showing up as an incomplete impl in a
// crate that uses the derive. The number changes together with the table. Despite their upper-case
// names the rows are functions, called as `W::PI()`: they return `Self` and not `Const`.
static_assert(sizeof float_const_rows / sizeof float_const_rows[0] == 19,
              "FloatConst has 19 constants");

// The primitive integers' bits, byte order and powers. `leading_ones`,
// `trailing_ones` and `reverse_bits` have defaults in the trait: forwarded
// too, so that the newtype answers as its field does where the field's
// type overrides them.
constexpr TextView prim_int_bindings = "n x exp";
// The counting methods return a plain `u32`, because a number of bits is not a value of the
// newtype. Shift and rotation counts and `exp` are `u32` as well and are not unwrapped, whereas
// the `x` of `from_be` and `from_le` is a newtype and is. `signed_shr` and `unsigned_shr` differ
// in what enters at the top: over `i8`, -8 shifted by 1 is -4 with the sign bit copied in, and 124
// with a zero.
constexpr Method prim_int_rows[] = {
    {"count_ones", "self", Returns::Plain, "u32"},
    {"count_zeros", "self", Returns::Plain, "u32"},
    {"leading_ones", "self", Returns::Plain, "u32"},
    {"leading_zeros", "self", Returns::Plain, "u32"},
    {"trailing_ones", "self", Returns::Plain, "u32"},
    {"trailing_zeros", "self", Returns::Plain, "u32"},
    {"rotate_left", "self , n : u32", Returns::Self},
    {"rotate_right", "self , n : u32", Returns::Self},
    {"signed_shl", "self , n : u32", Returns::Self},
    {"signed_shr", "self , n : u32", Returns::Self},
    {"unsigned_shl", "self , n : u32", Returns::Self},
    {"unsigned_shr", "self , n : u32", Returns::Self},
    {"swap_bytes", "self", Returns::Self},
    {"reverse_bits", "self", Returns::Self},
    {"from_be", "x : Self", Returns::Self},
    {"from_le", "x : Self", Returns::Self},
    {"to_be", "self", Returns::Self},
    {"to_le", "self", Returns::Self},
    {"pow", "self , exp : u32", Returns::Self},
};

// `FloatCore` and `Real`: each method with the signature of `Float`'s of
// the same name, in the trait's order.
constexpr TextView float_core_bindings = "other n";
// `min_value` and `min_positive_value` are not near each other: for the primitive floats the first
// is the most negative finite value, the second the smallest positive normal one. The tests and
// `classify` return plain types; the category's path starts at `:: core`, so that no name in the
// deriving module can change its meaning. The result of `integer_decode` is a tuple, but none of
// its parts is a newtype, so it passes through whole as `Plain`.
constexpr Method float_core_rows[] = {
    {"infinity", "", Returns::Self},
    {"neg_infinity", "", Returns::Self},
    {"nan", "", Returns::Self},
    {"neg_zero", "", Returns::Self},
    {"min_value", "", Returns::Self},
    {"min_positive_value", "", Returns::Self},
    {"epsilon", "", Returns::Self},
    {"max_value", "", Returns::Self},
    {"is_nan", "self", Returns::Plain, "bool"},
    {"is_infinite", "self", Returns::Plain, "bool"},
    {"is_finite", "self", Returns::Plain, "bool"},
    {"is_normal", "self", Returns::Plain, "bool"},
    {"classify", "self", Returns::Plain, ":: core :: num :: FpCategory"},
    {"floor", "self", Returns::Self},
    {"ceil", "self", Returns::Self},
    {"round", "self", Returns::Self},
    {"trunc", "self", Returns::Self},
    {"fract", "self", Returns::Self},
    {"abs", "self", Returns::Self},
    {"signum", "self", Returns::Self},
    {"is_sign_positive", "self", Returns::Plain, "bool"},
    {"is_sign_negative", "self", Returns::Plain, "bool"},
    {"min", "self , other : Self", Returns::Self},
    {"max", "self , other : Self", Returns::Self},
    {"recip", "self", Returns::Self},
    {"powi", "self , n : i32", Returns::Self},
    {"to_degrees", "self", Returns::Self},
    {"to_radians", "self", Returns::Self},
    {"integer_decode", "self", Returns::Plain, "( u64 , i16 , i8 )"},
};
// The count also catches a missing row for a method that has a default in the trait, where the
// Rust compiler would accept the impl and quietly use the default.
static_assert(sizeof float_core_rows / sizeof float_core_rows[0] == 29, "FloatCore has 29 methods");

// A name needs listing once, even where its type varies: `n` is an `i32` in `powi` and a newtype
// in `powf`, each within its own method.
constexpr TextView real_bindings = "a b n base other x y";
// The parameter's type decides how an argument travels: `powi` hands its `i32` on as it is, while
// `powf`, `log` and `hypot` take a newtype that has to be unwrapped first. `sin_cos` is the one
// row with two results of the newtype, both rebuilt by `PairOfSelf`. In `atan2` the receiver is
// the ordinate and `other` the abscissa, so swapping them would change the angle.
constexpr Method real_rows[] = {
    {"min_value", "", Returns::Self},
    {"min_positive_value", "", Returns::Self},
    {"epsilon", "", Returns::Self},
    {"max_value", "", Returns::Self},
    {"floor", "self", Returns::Self},
    {"ceil", "self", Returns::Self},
    {"round", "self", Returns::Self},
    {"trunc", "self", Returns::Self},
    {"fract", "self", Returns::Self},
    {"abs", "self", Returns::Self},
    {"signum", "self", Returns::Self},
    {"is_sign_positive", "self", Returns::Plain, "bool"},
    {"is_sign_negative", "self", Returns::Plain, "bool"},
    {"mul_add", "self , a : Self , b : Self", Returns::Self},
    {"recip", "self", Returns::Self},
    {"powi", "self , n : i32", Returns::Self},
    {"powf", "self , n : Self", Returns::Self},
    {"sqrt", "self", Returns::Self},
    {"exp", "self", Returns::Self},
    {"exp2", "self", Returns::Self},
    {"ln", "self", Returns::Self},
    {"log", "self , base : Self", Returns::Self},
    {"log2", "self", Returns::Self},
    {"log10", "self", Returns::Self},
    {"to_degrees", "self", Returns::Self},
    {"to_radians", "self", Returns::Self},
    {"max", "self , other : Self", Returns::Self},
    {"min", "self , other : Self", Returns::Self},
    {"abs_sub", "self , other : Self", Returns::Self},
    {"cbrt", "self", Returns::Self},
    {"hypot", "self , other : Self", Returns::Self},
    {"sin", "self", Returns::Self},
    {"cos", "self", Returns::Self},
    {"tan", "self", Returns::Self},
    {"asin", "self", Returns::Self},
    {"acos", "self", Returns::Self},
    {"atan", "self", Returns::Self},
    {"atan2", "self , other : Self", Returns::Self},
    {"sin_cos", "self", Returns::PairOfSelf},
    {"exp_m1", "self", Returns::Self},
    {"ln_1p", "self", Returns::Self},
    {"sinh", "self", Returns::Self},
    {"cosh", "self", Returns::Self},
    {"tanh", "self", Returns::Self},
    {"asinh", "self", Returns::Self},
    {"acosh", "self", Returns::Self},
    {"atanh", "self", Returns::Self},
};
// Like the two counts above, this is compared with a written number and not with the trait, so a
// method added to `Real` needs both a row and a new number.
static_assert(sizeof real_rows / sizeof real_rows[0] == 47, "Real has 47 methods");

// Every table's rows: valid templates, binding only the names listed.
ZD_CHECK_ROWS(bounded_rows, "");
// An empty list means that the rows bind no variable at all; a row that gained a parameter would
// need its name here and in the derive's call.
ZD_CHECK_ROWS(const_zero_rows, "");
ZD_CHECK_ROWS(const_one_rows, "");
ZD_CHECK_ROWS(checked_add_rows, checked_bindings);
ZD_CHECK_ROWS(checked_sub_rows, checked_bindings);
ZD_CHECK_ROWS(checked_mul_rows, checked_bindings);
ZD_CHECK_ROWS(checked_div_rows, checked_bindings);
ZD_CHECK_ROWS(checked_rem_rows, checked_bindings);
// The row takes no operand, so the shared list holds more names than it needs. The check asks only
// that a row binds no name outside the list.
ZD_CHECK_ROWS(checked_neg_rows, checked_bindings);
ZD_CHECK_ROWS(checked_shl_rows, checked_bindings);
ZD_CHECK_ROWS(checked_shr_rows, checked_bindings);
ZD_CHECK_ROWS(wrapping_add_rows, wrapping_bindings);
ZD_CHECK_ROWS(wrapping_sub_rows, wrapping_bindings);
ZD_CHECK_ROWS(wrapping_mul_rows, wrapping_bindings);
ZD_CHECK_ROWS(wrapping_neg_rows, wrapping_bindings);
ZD_CHECK_ROWS(wrapping_shl_rows, wrapping_bindings);
ZD_CHECK_ROWS(wrapping_shr_rows, wrapping_bindings);
ZD_CHECK_ROWS(saturating_add_rows, saturating_bindings);
ZD_CHECK_ROWS(saturating_sub_rows, saturating_bindings);
ZD_CHECK_ROWS(saturating_mul_rows, saturating_bindings);
ZD_CHECK_ROWS(saturating_rows, saturating_bindings);
ZD_CHECK_ROWS(overflowing_add_rows, overflowing_bindings);
ZD_CHECK_ROWS(overflowing_sub_rows, overflowing_bindings);
ZD_CHECK_ROWS(overflowing_mul_rows, overflowing_bindings);
ZD_CHECK_ROWS(euclid_rows, euclid_bindings);
ZD_CHECK_ROWS(checked_euclid_rows, euclid_bindings);
// `self` is in the row's parameters but not in the list: a receiver is a keyword and not a name
// that the rows bind.
ZD_CHECK_ROWS(inv_rows, "");
ZD_CHECK_ROWS(mul_add_rows, mul_add_bindings);
ZD_CHECK_ROWS(mul_add_assign_rows, mul_add_bindings);
// The list is written out here and again in `derive_pow`; the two have to stay equal, or the check
// would cover other names than the expansion uses.
ZD_CHECK_ROWS(pow_rows, "rhs");
ZD_CHECK_ROWS(as_primitive_rows, "");
ZD_CHECK_ROWS(float_const_rows, "");
ZD_CHECK_ROWS(prim_int_rows, prim_int_bindings);
ZD_CHECK_ROWS(float_core_rows, float_core_bindings);
ZD_CHECK_ROWS(real_rows, real_bindings);

}  // namespace

// The empty braces say that the trait has no supertraits, and the empty text that its rows bind
// nothing.
Result<TokenStream> derive_bounded(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "Bounded", ZD_TEMPLATE("Bounded"), {}, bounded_rows, "");
}

Result<TokenStream> derive_const_zero(const Context &cx, const Item &item) {
    // The supertrait is spelled in full from `$traits`, the hole for the trait crate's path, while
    // the trait's own path is given without it. The item needs a `Zero` impl beside this one, or
    // the compiler rejects the impl.
    return forward_rows(cx, item, "ConstZero", ZD_TEMPLATE("ConstZero"),
                        ZD_TEMPLATE("$traits :: Zero"), const_zero_rows, "");
}

// `One`, its supertrait, is derived for a generic item where the field's
// type is `PartialEq` too (its `is_one` compares), so the bound asks that.
Result<TokenStream> derive_const_one(const Context &cx, const Item &item) {
    // A bound given here takes the place of the default one, so it has to repeat `ConstOne` before
    // adding `PartialEq`. Without the addition, a generic `W<T>` would claim `ConstOne` for a `T`
    // that cannot be compared, where the derived `One` does not exist, and the impl would not
    // compile. The 1 is the number of rows in `const_one_rows` and is kept in step by hand.
    return forward_methods(cx, item,
                           {"ConstOne",
                            ZD_TEMPLATE("ConstOne"),
                            ZD_TEMPLATE("$traits :: ConstOne + :: core :: cmp :: PartialEq"),
                            ZD_TEMPLATE("$traits :: One"),
                            {},
                            const_one_rows,
                            1,
                            ""});
}

Result<TokenStream> derive_checked_add(const Context &cx, const Item &item) {
    // The supertrait fixes `Output` to `Self`, so an `Add` impl that returns the bare field does
    // not satisfy it. The leading `::` keeps the path clear of a module named `core` in the
    // deriving crate.
    return forward_rows(cx, item, "CheckedAdd", ZD_TEMPLATE("CheckedAdd"),
                        ZD_TEMPLATE(":: core :: ops :: Add < Output = Self >"), checked_add_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_sub(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedSub", ZD_TEMPLATE("CheckedSub"),
                        ZD_TEMPLATE(":: core :: ops :: Sub < Output = Self >"), checked_sub_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_mul(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedMul", ZD_TEMPLATE("CheckedMul"),
                        ZD_TEMPLATE(":: core :: ops :: Mul < Output = Self >"), checked_mul_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_div(const Context &cx, const Item &item) {
    // The operator is needed although `checked_div` does not go through it: it is the trait that
    // demands it, and an impl without it is rejected.
    return forward_rows(cx, item, "CheckedDiv", ZD_TEMPLATE("CheckedDiv"),
                        ZD_TEMPLATE(":: core :: ops :: Div < Output = Self >"), checked_div_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_rem(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedRem", ZD_TEMPLATE("CheckedRem"),
                        ZD_TEMPLATE(":: core :: ops :: Rem < Output = Self >"), checked_rem_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_neg(const Context &cx, const Item &item) {
    // No operator is asked for, so a newtype over an unsigned type, which has no `Neg`, can have
    // this derive as well.
    return forward_rows(cx, item, "CheckedNeg", ZD_TEMPLATE("CheckedNeg"), {}, checked_neg_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_shl(const Context &cx, const Item &item) {
    // The operator's right-hand type is `u32`, the same as the method's. An item that implements
    // only `Shl<usize>` does not meet this.
    return forward_rows(cx, item, "CheckedShl", ZD_TEMPLATE("CheckedShl"),
                        ZD_TEMPLATE(":: core :: ops :: Shl < u32 , Output = Self >"),
                        checked_shl_rows, checked_bindings);
}

Result<TokenStream> derive_checked_shr(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedShr", ZD_TEMPLATE("CheckedShr"),
                        ZD_TEMPLATE(":: core :: ops :: Shr < u32 , Output = Self >"),
                        checked_shr_rows, checked_bindings);
}

Result<TokenStream> derive_wrapping_add(const Context &cx, const Item &item) {
    // The same supertrait as for the checked form, so a single `Add` impl on the item serves the
    // checked, wrapping, saturating and overflowing additions together.
    return forward_rows(cx, item, "WrappingAdd", ZD_TEMPLATE("WrappingAdd"),
                        ZD_TEMPLATE(":: core :: ops :: Add < Output = Self >"), wrapping_add_rows,
                        wrapping_bindings);
}

Result<TokenStream> derive_wrapping_sub(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "WrappingSub", ZD_TEMPLATE("WrappingSub"),
                        ZD_TEMPLATE(":: core :: ops :: Sub < Output = Self >"), wrapping_sub_rows,
                        wrapping_bindings);
}

Result<TokenStream> derive_wrapping_mul(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "WrappingMul", ZD_TEMPLATE("WrappingMul"),
                        ZD_TEMPLATE(":: core :: ops :: Mul < Output = Self >"), wrapping_mul_rows,
                        wrapping_bindings);
}

Result<TokenStream> derive_wrapping_neg(const Context &cx, const Item &item) {
    // As with `CheckedNeg`, the item needs no `Neg` impl, which matters for unsigned fields.
    return forward_rows(cx, item, "WrappingNeg", ZD_TEMPLATE("WrappingNeg"), {}, wrapping_neg_rows,
                        wrapping_bindings);
}

Result<TokenStream> derive_wrapping_shl(const Context &cx, const Item &item) {
    // The operator is over `usize` here, although `wrapping_shl` itself takes a `u32`: operator
    // and method are separate demands of the trait. An item that derives both `CheckedShl` and
    // `WrappingShl` therefore needs two `Shl` impls.
    return forward_rows(cx, item, "WrappingShl", ZD_TEMPLATE("WrappingShl"),
                        ZD_TEMPLATE(":: core :: ops :: Shl < usize , Output = Self >"),
                        wrapping_shl_rows, wrapping_bindings);
}

Result<TokenStream> derive_wrapping_shr(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "WrappingShr", ZD_TEMPLATE("WrappingShr"),
                        ZD_TEMPLATE(":: core :: ops :: Shr < usize , Output = Self >"),
                        wrapping_shr_rows, wrapping_bindings);
}

Result<TokenStream> derive_saturating_add(const Context &cx, const Item &item) {
    // `SaturatingAdd` demands the operator, while `Saturating`, which also has a `saturating_add`,
    // does not.
    return forward_rows(cx, item, "SaturatingAdd", ZD_TEMPLATE("SaturatingAdd"),
                        ZD_TEMPLATE(":: core :: ops :: Add < Output = Self >"), saturating_add_rows,
                        saturating_bindings);
}

Result<TokenStream> derive_saturating_sub(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "SaturatingSub", ZD_TEMPLATE("SaturatingSub"),
                        ZD_TEMPLATE(":: core :: ops :: Sub < Output = Self >"), saturating_sub_rows,
                        saturating_bindings);
}

Result<TokenStream> derive_saturating_mul(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "SaturatingMul", ZD_TEMPLATE("SaturatingMul"),
                        ZD_TEMPLATE(":: core :: ops :: Mul < Output = Self >"), saturating_mul_rows,
                        saturating_bindings);
}

Result<TokenStream> derive_saturating(const Context &cx, const Item &item) {
    // One derive for both methods, since a Rust impl has to hold all the required methods of its
    // trait.
    return forward_rows(cx, item, "Saturating", ZD_TEMPLATE("Saturating"), {}, saturating_rows,
                        saturating_bindings);
}

Result<TokenStream> derive_overflowing_add(const Context &cx, const Item &item) {
    // The table's `SelfAndPlain` result needs the bindings `x` and `y`, which is why this family
    // does not pass the shorter list of the saturating one.
    return forward_rows(cx, item, "OverflowingAdd", ZD_TEMPLATE("OverflowingAdd"),
                        ZD_TEMPLATE(":: core :: ops :: Add < Output = Self >"),
                        overflowing_add_rows, overflowing_bindings);
}

Result<TokenStream> derive_overflowing_sub(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "OverflowingSub", ZD_TEMPLATE("OverflowingSub"),
                        ZD_TEMPLATE(":: core :: ops :: Sub < Output = Self >"),
                        overflowing_sub_rows, overflowing_bindings);
}

Result<TokenStream> derive_overflowing_mul(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "OverflowingMul", ZD_TEMPLATE("OverflowingMul"),
                        ZD_TEMPLATE(":: core :: ops :: Mul < Output = Self >"),
                        overflowing_mul_rows, overflowing_bindings);
}

Result<TokenStream> derive_euclid(const Context &cx, const Item &item) {
    // The trait holds both a quotient and a remainder, so both operators are demanded, joined with
    // `+` as in any Rust bound.
    return forward_rows(
        cx, item, "Euclid", ZD_TEMPLATE("Euclid"),
        ZD_TEMPLATE(
            ":: core :: ops :: Div < Output = Self > + :: core :: ops :: Rem < Output = Self >"),
        euclid_rows, euclid_bindings);
}

Result<TokenStream> derive_checked_euclid(const Context &cx, const Item &item) {
    // Deriving this alone is not enough: the item also needs `Euclid`, whose own supertraits are
    // `Div` and `Rem`, so those two operators are required indirectly.
    return forward_rows(cx, item, "CheckedEuclid", ZD_TEMPLATE("CheckedEuclid"),
                        ZD_TEMPLATE("$traits :: Euclid"), checked_euclid_rows, euclid_bindings);
}

Result<TokenStream> derive_inv(const Context &cx, const Item &item) {
    // The bound has to pin `Output` to `$inner`, the field's type: the inverse is put back into
    // the newtype, and a field whose inverse had another type could not be stored there. The fifth
    // entry goes into the impl itself and makes the newtype's own `Output` the newtype. The
    // supertraits are empty.
    return forward_methods(cx, item,
                           {"Inv",
                            ZD_TEMPLATE("Inv"),
                            ZD_TEMPLATE("$traits :: Inv < Output = $inner >"),
                            {},
                            ZD_TEMPLATE("type Output = Self ;"),
                            inv_rows,
                            1,
                            ""});
}

Result<TokenStream> derive_mul_add(const Context &cx, const Item &item) {
    // The path gives the trait no arguments, in line with the row, where `a` and `b` are both
    // `Self`. As with `Inv`, pinning the field's `Output` is what allows the sum to be rewrapped.
    return forward_methods(cx, item,
                           {"MulAdd",
                            ZD_TEMPLATE("MulAdd"),
                            ZD_TEMPLATE("$traits :: MulAdd < Output = $inner >"),
                            {},
                            ZD_TEMPLATE("type Output = Self ;"),
                            mul_add_rows,
                            1,
                            mul_add_bindings});
}

Result<TokenStream> derive_mul_add_assign(const Context &cx, const Item &item) {
    // With no `Output` to declare or pin, the shared helper is enough, and the field is simply
    // asked for `MulAddAssign` too.
    return forward_rows(cx, item, "MulAddAssign", ZD_TEMPLATE("MulAddAssign"), {},
                        mul_add_assign_rows, mul_add_bindings);
}

// `Pow<RHS>` for every `RHS` that the field's type raises to with itself as
// the result: the impl's own parameter, bounded on an item without
// parameters too.
Result<TokenStream> derive_pow(const Context &cx, const Item &item) {
    // The last entry names the impl's parameter, and `$param` stands for it in the path, in the
    // bound and in the row, so the three cannot drift apart. With a `u64` field whose type has
    // `Pow<u8, Output = u64>`, the newtype accepts a `u8` exponent. An exponent type for which the
    // field's power has another result is left out by the bound, not reported as an error in the
    // derive.
    return forward_methods(cx, item,
                           {"Pow",
                            ZD_TEMPLATE("Pow < $param >"),
                            ZD_TEMPLATE("$traits :: Pow < $param , Output = $inner >"),
                            {},
                            ZD_TEMPLATE("type Output = Self ;"),
                            pow_rows,
                            1,
                            "rhs",
                            "RHS"});
}

// `AsPrimitive<T>` for every `T` that the field's type casts into.
Result<TokenStream> derive_as_primitive(const Context &cx, const Item &item) {
    // The third entry is empty, so the field is asked for the path itself, `AsPrimitive < $param
    // >` with the same `T`. The result is a plain `T` and is never rewrapped: a newtype over `u16`
    // that holds 300 casts to the `u8` 44 if the field casts as Rust's `as` does. The supertraits
    // make the derive unusable on an item that borrows or is not `Copy`.
    return forward_methods(cx, item,
                           {"AsPrimitive",
                            ZD_TEMPLATE("AsPrimitive < $param >"),
                            {},
                            ZD_TEMPLATE("$static + :: core :: marker :: Copy"),
                            {},
                            as_primitive_rows,
                            1,
                            "",
                            "T"});
}

Result<TokenStream> derive_float_const(const Context &cx, const Item &item) {
    // The table is the whole of the work: no supertraits, no bindings and no receiver, only a call
    // to the field type's function for each constant.
    return forward_rows(cx, item, "FloatConst", ZD_TEMPLATE("FloatConst"), {}, float_const_rows,
                        "");
}

Result<TokenStream> derive_prim_int(const Context &cx, const Item &item) {
    // The text is one template made of adjacent literals, which C++ joins without a separator, so
    // each piece but the last ends in a space to keep its tokens apart. Everything named here has
    // to be implemented on the item as well. The shift operators are over `usize`, although the
    // table's own shifts take `u32`. The demand for `Ord` and `Eq` excludes a float field whose
    // item takes these impls from it.
    return forward_rows(
        cx, item, "PrimInt", ZD_TEMPLATE("PrimInt"),
        ZD_TEMPLATE(":: core :: marker :: Copy + $traits :: Zarn + $traits :: ZarnCast + "
                    "$traits :: Bounded + :: core :: cmp :: PartialOrd + :: core :: cmp :: Ord + "
                    ":: core :: cmp :: Eq + :: core :: ops :: Not < Output = Self > + "
                    ":: core :: ops :: BitAnd < Output = Self > + "
                    ":: core :: ops :: BitOr < Output = Self > + "
                    ":: core :: ops :: BitXor < Output = Self > + "
                    ":: core :: ops :: Shl < usize , Output = Self > + "
                    ":: core :: ops :: Shr < usize , Output = Self > + $traits :: CheckedAdd + "
                    "$traits :: CheckedSub + $traits :: CheckedMul + $traits :: CheckedDiv + "
                    "$traits :: Saturating"),
        prim_int_rows, prim_int_bindings);
}

Result<TokenStream> derive_float_core(const Context &cx, const Item &item) {
    // `Bounded` is absent although the table has `min_value` and `max_value`: those are methods of
    // this trait itself. Ordering is asked for only as `PartialOrd`, since a float's NaN has no
    // place in a total order.
    return forward_rows(cx, item, "FloatCore", ZD_TEMPLATE("FloatCore"),
                        ZD_TEMPLATE("$traits :: Zarn + $traits :: ZarnCast + "
                                    ":: core :: ops :: Neg < Output = Self > + "
                                    ":: core :: cmp :: PartialOrd + :: core :: marker :: Copy"),
                        float_core_rows, float_core_bindings);
}

Result<TokenStream> derive_real(const Context &cx, const Item &item) {
    // The same five supertraits as for `FloatCore`, in another order, which has no meaning in a
    // Rust bound. An item that has what one of the two derives needs can therefore take the other,
    // provided that its field's type implements that trait.
    return forward_rows(cx, item, "Real", ZD_TEMPLATE("Real"),
                        ZD_TEMPLATE("$traits :: Zarn + :: core :: marker :: Copy + "
                                    "$traits :: ZarnCast + :: core :: cmp :: PartialOrd + "
                                    ":: core :: ops :: Neg < Output = Self >"),
                        real_rows, real_bindings);
}

}  // namespace zd
