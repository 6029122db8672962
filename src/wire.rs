//! The Rust side of src/wire.hpp, the one C ABI between the host layer and
//! the C++ core: record kinds and delimiters, the records and their layouts,
//! the host's services, the entry and the derive ids. The tests at the end
//! read src/wire.hpp and fail where this file says something else.
//!
//! The parser oracle under tools/oracle builds its input records with this
//! same file.

use std::mem::{align_of, size_of};
use std::os::raw::{c_char, c_int, c_void};

// Input record kinds (`zd_token::kind`).
pub const ZD_IDENT: u8 = 0;
pub const ZD_RAW_IDENT: u8 = 1;
pub const ZD_PUNCT: u8 = 2;
pub const ZD_LITERAL: u8 = 3;
pub const ZD_OPEN: u8 = 4;
pub const ZD_CLOSE: u8 = 5;

// Group delimiters (`aux` of open and close records).
pub const ZD_PAREN: u8 = 0;
pub const ZD_BRACE: u8 = 1;
pub const ZD_BRACKET: u8 = 2;
pub const ZD_NONE: u8 = 3;

// Output record kinds (`zd_out_token::kind`).
pub const ZD_OUT_IDENT: u8 = 0;
pub const ZD_OUT_PUNCT: u8 = 1;
pub const ZD_OUT_LITERAL: u8 = 2;
pub const ZD_OUT_STRING: u8 = 3;
pub const ZD_OUT_OPEN: u8 = 4;
pub const ZD_OUT_CLOSE: u8 = 5;
pub const ZD_OUT_COPY: u8 = 6;
pub const ZD_OUT_HOST: u8 = 7;

/// The span id of the derive's call site; any other id is an input record.
pub const ZD_CALL_SITE: u32 = u32::MAX;

// The status of `zd_expand`.
pub const ZD_OK: c_int = 0;
// The host layer treats every status but ZD_OK as a failure.
#[allow(dead_code)]
pub const ZD_FAILED: c_int = 1;

/// An input record, `zd_token`.
#[repr(C)]
pub struct InToken {
    pub kind: u8,
    pub aux: u8,
    pub joint: u8,
    pub reserved: u8,
    pub text_off: u32,
    pub text_len: u32,
}

/// An output record, `zd_out_token`.
#[repr(C)]
pub struct OutToken {
    pub kind: u8,
    pub aux: u8,
    pub joint: u8,
    pub reserved: u8,
    pub span: u32,
    pub text_off: u32,
    pub text_len: u32,
}

/// `zd_sink`: where a host callback writes a message.
pub type Sink = unsafe extern "C" fn(sink: *mut c_void, text: *const c_char, len: usize);

/// The host's services, `zd_host`.
#[repr(C)]
pub struct Host {
    pub ctx: *mut c_void,
    pub make_ident: unsafe extern "C" fn(
        ctx: *mut c_void,
        text: *const c_char,
        len: usize,
        span: u32,
        valid: c_int,
        handle: *mut u32,
        on_error: Sink,
        error_sink: *mut c_void,
    ) -> c_int,
}

/// The result of an expansion, `zd_output`: buffers owned by the core until
/// `zd_output_free`.
#[repr(C)]
pub struct Output {
    pub tokens: *const OutToken,
    pub count: usize,
    pub text: *const c_char,
    pub text_len: usize,
    pub owner: *mut c_void,
}

// The layouts that src/wire.hpp asserts, checked when the crate compiles;
// the tests compare every field offset with the header as well.
const _: () = assert!(size_of::<InToken>() == 12 && align_of::<InToken>() == 4);
const _: () = assert!(size_of::<OutToken>() == 16 && align_of::<OutToken>() == 4);
const _: () = assert!(size_of::<Host>() == 2 * size_of::<usize>());
const _: () = assert!(align_of::<Host>() == size_of::<usize>());
const _: () = assert!(size_of::<Output>() == 5 * size_of::<usize>());
const _: () = assert!(align_of::<Output>() == size_of::<usize>());

