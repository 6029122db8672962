//! FromPrimitive, ToPrimitive and ZarnCast as a user crate sees them: an
//! enum converts exactly as its discriminant's value does, for every repr,
//! and a newtype answers every conversion exactly as its field's type does.

// The `isize` and `usize` enums probe the edges of 64-bit targets; the
// 256-variant byte enums name their variants by the byte in hexadecimal.
#![allow(clippy::enum_clike_unportable_variant, clippy::upper_case_acronyms)]

use std::fmt::Debug;

use zarn_derive::{FromPrimitive, ToPrimitive, ZarnCast};
use zarn_traits::{FromPrimitive, ToPrimitive, ZarnCast};

const OFFSET: isize = 40;

/// An enum whose every conversion is checked against the primitive type
/// of its repr: `ALL` lists its variants, `repr` casts one to that type.
trait ReprEnum: Copy + PartialEq + Debug + FromPrimitive + ToPrimitive + 'static {
    type Repr: Copy + PartialEq + Debug + FromPrimitive + ToPrimitive;
    const ALL: &'static [Self];
    fn repr(self) -> Self::Repr;
}

/// Declares an enum with the given repr (none when left out) and variants,
/// each discriminant passed through the macro as an expression.
macro_rules! repr_enum {
    ($name:ident: $repr:ident { $($v:ident = $d:expr),* $(,)? }) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        #[repr($repr)]
        enum $name { $($v = $d),* }
        repr_enum!(@impl $name: $repr { $($v),* });
    };
    ($name:ident { $($v:ident = $d:expr),* $(,)? }) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        enum $name { $($v = $d),* }
        repr_enum!(@impl $name: isize { $($v),* });
    };
    (@impl $name:ident: $repr:ident { $($v:ident),* }) => {
        impl ReprEnum for $name {
            type Repr = $repr;
            const ALL: &'static [Self] = &[$($name::$v),*];
            fn repr(self) -> $repr {
                self as $repr
            }
        }
    };
}

repr_enum!(NoRepr { Min = isize::MIN, MinusOne = -1, Zero = 0, Max = isize::MAX });
repr_enum!(ReprI8: i8 { Min = i8::MIN, MinusOne = -1, Zero = 0, Max = i8::MAX });
repr_enum!(ReprI16: i16 { Min = i16::MIN, MinusOne = -1, Max = i16::MAX });
repr_enum!(ReprI32: i32 { Min = i32::MIN, Zero = 0, Max = i32::MAX });
repr_enum!(ReprI64: i64 { Min = i64::MIN, MinusOne = -1, Zero = 0, Max = i64::MAX });
repr_enum!(ReprI128: i128 {
    Min = i128::MIN,
    MinusTwoTo70 = -(1 << 70),
    BelowI64 = i64::MIN as i128 - 1,
    MinusOne = -1,
    Zero = 0,
    AboveU64 = 1 << 64,
    Max = i128::MAX,
});
repr_enum!(ReprIsize: isize { Min = isize::MIN, MinusOne = -1, Max = isize::MAX });
repr_enum!(ReprU8: u8 { Zero = 0, One = 1, Max = u8::MAX });
repr_enum!(ReprU16: u16 { Zero = 0, Max = u16::MAX });
repr_enum!(ReprU32: u32 { One = 1, Max = u32::MAX });
repr_enum!(ReprU64: u64 {
    Zero = 0,
    I64Max = i64::MAX as u64,
    TwoTo63 = 1 << 63,
    Max = u64::MAX,
});
repr_enum!(ReprU128: u128 {
    Zero = 0,
    AboveU64 = u64::MAX as u128 + 1,
    TwoTo100 = 1 << 100,
    Max = u128::MAX,
});
repr_enum!(ReprUsize: usize { Zero = 0, TwoTo63 = 1 << 63, Max = usize::MAX });

/// Declares an enum like `repr_enum!`, but with each discriminant's tokens
/// (in brackets, which the macro drops) written into the enum as they
/// stand, so that the derive reads literals where `$d:expr` would hand it an
/// expression; a variant without brackets follows the one before it.
macro_rules! literal_enum {
    ($name:ident: $repr:ident { $($v:ident $(= [$($d:tt)+])?),* $(,)? }) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        #[repr($repr)]
        enum $name { $($v $(= $($d)+)?),* }
        repr_enum!(@impl $name: $repr { $($v),* });
    };
    ($name:ident { $($v:ident $(= [$($d:tt)+])?),* $(,)? }) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        enum $name { $($v $(= $($d)+)?),* }
        repr_enum!(@impl $name: isize { $($v),* });
    };
}

// The edges of every repr as literals in every radix, with underscores and
// suffixes, and successors after them. An `isize` or `usize` literal
// outside 16 bits, which a 16-bit target would read otherwise, is left to
// the compiler, beside the literals the derive reads.
literal_enum!(LitNoRepr {
    Min16 = [-32768],
    AfterMin16,
    MinusOne = [-0x1],
    Zero = [0isize],
    Max16 = [0x7fff],
    AfterMax16,
    Wide = [-2_147_483_648],
    AfterWide,
});
literal_enum!(LitI8: i8 { Min = [-128], AfterMin, MinusOne = [-0b1], Zero = [0_i8], Max = [0x7F] });
literal_enum!(LitI16: i16 { Min = [-0x8000], Low = [-300], Max = [32_767i16] });
literal_enum!(LitI32: i32 { Min = [-2147483648], Zero = [0o0], Max = [0x7FFF_FFFF] });
literal_enum!(LitI64: i64 {
    Min = [-9223372036854775808],
    AfterMin,
    MinusOne = [-1],
    Zero = [0],
    Max = [0x7fff_ffff_ffff_ffff_i64],
});
literal_enum!(LitI128: i128 {
    Min = [-170141183460469231731687303715884105728],
    BelowI64 = [-9223372036854775809],
    AfterBelowI64,
    MinusOne = [-1],
    AboveU64 = [0x1_0000_0000_0000_0000],
    Max = [0x7fff_ffff_ffff_ffff_ffff_ffff_ffff_fffe],
    AfterMax,
});
literal_enum!(LitIsize: isize { Min16 = [-0x8000], Max16 = [32767_isize], Above16 = [40_000] });
literal_enum!(LitU8: u8 { Zero = [0], One = [0b1], High = [0xFD_u8], AfterHigh, Max });
literal_enum!(LitU16: u16 { Zero = [0o0], Max = [0o177777] });
literal_enum!(LitU32: u32 { One = [1], Max = [4_294_967_295u32] });
literal_enum!(LitU64: u64 {
    Zero = [0],
    TwoTo63 = [0x8000_0000_0000_0000],
    AfterTwoTo63,
    Max = [18446744073709551615],
});
literal_enum!(LitU128: u128 {
    Zero = [0],
    AboveU64 = [18446744073709551616],
    AfterAboveU64,
    Max = [0xffff_ffff_ffff_ffff_ffff_ffff_ffff_ffff_u128],
});
literal_enum!(LitUsize: usize { Zero = [0], Max16 = [0xFFFF], After16, Above16 = [70_000usize] });

