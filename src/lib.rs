//! Derive macros for the numeric traits of the `zarn_traits` crate.
//!
//! `FromPrimitive` and `ToPrimitive` accept field-less enums and newtypes
//! (tuple structs with exactly one field); `Unsigned` accepts any item; the
//! other derives accept newtypes and forward every method to the field's
//! type. All derives except `ZarnOps` name the trait crate as `zarn_traits`
//! unless the item says otherwise with `#[zarn_traits = "other_name"]`.
//!
//! The expansion work is done by a small C++ core compiled by the build
//! script; this crate only converts tokens to and from it.

mod host;

use host::Derive;
use proc_macro::TokenStream;

/// Derives `FromPrimitive` for a field-less enum or a newtype.
#[proc_macro_derive(FromPrimitive, attributes(zarn_traits))]
pub fn from_primitive(input: TokenStream) -> TokenStream {
    host::expand(Derive::FromPrimitive, input)
}

/// Derives `ToPrimitive` for a field-less enum or a newtype.
#[proc_macro_derive(ToPrimitive, attributes(zarn_traits))]
pub fn to_primitive(input: TokenStream) -> TokenStream {
    host::expand(Derive::ToPrimitive, input)
}

/// Derives the five arithmetic operators of `core::ops` for a newtype.
#[proc_macro_derive(ZarnOps)]
pub fn zarn_ops(input: TokenStream) -> TokenStream {
    host::expand(Derive::ZarnOps, input)
}

/// Derives `ZarnCast` for a newtype.
#[proc_macro_derive(ZarnCast, attributes(zarn_traits))]
pub fn zarn_cast(input: TokenStream) -> TokenStream {
    host::expand(Derive::ZarnCast, input)
}

/// Derives `Zero` for a newtype.
#[proc_macro_derive(Zero, attributes(zarn_traits))]
pub fn zero(input: TokenStream) -> TokenStream {
    host::expand(Derive::Zero, input)
}

/// Derives `One` for a newtype.
#[proc_macro_derive(One, attributes(zarn_traits))]
pub fn one(input: TokenStream) -> TokenStream {
    host::expand(Derive::One, input)
}

/// Derives `Zarn` for a newtype.
#[proc_macro_derive(Zarn, attributes(zarn_traits))]
pub fn zarn(input: TokenStream) -> TokenStream {
    host::expand(Derive::Zarn, input)
}

/// Derives `Float` for a newtype.
#[proc_macro_derive(Float, attributes(zarn_traits))]
pub fn float(input: TokenStream) -> TokenStream {
    host::expand(Derive::Float, input)
}

/// Derives `Signed` for a newtype.
#[proc_macro_derive(Signed, attributes(zarn_traits))]
pub fn signed(input: TokenStream) -> TokenStream {
    host::expand(Derive::Signed, input)
}

/// Derives the marker trait `Unsigned` for any item.
#[proc_macro_derive(Unsigned, attributes(zarn_traits))]
pub fn unsigned(input: TokenStream) -> TokenStream {
    host::expand(Derive::Unsigned, input)
}
