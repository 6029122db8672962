// Unsigned accepts any item; its impl then needs the item to be Zarn.
use zarn_derive::Unsigned;

#[derive(Unsigned)]
enum Enum {
    A,
}

#[derive(Unsigned)]
union Union {
    a: u32,
}

#[derive(Unsigned)]
struct Unit;

#[derive(Unsigned)]
struct Named {
    x: u32,
}

fn main() {}
