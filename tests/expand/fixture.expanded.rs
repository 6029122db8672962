#![feature(prelude_import)]
//! What the derives expand to in a real crate, through the compiler.
extern crate std;
#[prelude_import]
use std::prelude::rust_2021::*;
extern crate zarn_traits as other_traits;
// The default alias given explicitly: the impl comes back bare and names it.
extern crate zarn_traits as _zarn_traits;

use zarn_derive::{
    FromPrimitive, ToPrimitive, Unsigned, Zarn, ZarnOps, Zero, One,
};

pub struct Celsius(u32);
#[automatically_derived]
impl ::core::marker::StructuralPartialEq for Celsius { }
#[automatically_derived]
impl ::core::cmp::PartialEq for Celsius {
    #[inline]
    fn eq(&self, other: &Celsius) -> bool { self.0 == other.0 }
}
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::Zero for Celsius {
            #[inline]
            fn zero() -> Self { Celsius(<u32 as _zarn_traits::Zero>::zero()) }
            #[inline]
            fn is_zero(&self) -> bool {
                <u32 as _zarn_traits::Zero>::is_zero(&self.0)
            }
        }
    };
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::One for Celsius {
            #[inline]
            fn one() -> Self { Celsius(<u32 as _zarn_traits::One>::one()) }
            #[inline]
            fn is_one(&self) -> bool {
                <u32 as _zarn_traits::One>::is_one(&self.0)
            }
        }
    };
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::Zarn for Celsius {
            type FromStrRadixErr =
                <u32 as _zarn_traits::Zarn>::FromStrRadixErr;
            #[inline]
            fn from_str_radix(s: &str, radix: u32)
                -> ::core::result::Result<Self, Self::FromStrRadixErr> {
                <u32 as
                            _zarn_traits::Zarn>::from_str_radix(s, radix).map(Celsius)
            }
        }
    };
