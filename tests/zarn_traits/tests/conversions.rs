//! Range edges of ToPrimitive, FromPrimitive and ZarnCast, and the default
//! methods that user types get when they implement only the required ones.

use zarn_traits::{FromPrimitive, ToPrimitive, ZarnCast};

/// Integer results are widened to i128 so one table can hold every target.
fn wide<T: Into<i128>>(v: Option<T>) -> Option<i128> {
    v.map(Into::into)
}

#[test]
fn to_integer_range_edges() {
    let cases: &[(&str, Option<i128>, Option<i128>)] = &[
        ("127i32 -> i8", wide(127i32.to_i8()), Some(127)),
        ("128i32 -> i8", wide(128i32.to_i8()), None),
        ("-128i64 -> i8", wide((-128i64).to_i8()), Some(-128)),
        ("-129i16 -> i8", wide((-129i16).to_i8()), None),
        ("u64::MAX -> i64", wide(u64::MAX.to_i64()), None),
        ("i64::MAX as u64 -> i64", wide((i64::MAX as u64).to_i64()), Some(i64::MAX.into())),
        ("-1i8 -> u64", wide((-1i8).to_u64()), None),
        ("-1i32 -> u128", (-1i32).to_u128().map(|v| v as i128), None),
        ("u128::MAX -> u64", wide(u128::MAX.to_u64()), None),
        ("i128::MIN -> i64", wide(i128::MIN.to_i64()), None),
        ("i128::MIN -> i128", i128::MIN.to_i128(), Some(i128::MIN)),
        ("u32::MAX -> isize", u32::MAX.to_isize().map(|v| v as i128), Some(u32::MAX.into())),
        ("-1isize -> usize", (-1isize).to_usize().map(|v| v as i128), None),
        // Floats truncate toward zero; the range check is on the truncated value.
        ("f64 NaN -> i32", wide(f64::NAN.to_i32()), None),
        ("f64 inf -> i64", wide(f64::INFINITY.to_i64()), None),
        ("f64 -inf -> i64", wide(f64::NEG_INFINITY.to_i64()), None),
        ("-0.9f64 -> u8", wide((-0.9f64).to_u8()), Some(0)),
        ("-1.0f64 -> u8", wide((-1.0f64).to_u8()), None),
        ("255.9f64 -> u8", wide(255.9f64.to_u8()), Some(255)),
        ("256.0f64 -> u8", wide(256.0f64.to_u8()), None),
        ("-0.0f64 -> i32", wide((-0.0f64).to_i32()), Some(0)),
        ("-128.9f32 -> i8", wide((-128.9f32).to_i8()), Some(-128)),
        ("-129.0f32 -> i8", wide((-129.0f32).to_i8()), None),
        ("127.9f32 -> i8", wide(127.9f32.to_i8()), Some(127)),
        ("128.0f32 -> i8", wide(128.0f32.to_i8()), None),
        // Near 2^31 f32 has no fractional values, so MIN itself is the edge.
        ("-2^31 f32 -> i32", wide((-2147483648.0f32).to_i32()), Some(i32::MIN.into())),
        ("2^31 f32 -> i32", wide(2147483648.0f32.to_i32()), None),
        ("largest f32 below 2^32 -> u32", wide(4294967040.0f32.to_u32()), Some(4294967040)),
        ("2^32 f32 -> u32", wide(4294967296.0f32.to_u32()), None),
        ("-2^63 f64 -> i64", wide((-9223372036854775808.0f64).to_i64()), Some(i64::MIN.into())),
        ("2^63 f64 -> i64", wide(9223372036854775808.0f64.to_i64()), None),
        ("largest f64 below 2^63 -> i64", wide(9223372036854774784.0f64.to_i64()), Some(9223372036854774784)),
        ("2^63 f64 -> u64", wide(9223372036854775808.0f64.to_u64()), Some(1 << 63)),
        ("2^64 f64 -> u64", wide(18446744073709551616.0f64.to_u64()), None),
        ("-2^127 f32 -> i128", (-1.7014118e38f32).to_i128(), Some(i128::MIN)),
        ("2^127 f32 -> i128", 1.7014118e38f32.to_i128(), None),
        ("f32::MAX -> u128", f32::MAX.to_u128().map(|v| v as i128), None.or(Some(0)).and(None)),
    ];
    for (name, got, want) in cases {
        assert_eq!(got, want, "{name}");
    }
}
