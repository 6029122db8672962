//! Derive macros for the numeric traits of the `zarn_traits` crate.
//!
//! | Derive | Accepts | Implements |
//! |---|---|---|
//! | [`FromPrimitive`](derive@FromPrimitive) | field-less enums, enums with a catch-all variant, newtypes | `zarn_traits::FromPrimitive` |
//! | [`ToPrimitive`](derive@ToPrimitive) | field-less enums, enums with a catch-all variant, newtypes | `zarn_traits::ToPrimitive` |
//! | [`ZarnOps`](derive@ZarnOps) | newtypes | `core::ops::{Add, Sub, Mul, Div, Rem}` |
//! | [`ZarnCast`](derive@ZarnCast) | newtypes | `zarn_traits::ZarnCast` |
//! | [`Zero`](derive@Zero) | newtypes | `zarn_traits::Zero` |
//! | [`One`](derive@One) | newtypes | `zarn_traits::One` |
//! | [`Zarn`](derive@Zarn) | newtypes | `zarn_traits::Zarn` |
//! | [`Float`](derive@Float) | newtypes | `zarn_traits::Float` |
//! | [`Signed`](derive@Signed) | newtypes | `zarn_traits::Signed` |
//! | [`Unsigned`](derive@Unsigned) | any item | `zarn_traits::Unsigned` |
//!
//! A *newtype* is a struct, with tuple or named fields, that has exactly one
//! field which is not a marker: `struct Meters(f64);`,
//! `struct Meters { value: f64 }`, `struct Length<T, U>(T, PhantomData<U>);`.
//! A *marker* is a field whose type is `PhantomData<...>`, written as
//! `PhantomData`, `marker::PhantomData`, `core::marker::PhantomData` or
//! `std::marker::PhantomData`, with or without a leading `::`; a type alias
//! of `PhantomData` is not recognised, since the derive sees only the
//! tokens. A struct whose only field is a marker is a newtype over it. The
//! impls forward every method to the value field's type, in fully qualified
//! form (`<f64 as zarn_traits::Float>::sqrt(self.0)`, or `self.value`), and
//! wrap results of the newtype's own type back into it: `Meters(...)` for a
//! tuple struct of one field, otherwise a struct expression that sets every
//! marker to `::core::marker::PhantomData`, such as
//! `Self { 0: v, 1: ::core::marker::PhantomData }` or
//! `Self { value: v, unit: ::core::marker::PhantomData }`. The field's type
//! is never inspected: whether the forwarded calls type-check is up to the
//! compiler.
//!
//! In an item whose `repr` holds `packed` or `packed(N)` the methods that
//! take the field by reference read it by copy (`&{ self.0 }`), as the
//! standard derives do, since a reference to the field may be unaligned.
//! When the item allows the `deprecated` lint (`#[allow(deprecated)]`, also
//! in a list of lints), every impl allows it too, so a field of a deprecated
//! type warns in none of them.
//!
//! ```
//! use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};
//! use zarn_traits::{Float as _, FromPrimitive as _, ToPrimitive as _};
//!
//! #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
//! enum Shade { Red = 1, Green, Blue = 10 }
//!
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
//!          FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
//! struct Meters(f64);
//!
//! // `Signed` and `Float` require negation, which no derive provides.
//! impl core::ops::Neg for Meters {
//!     type Output = Meters;
//!     fn neg(self) -> Meters { Meters(-self.0) }
//! }
//!
//! assert_eq!(Shade::from_i64(2), Some(Shade::Green));
//! assert_eq!(Shade::Blue.to_u64(), Some(10));
//! assert_eq!(Meters(3.0).hypot(Meters(4.0)), Meters(5.0));
//! assert_eq!(Meters(1.5) * Meters(2.0), Meters(3.0));
//! ```
//!
//! # Which items are accepted
//!
//! Every derive fails, with a message the compiler shows at the derive, on
//! an item it cannot handle (a panic with that message, or a compile error
//! with it where panics abort):
//!
//! - "This trait can only be derived for newtypes": `ZarnOps`, `ZarnCast`,
//!   `Zero`, `One`, `Zarn`, `Float` and `Signed` on anything but a newtype.
//! - "\`FromPrimitive\` can be applied only to enums and newtypes, *Name* is
//!   neither" and "\`FromPrimitive\` can be applied only to unitary enums and
//!   newtypes, *Name*::*Variant* is either struct or tuple" (and the same
//!   with `ToPrimitive`): the conversion derives on other items, and on an
//!   enum whose variant has fields (the first such variant is named).
//! - The variant markers `#[zarn_traits(default)]` and
//!   `#[zarn_traits(catch_all)]` (see [`FromPrimitive`](derive@FromPrimitive))
//!   are checked where they stand, and a misuse is reported at the
//!   attribute, with what to do instead: both on one enum, either twice,
//!   `default` on a variant with fields, `catch_all` on a variant that is
//!   not a tuple variant of one primitive integer field, another word, a
//!   marker on the item, on a struct or on a field, and a variant with
//!   fields beside a catch-all.
//!
//! - "\`Float\` cannot be derived for *Name*: its const parameter \`x\` has
//!   the name of a variable in the generated code; rename the parameter" (and
//!   the same with the other derives): a generic item whose const parameter
//!   is named like a variable that the derive's code binds (`n`, `x`, `y`,
//!   `a`, `b`, `s`, `radix`, `base`, `other`), which would turn the variable
//!   into a use of the const.
//!
//! # Generic items
//!
//! On an item with generic parameters every impl declares them as the item
//! does (without their defaults), names the item with its arguments, and
//! bounds what it forwards to, after the item's own where clause:
//!
//! ```rust,ignore
//! impl<T: Copy> _zarn_traits::Zero for Count<T> where T: Default, T: _zarn_traits::Zero {
//!     /* ... */
//! }
//! impl<T: Copy> ::core::ops::Add for Count<T> where T: Default, T: ::core::ops::Add<Output = T> {
//!     /* ... */
//! }
//! ```
//!
//! The bound names the value field's type as written
//! (`Vec<T>: _zarn_traits::Zero` for `struct Pair<T>(Vec<T>)`). The enum
//! forms of `FromPrimitive` and `ToPrimitive`, and `Unsigned` on anything but
//! a newtype, carry the item's generics and where clause and add nothing. So
//! each impl holds exactly where the field's type has the trait, and a
//! field's type that lacks it is reported where the impl is needed. The
//! traits' own supertraits stay yours to provide, as on any newtype: a
//! generic `Float` newtype needs `Neg`, `Copy` and `PartialOrd` beside the
//! derives.
//!
//! The standard derives bound every type parameter of the item, so when the
//! item has a type parameter that is not the field's type itself (a unit
//! marker's, or one whose associated type the field is), their impls ask of
//! it what the bound on the field does not give. An impl of a trait with
//! supertraits then also bounds `Self` by them, so that it is checked where
//! it is used rather than failing at the derive:
//!
//! ```rust,ignore
//! impl<U: Unit> _zarn_traits::Zero for Qty<U>
//! where
//!     U::Repr: _zarn_traits::Zero,
//!     Self: ::core::ops::Add<Output = Self>,
//! { /* ... */ }
//! ```
//!
//! A packed item with type parameters does the same, and its impls that
//! read the field by copy also ask `Copy` of the field's type.
//!
//! # Units of measure
//!
//! A marker carries a unit in the type, and the newtype forwards every
//! numeric trait to its value:
//!
//! ```
//! use core::marker::PhantomData;
//! use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};
//! use zarn_traits::{Float as _, Signed as _, ToPrimitive as _, Zarn as _, Zero as _};
//!
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
//! struct Metre;
//!
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
//!          FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
//! struct Length<T, U>(T, PhantomData<U>);
//!
//! impl<T: core::ops::Neg<Output = T>, U> core::ops::Neg for Length<T, U> {
//!     type Output = Self;
//!     fn neg(self) -> Self { Length(-self.0, PhantomData) }
//! }
//!
//! let m = |v: f64| Length::<f64, Metre>(v, PhantomData);
//! assert_eq!(m(3.0).hypot(m(4.0)), m(5.0));
//! assert_eq!(m(2.5).to_i64(), Some(2));
//!
//! /// A quantity with a named value field.
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
//!          FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
//! struct Quantity<U> {
//!     value: f64,
//!     unit: PhantomData<U>,
//! }
//!
//! impl<U> core::ops::Neg for Quantity<U> {
//!     type Output = Self;
//!     fn neg(self) -> Self { Quantity { value: -self.value, unit: PhantomData } }
//! }
//!
//! let q = |value: f64| Quantity::<Metre> { value, unit: PhantomData };
//! assert_eq!(q(-2.0).abs() + q(1.0), q(3.0));
//! assert!(Quantity::<Metre>::zero().is_zero());
//! assert_eq!(Quantity::<Metre>::from_str_radix("-1.5", 10), Ok(q(-1.5)));
//! ```
//!
//! ```
//! use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};
//! use zarn_traits::{Float as _, FromPrimitive as _, Zero as _};
//!
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
//!          FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
//! struct Meters<T = f64>(T);
//!
//! impl<T: core::ops::Neg<Output = T>> core::ops::Neg for Meters<T> {
//!     type Output = Self;
//!     fn neg(self) -> Self { Meters(-self.0) }
//! }
//!
//! assert_eq!(Meters(9.0).sqrt(), Meters(3.0));
//! assert_eq!(Meters(2.0f32).powi(3) - Meters(1.0), Meters(7.0));
//! assert_eq!(Meters::<f32>::from_u8(4), Some(Meters(4.0)));
//! assert!(Meters::<u8>::zero().is_zero()); // `Zero` needs only `Add` of `u8`
//! ```
//!
//! `ZarnCast::from` declares a type parameter of its own, `T`; where the item
//! has a parameter of that name, or its field's type or the trait-crate path
//! names `T`, it takes the first of `T1`, `T2`, ... that is free.
//!
//! # The `zarn_traits` attribute
//!
//! By default every derive except `ZarnOps` puts its impl inside an anonymous
//! const that imports the trait crate under a private name:
//!
//! ```rust,ignore
//! #[allow(non_upper_case_globals, unused_qualifications)]
//! const _: () = {
//!     #[allow(clippy::useless_attribute)]
//!     #[allow(rust_2018_idioms)]
//!     extern crate zarn_traits as _zarn_traits;
//!     impl _zarn_traits::Zero for Meters { /* ... */ }
//! };
//! ```
//!
//! so the user's crate must depend on the trait crate under the name
//! `zarn_traits`. Where it is reachable only under another name, give that
//! name, a single identifier, on the item; the impl then names it directly
//! and comes without the wrapper:
//!
//! ```
//! extern crate zarn_traits as other_traits;
//!
//! #[derive(zarn_derive::Zero, zarn_derive::ZarnOps)]
//! #[zarn_traits = "other_traits"]
//! struct Meters(f64);
//!
//! use other_traits::Zero as _;
//! assert!(Meters::zero().is_zero());
//! ```
//!
//! Only the first `zarn_traits` attribute on an item counts. Any shape other
//! than `#[zarn_traits = "identifier"]` fails with "`#[zarn_traits] attribute
//! value must be a str`"; a string that is not an identifier fails with the
//! compiler's own message. `FromPrimitive`, `ToPrimitive` and `Unsigned`
//! check the attribute before the item's shape; the other derives check the
//! shape first. `ZarnOps` never reads the attribute.
//!
//! # How it works
//!
//! The expansion work is done by a small C++17 core that the build script
//! compiles; this crate converts tokens to and from it. The crate has no
//! dependencies; on Windows only, the build script uses the `cc` crate to
//! find MSVC.

