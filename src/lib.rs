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
//! | [`Neg`](derive@Neg) | newtypes | `core::ops::Neg` |
//! | [`Not`](derive@Not) | newtypes | `core::ops::Not` |
//! | [`ZarnBitOps`](derive@ZarnBitOps) | newtypes | `core::ops::{BitAnd, BitOr, BitXor, Shl<R>, Shr<R>}` |
//! | [`ZarnAssignOps`](derive@ZarnAssignOps) | newtypes | `core::ops::{AddAssign, SubAssign, MulAssign, DivAssign, RemAssign}` |
//! | [`Sum`](derive@Sum) | newtypes | `core::iter::Sum`, over values and references |
//! | [`Product`](derive@Product) | newtypes | `core::iter::Product`, over values and references |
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
//! use zarn_derive::{
//!     Float, FromPrimitive, Neg, One, Signed, Sum, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero,
//! };
//! use zarn_traits::{Float as _, FromPrimitive as _, ToPrimitive as _};
//!
//! #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
//! enum Shade { Red = 1, Green, Blue = 10 }
//!
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
//!          FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float, Sum)]
//! struct Meters(f64);
//!
//! assert_eq!(Shade::from_i64(2), Some(Shade::Green));
//! assert_eq!(Shade::Blue.to_u64(), Some(10));
//! assert_eq!(Meters(3.0).hypot(Meters(4.0)), Meters(5.0));
//! assert_eq!(Meters(1.5) * Meters(2.0), Meters(3.0));
//! assert_eq!([Meters(1.5), -Meters(0.5)].iter().sum::<Meters>(), Meters(1.0));
//! ```
//!
//! # Which items are accepted
//!
//! Every derive fails, with a message the compiler shows at the derive, on
//! an item it cannot handle (a panic with that message, or a compile error
//! with it where panics abort); a struct with two value fields, such as one
//! whose marker is written through a type alias, gets the message as a
//! compile error at its second value field, the one that makes it no
//! newtype:
//!
//! - "This trait can only be derived for newtypes": `ZarnOps`, `ZarnCast`,
//!   `Zero`, `One`, `Zarn`, `Float`, `Signed` and the operator derives
//!   (`Neg`, `Not`, `ZarnBitOps`, `ZarnAssignOps`, `Sum`, `Product`) on
//!   anything but a newtype.
//! - "`` `FromPrimitive` `` can be applied only to enums and newtypes,
//!   *Name* is neither" and "`` `FromPrimitive` `` can be applied only to
//!   unitary enums and newtypes, *Name*::*Variant* is either struct or
//!   tuple" (and the same with `ToPrimitive`): the conversion derives on
//!   other items, and on an enum with a variant that has fields or is
//!   written with parentheses or braces, such as `B()` or `C {}` (the first
//!   such variant is named).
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
//! - "\`Float\` cannot be derived for x: the tuple struct has the name of a
//!   variable in the generated code; rename the struct" (and the same with
//!   the other derives): a tuple struct named so, such as `struct x(f64);`,
//!   which would turn the variable into a pattern of the struct.
//!
//! # Generic items
//!
//! On an item with generic parameters every impl declares them as the item
//! does (without their defaults), names the item with its arguments, and
//! bounds what it forwards to, after the item's own where clause:
//!
//! ```rust,ignore
//! // Generated:
//! #[automatically_derived]
//! impl<T: Copy> ::zarn_traits::Zero for Count<T>
//! where
//!     T: Default,
//!     T: ::zarn_traits::Zero,
//!     Self: ::core::ops::Add<Output = Self>,
//! {
//!     /* ... */
//! }
//! #[automatically_derived]
//! impl<T: Copy> ::core::ops::Add for Count<T> where T: Default, T: ::core::ops::Add<Output = T> {
//!     /* ... */
//! }
//! ```
//!
//! The bound names the value field's type as written
//! (`Vec<T>: ::zarn_traits::Zero` for `struct Pair<T>(Vec<T>)`). The enum
//! forms of `FromPrimitive` and `ToPrimitive`, and `Unsigned` on anything but
//! a newtype, carry the item's generics and where clause and add nothing. So
//! each impl holds exactly where the field's type has the trait, and a
//! field's type that lacks it is reported where the impl is needed. The
//! traits' own supertraits stay yours to provide, as on any newtype: a
//! generic `Float` newtype needs `Neg`, `Copy` and `PartialOrd` beside the
//! derives.
//!
//! An impl of a trait with supertraits also bounds `Self` by them (the
//! `Self: ::core::ops::Add<Output = Self>` above), on every generic newtype:
//! the impl then holds wherever your impls of the supertraits hold, however
//! they are bounded (`impl<T: Copy + Neg<Output = T>> Neg for Meters<T>`
//! beside `Signed`, or the std derives, which bound every type parameter of
//! the item), with a marker's unit or without one, and a use that lacks one
//! is reported where it is used rather than at the derive. The impls of a
//! packed item that read the field by copy also ask `Copy` of the field's
//! type.
//!
//! # Units of measure
//!
//! A marker carries a unit in the type, and the newtype forwards every
//! numeric trait to its value:
//!
//! ```
//! use core::marker::PhantomData;
//! use zarn_derive::{
//!     Float, FromPrimitive, Neg, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero,
//! };
//! use zarn_traits::{Float as _, Signed as _, ToPrimitive as _, Zarn as _, Zero as _};
//!
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
//! struct Metre;
//!
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
//!          FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
//! struct Length<T, U>(T, PhantomData<U>);
//!
//! let m = |v: f64| Length::<f64, Metre>(v, PhantomData);
//! assert_eq!(m(3.0).hypot(m(4.0)), m(5.0));
//! assert_eq!(m(2.5).to_i64(), Some(2));
//!
//! /// A quantity with a named value field.
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
//!          FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
//! struct Quantity<U> {
//!     value: f64,
//!     unit: PhantomData<U>,
//! }
//!
//! let q = |value: f64| Quantity::<Metre> { value, unit: PhantomData };
//! assert_eq!(q(-2.0).abs() + q(1.0), q(3.0));
//! assert!(Quantity::<Metre>::zero().is_zero());
//! assert_eq!(Quantity::<Metre>::from_str_radix("-1.5", 10), Ok(q(-1.5)));
//! ```
//!
//! ```
//! use zarn_derive::{
//!     Float, FromPrimitive, Neg, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero,
//! };
//! use zarn_traits::{Float as _, FromPrimitive as _, Zero as _};
//!
//! #[derive(Debug, Clone, Copy, PartialEq, PartialOrd,
//!          FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
//! struct Meters<T = f64>(T);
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
//! By default the impls name the trait crate by its own name from the root,
//! `::zarn_traits`, as the standard derives name `::core` (the operator
//! derives, `ZarnOps`, `Neg`, `Not`, `ZarnBitOps`, `ZarnAssignOps`, `Sum` and
//! `Product`, name only `core`):
//!
//! ```rust,ignore
//! // Generated:
//! #[automatically_derived]
//! impl ::zarn_traits::Zero for Meters { /* ... */ }
//! ```
//!
//! so the user's crate must depend on the trait crate under the name
//! `zarn_traits`, in any edition: the path is resolved in this crate's
//! edition, so a 2015 crate needs no `extern crate zarn_traits;` for it, and
//! compiler messages about the traits name them `zarn_traits::Zero`, as the
//! user does. Every impl carries `#[automatically_derived]`, so the lints
//! that rustc and clippy keep for hand-written code pass it over, and no
//! `#[allow]` of ours stands in the generated code, which therefore compiles
//! under any `#![forbid(...)]` of the user's. Where the trait crate is
//! reachable only under another name, give that name, a single identifier,
//! on the item; the impl then names it instead:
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
//! value must be a str`"; a string that is not an identifier, or is a
//! keyword that cannot begin a path (`"fn"`, `"_"`), fails with the
//! compiler's own message for it (`` `"fn"` is not a valid identifier ``).
//! A raw identifier (`"r#nt"`) is taken as one, and a keyword of a later
//! edition than 2015 (`"dyn"`) names the crate written raw, in every
//! edition. `FromPrimitive`, `ToPrimitive` and `Unsigned` check the
//! attribute before the item's shape; the other derives check the shape
//! first. The operator derives (`ZarnOps`, `Neg`, `Not`, `ZarnBitOps`,
//! `ZarnAssignOps`, `Sum`, `Product`) never read the attribute, and they do
//! not declare it either: on an item that derives only operators of ours,
//! the compiler reports "cannot find attribute `zarn_traits`", so write the
//! attribute where another of the derives stands beside it.
//!
//! # How it works
//!
//! The expansion work is done by a small C++17 core that the build script
//! compiles; this crate converts tokens to and from it. The crate has no
//! dependencies; on Windows only, the build script uses the `cc` crate to
//! find MSVC.

