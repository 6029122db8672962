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
//! | [`Bounded`](derive@Bounded) | newtypes | `zarn_traits::Bounded` (with `LowerBounded` and `UpperBounded`) |
//! | [`ConstZero`](derive@ConstZero) | newtypes | `zarn_traits::ConstZero` |
//! | [`ConstOne`](derive@ConstOne) | newtypes | `zarn_traits::ConstOne` |
//! | [`CheckedAdd`](derive@CheckedAdd) | newtypes | `zarn_traits::CheckedAdd` |
//! | [`CheckedSub`](derive@CheckedSub) | newtypes | `zarn_traits::CheckedSub` |
//! | [`CheckedMul`](derive@CheckedMul) | newtypes | `zarn_traits::CheckedMul` |
//! | [`CheckedDiv`](derive@CheckedDiv) | newtypes | `zarn_traits::CheckedDiv` |
//! | [`CheckedRem`](derive@CheckedRem) | newtypes | `zarn_traits::CheckedRem` |
//! | [`CheckedNeg`](derive@CheckedNeg) | newtypes | `zarn_traits::CheckedNeg` |
//! | [`CheckedShl`](derive@CheckedShl) | newtypes | `zarn_traits::CheckedShl` |
//! | [`CheckedShr`](derive@CheckedShr) | newtypes | `zarn_traits::CheckedShr` |
//! | [`WrappingAdd`](derive@WrappingAdd) | newtypes | `zarn_traits::WrappingAdd` |
//! | [`WrappingSub`](derive@WrappingSub) | newtypes | `zarn_traits::WrappingSub` |
//! | [`WrappingMul`](derive@WrappingMul) | newtypes | `zarn_traits::WrappingMul` |
//! | [`WrappingNeg`](derive@WrappingNeg) | newtypes | `zarn_traits::WrappingNeg` |
//! | [`WrappingShl`](derive@WrappingShl) | newtypes | `zarn_traits::WrappingShl` |
//! | [`WrappingShr`](derive@WrappingShr) | newtypes | `zarn_traits::WrappingShr` |
//! | [`SaturatingAdd`](derive@SaturatingAdd) | newtypes | `zarn_traits::SaturatingAdd` |
//! | [`SaturatingSub`](derive@SaturatingSub) | newtypes | `zarn_traits::SaturatingSub` |
//! | [`SaturatingMul`](derive@SaturatingMul) | newtypes | `zarn_traits::SaturatingMul` |
//! | [`Saturating`](derive@Saturating) | newtypes | `zarn_traits::Saturating` |
//! | [`OverflowingAdd`](derive@OverflowingAdd) | newtypes | `zarn_traits::OverflowingAdd` |
//! | [`OverflowingSub`](derive@OverflowingSub) | newtypes | `zarn_traits::OverflowingSub` |
//! | [`OverflowingMul`](derive@OverflowingMul) | newtypes | `zarn_traits::OverflowingMul` |
//! | [`Euclid`](derive@Euclid) | newtypes | `zarn_traits::Euclid` |
//! | [`CheckedEuclid`](derive@CheckedEuclid) | newtypes | `zarn_traits::CheckedEuclid` |
//! | [`Inv`](derive@Inv) | newtypes | `zarn_traits::Inv` |
//! | [`MulAdd`](derive@MulAdd) | newtypes | `zarn_traits::MulAdd` |
//! | [`MulAddAssign`](derive@MulAddAssign) | newtypes | `zarn_traits::MulAddAssign` |
//! | [`Pow`](derive@Pow) | newtypes | `zarn_traits::Pow<RHS>`, for every `RHS` of the field's type |
//! | [`AsPrimitive`](derive@AsPrimitive) | newtypes | `zarn_traits::AsPrimitive<T>`, for every `T` of the field's type |
//! | [`FloatConst`](derive@FloatConst) | newtypes | `zarn_traits::FloatConst` |
//! | [`PrimInt`](derive@PrimInt) | newtypes | `zarn_traits::PrimInt` |
//! | [`FloatCore`](derive@FloatCore) | newtypes | `zarn_traits::FloatCore` |
//! | [`Real`](derive@Real) | newtypes | `zarn_traits::Real` |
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
//! - "This trait can only be derived for newtypes": every derive but
//!   `FromPrimitive`, `ToPrimitive` and `Unsigned`, on anything but a
//!   newtype.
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
//!   `a`, `b`, `s`, `radix`, `base`, `other`, `min`, `max`, `sign`, `v`,
//!   `rhs`, `exp`), which would turn the variable into a use of the const.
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
//! (`Vec<T>: ::zarn_traits::Zero` for `struct Pair<T>(Vec<T>)`), and asks
//! beside the trait what the forwarded bodies need: `One`'s `is_one` is
//! declared `where Self: PartialEq` and compares the field, so `One` bounds
//! `T: ::zarn_traits::One + ::core::cmp::PartialEq`. The enum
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
/// `is_one` is declared `where Self: PartialEq`, and its forwarded body
/// compares the field, so on a generic item the impl bounds the field's
/// type by `PartialEq` beside `One` (`T: _zarn_traits::One +
/// ::core::cmp::PartialEq`). `set_one` keeps the trait's default,
/// `*self = One::one()`.
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Mul`, which [`ZarnOps`](derive@ZarnOps)
/// provides.
///
/// ```
/// use zarn_traits::One as _;
///
/// #[derive(PartialEq, zarn_derive::One, zarn_derive::ZarnOps)]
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
/// Derives `zarn_traits::Float` for a newtype: all 57 required methods and
/// the three provided ones (`is_subnormal`, `clamp`, `copysign`, so that the
/// newtype answers as its field does where the field's type overrides the
/// defaults), each forwarding to the field's type and wrapping results of
/// type `Self`:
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