// Literals all in `0..=i64::MAX`, with which the other method of the `i64`
// and `u64` pair casts its value to the compared type: each is probed with
// the values a cast takes to another (negative ones, `i64::MIN`, values
// above `i64::MAX`, `u64::MAX`), which must stay `None`. The unsigned ones
// beside `LitU8`, `LitU16` and `LitU32`.
literal_enum!(NatNoRepr { Zero = [0], AfterZero, Max16 = [0x7fff] });
literal_enum!(NatI8: i8 { Zero = [0], Max = [127] });
literal_enum!(NatI32: i32 { One = [1], Max = [0x7FFF_FFFF] });
literal_enum!(NatI64: i64 { Zero = [0], BelowMax = [0x7fff_ffff_ffff_fffe], Max });
literal_enum!(NatIsize: isize { Zero = [0], Max16 = [32767] });
literal_enum!(NatU64: u64 { Zero = [0], BelowMax = [9223372036854775806], Max });
literal_enum!(NatUsize: usize { Zero = [0], Max16 = [0xFFFF] });

// Types that hold no discriminant: for each, `from_*` of that type is a
// constant `None`. All negative (no unsigned type holds one), beyond 32
// bits below 0, above `i64::MAX` (no signed type up to 64 bits), beyond 64
// bits on both sides, and above a byte or two.
literal_enum!(NegNoRepr { MinusOne = [-1], AfterMinusOne = [-4], Low = [-300] });
literal_enum!(NegI64: i64 { Min = [-9223372036854775808], BelowI32 = [-2_147_483_649] });
literal_enum!(HighU64: u64 { TwoTo63 = [0x8000_0000_0000_0000], AfterTwoTo63, Max = [18446744073709551615] });
literal_enum!(FarI128: i128 {
    Min = [-170141183460469231731687303715884105728],
    AboveU64 = [0x1_0000_0000_0000_0000],
});
literal_enum!(HighU128: u128 { AboveU64 = [18446744073709551616], Max = [340282366920938463463374607431768211455] });
literal_enum!(AboveByte: u32 { Byte = [256], AboveU16 = [0x1_0000], Max = [4294967295u32] });
literal_enum!(AroundI8: i16 { Below = [-129], Above = [128] });
literal_enum!(AroundU8: i16 { Below = [-1], Above = [256] });
literal_enum!(ByteEdges: i16 { BelowI8 = [-129], MinI8, Top = [255], AboveByte });
literal_enum!(AboveU16: i32 { Min = [-2147483648], BelowI16 = [-32_769], Past = [65_536] });

// Symbolic discriminants, of which the derive cannot tell whether one is a
// byte: `from_u8` asks the compiler. None is (beside a literal that is
// none either), or some are (after a literal that is not one).
repr_enum!(ExprAboveByte: i32 { Above = 256 + OFFSET as i32, Below = -(1 << 20) });
repr_enum!(ExprNegative { Offset = -OFFSET, Base = BASE as isize });
repr_enum!(ExprHighU64: u64 { TwoTo63 = 1 << 63, Max = u64::MAX });
literal_enum!(MixedNoByte: u16 { Lit = [300], Expr = [OFFSET as u16 + 1000], AfterExpr });
literal_enum!(MixedByte: u16 { Lit = [300], Expr = [OFFSET as u16], AfterExpr, Far = [0xFFFF] });

/// Every value of the byte as a variant, in `repr(u8)` from 0 and in
/// `repr(i8)` from -128: `from_u8` and `from_i8` are exhaustive matches of
/// their own there.
macro_rules! byte_enums {
    ($first:ident, $($v:ident),* $(,)?) => {
        literal_enum!(AllU8: u8 { $first = [0], $($v),* });
        literal_enum!(AllI8: i8 { $first = [-128], $($v),* });
    };
}
byte_enums!(
    B00, B01, B02, B03, B04, B05, B06, B07, B08, B09, B0A, B0B, B0C, B0D, B0E, B0F, B10, B11, B12,
    B13, B14, B15, B16, B17, B18, B19, B1A, B1B, B1C, B1D, B1E, B1F, B20, B21, B22, B23, B24, B25,
    B26, B27, B28, B29, B2A, B2B, B2C, B2D, B2E, B2F, B30, B31, B32, B33, B34, B35, B36, B37, B38,
    B39, B3A, B3B, B3C, B3D, B3E, B3F, B40, B41, B42, B43, B44, B45, B46, B47, B48, B49, B4A, B4B,
    B4C, B4D, B4E, B4F, B50, B51, B52, B53, B54, B55, B56, B57, B58, B59, B5A, B5B, B5C, B5D, B5E,
    B5F, B60, B61, B62, B63, B64, B65, B66, B67, B68, B69, B6A, B6B, B6C, B6D, B6E, B6F, B70, B71,
    B72, B73, B74, B75, B76, B77, B78, B79, B7A, B7B, B7C, B7D, B7E, B7F, B80, B81, B82, B83, B84,
    B85, B86, B87, B88, B89, B8A, B8B, B8C, B8D, B8E, B8F, B90, B91, B92, B93, B94, B95, B96, B97,
    B98, B99, B9A, B9B, B9C, B9D, B9E, B9F, BA0, BA1, BA2, BA3, BA4, BA5, BA6, BA7, BA8, BA9, BAA,
    BAB, BAC, BAD, BAE, BAF, BB0, BB1, BB2, BB3, BB4, BB5, BB6, BB7, BB8, BB9, BBA, BBB, BBC, BBD,
    BBE, BBF, BC0, BC1, BC2, BC3, BC4, BC5, BC6, BC7, BC8, BC9, BCA, BCB, BCC, BCD, BCE, BCF, BD0,
    BD1, BD2, BD3, BD4, BD5, BD6, BD7, BD8, BD9, BDA, BDB, BDC, BDD, BDE, BDF, BE0, BE1, BE2, BE3,
    BE4, BE5, BE6, BE7, BE8, BE9, BEA, BEB, BEC, BED, BEE, BEF, BF0, BF1, BF2, BF3, BF4, BF5, BF6,
    BF7, BF8, BF9, BFA, BFB, BFC, BFD, BFE, BFF
);

