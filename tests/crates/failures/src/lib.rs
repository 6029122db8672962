//! Every failure a derive reports, once each; built with and without
//! `-Cpanic=abort`, each must reach the user as the same message at the same
//! place. The last items must expand.

use zarn_derive::{FromPrimitive, ToPrimitive, Unsigned, ZarnOps, Zero};

#[derive(Zero)]
pub struct Pair(f64, f64);

#[derive(ZarnOps)]
pub struct Marked(pub f64, pub f64, core::marker::PhantomData<u8>);

#[derive(FromPrimitive)]
pub struct Unit;

#[derive(ToPrimitive)]
pub union Bits {
    pub a: u32,
}

#[derive(FromPrimitive)]
pub enum Mixed {
    A,
    B(u8),
}

#[derive(ToPrimitive)]
pub enum Record {
    A { x: u8 },
}

#[derive(Unsigned)]
#[zarn_traits = 5]
pub struct NotAStr(u32);

#[derive(Unsigned)]
#[zarn_traits = "ü-b"]
pub struct A1(u32);

#[derive(Unsigned)]
#[zarn_traits = "ünits x"]
pub struct A2(u32);

#[derive(Unsigned)]
#[zarn_traits = "a-b"]
pub struct A3(u32);

#[derive(Unsigned)]
#[zarn_traits = ""]
pub struct A4(u32);

#[derive(Unsigned)]
#[zarn_traits = "1abc"]
pub struct A5(u32);

#[derive(Unsigned)]
#[zarn_traits = "fn"]
pub struct A6(u32);

#[derive(Unsigned)]
#[zarn_traits = "ü€"]
pub struct A7(u32);

#[derive(Unsigned)]
#[zarn_traits = "_"]
pub struct A8(u32);

#[allow(non_camel_case_types)]
#[derive(Zero, ZarnOps)]
pub struct other(f64);

// Accepted: these expand, and report nothing.
pub mod ünits {
    pub use zarn_traits::*;
}

#[derive(PartialEq, Zero, ZarnOps)]
#[zarn_traits = "ünits"]
pub struct Fine(f64);

pub use zarn_traits as nt;

#[derive(PartialEq, Zero, ZarnOps)]
#[zarn_traits = "r#nt"]
pub struct Raw(f64);
