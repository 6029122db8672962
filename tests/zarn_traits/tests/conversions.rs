//! Range edges of ToPrimitive, FromPrimitive and ZarnCast, and the default
//! methods that user types get when they implement only the required ones.

use core::fmt::Debug;

use zarn_traits::{FromPrimitive, ToPrimitive, ZarnCast};

/// Asserts every `(name, got, want)` row of a table.
fn check<T: PartialEq + Debug>(cases: &[(&str, T, T)]) {
    for (name, got, want) in cases {
        assert_eq!(got, want, "{name}");
    }
}

/// Widens a signed result losslessly, so one table holds every signed target.
fn signed<T: TryInto<i128>>(v: Option<T>) -> Option<i128> {
    v.map(|n| {
        n.try_into()
            .unwrap_or_else(|_| unreachable!("signed integers fit in i128"))
    })
}

/// Widens an unsigned result losslessly, so one table holds every unsigned
/// target.
fn unsigned<T: TryInto<u128>>(v: Option<T>) -> Option<u128> {
    v.map(|n| {
        n.try_into()
            .unwrap_or_else(|_| unreachable!("unsigned integers fit in u128"))
    })
}

/// Results of mixed types, and floats, are compared by their `Debug` text:
/// exact for floats (it round-trips), and NaN equals NaN, `-0.0` differs from
/// `0.0`.
fn show<T: Debug>(v: T) -> String {
    format!("{v:?}")
}

#[test]
fn to_signed_range_edges() {
    check(&[
        ("127i32 -> i8", signed(127i32.to_i8()), Some(127)),
        ("128i32 -> i8", signed(128i32.to_i8()), None),
        ("-128i64 -> i8", signed((-128i64).to_i8()), Some(-128)),
        ("-129i16 -> i8", signed((-129i16).to_i8()), None),
        ("u64::MAX -> i64", signed(u64::MAX.to_i64()), None),
        (
            "i64::MAX as u64 -> i64",
            signed((i64::MAX as u64).to_i64()),
            Some(i64::MAX.into()),
        ),
        (
            "u64::MAX -> i128",
            signed(u64::MAX.to_i128()),
            Some(u64::MAX.into()),
        ),
        ("u128::MAX -> i128", signed(u128::MAX.to_i128()), None),
        ("i128::MIN -> i64", signed(i128::MIN.to_i64()), None),
        (
            "i128::MIN -> i128",
            signed(i128::MIN.to_i128()),
            Some(i128::MIN),
        ),
        (
            "u32::MAX -> isize",
            signed(u32::MAX.to_isize()),
            Some(u32::MAX.into()),
        ),
        // Floats truncate toward zero; the range check is on the truncated value.
        ("f64 NaN -> i32", signed(f64::NAN.to_i32()), None),
        ("f64 inf -> i64", signed(f64::INFINITY.to_i64()), None),
        ("f64 -inf -> i64", signed(f64::NEG_INFINITY.to_i64()), None),
        ("-0.0f64 -> i32", signed((-0.0f64).to_i32()), Some(0)),
        ("-128.9f32 -> i8", signed((-128.9f32).to_i8()), Some(-128)),
        ("-129.0f32 -> i8", signed((-129.0f32).to_i8()), None),
        ("127.9f32 -> i8", signed(127.9f32.to_i8()), Some(127)),
        ("128.0f32 -> i8", signed(128.0f32.to_i8()), None),
        // Near 2^31 f32 has no fractional values, so MIN itself is the edge.
        (
            "-2^31 f32 -> i32",
            signed((-2147483648.0f32).to_i32()),
            Some(i32::MIN.into()),
        ),
        ("2^31 f32 -> i32", signed(2147483648.0f32.to_i32()), None),
        (
            "-2^63 f64 -> i64",
            signed((-9223372036854775808.0f64).to_i64()),
            Some(i64::MIN.into()),
        ),
        (
            "2^63 f64 -> i64",
            signed(9223372036854775808.0f64.to_i64()),
            None,
        ),
        (
            "largest f64 below 2^63 -> i64",
            signed(9223372036854774784.0f64.to_i64()),
            Some(9223372036854774784),
        ),
        (
            "-2^127 f32 -> i128",
            signed((-1.7014118e38f32).to_i128()),
            Some(i128::MIN),
        ),
        ("2^127 f32 -> i128", signed(1.7014118e38f32.to_i128()), None),
    ]);
}