mod host;
mod wire;

use proc_macro::TokenStream;
use wire::Derive;

/// Derives `zarn_traits::FromPrimitive` for a field-less enum or a newtype.
///
/// On an enum, a value converts to the variant whose discriminant it equals
/// as an integer, and to `None` when there is none: never through a wrapping
/// or truncating cast. The discriminants are compared in a type that holds
/// every value of the enum's `#[repr]`: `i64` for a signed repr up to 64
/// bits or none (`isize`), `u64` for an unsigned one, and `i128` or `u128`
/// for a 128-bit repr. The method of that type is one `match` on the value,
/// as a hand-written one would be, so it compiles to the same jump table,
/// range check or binary search. Each discriminant the derive can read
/// exactly (an integer literal, in any radix, with or without `-` and the
/// repr's suffix, or an implicit successor of one) is a literal pattern;
/// any other (a `const`, a `const fn` call, `1 << 4`) is a constant of the
/// method. The other one (and, for a 128-bit repr, also `from_i128`,
/// `from_u128`, `from_f32` and `from_f64`) converts its argument with that
/// type's own `FromPrimitive` first:
///
/// ```rust,ignore
/// // enum Shade { Red = -1, Green, Blue = BLUE }
/// impl _zarn_traits::FromPrimitive for Shade {
///     #[allow(trivial_numeric_casts)]
///     #[inline]
///     fn from_i64(n: i64) -> ::core::option::Option<Self> {
///         const D2: i64 = Shade::Blue as i64;
///         ::core::option::Option::Some(match n {
///             -1 => Shade::Red,
///             0 => Shade::Green,
///             D2 => Shade::Blue,
///             _ => return ::core::option::Option::None,
///         })
///     }
///     #[inline]
///     fn from_u64(n: u64) -> ::core::option::Option<Self> {
///         <i64 as _zarn_traits::FromPrimitive>::from_u64(n)
///             .and_then(<Self as _zarn_traits::FromPrimitive>::from_i64)
///     }
/// }
/// ```
///
/// In an enum with const parameters, which a constant inside the method
/// cannot name, a discriminant that is not a literal is compared in a guard
/// instead (`_ if n == Shade::<N>::Blue as i64 => ...`), after the literal
/// arms. The trait's other methods (`from_i8`, `from_f64`, ...) keep their
/// defaults, which go through these.
///
/// # Open enums
///
/// `#[zarn_traits(default)]` on one unit variant converts every value that no
/// discriminant equals to that variant, so every `from_*` answers `Some`:
/// for values the repr cannot hold, and for NaN, infinite and out-of-range
/// floats too. `#[zarn_traits(catch_all)]` on one tuple variant whose one
/// field is a primitive integer type (`u8` ... `u128`, `i8` ... `i128`,
/// `usize`, `isize`, also written `core::primitive::u8` or
/// `std::primitive::u8`; every other variant a unit variant) keeps such a value
/// in the variant instead, converted by the field type's own
/// `FromPrimitive`, so a value that the field cannot hold gives `None`. A
/// float is truncated toward zero first and then converts as that integer:
/// `from_f64(1.5)` gives the variant whose discriminant is 1. Std's
/// `#[default]` is `Default`'s attribute and changes nothing here.
///
/// Both forms implement `from_i64`, `from_u64`, `from_i128`, `from_u128`,
/// `from_f32` and `from_f64`, whose trait defaults would answer `None` for
/// what the first two cannot see. The method of the comparison type holds
/// the variants; with a catch-all it is a `match` with the unit variants'
/// discriminants as patterns, since `as` is not allowed on an enum with a
/// tuple variant. The derive reads literal discriminants and their implicit
/// successors; any other it evaluates in a constant of the repr's type
/// (`R2` below), and its successors count from that constant:
///
/// ```rust,ignore
/// // #[repr(u16)]
/// // enum Status { Ok = 200, Vendor = VENDOR + 1, #[zarn_traits(catch_all)] Other(u16) = 0 }
/// impl _zarn_traits::FromPrimitive for Status {
///     #[inline]
///     fn from_i64(n: i64) -> ::core::option::Option<Self> {
///         match <u64 as _zarn_traits::FromPrimitive>::from_i64(n) {
///             ::core::option::Option::Some(n) => <Self as _zarn_traits::FromPrimitive>::from_u64(n),
///             ::core::option::Option::None => {
///                 <u16 as _zarn_traits::FromPrimitive>::from_i64(n).map(Status::Other)
///             }
///         }
///     }
///     #[inline]
///     fn from_u64(n: u64) -> ::core::option::Option<Self> {
///         const R1: u16 = VENDOR + 1;
///         const D1: u64 = R1 as u64;
///         ::core::option::Option::Some(match n {
///             200 => Status::Ok,
///             D1 => Status::Vendor,
///             _ => return <u16 as _zarn_traits::FromPrimitive>::from_u64(n).map(Status::Other),
///         })
///     }
///     // from_i128, from_u128, from_f32 and from_f64 as from_i64
/// }
/// ```
///
/// With a default variant the methods are the same, with
/// `::core::option::Option::Some(Opcode::Unknown)` where these convert into
/// the catch-all, and the method of the comparison type looks the value up
/// as for an enum without one. Explicit discriminants on an enum with a
/// catch-all need a `#[repr(inttype)]`, as the compiler requires (and rustc
/// 1.66 or newer).
///
/// A round trip through a catch-all is not always the identity:
/// `Status::Other(200).to_u64()` is `Some(200)`, but `Status::from_u64(200)`
/// is `Some(Status::Ok)`, the unit variant whose discriminant is 200. Only
/// a value that no unit variant has comes back in the catch-all.
///
/// ```
/// use zarn_traits::{FromPrimitive as _, ToPrimitive as _};
///
/// #[derive(Debug, PartialEq, zarn_derive::FromPrimitive)]
/// #[repr(u8)]
/// enum Opcode { Nop, Load = 0x10, #[zarn_traits(default)] Unknown = 0xff }
///
/// assert_eq!(Opcode::from_u8(0x10), Some(Opcode::Load));
/// assert_eq!(Opcode::from_u8(0x11), Some(Opcode::Unknown));
/// assert_eq!(Opcode::from_i64(-1), Some(Opcode::Unknown));
/// assert_eq!(Opcode::from_f64(f64::NAN), Some(Opcode::Unknown));
///
/// const VENDOR: u16 = 0x8000;
///
/// #[derive(Debug, PartialEq, zarn_derive::FromPrimitive, zarn_derive::ToPrimitive)]
/// #[repr(u16)]
/// enum Status { Ok = 200, Vendor = VENDOR + 1, #[zarn_traits(catch_all)] Other(u16) = 0 }
///
/// assert_eq!(Status::from_u64(0x8001), Some(Status::Vendor));
/// assert_eq!(Status::from_i32(404), Some(Status::Other(404)));
/// assert_eq!(Status::from_i32(-1), None); // `u16` cannot hold it
/// assert_eq!(Status::from_f64(404.7), Some(Status::Other(404)));
/// assert_eq!(Status::Other(200).to_u64(), Some(200));
/// assert_eq!(Status::from_u64(200), Some(Status::Ok)); // not `Other(200)`
/// ```
///
/// On a newtype all fourteen methods forward to the field's type, such as
/// `<f64 as _zarn_traits::FromPrimitive>::from_i8(n).map(Meters)`.
///
/// Fails on a struct that is not a newtype and on a union ("\`FromPrimitive\`
/// can be applied only to enums and newtypes, *Name* is neither"), on an enum
/// with a variant that has fields ("\`FromPrimitive\` can be applied only to
/// unitary enums and newtypes, *Name*::*Variant* is either struct or
/// tuple"). A malformed `zarn_traits`
/// attribute is reported first.
///
/// ```
/// use zarn_traits::FromPrimitive as _;
///
/// #[derive(Debug, PartialEq, zarn_derive::FromPrimitive)]
/// enum Shade { Red = -1, Green = 5, Blue }
///
/// assert_eq!(Shade::from_i64(6), Some(Shade::Blue));
/// assert_eq!(Shade::from_i64(-1), Some(Shade::Red));
/// assert_eq!(Shade::from_u64(u64::MAX), None);
/// assert_eq!(Shade::from_i64(0), None);
///
/// #[derive(Debug, PartialEq, zarn_derive::FromPrimitive)]
/// #[repr(u64)]
/// enum Big { Max = u64::MAX }
///
/// assert_eq!(Big::from_u64(u64::MAX), Some(Big::Max));
/// assert_eq!(Big::from_i64(-1), None);
/// ```
#[proc_macro_derive(FromPrimitive, attributes(zarn_traits))]
pub fn from_primitive(input: TokenStream) -> TokenStream {
    host::expand(Derive::FromPrimitive, input)
}