extern "C" {
    pub fn zd_expand(
        derive: u32,
        tokens: *const InToken,
        count: usize,
        text: *const c_char,
        text_len: usize,
        host: *const Host,
        out: *mut Output,
    ) -> c_int;
    pub fn zd_output_free(out: *mut Output);
}

/// Declares `Derive`, the derive ids: 0, 1, ... in the order of the
/// entries. With the tests, also `Derive::ALL` and each id's name.
macro_rules! derive_ids {
    ($($name:ident,)*) => {
        /// Derive ids, in the order of the derive table. The core's derive
        /// list (`ZD_DERIVES` in src/wire.hpp) is the source of these
        /// numbers; the tests below hold the two in step.
        // The records and ids derive no traits outside the tests: every
        // clean build of a user compiles this crate, and each derived impl
        // costs it time (coherence checks it against every impl of its
        // trait).
        #[cfg_attr(test, derive(Clone, Copy, Debug))]
        #[repr(u32)]
        pub enum Derive {
            $($name,)*
        }

        #[cfg(test)]
        impl Derive {
            pub(crate) const ALL: &'static [Derive] = &[$(Derive::$name,)*];

            pub(crate) fn name(self) -> &'static str {
                match self {
                    $(Derive::$name => stringify!($name),)*
                }
            }
        }
    };
}

derive_ids! {
    FromPrimitive,
    ToPrimitive,
    ZarnOps,
    ZarnCast,
    Zero,
    One,
    Zarn,
    Float,
    Signed,
    Unsigned,
    Neg,
    Not,
    ZarnBitOps,
    ZarnAssignOps,
    Sum,
    Product,
    Bounded,
    ConstZero,
    ConstOne,
    CheckedAdd,
    CheckedSub,
    CheckedMul,
    CheckedDiv,
    CheckedRem,
    CheckedNeg,
    CheckedShl,
    CheckedShr,
    WrappingAdd,
    WrappingSub,
    WrappingMul,
    WrappingNeg,
    WrappingShl,
    WrappingShr,
    SaturatingAdd,
    SaturatingSub,
    SaturatingMul,
    Saturating,
    OverflowingAdd,
    OverflowingSub,
    OverflowingMul,
    Euclid,
    CheckedEuclid,
    Inv,
    MulAdd,
    MulAddAssign,
    Pow,
    AsPrimitive,
    FloatConst,
    PrimInt,
    FloatCore,
    Real,
}

#[cfg(test)]
mod tests {
    use super::*;
    use std::collections::BTreeMap;
    use std::mem::MaybeUninit;

    const WIRE: &str = include_str!("wire.hpp");

    /// The header without its `//` comments.
    fn header_code() -> String {
        WIRE.lines()
            .map(|line| line.split("//").next().unwrap_or(""))
            .collect::<Vec<_>>()
            .join("\n")
    }

    /// Fails with each entry on which wire.rs and wire.hpp differ.
    fn assert_same<K: Ord + std::fmt::Debug, V: PartialEq + std::fmt::Debug>(
        what: &str,
        ours: &BTreeMap<K, V>,
        header: &BTreeMap<K, V>,
    ) {
        let mut differences = Vec::new();
        for (key, value) in ours {
            match header.get(key) {
                Some(v) if v == value => {}
                Some(v) => differences.push(format!("{key:?}: {value:?} here, {v:?} in wire.hpp")),
                None => differences.push(format!("{key:?}: {value:?} here, absent from wire.hpp")),
            }
        }
        for (key, value) in header {
            if !ours.contains_key(key) {
                differences.push(format!("{key:?}: {value:?} in wire.hpp, absent here"));
            }
        }
        assert!(
            differences.is_empty(),
            "{what} differ:\n{}",
            differences.join("\n")
        );
    }

    /// A number as the header writes it: decimal or `0x` hexadecimal, with
    /// an optional `u` suffix.
    fn number(text: &str) -> Option<u64> {
        let text = text.trim().trim_end_matches(['u', 'U']);
        match text.strip_prefix("0x").or_else(|| text.strip_prefix("0X")) {
            Some(hex) => u64::from_str_radix(hex, 16).ok(),
            None => text.parse().ok(),
        }
    }