#[test]
fn to_unsigned_range_edges() {
    check(&[
        ("-1i8 -> u64", unsigned((-1i8).to_u64()), None),
        ("-1i32 -> u128", unsigned((-1i32).to_u128()), None),
        ("-1isize -> usize", unsigned((-1isize).to_usize()), None),
        (
            "i128::MAX -> u128",
            unsigned(i128::MAX.to_u128()),
            Some(i128::MAX as u128),
        ),
        ("u128::MAX -> u64", unsigned(u128::MAX.to_u64()), None),
        (
            "u128::MAX -> u128",
            unsigned(u128::MAX.to_u128()),
            Some(u128::MAX),
        ),
        ("256u16 -> u8", unsigned(256u16.to_u8()), None),
        ("-0.9f64 -> u8", unsigned((-0.9f64).to_u8()), Some(0)),
        ("-1.0f64 -> u8", unsigned((-1.0f64).to_u8()), None),
        ("255.9f64 -> u8", unsigned(255.9f64.to_u8()), Some(255)),
        ("256.0f64 -> u8", unsigned(256.0f64.to_u8()), None),
        (
            "largest f32 below 2^32 -> u32",
            unsigned(4294967040.0f32.to_u32()),
            Some(4294967040),
        ),
        ("2^32 f32 -> u32", unsigned(4294967296.0f32.to_u32()), None),
        (
            "2^63 f64 -> u64",
            unsigned(9223372036854775808.0f64.to_u64()),
            Some(1 << 63),
        ),
        (
            "2^64 f64 -> u64",
            unsigned(18446744073709551616.0f64.to_u64()),
            None,
        ),
        // 2^128 is infinite in f32, so every finite f32 >= 0 fits in a u128.
        (
            "f32::MAX -> u128",
            unsigned(f32::MAX.to_u128()),
            Some(0xffff_ff00_0000_0000_0000_0000_0000_0000),
        ),
        ("f32 inf -> u128", unsigned(f32::INFINITY.to_u128()), None),
        ("f64 NaN -> u128", unsigned(f64::NAN.to_u128()), None),
        (
            "2^128 f64 -> u128",
            unsigned(3.402823669209385e38f64.to_u128()),
            None,
        ),
    ]);
}

#[test]
fn to_float_rounds_and_keeps_nan_and_infinities() {
    check(&[
        (
            "2^24 + 1 -> f32 rounds",
            show(16777217i32.to_f32()),
            show(Some(16777216.0f32)),
        ),
        (
            "u64::MAX -> f32 rounds up",
            show(u64::MAX.to_f32()),
            show(Some(18446744073709551616.0f32)),
        ),
        (
            "i64::MIN -> f64",
            show(i64::MIN.to_f64()),
            show(Some(-9223372036854775808.0f64)),
        ),
        (
            "u128::MAX -> f64",
            show(u128::MAX.to_f64()),
            show(Some(3.402823669209385e38f64)),
        ),
        (
            "u128::MAX -> f32 overflows",
            show(u128::MAX.to_f32()),
            show(None::<f32>),
        ),
        (
            "f32::MAX as u128 -> f32",
            show(0xffff_ff00_0000_0000_0000_0000_0000_0000u128.to_f32()),
            show(Some(f32::MAX)),
        ),
        (
            "f64 NaN -> f32",
            show(f64::NAN.to_f32()),
            show(Some(f32::NAN)),
        ),
        (
            "f64 -inf -> f32",
            show(f64::NEG_INFINITY.to_f32()),
            show(Some(f32::NEG_INFINITY)),
        ),
        (
            "f64 -0.0 -> f32",
            show((-0.0f64).to_f32()),
            show(Some(-0.0f32)),
        ),
        (
            "f64 0.1 -> f32 rounds",
            show(0.1f64.to_f32()),
            show(Some(0.1f32)),
        ),
        (
            "f64 1e-50 -> f32 underflows to 0",
            show(1e-50f64.to_f32()),
            show(Some(0.0f32)),
        ),
        (
            "f64 just above f32::MAX rounds down",
            show((f32::MAX as f64 * (1.0 + 1e-9)).to_f32()),
            show(Some(f32::MAX)),
        ),
        (
            "f64::MAX -> f32 overflows",
            show(f64::MAX.to_f32()),
            show(None::<f32>),
        ),
        (
            "f64::MIN -> f32 overflows",
            show(f64::MIN.to_f32()),
            show(None::<f32>),
        ),
        (
            "f32 NaN -> f64",
            show(f32::NAN.to_f64()),
            show(Some(f64::NAN)),
        ),
        (
            "f32::MIN -> f64",
            show(f32::MIN.to_f64()),
            show(Some(f32::MIN as f64)),
        ),
    ]);
}