/// Derives `zarn_traits::ToPrimitive` for a field-less enum or a newtype.
///
/// On an enum, a value converts to its discriminant where that fits the
/// target type, and to `None` where it does not. The method of the type
/// that holds every value of the enum's `#[repr]` (as for
/// [`FromPrimitive`](derive@FromPrimitive): `i64`, `u64`, `i128` or `u128`)
/// matches on the variant; the other one (and, for a 128-bit repr, also
/// `to_i128`, `to_u128`, `to_f32` and `to_f64`) converts that value with the
/// type's own `ToPrimitive`:
///
/// ```rust,ignore
/// impl _zarn_traits::ToPrimitive for Shade {
///     #[inline]
///     #[allow(trivial_numeric_casts)]
///     fn to_i64(&self) -> ::core::option::Option<i64> {
///         ::core::option::Option::Some(match *self {
///             Shade::Red => Shade::Red as i64,
///             Shade::Green => Shade::Green as i64,
///         })
///     }
///     #[inline]
///     fn to_u64(&self) -> ::core::option::Option<u64> {
///         <Self as _zarn_traits::ToPrimitive>::to_i64(self)
///             .and_then(|x| <i64 as _zarn_traits::ToPrimitive>::to_u64(&x))
///     }
/// }
/// ```
///
/// The trait's other methods keep their defaults, which go through these.
///
/// On an enum with a `#[zarn_traits(default)]` variant nothing changes: the
/// default variant converts as its own discriminant. On an enum with a
/// `#[zarn_traits(catch_all)]` variant (see
/// [`FromPrimitive`](derive@FromPrimitive)) the unit variants convert as
/// their discriminants, and the catch-all converts its field with the field
/// type's own `ToPrimitive`, so `Status::Other(300).to_u8()` is `None`. The
/// impl has `to_i64`, `to_u64`, `to_i128`, `to_u128`, `to_f32` and `to_f64`,
/// whose trait defaults would see the field only through the first two:
///
/// ```rust,ignore
/// impl _zarn_traits::ToPrimitive for Status {
///     #[inline]
///     fn to_i64(&self) -> ::core::option::Option<i64> {
///         match *self {
///             Status::Other(v) => <u16 as _zarn_traits::ToPrimitive>::to_i64(&v),
///             _ => <Self as _zarn_traits::ToPrimitive>::to_u64(self)
///                 .and_then(|x| <u64 as _zarn_traits::ToPrimitive>::to_i64(&x)),
///         }
///     }
///     #[inline]
///     fn to_u64(&self) -> ::core::option::Option<u64> {
///         const R1: u16 = VENDOR + 1;
///         const D1: u64 = R1 as u64;
///         let d: u64 = match *self {
///             Status::Ok => 200,
///             Status::Vendor => D1,
///             Status::Other(_) => 0,
///         };
///         match *self {
///             Status::Other(v) => <u16 as _zarn_traits::ToPrimitive>::to_u64(&v),
///             _ => ::core::option::Option::Some(d),
///         }
///     }
///     // to_i128, to_u128, to_f32 and to_f64 as to_i64
/// }
/// ```
///
/// The first `match` gives every variant's discriminant, the catch-all's
/// own too, so the compiler makes it a read of the discriminant; the
/// catch-all then answers with its field. `Other(200)` converts to 200,
/// which converts back to `Ok`, not to `Other(200)`.
///
/// On a newtype all fourteen methods forward to the field's type, such as
/// `<f64 as _zarn_traits::ToPrimitive>::to_u8(&self.0)`.
///
/// Fails on the same items as [`FromPrimitive`](derive@FromPrimitive), with
/// the same messages naming `ToPrimitive`.
///
/// ```
/// use zarn_traits::ToPrimitive as _;
///
/// #[derive(zarn_derive::ToPrimitive)]
/// enum Shade { Red = -1, Green = 5, Blue }
///
/// assert_eq!(Shade::Blue.to_i64(), Some(6));
/// assert_eq!(Shade::Red.to_i64(), Some(-1));
/// assert_eq!(Shade::Red.to_u64(), None);
/// assert_eq!(Shade::Red.to_f64(), Some(-1.0));
///
/// #[derive(zarn_derive::ToPrimitive)]
/// #[repr(i128)]
/// enum Huge { TwoTo64 = 1 << 64 }
///
/// assert_eq!(Huge::TwoTo64.to_u64(), None);
/// assert_eq!(Huge::TwoTo64.to_u128(), Some(1 << 64));
/// ```
#[proc_macro_derive(ToPrimitive, attributes(zarn_traits))]
pub fn to_primitive(input: TokenStream) -> TokenStream {
    host::expand(Derive::ToPrimitive, input)
}

