//! The cheapest derive crate there is: the same derives and helper
//! attributes as zarn-derive, each returning an empty token stream. Its
//! clean build is the floor for any proc-macro crate, and a user crate
//! expanded with it shows what the compiler spends around a derive call.

use proc_macro::TokenStream;

macro_rules! noop_derives {
    ($($name:ident => $func:ident, [$($attr:ident)?];)*) => {$(
        #[proc_macro_derive($name $(, attributes($attr))?)]
        pub fn $func(_input: TokenStream) -> TokenStream {
            TokenStream::new()
        }
    )*};
}

noop_derives! {
    FromPrimitive => from_primitive, [zarn_traits];
    ToPrimitive => to_primitive, [zarn_traits];
    ZarnOps => zarn_ops, [];
    ZarnCast => zarn_cast, [zarn_traits];
    Zero => zero, [zarn_traits];
    One => one, [zarn_traits];
    Zarn => zarn, [zarn_traits];
    Float => float, [zarn_traits];
    Signed => signed, [zarn_traits];
    Unsigned => unsigned, [zarn_traits];
    Neg => neg, [];
    Not => not, [];
    ZarnBitOps => zarn_bit_ops, [];
    ZarnAssignOps => zarn_assign_ops, [];
    Sum => sum, [];
    Product => product, [];
    Bounded => bounded, [zarn_traits];
    ConstZero => const_zero, [zarn_traits];
    ConstOne => const_one, [zarn_traits];
    CheckedAdd => checked_add, [zarn_traits];
    CheckedSub => checked_sub, [zarn_traits];
    CheckedMul => checked_mul, [zarn_traits];
    CheckedDiv => checked_div, [zarn_traits];
    CheckedRem => checked_rem, [zarn_traits];
    CheckedNeg => checked_neg, [zarn_traits];
    CheckedShl => checked_shl, [zarn_traits];
    CheckedShr => checked_shr, [zarn_traits];
    WrappingAdd => wrapping_add, [zarn_traits];
    WrappingSub => wrapping_sub, [zarn_traits];
    WrappingMul => wrapping_mul, [zarn_traits];
    WrappingNeg => wrapping_neg, [zarn_traits];
    WrappingShl => wrapping_shl, [zarn_traits];
    WrappingShr => wrapping_shr, [zarn_traits];
    SaturatingAdd => saturating_add, [zarn_traits];
    SaturatingSub => saturating_sub, [zarn_traits];
    SaturatingMul => saturating_mul, [zarn_traits];
    Saturating => saturating, [zarn_traits];
    OverflowingAdd => overflowing_add, [zarn_traits];
    OverflowingSub => overflowing_sub, [zarn_traits];
    OverflowingMul => overflowing_mul, [zarn_traits];
    Euclid => euclid, [zarn_traits];
    CheckedEuclid => checked_euclid, [zarn_traits];
    Inv => inv, [zarn_traits];
    MulAdd => mul_add, [zarn_traits];
    MulAddAssign => mul_add_assign, [zarn_traits];
    Pow => pow, [zarn_traits];
    AsPrimitive => as_primitive, [zarn_traits];
    FloatConst => float_const, [zarn_traits];
    PrimInt => prim_int, [zarn_traits];
    FloatCore => float_core, [zarn_traits];
    Real => real, [zarn_traits];
}