derive! {
/// Derives `zarn_traits::Bounded` for a newtype, whose bounds are its
/// field's:
///
/// ```rust,ignore
/// impl _zarn_traits::Bounded for Count {
///     #[inline]
///     fn min_value() -> Self { Count(<u32 as _zarn_traits::Bounded>::min_value()) }
///     #[inline]
///     fn max_value() -> Self { Count(<u32 as _zarn_traits::Bounded>::max_value()) }
/// }
/// ```
///
/// `LowerBounded` and `UpperBounded` come with it, from the trait crate's
/// blanket impls. Fails with "This trait can only be derived for newtypes"
/// on anything but a newtype.
///
/// ```
/// use zarn_traits::{Bounded, LowerBounded};
///
/// #[derive(Debug, PartialEq, zarn_derive::Bounded)]
/// struct Count(u32);
///
/// assert_eq!(<Count as Bounded>::max_value(), Count(u32::MAX));
/// assert_eq!(<Count as LowerBounded>::min_value(), Count(0));
/// ```
Bounded, attributes(zarn_traits) => fn bounded
}

derive! {
/// Derives `zarn_traits::ConstZero` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::ConstZero for Meters {
///     const ZERO: Self = Meters(<f64 as _zarn_traits::ConstZero>::ZERO);
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Zero`, which can be derived too.
///
/// ```
/// use zarn_traits::ConstZero;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::Zero, zarn_derive::ConstZero)]
/// struct Meters(f64);
///
/// const ORIGIN: Meters = Meters::ZERO;
/// assert_eq!(ORIGIN, Meters(0.0));
/// ```
ConstZero, attributes(zarn_traits) => fn const_zero
}

derive! {
/// Derives `zarn_traits::ConstOne` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::ConstOne for Meters {
///     const ONE: Self = Meters(<f64 as _zarn_traits::ConstOne>::ONE);
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `One`, which can be derived too.
///
/// ```
/// use zarn_traits::ConstOne;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::One, zarn_derive::ConstOne)]
/// struct Meters(f64);
///
/// const UNIT: Meters = Meters::ONE;
/// assert_eq!(UNIT, Meters(1.0));
/// ```
ConstOne, attributes(zarn_traits) => fn const_one
}

derive! {
/// Derives `zarn_traits::CheckedAdd` for a newtype: `None` exactly where the
/// field's type answers `None`:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedAdd for Count {
///     #[inline]
///     fn checked_add(&self, v: &Self) -> ::core::option::Option<Self> {
///         <u32 as _zarn_traits::CheckedAdd>::checked_add(&self.0, &v.0).map(Count)
///     }
/// }
/// ```
///
/// The same for [`CheckedSub`](derive@CheckedSub),
/// [`CheckedMul`](derive@CheckedMul), [`CheckedDiv`](derive@CheckedDiv) and
/// [`CheckedRem`](derive@CheckedRem). Fails with "This trait can only be
/// derived for newtypes" on anything but a newtype. The trait requires
/// `Add`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::CheckedAdd;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::CheckedAdd)]
/// struct Count(u32);
///
/// assert_eq!(Count(2).checked_add(&Count(3)), Some(Count(5)));
/// assert_eq!(Count(u32::MAX).checked_add(&Count(1)), None);
/// ```
CheckedAdd, attributes(zarn_traits) => fn checked_add
}

derive! {
/// Derives `zarn_traits::CheckedSub` for a newtype, as
/// [`CheckedAdd`](derive@CheckedAdd) does `CheckedAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedSub for Count {
///     #[inline]
///     fn checked_sub(&self, v: &Self) -> ::core::option::Option<Self> {
///         <u32 as _zarn_traits::CheckedSub>::checked_sub(&self.0, &v.0).map(Count)
///     }
/// }
/// ```
///
/// The trait requires `Sub`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::CheckedSub;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::CheckedSub)]
/// struct Count(u32);
///
/// assert_eq!(Count(2).checked_sub(&Count(3)), None);
/// assert_eq!(Count(3).checked_sub(&Count(2)), Some(Count(1)));
/// ```
CheckedSub, attributes(zarn_traits) => fn checked_sub
}

