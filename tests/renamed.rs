//! The trait crate under another name, chosen with `#[zarn_traits = "..."]`,
//! and derived code under strict lint levels.

#![deny(warnings)]

extern crate zarn_traits as other_traits;

use std::ops::Neg;

use other_traits::{
    Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, Zero,
};
use zarn_derive::{
    Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, ZarnOps, Zero,
};

/// Every wrapped derive on one item, naming the crate through the attribute;
/// ZarnOps sits alongside and is not affected by it.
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
#[zarn_traits = "other_traits"]
struct Renamed(f64);

impl Neg for Renamed {
    type Output = Renamed;
    fn neg(self) -> Renamed {
        Renamed(-self.0)
    }
}

/// The same with a raw string literal naming the crate.
#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
#[zarn_traits = r"other_traits"]
struct RawNamed(u32);

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
#[zarn_traits = r#"other_traits"#]
enum RenamedEnum {
    A = 1,
    B = -1,
}

/// The name is a path prefix resolved where the item is written, so a module
/// works as well as a crate. Its `Zero` is not zarn_traits's: the derived
/// impl reaching it shows that the attribute picks the traits.
mod local {
    pub mod traits {
        pub use zarn_traits::{FromPrimitive, ToPrimitive};

        pub trait Zero: Sized {
            fn zero() -> Self;
            fn is_zero(&self) -> bool;
        }

        impl Zero for i8 {
            fn zero() -> i8 {
                42
            }
            fn is_zero(&self) -> bool {
                *self == 42
            }
        }
    }

    #[derive(Debug, PartialEq, zarn_derive::FromPrimitive, zarn_derive::ToPrimitive)]
    #[zarn_traits = "traits"]
    pub enum ViaModule {
        X = 3,
    }

    #[derive(Debug, PartialEq, zarn_derive::Zero, zarn_derive::ZarnOps)]
    #[zarn_traits = "traits"]
    pub struct Wrapped(pub i8);
}

fn is_unsigned<T: Unsigned>() {}

#[test]
fn renamed_crate_derives_work() {
    let r = Renamed(2.25);
    assert_eq!(Float::sqrt(r), Renamed(1.5));
    assert_eq!(Float::sin_cos(Renamed(0.0)), (Renamed(0.0), Renamed(1.0)));
    assert_eq!(Signed::abs(&Renamed(-3.0)), Renamed(3.0));
    assert_eq!(Renamed::zero() + Renamed::one(), Renamed(1.0));
    assert_eq!(Renamed(7.0) % Renamed(4.0), Renamed(3.0));
    assert_eq!(Renamed::from_str_radix("-1.1", 2), Ok(Renamed(-1.5)));
    assert_eq!(Renamed::from_i32(-4), Some(Renamed(-4.0)));
    assert_eq!(r.to_i64(), Some(2));
    assert_eq!(<Renamed as ZarnCast>::from(5u8), Some(Renamed(5.0)));

    is_unsigned::<RawNamed>();
    assert_eq!(RawNamed::from_str_radix("ff", 16), Ok(RawNamed(255)));
    assert_eq!(RawNamed(9) - RawNamed::one(), RawNamed(8));

    assert_eq!(RenamedEnum::from_i64(-1), Some(RenamedEnum::B));
    assert_eq!(RenamedEnum::A.to_u64(), Some(1));

    assert_eq!(local::ViaModule::from_u8(3), Some(local::ViaModule::X));
    assert_eq!(local::ViaModule::X.to_i8(), Some(3));
    {
        use local::traits::Zero as LocalZero;
        assert_eq!(<local::Wrapped as LocalZero>::zero(), local::Wrapped(42));
        assert!(LocalZero::is_zero(&local::Wrapped(42)));
        assert!(!LocalZero::is_zero(&local::Wrapped(0)));
    }
    assert_eq!(local::Wrapped(5) / local::Wrapped(2), local::Wrapped(2));
}

/// Derived items under lints that would flag needless qualification, casts
/// to the same type, or an unused `extern crate` in the generated code.
#[deny(
    warnings,
    unused_qualifications,
    trivial_numeric_casts,
    unused_extern_crates
)]
mod strict {
    use core::ops::{Add, Neg};

    use zarn_derive::{
        Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, ZarnOps, Zero,
    };

    /// Several derives in the default mode: each brings its own anonymous
    /// const with its own `extern crate`.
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
    pub struct Strict(pub f64);

