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
}
