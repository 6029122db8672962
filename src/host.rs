//! The host layer: flattens the compiler's token trees into the core's
//! records, serves the core's requests for identifiers, rebuilds the core's
//! output as token trees, and reports an expansion failure with exactly the
//! core's message: as a panic where panics unwind, and as a compile error at
//! the call site where they abort (a panic there would kill the compiler).
//!
//! Nothing unwinds across the C boundary: the core catches its own
//! exceptions, and the callback below never constructs an identifier the
//! core's check refused, and catches any panic of the compiler's
//! constructor where panics unwind.

use std::cell::Cell;
use std::fmt::Write as _;
use std::os::raw::{c_char, c_int, c_void};
use std::panic::{self, AssertUnwindSafe};
use std::str::FromStr;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use crate::wire::{
    zd_expand, zd_output_free, Derive, Host, InToken, OutToken, Output, Sink, ZD_BRACE, ZD_BRACKET,
    ZD_CALL_SITE, ZD_CLOSE, ZD_IDENT, ZD_LITERAL, ZD_NONE, ZD_OK, ZD_OPEN, ZD_OUT_CLOSE,
    ZD_OUT_COPY, ZD_OUT_HOST, ZD_OUT_IDENT, ZD_OUT_LITERAL, ZD_OUT_OPEN, ZD_OUT_PUNCT,
    ZD_OUT_STRING, ZD_PAREN, ZD_PUNCT, ZD_RAW_IDENT,
};

/// The input in the core's flat form, with what is needed to answer for
/// each record: its span, and the original tree so a copy is exact.
struct Flat {
    records: Vec<InToken>,
    text: String,
    origins: Vec<Origin>,
}

/// What a record came from: its span, and its tree (none for a close).
/// One vector of both: a push per record, which runs unoptimised.
struct Origin {
    span: Span,
    tree: Option<TokenTree>,
}

impl Flat {
    fn new(input: TokenStream) -> Flat {
        let mut flat = Flat {
            records: Vec::new(),
            text: String::new(),
            origins: Vec::new(),
        };
        // An explicit stack: nesting depth is the user's, not ours.
        let mut stack = vec![(input.into_iter(), None::<(u8, Span)>)];
        while let Some((iter, _)) = stack.last_mut() {
            let tree = if let Some(tree) = iter.next() {
                tree
            } else {
                let (_, group) = stack.pop().expect("the stack is not empty");
                if let Some((delim, close_span)) = group {
                    flat.push(ZD_CLOSE, delim, false, "", close_span, None);
                }
                continue;
            };
            match &tree {
                // Identifiers and literals are written straight into the
                // text, without a string of their own each.
                TokenTree::Ident(ident) => {
                    let start = flat.text.len();
                    let _ = write!(flat.text, "{ident}");
                    let span = ident.span();
                    if flat.text[start..].starts_with("r#") {
                        // The prefix stays in the text, outside the record.
                        flat.push_written(ZD_RAW_IDENT, start + 2, span, tree);
                    } else {
                        flat.push_written(ZD_IDENT, start, span, tree);
                    }
                }
                TokenTree::Punct(punct) => {
                    let joint = punct.spacing() == Spacing::Joint;
                    let ch = punct.as_char();
                    let aux = if ch.is_ascii() { ch as u8 } else { 0 };
                    flat.push(ZD_PUNCT, aux, joint, "", punct.span(), Some(tree));
                }
                TokenTree::Literal(literal) => {
                    let start = flat.text.len();
                    let _ = write!(flat.text, "{literal}");
                    let span = literal.span();
                    flat.push_written(ZD_LITERAL, start, span, tree);
                }
                TokenTree::Group(group) => {
                    let delim = match group.delimiter() {
                        Delimiter::Parenthesis => ZD_PAREN,
                        Delimiter::Brace => ZD_BRACE,
                        Delimiter::Bracket => ZD_BRACKET,
                        Delimiter::None => ZD_NONE,
                    };
                    let inner = group.stream().into_iter();
                    let close = group.span_close();
                    flat.push(ZD_OPEN, delim, false, "", group.span(), Some(tree));
                    stack.push((inner, Some((delim, close))));
                }
            }
        }
        flat
    }

