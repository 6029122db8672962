//! FromPrimitive, ToPrimitive and ZarnCast as a user crate sees them: enums
//! convert exactly like `as i64` casts of their variants, and newtypes
//! answer every conversion exactly as their field's type does.

use std::fmt::Debug;

use zarn_derive::{FromPrimitive, ToPrimitive, ZarnCast};
use zarn_traits::{FromPrimitive, ToPrimitive, ZarnCast};

const OFFSET: isize = 40;

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Mixed {
    A,
    B = 5,
    /// Negative discriminant.
    C = -3,
    AfterNegative,
    D = 1 << 4,
    E = OFFSET + 1,
    AfterConst,
}

const MIXED: [Mixed; 7] = [
    Mixed::A,
    Mixed::B,
    Mixed::C,
    Mixed::AfterNegative,
    Mixed::D,
    Mixed::E,
    Mixed::AfterConst,
];

/// Every variant converts to its discriminant and back, both through the
/// signed and the unsigned entry points.
fn assert_round_trips<T>(variants: &[T])
where
    T: FromPrimitive + ToPrimitive + Copy + PartialEq + Debug,
{
    for (&v, n) in variants
        .iter()
        .zip(variants.iter().map(|v| v.to_i64().unwrap()))
    {
        assert_eq!(T::from_i64(n), Some(v), "from_i64({n})");
        assert_eq!(v.to_u64(), Some(n as u64), "{v:?}.to_u64()");
        assert_eq!(T::from_u64(n as u64), Some(v), "from_u64({})", n as u64);
    }
}

#[test]
fn enum_discriminants_match_as_casts() {
    let expected = [0, 5, -3, -2, 16, 41, 42];
    for (v, n) in MIXED.iter().zip(expected) {
        assert_eq!(
            *v as i64, n,
            "the fixture's discriminants are what this test assumes"
        );
        assert_eq!(v.to_i64(), Some(n), "{v:?}.to_i64()");
    }
    assert_round_trips(&MIXED);
}

#[test]
fn enum_unknown_values_are_none() {
    for n in [1, 4, 6, -1, -4, 15, 17, 40, 43, i64::MIN, i64::MAX] {
        assert_eq!(Mixed::from_i64(n), None, "from_i64({n})");
        assert_eq!(Mixed::from_u64(n as u64), None, "from_u64({})", n as u64);
    }
}

#[test]
fn enum_negative_discriminant_through_u64() {
    // to_u64 reinterprets the i64 discriminant, and from_u64 reinterprets
    // its input as i64, so the two stay inverse even for negative values.
    assert_eq!(Mixed::C.to_u64(), Some(u64::MAX - 2));
    assert_eq!(Mixed::from_u64(u64::MAX - 2), Some(Mixed::C));
    assert_eq!(Mixed::AfterNegative.to_u64(), Some(u64::MAX - 1));
    // The trait's other methods build on the two derived ones.
    assert_eq!(Mixed::from_i8(-3), Some(Mixed::C));
    assert_eq!(Mixed::from_f64(41.9), Some(Mixed::E));
    assert_eq!(Mixed::C.to_i8(), Some(-3));
    assert_eq!(Mixed::C.to_u8(), None);
    assert_eq!(Mixed::D.to_f32(), Some(16.0));
}

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(u64)]
enum Wide {
    Low = 1,
    Max = u64::MAX,
    High = 0x8000_0000_0000_0000,
}

#[test]
fn repr_u64_variants_round_trip_through_u64() {
    assert_eq!(Wide::Max.to_u64(), Some(u64::MAX));
    assert_eq!(Wide::from_u64(u64::MAX), Some(Wide::Max));
    assert_eq!(Wide::High.to_u64(), Some(1 << 63));
    assert_eq!(Wide::from_u64(1 << 63), Some(Wide::High));
    // The i64 view is the `as i64` cast.
    assert_eq!(Wide::Max.to_i64(), Some(-1));
    assert_eq!(Wide::from_i64(-1), Some(Wide::Max));
    assert_eq!(Wide::High.to_i64(), Some(i64::MIN));
    assert_eq!(Wide::from_u64(2), None);
    assert_round_trips(&[Wide::Low, Wide::Max, Wide::High]);
}

