//! zarn-oracle: compares the core's item parser with syn on every struct,
//! enum and union of a corpus of crates.
//!
//!     zarn-oracle --corpus DIR [--threads N] [--examples DIR]
//!                 [--write-slice FILE] [--max-examples K]

use std::collections::{BTreeMap, BTreeSet};
use std::fs;
use std::panic::{self, AssertUnwindSafe};
use std::path::{Path, PathBuf};
use std::process::ExitCode;
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;

use zarn_oracle::corpus::{self, Crate};
use zarn_oracle::slice::{self, Candidate};
use zarn_oracle::{compare, dump, tokens_for, Mode, Outcome};

struct Options {
    corpus: PathBuf,
    threads: usize,
    examples: Option<PathBuf>,
    write_slice: Option<PathBuf>,
    max_examples: usize,
}

fn usage() -> ! {
    eprintln!(
        "usage: zarn-oracle --corpus DIR [--threads N] [--examples DIR] \
         [--write-slice FILE] [--max-examples K]"
    );
    std::process::exit(2)
}

fn options() -> Options {
    let mut o = Options {
        corpus: PathBuf::new(),
        threads: std::thread::available_parallelism()
            .map(|n| n.get())
            .unwrap_or(2),
        examples: None,
        write_slice: None,
        max_examples: 3,
    };
    let mut args = std::env::args().skip(1);
    let mut have_corpus = false;
    while let Some(a) = args.next() {
        let mut value = || args.next().unwrap_or_else(|| usage());
        match a.as_str() {
            "--corpus" => {
                o.corpus = value().into();
                have_corpus = true;
            }
            "--threads" => o.threads = value().parse().unwrap_or_else(|_| usage()),
            "--examples" => o.examples = Some(value().into()),
            "--write-slice" => o.write_slice = Some(value().into()),
            "--max-examples" => o.max_examples = value().parse().unwrap_or_else(|_| usage()),
            _ => usage(),
        }
    }
    if !have_corpus {
        usage();
    }
    o.threads = o.threads.max(1);
    o
}

/// One disagreement, with where it came from.
struct Case {
    mode: Mode,
    class: String,
    origin: String,
    source: String,
    ours: String,
    theirs: String,
}

#[derive(Default)]
struct FileResult {
    path: String,
    parsed: bool,
    items: [usize; 3], // struct, enum, union
    unlocated: usize,
    compared: BTreeMap<Mode, usize>,
    agreed: BTreeMap<Mode, usize>,
    not_items: Vec<String>,
    cases: Vec<Case>,
    candidates: Vec<Candidate>,
    panicked: Option<String>,
}

fn run_file(krate: &Crate, path: &Path, want_slice: bool, slice_exclude: &[String]) -> FileResult {
    let mut r = FileResult {
        path: path.display().to_string(),
        ..FileResult::default()
    };
    let Ok(text) = fs::read_to_string(path) else {
        return r;
    };
    let rel = path
        .strip_prefix(&krate.dir)
        .unwrap_or(path)
        .display()
        .to_string();
    let outcome = panic::catch_unwind(AssertUnwindSafe(|| {
        let (found, unlocated) = match corpus::items_of(&text) {
            Ok(x) => x,
            Err(_) => return,
        };
        r.parsed = true;
        r.unlocated = unlocated;
        for f in found {
            match &f.item {
                syn::Item::Struct(_) => r.items[0] += 1,
                syn::Item::Enum(_) => r.items[1] += 1,
                _ => r.items[2] += 1,
            }
            let origin = format!(
                "{}-{} ({}) {}:{}",
                krate.name, krate.version, krate.license, rel, f.line
            );
            let mut classes = BTreeSet::new();
            for mode in Mode::ALL {
                let tokens = match tokens_for(mode, &f.source, &f.item) {
                    Ok(t) => t,
                    Err(e) => {
                        r.not_items.push(format!("{origin} [{}]: {e}", mode.name()));
                        continue;
                    }
                };
                *r.compared.entry(mode).or_default() += 1;
                match compare(&tokens, mode == Mode::Source) {
                    Outcome::Agree => *r.agreed.entry(mode).or_default() += 1,
                    Outcome::Disagree {
                        class,
                        ours,
                        theirs,
                    } => {
                        classes.insert(class.clone());
                        r.cases.push(Case {
                            mode,
                            class,
                            origin: origin.clone(),
                            source: f.source.clone(),
                            ours,
                            theirs,
                        });
                    }
                    Outcome::NotAnItem(e) => {
                        r.not_items.push(format!("{origin} [{}]: {e}", mode.name()))
                    }
                }
            }
            if want_slice
                && corpus::quotable(&krate.license)
                && f.source.len() <= 2000
                && !slice::mentions(&f.source, slice_exclude)
                && !slice::mentions(&origin, slice_exclude)
            {
                if let Some(d) = dump::syn_dump(&f.item, false) {
                    r.candidates.push(Candidate {
                        origin,
                        source: f.source.clone(),
                        features: slice::features(&d),
                        classes,
                    });
                }
            }
        }
    }));
    if let Err(e) = outcome {
        let msg = e
            .downcast_ref::<String>()
            .cloned()
            .or_else(|| e.downcast_ref::<&str>().map(|s| s.to_string()))
            .unwrap_or_default();
        r.panicked = Some(format!("{}: {msg}", path.display()));
    }
    proc_macro2::extra::invalidate_current_thread_spans();
    r
}

