//! Parsing floats written in an arbitrary radix.

use core::fmt;
use core::num::ParseFloatError;

/// Error returned by `<f32 as Zarn>::from_str_radix` and its `f64`
/// counterpart.
#[derive(Debug, Clone, PartialEq, Eq)]
pub enum ParseFloatRadixError {
    /// The radix was outside `2..=36`.
    InvalidRadix,
    /// The input string was empty.
    Empty,
    /// The input held a character that is not a digit of the radix, a
    /// misplaced sign or point, or no digits at all.
    InvalidDigit,
    /// Radix 10 input was rejected by the standard decimal float parser.
    Decimal(ParseFloatError),
}

impl fmt::Display for ParseFloatRadixError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            Self::InvalidRadix => f.write_str("radix must be in 2..=36"),
            Self::Empty => f.write_str("cannot parse float from empty string"),
            Self::InvalidDigit => f.write_str("invalid digit found in string"),
            Self::Decimal(e) => fmt::Display::fmt(e, f),
        }
    }
}

#[cfg(feature = "std")]
impl std::error::Error for ParseFloatRadixError {}

/// Parses `[+-]digits[.digits]` in base `radix` (at least one digit in
/// total). Radix 10 is not special-cased here; callers hand it to the
/// standard parser, which also knows exponents, `inf` and `NaN`.
///
/// Digits are accumulated in `f64`, so long inputs are rounded rather than
/// rejected, and values too large for `f64` become infinite, as the
/// standard parser does.
pub(crate) fn parse_radix(s: &str, radix: u32) -> Result<f64, ParseFloatRadixError> {
    if !(2..=36).contains(&radix) {
        return Err(ParseFloatRadixError::InvalidRadix);
    }
    if s.is_empty() {
        return Err(ParseFloatRadixError::Empty);
    }
    let (negative, body) = match s.as_bytes()[0] {
        b'-' => (true, &s[1..]),
        b'+' => (false, &s[1..]),
        _ => (false, s),
    };
    let (int_part, frac_part) = match body.split_once('.') {
        Some((int_part, frac_part)) => (int_part, frac_part),
        None => (body, ""),
    };
    if int_part.is_empty() && frac_part.is_empty() {
        return Err(ParseFloatRadixError::InvalidDigit);
    }

    let base = f64::from(radix);
    let digit = |c: char| c.to_digit(radix).ok_or(ParseFloatRadixError::InvalidDigit);
    let mut value = 0.0f64;
    for c in int_part.chars() {
        value = value * base + f64::from(digit(c)?);
    }
    // A second '.' lands here and fails as a non-digit.
    let mut scale = 1.0f64;
    for c in frac_part.chars() {
        scale /= base;
        value += f64::from(digit(c)?) * scale;
    }
    Ok(if negative { -value } else { value })
}