    // The offsets fit in 32 bits: `expand` refuses a larger text before the
    // core reads a record.
    #[allow(clippy::cast_possible_truncation)]
    fn push(
        &mut self,
        kind: u8,
        aux: u8,
        joint: bool,
        text: &str,
        span: Span,
        tree: Option<TokenTree>,
    ) {
        self.records.push(InToken {
            kind,
            aux,
            joint: u8::from(joint),
            reserved: 0,
            text_off: self.text.len() as u32,
            text_len: text.len() as u32,
        });
        self.text.push_str(text);
        self.origins.push(Origin { span, tree });
    }

    /// A record of `kind` whose text is what has been written to the text
    /// since `start`.
    #[allow(clippy::cast_possible_truncation)]
    fn push_written(&mut self, kind: u8, start: usize, span: Span, tree: TokenTree) {
        self.records.push(InToken {
            kind,
            aux: 0,
            joint: 0,
            reserved: 0,
            text_off: start as u32,
            text_len: (self.text.len() - start) as u32,
        });
        self.origins.push(Origin {
            span,
            tree: Some(tree),
        });
    }

    fn span(&self, id: u32) -> Span {
        match self.origins.get(id as usize) {
            Some(origin) if id != ZD_CALL_SITE => origin.span,
            _ => Span::call_site(),
        }
    }
}

/// What the core's callbacks work on.
struct Context<'a> {
    flat: &'a Flat,
    idents: Vec<Ident>,
}

