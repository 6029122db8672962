//! A short tour: conversions on a field-less enum and the numeric stack on
//! newtypes, all derived.

use zarn_derive::{
    Float, FromPrimitive, Neg, Not, One, Product, Signed, Sum, ToPrimitive, Unsigned, Zarn,
    ZarnAssignOps, ZarnBitOps, ZarnCast, ZarnOps, Zero,
};
use zarn_traits::{Float as _, FromPrimitive as _, One as _, Signed as _, ToPrimitive as _};
use zarn_traits::{Zarn as _, Zero as _};

/// A field-less enum with explicit and implicit discriminants.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Shade {
    Red = 1,
    Green,
    Blue = 10,
}

/// A length in meters that behaves like the `f64` inside it.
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
    Neg,
    Signed,
    Float,
    ZarnAssignOps,
    Sum,
)]
struct Meters(f64);

/// A count that behaves like the `u32` inside it.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Unsigned,
    Not,
    ZarnBitOps,
    ZarnAssignOps,
    Sum,
    Product,
)]
struct Count(u32);

fn main() {
    println!("enum Shade {{ Red = 1, Green, Blue = 10 }}");
    for n in [1, 2, 3, 10] {
        println!("  Shade::from_i64({n:>2}) = {:?}", Shade::from_i64(n));
    }
    for shade in [Shade::Red, Shade::Green, Shade::Blue] {
        println!("  {shade:?}.to_u64() = {:?}", shade.to_u64());
    }

    println!("struct Meters(f64)");
    let a = Meters(3.0);
    let b = Meters(4.0);
    println!("  {a:?} + {b:?} = {:?}", a + b);
    println!("  {a:?}.hypot({b:?}) = {:?}", a.hypot(b));
    println!(
        "  Meters::zero() = {:?}, Meters::one() = {:?}",
        Meters::zero(),
        Meters::one()
    );
    println!("  Meters(-2.5).abs() = {:?}", Meters(-2.5).abs());
    println!(
        "  Meters(-2.5).is_negative() = {:?}",
        Meters(-2.5).is_negative()
    );
    println!("  Meters(2.0).sqrt() = {:?}", Meters(2.0).sqrt());
    println!(
        "  Meters::from_str_radix(\"1.5\", 10) = {:?}",
        Meters::from_str_radix("1.5", 10)
    );
    println!(
        "  <Meters as ZarnCast>::from(7u8) = {:?}",
        <Meters as zarn_traits::ZarnCast>::from(7u8)
    );
    println!("  Meters::from_i32(-3) = {:?}", Meters::from_i32(-3));
    println!("  Meters(1e300).to_f32() = {:?}", Meters(1e300).to_f32());
    println!("  -Meters(2.5) = {:?}", -Meters(2.5));
    let mut total = Meters(1.0);
    total += Meters(0.5);
    println!("  Meters(1.0) += Meters(0.5) gives {total:?}");
    let legs = [Meters(1.5), Meters(2.5)];
    println!(
        "  {legs:?}.iter().sum() = {:?}",
        legs.iter().sum::<Meters>()
    );

    println!("struct Count(u32)");
    println!("  Count(7) % Count(4) = {:?}", Count(7) % Count(4));
    println!("  !Count(0) >> 28 = {:?}", !Count(0) >> 28);
    println!(
        "  Count(0b1100) ^ Count(0b1010) = {:?}",
        Count(0b1100) ^ Count(0b1010)
    );
    println!(
        "  [Count(2), Count(3), Count(7)].iter().product() = {:?}",
        [Count(2), Count(3), Count(7)].iter().product::<Count>()
    );
    println!(
        "  Count::from_str_radix(\"ff\", 16) = {:?}",
        Count::from_str_radix("ff", 16)
    );
    println!(
        "  Count::from_str_radix(\"-1\", 10) = {:?}",
        Count::from_str_radix("-1", 10)
    );
}
