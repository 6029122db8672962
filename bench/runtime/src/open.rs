//! The open enum: 4,000 unit variants and a catch-all that keeps the value
//! (`#[zarn_traits(catch_all)] Other(u16)`). Its derived `from_i64` against
//! the field-less form of the same discriminants (`Dense4000`) and against
//! the hand-written `match`. Every result goes through `black_box`, the one
//! consumer that fits both enums.

use std::hint::black_box;

use zarn_derive::FromPrimitive;
use zarn_traits::FromPrimitive;

use crate::enums::Dense4000;
use crate::harness::{compare, passes, report, Options};
use crate::rng::Rng;

include!(concat!(env!("OUT_DIR"), "/open.rs"));

#[inline(never)]
fn keep<R>(f: impl Fn(i64) -> Option<R>, inputs: &[i64]) -> u64 {
    for &n in inputs {
        black_box(f(n));
    }
    inputs.len() as u64
}

pub fn bench_open(opts: &Options) {
    let label = "4,000 variants and `catch_all` `Other(u16)`";
    let method = "from_i64";
    if !opts.wants(label, method) {
        return;
    }
    // Half unit variants; a quarter kept by the catch-all; a quarter that
    // `u16` cannot hold.
    let mut rng = Rng::for_name("open");
    let inputs: Vec<i64> = (0..4096)
        .map(|_| match rng.below(4) {
            0 | 1 => rng.below(4000) as i64,
            2 => 4000 + rng.below(65_536 - 4000) as i64,
            _ => rng.next_u64() as i64 | 1 << 20,
        })
        .collect();
    for &n in &inputs {
        assert_eq!(
            Open4000::from_i64(n),
            Open4000::hand_from_i64(n),
            "open: from_i64({n})"
        );
    }
    let i = &inputs;
    report(
        opts,
        "open",
        label,
        method,
        "field-less form, derived",
        compare(
            opts,
            label,
            i.len(),
            &mut |p, r| passes(i, p, r, |x| keep(Open4000::from_i64, x)),
            &mut |p, r| passes(i, p, r, |x| keep(Dense4000::from_i64, x)),
        ),
    );
    report(
        opts,
        "open",
        label,
        method,
        "hand-written match",
        compare(
            opts,
            label,
            i.len(),
            &mut |p, r| passes(i, p, r, |x| keep(Open4000::from_i64, x)),
            &mut |p, r| passes(i, p, r, |x| keep(Open4000::hand_from_i64, x)),
        ),
    );
}
