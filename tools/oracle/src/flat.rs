//! Token trees to the core's flat records, the way src/host.rs flattens the
//! compiler's trees, and the call into the core's parser through shim.cpp.

use std::os::raw::c_char;

use proc_macro2::{Delimiter, Spacing, TokenStream, TokenTree};

use crate::wire::{
    InToken, ZD_BRACE, ZD_BRACKET, ZD_CLOSE, ZD_IDENT, ZD_LITERAL, ZD_NONE, ZD_OPEN, ZD_PAREN,
    ZD_PUNCT, ZD_RAW_IDENT,
};

extern "C" {
    fn zo_parse_dump(
        tokens: *const InToken,
        count: usize,
        text: *const c_char,
        text_len: usize,
        len: *mut usize,
    ) -> *mut c_char;
    fn zo_free(p: *mut c_char);
}

/// The records of a token stream and their text blob.
#[derive(Default)]
pub struct Flat {
    pub records: Vec<InToken>,
    pub text: String,
}

impl Flat {
    pub fn new(input: &TokenStream) -> Flat {
        let mut flat = Flat::default();
        // An explicit stack, as in the host layer.
        let mut stack = vec![(input.clone().into_iter(), None::<u8>)];
        while let Some((iter, _)) = stack.last_mut() {
            let tree = match iter.next() {
                Some(tree) => tree,
                None => {
                    let (_, group) = stack.pop().expect("the stack is not empty");
                    if let Some(delim) = group {
                        flat.push(ZD_CLOSE, delim, false, "");
                    }
                    continue;
                }
            };
            match tree {
                TokenTree::Ident(ident) => {
                    let text = ident.to_string();
                    match text.strip_prefix("r#") {
                        Some(raw) => flat.push(ZD_RAW_IDENT, 0, false, raw),
                        None => flat.push(ZD_IDENT, 0, false, &text),
                    }
                }
                TokenTree::Punct(punct) => {
                    let ch = punct.as_char();
                    let aux = if ch.is_ascii() { ch as u8 } else { 0 };
                    flat.push(ZD_PUNCT, aux, punct.spacing() == Spacing::Joint, "");
                }
                TokenTree::Literal(literal) => {
                    flat.push(ZD_LITERAL, 0, false, &literal.to_string());
                }
                TokenTree::Group(group) => {
                    let delim = match group.delimiter() {
                        Delimiter::Parenthesis => ZD_PAREN,
                        Delimiter::Brace => ZD_BRACE,
                        Delimiter::Bracket => ZD_BRACKET,
                        Delimiter::None => ZD_NONE,
                    };
                    flat.push(ZD_OPEN, delim, false, "");
                    stack.push((group.stream().into_iter(), Some(delim)));
                }
            }
        }
        flat
    }

    fn push(&mut self, kind: u8, aux: u8, joint: bool, text: &str) {
        self.records.push(InToken {
            kind,
            aux,
            joint: joint as u8,
            reserved: 0,
            text_off: self.text.len() as u32,
            text_len: text.len() as u32,
        });
        self.text.push_str(text);
    }

    /// The core's dump of these records.
    pub fn dump(&self) -> String {
        let mut len = 0usize;
        // SAFETY: the pointers and lengths describe live buffers of `self`;
        // the shim copies nothing it is not given and returns a buffer of
        // `len` bytes that zo_free releases.
        unsafe {
            let p = zo_parse_dump(
                self.records.as_ptr(),
                self.records.len(),
                self.text.as_ptr() as *const c_char,
                self.text.len(),
                &mut len,
            );
            assert!(!p.is_null(), "the core ran out of memory");
            let bytes = std::slice::from_raw_parts(p as *const u8, len).to_vec();
            zo_free(p);
            String::from_utf8_lossy(&bytes).into_owned()
        }
    }
}

/// The core's dump of a token stream.
pub fn core_dump(tokens: &TokenStream) -> String {
    Flat::new(tokens).dump()
}