extern "C" fn make_ident(
    ctx: *mut c_void,
    text: *const c_char,
    len: usize,
    span: u32,
    valid: c_int,
    handle: *mut u32,
    on_error: Sink,
    error_sink: *mut c_void,
) -> c_int {
    // SAFETY: the core passes back the context it was given, and a text of
    // `len` bytes that it took from a valid UTF-8 string value.
    let ctx = unsafe { &mut *ctx.cast::<Context<'_>>() };
    let bytes = unsafe { std::slice::from_raw_parts(text.cast::<u8>(), len) };
    let text = String::from_utf8_lossy(bytes);
    let span = ctx.flat.span(span);
    let report = |message: &str| {
        // SAFETY: the sink and its state are the core's, valid for this call.
        unsafe { on_error(error_sink, message.as_ptr().cast::<c_char>(), message.len()) };
        0
    };
    // The core checked the text by the compiler's rules. A refused text is
    // never handed to the constructor: the IDE's proc-macro server accepts
    // any text, and rustc's constructor panics, which kills the compiler
    // where panics abort. The message is rustc's own, word for word.
    if valid == 0 {
        return report(&format!("`{text:?}` is not a valid identifier"));
    }
    // Where panics unwind, a refusal of the compiler's own is still passed
    // on as its message. A valid text that begins `r#` is a raw identifier.
    let make = || match text.strip_prefix("r#") {
        Some(raw) => Ident::new_raw(raw, span),
        None => Ident::new(&text, span),
    };
    match panic::catch_unwind(AssertUnwindSafe(make)) {
        Ok(ident) => {
            // SAFETY: `handle` points at the core's output variable. The
            // core asks once per expansion, so the count is 0 or 1.
            #[allow(clippy::cast_possible_truncation)]
            unsafe {
                *handle = ctx.idents.len() as u32;
            }
            ctx.idents.push(ident);
            1
        }
        Err(payload) => report(&panic_message(&*payload)),
    }
}

fn panic_message(payload: &(dyn std::any::Any + Send)) -> String {
    if let Some(s) = payload.downcast_ref::<&str>() {
        (*s).to_owned()
    } else if let Some(s) = payload.downcast_ref::<String>() {
        s.clone()
    } else {
        "the compiler rejected an identifier".to_owned()
    }
}

/// Runs one derive on `input`. A failure reports exactly the core's message
/// as the derive's error (see `fail`).
pub fn expand(derive: Derive, input: TokenStream) -> TokenStream {
    let timer = profile::Timer::start();
    let flat = Flat::new(input);
    // The records hold 32-bit text offsets (the core refuses too many
    // records itself); the compiler cannot hold such an item anyway.
    if u32::try_from(flat.text.len()).is_err() {
        return fail("zarn-derive: the item has more than 4 GiB of text");
    }
    let timer = timer.lap();
    let mut ctx = Context {
        flat: &flat,
        idents: Vec::new(),
    };
    let host = Host {
        ctx: std::ptr::addr_of_mut!(ctx).cast::<c_void>(),
        make_ident,
    };
    let mut out = Output {
        tokens: std::ptr::null(),
        count: 0,
        text: std::ptr::null(),
        text_len: 0,
        owner: std::ptr::null_mut(),
    };
    // SAFETY: every pointer is valid for the call; the core reads the
    // records and text only during it and writes `out`.
    let status = unsafe {
        zd_expand(
            derive as u32,
            flat.records.as_ptr(),
            flat.records.len(),
            flat.text.as_ptr().cast::<c_char>(),
            flat.text.len(),
            &host,
            &mut out,
        )
    };
    let timer = timer.lap();
    // SAFETY: on return `out` describes buffers owned by the core until
    // zd_output_free; they are copied out before that.
    let text = unsafe { bytes(out.text.cast::<u8>(), out.text_len) };
    let text = String::from_utf8_lossy(text).into_owned();
    let records = unsafe { bytes(out.tokens, out.count) };
    let result = if status == ZD_OK {
        build(records, &text, &ctx)
    } else {
        Err(text.clone())
    };
    // SAFETY: `out` came from zd_expand and is freed exactly once.
    unsafe { zd_output_free(&mut out) };
    timer.finish();
    match result {
        Ok(stream) => stream,
        Err(message) => fail(&message),
    }
}

/// The host's report of an expansion failure. Where panics unwind, a panic
/// with the message, which the compiler shows at the derive. Where they
/// abort, a panic would kill the compiler, so the same message comes back
/// as `::core::compile_error! { "..." }` at the call site instead.
fn fail(message: &str) -> TokenStream {
    if cfg!(panic = "abort") {
        compile_error(message)
    } else {
        panic!("{}", message)
    }
}

fn compile_error(message: &str) -> TokenStream {
    let span = Span::call_site();
    let punct = |ch: char, spacing: Spacing| {
        let mut p = Punct::new(ch, spacing);
        p.set_span(span);
        TokenTree::from(p)
    };
    let mut literal = Literal::string(message);
    literal.set_span(span);
    let mut body = Group::new(Delimiter::Brace, TokenTree::from(literal).into());
    body.set_span(span);
    [
        punct(':', Spacing::Joint),
        punct(':', Spacing::Alone),
        Ident::new("core", span).into(),
        punct(':', Spacing::Joint),
        punct(':', Spacing::Alone),
        Ident::new("compile_error", span).into(),
        punct('!', Spacing::Alone),
        body.into(),
    ]
    .into_iter()
    .collect()
}

/// A slice over a buffer of the core, empty for a null pointer.
unsafe fn bytes<'a, T>(ptr: *const T, len: usize) -> &'a [T] {
    if ptr.is_null() || len == 0 {
        &[]
    } else {
        // SAFETY: the caller guarantees `len` valid elements at `ptr`.
        std::slice::from_raw_parts(ptr, len)
    }
}

/// Rebuilds the core's output records as token trees.
///
/// This runs once per output token and, like the rest of the crate, is
/// usually compiled unoptimised, so it keeps to the plainest code: each
/// group's trees are made one by one as the compiler's collecting code asks
/// for them (`Level`), with no vector between, and a group's stream is made
/// in one call to the compiler.
fn build(records: &[OutToken], text: &str, ctx: &Context<'_>) -> Result<TokenStream, String> {
    let rebuild = Rebuild {
        records,
        text,
        ctx,
        call_site: Span::call_site(),
        next: Cell::new(0),
        failed: Cell::new(false),
        zero: Cell::new(None),
    };
    let stream: TokenStream = Level {
        rebuild: &rebuild,
        depth: 0,
    }
    .collect();
    if rebuild.failed.get() {
        Err("invalid token stream".to_owned())
    } else {
        Ok(stream)
    }
}

/// The deepest nesting of groups in the output: the templates nest a few
/// levels (copied trees are one record each), so more is a malformed output,
/// refused before the recursion could exhaust the stack.
const MAX_DEPTH: usize = 128;

/// What the levels of one rebuild share: the records, the next one to read,
/// and whether the output is malformed. A group's level that ends without
/// that mark ended at its close: the end of the records inside a group and
/// every malformed record set it.
struct Rebuild<'a> {
    records: &'a [OutToken],
    text: &'a str,
    ctx: &'a Context<'a>,
    call_site: Span,
    next: Cell<usize>,
    failed: Cell<bool>,
    // The templates' `0` (`self.0`) comes many times a call.
    zero: Cell<Option<Literal>>,
}

