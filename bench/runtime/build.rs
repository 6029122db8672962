//! Writes the enums of the benchmark into `OUT_DIR`:
//!
//! - `shapes.rs`: each enum shape as a user declares it, deriving
//!   `FromPrimitive` and `ToPrimitive`, and beside it the conversions that a
//!   careful user writes by hand instead: a `match` on the same discriminant
//!   values (on named constants where the discriminants are constant
//!   expressions), in an impl of the benchmark's `Shape` trait;
//! - `open.rs`: a 4,000-variant enum with a catch-all variant, and its
//!   hand-written `from_i64` (included only with the `catch-all` feature).
//!
//! The generator knows the value it gives every discriminant; the benchmark
//! checks them against the compiler's (`as i64`) before it times anything.

use std::collections::BTreeSet;
use std::fmt::Write as _;
use std::{env, fs, path::Path};

#[path = "src/rng.rs"]
mod rng;
use rng::Rng;

struct Variant {
    /// The discriminant as written, or `None` for an implicit one.
    written: Option<String>,
    /// Its value, as the compiler computes it.
    value: i64,
}

struct Shape {
    name: &'static str,
    /// The row's name in the report.
    label: &'static str,
    repr: Option<&'static str>,
    variants: Vec<Variant>,
    /// Items the discriminants refer to (constants, a `const fn`).
    prelude: &'static str,
    /// Whether the hand-written `match` names constants rather than
    /// literals, as a user writes it for discriminants that are expressions.
    named_patterns: bool,
    /// Only in unoptimised builds, for the debug growth check: a sparse
    /// 10,000-variant enum costs the optimised build more than a minute.
    debug_only: bool,
}

fn implicit(n: i64) -> Vec<Variant> {
    (0..n)
        .map(|value| Variant {
            written: None,
            value,
        })
        .collect()
}

fn written(values: &[i64], write: impl Fn(usize, i64) -> String) -> Vec<Variant> {
    values
        .iter()
        .enumerate()
        .map(|(i, &value)| Variant {
            written: Some(write(i, value)),
            value,
        })
        .collect()
}

/// `count` distinct values below `limit`, in ascending order.
fn sparse(name: &str, count: usize, limit: u64) -> Vec<i64> {
    let mut rng = Rng::for_name(name);
    let mut set = BTreeSet::new();
    while set.len() < count {
        set.insert(rng.below(limit) as i64);
    }
    set.into_iter().collect()
}

/// A decimal literal with `_` between groups of three digits.
fn grouped(v: i64) -> String {
    let digits = v.to_string();
    let mut out = String::new();
    for (i, c) in digits.chars().enumerate() {
        if i > 0 && (digits.len() - i).is_multiple_of(3) {
            out.push('_');
        }
        out.push(c);
    }
    out
}