/// Two discriminants that are distinct as i128 but equal after `as i64`.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(i128)]
enum Aliased {
    Big = 0x1_0000_0000_0000_0000,
    Zero = 0,
    Neg = -0x1_0000_0000_0000_0001,
}

#[test]
fn first_variant_in_declaration_order_wins() {
    assert_eq!(Aliased::Big.to_i64(), Some(0));
    assert_eq!(Aliased::Zero.to_i64(), Some(0));
    assert_eq!(Aliased::from_i64(0), Some(Aliased::Big));
    assert_eq!(Aliased::from_u64(0), Some(Aliased::Big));
    assert_eq!(Aliased::Neg.to_i64(), Some(-1));
    assert_eq!(Aliased::from_i64(-1), Some(Aliased::Neg));
}

#[derive(FromPrimitive, ToPrimitive)]
enum Never {}

#[test]
fn empty_enum_has_no_values() {
    for n in [0, 1, -1, i64::MAX] {
        assert!(Never::from_i64(n).is_none());
        assert!(Never::from_u64(n as u64).is_none());
    }
    // ToPrimitive is implemented even though no value can reach it.
    fn takes(n: &Never) -> Option<i64> {
        n.to_i64()
    }
    let _: fn(&Never) -> Option<i64> = takes;
}

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Configured {
    /// First.
    First,
    #[cfg(any())]
    Removed,
    #[cfg(any())]
    RemovedExplicit = 7,
    /// Second, "quoted" in its doc.
    #[doc = "More doc."]
    Second,
    #[cfg(test)]
    Kept = 9,
}

#[test]
fn cfg_removed_variants_and_docs_change_nothing() {
    assert_eq!(Configured::Second as i64, 1);
    assert_round_trips(&[Configured::First, Configured::Second, Configured::Kept]);
    for n in [2, 7, 8, 10] {
        assert_eq!(Configured::from_i64(n), None, "from_i64({n})");
    }
}

#[allow(non_camel_case_types)]
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum r#Keywords {
    r#type,
    r#match = 3,
    r#fn,
}

