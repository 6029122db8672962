//! Replays the committed corpus through both parsers: corpus/slice.rs (items
//! of published crates) and corpus/edge.rs (hand-written items at the edges
//! of the grammar), in every mode. Every disagreement must be listed in
//! KNOWN, and every entry of KNOWN must still disagree, so the list always
//! says exactly where the core's parser and syn part ways.

use std::collections::BTreeSet;

use zarn_oracle::{compare, corpus, tokens_for, Mode, Outcome};

/// (file, item name, mode, class) of each disagreement the parser has today.
/// FINDINGS.md describes each class.
const KNOWN: &[(&str, &str, &str, &str)] = &[];

struct Replay {
    items: usize,
    compared: usize,
    agreed: usize,
    /// (item name, mode, class) and a printable report of each.
    disagreements: Vec<((String, String, String), String)>,
}

fn item_name(item: &syn::Item) -> String {
    match item {
        syn::Item::Struct(s) => s.ident.to_string(),
        syn::Item::Enum(e) => e.ident.to_string(),
        syn::Item::Union(u) => u.ident.to_string(),
        _ => String::new(),
    }
}

fn replay(file: &str) -> Replay {
    let path = format!("{}/corpus/{file}", env!("CARGO_MANIFEST_DIR"));
    let text = std::fs::read_to_string(&path).unwrap_or_else(|e| panic!("{path}: {e}"));
    let (found, unlocated) =
        corpus::items_of(&text).unwrap_or_else(|e| panic!("syn cannot parse {path}: {e}"));
    assert_eq!(unlocated, 0, "items of {file} without source text");
    let mut r = Replay {
        items: found.len(),
        compared: 0,
        agreed: 0,
        disagreements: Vec::new(),
    };
    for f in &found {
        for mode in Mode::ALL {
            let tokens = tokens_for(mode, &f.source, &f.item).expect("the item's source tokenizes");
            r.compared += 1;
            match compare(&tokens, mode == Mode::Source) {
                Outcome::Agree => r.agreed += 1,
                Outcome::Disagree {
                    class,
                    ours,
                    theirs,
                } => {
                    let name = item_name(&f.item);
                    let report = format!(
                        "{file}:{} {name} [{}] {class}\n--- ours\n{ours}--- syn\n{theirs}",
                        f.line,
                        mode.name()
                    );
                    r.disagreements
                        .push(((name, mode.name().to_string(), class), report));
                }
                Outcome::NotAnItem(e) => {
                    panic!("{file}:{}: syn does not read its own item: {e}", f.line)
                }
            }
        }
    }
    proc_macro2::extra::invalidate_current_thread_spans();
    r
}

fn check(file: &str, min_items: usize) {
    let r = replay(file);
    assert!(
        r.items >= min_items,
        "{file} holds {} items, expected at least {min_items}",
        r.items
    );
    assert_eq!(r.compared, r.items * Mode::ALL.len());
    let known: BTreeSet<(String, String, String)> = KNOWN
        .iter()
        .filter(|k| k.0 == file)
        .map(|k| (k.1.to_string(), k.2.to_string(), k.3.to_string()))
        .collect();
    for k in &known {
        eprintln!("known disagreement in {file}: {} [{}] {}", k.0, k.1, k.2);
    }
    let unexpected: Vec<&String> = r
        .disagreements
        .iter()
        .filter(|(k, _)| !known.contains(k))
        .map(|(_, report)| report)
        .collect();
    let seen: BTreeSet<(String, String, String)> =
        r.disagreements.iter().map(|(k, _)| k.clone()).collect();
    let fixed: Vec<_> = known.difference(&seen).collect();
    eprintln!(
        "{file}: {} items, {} comparisons, {} agree, {} disagree ({} known)",
        r.items,
        r.compared,
        r.agreed,
        r.compared - r.agreed,
        known.len()
    );
    assert!(
        unexpected.is_empty(),
        "{} new disagreement(s) in {file}:\n{}",
        unexpected.len(),
        unexpected
            .iter()
            .map(|s| s.as_str())
            .collect::<Vec<_>>()
            .join("\n")
    );
    assert!(
        fixed.is_empty(),
        "these known disagreements of {file} are gone; remove them from KNOWN and FINDINGS.md: {fixed:?}"
    );
}

#[test]
fn corpus_slice_agrees() {
    check("slice.rs", 400);
}

#[test]
fn edge_cases_agree_but_for_the_known_ones() {
    check("edge.rs", 80);
}