/// Derives the operators `Add`, `Sub`, `Mul`, `Div` and `Rem` of
/// `core::ops` for a newtype, each forwarding to the field's type:
///
/// ```rust,ignore
/// impl ::core::ops::Add for Meters {
///     type Output = Self;
///     #[inline]
///     fn add(self, other: Self) -> Self {
///         Meters(<f64 as ::core::ops::Add>::add(self.0, other.0))
///     }
/// }
/// // ... and the same for Sub, Mul, Div and Rem
/// ```
///
/// The impls name only `core`, so they come without the anonymous const and
/// the `zarn_traits` attribute is never read. Fails with "This trait can
/// only be derived for newtypes" on anything but a newtype.
///
/// ```
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps)]
/// struct Meters(f64);
///
/// assert_eq!(Meters(7.0) % Meters(4.0), Meters(3.0));
/// ```
#[proc_macro_derive(ZarnOps)]
pub fn zarn_ops(input: TokenStream) -> TokenStream {
    host::expand(Derive::ZarnOps, input)
}

/// Derives `zarn_traits::ZarnCast` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::ZarnCast for Meters {
///     #[inline]
///     fn from<T: _zarn_traits::ToPrimitive>(n: T) -> ::core::option::Option<Self> {
///         <f64 as _zarn_traits::ZarnCast>::from(n).map(Meters)
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `ToPrimitive`, which can be derived too.
///
/// ```
/// #[derive(Debug, PartialEq, zarn_derive::ToPrimitive, zarn_derive::ZarnCast)]
/// struct Meters(f64);
///
/// assert_eq!(<Meters as zarn_traits::ZarnCast>::from(3u8), Some(Meters(3.0)));
/// ```
#[proc_macro_derive(ZarnCast, attributes(zarn_traits))]
pub fn zarn_cast(input: TokenStream) -> TokenStream {
    host::expand(Derive::ZarnCast, input)
}

