//! Newtypes as people write them: a named field, unit markers beside the
//! value (after it or before it), a field whose type is an associated type,
//! packed items, and an item that allows a deprecated field type. Each one
//! answers as its value field's type does, method by method, and its
//! generic impls hold with the standard derives beside them.

#![deny(warnings, unused_qualifications, trivial_numeric_casts)]

#[macro_use]
mod support;

extern crate zarn_traits as other_traits;

use std::marker::PhantomData;
use std::ops::Neg;

use support::{converts_like, f32s, Bits, Newtype, F64S};
use zarn_derive::{
    Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, ZarnOps, Zero,
};
use zarn_traits::{FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, Zero};

fn is_signed<T: Signed>() {}
fn is_unsigned<T: Unsigned>() {}

// ---------------------------------------------------------------------------
// A named field, and markers after the value: the whole stack.

#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
struct Meters {
    value: f64,
}

impl Neg for Meters {
    type Output = Meters;
    fn neg(self) -> Meters {
        Meters { value: -self.value }
    }
}

/// Units of measure: types that only name a unit.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
struct Metre;
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
struct Second;

/// A length in any number type and any unit. The standard derives bound
/// `U` as well as `T`, which the field's bound does not give.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
struct Length<T, U>(T, PhantomData<U>);

impl<T: Neg<Output = T>, U> Neg for Length<T, U> {
    type Output = Self;
    fn neg(self) -> Self {
        Length(-self.0, PhantomData)
    }
}

fn metres(v: f64) -> Length<f64, Metre> {
    Length(v, PhantomData)
}

fn seconds(v: f32) -> Length<f32, Second> {
    Length(v, PhantomData)
}

#[test]
fn named_field_and_marker_newtypes_match_their_floats() {
    Newtype {
        wrap: |value| Meters { value },
        unwrap: |m: Meters| m.value,
    }
    .whole_stack(&F64S);
    Newtype {
        wrap: metres,
        unwrap: |m: Length<f64, Metre>| m.0,
    }
    .whole_stack(&F64S);
    let values = f32s();
    Newtype {
        wrap: seconds,
        unwrap: |m: Length<f32, Second>| m.0,
    }
    .whole_stack(&values);
    for x in F64S {
        converts_like(
            |value| Meters { value },
            |m| m.value,
            |v: Length<f32, Second>| v.0,
            x,
        );
        converts_like(metres, |m| m.0, |v: Length<f32, Second>| v.0, x);
    }
    for x in values {
        converts_like(seconds, |m| m.0, |v: Length<f32, Second>| v.0, x);
    }
}

// ---------------------------------------------------------------------------
// A named value beside a named marker whose type is not the unit itself.

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Signed, ToPrimitive)]
struct Quantity<U> {
    value: f64,
    _unit: ::core::marker::PhantomData<fn() -> U>,
}

impl<U> Neg for Quantity<U> {
    type Output = Self;
    fn neg(self) -> Self {
        Quantity {
            value: -self.value,
            _unit: PhantomData,
        }
    }
}

fn quantity(value: f64) -> Quantity<Metre> {
    Quantity {
        value,
        _unit: PhantomData,
    }
}

/// Every `to_*` of `w` against the same of `x`.
fn converts_to_like<W: ToPrimitive, F: ToPrimitive + Bits>(w: &W, x: F) {
    assert_eq!(w.to_i8(), x.to_i8(), "to_i8({x:?})");
    assert_eq!(w.to_i16(), x.to_i16(), "to_i16({x:?})");
    assert_eq!(w.to_i32(), x.to_i32(), "to_i32({x:?})");
    assert_eq!(w.to_i64(), x.to_i64(), "to_i64({x:?})");
    assert_eq!(w.to_i128(), x.to_i128(), "to_i128({x:?})");
    assert_eq!(w.to_isize(), x.to_isize(), "to_isize({x:?})");
    assert_eq!(w.to_u8(), x.to_u8(), "to_u8({x:?})");
    assert_eq!(w.to_u16(), x.to_u16(), "to_u16({x:?})");
    assert_eq!(w.to_u32(), x.to_u32(), "to_u32({x:?})");
    assert_eq!(w.to_u64(), x.to_u64(), "to_u64({x:?})");
    assert_eq!(w.to_u128(), x.to_u128(), "to_u128({x:?})");
    assert_eq!(w.to_usize(), x.to_usize(), "to_usize({x:?})");
    let bits32 = |v: Option<f32>| v.map(f32::to_bits);
    let bits64 = |v: Option<f64>| v.map(f64::to_bits);
    assert_eq!(bits32(w.to_f32()), bits32(x.to_f32()), "to_f32({x:?})");
    assert_eq!(bits64(w.to_f64()), bits64(x.to_f64()), "to_f64({x:?})");
}