/// The trees of one group (or of the whole output, at depth 0), in order.
struct Level<'a> {
    rebuild: &'a Rebuild<'a>,
    depth: usize,
}

impl Iterator for Level<'_> {
    type Item = TokenTree;

    // One match over the record kinds: a function per kind would cost a
    // call per token, unoptimised.
    #[allow(clippy::too_many_lines)]
    fn next(&mut self) -> Option<TokenTree> {
        let b = self.rebuild;
        let i = b.next.get();
        let r = if let Some(r) = b.records.get(i) {
            r
        } else {
            // The end of the output: malformed inside a group.
            if self.depth > 0 {
                b.failed.set(true);
            }
            return None;
        };
        b.next.set(i + 1);
        // A copy's or a host token's span field is an index, and its tree
        // keeps its own span: no look-up for them.
        let span = if r.span == ZD_CALL_SITE || r.kind == ZD_OUT_COPY || r.kind == ZD_OUT_HOST {
            b.call_site
        } else {
            b.ctx.flat.span(r.span)
        };
        let tree = match r.kind {
            ZD_OUT_PUNCT => {
                let spacing = if r.joint != 0 {
                    Spacing::Joint
                } else {
                    Spacing::Alone
                };
                let mut p = Punct::new(r.aux as char, spacing);
                p.set_span(span);
                TokenTree::Punct(p)
            }
            ZD_OUT_IDENT => match piece(b.text, r) {
                Some(text) => TokenTree::Ident(Ident::new(text, span)),
                None => return self.fail(),
            },
            ZD_OUT_OPEN => {
                let delim = match r.aux {
                    ZD_PAREN => Delimiter::Parenthesis,
                    ZD_BRACE => Delimiter::Brace,
                    ZD_BRACKET => Delimiter::Bracket,
                    ZD_NONE => Delimiter::None,
                    _ => return self.fail(),
                };
                if self.depth == MAX_DEPTH {
                    return self.fail();
                }
                let stream: TokenStream = Level {
                    rebuild: b,
                    depth: self.depth + 1,
                }
                .collect();
                if b.failed.get() {
                    return None;
                }
                let mut group = Group::new(delim, stream);
                group.set_span(span);
                TokenTree::Group(group)
            }
            ZD_OUT_CLOSE => {
                // The end of this group; none is open at depth 0.
                if self.depth == 0 {
                    return self.fail();
                }
                return None;
            }
            // Matched rather than chained through `Option`'s adaptors,
            // which cost a call each unoptimised, for every copied token.
            ZD_OUT_COPY => match b.ctx.flat.origins.get(r.span as usize) {
                Some(Origin {
                    tree: Some(tree), ..
                }) => tree.clone(),
                _ => return self.fail(),
            },
            ZD_OUT_HOST => match b.ctx.idents.get(r.span as usize) {
                Some(ident) => TokenTree::Ident(ident.clone()),
                None => return self.fail(),
            },
            ZD_OUT_LITERAL => {
                // A plain decimal integer (the templates' `0` and `1`, an
                // enum's indices and count) is made on the client side, as
                // the same token the tokenizer would give. Any other text
                // goes to the compiler's tokenizer, which costs a round
                // trip and a source file of its own per literal.
                let text = match piece(b.text, r) {
                    Some(text) => text,
                    None => return self.fail(),
                };
                let mut lit = match unsuffixed_integer(text) {
                    Some(0) => {
                        let zero = match b.zero.take() {
                            Some(zero) => zero,
                            None => Literal::u64_unsuffixed(0),
                        };
                        b.zero.set(Some(zero.clone()));
                        zero
                    }
                    Some(n) => Literal::u64_unsuffixed(n),
                    None => match Literal::from_str(text) {
                        Ok(lit) => lit,
                        Err(_) => return self.fail(),
                    },
                };
                lit.set_span(span);
                TokenTree::Literal(lit)
            }
            ZD_OUT_STRING => match piece(b.text, r) {
                Some(text) => {
                    let mut lit = Literal::string(text);
                    lit.set_span(span);
                    TokenTree::Literal(lit)
                }
                None => return self.fail(),
            },
            _ => return self.fail(),
        };
        Some(tree)
    }
}