derive! {
/// Derives `zarn_traits::CheckedMul` for a newtype, as
/// [`CheckedAdd`](derive@CheckedAdd) does `CheckedAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedMul for Count {
///     #[inline]
///     fn checked_mul(&self, v: &Self) -> ::core::option::Option<Self> {
///         <u32 as _zarn_traits::CheckedMul>::checked_mul(&self.0, &v.0).map(Count)
///     }
/// }
/// ```
///
/// The trait requires `Mul`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::CheckedMul;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::CheckedMul)]
/// struct Count(u32);
///
/// assert_eq!(Count(u32::MAX).checked_mul(&Count(2)), None);
/// assert_eq!(Count(3).checked_mul(&Count(2)), Some(Count(6)));
/// ```
CheckedMul, attributes(zarn_traits) => fn checked_mul
}

derive! {
/// Derives `zarn_traits::CheckedDiv` for a newtype, as
/// [`CheckedAdd`](derive@CheckedAdd) does `CheckedAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedDiv for Count {
///     #[inline]
///     fn checked_div(&self, v: &Self) -> ::core::option::Option<Self> {
///         <u32 as _zarn_traits::CheckedDiv>::checked_div(&self.0, &v.0).map(Count)
///     }
/// }
/// ```
///
/// The trait requires `Div`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::CheckedDiv;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::CheckedDiv)]
/// struct Count(u32);
///
/// assert_eq!(Count(1).checked_div(&Count(0)), None);
/// assert_eq!(Count(7).checked_div(&Count(2)), Some(Count(3)));
/// ```
CheckedDiv, attributes(zarn_traits) => fn checked_div
}

derive! {
/// Derives `zarn_traits::CheckedRem` for a newtype, as
/// [`CheckedAdd`](derive@CheckedAdd) does `CheckedAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedRem for Count {
///     #[inline]
///     fn checked_rem(&self, v: &Self) -> ::core::option::Option<Self> {
///         <u32 as _zarn_traits::CheckedRem>::checked_rem(&self.0, &v.0).map(Count)
///     }
/// }
/// ```
///
/// The trait requires `Rem`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::CheckedRem;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::CheckedRem)]
/// struct Count(u32);
///
/// assert_eq!(Count(1).checked_rem(&Count(0)), None);
/// assert_eq!(Count(7).checked_rem(&Count(2)), Some(Count(1)));
/// ```
CheckedRem, attributes(zarn_traits) => fn checked_rem
}

derive! {
/// Derives `zarn_traits::CheckedNeg` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedNeg for Delta {
///     #[inline]
///     fn checked_neg(&self) -> ::core::option::Option<Self> {
///         <i32 as _zarn_traits::CheckedNeg>::checked_neg(&self.0).map(Delta)
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype.
///
/// ```
/// use zarn_traits::CheckedNeg;
///
/// #[derive(Debug, PartialEq, zarn_derive::CheckedNeg)]
/// struct Delta(i32);
///
/// assert_eq!(Delta(5).checked_neg(), Some(Delta(-5)));
/// assert_eq!(Delta(i32::MIN).checked_neg(), None);
/// ```
CheckedNeg, attributes(zarn_traits) => fn checked_neg
}

derive! {
/// Derives `zarn_traits::CheckedShl` for a newtype: `None` where the shift is
/// the field's width or more, as for the field's type:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedShl for Bits {
///     #[inline]
///     fn checked_shl(&self, rhs: u32) -> ::core::option::Option<Self> {
///         <u8 as _zarn_traits::CheckedShl>::checked_shl(&self.0, rhs).map(Bits)
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Shl<u32>`, which
/// [`ZarnBitOps`](derive@ZarnBitOps) provides.
///
/// ```
/// use zarn_traits::CheckedShl;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnBitOps, zarn_derive::CheckedShl)]
/// struct Bits(u8);
///
/// assert_eq!(Bits(0b10).checked_shl(1), Some(Bits(0b10 << 1)));
/// assert_eq!(Bits(1).checked_shl(8), None);
/// ```
CheckedShl, attributes(zarn_traits) => fn checked_shl
}

derive! {
/// Derives `zarn_traits::CheckedShr` for a newtype: `None` where the shift is
/// the field's width or more, as for the field's type:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedShr for Bits {
///     #[inline]
///     fn checked_shr(&self, rhs: u32) -> ::core::option::Option<Self> {
///         <u8 as _zarn_traits::CheckedShr>::checked_shr(&self.0, rhs).map(Bits)
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Shr<u32>`, which
/// [`ZarnBitOps`](derive@ZarnBitOps) provides.
///
/// ```
/// use zarn_traits::CheckedShr;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnBitOps, zarn_derive::CheckedShr)]
/// struct Bits(u8);
///
/// assert_eq!(Bits(0b10).checked_shr(1), Some(Bits(0b10 >> 1)));
/// assert_eq!(Bits(1).checked_shr(8), None);
/// ```
CheckedShr, attributes(zarn_traits) => fn checked_shr
}