#[test]
fn quantity_with_a_named_marker_matches_f64() {
    is_signed::<Quantity<Metre>>();
    let q = Newtype {
        wrap: quantity,
        unwrap: |q: Quantity<Metre>| q.value,
    };
    q.identities_and_ops(&F64S);
    q.signed(&F64S);
    q.float_from_str_radix();
    for x in F64S {
        converts_to_like(&quantity(x), x);
    }
}

// ---------------------------------------------------------------------------
// Integer newtypes: a marker before the value, a generic named field, and an
// associated type as the field's type.

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Signed, ToPrimitive)]
struct Tagged<U>(PhantomData<U>, i32);

impl<U> Neg for Tagged<U> {
    type Output = Self;
    fn neg(self) -> Self {
        Tagged(PhantomData, -self.1)
    }
}

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned, FromPrimitive)]
struct Wrap<T> {
    inner: T,
}

/// A generic named field with the whole float stack.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
struct Measure<T> {
    value: T,
}

impl<T: Neg<Output = T>> Neg for Measure<T> {
    type Output = Self;
    fn neg(self) -> Self {
        Measure { value: -self.value }
    }
}

/// What a unit chooses as its number type.
trait Unit {
    type Repr;
}

#[derive(Debug, Clone, Copy, PartialEq)]
struct Items;

impl Unit for Items {
    type Repr = u32;
}

#[derive(Debug, Clone, Copy, PartialEq)]
struct Cents;

impl Unit for Cents {
    type Repr = i64;
}

#[derive(Clone, Copy, PartialEq, PartialOrd, Debug, Zero, One, ZarnOps, Zarn)]
struct Qty<U: Unit>(U::Repr);

const I32S: [i32; 11] = [i32::MIN, -65536, -7, -2, -1, 0, 1, 2, 7, 65535, i32::MAX];

#[test]
fn tagged_with_the_marker_first_matches_i32() {
    is_signed::<Tagged<Metre>>();
    check_int_newtype!(
        Tagged<Metre>,
        |v| Tagged::<Metre>(PhantomData, v),
        i32,
        I32S
    );
    for a in I32S {
        let t = Tagged::<Second>(PhantomData, a);
        if a.checked_abs().is_some() {
            assert_eq!(Signed::abs(&t).1, Signed::abs(&a), "abs({a})");
        }
        assert_eq!(Signed::signum(&t).1, Signed::signum(&a), "signum({a})");
        assert_eq!(t.is_negative(), Signed::is_negative(&a), "is_negative({a})");
        assert_eq!(t.to_u16(), a.to_u16(), "to_u16({a})");
        assert_eq!(t.to_i64(), a.to_i64(), "to_i64({a})");
    }
}

#[test]
fn generic_named_field_matches_its_type() {
    Newtype {
        wrap: |value| Measure::<f64> { value },
        unwrap: |m: Measure<f64>| m.value,
    }
    .whole_stack(&F64S);
    Newtype {
        wrap: |value| Measure::<f32> { value },
        unwrap: |m: Measure<f32>| m.value,
    }
    .whole_stack(&f32s());
    is_unsigned::<Wrap<u8>>();
    is_unsigned::<Wrap<u64>>();
    check_int_newtype!(
        Wrap<u8>,
        |inner| Wrap::<u8> { inner },
        u8,
        [0, 1, 2, 100, 254, 255]
    );
    check_int_newtype!(
        Wrap<u64>,
        |inner| Wrap::<u64> { inner },
        u64,
        [0, 3, 1 << 40, u64::MAX]
    );
    assert_eq!(Wrap::<u8>::from_i64(255), Some(Wrap { inner: 255 }));
    assert_eq!(Wrap::<u8>::from_i64(256), None);
    assert_eq!(Wrap::<u8>::from_f64(-1.0), None);
}

#[test]
fn associated_type_field_matches_the_units_repr() {
    check_int_newtype!(Qty<Items>, Qty::<Items>, u32, [0, 1, 2, 7, 65536, u32::MAX]);
    check_int_newtype!(
        Qty<Cents>,
        Qty::<Cents>,
        i64,
        [i64::MIN, -1, 0, 1, 1 << 40, i64::MAX]
    );
}

// ---------------------------------------------------------------------------
// Made by a declarative macro: the field types arrive as `$t:ty` fragments,
// which the marker test looks into.

macro_rules! newtype_in {
    ($name:ident, $value:ty, $marker:ty) => {
        #[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, ToPrimitive)]
        struct $name($marker, $value);
    };
}

newtype_in!(Made, u16, PhantomData<Metre>);
newtype_in!(
    MadeQualified,
    i8,
    ::core::marker::PhantomData<fn() -> Second>
);