impl Level<'_> {
    /// Marks the output malformed and ends every level.
    fn fail(&self) -> Option<TokenTree> {
        self.rebuild.failed.set(true);
        self.rebuild.next.set(self.rebuild.records.len());
        None
    }
}

/// The value of `text` when it is a decimal integer without a suffix, a
/// sign or a leading zero, of at most 19 digits: exactly the text that
/// `Literal::u64_unsuffixed` writes for its value.
fn unsuffixed_integer(text: &str) -> Option<u64> {
    let bytes = text.as_bytes();
    if bytes.is_empty() || bytes.len() > 19 || (bytes[0] == b'0' && bytes.len() > 1) {
        return None;
    }
    let mut n: u64 = 0;
    for &b in bytes {
        if !b.is_ascii_digit() {
            return None;
        }
        n = n * 10 + u64::from(b - b'0');
    }
    Some(n)
}

/// The text of an output record: one range check, since this runs for
/// every identifier and literal of the output, unoptimised.
fn piece<'a>(text: &'a str, r: &OutToken) -> Option<&'a str> {
    let start = r.text_off as usize;
    text.get(start..start.saturating_add(r.text_len as usize))
}

/// Without the `phase-timer` feature the timer is nothing: every clean build
/// of a user compiles this crate, and the timer would cost that build time.
#[cfg(not(feature = "phase-timer"))]
mod profile {
    pub struct Timer;

    impl Timer {
        pub fn start() -> Timer {
            Timer
        }
        pub fn lap(self) -> Timer {
            self
        }
        // Consumes the timer as the feature's `finish` does.
        #[allow(clippy::unused_self)]
        pub fn finish(self) {}
    }
}

/// Where one expansion's time goes, for the benchmarks (built with the
/// `phase-timer` feature): when the environment
/// variable `ZARN_DERIVE_PROFILE` is set (and not empty), every expansion
/// prints a line `zarn-derive phases: F C R` to standard error, the
/// nanoseconds spent flattening the input, in the core (its identifier
/// requests included) and rebuilding the output. The variable is read once
/// per process; without it a timer is nothing and costs one atomic load per
/// expansion. Kept to what compiles quickly: the crate is compiled in every
/// clean build of its users.
#[cfg(feature = "phase-timer")]
mod profile {
    use std::sync::atomic::{AtomicU8, Ordering};
    use std::time::Instant;

    const UNKNOWN: u8 = 0;
    const OFF: u8 = 1;
    const ON: u8 = 2;
    static STATE: AtomicU8 = AtomicU8::new(UNKNOWN);

    pub struct Timer {
        last: Option<Instant>,
        phases: [u128; 3],
        next: usize,
    }

    impl Timer {
        pub fn start() -> Timer {
            let mut state = STATE.load(Ordering::Relaxed);
            if state == UNKNOWN {
                let on = std::env::var_os("ZARN_DERIVE_PROFILE").map_or(false, |v| !v.is_empty());
                state = if on { ON } else { OFF };
                STATE.store(state, Ordering::Relaxed);
            }
            Timer {
                last: if state == ON {
                    Some(Instant::now())
                } else {
                    None
                },
                phases: [0; 3],
                next: 0,
            }
        }

        /// Ends the current phase and starts the next.
        pub fn lap(mut self) -> Timer {
            if let Some(last) = self.last {
                let now = Instant::now();
                self.phases[self.next] = (now - last).as_nanos();
                self.last = Some(now);
                self.next += 1;
            }
            self
        }

        pub fn finish(self) {
            let t = self.lap();
            if t.last.is_some() {
                eprintln!(
                    "zarn-derive phases: {} {} {}",
                    t.phases[0], t.phases[1], t.phases[2]
                );
            }
        }
    }
}
