//! The corpus: a directory of unpacked crates (`cargo vendor
//! --versioned-dirs` output), each crate's `.rs` files, and every struct,
//! enum and union syn finds in them at any depth.

use std::fs;
use std::path::{Path, PathBuf};

use syn::spanned::Spanned;
use syn::visit::Visit;

/// The words that mark a crate about numbers (numeric-words.txt).
fn numeric_word(word: &str) -> bool {
    include_str!("../numeric-words.txt")
        .lines()
        .any(|w| !w.starts_with('#') && w == word)
}

/// Whether the corpus must leave a crate unread, by its name: a derive
/// crate, a name with `num` anywhere but in `enum`, or a word of the name
/// that marks a crate about numbers (fetch-corpus.sh refuses to download
/// these in the first place).
pub fn excluded(name: &str) -> bool {
    let n = name.to_ascii_lowercase();
    let num_outside_enum = n.match_indices("num").any(|(i, _)| !n[..i].ends_with('e'));
    n.contains("derive") || num_outside_enum || n.split(['-', '_']).any(numeric_word)
}

/// Whether a manifest marks its crate as about numbers: a keyword or
/// category (`mathematics`, `no-std::no-alloc` split at `:` and `-`) that is
/// a numeric word.
pub fn numeric_manifest(toml: &str) -> bool {
    for line in toml.lines() {
        let line = line.trim();
        let Some(rest) = line
            .strip_prefix("keywords")
            .or_else(|| line.strip_prefix("categories"))
        else {
            continue;
        };
        let words = rest.split(|c: char| !c.is_ascii_alphanumeric());
        if words
            .map(|w| w.to_ascii_lowercase())
            .any(|w| numeric_word(&w))
        {
            return true;
        }
    }
    false
}

/// `md-5-0.10.6` -> (`md-5`, `0.10.6`): the version is the first `-`-suffix
/// that starts like `1.2.3`.
pub fn split_versioned(dir: &str) -> (&str, &str) {
    for (i, _) in dir.match_indices('-') {
        let rest = &dir[i + 1..];
        let mut parts = rest.splitn(3, '.');
        let numeric = |p: Option<&str>| {
            p.map(|p| {
                let digits = p.bytes().take_while(u8::is_ascii_digit).count();
                digits > 0
            })
            .unwrap_or(false)
        };
        let (a, b, c) = (parts.next(), parts.next(), parts.next());
        if a.map(|a| a.bytes().all(|x| x.is_ascii_digit()) && !a.is_empty())
            .unwrap_or(false)
            && b.map(|b| b.bytes().all(|x| x.is_ascii_digit()) && !b.is_empty())
                .unwrap_or(false)
            && numeric(c)
        {
            return (&dir[..i], rest);
        }
    }
    (dir, "")
}

#[derive(Debug, Clone)]
pub struct Crate {
    pub dir: PathBuf,
    pub name: String,
    pub version: String,
    pub license: String,
}

/// The crates of a corpus directory, sorted, and the names left unread.
pub fn crates(root: &Path) -> std::io::Result<(Vec<Crate>, Vec<String>)> {
    let mut out = Vec::new();
    let mut skipped = Vec::new();
    for entry in fs::read_dir(root)? {
        let entry = entry?;
        if !entry.file_type()?.is_dir() {
            continue;
        }
        let dirname = entry.file_name().to_string_lossy().into_owned();
        let (name, version) = split_versioned(&dirname);
        let manifest = fs::read_to_string(entry.path().join("Cargo.toml")).unwrap_or_default();
        if excluded(name) || numeric_manifest(&manifest) {
            skipped.push(dirname.clone());
            continue;
        }
        let license = manifest_license(&manifest).unwrap_or_default();
        out.push(Crate {
            dir: entry.path(),
            name: name.to_string(),
            version: version.to_string(),
            license,
        });
    }
    out.sort_by(|a, b| a.dir.cmp(&b.dir));
    skipped.sort();
    Ok((out, skipped))
}

/// The `license = "..."` of a manifest's `[package]` table.
fn manifest_license(toml: &str) -> Option<String> {
    let mut in_package = false;
    for line in toml.lines() {
        let line = line.trim();
        if line.starts_with('[') {
            in_package = line == "[package]";
            continue;
        }
        if in_package {
            if let Some(rest) = line.strip_prefix("license") {
                let rest = rest.trim_start();
                if let Some(v) = rest.strip_prefix('=') {
                    return Some(v.trim().trim_matches('"').to_string());
                }
            }
        }
    }
    None
}

/// Whether a license expression lets the slice quote the crate: MIT or
/// Apache-2.0 offered on their own (as an `OR` alternative).
pub fn quotable(license: &str) -> bool {
    !license.contains("AND")
        && license
            .split(|c: char| c == '/' || c.is_whitespace() || c == '(' || c == ')')
            .any(|l| l == "MIT" || l == "Apache-2.0")
}

/// Every `.rs` file under a crate, sorted.
pub fn rust_files(dir: &Path) -> Vec<PathBuf> {
    let mut out = Vec::new();
    let mut todo = vec![dir.to_path_buf()];
    while let Some(d) = todo.pop() {
        let Ok(entries) = fs::read_dir(&d) else {
            continue;
        };
        for e in entries.flatten() {
            let Ok(ft) = e.file_type() else { continue };
            let p = e.path();
            if ft.is_dir() {
                todo.push(p);
            } else if ft.is_file() && p.extension().map(|x| x == "rs").unwrap_or(false) {
                out.push(p);
            }
        }
    }
    out.sort();
    out
}

/// One struct, enum or union found in a file.
#[derive(Clone)]
pub struct Found {
    pub item: syn::Item,
    /// The item's source text, attributes and doc comments included.
    pub source: String,
    pub line: usize,
}

#[derive(Default)]
struct Collect {
    items: Vec<syn::Item>,
}

impl<'ast> Visit<'ast> for Collect {
    fn visit_item_struct(&mut self, i: &'ast syn::ItemStruct) {
        self.items.push(syn::Item::Struct(i.clone()));
        syn::visit::visit_item_struct(self, i);
    }
    fn visit_item_enum(&mut self, i: &'ast syn::ItemEnum) {
        self.items.push(syn::Item::Enum(i.clone()));
        syn::visit::visit_item_enum(self, i);
    }
    fn visit_item_union(&mut self, i: &'ast syn::ItemUnion) {
        self.items.push(syn::Item::Union(i.clone()));
        syn::visit::visit_item_union(self, i);
    }
}

/// Every struct, enum and union of a file, at any depth (modules, function
/// bodies, impls, blocks in discriminants...), with the number of items
/// whose source text could not be located; or syn's error.
///
/// The spans live in this thread's source map; call
/// `proc_macro2::extra::invalidate_current_thread_spans` once the results
/// are no longer needed.
pub fn items_of(text: &str) -> Result<(Vec<Found>, usize), syn::Error> {
    let file = syn::parse_file(text)?;
    let mut c = Collect::default();
    c.visit_file(&file);
    let mut found = Vec::with_capacity(c.items.len());
    let mut unlocated = 0;
    for item in c.items {
        let span = item.span();
        match span.source_text() {
            Some(source) => found.push(Found {
                line: span.start().line,
                item,
                source,
            }),
            None => unlocated += 1,
        }
    }
    Ok((found, unlocated))
}