fn shapes() -> Vec<Shape> {
    let plain = |name, label, repr, variants| Shape {
        name,
        label,
        repr,
        variants,
        prelude: "",
        named_patterns: false,
        debug_only: false,
    };
    vec![
        plain(
            "Dense64",
            "64 variants, `repr(u8)`, dense",
            Some("u8"),
            implicit(64),
        ),
        // Literals in every radix, some with a suffix.
        plain(
            "Sparse64",
            "64 variants, `repr(u8)`, sparse",
            Some("u8"),
            written(&sparse("Sparse64", 64, 256), |i, v| match i % 5 {
                0 => format!("{v}"),
                1 => format!("0x{v:02X}"),
                2 => format!("0b{v:b}"),
                3 => format!("0o{v:o}"),
                _ => format!("{v}_u8"),
            }),
        ),
        plain(
            "Implicit200",
            "200 variants, implicit discriminants",
            None,
            implicit(200),
        ),
        plain(
            "Dense256",
            "256 variants, `repr(u8)`, dense",
            Some("u8"),
            implicit(256),
        ),
        plain(
            "Negative300",
            "300 variants, negative, no repr",
            None,
            written(&(0..300).map(|i| -1 - 3 * i).collect::<Vec<_>>(), |_, v| {
                format!("{v}")
            }),
        ),
        plain("Dense4000", "4,000 variants, dense", None, implicit(4000)),
        plain(
            "Sparse4000",
            "4,000 variants, `repr(u32)`, sparse",
            Some("u32"),
            written(&sparse("Sparse4000", 4000, 1 << 32), |i, v| {
                if i % 2 == 0 {
                    grouped(v)
                } else {
                    format!("{v}u32")
                }
            }),
        ),
        // A constant, a `const fn` call and another enum's cast, in turn.
        Shape {
            name: "ConstExpr100",
            label: "100 variants, constant-expression discriminants",
            repr: Some("i32"),
            variants: written(
                &(0..100).map(|i| 1000 + 7 * i).collect::<Vec<_>>(),
                |i, _| match i % 3 {
                    0 if i == 0 => "BASE".to_string(),
                    0 => format!("BASE + {}", 7 * i),
                    1 => format!("step({i})"),
                    _ => format!("Anchor::At as i32 + {}", 7 * i),
                },
            ),
            prelude: "pub const BASE: i32 = 1000;\n\
                      pub const fn step(i: i32) -> i32 {\n    BASE + 7 * i\n}\n\
                      #[repr(i32)]\npub enum Anchor {\n    At = 1000,\n}\n",
            named_patterns: true,
            debug_only: false,
        },
        plain(
            "Implicit1000",
            "1,000 variants, implicit discriminants",
            None,
            implicit(1000),
        ),
        plain(
            "Implicit10000",
            "10,000 variants, implicit discriminants",
            None,
            implicit(10000),
        ),
        // The debug growth check on sparse values too, where an
        // unoptimised `match` is a chain of compares rather than a table.
        Shape {
            debug_only: true,
            ..plain(
                "Sparse1000",
                "1,000 variants, `repr(u32)`, sparse",
                Some("u32"),
                written(&sparse("Sparse1000", 1000, 1 << 32), |_, v| format!("{v}")),
            )
        },
        Shape {
            debug_only: true,
            ..plain(
                "Sparse10000",
                "10,000 variants, `repr(u32)`, sparse",
                Some("u32"),
                written(&sparse("Sparse10000", 10000, 1 << 32), |_, v| {
                    format!("{v}")
                }),
            )
        },
    ]
}

/// The hand-written `from_ty`: a `match` over the values that fit `ty`
/// (given by its range), `None` for the rest unless the arms cover them all.
fn hand_match(out: &mut String, s: &Shape, ty: &str, min: i128, max: i128) {
    let fits: Vec<usize> = (0..s.variants.len())
        .filter(|&i| (min..=max).contains(&i128::from(s.variants[i].value)))
        .collect();
    if fits.is_empty() {
        writeln!(out, "    #[inline]\n    fn hand_from_{ty}(_: {ty}) -> Option<Self> {{\n        None\n    }}").unwrap();
        return;
    }
    writeln!(
        out,
        "    #[inline]\n    fn hand_from_{ty}(n: {ty}) -> Option<Self> {{"
    )
    .unwrap();
    writeln!(out, "        match n {{").unwrap();
    for &i in &fits {
        if s.named_patterns {
            writeln!(
                out,
                "            {}_{}_{} => Some(Self::V{i}),",
                s.name.to_uppercase(),
                ty.to_uppercase(),
                i
            )
            .unwrap();
        } else {
            writeln!(
                out,
                "            {} => Some(Self::V{i}),",
                s.variants[i].value
            )
            .unwrap();
        }
    }
    if (fits.len() as i128) < max - min + 1 {
        writeln!(out, "            _ => None,").unwrap();
    }
    writeln!(out, "        }}\n    }}").unwrap();
}