#[test]
fn from_primitive_edges() {
    check(&[
        (
            "u8 from 255.9f64",
            show(u8::from_f64(255.9)),
            show(Some(255u8)),
        ),
        ("u8 from -0.5f32", show(u8::from_f32(-0.5)), show(Some(0u8))),
        (
            "u8 from -1.0f64",
            show(u8::from_f64(-1.0)),
            show(None::<u8>),
        ),
        (
            "i32 from NaN",
            show(i32::from_f64(f64::NAN)),
            show(None::<i32>),
        ),
        (
            "i64 from -2.9f64",
            show(i64::from_f64(-2.9)),
            show(Some(-2i64)),
        ),
        (
            "i8 from -129i64",
            show(i8::from_i64(-129)),
            show(None::<i8>),
        ),
        ("i8 from 128u64", show(i8::from_u64(128)), show(None::<i8>)),
        (
            "u64 from -1i128",
            show(u64::from_i128(-1)),
            show(None::<u64>),
        ),
        (
            "i128 from u128::MAX",
            show(i128::from_u128(u128::MAX)),
            show(None::<i128>),
        ),
        (
            "u128 from u128::MAX",
            show(u128::from_u128(u128::MAX)),
            show(Some(u128::MAX)),
        ),
        (
            "usize from -1isize",
            show(usize::from_isize(-1)),
            show(None::<usize>),
        ),
        (
            "f32 from u128::MAX",
            show(f32::from_u128(u128::MAX)),
            show(None::<f32>),
        ),
        (
            "f32 from 2^24 + 1",
            show(f32::from_i64(16777217)),
            show(Some(16777216.0f32)),
        ),
        (
            "f64 from f32 NaN",
            show(f64::from_f32(f32::NAN)),
            show(Some(f64::NAN)),
        ),
        (
            "f32 from f64 inf",
            show(f32::from_f64(f64::INFINITY)),
            show(Some(f32::INFINITY)),
        ),
    ]);
}

#[test]
fn zarn_cast_edges() {
    check(&[
        (
            "u8 from 255.9f64",
            show(<u8 as ZarnCast>::from(255.9f64)),
            show(Some(255u8)),
        ),
        (
            "u8 from 256i32",
            show(<u8 as ZarnCast>::from(256i32)),
            show(None::<u8>),
        ),
        (
            "i8 from u128::MAX",
            show(<i8 as ZarnCast>::from(u128::MAX)),
            show(None::<i8>),
        ),
        (
            "i8 from -128.5f32",
            show(<i8 as ZarnCast>::from(-128.5f32)),
            show(Some(-128i8)),
        ),
        (
            "u128 from -1i8",
            show(<u128 as ZarnCast>::from(-1i8)),
            show(None::<u128>),
        ),
        (
            "u128 from u128::MAX",
            show(<u128 as ZarnCast>::from(u128::MAX)),
            show(Some(u128::MAX)),
        ),
        (
            "i128 from i128::MIN",
            show(<i128 as ZarnCast>::from(i128::MIN)),
            show(Some(i128::MIN)),
        ),
        (
            "i128 from u128::MAX",
            show(<i128 as ZarnCast>::from(u128::MAX)),
            show(None::<i128>),
        ),
        (
            "usize from -1i32",
            show(<usize as ZarnCast>::from(-1i32)),
            show(None::<usize>),
        ),
        (
            "f32 from u128::MAX",
            show(<f32 as ZarnCast>::from(u128::MAX)),
            show(None::<f32>),
        ),
        (
            "f32 from f64::MAX",
            show(<f32 as ZarnCast>::from(f64::MAX)),
            show(None::<f32>),
        ),
        (
            "f64 from f32 NaN",
            show(<f64 as ZarnCast>::from(f32::NAN)),
            show(Some(f64::NAN)),
        ),
        (
            "f64 from u64::MAX",
            show(<f64 as ZarnCast>::from(u64::MAX)),
            show(Some(18446744073709551616.0f64)),
        ),
    ]);
}

/// A user type that implements only the required methods, holding values
/// beyond what `i64` and `u64` can report.
#[derive(Debug, PartialEq)]
struct Wide(i128);