/// Derives `zarn_traits::Zero` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::Zero for Meters {
///     #[inline]
///     fn zero() -> Self { Meters(<f64 as _zarn_traits::Zero>::zero()) }
///     #[inline]
///     fn is_zero(&self) -> bool { <f64 as _zarn_traits::Zero>::is_zero(&self.0) }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Add`, which [`ZarnOps`](derive@ZarnOps)
/// provides.
///
/// ```
/// use zarn_traits::Zero as _;
///
/// #[derive(zarn_derive::Zero, zarn_derive::ZarnOps)]
/// struct Meters(f64);
///
/// assert!(Meters::zero().is_zero());
/// ```
#[proc_macro_derive(Zero, attributes(zarn_traits))]
pub fn zero(input: TokenStream) -> TokenStream {
    host::expand(Derive::Zero, input)
}

/// Derives `zarn_traits::One` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::One for Meters {
///     #[inline]
///     fn one() -> Self { Meters(<f64 as _zarn_traits::One>::one()) }
///     #[inline]
///     fn is_one(&self) -> bool { <f64 as _zarn_traits::One>::is_one(&self.0) }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Mul`, which [`ZarnOps`](derive@ZarnOps)
/// provides.
///
/// ```
/// use zarn_traits::One as _;
///
/// #[derive(zarn_derive::One, zarn_derive::ZarnOps)]
/// struct Meters(f64);
///
/// assert!(Meters::one().is_one());
/// ```
#[proc_macro_derive(One, attributes(zarn_traits))]
pub fn one(input: TokenStream) -> TokenStream {
    host::expand(Derive::One, input)
}