mod host;
mod wire;

/// Every Rust block of the README, compiled and run as a doctest of the
/// crate, so that the README's examples stay true; blocks of commands are
/// fenced as `sh`, and generated code is shown in comments.
#[cfg(doctest)]
#[doc = include_str!("../README.md")]
struct ReadmeExamples;

use proc_macro::TokenStream;
use wire::Derive;

/// One entry of the derive table: the derive's documentation, then its name
/// and helper attribute as `#[proc_macro_derive]` takes them, and the name
/// of its function. The function expands the `Derive` id of the same name,
/// so an entry cannot run another derive's expansion, and an entry without
/// an id in wire.rs fails to build. The documentation stands flush left, as
/// it would above a function written out.
macro_rules! derive {
    ($(#[$doc:meta])* $name:ident $(, attributes($($attr:ident),*))? => fn $func:ident) => {
        $(#[$doc])*
        #[proc_macro_derive($name $(, attributes($($attr),*))?)]
        pub fn $func(input: TokenStream) -> TokenStream {
            host::expand(Derive::$name, input)
        }
    };
}

derive! {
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
/// // Generated, for enum Shade { Red = -1, Green, Blue = BLUE }:
/// #[automatically_derived]
/// impl ::zarn_traits::FromPrimitive for Shade {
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
///         <i64 as ::zarn_traits::FromPrimitive>::from_u64(n)
///             .and_then(<Self as ::zarn_traits::FromPrimitive>::from_i64)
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
/// `<f64 as ::zarn_traits::FromPrimitive>::from_i8(n).map(Meters)`.
///
/// Fails on a struct that is not a newtype and on a union
/// ("`` `FromPrimitive` `` can be applied only to enums and newtypes, *Name*
/// is neither"), on an enum with a variant that has fields or is written
/// with parentheses or braces, such as `B()` or `C {}` ("`` `FromPrimitive` ``
/// can be applied only to unitary enums and newtypes, *Name*::*Variant* is
/// either struct or tuple"). A malformed `zarn_traits` attribute is reported
/// first.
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
FromPrimitive, attributes(zarn_traits) => fn from_primitive
}

derive! {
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
/// // Generated:
/// #[automatically_derived]
/// impl ::zarn_traits::ToPrimitive for Shade {
///     #[inline]
///     fn to_i64(&self) -> ::core::option::Option<i64> {
///         ::core::option::Option::Some(match *self {
///             Shade::Red => Shade::Red as i64,
///             Shade::Green => Shade::Green as i64,
///         })
///     }
///     #[inline]
///     fn to_u64(&self) -> ::core::option::Option<u64> {
///         <Self as ::zarn_traits::ToPrimitive>::to_i64(self)
///             .and_then(|x| <i64 as ::zarn_traits::ToPrimitive>::to_u64(&x))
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
/// `<f64 as ::zarn_traits::ToPrimitive>::to_u8(&self.0)`.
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
ToPrimitive, attributes(zarn_traits) => fn to_primitive
}

derive! {
/// Derives the operators `Add`, `Sub`, `Mul`, `Div` and `Rem` of
/// `core::ops` for a newtype, each forwarding to the field's type:
///
/// ```rust,ignore
/// // Generated:
/// #[automatically_derived]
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
/// The impls name only `core`, so the `zarn_traits` attribute is never
/// read; `ZarnOps` does not declare it either (see the crate's docs). Fails
/// with "This trait can only be derived for newtypes" on anything but a
/// newtype.
///
/// ```
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps)]
/// struct Meters(f64);
///
/// assert_eq!(Meters(7.0) % Meters(4.0), Meters(3.0));
/// ```
ZarnOps => fn zarn_ops
}

