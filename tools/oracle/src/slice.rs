//! The committed corpus slice: a few hundred items chosen to cover many
//! shapes, each preceded by a comment that numbers it and names its origin.
//!
//! ```text
//! // slice item 17: serde-1.0.219 (MIT OR Apache-2.0) src/de/mod.rs:1203
//! pub enum Unexpected<'a> { ... }
//! ```

use std::collections::{BTreeMap, BTreeSet};

/// Attribute paths common enough to be shapes of their own.
const KNOWN_PATHS: &[&str] = &[
    "doc",
    "derive",
    "repr",
    "cfg",
    "cfg_attr",
    "allow",
    "deny",
    "warn",
    "non_exhaustive",
    "must_use",
    "deprecated",
    "serde",
    "default",
    "rustfmt :: skip",
    "zarn_traits",
];

const KEYWORDS: &[&str] = &[
    "dyn", "impl", "fn", "unsafe", "extern", "for", "mut", "const", "Self", "self", "crate",
    "super", "where", "as", "if", "match", "move", "static", "pub", "in", "union", "struct",
    "enum", "type", "async", "await",
];

fn bucket(n: usize) -> &'static str {
    match n {
        0 => "0",
        1 => "1",
        2..=5 => "2-5",
        6..=32 => "6-32",
        _ => "33+",
    }
}

/// The shapes an item shows, read off its dump: which facts it has and which
/// kinds of token appear in its token ranges.
pub fn features(dump: &str) -> BTreeSet<String> {
    let mut out = BTreeSet::new();
    for line in dump.lines() {
        let (key, value) = line.split_once(' ').unwrap_or((line, ""));
        let key: String = key
            .split('.')
            .map(|p| {
                if p.bytes().all(|b| b.is_ascii_digit()) {
                    "N"
                } else {
                    p
                }
            })
            .collect::<Vec<_>>()
            .join(".");
        let last = key.rsplit('.').next().unwrap_or("");
        match last {
            "fields" => {
                let mut it = value.split(' ');
                let kind = it.next().unwrap_or("");
                let n = it.next().and_then(|n| n.parse().ok()).unwrap_or(0);
                out.insert(format!("{key}={kind}/{}", bucket(n)));
            }
            "variants" => {
                out.insert(format!("variants={}", bucket(value.parse().unwrap_or(0))));
            }
            "path" => {
                let p = if KNOWN_PATHS.contains(&value) {
                    value
                } else {
                    "other"
                };
                out.insert(format!("{key}={p}"));
            }
            "form" | "zarn_traits" | "value_is_str" | "body" => {
                out.insert(format!("{key}={value}"));
            }
            "name" => {
                if value.starts_with("r#") {
                    out.insert(format!("{key}:raw"));
                }
            }
            "str" => {
                if value.contains("\\x") {
                    out.insert(format!("{key}:escaped"));
                }
            }
            _ => {
                if value.is_empty() {
                    continue;
                }
                out.insert(key.clone());
                for t in value.split(' ') {
                    let f = if t.starts_with("r#") {
                        "raw".to_string()
                    } else if KEYWORDS.contains(&t)
                        || (t.len() == 1 && t.bytes().all(|b| b.is_ascii_punctuation()))
                    {
                        t.to_string()
                    } else if t.starts_with(|c: char| c.is_ascii_digit()) {
                        "lit-number".to_string()
                    } else if t.starts_with('"') || t.starts_with("r\"") || t.starts_with("r#\"") {
                        "lit-str".to_string()
                    } else if t.starts_with('\'') || t.starts_with("b'") {
                        "lit-char".to_string()
                    } else if t.starts_with("b\"") || t.starts_with("br") || t.starts_with("c\"") {
                        "lit-bytes".to_string()
                    } else {
                        continue;
                    };
                    out.insert(format!("{key}:{f}"));
                }
            }
        }
    }
    out
}

/// Whether `text` holds one of `words` (lowercase), in any case, even inside
/// another word.
pub fn mentions(text: &str, words: &[String]) -> bool {
    if words.is_empty() {
        return false;
    }
    let lower = text.to_ascii_lowercase();
    words.iter().any(|w| lower.contains(w.as_str()))
}

/// A candidate for the slice.
pub struct Candidate {
    pub origin: String,
    pub source: String,
    pub features: BTreeSet<String>,
    /// Disagreement classes the item shows; such items are always taken.
    pub classes: BTreeSet<String>,
}

/// Shortest first, an item is taken while it shows a shape that fewer than
/// `per_shape` taken items show, or a disagreement class fewer than
/// `per_class` taken items show, up to `limit` items.
pub fn choose(
    mut candidates: Vec<Candidate>,
    per_shape: usize,
    per_class: usize,
    limit: usize,
) -> Vec<Candidate> {
    candidates.sort_by(|a, b| {
        a.source
            .len()
            .cmp(&b.source.len())
            .then(a.origin.cmp(&b.origin))
    });
    let mut shapes: BTreeMap<String, usize> = BTreeMap::new();
    let mut classes: BTreeMap<String, usize> = BTreeMap::new();
    let mut taken = Vec::new();
    // Disagreements first, so that every class is represented.
    let (dis, rest): (Vec<_>, Vec<_>) = candidates.into_iter().partition(|c| !c.classes.is_empty());
    for c in dis.into_iter().chain(rest) {
        if taken.len() == limit {
            break;
        }
        let new_class = c
            .classes
            .iter()
            .any(|k| classes.get(k).copied().unwrap_or(0) < per_class);
        let new_shape = c
            .features
            .iter()
            .any(|f| shapes.get(f).copied().unwrap_or(0) < per_shape);
        if !(new_class || new_shape) {
            continue;
        }
        for f in &c.features {
            *shapes.entry(f.clone()).or_default() += 1;
        }
        for k in &c.classes {
            *classes.entry(k.clone()).or_default() += 1;
        }
        taken.push(c);
    }
    taken
}

pub const HEADER: &str = "\
// A slice of the oracle's corpus: items extracted from published crates
// under the MIT or Apache-2.0 license (each item names its crate, license
// and file), chosen by `zarn-oracle --write-slice` to cover many shapes.
// Read by tests/slice.rs; never compiled. Generated: edit by regenerating.
";

pub fn write(items: &[Candidate]) -> String {
    let mut out = String::from(HEADER);
    for (i, c) in items.iter().enumerate() {
        out.push_str(&format!("\n// slice item {}: {}\n", i + 1, c.origin));
        out.push_str(&c.source);
        out.push('\n');
    }
    out
}

/// (line, id) of each `// slice item N:` comment, in order.
pub fn item_marks(text: &str) -> Vec<(usize, usize)> {
    text.lines()
        .enumerate()
        .filter_map(|(i, l)| {
            let rest = l.strip_prefix("// slice item ")?;
            let id = rest.split(':').next()?.parse().ok()?;
            Some((i + 1, id))
        })
        .collect()
}

/// The id of the slice item that holds `line`.
pub fn item_at(marks: &[(usize, usize)], line: usize) -> Option<usize> {
    marks
        .iter()
        .take_while(|(l, _)| *l < line)
        .last()
        .map(|(_, id)| *id)
}
