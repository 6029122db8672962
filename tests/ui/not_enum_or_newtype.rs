// FromPrimitive and ToPrimitive take enums and one-field tuple structs only.
use zarn_derive::{FromPrimitive, ToPrimitive};

#[derive(FromPrimitive, ToPrimitive)]
struct Unit;

#[derive(FromPrimitive)]
struct EmptyTuple();

#[derive(ToPrimitive)]
struct Pair(u8, u8);

#[derive(FromPrimitive)]
struct EmptyNamed {}

#[derive(ToPrimitive)]
struct TwoNamed {
    a: u8,
    b: u8,
}

#[derive(FromPrimitive, ToPrimitive)]
union Union {
    a: u32,
    b: f32,
}

fn main() {}