impl ::core::ops::Add for Celsius {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
impl ::core::ops::Sub for Celsius {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
impl ::core::ops::Mul for Celsius {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
impl ::core::ops::Div for Celsius {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
impl ::core::ops::Rem for Celsius {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::Unsigned for Celsius {}
    };

#[zarn_traits = "other_traits"]
pub struct Explicit(u32);
#[automatically_derived]
impl ::core::marker::StructuralPartialEq for Explicit { }
#[automatically_derived]
impl ::core::cmp::PartialEq for Explicit {
    #[inline]
    fn eq(&self, other: &Explicit) -> bool { self.0 == other.0 }
}
impl other_traits::Zero for Explicit {
    #[inline]
    fn zero() -> Self { Explicit(<u32 as other_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as other_traits::Zero>::is_zero(&self.0)
    }
}
impl other_traits::One for Explicit {
    #[inline]
    fn one() -> Self { Explicit(<u32 as other_traits::One>::one()) }
    #[inline]
    fn is_one(&self) -> bool { <u32 as other_traits::One>::is_one(&self.0) }
}
impl other_traits::Zarn for Explicit {
    type FromStrRadixErr = <u32 as other_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <u32 as other_traits::Zarn>::from_str_radix(s, radix).map(Explicit)
    }
}
impl ::core::ops::Add for Explicit {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
impl ::core::ops::Sub for Explicit {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
impl ::core::ops::Mul for Explicit {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
impl ::core::ops::Div for Explicit {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
impl ::core::ops::Rem for Explicit {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}
impl other_traits::Unsigned for Explicit {}

#[zarn_traits = r"other_traits"]
#[zarn_traits = "ignored"]
pub struct Raw(u32);
impl other_traits::Unsigned for Raw {}
#[automatically_derived]
impl ::core::marker::StructuralPartialEq for Raw { }
#[automatically_derived]
impl ::core::cmp::PartialEq for Raw {
    #[inline]
    fn eq(&self, other: &Raw) -> bool { self.0 == other.0 }
}
impl other_traits::Zero for Raw {
    #[inline]
    fn zero() -> Self { Raw(<u32 as other_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as other_traits::Zero>::is_zero(&self.0)
    }
}
impl other_traits::One for Raw {
    #[inline]
    fn one() -> Self { Raw(<u32 as other_traits::One>::one()) }
    #[inline]
    fn is_one(&self) -> bool { <u32 as other_traits::One>::is_one(&self.0) }
}
impl other_traits::Zarn for Raw {
    type FromStrRadixErr = <u32 as other_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <u32 as other_traits::Zarn>::from_str_radix(s, radix).map(Raw)
    }
}
impl ::core::ops::Add for Raw {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
impl ::core::ops::Sub for Raw {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
impl ::core::ops::Mul for Raw {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
impl ::core::ops::Div for Raw {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
impl ::core::ops::Rem for Raw {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}

#[zarn_traits = "_zarn_traits"]
pub struct Alias(u32);
#[automatically_derived]
impl ::core::marker::StructuralPartialEq for Alias { }
#[automatically_derived]
impl ::core::cmp::PartialEq for Alias {
    #[inline]
    fn eq(&self, other: &Alias) -> bool { self.0 == other.0 }
}
impl _zarn_traits::Zero for Alias {
    #[inline]
    fn zero() -> Self { Alias(<u32 as _zarn_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as _zarn_traits::Zero>::is_zero(&self.0)
    }
}
impl _zarn_traits::One for Alias {
    #[inline]
    fn one() -> Self { Alias(<u32 as _zarn_traits::One>::one()) }
    #[inline]
    fn is_one(&self) -> bool { <u32 as _zarn_traits::One>::is_one(&self.0) }
}
impl _zarn_traits::Zarn for Alias {
    type FromStrRadixErr = <u32 as _zarn_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <u32 as _zarn_traits::Zarn>::from_str_radix(s, radix).map(Alias)
    }
}
impl ::core::ops::Add for Alias {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
impl ::core::ops::Sub for Alias {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
impl ::core::ops::Mul for Alias {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
impl ::core::ops::Div for Alias {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
impl ::core::ops::Rem for Alias {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}
impl _zarn_traits::Unsigned for Alias {}

pub enum Shade { Red = -1, Green, }
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::FromPrimitive for Shade {
            #[allow(trivial_numeric_casts)]
            #[inline]
            fn from_i64(n: i64) -> ::core::option::Option<Self> {
                if n == Shade::Red as i64 {
                    ::core::option::Option::Some(Shade::Red)
                } else if n == Shade::Green as i64 {
                    ::core::option::Option::Some(Shade::Green)
                } else { ::core::option::Option::None }
            }
            #[inline]
            fn from_u64(n: u64) -> ::core::option::Option<Self> {
                <Self as _zarn_traits::FromPrimitive>::from_i64(n as i64)
            }
        }
    };
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::ToPrimitive for Shade {
            #[inline]
            #[allow(trivial_numeric_casts)]
            fn to_i64(&self) -> ::core::option::Option<i64> {
                ::core::option::Option::Some(match *self {
                        Shade::Red => Shade::Red as i64,
                        Shade::Green => Shade::Green as i64,
                    })
            }
            #[inline]
            fn to_u64(&self) -> ::core::option::Option<u64> {
                <Self as
                            _zarn_traits::ToPrimitive>::to_i64(self).map(|x| x as u64)
            }
        }
    };

pub enum Never {}
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::FromPrimitive for Never {
            #[allow(trivial_numeric_casts)]
            #[inline]
            fn from_i64(_: i64) -> ::core::option::Option<Self> {
                { ::core::option::Option::None }
            }
            #[inline]
            fn from_u64(n: u64) -> ::core::option::Option<Self> {
                <Self as _zarn_traits::FromPrimitive>::from_i64(n as i64)
            }
        }
    };
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::ToPrimitive for Never {
            #[inline]
            #[allow(trivial_numeric_casts)]
            fn to_i64(&self) -> ::core::option::Option<i64> { match *self {} }
            #[inline]
            fn to_u64(&self) -> ::core::option::Option<u64> {
                <Self as
                            _zarn_traits::ToPrimitive>::to_i64(self).map(|x| x as u64)
            }
        }
    };

/// Inherent methods named like the trait's: `to_u64` and `from_u64` still
/// reach the trait's own, through `<Self as ...>`.
pub enum Captured { Left, Right, }
#[automatically_derived]
#[doc(hidden)]
unsafe impl ::core::clone::TrivialClone for Captured { }
#[automatically_derived]
impl ::core::clone::Clone for Captured {
    #[inline]
    fn clone(&self) -> Captured { *self }
}
#[automatically_derived]
impl ::core::marker::Copy for Captured { }
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::FromPrimitive for Captured {
            #[allow(trivial_numeric_casts)]
            #[inline]
            fn from_i64(n: i64) -> ::core::option::Option<Self> {
                if n == Captured::Left as i64 {
                    ::core::option::Option::Some(Captured::Left)
                } else if n == Captured::Right as i64 {
                    ::core::option::Option::Some(Captured::Right)
                } else { ::core::option::Option::None }
            }
            #[inline]
            fn from_u64(n: u64) -> ::core::option::Option<Self> {
                <Self as _zarn_traits::FromPrimitive>::from_i64(n as i64)
            }
        }
    };
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        impl _zarn_traits::ToPrimitive for Captured {
            #[inline]
            #[allow(trivial_numeric_casts)]
            fn to_i64(&self) -> ::core::option::Option<i64> {
                ::core::option::Option::Some(match *self {
                        Captured::Left => Captured::Left as i64,
                        Captured::Right => Captured::Right as i64,
                    })
            }
            #[inline]
            fn to_u64(&self) -> ::core::option::Option<u64> {
                <Self as
                            _zarn_traits::ToPrimitive>::to_i64(self).map(|x| x as u64)
            }
        }
    };

impl Captured {
    pub fn to_i64(&self) -> i64 { 7 }
    pub fn from_i64(_: i64) -> Self { Captured::Left }
}

/// Deprecated items and variants: each impl allows the lint, and only here.
#[deprecated]
pub struct Old(u32);
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        #[allow(deprecated)]
        impl _zarn_traits::Zero for Old {
            #[inline]
            fn zero() -> Self { Old(<u32 as _zarn_traits::Zero>::zero()) }
            #[inline]
            fn is_zero(&self) -> bool {
                <u32 as _zarn_traits::Zero>::is_zero(&self.0)
            }
        }
    };
#[allow(deprecated)]
impl ::core::ops::Add for Old {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[allow(deprecated)]
impl ::core::ops::Sub for Old {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[allow(deprecated)]
impl ::core::ops::Mul for Old {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[allow(deprecated)]
impl ::core::ops::Div for Old {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[allow(deprecated)]
impl ::core::ops::Rem for Old {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}

#[deprecated = "use Celsius"]
#[zarn_traits = "other_traits"]
pub struct OldExplicit(u32);
#[allow(deprecated)]
impl other_traits::Zero for OldExplicit {
    #[inline]
    fn zero() -> Self { OldExplicit(<u32 as other_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as other_traits::Zero>::is_zero(&self.0)
    }
}
#[allow(deprecated)]
impl ::core::ops::Add for OldExplicit {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[allow(deprecated)]
impl ::core::ops::Sub for OldExplicit {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[allow(deprecated)]
impl ::core::ops::Mul for OldExplicit {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[allow(deprecated)]
impl ::core::ops::Div for OldExplicit {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[allow(deprecated)]
impl ::core::ops::Rem for OldExplicit {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}

pub enum Phase {
    Solid,