fn pct(a: usize, b: usize) -> String {
    if b == 0 {
        "-".into()
    } else {
        format!("{:.3}%", 100.0 * a as f64 / b as f64)
    }
}

fn main() -> ExitCode {
    let o = options();
    let (crates, skipped) = match corpus::crates(&o.corpus) {
        Ok(x) => x,
        Err(e) => {
            eprintln!("cannot read {}: {e}", o.corpus.display());
            return ExitCode::from(2);
        }
    };
    let mut files = Vec::new();
    for (i, c) in crates.iter().enumerate() {
        for f in corpus::rust_files(&c.dir) {
            files.push((i, f));
        }
    }
    let want_slice = o.write_slice.is_some();
    // Words the slice must not contain (comma-separated, any case): items
    // whose text or origin holds one are never chosen.
    let slice_exclude: Vec<String> = std::env::var("ZARN_ORACLE_SLICE_EXCLUDE")
        .unwrap_or_default()
        .split(',')
        .map(|w| w.trim().to_ascii_lowercase())
        .filter(|w| !w.is_empty())
        .collect();
    let next = AtomicUsize::new(0);
    let results: Mutex<Vec<(usize, FileResult)>> = Mutex::new(Vec::new());
    std::thread::scope(|s| {
        for _ in 0..o.threads {
            std::thread::Builder::new()
                .stack_size(256 << 20)
                .spawn_scoped(s, || loop {
                    let k = next.fetch_add(1, Ordering::Relaxed);
                    let Some((ci, path)) = files.get(k) else {
                        break;
                    };
                    let r = run_file(&crates[*ci], path, want_slice, &slice_exclude);
                    results.lock().unwrap().push((*ci, r));
                })
                .expect("spawn a worker");
        }
    });
    let results = results.into_inner().unwrap();

    let mut parsed = 0;
    let mut items = [0usize; 3];
    let mut unlocated = 0;
    let mut compared: BTreeMap<Mode, usize> = BTreeMap::new();
    let mut agreed: BTreeMap<Mode, usize> = BTreeMap::new();
    let mut not_items = Vec::new();
    let mut panics = Vec::new();
    let mut cases: Vec<Case> = Vec::new();
    let mut candidates = Vec::new();
    let mut crates_with_items = BTreeSet::new();
    let mut per_crate: BTreeMap<usize, usize> = BTreeMap::new();
    let mut unparsed = Vec::new();
    for (ci, r) in results {
        parsed += r.parsed as usize;
        if !r.parsed {
            unparsed.push(r.path.clone());
        }
        *per_crate.entry(ci).or_default() += r.items.iter().sum::<usize>();
        for (total, n) in items.iter_mut().zip(r.items) {
            *total += n;
        }
        if r.items.iter().sum::<usize>() > 0 {
            crates_with_items.insert(ci);
        }
        unlocated += r.unlocated;
        for (m, n) in r.compared {
            *compared.entry(m).or_default() += n;
        }
        for (m, n) in r.agreed {
            *agreed.entry(m).or_default() += n;
        }
        not_items.extend(r.not_items);
        panics.extend(r.panicked);
        cases.extend(r.cases);
        candidates.extend(r.candidates);
    }
    cases.sort_by(|a, b| {
        (a.class.as_str(), a.source.len(), &a.origin).cmp(&(
            b.class.as_str(),
            b.source.len(),
            &b.origin,
        ))
    });

    let total_items: usize = items.iter().sum();
    let total_compared: usize = compared.values().sum();
    let total_agreed: usize = agreed.values().sum();
    println!("parser: sources digest {}", zarn_oracle::CORE_DIGEST);
    println!(
        "crates: {} read ({} with items), {} left unread by name",
        crates.len(),
        crates_with_items.len(),
        skipped.len()
    );
    if !skipped.is_empty() {
        println!("  left unread: {}", skipped.join(", "));
    }
    println!(
        "files: {} read, {} syn cannot parse",
        files.len(),
        files.len() - parsed
    );
    for u in unparsed.iter().take(10) {
        println!("  syn cannot parse {u}");
    }
    println!(
        "items: {total_items} ({} struct, {} enum, {} union); {unlocated} without source text",
        items[0], items[1], items[2]
    );
    let mut biggest: Vec<(usize, usize)> = per_crate
        .iter()
        .filter(|(_, n)| **n > 0)
        .map(|(c, n)| (*n, *c))
        .collect();
    biggest.sort_by(|a, b| b.cmp(a));
    let top: Vec<String> = biggest
        .iter()
        .take(8)
        .map(|(n, c)| format!("{}-{} {n}", crates[*c].name, crates[*c].version))
        .collect();
    println!("  most items: {}", top.join(", "));
    let rest: usize = biggest.iter().skip(8).map(|(n, _)| n).sum();
    println!(
        "  items outside those {}: {rest} from {} crates",
        top.len(),
        biggest.len().saturating_sub(8)
    );
    for m in Mode::ALL {
        let c = compared.get(&m).copied().unwrap_or(0);
        let a = agreed.get(&m).copied().unwrap_or(0);
        println!(
            "  {:<9} compared {c}, agree {a} ({}), disagree {}",
            m.name(),
            pct(a, c),
            c - a
        );
    }
    println!(
        "total: compared {total_compared}, agree {total_agreed} ({}), disagree {}",
        pct(total_agreed, total_compared),
        total_compared - total_agreed
    );
    let rejections = cases
        .iter()
        .filter(|c| c.class.starts_with("rejected"))
        .count();
    println!("false rejections (the core rejects what syn accepts): {rejections}");
    if !not_items.is_empty() {
        println!(
            "token streams syn does not read as an item: {}",
            not_items.len()
        );
        for n in not_items.iter().take(5) {
            println!("  {n}");
        }
    }
    if !panics.is_empty() {
        println!("files whose reading panicked: {}", panics.len());
        for p in panics.iter().take(5) {
            println!("  {p}");
        }
    }

    let mut by_class: BTreeMap<&str, Vec<&Case>> = BTreeMap::new();
    for c in &cases {
        by_class.entry(c.class.as_str()).or_default().push(c);
    }
    if !by_class.is_empty() {
        println!("\ndisagreements by class:");
    }
    for (class, list) in &by_class {
        let mut per_mode: BTreeMap<Mode, usize> = BTreeMap::new();
        let mut distinct = BTreeSet::new();
        for c in list {
            *per_mode.entry(c.mode).or_default() += 1;
            distinct.insert(&c.origin);
        }
        let modes: Vec<String> = per_mode
            .iter()
            .map(|(m, n)| format!("{} {n}", m.name()))
            .collect();
        println!(
            "\n== {class}: {} ({} items; {})",
            list.len(),
            distinct.len(),
            modes.join(", ")
        );
        for c in list.iter().take(o.max_examples) {
            println!("-- [{}] {}", c.mode.name(), c.origin);
            let src: String = c.source.chars().take(600).collect();
            println!("{src}");
            print_diff(&c.ours, &c.theirs);
        }
    }

    if let Some(dir) = &o.examples {
        let _ = fs::create_dir_all(dir);
        for (class, list) in &by_class {
            let name: String = class
                .chars()
                .map(|c| {
                    if c.is_ascii_alphanumeric() || c == '.' {
                        c
                    } else {
                        '_'
                    }
                })
                .take(80)
                .collect();
            let mut text = String::new();
            for c in list {
                text.push_str(&format!(
                    "// [{}] {}\n{}\n/* ours:\n{}\n   syn:\n{}\n*/\n\n",
                    c.mode.name(),
                    c.origin,
                    c.source,
                    c.ours,
                    c.theirs
                ));
            }
            let _ = fs::write(dir.join(format!("{name}.rs")), text);
        }
        println!("\nevery disagreement written under {}", dir.display());
    }

    if let Some(path) = &o.write_slice {
        let all_shapes: BTreeSet<String> = candidates
            .iter()
            .flat_map(|c| c.features.iter().cloned())
            .collect();
        let chosen = slice::choose(candidates, 2, 3, 1000);
        let shapes: BTreeSet<&String> = chosen.iter().flat_map(|c| c.features.iter()).collect();
        println!(
            "\nslice: {} of {} shapes covered",
            shapes.len(),
            all_shapes.len()
        );
        let text = slice::write(&chosen);
        if let Err(e) = fs::write(path, text) {
            eprintln!("cannot write {}: {e}", path.display());
            return ExitCode::from(2);
        }
        let crates: BTreeSet<&str> = chosen
            .iter()
            .map(|c| c.origin.split(' ').next().unwrap_or(""))
            .collect();
        println!(
            "\nslice: {} items from {} crates written to {}",
            chosen.len(),
            crates.len(),
            path.display()
        );
    }

    if total_compared == total_agreed {
        ExitCode::SUCCESS
    } else {
        ExitCode::from(1)
    }
}

/// The lines on which the two dumps differ.
fn print_diff(ours: &str, theirs: &str) {
    let a: Vec<&str> = ours.lines().collect();
    let b: Vec<&str> = theirs.lines().collect();
    let mut shown = 0;
    for i in 0..a.len().max(b.len()) {
        let (x, y) = (a.get(i).copied(), b.get(i).copied());
        if x != y {
            println!("   ours: {}", x.unwrap_or("<none>"));
            println!("   syn:  {}", y.unwrap_or("<none>"));
            shown += 1;
            if shown == 3 {
                break;
            }
        }
    }
}
