// A string that is not an identifier, or a keyword that cannot begin a
// path, is rejected with the compiler's own message for it, the text in
// Debug form between backticks.
use zarn_derive::{FromPrimitive, Unsigned, Zero};

#[derive(FromPrimitive)]
#[zarn_traits = ""]
enum Empty {
    A,
}

#[derive(Zero)]
#[zarn_traits = "a::b"]
struct Path(f64);

#[derive(Unsigned)]
#[zarn_traits = "a-b"]
struct Hyphen(u32);

#[derive(Unsigned)]
#[zarn_traits = "1abc"]
struct Digit(u32);

#[derive(Unsigned)]
#[zarn_traits = "fn"]
struct Keyword(u32);

#[derive(Zero)]
#[zarn_traits = "_"]
struct Underscore(f64);

#[derive(Unsigned)]
#[zarn_traits = "r#crate"]
struct RawPathRoot(u32);

#[derive(Unsigned)]
#[zarn_traits = "r#"]
struct RawNothing(u32);

#[derive(Unsigned)]
#[zarn_traits = "ü-b"]
struct NonAsciiHyphen(u32);

#[derive(Unsigned)]
#[zarn_traits = "ünits x"]
struct NonAsciiSpace(u32);

#[derive(Unsigned)]
#[zarn_traits = "ü€"]
struct Currency(u32);

#[derive(Unsigned)]
#[zarn_traits = "a🦀"]
struct Emoji(u32);

#[derive(Unsigned)]
#[zarn_traits = "ü\u{2028}"]
struct LineSeparator(u32);

#[derive(Unsigned)]
#[zarn_traits = "ü\u{200b}"]
struct ZeroWidthSpace(u32);

#[derive(Unsigned)]
#[zarn_traits = "\u{301}e"]
struct LeadingMark(u32);

#[derive(Unsigned)]
#[zarn_traits = "x\"y\\z"]
struct Escapes(u32);

fn main() {}