const fn twice(n: i16) -> i16 {
    n * 2
}
const BASE: i16 = -7;

/// Discriminants written as a `const` item, a `const fn` call, constant
/// expressions and implicit successors, in a `repr(i16)` enum.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(i16)]
enum Written {
    Base = BASE,
    AfterBase,
    Twice = twice(BASE - 100),
    Shifted = 1 << 14,
    AfterShifted,
    Sum = OFFSET as i16 + 1,
}

/// Successors after literals and after expressions, in one enum: the
/// derive reads some discriminants and leaves the others to the compiler.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(i16)]
enum Successors {
    Lit = -2,
    AfterLit,
    AgainAfterLit,
    Expr = BASE * 3,
    AfterExpr,
    AgainAfterExpr,
    Hex = 0x100,
    AfterHex,
    Call = twice(9),
    AfterCall,
}

impl ReprEnum for Successors {
    type Repr = i16;
    const ALL: &'static [Self] = &[
        Successors::Lit,
        Successors::AfterLit,
        Successors::AgainAfterLit,
        Successors::Expr,
        Successors::AfterExpr,
        Successors::AgainAfterExpr,
        Successors::Hex,
        Successors::AfterHex,
        Successors::Call,
        Successors::AfterCall,
    ];
    fn repr(self) -> i16 {
        self as i16
    }
}

impl ReprEnum for Written {
    type Repr = i16;
    const ALL: &'static [Self] = &[
        Written::Base,
        Written::AfterBase,
        Written::Twice,
        Written::Shifted,
        Written::AfterShifted,
        Written::Sum,
    ];
    fn repr(self) -> i16 {
        self as i16
    }
}

/// A discriminant as an integer of either sign, so that every probe of
/// every repr has one type.
#[derive(Debug, Clone, Copy, PartialEq)]
enum Probe {
    Signed(i128),
    Unsigned(u128),
}

fn probe_of<R: ToPrimitive>(r: R) -> Probe {
    match r.to_i128() {
        Some(n) => Probe::Signed(n),
        None => Probe::Unsigned(r.to_u128().expect("an integer fits i128 or u128")),
    }
}

/// Every discriminant and its neighbours, and the edges of every integer
/// type, each as it fits.
fn probes<E: ReprEnum>() -> Vec<Probe> {
    let mut out = type_edges();
    out.extend([
        Probe::Signed(i64::MIN.into()),
        Probe::Signed(i64::MIN as i128 - 1),
        Probe::Signed(-1),
        Probe::Signed(0),
        Probe::Signed(1),
        Probe::Signed(i64::MAX.into()),
        Probe::Signed(i64::MAX as i128 + 1),
        Probe::Signed(u64::MAX.into()),
        Probe::Signed(u64::MAX as i128 + 1),
    ]);
    for v in E::ALL {
        match probe_of(v.repr()) {
            Probe::Signed(n) => out.extend(
                [n.checked_sub(1), Some(n), n.checked_add(1)]
                    .iter()
                    .flatten()
                    .map(|&n| Probe::Signed(n)),
            ),
            Probe::Unsigned(n) => out.extend(
                [n.checked_sub(1), Some(n), n.checked_add(1)]
                    .iter()
                    .flatten()
                    .map(|&n| Probe::Unsigned(n)),
            ),
        }
    }
    out
}

/// The probe as a value of `T`, if it fits.
fn probe_as<T: TryFrom<i128> + TryFrom<u128>>(p: Probe) -> Option<T> {
    match p {
        Probe::Signed(n) => T::try_from(n).ok(),
        Probe::Unsigned(n) => T::try_from(n).ok(),
    }
}

/// What `from_*` must answer: the variant whose discriminant the repr's own
/// `from_*` gives for the same input.
fn variant_of<E: ReprEnum>(r: Option<E::Repr>) -> Option<E> {
    r.and_then(|r| E::ALL.iter().copied().find(|v| v.repr() == r))
}