derive! {
/// Derives `zarn_traits::ZarnCast` for a newtype:
///
/// ```rust,ignore
/// // Generated:
/// #[automatically_derived]
/// impl ::zarn_traits::ZarnCast for Meters {
///     #[inline]
///     fn from<T: ::zarn_traits::ToPrimitive>(n: T) -> ::core::option::Option<Self> {
///         <f64 as ::zarn_traits::ZarnCast>::from(n).map(Meters)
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
ZarnCast, attributes(zarn_traits) => fn zarn_cast
}

derive! {
/// Derives `zarn_traits::Zero` for a newtype:
///
/// ```rust,ignore
/// // Generated:
/// #[automatically_derived]
/// impl ::zarn_traits::Zero for Meters {
///     #[inline]
///     fn zero() -> Self { Meters(<f64 as ::zarn_traits::Zero>::zero()) }
///     #[inline]
///     fn is_zero(&self) -> bool { <f64 as ::zarn_traits::Zero>::is_zero(&self.0) }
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
Zero, attributes(zarn_traits) => fn zero
}

derive! {
/// Derives `zarn_traits::One` for a newtype:
///
/// ```rust,ignore
/// // Generated:
/// #[automatically_derived]
/// impl ::zarn_traits::One for Meters {
///     #[inline]
///     fn one() -> Self { Meters(<f64 as ::zarn_traits::One>::one()) }
///     #[inline]
///     fn is_one(&self) -> bool { <f64 as ::zarn_traits::One>::is_one(&self.0) }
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
One, attributes(zarn_traits) => fn one
}

