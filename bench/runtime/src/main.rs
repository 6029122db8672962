//! The run time of the code that the derives generate, against the code a
//! careful user writes by hand, in one binary: enums (each derived
//! conversion against a `match` on the same values), newtypes (through
//! generic functions, against the inner type), and with the `catch-all`
//! feature an open enum. Built in release and in debug by bench/bench.py
//! (`bench/run.sh --only runtime`), or by hand:
//!
//!     cargo run --release --manifest-path bench/runtime/Cargo.toml -- [OPTIONS]
//!
//! Options: `--rounds N` (interleaved rounds per case; 15 in release, 7 in
//! debug), `--target-ms X` (the time of one round of one contender; 2),
//! `--only TEXT` (the cases whose "case: method" contains TEXT), `--tsv`
//! (tab-separated records for bench/bench.py).
//!
//! Every comparison first checks that both contenders give the same answers
//! on its inputs; a benchmark of different work would mean nothing.

mod enums;
mod harness;
mod newtypes;
#[cfg(feature = "catch-all")]
mod open;
mod rng;

use std::time::Duration;

use harness::Options;

fn main() {
    let mut opts = Options {
        rounds: if cfg!(debug_assertions) { 7 } else { 15 },
        target: Duration::from_millis(2),
        filter: None,
        tsv: false,
    };
    let mut args = std::env::args().skip(1);
    while let Some(arg) = args.next() {
        let mut value = || args.next().unwrap_or_else(|| panic!("{arg} needs a value"));
        match arg.as_str() {
            "--rounds" => opts.rounds = value().parse().expect("--rounds: a number"),
            "--target-ms" => {
                let ms: f64 = value().parse().expect("--target-ms: a number");
                opts.target = Duration::from_secs_f64(ms / 1e3);
            }
            "--only" => opts.filter = Some(value()),
            "--tsv" => opts.tsv = true,
            _ => panic!("unknown option {arg} (see the top of bench/runtime/src/main.rs)"),
        }
    }
    assert!(opts.rounds > 0, "--rounds must be at least 1");
    if !opts.tsv {
        let build = if cfg!(debug_assertions) {
            "debug"
        } else {
            "release"
        };
        println!(
            "{build} build, {} interleaved rounds; ns per call, fastest and median",
            opts.rounds
        );
    }
    harness::header(&opts);
    for shape in enums::SHAPES {
        shape(&opts);
    }
    #[cfg(feature = "catch-all")]
    open::bench_open(&opts);
    newtypes::bench_newtypes(&opts);
}