/// Derives `zarn_traits::Zarn` for a newtype; parse errors are the field
/// type's own:
///
/// ```rust,ignore
/// impl _zarn_traits::Zarn for Meters {
///     type FromStrRadixErr = <f64 as _zarn_traits::Zarn>::FromStrRadixErr;
///     #[inline]
///     fn from_str_radix(s: &str, radix: u32)
///         -> ::core::result::Result<Self, Self::FromStrRadixErr> {
///         <f64 as _zarn_traits::Zarn>::from_str_radix(s, radix).map(Meters)
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `PartialEq`, `Zero`, `One` and the five
/// operators.
///
/// ```
/// use zarn_traits::Zarn as _;
///
/// #[derive(Debug, PartialEq, zarn_derive::Zero, zarn_derive::One, zarn_derive::Zarn,
///          zarn_derive::ZarnOps)]
/// struct Count(u32);
///
/// assert_eq!(Count::from_str_radix("ff", 16), Ok(Count(255)));
/// assert!(Count::from_str_radix("-1", 10).is_err());
/// ```
#[proc_macro_derive(Zarn, attributes(zarn_traits))]
pub fn zarn(input: TokenStream) -> TokenStream {
    host::expand(Derive::Zarn, input)
}

/// Derives `zarn_traits::Float` for a newtype: all 57 methods, each
/// forwarding to the field's type and wrapping results of type `Self`:
///
/// ```rust,ignore
/// impl _zarn_traits::Float for Meters {
///     #[inline]
///     fn nan() -> Self { Meters(<f64 as _zarn_traits::Float>::nan()) }
///     // ...
///     #[inline]
///     fn is_nan(self) -> bool { <f64 as _zarn_traits::Float>::is_nan(self.0) }
///     // ...
///     #[inline]
///     fn sin_cos(self) -> (Self, Self) {
///         let (x, y) = <f64 as _zarn_traits::Float>::sin_cos(self.0);
///         (Meters(x), Meters(y))
///     }
///     // ...
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Zarn`, `Copy`, `ZarnCast`, `PartialOrd` and
/// `Neg`.
///
/// ```
/// use zarn_traits::Float as _;
///
/// #[derive(Debug, Clone, Copy, PartialEq, PartialOrd, zarn_derive::ToPrimitive,
///          zarn_derive::ZarnCast, zarn_derive::Zero, zarn_derive::One, zarn_derive::Zarn,
///          zarn_derive::ZarnOps, zarn_derive::Float)]
/// struct Meters(f64);
///
/// impl core::ops::Neg for Meters {
///     type Output = Meters;
///     fn neg(self) -> Meters { Meters(-self.0) }
/// }
///
/// assert_eq!(Meters(9.0).sqrt(), Meters(3.0));
/// assert_eq!(Meters(0.0).sin_cos(), (Meters(0.0), Meters(1.0)));
/// ```
#[proc_macro_derive(Float, attributes(zarn_traits))]
pub fn float(input: TokenStream) -> TokenStream {
    host::expand(Derive::Float, input)
}