#[test]
fn macro_made_newtypes_find_their_marker() {
    check_int_newtype!(
        Made,
        |v| Made(PhantomData, v),
        u16,
        [0, 1, 255, 256, u16::MAX]
    );
    check_int_newtype!(
        MadeQualified,
        |v| MadeQualified(PhantomData, v),
        i8,
        [-128, -1, 0, 1, 127]
    );
    assert_eq!(Made(PhantomData, 300).to_u8(), None);
    assert_eq!(MadeQualified(PhantomData, -1).to_i32(), Some(-1));
}

// ---------------------------------------------------------------------------
// A named field under another name of the trait crate.

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps)]
#[zarn_traits = "other_traits"]
struct Renamed {
    value: u16,
}

#[test]
fn renamed_trait_crate_on_a_named_field() {
    check_int_newtype!(
        Renamed,
        |value| Renamed { value },
        u16,
        [0, 1, 9, 256, u16::MAX]
    );
}

// ---------------------------------------------------------------------------
// Packed newtypes: every method reads the field by copy where a reference to
// it could be unaligned.

#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
#[repr(packed)]
struct Packed(f64);

impl Neg for Packed {
    type Output = Self;
    fn neg(self) -> Self {
        Packed(-{ self.0 })
    }
}

/// Packed to two bytes, with a marker and a named field.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
#[repr(C, packed(2))]
struct Packed2<U> {
    value: f64,
    _unit: PhantomData<U>,
}

impl<U> Neg for Packed2<U> {
    type Output = Self;
    fn neg(self) -> Self {
        Packed2 {
            value: -{ self.value },
            _unit: PhantomData,
        }
    }
}

fn packed2(value: f64) -> Packed2<Metre> {
    Packed2 {
        value,
        _unit: PhantomData,
    }
}

/// A generic packed count: the impls that read the field by copy ask `Copy`
/// of its type.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Unsigned,
)]
#[repr(C, packed(2))]
struct PackedCount<T>(T);

/// A generic packed float: the whole stack, every method reading the field
/// by copy.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
#[repr(packed)]
struct PackedFloat<T>(T);

impl<T: Copy + Neg<Output = T>> Neg for PackedFloat<T> {
    type Output = Self;
    fn neg(self) -> Self {
        PackedFloat(-{ self.0 })
    }
}

#[test]
fn packed_newtypes_match_their_fields() {
    Newtype {
        wrap: PackedFloat::<f64>,
        unwrap: |p: PackedFloat<f64>| p.0,
    }
    .whole_stack(&F64S);
    Newtype {
        wrap: PackedFloat::<f32>,
        unwrap: |p: PackedFloat<f32>| p.0,
    }
    .whole_stack(&f32s());
    let values = F64S;
    Newtype {
        wrap: Packed,
        unwrap: |p: Packed| p.0,
    }
    .whole_stack(&values);
    Newtype {
        wrap: packed2,
        unwrap: |p: Packed2<Metre>| p.value,
    }
    .whole_stack(&values);
    for x in values {
        converts_like(Packed, |p| p.0, |v: Length<f32, Second>| v.0, x);
        converts_like(packed2, |p| p.value, |v: Length<f32, Second>| v.0, x);
        converts_to_like(&Packed(x), x);
    }
    is_unsigned::<PackedCount<u32>>();
    check_int_newtype!(
        PackedCount<u32>,
        PackedCount::<u32>,
        u32,
        [0, 1, 7, 1 << 31, u32::MAX]
    );
    for n in [0u32, 255, 256, u32::MAX] {
        let p = PackedCount(n);
        assert_eq!(p.to_u8(), n.to_u8(), "to_u8({n})");
        assert_eq!(p.to_i32(), n.to_i32(), "to_i32({n})");
        assert_eq!(PackedCount::<u8>::from_u32(n).map(|p| p.0), u8::from_u32(n));
        assert_eq!(
            <PackedCount<u16> as ZarnCast>::from(p).map(|p| p.0),
            n.to_u16()
        );
    }
}

// ---------------------------------------------------------------------------
// A deprecated field type, allowed by the item: silent under
// `deny(warnings)`, as the standard derives are.

#[deprecated(note = "use f64")]
type OldF = f64;

#[allow(deprecated)]
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
struct OldMeters(OldF);

impl Neg for OldMeters {
    type Output = Self;
    fn neg(self) -> Self {
        OldMeters(-self.0)
    }
}

#[allow(dead_code, deprecated)]
#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
struct OldCount<T>(T, PhantomData<OldF>);

#[test]
fn deprecated_field_type_allowed_by_the_item() {
    Newtype {
        wrap: OldMeters,
        unwrap: |m: OldMeters| m.0,
    }
    .whole_stack(&F64S);
    is_unsigned::<OldCount<u8>>();
}