    /// Every `NAME = value` of the header's enums and every `#define NAME
    /// number`. The one enum without values is the derive ids, which come
    /// from `ZD_DERIVES` and are checked by `derive_ids_are_the_cores`.
    fn header_constants() -> BTreeMap<String, u64> {
        let code = header_code();
        let mut constants = BTreeMap::new();
        let mut rest = code.as_str();
        while let Some(start) = rest.find("enum {") {
            let body = &rest[start + "enum {".len()..];
            let end = body.find('}').expect("an enum of wire.hpp is closed");
            for entry in body[..end]
                .split(',')
                .map(str::trim)
                .filter(|e| !e.is_empty())
            {
                match entry.split_once('=') {
                    Some((name, value)) => {
                        let value = number(value)
                            .unwrap_or_else(|| panic!("`{entry}`: the value is a number"));
                        constants.insert(name.trim().to_owned(), value);
                    }
                    None => assert!(
                        body[..end].contains("ZD_DERIVES("),
                        "`{entry}`: only the derive ids go without a written value"
                    ),
                }
            }
            rest = &body[end..];
        }
        for line in code.lines() {
            let mut words = line.split_whitespace();
            if let (Some("#define"), Some(name), Some(value), None) =
                (words.next(), words.next(), words.next(), words.next())
            {
                if let Some(value) = number(value) {
                    constants.insert(name.to_owned(), value);
                }
            }
        }
        constants
    }

    #[test]
    fn constants_are_the_headers() {
        let ours: BTreeMap<String, u64> = [
            ("ZD_IDENT", ZD_IDENT as u64),
            ("ZD_RAW_IDENT", ZD_RAW_IDENT as u64),
            ("ZD_PUNCT", ZD_PUNCT as u64),
            ("ZD_LITERAL", ZD_LITERAL as u64),
            ("ZD_OPEN", ZD_OPEN as u64),
            ("ZD_CLOSE", ZD_CLOSE as u64),
            ("ZD_PAREN", ZD_PAREN as u64),
            ("ZD_BRACE", ZD_BRACE as u64),
            ("ZD_BRACKET", ZD_BRACKET as u64),
            ("ZD_NONE", ZD_NONE as u64),
            ("ZD_OUT_IDENT", ZD_OUT_IDENT as u64),
            ("ZD_OUT_PUNCT", ZD_OUT_PUNCT as u64),
            ("ZD_OUT_LITERAL", ZD_OUT_LITERAL as u64),
            ("ZD_OUT_STRING", ZD_OUT_STRING as u64),
            ("ZD_OUT_OPEN", ZD_OUT_OPEN as u64),
            ("ZD_OUT_CLOSE", ZD_OUT_CLOSE as u64),
            ("ZD_OUT_COPY", ZD_OUT_COPY as u64),
            ("ZD_OUT_HOST", ZD_OUT_HOST as u64),
            ("ZD_CALL_SITE", ZD_CALL_SITE as u64),
            ("ZD_OK", ZD_OK as u64),
            ("ZD_FAILED", ZD_FAILED as u64),
        ]
        .iter()
        .map(|&(name, value)| (name.to_owned(), value))
        .collect();
        assert_same("constants", &ours, &header_constants());
    }

