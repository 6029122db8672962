//! The timing harness: two contenders on the same inputs, in interleaved
//! rounds, timed with `Instant`, reported as nanoseconds per call (the
//! fastest round and the median).

use std::hint::black_box;
use std::time::{Duration, Instant};

pub struct Options {
    /// Interleaved rounds per case.
    pub rounds: usize,
    /// The time one round of one contender aims at.
    pub target: Duration,
    /// Only the cases whose "label: method" contains this text.
    pub filter: Option<String>,
    /// Tab-separated lines for bench/bench.py instead of the table.
    pub tsv: bool,
}

impl Options {
    pub fn wants(&self, label: &str, method: &str) -> bool {
        self.filter
            .as_deref()
            .is_none_or(|f| format!("{label}: {method}").contains(f))
    }
}

/// Nanoseconds per call.
pub struct Figures {
    pub fastest: f64,
    pub median: f64,
}

/// A contender: `f(p, reps)` converts the first `p` inputs `reps` times
/// over and returns a checksum of the results, which the harness keeps from
/// the optimiser.
pub type Contender<'a> = &'a mut dyn FnMut(usize, usize) -> u64;

/// The fewest inputs a round converts: where a call takes milliseconds (a
/// debug build's slow form) a round takes longer than the target rather
/// than measure a handful of inputs.
const MIN_INPUTS: usize = 64;

fn time(f: &mut dyn FnMut(usize, usize) -> u64, p: usize, reps: usize) -> Duration {
    let start = Instant::now();
    black_box(f(black_box(p), black_box(reps)));
    start.elapsed()
}

/// Seconds per call, from a pass over a prefix that grows until it takes a
/// tenth of the target or covers all `len` inputs.
fn estimate(f: &mut dyn FnMut(usize, usize) -> u64, len: usize, target: Duration) -> f64 {
    let mut p = 1;
    loop {
        let t = time(f, p, 1);
        if t * 10 >= target || p == len {
            return t.as_secs_f64().max(1e-9) / p as f64;
        }
        p = (p * 4).min(len);
    }
}

fn figures(mut ns: Vec<f64>) -> Figures {
    ns.sort_by(|a, b| a.partial_cmp(b).unwrap());
    let n = ns.len();
    let median = if n % 2 == 1 {
        ns[n / 2]
    } else {
        (ns[n / 2 - 1] + ns[n / 2]) / 2.0
    };
    Figures {
        fastest: ns[0],
        median,
    }
}

/// Times `ours` and `reference` on the same `len` inputs in `opts.rounds`
/// rounds, one of each per round, the one that goes first alternating, so
/// that a change of the machine's load or of the clock falls on both alike.
/// Both convert the same prefix of the inputs (all of them, unless the
/// slower one would take far longer than the target), each as many times
/// over as fills the target; over that prefix their checksums must agree.
/// Returns the fastest and median ns per call of each, and the number of
/// inputs converted.
pub fn compare(
    opts: &Options,
    what: &str,
    len: usize,
    ours: Contender,
    reference: Contender,
) -> (Figures, Figures, usize) {
    let per_call = [
        estimate(ours, len, opts.target),
        estimate(reference, len, opts.target),
    ];
    let slowest = per_call[0].max(per_call[1]);
    let p = ((opts.target.as_secs_f64() / slowest) as usize).clamp(MIN_INPUTS.min(len), len);
    assert_eq!(ours(p, 1), reference(p, 1), "{what}: the answers differ");
    let reps = per_call.map(|e| ((opts.target.as_secs_f64() / (e * p as f64)) as usize).max(1));
    let mut ns = [Vec::new(), Vec::new()];
    for round in 0..opts.rounds {
        for k in 0..2 {
            let side = (k + round) % 2;
            let f: &mut dyn FnMut(usize, usize) -> u64 = if side == 0 {
                &mut *ours
            } else {
                &mut *reference
            };
            let t = time(f, p, reps[side]);
            ns[side].push(t.as_secs_f64() * 1e9 / (p * reps[side]) as f64);
        }
    }
    let [a, b] = ns;
    (figures(a), figures(b), p)
}

/// Converts the first `p` inputs `reps` times over with `pass`, the
/// inputs through `black_box` so that the code under test cannot know
/// them; the sum of the passes' checksums.
pub fn passes<T>(inputs: &[T], p: usize, reps: usize, mut pass: impl FnMut(&[T]) -> u64) -> u64 {
    let mut sum = 0u64;
    for _ in 0..reps {
        sum = sum.wrapping_add(pass(black_box(&inputs[..p])));
    }
    sum
}

/// Below this, a time per call says that the loop was folded into a few
/// instructions for all its calls, and a ratio to it means nothing.
pub const FOLDED_NS: f64 = 0.05;

fn ratio(a: f64, b: f64) -> f64 {
    a.max(FOLDED_NS) / b.max(FOLDED_NS)
}

/// Prints one comparison: a line of the table, or a tab-separated record
/// (`group`, case, method, ours fastest, ours median, reference fastest,
/// reference median, the reference's name, the inputs converted).
pub fn report(
    opts: &Options,
    group: &str,
    label: &str,
    method: &str,
    reference: &str,
    (ours, theirs, p): (Figures, Figures, usize),
) {
    if opts.tsv {
        println!(
            "{group}\t{label}\t{method}\t{:.4}\t{:.4}\t{:.4}\t{:.4}\t{reference}\t{p}",
            ours.fastest, ours.median, theirs.fastest, theirs.median
        );
    } else {
        println!("{:<52} {:<20} {:>10} {:>10} {:>10} {:>10} {:>8.2}x {:>8.2}x  ({reference}, {p} inputs)",
                 label, method, ns(ours.fastest), ns(ours.median), ns(theirs.fastest),
                 ns(theirs.median), ratio(ours.fastest, theirs.fastest),
                 ratio(ours.median, theirs.median));
    }
}

pub fn header(opts: &Options) {
    if !opts.tsv {
        println!(
            "{:<52} {:<20} {:>10} {:>10} {:>10} {:>10} {:>9} {:>9}",
            "case", "method", "ours", "(median)", "reference", "(median)", "ratio", "(med.)"
        );
    }
}

fn ns(x: f64) -> String {
    if x < FOLDED_NS {
        "folded".to_string()
    } else if x >= 1e6 {
        format!("{:.2} ms", x / 1e6)
    } else if x >= 1e3 {
        format!("{:.2} µs", x / 1e3)
    } else {
        format!("{x:.2} ns")
    }
}
