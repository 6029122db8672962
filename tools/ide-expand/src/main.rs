//! Expands one derive of a proc-macro library through the IDE's proc-macro
//! server (rust-analyzer-proc-macro-srv, in the toolchain's libexec/) on
//!
//! ```text
//! #[zarn_traits = "TEXT"] struct M(f64);
//! ```
//!
//! and prints what the server answers: the expansion, or the failure
//! message. The server accepts any text in its identifier constructor, so
//! this shows whether the derive's own check of the attribute's text holds
//! where the compiler's constructor is not there to refuse it. With
//! `--marker WORD` the item is instead
//!
//! ```text
//! #[repr(u8)] enum E { A, B = 7, #[zarn_traits(WORD)] C(u8) }
//! ```
//!
//! which shows the open enums' forms and their errors at the attribute.
//!
//!     ide-expand SERVER LIBRARY DERIVE TEXT
//!     ide-expand SERVER LIBRARY DERIVE --marker WORD

use ra_ap_paths::{AbsPath, AbsPathBuf, Utf8Path};
use ra_ap_proc_macro_api::{MacroDylib, ProcMacroClient};
use ra_ap_span::{
    Edition, EditionedFileId, FileId, Span, SpanAnchor, SyntaxContext, TextRange,
    ROOT_ERASED_FILE_AST_ID,
};
use ra_ap_tt::{
    Delimiter, DelimiterKind, Ident, Leaf, LitKind, Literal, Punct, Spacing, TopSubtreeBuilder,
};

fn main() {
    let args: Vec<String> = std::env::args().skip(1).collect();
    let (server, library, derive, text, marker) = match &args[..] {
        [server, library, derive, text] => (server, library, derive, text, false),
        [server, library, derive, flag, word] if flag == "--marker" => {
            (server, library, derive, word, true)
        }
        _ => {
            eprintln!("usage: ide-expand SERVER LIBRARY DERIVE (TEXT | --marker WORD)");
            std::process::exit(2);
        }
    };
    // The server refuses to start without this variable: its protocol is
    // internal to the IDE.
    let env = [("RUST_ANALYZER_INTERNALS_DO_NOT_USE", Some("1".to_owned()))];
    let client = ProcMacroClient::spawn(
        AbsPath::assert(Utf8Path::new(server)),
        env.iter().map(|(k, v)| (*k, v)),
        None,
        1,
    )
    .expect("the proc-macro server starts");
    let macros = client
        .load_dylib(MacroDylib::new(AbsPathBuf::assert(library.into())))
        .expect("the server loads the library");
    let Some(mac) = macros.iter().find(|m| m.name() == derive) else {
        eprintln!("{library} has no derive named {derive}");
        std::process::exit(2);
    };

    let span = Span {
        range: TextRange::empty(0.into()),
        anchor: SpanAnchor {
            file_id: EditionedFileId::new(FileId::from_raw(0), Edition::Edition2021),
            ast_id: ROOT_ERASED_FILE_AST_ID,
        },
        ctx: SyntaxContext::root(Edition::Edition2021),
    };
    let ident = |s: &str| Leaf::Ident(Ident::new(s, span));
    let punct = |c: char| {
        Leaf::Punct(Punct {
            char: c,
            spacing: Spacing::Alone,
            span,
        })
    };
    let literal = |text: &str| Leaf::Literal(Literal::new_no_suffix(text, span, LitKind::Integer));
    let escaped = text.replace('\\', "\\\\").replace('"', "\\\"");
    let mut item = TopSubtreeBuilder::new(Delimiter::invisible_spanned(span));
    if marker {
        item.push(punct('#'));
        item.open(DelimiterKind::Bracket, span);
        item.push(ident("repr"));
        item.open(DelimiterKind::Parenthesis, span);
        item.push(ident("u8"));
        item.close(span);
        item.close(span);
        item.push(ident("enum"));
        item.push(ident("E"));
        item.open(DelimiterKind::Brace, span);
        item.push(ident("A"));
        item.push(punct(','));
        item.push(ident("B"));
        item.push(punct('='));
        item.push(literal("7"));
        item.push(punct(','));
        item.push(punct('#'));
        item.open(DelimiterKind::Bracket, span);
        item.push(ident("zarn_traits"));
        item.open(DelimiterKind::Parenthesis, span);
        item.push(ident(text));
        item.close(span);
        item.close(span);
        item.push(ident("C"));
        item.open(DelimiterKind::Parenthesis, span);
        item.push(ident("u8"));
        item.close(span);
        item.close(span);
    } else {
        item.push(punct('#'));
        item.open(DelimiterKind::Bracket, span);
        item.push(ident("zarn_traits"));
        item.push(punct('='));
        item.push(Leaf::Literal(Literal::new_no_suffix(
            &escaped,
            span,
            LitKind::Str,
        )));
        item.close(span);
        item.push(ident("struct"));
        item.push(ident("M"));
        item.open(DelimiterKind::Parenthesis, span);
        item.push(ident("f64"));
        item.close(span);
        item.push(punct(';'));
    }
    let item = item.build();

    let answer = mac
        .expand(
            item.view(),
            None,
            Vec::new(),
            span,
            span,
            span,
            ".".to_owned(),
            None,
        )
        .expect("the server answers");
    match answer {
        Ok(tokens) => println!("expanded: {}", ra_ap_tt::pretty(tokens.token_trees())),
        Err(message) => println!("failed: {message}"),
    }
}
