// Every misuse of `#[zarn_traits(default)]` and `#[zarn_traits(catch_all)]`
// is reported at the attribute, with what to do instead.
use zarn_derive::{FromPrimitive, ToPrimitive};

#[derive(FromPrimitive, ToPrimitive)]
enum DefaultAndCatchAll {
    #[zarn_traits(default)]
    A,
    #[zarn_traits(catch_all)]
    Other(u8),
}

#[derive(FromPrimitive)]
enum TwoDefaults {
    #[zarn_traits(default)]
    A,
    #[zarn_traits(default)]
    B,
}

#[derive(FromPrimitive)]
enum TwoCatchAlls {
    #[zarn_traits(catch_all)]
    Low(u8),
    #[zarn_traits(catch_all)]
    High(u16),
}

#[derive(FromPrimitive)]
enum TwiceOnOneVariant {
    #[zarn_traits(default)]
    #[zarn_traits(default)]
    A,
}

#[derive(FromPrimitive)]
enum DefaultOnTuple {
    A,
    #[zarn_traits(default)]
    B(u8),
}

#[derive(ToPrimitive)]
enum DefaultOnStruct {
    A,
    #[zarn_traits(default)]
    B { code: u8 },
}

#[derive(FromPrimitive)]
enum CatchAllOnUnit {
    A,
    #[zarn_traits(catch_all)]
    Other,
}

#[derive(FromPrimitive)]
enum CatchAllOfTwoFields {
    A,
    #[zarn_traits(catch_all)]
    Other(u8, u8),
}

#[derive(FromPrimitive)]
enum CatchAllOfANamedField {
    A,
    #[zarn_traits(catch_all)]
    Other { code: u8 },
}

#[derive(ToPrimitive)]
enum CatchAllOfAFloat {
    A,
    #[zarn_traits(catch_all)]
    Other(f64),
}

#[derive(FromPrimitive)]
enum UnknownWord {
    #[zarn_traits(fallback)]
    A,
}

#[derive(FromPrimitive)]
enum TwoWords {
    #[zarn_traits(default, catch_all)]
    A,
}

#[derive(FromPrimitive)]
enum NameValueOnAVariant {
    #[zarn_traits = "other"]
    A,
}

#[derive(FromPrimitive)]
#[zarn_traits(default)]
enum OnTheEnum {
    A,
}

#[derive(FromPrimitive)]
#[zarn_traits(catch_all)]
struct OnAStruct(u8);

#[derive(ToPrimitive)]
struct OnAStructsField(#[zarn_traits(default)] u8);

#[derive(FromPrimitive)]
enum OnTheCatchAllsField {
    A,
    Other(#[zarn_traits(catch_all)] u8),
}

#[derive(FromPrimitive)]
enum FieldsBesideTheCatchAll {
    A,
    #[zarn_traits(catch_all)]
    Other(u8),
    Pair(u8, u8),
}

fn main() {}