/// All fourteen `to_*` methods and `ZarnCast` into every primitive type
/// agree with the discriminant's value, and all fourteen `from_*` methods
/// with the repr type's own `from_*` on every probe.
fn check_exact<E: ReprEnum>() {
    for &v in E::ALL {
        let r = v.repr();
        macro_rules! same_to {
            ($($m:ident),*) => {$(
                assert_eq!(v.$m(), r.$m(), "{:?}.{}() with discriminant {:?}", v, stringify!($m), r);
            )*};
        }
        same_to!(
            to_i64, to_u64, to_isize, to_i8, to_i16, to_i32, to_i128, to_usize, to_u8, to_u16,
            to_u32, to_u128, to_f32, to_f64
        );
        macro_rules! same_cast {
            ($($t:ty),*) => {$(
                assert_eq!(
                    <$t as ZarnCast>::from(v),
                    <$t as ZarnCast>::from(r),
                    "{}::from({:?})", stringify!($t), v
                );
            )*};
        }
        same_cast!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize, f32, f64);
    }
    // Every byte, signed and unsigned.
    for n in 0..=u8::MAX {
        assert_eq!(
            E::from_u8(n),
            variant_of::<E>(<E::Repr as FromPrimitive>::from_u8(n)),
            "from_u8({n})"
        );
        let n = n as i8;
        assert_eq!(
            E::from_i8(n),
            variant_of::<E>(<E::Repr as FromPrimitive>::from_i8(n)),
            "from_i8({n})"
        );
    }
    for p in probes::<E>() {
        macro_rules! same_from {
            ($($m:ident: $t:ty),*) => {$(
                if let Some(n) = probe_as::<$t>(p) {
                    assert_eq!(
                        E::$m(n),
                        variant_of::<E>(<E::Repr as FromPrimitive>::$m(n)),
                        "{}({:?})", stringify!($m), n
                    );
                }
            )*};
        }
        same_from!(
            from_i64: i64, from_u64: u64, from_isize: isize, from_i8: i8, from_i16: i16,
            from_i32: i32, from_i128: i128, from_usize: usize, from_u8: u8, from_u16: u16,
            from_u32: u32, from_u128: u128
        );
        let (wide, half) = match p {
            Probe::Signed(n) => (n as f64, n as f32),
            Probe::Unsigned(n) => (n as f64, n as f32),
        };
        for x in [wide, wide + 0.5, wide - 0.5] {
            assert_eq!(
                E::from_f64(x),
                variant_of::<E>(<E::Repr as FromPrimitive>::from_f64(x)),
                "from_f64({x:?})"
            );
        }
        assert_eq!(
            E::from_f32(half),
            variant_of::<E>(<E::Repr as FromPrimitive>::from_f32(half)),
            "from_f32({half:?})"
        );
    }
}

#[test]
fn every_repr_converts_as_its_discriminant() {
    check_exact::<NoRepr>();
    check_exact::<ReprI8>();
    check_exact::<ReprI16>();
    check_exact::<ReprI32>();
    check_exact::<ReprI64>();
    check_exact::<ReprI128>();
    check_exact::<ReprIsize>();
    check_exact::<ReprU8>();
    check_exact::<ReprU16>();
    check_exact::<ReprU32>();
    check_exact::<ReprU64>();
    check_exact::<ReprU128>();
    check_exact::<ReprUsize>();
    check_exact::<Written>();
    check_exact::<ExprAboveByte>();
    check_exact::<ExprNegative>();
    check_exact::<ExprHighU64>();
}

#[test]
fn every_repr_converts_as_its_literal_discriminant() {
    check_exact::<LitNoRepr>();
    check_exact::<LitI8>();
    check_exact::<LitI16>();
    check_exact::<LitI32>();
    check_exact::<LitI64>();
    check_exact::<LitI128>();
    check_exact::<LitIsize>();
    check_exact::<LitU8>();
    check_exact::<LitU16>();
    check_exact::<LitU32>();
    check_exact::<LitU64>();
    check_exact::<LitU128>();
    check_exact::<LitUsize>();
    check_exact::<Successors>();
    check_exact::<NatNoRepr>();
    check_exact::<NatI8>();
    check_exact::<NatI32>();
    check_exact::<NatI64>();
    check_exact::<NatIsize>();
    check_exact::<NatU64>();
    check_exact::<NatUsize>();
    check_exact::<AllU8>();
    check_exact::<AllI8>();
    check_exact::<NegNoRepr>();
    check_exact::<NegI64>();
    check_exact::<HighU64>();
    check_exact::<FarI128>();
    check_exact::<HighU128>();
    check_exact::<AboveByte>();
    check_exact::<AboveU16>();
    check_exact::<AroundI8>();
    check_exact::<AroundU8>();
    check_exact::<ByteEdges>();
    check_exact::<MixedNoByte>();
    check_exact::<MixedByte>();
}

#[test]
fn values_that_do_not_fit_are_none() {
    // The cases that used to come back wrapped or truncated.
    assert_eq!(NoRepr::MinusOne.to_u64(), None);
    assert_eq!(NoRepr::from_u64(u64::MAX), None);
    assert_eq!(<u64 as ZarnCast>::from(NoRepr::MinusOne), None);
    assert_eq!(ReprU64::Max.to_i64(), None);
    assert_eq!(ReprU64::Max.to_f64(), Some(18446744073709551615.0));
    assert_eq!(ReprU64::from_i64(-1), None);
    assert_eq!(ReprU64::from_u64(u64::MAX), Some(ReprU64::Max));
    assert_eq!(ReprI128::AboveU64.to_i64(), None);
    assert_eq!(ReprI128::AboveU64.to_u64(), None);
    assert_eq!(ReprI128::AboveU64.to_u128(), Some(1 << 64));
    assert_eq!(ReprI128::from_i64(0), Some(ReprI128::Zero));
    assert_eq!(ReprI128::from_u128(1 << 64), Some(ReprI128::AboveU64));
    assert_eq!(
        ReprI128::from_f64(-1180591620717411303424.0),
        Some(ReprI128::MinusTwoTo70)
    );
    assert_eq!(ReprU128::TwoTo100.to_f32(), Some(1.2676506e30));
    assert_eq!(ReprU128::Max.to_f32(), None);
    assert_eq!(ReprU128::from_i128(-1), None);
    assert_eq!(ReprU8::Max.to_i8(), None);
    assert_eq!(ReprU8::from_i16(-1), None);
    assert_eq!(ReprI8::Min.to_u8(), None);
    assert_eq!(ReprI8::from_u64(u64::MAX), None);
}

/// Every variant converts to its discriminant and back, through the signed
/// and, where the value is not negative, the unsigned entry points.
fn assert_round_trips<T>(variants: &[T])
where
    T: FromPrimitive + ToPrimitive + Copy + PartialEq + Debug,
{
    for &v in variants {
        let n = v.to_i64().unwrap();
        assert_eq!(T::from_i64(n), Some(v), "from_i64({n})");
        assert_eq!(v.to_u64(), u64::try_from(n).ok(), "{v:?}.to_u64()");
        if let Ok(u) = u64::try_from(n) {
            assert_eq!(T::from_u64(u), Some(v), "from_u64({u})");
        }
    }
}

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