    /// One layout fact: (C record, `sizeof`, `alignof` or `offsetof`, field).
    type Fact = (String, &'static str, String);

    /// The layout facts that the header's `static_assert`s state, with their
    /// values in bytes: `N`, `sizeof(void *)` or `N * sizeof(void *)`.
    fn header_layouts() -> BTreeMap<Fact, usize> {
        let mut facts = BTreeMap::new();
        for line in header_code().lines() {
            let fact = match line.trim().strip_prefix("static_assert(") {
                Some(fact) => fact,
                None => continue,
            };
            let (lhs, rest) = match fact.split_once(" == ") {
                Some(sides) => sides,
                None => continue,
            };
            let (op, args) = match lhs.split_once('(') {
                Some(parts) => parts,
                None => continue,
            };
            let args = args.trim_end_matches(')');
            let (record, field) = match args.split_once(',') {
                Some((record, field)) => (record.trim(), field.trim()),
                None => (args.trim(), ""),
            };
            if !record.starts_with("zd_") {
                continue;
            }
            let op = match op {
                "sizeof" => "sizeof",
                "alignof" => "alignof",
                "offsetof" => "offsetof",
                _ => panic!("`{line}`: an unknown layout fact"),
            };
            let expr = rest.split(',').next().expect("static_assert has a message");
            let value = match expr.trim().split_once('*') {
                _ if expr.trim() == "sizeof(void *)" => size_of::<usize>(),
                Some((n, word)) if word.trim() == "sizeof(void *)" => {
                    number(n).expect("a count of words") as usize * size_of::<usize>()
                }
                _ => number(expr).unwrap_or_else(|| panic!("`{line}`: a value in bytes")) as usize,
            };
            let fact = (record.to_owned(), op, field.to_owned());
            assert!(
                facts.insert(fact, value).is_none(),
                "`{line}` is stated twice"
            );
        }
        facts
    }

    /// The same facts about the records of this file, as Rust lays them out.
    /// The pattern in `record!` names every field, so a field that is added
    /// here and not listed fails to compile.
    fn rust_layouts() -> BTreeMap<Fact, usize> {
        let mut facts = BTreeMap::new();
        macro_rules! record {
            ($c:literal, $ty:ident { $($field:ident),* }) => {{
                let _every_field = |r: $ty| {
                    let $ty { $($field: _),* } = r;
                };
                facts.insert(($c.to_owned(), "sizeof", String::new()), size_of::<$ty>());
                facts.insert(($c.to_owned(), "alignof", String::new()), align_of::<$ty>());
                let value = MaybeUninit::<$ty>::uninit();
                let base = value.as_ptr();
                $(
                    // SAFETY: `addr_of!` takes the field's address without
                    // reading it or making a reference to uninitialized memory.
                    let field = unsafe { std::ptr::addr_of!((*base).$field) };
                    let offset = field as usize - base as usize;
                    let fact = ($c.to_owned(), "offsetof", stringify!($field).to_owned());
                    facts.insert(fact, offset);
                )*
            }};
        }
        record!(
            "zd_token",
            InToken {
                kind,
                aux,
                joint,
                reserved,
                text_off,
                text_len
            }
        );
        record!(
            "zd_out_token",
            OutToken {
                kind,
                aux,
                joint,
                reserved,
                span,
                text_off,
                text_len
            }
        );
        record!("zd_host", Host { ctx, make_ident });
        record!(
            "zd_output",
            Output {
                tokens,
                count,
                text,
                text_len,
                owner
            }
        );
        facts
    }

    #[test]
    fn record_layouts_are_the_headers() {
        let header = header_layouts();
        assert_same("record layouts", &rust_layouts(), &header);
        // Every record of the header states its layout.
        for line in header_code().lines() {
            if let Some(rest) = line.trim().strip_prefix("typedef struct ") {
                let record = rest.split_whitespace().next().expect("a record name");
                let size = (record.to_owned(), "sizeof", String::new());
                assert!(
                    header.contains_key(&size),
                    "wire.hpp asserts the layout of {record}"
                );
            }
        }
    }

    /// The names of the core's derive list, in id order: the string of each
    /// `X(ZD_..., "Name", expander)` line of `ZD_DERIVES`.
    fn core_derive_names() -> Vec<&'static str> {
        let list = &WIRE[WIRE
            .find("#define ZD_DERIVES(X)")
            .expect("wire.hpp has ZD_DERIVES")..];
        list.lines()
            .skip(1)
            .map(str::trim)
            .take_while(|line| line.starts_with("X("))
            .map(|line| {
                line.split('"')
                    .nth(1)
                    .expect("an X(...) line names its derive")
            })
            .collect()
    }

    #[test]
    fn derive_ids_are_the_cores() {
        let core = core_derive_names();
        let ours: Vec<&str> = Derive::ALL.iter().map(|d| d.name()).collect();
        // The ids are the places in the list, as in the core's enum.
        assert_eq!(
            ours, core,
            "Derive and ZD_DERIVES list the same derives in the same order"
        );
    }
}