/// Derives `zarn_traits::Signed` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::Signed for Delta {
///     #[inline]
///     fn abs(&self) -> Self { Delta(<i64 as _zarn_traits::Signed>::abs(&self.0)) }
///     #[inline]
///     fn abs_sub(&self, other: &Self) -> Self {
///         Delta(<i64 as _zarn_traits::Signed>::abs_sub(&self.0, &other.0))
///     }
///     // ... signum, is_positive, is_negative
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Zarn` and `Neg`.
///
/// ```
/// use zarn_traits::Signed as _;
///
/// #[derive(Debug, PartialEq, zarn_derive::Zero, zarn_derive::One, zarn_derive::Zarn,
///          zarn_derive::ZarnOps, zarn_derive::Signed)]
/// struct Delta(i64);
///
/// impl core::ops::Neg for Delta {
///     type Output = Delta;
///     fn neg(self) -> Delta { Delta(-self.0) }
/// }
///
/// assert_eq!(Delta(-4).abs(), Delta(4));
/// assert!(Delta(-4).is_negative());
/// ```
#[proc_macro_derive(Signed, attributes(zarn_traits))]
pub fn signed(input: TokenStream) -> TokenStream {
    host::expand(Derive::Signed, input)
}

/// Derives the marker trait `zarn_traits::Unsigned` for any item:
///
/// ```rust,ignore
/// impl _zarn_traits::Unsigned for Count {}
/// ```
///
/// The item's shape is not checked; the trait requires `Zarn`, which the
/// compiler checks. Fails only on a malformed `zarn_traits` attribute.
///
/// ```
/// #[derive(PartialEq, zarn_derive::Zero, zarn_derive::One, zarn_derive::Zarn,
///          zarn_derive::ZarnOps, zarn_derive::Unsigned)]
/// struct Count(u32);
///
/// fn is_unsigned<T: zarn_traits::Unsigned>() {}
/// is_unsigned::<Count>();
/// ```
#[proc_macro_derive(Unsigned, attributes(zarn_traits))]
pub fn unsigned(input: TokenStream) -> TokenStream {
    host::expand(Derive::Unsigned, input)
}