#[test]
fn raw_identifiers() {
    assert_eq!(Keywords::from_i64(0), Some(r#Keywords::r#type));
    assert_eq!(r#Keywords::r#fn.to_i64(), Some(4));
    assert_round_trips(&[Keywords::r#type, Keywords::r#match, Keywords::r#fn]);
}

macro_rules! declare_enum {
    ($(#[$m:meta])* $vis:vis enum $name:ident { $($variant:ident = $e:expr),* $(,)? }) => {
        $(#[$m])* $vis enum $name { $($variant = $e),* }
    };
}

macro_rules! declare_newtype {
    ($(#[$m:meta])* $vis:vis struct $name:ident($fvis:vis $t:ty);) => {
        $(#[$m])* $vis struct $name($fvis $t);
    };
}

declare_enum! {
    #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
    pub(crate) enum FromMacro { X = 1 + 1, Y = -(4), Z = OFFSET * 2 }
}

declare_newtype! {
    #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive, ZarnCast)]
    pub struct MacroWrap(pub <Option<u8> as Assoc>::Item);
}

/// Lets the macro-declared newtype name its field through a type path.
pub trait Assoc {
    type Item;
}
impl<T> Assoc for Option<T> {
    type Item = T;
}

#[test]
fn items_from_declarative_macros() {
    assert_eq!(FromMacro::from_i64(2), Some(FromMacro::X));
    assert_eq!(FromMacro::Y.to_i64(), Some(-4));
    assert_eq!(FromMacro::Z.to_u64(), Some(80));
    assert_eq!(FromMacro::from_i64(1), None);
    assert_round_trips(&[FromMacro::X, FromMacro::Y, FromMacro::Z]);

    assert_eq!(MacroWrap::from_i32(200), Some(MacroWrap(200)));
    assert_eq!(MacroWrap::from_i32(256), None);
    assert_eq!(MacroWrap(7).to_i64(), Some(7));
    assert_eq!(<MacroWrap as ZarnCast>::from(-1i8), None);
    assert_eq!(<MacroWrap as ZarnCast>::from(9.5f64), Some(MacroWrap(9)));
}

// ---------------------------------------------------------------------------
// Newtypes: every method forwards to the field's type.

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive, ZarnCast)]
struct WrapU32(u32);

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive, ZarnCast)]
struct WrapI64(i64);

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive, ZarnCast)]
struct WrapF64(f64);

/// The generic newtype converts exactly as its field's type does.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive, ZarnCast)]
struct Wrap<T>(T);

/// A comparison key that tells apart every value, NaN payloads and the sign
/// of zero included.
trait Exact: Copy {
    type Key: PartialEq + Debug;
    fn exact(self) -> Self::Key;
}

macro_rules! exact_identity {
    ($($t:ty),*) => {$(
        impl Exact for $t {
            type Key = $t;
            fn exact(self) -> $t {
                self
            }
        }
    )*};
}
exact_identity!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

impl Exact for f32 {
    type Key = u32;
    fn exact(self) -> u32 {
        self.to_bits()
    }
}

impl Exact for f64 {
    type Key = u64;
    fn exact(self) -> u64 {
        self.to_bits()
    }
}

/// Integer inputs around every type's bounds, kept where `T` holds them.
fn ints<T: TryFrom<i128> + TryFrom<u128>>() -> Vec<T> {
    let signed: [i128; 22] = [
        i128::MIN,
        i64::MIN as i128 - 1,
        i64::MIN as i128,
        i32::MIN as i128 - 1,
        i32::MIN as i128,
        i16::MIN as i128,
        i8::MIN as i128,
        -1,
        0,
        1,
        i8::MAX as i128,
        u8::MAX as i128,
        u8::MAX as i128 + 1,
        u16::MAX as i128,
        i32::MAX as i128,
        i32::MAX as i128 + 1,
        u32::MAX as i128,
        u32::MAX as i128 + 1,
        i64::MAX as i128,
        i64::MAX as i128 + 1,
        u64::MAX as i128,
        u64::MAX as i128 + 1,
    ];
    let unsigned: [u128; 3] = [i128::MAX as u128, i128::MAX as u128 + 1, u128::MAX];
    let mut out: Vec<T> = signed.iter().filter_map(|&n| T::try_from(n).ok()).collect();
    out.extend(unsigned.iter().filter_map(|&n| T::try_from(n).ok()));
    out
}

const F64S: [f64; 27] = [
    0.0,
    -0.0,
    0.5,
    -0.5,
    0.999,
    1.0,
    -1.0,
    1.5,
    -2.25,
    255.9,
    256.0,
    -129.0,
    4294967295.0,
    4294967296.0,
    -2147483649.0,
    9007199254740993.0,
    9223372036854775807.0,
    -9223372036854775808.0,
    18446744073709551615.0,
    3.5e38,
    f64::MIN,
    f64::MAX,
    f64::MIN_POSITIVE,
    5e-324,
    f64::NAN,
    f64::INFINITY,
    f64::NEG_INFINITY,
];

fn f32s() -> Vec<f32> {
    let mut out: Vec<f32> = F64S.iter().map(|&x| x as f32).collect();
    out.extend([
        f32::MIN,
        f32::MAX,
        f32::MIN_POSITIVE,
        1e-45,
        16777217.0,
        -f32::NAN,
    ]);
    out
}

/// Checks each `from_*` method of the newtype against the field type's over
/// the inputs, comparing exactly.
macro_rules! check_from {
    ($wrap:ty, $inner:ty; $($method:ident($inputs:expr)),* $(,)?) => {$(
        for n in $inputs {
            let got = <$wrap as FromPrimitive>::$method(n).map(|w| w.0.exact());
            let want = <$inner as FromPrimitive>::$method(n).map(Exact::exact);
            assert_eq!(got, want, "{}::{}({:?})", stringify!($wrap), stringify!($method), n);
        }
    )*};
}

macro_rules! check_from_all {
    ($wrap:ty, $inner:ty) => {
        check_from!($wrap, $inner;
            from_isize(ints::<isize>()),
            from_i8(ints::<i8>()),
            from_i16(ints::<i16>()),
            from_i32(ints::<i32>()),
            from_i64(ints::<i64>()),
            from_i128(ints::<i128>()),
            from_usize(ints::<usize>()),
            from_u8(ints::<u8>()),
            from_u16(ints::<u16>()),
            from_u32(ints::<u32>()),
            from_u64(ints::<u64>()),
            from_u128(ints::<u128>()),
            from_f32(f32s()),
            from_f64(F64S),
        )
    };
}

/// Checks each `to_*` method of the newtype against the field type's on
/// every value.
macro_rules! check_to_all {
    ($wrap:expr, $values:expr) => {
        for v in $values {
            check_to_all!(@each $wrap, v; to_isize, to_i8, to_i16, to_i32, to_i64, to_i128,
                to_usize, to_u8, to_u16, to_u32, to_u64, to_u128, to_f32, to_f64);
        }
    };
    (@each $wrap:expr, $v:ident; $($method:ident),*) => {$(
        assert_eq!(
            $wrap($v).$method().map(Exact::exact),
            ToPrimitive::$method(&$v).map(Exact::exact),
            "{}({:?}).{}()", stringify!($wrap), $v, stringify!($method)
        );
    )*};
}

#[test]
fn newtype_from_primitive_forwards_every_method() {
    check_from_all!(WrapU32, u32);
    check_from_all!(WrapI64, i64);
    check_from_all!(WrapF64, f64);
    check_from_all!(Wrap<u32>, u32);
    check_from_all!(Wrap<i64>, i64);
    check_from_all!(Wrap<f64>, f64);
}

#[test]
fn newtype_to_primitive_forwards_every_method() {
    check_to_all!(WrapU32, ints::<u32>());
    check_to_all!(WrapI64, ints::<i64>());
    check_to_all!(WrapF64, F64S);
    check_to_all!(Wrap::<u32>, ints::<u32>());
    check_to_all!(Wrap::<i64>, ints::<i64>());
    check_to_all!(Wrap::<f64>, F64S);
}

#[test]
fn newtype_forwarding_is_not_the_trait_default() {
    // The trait's default from_f64 truncates through from_i64; f64's own
    // impl keeps the fraction. A forwarding impl must give f64's answer.
    assert_eq!(WrapF64::from_f64(1.5).map(|w| w.0), Some(1.5));
    assert_eq!(
        WrapF64::from_u128(u128::MAX).map(|w| w.0),
        Some(u128::MAX as f64)
    );
    // The default to_i128 reports nothing beyond i64/u64; i64's own does.
    assert_eq!(WrapI64(-5).to_i128(), Some(-5));
    assert_eq!(WrapF64(1e30).to_i128(), Some(1e30 as i128));
}

/// Sources for ZarnCast::from of several kinds, each a ToPrimitive value.
macro_rules! check_cast {
    ($wrap:ty, $inner:ty; $($source:expr),* $(,)?) => {$(
        assert_eq!(
            <$wrap as ZarnCast>::from($source).map(|w| w.0.exact()),
            <$inner as ZarnCast>::from($source).map(Exact::exact),
            "{}::from({})", stringify!($wrap), stringify!($source)
        );
    )*};
}

macro_rules! check_cast_all {
    ($($wrap:ty: $inner:ty),*) => {$(
        check_cast!($wrap, $inner;
            0u8, -1i8, i16::MIN, 70000i32, u32::MAX, i64::MIN, i64::MAX, u64::MAX,
            i128::MIN, u128::MAX, -1isize, usize::MAX,
            1.5f32, -0.0f32, -2.25f64, 4294967296.0f64, f64::MAX, f64::NAN, f64::INFINITY,
            WrapU32(9), WrapI64(-9), WrapF64(0.75), Mixed::C, Wide::Max, Wrap(-2.5f32),
        );
    )*};
}

#[test]
fn newtype_zarn_cast_forwards_and_wraps() {
    check_cast_all!(WrapU32: u32, WrapI64: i64, WrapF64: f64, Wrap<u8>: u8, Wrap<f32>: f32);
    let wrapped: Option<WrapU32> = ZarnCast::from(12u64);
    assert_eq!(wrapped, Some(WrapU32(12)));
}
