//! Differential test of zarn-derive's item parser against syn.
//!
//! Both parsers read the same token trees: the core through the flat records
//! of src/wire.hpp (built here exactly as the host layer builds them from
//! the compiler's tokens), syn through its own parser. Each side writes what
//! it read as the same canonical dump (`key value` lines), and the two dumps
//! must be equal.

pub mod corpus;
pub mod dump;
pub mod flat;
pub mod slice;
/// The host layer's mirror of src/wire.hpp, shared so that both build the
/// core's input records from the same constants and record type.
#[path = "../../../src/wire.rs"]
pub mod wire;

use proc_macro2::TokenStream;

/// Digest of the parser sources this build tested (see build.rs).
pub const CORE_DIGEST: &str = env!("ZARN_ORACLE_CORE_DIGEST");

/// How the tokens handed to both parsers are obtained from an item.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash, PartialOrd, Ord)]
pub enum Mode {
    /// The item's source text tokenized anew, as the compiler tokenizes it
    /// (doc comments become `#[doc = "..."]`).
    Source,
    /// syn's printing of the parsed item: the same trees with the spacing
    /// that generated code has.
    Reprint,
    /// As a declarative macro hands them on: every field type and every
    /// discriminant wrapped in a `None`-delimited group, as `$t:ty` and
    /// `$e:expr` arrive.
    Fragments,
}

impl Mode {
    pub const ALL: [Mode; 3] = [Mode::Source, Mode::Reprint, Mode::Fragments];

    pub fn name(self) -> &'static str {
        match self {
            Mode::Source => "source",
            Mode::Reprint => "reprint",
            Mode::Fragments => "fragments",
        }
    }
}

/// The outcome of comparing both parsers on one token stream.
#[derive(Debug)]
pub enum Outcome {
    Agree,
    /// The dumps differ. `class` names the first fact on which they differ
    /// (indices replaced by `N`), or the core's error for a rejection.
    Disagree {
        class: String,
        ours: String,
        theirs: String,
    },
    /// syn does not read the tokens as a struct, enum or union (only
    /// possible when the tokens were not made from such an item).
    NotAnItem(String),
}

/// Dumps the tokens as the core reads them and as syn reads them, and
/// compares the two. `from_source`: the tokens were made from source text
/// (Mode::Source), so syn's pieces can be rendered from the text they cover.
pub fn compare(tokens: &TokenStream, from_source: bool) -> Outcome {
    let theirs = match syn::parse2::<syn::Item>(tokens.clone()) {
        Ok(item) => match dump::syn_dump(&item, from_source) {
            Some(d) => d,
            None => return Outcome::NotAnItem("not a struct, enum or union".into()),
        },
        Err(e) => return Outcome::NotAnItem(e.to_string()),
    };
    let ours = flat::core_dump(tokens);
    if ours == theirs {
        Outcome::Agree
    } else {
        Outcome::Disagree {
            class: classify(&ours, &theirs),
            ours,
            theirs,
        }
    }
}

/// The class of a disagreement: the core's first error message for a
/// rejection, otherwise the key of the first line that differs.
pub fn classify(ours: &str, theirs: &str) -> String {
    if let Some(first) = ours.lines().next() {
        if let Some(message) = first.strip_prefix("error ") {
            return format!("rejected: {message}");
        }
    }
    let mut a = ours.lines();
    let mut b = theirs.lines();
    loop {
        match (a.next(), b.next()) {
            (Some(x), Some(y)) if x == y => continue,
            (x, y) => {
                let line = x.or(y).unwrap_or("");
                let key = line.split(' ').next().unwrap_or("");
                return format!("differs: {}", generic_key(key));
            }
        }
    }
}

/// `variant.12.field.0.ty` -> `variant.N.field.N.ty`.
fn generic_key(key: &str) -> String {
    key.split('.')
        .map(|part| {
            if part.bytes().all(|b| b.is_ascii_digit()) {
                "N"
            } else {
                part
            }
        })
        .collect::<Vec<_>>()
        .join(".")
}

/// The tokens of `item` for a mode. `source` is the item's source text.
pub fn tokens_for(mode: Mode, source: &str, item: &syn::Item) -> Result<TokenStream, String> {
    use quote::ToTokens;
    match mode {
        Mode::Source => source.parse::<TokenStream>().map_err(|e| e.to_string()),
        Mode::Reprint => Ok(item.to_token_stream()),
        Mode::Fragments => {
            let mut item = item.clone();
            dump::wrap_fragments(&mut item);
            Ok(item.to_token_stream())
        }
    }
}