    #[deprecated(note = "no longer measured")]
    Plasma,
}
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        #[allow(deprecated)]
        impl _zarn_traits::FromPrimitive for Phase {
            #[allow(trivial_numeric_casts)]
            #[inline]
            fn from_i64(n: i64) -> ::core::option::Option<Self> {
                if n == Phase::Solid as i64 {
                    ::core::option::Option::Some(Phase::Solid)
                } else if n == Phase::Plasma as i64 {
                    ::core::option::Option::Some(Phase::Plasma)
                } else { ::core::option::Option::None }
            }
            #[inline]
            fn from_u64(n: u64) -> ::core::option::Option<Self> {
                <Self as _zarn_traits::FromPrimitive>::from_i64(n as i64)
            }
        }
    };
#[allow(non_upper_case_globals, unused_qualifications)]
const _: () =
    {
        #[allow(clippy :: useless_attribute)]
        #[allow(rust_2018_idioms)]
        extern crate zarn_traits as _zarn_traits;
        #[allow(deprecated)]
        impl _zarn_traits::ToPrimitive for Phase {
            #[inline]
            #[allow(trivial_numeric_casts)]
            fn to_i64(&self) -> ::core::option::Option<i64> {
                ::core::option::Option::Some(match *self {
                        Phase::Solid => Phase::Solid as i64,
                        Phase::Plasma => Phase::Plasma as i64,
                    })
            }
            #[inline]
            fn to_u64(&self) -> ::core::option::Option<u64> {
                <Self as
                            _zarn_traits::ToPrimitive>::to_i64(self).map(|x| x as u64)
            }
        }
    };