#[test]
fn implicit_discriminants_follow_explicit_ones() {
    let all = [
        Mixed::A,
        Mixed::B,
        Mixed::C,
        Mixed::AfterNegative,
        Mixed::D,
        Mixed::E,
        Mixed::AfterConst,
    ];
    for (v, n) in all.iter().zip([0, 5, -3, -2, 16, 41, 42]) {
        assert_eq!(v.to_i64(), Some(n), "{v:?}.to_i64()");
    }
    assert_round_trips(&all);
    for n in [1, 4, 6, -1, -4, 15, 17, 40, 43, i64::MIN, i64::MAX] {
        assert_eq!(Mixed::from_i64(n), None, "from_i64({n})");
    }
    // The trait's other methods build on the derived ones.
    assert_eq!(Mixed::from_i8(-3), Some(Mixed::C));
    assert_eq!(Mixed::from_f64(41.9), Some(Mixed::E));
    assert_eq!(Mixed::C.to_i8(), Some(-3));
    assert_eq!(Mixed::C.to_u8(), None);
    assert_eq!(Mixed::D.to_f32(), Some(16.0));
}

#[derive(FromPrimitive, ToPrimitive)]
enum Never {}

#[test]
fn empty_enum_has_no_values() {
    for n in [0, 1, -1, i64::MAX] {
        assert!(Never::from_i64(n).is_none());
    }
    assert!(Never::from_u64(u64::MAX).is_none());
    // ToPrimitive is implemented even though no value can reach it.
    let _: fn(&Never) -> Option<i64> = <Never as ToPrimitive>::to_i64;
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
            WrapU32(9), WrapI64(-9), WrapF64(0.75), Mixed::C, ReprU64::Max, ReprI128::Min, Wrap(-2.5f32),
        );
    )*};
}

#[test]
fn newtype_zarn_cast_forwards_and_wraps() {
    check_cast_all!(WrapU32: u32, WrapI64: i64, WrapF64: f64, Wrap<u8>: u8, Wrap<f32>: f32);
    let wrapped: Option<WrapU32> = ZarnCast::from(12u64);
    assert_eq!(wrapped, Some(WrapU32(12)));
}

// ---------------------------------------------------------------------------
// Open enums: a default variant, or a catch-all variant that keeps the value.

/// An enum with a default or a catch-all variant, checked against the rule
/// computed from the primitive types' own conversions: a value that equals
/// a unit variant's discriminant gives that variant; any other gives what
/// `miss` makes of the field type's own conversion of it.
trait OpenEnum: Copy + PartialEq + Debug + FromPrimitive + ToPrimitive + 'static {
    type Repr: Copy + Debug + FromPrimitive + ToPrimitive;
    /// The catch-all's field type (for a default enum, any type: unused).
    type Field: Copy + Debug + FromPrimitive + ToPrimitive + TryFrom<i128> + TryFrom<u128>;
    /// The unit variants with their discriminants, as the compiler
    /// evaluates them in the repr's type.
    const UNITS: &'static [(Self, Self::Repr)];
    /// The answer for a value that no discriminant equals, from the field
    /// type's own conversion of the value.
    fn miss(field: Option<Self::Field>) -> Option<Self>;
    /// The catch-all holding `field`; `None` for a default enum.
    fn catch_all(field: Self::Field) -> Option<Self>;
}

/// A default enum answers its default variant for every other value.
/// Discriminants in brackets (which the macro drops) are written into the
/// enum as they stand, so that the derive reads literals where `$d:expr`
/// would hand it an expression.
macro_rules! default_enum {
    (@impl $name:ident $(: $repr:ident)?, $fallback:ident = $fd:expr; $($v:ident = $d:expr),*) => {
        impl OpenEnum for $name {
            type Repr = default_enum!(@repr $($repr)?);
            type Field = u8;
            const UNITS: &'static [(Self, Self::Repr)] =
                &[$(($name::$v, $d),)* ($name::$fallback, $fd)];
            fn miss(_: Option<u8>) -> Option<Self> {
                Some($name::$fallback)
            }
            fn catch_all(_: u8) -> Option<Self> {
                None
            }
        }
    };
    ($name:ident $(: $repr:ident)?, $fallback:ident = [$($fd:tt)+];
     $($v:ident = [$($d:tt)+]),* $(,)?) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        $(#[repr($repr)])?
        enum $name {
            $($v = $($d)+,)*
            #[zarn_traits(default)]
            $fallback = $($fd)+,
        }
        default_enum!(@impl $name $(: $repr)?, $fallback = $($fd)+; $($v = $($d)+),*);
    };
    ($name:ident $(: $repr:ident)?, $fallback:ident = $fd:expr; $($v:ident = $d:expr),* $(,)?) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        $(#[repr($repr)])?
        enum $name {
            $($v = $d,)*
            #[zarn_traits(default)]
            $fallback = $fd,
        }
        default_enum!(@impl $name $(: $repr)?, $fallback = $fd; $($v = $d),*);
    };
    (@repr $repr:ident) => { $repr };
    (@repr) => { isize };
}