derive! {
/// Derives `zarn_traits::WrappingAdd` for a newtype: wrapped around at the field's bounds:
///
/// ```rust,ignore
/// impl _zarn_traits::WrappingAdd for Count {
///     #[inline]
///     fn wrapping_add(&self, v: &Self) -> Self {
///         Count(<u8 as _zarn_traits::WrappingAdd>::wrapping_add(&self.0, &v.0))
///     }
/// }
/// ```
///
/// The same for [`WrappingSub`](derive@WrappingSub) and
/// [`WrappingMul`](derive@WrappingMul). Fails with "This trait can only be
/// derived for newtypes" on anything but a newtype. The trait requires
/// `Add`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::WrappingAdd;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::WrappingAdd)]
/// struct Count(u8);
///
/// assert_eq!(Count(u8::MAX).wrapping_add(&Count(2)), Count(1));
/// ```
WrappingAdd, attributes(zarn_traits) => fn wrapping_add
}

derive! {
/// Derives `zarn_traits::WrappingSub` for a newtype, as
/// [`WrappingAdd`](derive@WrappingAdd) does `WrappingAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::WrappingSub for Count {
///     #[inline]
///     fn wrapping_sub(&self, v: &Self) -> Self {
///         Count(<u8 as _zarn_traits::WrappingSub>::wrapping_sub(&self.0, &v.0))
///     }
/// }
/// ```
///
/// The trait requires `Sub`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::WrappingSub;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::WrappingSub)]
/// struct Count(u8);
///
/// assert_eq!(Count(0).wrapping_sub(&Count(1)), Count(u8::MAX));
/// ```
WrappingSub, attributes(zarn_traits) => fn wrapping_sub
}

derive! {
/// Derives `zarn_traits::WrappingMul` for a newtype, as
/// [`WrappingAdd`](derive@WrappingAdd) does `WrappingAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::WrappingMul for Count {
///     #[inline]
///     fn wrapping_mul(&self, v: &Self) -> Self {
///         Count(<u8 as _zarn_traits::WrappingMul>::wrapping_mul(&self.0, &v.0))
///     }
/// }
/// ```
///
/// The trait requires `Mul`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::WrappingMul;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::WrappingMul)]
/// struct Count(u8);
///
/// assert_eq!(Count(128).wrapping_mul(&Count(2)), Count(0));
/// ```
WrappingMul, attributes(zarn_traits) => fn wrapping_mul
}

derive! {
/// Derives `zarn_traits::WrappingNeg` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::WrappingNeg for Delta {
///     #[inline]
///     fn wrapping_neg(&self) -> Self {
///         Delta(<i8 as _zarn_traits::WrappingNeg>::wrapping_neg(&self.0))
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype.
///
/// ```
/// use zarn_traits::WrappingNeg;
///
/// #[derive(Debug, PartialEq, zarn_derive::WrappingNeg)]
/// struct Delta(i8);
///
/// assert_eq!(Delta(5).wrapping_neg(), Delta(-5));
/// assert_eq!(Delta(i8::MIN).wrapping_neg(), Delta(i8::MIN));
/// ```
WrappingNeg, attributes(zarn_traits) => fn wrapping_neg
}

derive! {
/// Derives `zarn_traits::WrappingShl` for a newtype: the shift taken modulo
/// the field's width, as for the field's type:
///
/// ```rust,ignore
/// impl _zarn_traits::WrappingShl for Bits {
///     #[inline]
///     fn wrapping_shl(&self, rhs: u32) -> Self {
///         Bits(<u8 as _zarn_traits::WrappingShl>::wrapping_shl(&self.0, rhs))
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Shl<usize>`, which
/// [`ZarnBitOps`](derive@ZarnBitOps) provides.
///
/// ```
/// use zarn_traits::WrappingShl;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnBitOps, zarn_derive::WrappingShl)]
/// struct Bits(u8);
///
/// assert_eq!(Bits(0b10).wrapping_shl(9), Bits(0b10 << 1));
/// ```
WrappingShl, attributes(zarn_traits) => fn wrapping_shl
}

derive! {
/// Derives `zarn_traits::WrappingShr` for a newtype: the shift taken modulo
/// the field's width, as for the field's type:
///
/// ```rust,ignore
/// impl _zarn_traits::WrappingShr for Bits {
///     #[inline]
///     fn wrapping_shr(&self, rhs: u32) -> Self {
///         Bits(<u8 as _zarn_traits::WrappingShr>::wrapping_shr(&self.0, rhs))
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Shr<usize>`, which
/// [`ZarnBitOps`](derive@ZarnBitOps) provides.
///
/// ```
/// use zarn_traits::WrappingShr;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnBitOps, zarn_derive::WrappingShr)]
/// struct Bits(u8);
///
/// assert_eq!(Bits(0b10).wrapping_shr(9), Bits(0b10 >> 1));
/// ```
WrappingShr, attributes(zarn_traits) => fn wrapping_shr
}