derive! {
/// Derives `zarn_traits::Zarn` for a newtype; parse errors are the field
/// type's own:
///
/// ```rust,ignore
/// // Generated:
/// #[automatically_derived]
/// impl ::zarn_traits::Zarn for Meters {
///     type FromStrRadixErr = <f64 as ::zarn_traits::Zarn>::FromStrRadixErr;
///     #[inline]
///     fn from_str_radix(s: &str, radix: u32)
///         -> ::core::result::Result<Self, Self::FromStrRadixErr> {
///         <f64 as ::zarn_traits::Zarn>::from_str_radix(s, radix).map(Meters)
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
Zarn, attributes(zarn_traits) => fn zarn
}

derive! {
/// Derives `zarn_traits::Float` for a newtype: all 57 methods, each
/// forwarding to the field's type and wrapping results of type `Self`:
///
/// ```rust,ignore
/// // Generated:
/// #[automatically_derived]
/// impl ::zarn_traits::Float for Meters {
///     #[inline]
///     fn nan() -> Self { Meters(<f64 as ::zarn_traits::Float>::nan()) }
///     // ...
///     #[inline]
///     fn is_nan(self) -> bool { <f64 as ::zarn_traits::Float>::is_nan(self.0) }
///     // ...
///     #[inline]
///     fn sin_cos(self) -> (Self, Self) {
///         let (x, y) = <f64 as ::zarn_traits::Float>::sin_cos(self.0);
///         (Meters(x), Meters(y))
///     }
///     // ...
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Zarn`, `Copy`, `ZarnCast`, `PartialOrd` and
/// `Neg`, which [`Neg`](derive@Neg) provides.
///
/// ```
/// use zarn_traits::Float as _;
///
/// #[derive(Debug, Clone, Copy, PartialEq, PartialOrd, zarn_derive::ToPrimitive,
///          zarn_derive::ZarnCast, zarn_derive::Zero, zarn_derive::One, zarn_derive::Zarn,
///          zarn_derive::ZarnOps, zarn_derive::Neg, zarn_derive::Float)]
/// struct Meters(f64);
///
/// assert_eq!(Meters(9.0).sqrt(), Meters(3.0));
/// assert_eq!(Meters(0.0).sin_cos(), (Meters(0.0), Meters(1.0)));
/// ```
Float, attributes(zarn_traits) => fn float
}

derive! {
/// Derives `zarn_traits::Signed` for a newtype:
///
/// ```rust,ignore
/// // Generated:
/// #[automatically_derived]
/// impl ::zarn_traits::Signed for Delta {
///     #[inline]
///     fn abs(&self) -> Self { Delta(<i64 as ::zarn_traits::Signed>::abs(&self.0)) }
///     #[inline]
///     fn abs_sub(&self, other: &Self) -> Self {
///         Delta(<i64 as ::zarn_traits::Signed>::abs_sub(&self.0, &other.0))
///     }
///     // ... signum, is_positive, is_negative
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Zarn` and `Neg`, which [`Neg`](derive@Neg)
/// provides.
///
/// ```
/// use zarn_traits::Signed as _;
///
/// #[derive(Debug, PartialEq, zarn_derive::Zero, zarn_derive::One, zarn_derive::Zarn,
///          zarn_derive::ZarnOps, zarn_derive::Neg, zarn_derive::Signed)]
/// struct Delta(i64);
///
/// assert_eq!(Delta(-4).abs(), Delta(4));
/// assert!(Delta(-4).is_negative());
/// ```
Signed, attributes(zarn_traits) => fn signed
}

derive! {
/// Derives the marker trait `zarn_traits::Unsigned` for any item:
///
/// ```rust,ignore
/// // Generated:
/// #[automatically_derived]
/// impl ::zarn_traits::Unsigned for Count {}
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
Unsigned, attributes(zarn_traits) => fn unsigned
}