/// Catch-all enums, one per field type, under one repr: the unit variants
/// with their discriminants, then the catch-all `Other` with its own.
macro_rules! catch_all_enums {
    ($repr:ident, Other = $od:expr; $units:tt; $($name:ident($f:ty)),* $(,)?) => {$(
        catch_all_enums!(@repr $name: $repr, $f, $od; $units);
    )*};
    // Without a repr the compiler allows no written discriminant beside a
    // tuple variant: the units count from 0.
    (none; $units:tt; $($name:ident($f:ty)),* $(,)?) => {$(
        catch_all_enums!(@none $name: $f; $units);
    )*};
    (@repr $name:ident: $repr:ident, $f:ty, $od:expr; { $($v:ident = $d:expr),* $(,)? }) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        #[repr($repr)]
        enum $name {
            $($v = $d,)*
            #[zarn_traits(catch_all)]
            Other($f) = $od,
        }
        catch_all_enums!(@impl $name: $repr, $f; $(($name::$v, $d)),*);
    };
    (@none $name:ident: $f:ty; { $($v:ident = $d:expr),* $(,)? }) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        enum $name {
            $($v,)*
            #[zarn_traits(catch_all)]
            Other($f),
        }
        catch_all_enums!(@impl $name: isize, $f; $(($name::$v, $d)),*);
    };
    (@impl $name:ident: $repr:ident, $f:ty; $($unit:expr),*) => {
        impl OpenEnum for $name {
            type Repr = $repr;
            type Field = $f;
            const UNITS: &'static [(Self, $repr)] = &[$($unit),*];
            fn miss(field: Option<$f>) -> Option<Self> {
                field.map($name::Other)
            }
            fn catch_all(field: $f) -> Option<Self> {
                Some($name::Other(field))
            }
        }
    };
}

default_enum!(DefaultNoRepr, Fallback = 7; Min = isize::MIN, MinusOne = -1, Zero = 0, Max = isize::MAX);
default_enum!(DefaultU8: u8, Fallback = 100; Zero = 0, One = 1, Big = 200, Max = u8::MAX);
default_enum!(DefaultI16: i16, Fallback = 3; Min = i16::MIN, MinusOne = -1, Base = BASE, Max = i16::MAX);
default_enum!(DefaultU64: u64, Fallback = 5;
    Zero = 0, I64Max = i64::MAX as u64, TwoTo63 = 1 << 63, Max = u64::MAX);
// Literals all in `0..=i64::MAX`, with which the other method of the `i64`
// and `u64` pair casts its value to the compared type: a value that the cast
// takes to another answers the default.
default_enum!(DefaultNatNoRepr, Fallback = [7]; Zero = [0], Max16 = [0x7fff]);
default_enum!(DefaultNatU8: u8, Fallback = [100]; Zero = [0], One = [1], Max = [255]);
default_enum!(DefaultNatI64: i64, Fallback = [3]; Zero = [0], Max = [9223372036854775807]);
default_enum!(DefaultNatU64: u64, Fallback = [0]; Max = [0x7fff_ffff_ffff_ffff]);
// Types that hold no discriminant, the default's own included: there every
// value answers the default.
default_enum!(DefaultNeg, Fallback = [-7]; MinusOne = [-1], Low = [-300]);
default_enum!(DefaultHighU64: u64, Fallback = [0x8000_0000_0000_0000]; Max = [18446744073709551615]);
default_enum!(DefaultFarI128: i128, Fallback = [-170141183460469231731687303715884105728];
    AboveU64 = [0x1_0000_0000_0000_0000]);
// Symbolic ones, none of them a byte, and one a byte.
default_enum!(DefaultExprAboveByte: i32, Fallback = 1000; Above = 256 + OFFSET as i32);
default_enum!(DefaultExprByte: u16, Fallback = 300; Offset = OFFSET as u16);
default_enum!(DefaultI128: i128, Fallback = 0;
    Min = i128::MIN, BelowI64 = i64::MIN as i128 - 1, MinusOne = -1, AboveU64 = 1 << 64,
    Max = i128::MAX);

catch_all_enums!(none; { A = 0, B = 1, C = 2 };
    NoReprI8(i8), NoReprI16(i16), NoReprI32(i32), NoReprI64(i64), NoReprI128(i128),
    NoReprIsize(isize), NoReprU8(u8), NoReprU16(u16), NoReprU32(u32), NoReprU64(u64),
    NoReprU128(u128), NoReprUsize(usize));
catch_all_enums!(u8, Other = 100; { Zero = 0, One = 1, Big = 200, Max = u8::MAX };
    U8I8(i8), U8I16(i16), U8I32(i32), U8I64(i64), U8I128(i128), U8Isize(isize),
    U8U8(u8), U8U16(u16), U8U32(u32), U8U64(u64), U8U128(u128), U8Usize(usize));
catch_all_enums!(i16, Other = 3; { Min = i16::MIN, MinusOne = -1, Base = BASE, Max = i16::MAX };
    I16I8(i8), I16I16(i16), I16I32(i32), I16I64(i64), I16I128(i128), I16Isize(isize),
    I16U8(u8), I16U16(u16), I16U32(u32), I16U64(u64), I16U128(u128), I16Usize(usize));
catch_all_enums!(u64, Other = 5;
    { Zero = 0, I64Max = i64::MAX as u64, TwoTo63 = 1 << 63, Max = u64::MAX };
    U64I8(i8), U64I16(i16), U64I32(i32), U64I64(i64), U64I128(i128), U64Isize(isize),
    U64U8(u8), U64U16(u16), U64U32(u32), U64U64(u64), U64U128(u128), U64Usize(usize));
catch_all_enums!(i128, Other = 0;
    { Min = i128::MIN, BelowI64 = i64::MIN as i128 - 1, MinusOne = -1, AboveU64 = 1 << 64,
      Max = i128::MAX };
    I128I8(i8), I128I16(i16), I128I32(i32), I128I64(i64), I128I128(i128), I128Isize(isize),
    I128U8(u8), I128U16(u16), I128U32(u32), I128U64(u64), I128U128(u128), I128Usize(usize));

/// Written discriminants next to a catch-all in the middle: literals in
/// other radixes, a `const`, implicit successors of each, and a unit
/// variant after the catch-all that counts on from the catch-all's own.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(i16)]
enum WrittenCatchAll {
    Base = BASE,
    AfterBase,
    Twice = twice(BASE - 100),
    Hex = 0x1_00,
    AfterHex,
    #[zarn_traits(catch_all)]
    Other(u16),
    AfterOther,
    Negative = -0b11,
}