derive! {
/// Derives `zarn_traits::SaturatingAdd` for a newtype: stopping at the field's bounds:
///
/// ```rust,ignore
/// impl _zarn_traits::SaturatingAdd for Count {
///     #[inline]
///     fn saturating_add(&self, v: &Self) -> Self {
///         Count(<u8 as _zarn_traits::SaturatingAdd>::saturating_add(&self.0, &v.0))
///     }
/// }
/// ```
///
/// The same for [`SaturatingSub`](derive@SaturatingSub) and
/// [`SaturatingMul`](derive@SaturatingMul). Fails with "This trait can only be
/// derived for newtypes" on anything but a newtype. The trait requires
/// `Add`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::SaturatingAdd;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::SaturatingAdd)]
/// struct Count(u8);
///
/// assert_eq!(Count(u8::MAX).saturating_add(&Count(2)), Count(u8::MAX));
/// ```
SaturatingAdd, attributes(zarn_traits) => fn saturating_add
}

derive! {
/// Derives `zarn_traits::SaturatingSub` for a newtype, as
/// [`SaturatingAdd`](derive@SaturatingAdd) does `SaturatingAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::SaturatingSub for Count {
///     #[inline]
///     fn saturating_sub(&self, v: &Self) -> Self {
///         Count(<u8 as _zarn_traits::SaturatingSub>::saturating_sub(&self.0, &v.0))
///     }
/// }
/// ```
///
/// The trait requires `Sub`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::SaturatingSub;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::SaturatingSub)]
/// struct Count(u8);
///
/// assert_eq!(Count(0).saturating_sub(&Count(1)), Count(0));
/// ```
SaturatingSub, attributes(zarn_traits) => fn saturating_sub
}

derive! {
/// Derives `zarn_traits::SaturatingMul` for a newtype, as
/// [`SaturatingAdd`](derive@SaturatingAdd) does `SaturatingAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::SaturatingMul for Count {
///     #[inline]
///     fn saturating_mul(&self, v: &Self) -> Self {
///         Count(<u8 as _zarn_traits::SaturatingMul>::saturating_mul(&self.0, &v.0))
///     }
/// }
/// ```
///
/// The trait requires `Mul`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::SaturatingMul;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::SaturatingMul)]
/// struct Count(u8);
///
/// assert_eq!(Count(128).saturating_mul(&Count(2)), Count(u8::MAX));
/// ```
SaturatingMul, attributes(zarn_traits) => fn saturating_mul
}

derive! {
/// Derives `zarn_traits::Saturating`, the by-value saturating addition and
/// subtraction, for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::Saturating for Count {
///     #[inline]
///     fn saturating_add(self, v: Self) -> Self {
///         Count(<u8 as _zarn_traits::Saturating>::saturating_add(self.0, v.0))
///     }
///     #[inline]
///     fn saturating_sub(self, v: Self) -> Self {
///         Count(<u8 as _zarn_traits::Saturating>::saturating_sub(self.0, v.0))
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype.
///
/// ```
/// use zarn_traits::Saturating;
///
/// #[derive(Debug, PartialEq, zarn_derive::Saturating)]
/// struct Count(u8);
///
/// assert_eq!(Count(250).saturating_add(Count(10)), Count(u8::MAX));
/// assert_eq!(Count(3).saturating_sub(Count(10)), Count(0));
/// ```
Saturating, attributes(zarn_traits) => fn saturating
}

derive! {
/// Derives `zarn_traits::OverflowingAdd` for a newtype: the field's wrapped value and whether it overflowed:
///
/// ```rust,ignore
/// impl _zarn_traits::OverflowingAdd for Count {
///     #[inline]
///     fn overflowing_add(&self, v: &Self) -> (Self, bool) {
///         let (x, y) = <u8 as _zarn_traits::OverflowingAdd>::overflowing_add(&self.0, &v.0);
///         (Count(x), y)
///     }
/// }
/// ```
///
/// The same for [`OverflowingSub`](derive@OverflowingSub) and
/// [`OverflowingMul`](derive@OverflowingMul). Fails with "This trait can only be
/// derived for newtypes" on anything but a newtype. The trait requires
/// `Add`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::OverflowingAdd;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::OverflowingAdd)]
/// struct Count(u8);
///
/// assert_eq!(Count(u8::MAX).overflowing_add(&Count(2)), (Count(1), true));
/// ```
OverflowingAdd, attributes(zarn_traits) => fn overflowing_add
}

derive! {
/// Derives `zarn_traits::OverflowingSub` for a newtype, as
/// [`OverflowingAdd`](derive@OverflowingAdd) does `OverflowingAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::OverflowingSub for Count {
///     #[inline]
///     fn overflowing_sub(&self, v: &Self) -> (Self, bool) {
///         let (x, y) = <u8 as _zarn_traits::OverflowingSub>::overflowing_sub(&self.0, &v.0);
///         (Count(x), y)
///     }
/// }
/// ```
///
/// The trait requires `Sub`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::OverflowingSub;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::OverflowingSub)]
/// struct Count(u8);
///
/// assert_eq!(Count(0).overflowing_sub(&Count(1)), (Count(u8::MAX), true));
/// ```
OverflowingSub, attributes(zarn_traits) => fn overflowing_sub
}