    impl Neg for Strict {
        type Output = Strict;
        fn neg(self) -> Strict {
            Strict(-self.0)
        }
    }

    #[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
    pub struct StrictCount(pub u64);

    /// `as i64` on a `repr(i64)` enum and `as u64` on a `repr(u64)` one are
    /// the casts the derived code makes.
    #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
    #[repr(i64)]
    pub enum StrictI64 {
        M = -1,
        N = 1,
    }

    #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
    #[repr(u64)]
    pub enum StrictU64 {
        Top = u64::MAX,
    }

    #[derive(FromPrimitive, ToPrimitive)]
    pub enum StrictEmpty {}

    /// Discriminants all in `0..=i64::MAX`: the other method of the `i64`
    /// and `u64` pair casts its value, `n as u64` from `i64` and `n as i64`
    /// from `u64`, in the closed form and the default form alike.
    #[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
    #[repr(u64)]
    pub enum StrictCastU64 {
        Low = 0,
        High = 9,
    }

    #[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
    #[repr(i64)]
    pub enum StrictCastI64 {
        Low = 0,
        High = 9,
    }

    /// A one-byte repr whose discriminants are all literals: `from_u8` is
    /// a `match` of its own on the byte.
    #[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
    #[repr(u8)]
    pub enum StrictByte {
        Low = 0,
        High = 255,
    }

    #[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
    #[repr(u8)]
    pub enum StrictCastDefault {
        Low = 1,
        #[zarn_traits(default)]
        Other = 2,
    }

    /// Uses the imported `Add`, which the generated `::core::ops::Add`
    /// impl must not make redundant.
    pub fn sum<T: Add<Output = T>>(a: T, b: T) -> T {
        a + b
    }

    /// With the traits imported, the renamed mode's `other_traits::Trait`
    /// paths must not count as needless qualification either.
    pub mod imported {
        use core::ops::Neg;

        use other_traits::{Float, FromPrimitive, One, Signed, ToPrimitive, Zarn, Zero};
        use zarn_derive::{
            Float, FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero,
        };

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
        #[zarn_traits = "other_traits"]
        pub struct Imported(pub f32);

        impl Neg for Imported {
            type Output = Imported;
            fn neg(self) -> Imported {
                Imported(-self.0)
            }
        }

        pub fn exercise() -> Option<i64> {
            let x = Imported::from_i8(3)? + Imported::one() - Imported::zero();
            let y = Signed::abs(&-x).sqrt() * Imported::from_str_radix("2", 10).ok()?;
            y.to_i64()
        }
    }
}

#[test]
fn strict_module_items_work() {
    use strict::{Strict, StrictCount, StrictI64, StrictU64};
    assert_eq!(strict::sum(Strict(1.0), Strict::one()), Strict(2.0));
    assert_eq!(Float::floor(Strict(-0.5)), Strict(-1.0));
    assert_eq!(
        strict::sum(StrictCount(1), StrictCount::zero()),
        StrictCount(1)
    );
    assert_eq!(StrictCount(3).to_u8(), Some(3));
    assert_eq!(StrictI64::from_i64(-1), Some(StrictI64::M));
    assert_eq!(StrictI64::N.to_u64(), Some(1));
    assert_eq!(StrictU64::from_u64(u64::MAX), Some(StrictU64::Top));
    assert_eq!(StrictU64::Top.to_u64(), Some(u64::MAX));
    assert!(strict::StrictEmpty::from_i64(0).is_none());
    assert_eq!(
        strict::StrictCastU64::from_i64(9),
        Some(strict::StrictCastU64::High)
    );
    assert_eq!(strict::StrictCastU64::from_i64(-1), None);
    assert_eq!(
        strict::StrictCastI64::from_u64(9),
        Some(strict::StrictCastI64::High)
    );
    assert_eq!(strict::StrictCastI64::from_u64(u64::MAX), None);
    assert_eq!(
        strict::StrictByte::from_u8(255),
        Some(strict::StrictByte::High)
    );
    assert_eq!(strict::StrictByte::from_u8(1), None);
    assert_eq!(
        strict::StrictCastDefault::from_i64(1),
        Some(strict::StrictCastDefault::Low)
    );
    assert_eq!(
        strict::StrictCastDefault::from_i64(i64::MIN),
        Some(strict::StrictCastDefault::Other)
    );
    assert_eq!(strict::imported::exercise(), Some(4));
}