impl OpenEnum for WrittenCatchAll {
    type Repr = i16;
    type Field = u16;
    const UNITS: &'static [(Self, i16)] = &[
        (WrittenCatchAll::Base, -7),
        (WrittenCatchAll::AfterBase, -6),
        (WrittenCatchAll::Twice, -214),
        (WrittenCatchAll::Hex, 256),
        (WrittenCatchAll::AfterHex, 257),
        (WrittenCatchAll::AfterOther, 259),
        (WrittenCatchAll::Negative, -3),
    ];
    fn miss(field: Option<u16>) -> Option<Self> {
        field.map(WrittenCatchAll::Other)
    }
    fn catch_all(field: u16) -> Option<Self> {
        Some(WrittenCatchAll::Other(field))
    }
}

/// The edges of every primitive integer type, each with its outer
/// neighbour, as probes.
fn type_edges() -> Vec<Probe> {
    let mut out = Vec::new();
    macro_rules! edges {
        ($($t:ty),*) => {$(
            out.push(probe_of(<$t>::MIN));
            out.push(probe_of(<$t>::MAX));
            out.extend((<$t>::MIN as i128).checked_sub(1).map(Probe::Signed));
            out.extend((<$t>::MAX as u128).checked_add(1).map(|n| probe_of(n)));
        )*};
    }
    edges!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);
    out
}

/// Every unit variant's discriminant and its neighbours, the spare
/// discriminant of the catch-all among them for the enums that have one,
/// and every type's edges.
fn open_probes<E: OpenEnum>() -> Vec<Probe> {
    let mut out = type_edges();
    for &(_, d) in E::UNITS {
        let unsigned = d.to_u128();
        match d.to_i128() {
            Some(n) => out.extend(
                [n.checked_sub(1), Some(n), n.checked_add(1)]
                    .iter()
                    .flatten()
                    .map(|&n| probe_of(n)),
            ),
            None => {
                let n = unsigned.expect("a discriminant fits i128 or u128");
                out.extend(
                    [n.checked_sub(1), Some(n), n.checked_add(1)]
                        .iter()
                        .flatten()
                        .map(|&n| probe_of(n)),
                );
            }
        }
    }
    out
}

/// The unit variant whose discriminant is the value `p`.
fn unit_of<E: OpenEnum>(p: Probe) -> Option<E> {
    E::UNITS
        .iter()
        .find(|&&(_, d)| probe_of(d) == p)
        .map(|&(v, _)| v)
}

/// What `from_*` must answer for an integer input `p`, given the field
/// type's own conversion of it.
fn open_rule<E: OpenEnum>(p: Probe, field: Option<E::Field>) -> Option<E> {
    unit_of::<E>(p).or_else(|| E::miss(field))
}

/// A float's value truncated toward zero, as the primitive types' own
/// conversions take it to an integer; `None` for NaN, the infinities and
/// values beyond 128 bits.
fn truncated(x: f64) -> Option<Probe> {
    <i128 as FromPrimitive>::from_f64(x)
        .map(Probe::Signed)
        .or_else(|| <u128 as FromPrimitive>::from_f64(x).map(Probe::Unsigned))
}

/// Checks every `from_*`, `to_*` and `ZarnCast` answer of an open enum
/// against the rule.
fn check_open<E: OpenEnum>() {
    let probes = open_probes::<E>();
    for &p in &probes {
        macro_rules! same_from {
            ($($m:ident: $t:ty),*) => {$(
                if let Some(n) = probe_as::<$t>(p) {
                    assert_eq!(
                        E::$m(n),
                        open_rule::<E>(p, <E::Field as FromPrimitive>::$m(n)),
                        "{}::{}({:?})", std::any::type_name::<E>(), stringify!($m), n
                    );
                }
            )*};
        }
        same_from!(
            from_i64: i64, from_u64: u64, from_isize: isize, from_i8: i8, from_i16: i16,
            from_i32: i32, from_i128: i128, from_usize: usize, from_u8: u8, from_u16: u16,
            from_u32: u32, from_u128: u128
        );
    }
    // Floats go through the integer rule: truncated toward zero, then as
    // the integer; NaN, the infinities and values past every type are no
    // discriminant.
    let mut floats = vec![
        0.5,
        -0.5,
        f64::NAN,
        f64::INFINITY,
        f64::NEG_INFINITY,
        1e300,
        -1e300,
    ];
    for &p in &probes {
        let x = match p {
            Probe::Signed(n) => n as f64,
            Probe::Unsigned(n) => n as f64,
        };
        floats.extend([x, x + 0.5, x - 0.5]);
    }
    for &x in &floats {
        let want = match truncated(x) {
            Some(t) => open_rule::<E>(t, <E::Field as FromPrimitive>::from_f64(x)),
            None => E::miss(<E::Field as FromPrimitive>::from_f64(x)),
        };
        assert_eq!(
            E::from_f64(x),
            want,
            "{}::from_f64({x:?})",
            std::any::type_name::<E>()
        );
        let half = x as f32;
        let want = match truncated(<f64 as From<f32>>::from(half)) {
            Some(t) => open_rule::<E>(t, <E::Field as FromPrimitive>::from_f32(half)),
            None => E::miss(<E::Field as FromPrimitive>::from_f32(half)),
        };
        assert_eq!(
            E::from_f32(half),
            want,
            "{}::from_f32({half:?})",
            std::any::type_name::<E>()
        );
    }
    // Back: a unit variant as its discriminant, the catch-all as its field.
    macro_rules! same_to {
        ($v:expr, $want:expr; $($m:ident),*) => {$(
            assert_eq!($v.$m(), $want.$m(), "{:?}.{}()", $v, stringify!($m));
        )*};
    }
    macro_rules! same_cast {
        ($v:expr, $want:expr; $($t:ty),*) => {$(
            assert_eq!(<$t as ZarnCast>::from($v), <$t as ZarnCast>::from($want),
                "{}::from({:?})", stringify!($t), $v);
        )*};
    }
    for &(v, d) in E::UNITS {
        same_to!(v, d; to_i64, to_u64, to_isize, to_i8, to_i16, to_i32, to_i128, to_usize, to_u8,
            to_u16, to_u32, to_u128, to_f32, to_f64);
        same_cast!(v, d; i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize, f32, f64);
    }
    for p in probes {
        let Some(f) = probe_as::<E::Field>(p) else {
            continue;
        };
        let Some(v) = E::catch_all(f) else { continue };
        same_to!(v, f; to_i64, to_u64, to_isize, to_i8, to_i16, to_i32, to_i128, to_usize, to_u8,
            to_u16, to_u32, to_u128, to_f32, to_f64);
        same_cast!(v, f; i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize, f32, f64);
    }
}