derive! {
/// Derives `zarn_traits::OverflowingMul` for a newtype, as
/// [`OverflowingAdd`](derive@OverflowingAdd) does `OverflowingAdd`:
///
/// ```rust,ignore
/// impl _zarn_traits::OverflowingMul for Count {
///     #[inline]
///     fn overflowing_mul(&self, v: &Self) -> (Self, bool) {
///         let (x, y) = <u8 as _zarn_traits::OverflowingMul>::overflowing_mul(&self.0, &v.0);
///         (Count(x), y)
///     }
/// }
/// ```
///
/// The trait requires `Mul`, which [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::OverflowingMul;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::OverflowingMul)]
/// struct Count(u8);
///
/// assert_eq!(Count(3).overflowing_mul(&Count(2)), (Count(6), false));
/// ```
OverflowingMul, attributes(zarn_traits) => fn overflowing_mul
}

derive! {
/// Derives `zarn_traits::Euclid` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::Euclid for Delta {
///     #[inline]
///     fn div_euclid(&self, v: &Self) -> Self {
///         Delta(<i32 as _zarn_traits::Euclid>::div_euclid(&self.0, &v.0))
///     }
///     #[inline]
///     fn rem_euclid(&self, v: &Self) -> Self {
///         Delta(<i32 as _zarn_traits::Euclid>::rem_euclid(&self.0, &v.0))
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Div` and `Rem`, which
/// [`ZarnOps`](derive@ZarnOps) provides.
///
/// ```
/// use zarn_traits::Euclid;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::Euclid)]
/// struct Delta(i32);
///
/// assert_eq!(Delta(-7).div_euclid(&Delta(2)), Delta(-4));
/// assert_eq!(Delta(-7).rem_euclid(&Delta(2)), Delta(1));
/// ```
Euclid, attributes(zarn_traits) => fn euclid
}

derive! {
/// Derives `zarn_traits::CheckedEuclid` for a newtype:
///
/// ```rust,ignore
/// impl _zarn_traits::CheckedEuclid for Delta {
///     #[inline]
///     fn checked_div_euclid(&self, v: &Self) -> ::core::option::Option<Self> {
///         <i32 as _zarn_traits::CheckedEuclid>::checked_div_euclid(&self.0, &v.0).map(Delta)
///     }
///     #[inline]
///     fn checked_rem_euclid(&self, v: &Self) -> ::core::option::Option<Self> {
///         <i32 as _zarn_traits::CheckedEuclid>::checked_rem_euclid(&self.0, &v.0).map(Delta)
///     }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Euclid`, which can be derived too.
///
/// ```
/// use zarn_traits::CheckedEuclid;
///
/// #[derive(Debug, PartialEq, zarn_derive::ZarnOps, zarn_derive::Euclid,
///          zarn_derive::CheckedEuclid)]
/// struct Delta(i32);
///
/// assert_eq!(Delta(-7).checked_div_euclid(&Delta(2)), Some(Delta(-4)));
/// assert_eq!(Delta(1).checked_rem_euclid(&Delta(0)), None);
/// assert_eq!(Delta(i32::MIN).checked_div_euclid(&Delta(-1)), None);
/// ```
CheckedEuclid, attributes(zarn_traits) => fn checked_euclid
}

derive! {
/// Derives `zarn_traits::Inv` for a newtype, whose inverse is a newtype
/// again:
///
/// ```rust,ignore
/// impl _zarn_traits::Inv for Meters {
///     type Output = Self;
///     #[inline]
///     fn inv(self) -> Self { Meters(<f64 as _zarn_traits::Inv>::inv(self.0)) }
/// }
/// ```
///
/// On a generic item the field's type is bounded with its own type as its
/// inverse's (`T: _zarn_traits::Inv<Output = T>`). Fails with "This trait
/// can only be derived for newtypes" on anything but a newtype.
///
/// ```
/// use zarn_traits::Inv;
///
/// #[derive(Debug, PartialEq, zarn_derive::Inv)]
/// struct Meters(f64);
///
/// assert_eq!(Meters(4.0).inv(), Meters(0.25));
/// assert_eq!(Meters(-0.0).inv(), Meters(f64::NEG_INFINITY));
/// ```
Inv, attributes(zarn_traits) => fn inv
}

derive! {
/// Derives `zarn_traits::MulAdd` (with `A` and `B` the newtype itself) for a
/// newtype: the field's fused multiply-add, rebuilt:
///
/// ```rust,ignore
/// impl _zarn_traits::MulAdd for Meters {
///     type Output = Self;
///     #[inline]
///     fn mul_add(self, a: Self, b: Self) -> Self {
///         Meters(<f64 as _zarn_traits::MulAdd>::mul_add(self.0, a.0, b.0))
///     }
/// }
/// ```
///
/// On a generic item the field's type is bounded with its own type as the
/// result (`T: _zarn_traits::MulAdd<Output = T>`). Fails with "This trait
/// can only be derived for newtypes" on anything but a newtype.
///
/// ```
/// use zarn_traits::MulAdd;
///
/// #[derive(Debug, PartialEq, zarn_derive::MulAdd)]
/// struct Meters(f64);
///
/// assert_eq!(Meters(2.0).mul_add(Meters(3.0), Meters(1.0)), Meters(7.0));
/// ```
MulAdd, attributes(zarn_traits) => fn mul_add
}