impl ToPrimitive for Wide {
    fn to_i64(&self) -> Option<i64> {
        self.0.try_into().ok()
    }
    fn to_u64(&self) -> Option<u64> {
        self.0.try_into().ok()
    }
}

impl FromPrimitive for Wide {
    fn from_i64(n: i64) -> Option<Self> {
        Some(Wide(n.into()))
    }
    fn from_u64(n: u64) -> Option<Self> {
        Some(Wide(n.into()))
    }
}

#[test]
fn default_to_primitive_methods() {
    let big = u64::MAX as i128;
    check(&[
        ("-129 -> i8", signed(Wide(-129).to_i8()), None),
        ("-128 -> i8", signed(Wide(-128).to_i8()), Some(-128)),
        (
            "i32::MAX -> i32",
            signed(Wide(i32::MAX.into()).to_i32()),
            Some(i32::MAX.into()),
        ),
        ("-1 -> isize", signed(Wide(-1).to_isize()), Some(-1)),
        (
            "u64::MAX -> i128 (through to_u64)",
            signed(Wide(big).to_i128()),
            Some(big),
        ),
        (
            "2^64 -> i128 (beyond both required methods)",
            signed(Wide(big + 1).to_i128()),
            None,
        ),
    ]);
    check(&[
        ("300 -> u8", unsigned(Wide(300).to_u8()), None),
        ("65535 -> u16", unsigned(Wide(65535).to_u16()), Some(65535)),
        ("-1 -> u32", unsigned(Wide(-1).to_u32()), None),
        ("-1 -> usize", unsigned(Wide(-1).to_usize()), None),
        (
            "u64::MAX -> u128",
            unsigned(Wide(big).to_u128()),
            Some(u64::MAX.into()),
        ),
        ("-1 -> u128", unsigned(Wide(-1).to_u128()), None),
    ]);
    check(&[
        (
            "u64::MAX -> f32 (through to_u64)",
            show(Wide(big).to_f32()),
            show(Some(18446744073709551616.0f32)),
        ),
        (
            "-2^53 - 1 -> f64 rounds",
            show(Wide(-(1 << 53) - 1).to_f64()),
            show(Some(-9007199254740992.0f64)),
        ),
        (
            "2^64 -> f64 (beyond both required methods)",
            show(Wide(big + 1).to_f64()),
            show(None::<f64>),
        ),
        (
            "u8 cast from u64::MAX",
            show(<u8 as ZarnCast>::from(Wide(big))),
            show(None::<u8>),
        ),
        (
            "u64 cast from u64::MAX",
            show(<u64 as ZarnCast>::from(Wide(big))),
            show(Some(u64::MAX)),
        ),
    ]);
}

#[test]
fn default_from_primitive_methods() {
    let big = u64::MAX as i128;
    check(&[
        ("from_i8", Wide::from_i8(-128), Some(Wide(-128))),
        ("from_i16", Wide::from_i16(-1), Some(Wide(-1))),
        (
            "from_i32",
            Wide::from_i32(i32::MIN),
            Some(Wide(i32::MIN.into())),
        ),
        ("from_isize", Wide::from_isize(-1), Some(Wide(-1))),
        (
            "from_i128 of u64::MAX (through from_u64)",
            Wide::from_i128(big),
            Some(Wide(big)),
        ),
        ("from_i128 beyond u64", Wide::from_i128(big + 1), None),
        (
            "from_i128 below i64",
            Wide::from_i128(i64::MIN as i128 - 1),
            None,
        ),
        ("from_u8", Wide::from_u8(255), Some(Wide(255))),
        ("from_u16", Wide::from_u16(65535), Some(Wide(65535))),
        (
            "from_u32",
            Wide::from_u32(u32::MAX),
            Some(Wide(u32::MAX.into())),
        ),
        ("from_usize", Wide::from_usize(7), Some(Wide(7))),
        (
            "from_u128 beyond u64",
            Wide::from_u128(u64::MAX as u128 + 1),
            None,
        ),
        ("from_f32 truncates", Wide::from_f32(-1.5), Some(Wide(-1))),
        ("from_f32 NaN", Wide::from_f32(f32::NAN), None),
        (
            "from_f64 above i64 (through from_u64)",
            Wide::from_f64(1e19),
            Some(Wide(10_000_000_000_000_000_000)),
        ),
        (
            "from_f64 of 2^64",
            Wide::from_f64(18446744073709551616.0),
            None,
        ),
        ("from_f64 -inf", Wide::from_f64(f64::NEG_INFINITY), None),
    ]);
}