#[test]
fn default_enums_answer_their_default_for_every_other_value() {
    check_open::<DefaultNoRepr>();
    check_open::<DefaultU8>();
    check_open::<DefaultI16>();
    check_open::<DefaultU64>();
    check_open::<DefaultI128>();
    check_open::<DefaultNatNoRepr>();
    check_open::<DefaultNatU8>();
    check_open::<DefaultNatI64>();
    check_open::<DefaultNatU64>();
    check_open::<DefaultNeg>();
    check_open::<DefaultHighU64>();
    check_open::<DefaultFarI128>();
    check_open::<DefaultExprAboveByte>();
    check_open::<DefaultExprByte>();
}

#[test]
fn catch_all_enums_keep_every_other_value_their_field_holds() {
    macro_rules! check_all {
        ($($name:ident),*) => {$( check_open::<$name>(); )*};
    }
    check_all!(
        NoReprI8,
        NoReprI16,
        NoReprI32,
        NoReprI64,
        NoReprI128,
        NoReprIsize,
        NoReprU8,
        NoReprU16,
        NoReprU32,
        NoReprU64,
        NoReprU128,
        NoReprUsize,
        U8I8,
        U8I16,
        U8I32,
        U8I64,
        U8I128,
        U8Isize,
        U8U8,
        U8U16,
        U8U32,
        U8U64,
        U8U128,
        U8Usize,
        I16I8,
        I16I16,
        I16I32,
        I16I64,
        I16I128,
        I16Isize,
        I16U8,
        I16U16,
        I16U32,
        I16U64,
        I16U128,
        I16Usize,
        U64I8,
        U64I16,
        U64I32,
        U64I64,
        U64I128,
        U64Isize,
        U64U8,
        U64U16,
        U64U32,
        U64U64,
        U64U128,
        U64Usize,
        I128I8,
        I128I16,
        I128I32,
        I128I64,
        I128I128,
        I128Isize,
        I128U8,
        I128U16,
        I128U32,
        I128U64,
        I128U128,
        I128Usize,
        WrittenCatchAll
    );
}

#[test]
fn open_enum_round_trips_are_not_always_the_identity() {
    // The catch-all's value converts out as itself, but a value that is a
    // unit variant's discriminant converts back to that variant.
    assert_eq!(U8U8::Other(1).to_u8(), Some(1));
    assert_eq!(U8U8::from_u8(1), Some(U8U8::One));
    // Its own discriminant is no unit variant's: the value stays in it.
    assert_eq!(U8U8::from_u8(100), Some(U8U8::Other(100)));
    assert_eq!(U8U8::from_i64(-1), None);
    assert_eq!(U8U8::from_f64(7.9), Some(U8U8::Other(7)));
    assert_eq!(U8U8::from_f64(1.5), Some(U8U8::One));
    assert_eq!(
        WrittenCatchAll::from_i64(258),
        Some(WrittenCatchAll::Other(258))
    );
    assert_eq!(WrittenCatchAll::Other(300).to_u8(), None);
    assert_eq!(DefaultU8::from_f64(f64::NAN), Some(DefaultU8::Fallback));
    assert_eq!(DefaultU8::from_u128(u128::MAX), Some(DefaultU8::Fallback));
    assert_eq!(DefaultU8::Fallback.to_i64(), Some(100));
}

/// Std's `#[default]` marks the variant that `Default` gives; it does not
/// open the enum.
#[derive(Debug, Clone, Copy, PartialEq, Default, FromPrimitive, ToPrimitive)]
enum StdDefault {
    #[default]
    A,
    B,
}

#[test]
fn std_default_is_not_a_default_variant() {
    assert_eq!(StdDefault::default(), StdDefault::A);
    assert_eq!(StdDefault::from_i64(1), Some(StdDefault::B));
    assert_eq!(StdDefault::from_i64(2), None);
    assert_eq!(StdDefault::from_f64(f64::NAN), None);
}

/// Variants whose attributes come through a declarative macro as `meta`
/// fragments.
macro_rules! declare_variants {
    ($name:ident { $($(#[$m:meta])* $v:ident $(($f:ty))?),* $(,)? }) => {
        #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
        enum $name { $($(#[$m])* $v $(($f))?),* }
    };
}

declare_variants!(MacroDefault {
    A,
    #[zarn_traits(default)]
    B
});
declare_variants!(MacroCatchAll { A, #[zarn_traits(catch_all)] Other(i8) });

/// The field's type named by the paths that name the primitive whatever
/// is in scope.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum PathField {
    A,
    #[zarn_traits(catch_all)]
    Other(::core::primitive::u16),
}

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum StdPathField {
    #[zarn_traits(catch_all)]
    Other(std::primitive::i128),
}

#[test]
fn markers_from_declarative_macros() {
    assert_eq!(MacroDefault::from_i64(0), Some(MacroDefault::A));
    assert_eq!(MacroDefault::from_i64(5), Some(MacroDefault::B));
    assert_eq!(MacroCatchAll::from_i64(5), Some(MacroCatchAll::Other(5)));
    assert_eq!(MacroCatchAll::from_i64(0), Some(MacroCatchAll::A));
    assert_eq!(MacroCatchAll::Other(-5).to_i32(), Some(-5));
    assert_eq!(PathField::from_i64(0), Some(PathField::A));
    assert_eq!(PathField::from_i64(70_000), None);
    assert_eq!(PathField::Other(7).to_u8(), Some(7));
    assert_eq!(StdPathField::from_u128(u128::MAX), None);
    assert_eq!(
        StdPathField::from_i128(i128::MIN),
        Some(StdPathField::Other(i128::MIN))
    );
}