derive! {
/// Derives `zarn_traits::MulAddAssign` (with `A` and `B` the newtype itself)
/// for a newtype, changing the field in place:
///
/// ```rust,ignore
/// impl _zarn_traits::MulAddAssign for Meters {
///     #[inline]
///     fn mul_add_assign(&mut self, a: Self, b: Self) {
///         <f64 as _zarn_traits::MulAddAssign>::mul_add_assign(&mut self.0, a.0, b.0)
///     }
/// }
/// ```
///
/// In a packed item, where a reference to the field may be unaligned, it
/// changes a copy and writes it back (`let mut x = self.0; ...(&mut x, ...);
/// self.0 = x;`). Fails with "This trait can only be derived for newtypes"
/// on anything but a newtype.
///
/// ```
/// use zarn_traits::MulAddAssign;
///
/// #[derive(Debug, PartialEq, zarn_derive::MulAddAssign)]
/// struct Meters(f64);
///
/// let mut m = Meters(2.0);
/// m.mul_add_assign(Meters(3.0), Meters(1.0));
/// assert_eq!(m, Meters(7.0));
/// ```
MulAddAssign, attributes(zarn_traits) => fn mul_add_assign
}

derive! {
/// Derives `zarn_traits::Pow<RHS>` for a newtype, for every `RHS` that the
/// field's type raises to with itself as the result:
///
/// ```rust,ignore
/// impl<RHS> _zarn_traits::Pow<RHS> for Meters
/// where
///     f64: _zarn_traits::Pow<RHS, Output = f64>,
/// {
///     type Output = Self;
///     #[inline]
///     fn pow(self, rhs: RHS) -> Self {
///         Meters(<f64 as _zarn_traits::Pow<RHS>>::pow(self.0, rhs))
///     }
/// }
/// ```
///
/// The impl's parameter comes after the item's own; where the item has a
/// parameter of that name, or its field's type or the trait-crate path
/// names `RHS`, it takes the first of `RHS1`, `RHS2`, ... that is free.
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype.
///
/// ```
/// use zarn_traits::Pow;
///
/// #[derive(Debug, PartialEq, zarn_derive::Pow)]
/// struct Meters(f64);
///
/// assert_eq!(Meters(2.0).pow(3i32), Meters(8.0));
/// assert_eq!(Meters(4.0).pow(0.5f64), Meters(2.0));
/// ```
Pow, attributes(zarn_traits) => fn pow
}

derive! {
/// Derives `zarn_traits::AsPrimitive<T>` for a newtype, for every `T` that
/// the field's type casts into:
///
/// ```rust,ignore
/// impl<T> _zarn_traits::AsPrimitive<T> for Meters
/// where
///     f64: _zarn_traits::AsPrimitive<T>,
/// {
///     #[inline]
///     fn as_(self) -> T { <f64 as _zarn_traits::AsPrimitive<T>>::as_(self.0) }
/// }
/// ```
///
/// The impl's parameter is named apart from the item's as
/// [`ZarnCast`](derive@ZarnCast)'s is. Fails with "This trait can only be
/// derived for newtypes" on anything but a newtype. The trait requires
/// `'static` and `Copy`.
///
/// ```
/// use zarn_traits::AsPrimitive;
///
/// #[derive(Debug, Clone, Copy, PartialEq, zarn_derive::AsPrimitive)]
/// struct Meters(f64);
///
/// let byte: u8 = Meters(300.7).as_();
/// assert_eq!(byte, u8::MAX);
/// let narrow: f32 = Meters(0.1).as_();
/// assert_eq!(narrow, 0.1f32);
/// ```
AsPrimitive, attributes(zarn_traits) => fn as_primitive
}

derive! {
/// Derives `zarn_traits::FloatConst` for a newtype: each of the 19
/// constants, rebuilt:
///
/// ```rust,ignore
/// impl _zarn_traits::FloatConst for Meters {
///     #[inline]
///     fn E() -> Self { Meters(<f64 as _zarn_traits::FloatConst>::E()) }
///     // ... FRAC_1_PI to LOG2_10, in the trait's order
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype.
///
/// ```
/// use zarn_traits::FloatConst;
///
/// #[derive(Debug, PartialEq, zarn_derive::FloatConst)]
/// struct Meters(f64);
///
/// assert_eq!(Meters::PI(), Meters(core::f64::consts::PI));
/// assert_eq!(Meters::TAU(), Meters(2.0 * core::f64::consts::PI));
/// ```
FloatConst, attributes(zarn_traits) => fn float_const
}