derive! {
/// Derives `core::ops::Neg` for a newtype, forwarding to the field's type:
///
/// ```rust,ignore
/// impl ::core::ops::Neg for Meters {
///     type Output = Self;
///     #[inline]
///     fn neg(self) -> Self { Meters(<f64 as ::core::ops::Neg>::neg(self.0)) }
/// }
/// ```
///
/// As with [`ZarnOps`](derive@ZarnOps), the impl names only `core`. Fails
/// with "This trait can only be derived for newtypes" on anything but a
/// newtype.
///
/// ```
/// #[derive(Debug, PartialEq, zarn_derive::Neg)]
/// struct Meters(f64);
///
/// assert_eq!(-Meters(1.5), Meters(-1.5));
/// ```
Neg => fn neg
}

derive! {
/// Derives `core::ops::Not` for a newtype, forwarding to the field's type:
///
/// ```rust,ignore
/// impl ::core::ops::Not for Mask {
///     type Output = Self;
///     #[inline]
///     fn not(self) -> Self { Mask(<u8 as ::core::ops::Not>::not(self.0)) }
/// }
/// ```
///
/// As with [`ZarnOps`](derive@ZarnOps), the impl names only `core`. Fails
/// with "This trait can only be derived for newtypes" on anything but a
/// newtype.
///
/// ```
/// #[derive(Debug, PartialEq, zarn_derive::Not)]
/// struct Mask(u8);
///
/// assert_eq!(!Mask(0b1010_0000), Mask(0b0101_1111));
/// ```
Not => fn not
}

derive! {
/// Derives the bit operators `BitAnd`, `BitOr`, `BitXor`, `Shl` and `Shr`
/// of `core::ops` for a newtype, each forwarding to the field's type. The
/// shifts take every right-hand side that the field's type shifts by:
///
/// ```rust,ignore
/// impl ::core::ops::BitAnd for Mask {
///     type Output = Self;
///     #[inline]
///     fn bitand(self, other: Self) -> Self {
///         Mask(<u8 as ::core::ops::BitAnd>::bitand(self.0, other.0))
///     }
/// }
/// // ... and the same for BitOr and BitXor
/// impl<R> ::core::ops::Shl<R> for Mask where u8: ::core::ops::Shl<R, Output = u8> {
///     type Output = Self;
///     #[inline]
///     fn shl(self, other: R) -> Self {
///         Mask(<u8 as ::core::ops::Shl<R>>::shl(self.0, other))
///     }
/// }
/// // ... and the same for Shr
/// ```
///
/// The shifts' parameter is `R`, or the first of `R1`, `R2`, ... that no
/// name of the item takes. As with [`ZarnOps`](derive@ZarnOps), the impls
/// name only `core`. Fails with "This trait can only be derived for
/// newtypes" on anything but a newtype.
///
/// ```
/// #[derive(Debug, PartialEq, zarn_derive::ZarnBitOps)]
/// struct Mask(u8);
///
/// assert_eq!(Mask(0b1100) & Mask(0b1010), Mask(0b1000));
/// assert_eq!(Mask(0b1100) ^ Mask(0b1010), Mask(0b0110));
/// assert_eq!(Mask(1) << 3u32, Mask(8));
/// assert_eq!(Mask(0x80) >> 7i64, Mask(1));
/// ```
ZarnBitOps => fn zarn_bit_ops
}

derive! {
/// Derives the assignment operators `AddAssign`, `SubAssign`, `MulAssign`,
/// `DivAssign` and `RemAssign` of `core::ops` for a newtype, each
/// forwarding to the field's type; the trait crate's `ZarnAssignOps`
/// then holds through its blanket impl:
///
/// ```rust,ignore
/// impl ::core::ops::AddAssign for Meters {
///     #[inline]
///     fn add_assign(&mut self, other: Self) {
///         <f64 as ::core::ops::AddAssign>::add_assign(&mut self.0, other.0)
///     }
/// }
/// // ... and the same for SubAssign, MulAssign, DivAssign and RemAssign
/// ```
///
/// In an item whose `repr` holds `packed` the operator works on a copy of
/// the field, which it writes back, since the field cannot be borrowed. As
/// with [`ZarnOps`](derive@ZarnOps), the impls name only `core`. Fails with
/// "This trait can only be derived for newtypes" on anything but a newtype.
///
/// ```
/// #[derive(Debug, Clone, Copy, PartialEq, zarn_derive::ZarnAssignOps)]
/// struct Meters(f64);
///
/// fn add_twice<T: zarn_traits::ZarnAssignOps + Copy>(x: &mut T, step: T) {
///     *x += step;
///     *x += step;
/// }
///
/// let mut m = Meters(3.0);
/// add_twice(&mut m, Meters(0.5));
/// m *= Meters(2.0);
/// assert_eq!(m, Meters(8.0));
/// ```
ZarnAssignOps => fn zarn_assign_ops
}