fn write_shape(out: &mut String, s: &Shape) {
    out.push_str(s.prelude);
    writeln!(
        out,
        "#[derive(Clone, Copy, PartialEq, Debug, FromPrimitive, ToPrimitive)]"
    )
    .unwrap();
    if let Some(repr) = s.repr {
        writeln!(out, "#[repr({repr})]").unwrap();
    }
    writeln!(out, "pub enum {} {{", s.name).unwrap();
    for (i, v) in s.variants.iter().enumerate() {
        match &v.written {
            Some(w) => writeln!(out, "    V{i} = {w},").unwrap(),
            None => writeln!(out, "    V{i},").unwrap(),
        }
    }
    writeln!(out, "}}\n").unwrap();

    if s.named_patterns {
        for (ty, min, max) in [
            ("i64", i128::from(i64::MIN), i128::from(i64::MAX)),
            ("u64", 0, i128::from(u64::MAX)),
            ("u8", 0, 255),
        ] {
            for (i, v) in s.variants.iter().enumerate() {
                if (min..=max).contains(&i128::from(v.value)) {
                    writeln!(
                        out,
                        "const {}_{}_{i}: {ty} = {}::V{i} as {ty};",
                        s.name.to_uppercase(),
                        ty.to_uppercase(),
                        s.name
                    )
                    .unwrap();
                }
            }
        }
    }

    let list = |f: &dyn Fn(usize, &Variant) -> String| {
        s.variants
            .iter()
            .enumerate()
            .map(|(i, v)| f(i, v))
            .collect::<Vec<_>>()
            .join(", ")
    };
    writeln!(out, "impl Shape for {} {{", s.name).unwrap();
    writeln!(out, "    const LABEL: &'static str = {:?};", s.label).unwrap();
    writeln!(
        out,
        "    const VARIANTS: &'static [Self] = &[{}];",
        list(&|i, _| format!("Self::V{i}"))
    )
    .unwrap();
    writeln!(
        out,
        "    const VALUES: &'static [i64] = &[{}];",
        list(&|i, _| format!("Self::V{i} as i64"))
    )
    .unwrap();
    writeln!(
        out,
        "    const EXPECTED: &'static [i64] = &[{}];",
        list(&|_, v| v.value.to_string())
    )
    .unwrap();
    writeln!(
        out,
        "    #[inline]\n    fn code(self) -> u64 {{\n        self as i64 as u64\n    }}"
    )
    .unwrap();
    for (ty, min, max) in [
        ("i64", i128::from(i64::MIN), i128::from(i64::MAX)),
        ("u64", 0, i128::from(u64::MAX)),
        ("u8", 0, 255),
    ] {
        hand_match(out, s, ty, min, max);
    }
    writeln!(out, "    #[inline]\n    fn hand_to_i64(self) -> Option<i64> {{\n        Some(self as i64)\n    }}").unwrap();
    // What a hand-written ToPrimitive that does not ask `Copy` writes: a
    // `match` on the variant, each arm its discriminant's value.
    writeln!(
        out,
        "    #[inline]\n    fn hand_match_to_i64(&self) -> Option<i64> {{\n        Some(match *self {{"
    )
    .unwrap();
    for (i, v) in s.variants.iter().enumerate() {
        writeln!(out, "            Self::V{i} => {},", v.value).unwrap();
    }
    writeln!(out, "        }})\n    }}").unwrap();
    writeln!(out, "}}\n").unwrap();
}

/// The open enum: the discriminants of `Dense4000` and a catch-all.
fn write_open(out: &mut String) {
    writeln!(
        out,
        "#[derive(Clone, Copy, PartialEq, Debug, FromPrimitive)]"
    )
    .unwrap();
    writeln!(out, "pub enum Open4000 {{").unwrap();
    for i in 0..4000 {
        writeln!(out, "    V{i},").unwrap();
    }
    writeln!(out, "    #[zarn_traits(catch_all)]\n    Other(u16),\n}}\n").unwrap();
    writeln!(out, "impl Open4000 {{").unwrap();
    writeln!(
        out,
        "    #[inline]\n    pub fn hand_from_i64(n: i64) -> Option<Self> {{\n        match n {{"
    )
    .unwrap();
    for i in 0..4000 {
        writeln!(out, "            {i} => Some(Self::V{i}),").unwrap();
    }
    writeln!(
        out,
        "            _ => u16::try_from(n).ok().map(Self::Other),\n        }}\n    }}\n}}"
    )
    .unwrap();
}

fn main() {
    let dir = env::var("OUT_DIR").unwrap();
    let mut shapes_rs = String::new();
    let optimised = env::var("OPT_LEVEL").is_ok_and(|level| level != "0");
    let all: Vec<Shape> = shapes()
        .into_iter()
        .filter(|s| !(s.debug_only && optimised))
        .collect();
    for s in &all {
        write_shape(&mut shapes_rs, s);
    }
    let names: Vec<String> = all
        .iter()
        .map(|s| format!("bench_shape::<{}>", s.name))
        .collect();
    writeln!(
        shapes_rs,
        "/// Every shape's benchmark, in the report's order."
    )
    .unwrap();
    writeln!(
        shapes_rs,
        "pub const SHAPES: &[fn(&Options)] = &[{}];",
        names.join(", ")
    )
    .unwrap();
    fs::write(Path::new(&dir).join("shapes.rs"), shapes_rs).unwrap();
    let mut open_rs = String::new();
    write_open(&mut open_rs);
    fs::write(Path::new(&dir).join("open.rs"), open_rs).unwrap();
    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-changed=src/rng.rs");
}
