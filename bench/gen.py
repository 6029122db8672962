#!/usr/bin/env python3
"""Writes the user crates that the expansion benchmarks compile.

Each crate is a standalone package that depends on the fixture trait crate
and on one derive crate under the name `zarn_derive`, so the same source is
compiled against zarn-derive, the syn-based peer and the floors:

    gen.py OUT_DIR PROVIDER KIND [--scale F]

PROVIDER: ours | syn | text | noop
KIND (the first three derive only ours, so the expansion timed is ours
alone; the std traits a trait needs are written as plain impls, which cost
nothing at expansion):
  ops     1,500 newtypes deriving ZarnOps
  stack   1,500 newtypes deriving the whole numeric stack (FromPrimitive,
          ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float),
          with Clone, Copy, PartialEq, PartialOrd and Neg written by hand
  enums   300 enums of 64 variants deriving FromPrimitive and ToPrimitive
  ops-realistic, stack-realistic, enums-realistic
          the same items as a crate would write them, with std derives
          beside ours (Clone, Copy; Debug, PartialEq, PartialOrd), which
          cost the same under every provider
  sample  a few items of every shape and derive, for checking that all
          providers emit the same code
--scale multiplies the item counts (quick runs use a fraction).
--path points the dependency at another copy of the provider's package
(an experiment's variant of it); --feature enables one of its features.
"""

import argparse
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PROVIDERS = {
    "ours": ("zarn-derive", ROOT),
    "syn": ("zarn-derive-peer-syn", os.path.join(ROOT, "bench", "peer-syn")),
    "text": ("zarn-derive-floor-text", os.path.join(ROOT, "bench", "floor-text")),
    "noop": ("zarn-derive-floor-noop", os.path.join(ROOT, "bench", "floor-noop")),
}

STACK = "FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float"


def cargo_toml(name, provider, path=None, features=()):
    package, default_path = PROVIDERS[provider]
    path = path or default_path
    traits = os.path.join(ROOT, "tests", "zarn_traits")
    features = "".join(f', features = ["{f}"]' for f in features)
    return f"""[package]
name = "{name}"
version = "0.0.0"
edition = "2021"
publish = false

[workspace]

[lib]
path = "src/lib.rs"

[dependencies]
zarn_traits = {{ path = "{traits}" }}
zarn_derive = {{ package = "{package}", path = "{path}"{features} }}
"""


HEADER = """#![allow(dead_code, unused_imports, clippy::all)]
use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, ZarnOps, Zero};
"""


def ops(n, realistic=False):
    std = "Clone, Copy, " if realistic else ""
    out = [HEADER]
    for i in range(n):
        inner = ("f64", "i32", "u64")[i % 3]
        out.append(f"#[derive({std}ZarnOps)]\npub struct Ops{i}(pub {inner});\n")
    return "".join(out)


def stack(n, realistic=False):
    out = [HEADER]
    for i in range(n):
        inner = ("f64", "f32")[i % 2]
        if realistic:
            derives = f"Debug, Clone, Copy, PartialEq, PartialOrd,\n         {STACK}"
        else:
            derives = STACK
        out.append(
            f"/// Newtype {i} with the whole numeric stack.\n"
            f"#[derive({derives})]\n"
            f"pub struct Num{i}(pub {inner});\n"
        )
        if not realistic:
            # What Float needs of std, written out rather than derived.
            out.append(
                f"impl Clone for Num{i} {{\n"
                f"    fn clone(&self) -> Num{i} {{ *self }}\n"
                f"}}\n"
                f"impl Copy for Num{i} {{}}\n"
                f"impl PartialEq for Num{i} {{\n"
                f"    fn eq(&self, other: &Num{i}) -> bool {{ self.0 == other.0 }}\n"
                f"}}\n"
                f"impl PartialOrd for Num{i} {{\n"
                f"    fn partial_cmp(&self, other: &Num{i}) -> Option<core::cmp::Ordering> {{\n"
                f"        self.0.partial_cmp(&other.0)\n"
                f"    }}\n"
                f"}}\n"
            )
        out.append(
            f"impl core::ops::Neg for Num{i} {{\n"
            f"    type Output = Num{i};\n"
            f"    fn neg(self) -> Num{i} {{ Num{i}(-self.0) }}\n"
            f"}}\n"
        )
    return "".join(out)