#[cfg(test)]
mod tests {
    const LIB: &str = include_str!("lib.rs");

    /// Each `#[proc_macro_derive(Name ...)]` function, with the `Derive::...`
    /// that its body expands.
    fn derive_functions() -> Vec<(&'static str, &'static str)> {
        const ATTR: &str = "\n#[proc_macro_derive(";
        LIB.match_indices(ATTR)
            .map(|(at, _)| {
                let rest = &LIB[at + ATTR.len()..];
                let name = rest.split([',', ')']).next().expect("a derive name").trim();
                let body = &rest[..rest.find("\n}").expect("the function ends")];
                let called = body
                    .split("Derive::")
                    .nth(1)
                    .and_then(|s| s.split(|c: char| !c.is_alphanumeric()).next())
                    .unwrap_or("");
                (name, called)
            })
            .collect()
    }

    /// A function copied from another derive's and renamed, but still
    /// expanding the other derive, exports a second copy of that derive under
    /// the new name; the exported table and the ids do not show it.
    #[test]
    fn each_derive_function_expands_its_own_derive() {
        let functions = derive_functions();
        assert!(!functions.is_empty(), "lib.rs has derive functions");
        for (name, called) in &functions {
            assert_eq!(
                name, called,
                "#[proc_macro_derive({name})] expands Derive::{called}"
            );
        }
    }

    /// The crate documentation's table lists every derive, in table order.
    #[test]
    fn the_crate_docs_list_every_derive() {
        let documented: Vec<&str> = LIB
            .lines()
            .filter_map(|line| line.strip_prefix("//! | [`"))
            .filter_map(|rest| rest.split('`').next())
            .collect();
        let exported: Vec<&str> = derive_functions().iter().map(|(name, _)| *name).collect();
        assert_eq!(documented, exported);
    }
}