derive! {
/// Derives `core::iter::Sum` for a newtype, over values and over
/// references, each through the field type's own `Sum`, so that a sum
/// answers as the field type's does (the sum of no `f64` is `-0.0`):
///
/// ```rust,ignore
/// impl ::core::iter::Sum for Meters {
///     #[inline]
///     fn sum<I: ::core::iter::Iterator<Item = Self>>(iter: I) -> Self {
///         Meters(<f64 as ::core::iter::Sum>::sum(iter.map(|x| x.0)))
///     }
/// }
/// impl<'a> ::core::iter::Sum<&'a Self> for Meters {
///     #[inline]
///     fn sum<I: ::core::iter::Iterator<Item = &'a Self>>(iter: I) -> Self {
///         Meters(<f64 as ::core::iter::Sum<&'a f64>>::sum(iter.map(|x| &x.0)))
///     }
/// }
/// ```
///
/// In an item whose `repr` holds `packed`, the impl over references folds
/// copies of the values with the field type's `Sum` over values, since the
/// field cannot be borrowed. The names `'a`, `I`, `iter` and `x` become the
/// first of `'a1`, `I1`, `iter1`, ... that no name of the item takes. As
/// with [`ZarnOps`](derive@ZarnOps), the impls name only `core`. Fails with
/// "This trait can only be derived for newtypes" on anything but a newtype.
///
/// ```
/// #[derive(Debug, PartialEq, zarn_derive::Sum)]
/// struct Meters(f64);
///
/// let legs = [Meters(1.5), Meters(2.5)];
/// assert_eq!(legs.iter().sum::<Meters>(), Meters(4.0));
/// assert_eq!(legs.into_iter().sum::<Meters>(), Meters(4.0));
/// ```
Sum => fn sum
}

derive! {
/// Derives `core::iter::Product` for a newtype, over values and over
/// references, each through the field type's own `Product`, as
/// [`Sum`](derive@Sum) does:
///
/// ```rust,ignore
/// impl ::core::iter::Product for Count {
///     #[inline]
///     fn product<I: ::core::iter::Iterator<Item = Self>>(iter: I) -> Self {
///         Count(<u32 as ::core::iter::Product>::product(iter.map(|x| x.0)))
///     }
/// }
/// impl<'a> ::core::iter::Product<&'a Self> for Count {
///     #[inline]
///     fn product<I: ::core::iter::Iterator<Item = &'a Self>>(iter: I) -> Self {
///         Count(<u32 as ::core::iter::Product<&'a u32>>::product(iter.map(|x| &x.0)))
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype.
///
/// ```
/// #[derive(Debug, PartialEq, zarn_derive::Product)]
/// struct Count(u32);
///
/// assert_eq!([Count(2), Count(3)].iter().product::<Count>(), Count(6));
/// assert_eq!(core::iter::empty::<Count>().product::<Count>(), Count(1));
/// ```
Product => fn product
}

#[cfg(test)]
mod tests {
    const LIB: &str = include_str!("lib.rs");

    /// The name of each entry of the derive table, in table order: the
    /// first word of each line `Name ... => fn name`.
    fn entries() -> Vec<&'static str> {
        LIB.lines()
            .filter(|line| line.contains(" => fn ") && !line.starts_with(' '))
            .filter_map(|line| line.split([',', ' ']).next())
            .collect()
    }

    /// The entries are the derive ids of wire.rs, in the same order, so a
    /// derive that the core knows cannot be left out of the table.
    #[test]
    fn the_table_has_every_derive_id() {
        let ids: Vec<&str> = crate::wire::Derive::ALL.iter().map(|d| d.name()).collect();
        assert_eq!(entries(), ids);
    }

    /// The crate documentation's table lists every derive, in table order.
    #[test]
    fn the_crate_docs_list_every_derive() {
        let documented: Vec<&str> = LIB
            .lines()
            .filter_map(|line| line.strip_prefix("//! | [`"))
            .filter_map(|rest| rest.split('`').next())
            .collect();
        assert_eq!(documented, entries());
    }
}