derive! {
/// Derives `zarn_traits::PrimInt` for a newtype: every method, those with
/// defaults in the trait (`leading_ones`, `trailing_ones`, `reverse_bits`)
/// included, so that the newtype answers as its field does where the
/// field's type overrides them:
///
/// ```rust,ignore
/// impl _zarn_traits::PrimInt for Count {
///     #[inline]
///     fn count_ones(self) -> u32 { <u32 as _zarn_traits::PrimInt>::count_ones(self.0) }
///     // ...
///     #[inline]
///     fn from_be(x: Self) -> Self { Count(<u32 as _zarn_traits::PrimInt>::from_be(x.0)) }
///     // ...
///     #[inline]
///     fn pow(self, exp: u32) -> Self { Count(<u32 as _zarn_traits::PrimInt>::pow(self.0, exp)) }
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Copy`, `Zarn`, `ZarnCast`, `Bounded`,
/// `Ord`, `Not`, the bit operators, the shifts by `usize`, `CheckedAdd`,
/// `CheckedSub`, `CheckedMul`, `CheckedDiv` and `Saturating`, which the
/// other derives provide.
///
/// ```
/// use zarn_derive::{
///     Bounded, CheckedAdd, CheckedDiv, CheckedMul, CheckedSub, Not, One, PrimInt, Saturating,
///     ToPrimitive, Zarn, ZarnBitOps, ZarnCast, ZarnOps, Zero,
/// };
/// use zarn_traits::PrimInt as _;
///
/// #[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd, Ord, ToPrimitive, ZarnCast, Zero, One,
///          Zarn, ZarnOps, Not, ZarnBitOps, Bounded, CheckedAdd, CheckedSub, CheckedMul,
///          CheckedDiv, Saturating, PrimInt)]
/// struct Flags(u8);
///
/// assert_eq!(Flags(0b1011).count_ones(), 3);
/// assert_eq!(Flags(0b1000_0001).rotate_left(1), Flags(0b11));
/// assert_eq!(Flags(0b1000_0000).signed_shr(7), Flags(u8::MAX));
/// assert_eq!(Flags(1).reverse_bits(), Flags(0b1000_0000));
/// ```
PrimInt, attributes(zarn_traits) => fn prim_int
}

derive! {
/// Derives `zarn_traits::FloatCore` for a newtype: its 29 methods, each as
/// [`Float`](derive@Float)'s method of the same name:
///
/// ```rust,ignore
/// impl _zarn_traits::FloatCore for Meters {
///     #[inline]
///     fn infinity() -> Self { Meters(<f64 as _zarn_traits::FloatCore>::infinity()) }
///     // ...
///     #[inline]
///     fn is_nan(self) -> bool { <f64 as _zarn_traits::FloatCore>::is_nan(self.0) }
///     // ...
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Zarn`, `ZarnCast`, `Neg`, `PartialOrd`
/// and `Copy`.
///
/// ```
/// use zarn_derive::{FloatCore, Neg, One, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};
/// use zarn_traits::FloatCore as _;
///
/// #[derive(Debug, Clone, Copy, PartialEq, PartialOrd, ToPrimitive, ZarnCast, Zero, One, Zarn,
///          ZarnOps, Neg, FloatCore)]
/// struct Meters(f64);
///
/// assert_eq!(Meters(-2.5).floor(), Meters(-3.0));
/// assert!(Meters::nan().is_nan());
/// ```
FloatCore, attributes(zarn_traits) => fn float_core
}

derive! {
/// Derives `zarn_traits::Real` for a newtype: its 47 methods, each as
/// [`Float`](derive@Float)'s method of the same name:
///
/// ```rust,ignore
/// impl _zarn_traits::Real for Meters {
///     #[inline]
///     fn min_value() -> Self { Meters(<f64 as _zarn_traits::Real>::min_value()) }
///     // ...
///     #[inline]
///     fn sin_cos(self) -> (Self, Self) {
///         let (x, y) = <f64 as _zarn_traits::Real>::sin_cos(self.0);
///         (Meters(x), Meters(y))
///     }
///     // ...
/// }
/// ```
///
/// Fails with "This trait can only be derived for newtypes" on anything but
/// a newtype. The trait requires `Zarn`, `Copy`, `ZarnCast`, `PartialOrd`
/// and `Neg`.
///
/// ```
/// use zarn_derive::{Neg, One, Real, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};
/// use zarn_traits::Real as _;
///
/// #[derive(Debug, Clone, Copy, PartialEq, PartialOrd, ToPrimitive, ZarnCast, Zero, One, Zarn,
///          ZarnOps, Neg, Real)]
/// struct Meters(f64);
///
/// assert_eq!(Meters(3.0).hypot(Meters(4.0)), Meters(5.0));
/// assert_eq!(Meters(0.0).sin_cos(), (Meters(0.0), Meters(1.0)));
/// ```
Real, attributes(zarn_traits) => fn real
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