def enums(n, variants=64, realistic=False):
    std = "Clone, Copy, " if realistic else ""
    out = [HEADER]
    for i in range(n):
        out.append(f"#[derive({std}FromPrimitive, ToPrimitive)]\npub enum Enum{i} {{\n")
        for v in range(variants):
            # Some explicit discriminants among the implicit ones.
            disc = f" = {v * 3}" if v % 16 == 0 else ""
            out.append(f"    Variant{v}{disc},\n")
        out.append("}\n")
    return "".join(out)


def sample():
    return HEADER + """
extern crate zarn_traits as other_traits;

#[derive(Clone, Copy, PartialEq, PartialOrd, Debug, """ + STACK + """, Unsigned)]
pub struct Meters(pub f64);
impl core::ops::Neg for Meters {
    type Output = Meters;
    fn neg(self) -> Meters { Meters(-self.0) }
}

#[derive(Clone, Copy, PartialEq, FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps)]
#[zarn_traits = "other_traits"]
pub struct Count(pub u32);

#[derive(Clone, PartialEq, ZarnOps)]
pub struct Nested(pub ::core::num::Wrapping<u8>);

#[derive(FromPrimitive, ToPrimitive)]
pub enum Shade { Red = 1, Green, Blue = 10 }

#[derive(FromPrimitive, ToPrimitive)]
pub enum Never {}

#[derive(FromPrimitive, ToPrimitive)]
#[zarn_traits = "other_traits"]
pub enum Signs { Minus = -1, Zero = (0), Plus }

// Discriminants as literals in every radix, with underscores and the
// repr's suffix, up to the repr's end; a 128-bit repr's wider methods.
#[derive(FromPrimitive, ToPrimitive)]
#[repr(u8)]
pub enum Byte { Low = 0x1F, Mid = 0b10_0000u8, Next, Octal = 0o100, High = 255 }

#[derive(FromPrimitive, ToPrimitive)]
#[repr(i128)]
pub enum Wide { Min = -170141183460469231731687303715884105728, AfterMin, Max = 0x7fff_ffff_ffff_ffff_ffff_ffff_ffff_ffff }

// Discriminants read as casts: a constant and its successor (under
// variant names that the constants' prefix must avoid), an expression, a
// literal past the narrowest isize; and a literal's successor past it.
pub const BASE: isize = 5;
#[derive(FromPrimitive, ToPrimitive)]
pub enum Mixed { D0 = BASE, D1, Shifted = 1 << 4, Far = 40000, Near = 32767, Beyond }

// A discriminant from a macro's expression fragment.
macro_rules! from_fragment {
    ($e:expr) => {
        #[derive(FromPrimitive, ToPrimitive)]
        pub enum Fragment { First = $e, Second, Third = 100 }
    };
}
from_fragment!(7);
"""


KINDS = {
    "ops": lambda scale: ops(max(1, int(1500 * scale))),
    "stack": lambda scale: stack(max(1, int(1500 * scale))),
    "enums": lambda scale: enums(max(1, int(300 * scale))),
    "ops-realistic": lambda scale: ops(max(1, int(1500 * scale)), realistic=True),
    "stack-realistic": lambda scale: stack(max(1, int(1500 * scale)), realistic=True),
    "enums-realistic": lambda scale: enums(max(1, int(300 * scale)), realistic=True),
    "sample": lambda scale: sample(),
}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out")
    ap.add_argument("provider", choices=sorted(PROVIDERS))
    ap.add_argument("kind", choices=sorted(KINDS))
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--path", help="the provider package's directory")
    ap.add_argument("--feature", action="append", default=[],
                    help="a feature of the provider package to enable (repeatable)")
    args = ap.parse_args()
    os.makedirs(os.path.join(args.out, "src"), exist_ok=True)
    name = f"bench-{args.kind}-{args.provider}"
    with open(os.path.join(args.out, "Cargo.toml"), "w") as f:
        f.write(cargo_toml(name, args.provider, args.path, args.feature))
    source = KINDS[args.kind](args.scale)
    path = os.path.join(args.out, "src", "lib.rs")
    # Rewrite only on change, so cargo's fingerprints stay valid.
    old = open(path).read() if os.path.exists(path) else None
    if old != source:
        with open(path, "w") as f:
            f.write(source)


if __name__ == "__main__":
    sys.exit(main())
