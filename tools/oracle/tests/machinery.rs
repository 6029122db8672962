//! The oracle's own pieces: the records it hands the core, the tokens each
//! mode makes, the dump and its classes, the corpus filters.

use proc_macro2::{Delimiter, Group, TokenStream, TokenTree};
use zarn_oracle::flat::Flat;
use zarn_oracle::wire::{
    ZD_CLOSE, ZD_IDENT, ZD_LITERAL, ZD_NONE, ZD_OPEN, ZD_PAREN, ZD_PUNCT, ZD_RAW_IDENT,
};
use zarn_oracle::{classify, compare, corpus, dump, flat, tokens_for, Mode, Outcome};

fn ts(s: &str) -> TokenStream {
    s.parse().unwrap()
}

/// (kind, aux, joint, text) of each record.
fn records(tokens: &TokenStream) -> Vec<(u8, u8, u8, String)> {
    let f = Flat::new(tokens);
    f.records
        .iter()
        .map(|r| {
            let text = f.text[r.text_off as usize..(r.text_off + r.text_len) as usize].to_string();
            (r.kind, r.aux, r.joint, text)
        })
        .collect()
}

#[test]
fn records_follow_the_host_layer() {
    let r = records(&ts("r#type 'a :: (x) \"s\""));
    assert_eq!(
        r,
        vec![
            (ZD_RAW_IDENT, 0, 0, "type".to_string()),
            (ZD_PUNCT, b'\'', 1, String::new()),
            (ZD_IDENT, 0, 0, "a".to_string()),
            (ZD_PUNCT, b':', 1, String::new()),
            (ZD_PUNCT, b':', 0, String::new()),
            (ZD_OPEN, ZD_PAREN, 0, String::new()),
            (ZD_IDENT, 0, 0, "x".to_string()),
            (ZD_CLOSE, ZD_PAREN, 0, String::new()),
            (ZD_LITERAL, 0, 0, "\"s\"".to_string()),
        ]
    );
    let none: TokenStream =
        std::iter::once(TokenTree::Group(Group::new(Delimiter::None, ts("u8")))).collect();
    assert_eq!(
        records(&none),
        vec![
            (ZD_OPEN, ZD_NONE, 0, String::new()),
            (ZD_IDENT, 0, 0, "u8".to_string()),
            (ZD_CLOSE, ZD_NONE, 0, String::new()),
        ]
    );
}

#[test]
fn both_dumps_read_a_doc_comment_as_a_string_attribute() {
    let source = "/// say \"hi\"\n#[zarn_traits = \"t\\u{e9}\"]\npub struct S(u8);";
    let tokens = ts(source);
    let core = flat::core_dump(&tokens);
    assert!(core.contains("attr.0.path doc\n"), "{core}");
    assert!(core.contains("attr.0.str  say \\x22hi\\x22\n"), "{core}");
    assert!(core.contains("attr.1.zarn_traits 1\n"), "{core}");
    assert!(core.contains("attr.1.str t\u{e9}\n"), "{core}");
    assert!(
        core.contains("fields unnamed 1\nfield.0.attrs \nfield.0.vis \nfield.0.ty u8\n"),
        "{core}"
    );
    let item: syn::Item = syn::parse2(tokens.clone()).unwrap();
    assert_eq!(dump::syn_dump(&item, true).unwrap(), core);
    assert!(matches!(compare(&tokens, true), Outcome::Agree));
}

#[test]
fn a_rejection_is_a_disagreement_classed_by_the_message() {
    // A field inside a `None` group, which syn reads and no macro fragment
    // can produce (see FINDINGS.md).
    let field: TokenStream =
        std::iter::once(TokenTree::Group(Group::new(Delimiter::None, ts("a: u8")))).collect();
    let mut tokens = ts("struct S");
    tokens.extend(std::iter::once(TokenTree::Group(Group::new(
        Delimiter::Brace,
        field,
    ))));
    match compare(&tokens, true) {
        Outcome::Disagree {
            class,
            ours,
            theirs,
        } => {
            assert_eq!(class, "rejected: expected field name");
            assert!(ours.starts_with("error "));
            assert!(theirs.contains("field.0.ty u8\n"), "{theirs}");
        }
        other => panic!("expected a disagreement, got {other:?}"),
    }
}

#[test]
fn classes_name_the_first_differing_fact() {
    let a = "name S\nvariant.3.field.12.ty u8\nvariants 4\n";
    let b = "name S\nvariant.3.field.12.ty u16\nvariants 4\n";
    assert_eq!(classify(a, b), "differs: variant.N.field.N.ty");
    assert_eq!(
        classify("name S\n", "name S\nwhere where T : Copy\n"),
        "differs: where"
    );
    assert_eq!(
        classify("error expected type\n", "name S\n"),
        "rejected: expected type"
    );
}

#[test]
fn the_modes_make_the_tokens_they_promise() {
    let source = "/// d\nenum E<T> { A(Vec<T>) = 1 << 2 }";
    let item: syn::Item = syn::parse_str(source).unwrap();
    // Source: the doc comment as the compiler hands it on.
    let s = tokens_for(Mode::Source, source, &item).unwrap().to_string();
    assert!(s.starts_with("# [doc = \" d\"]"), "{s}");
    // Fragments: the field type and the discriminant in `None` groups.
    let f = tokens_for(Mode::Fragments, source, &item).unwrap();
    let flat = Flat::new(&f);
    let nones = flat
        .records
        .iter()
        .filter(|r| r.kind == ZD_OPEN && r.aux == ZD_NONE)
        .count();
    assert_eq!(nones, 2);
    for mode in Mode::ALL {
        let t = tokens_for(mode, source, &item).unwrap();
        assert!(
            matches!(compare(&t, mode == Mode::Source), Outcome::Agree),
            "{}",
            mode.name()
        );
    }
}

#[test]
fn source_rendering_keeps_the_written_tokens() {
    // syn prints lifetime arguments first (with a comma after the last
    // argument) and splits `0.1` into two
    // indices; rendered from the source the type and the discriminant are
    // the tokens as written, which is what the core copies.
    let source = "enum E { A(B<C, 'a>) = x.0.1 }";
    let item: syn::Item = syn::parse_str(source).unwrap();
    let d = dump::syn_dump(&item, false).unwrap();
    assert!(d.contains("variant.0.field.0.ty B < ' a , C , >\n"), "{d}");
    let tokens = tokens_for(Mode::Source, source, &item).unwrap();
    let item: syn::Item = syn::parse2(tokens.clone()).unwrap();
    let d = dump::syn_dump(&item, true).unwrap();
    assert!(d.contains("variant.0.field.0.ty B < C , ' a >\n"), "{d}");
    assert!(d.contains("variant.0.discriminant x . 0.1\n"), "{d}");
    assert!(matches!(compare(&tokens, true), Outcome::Agree));
}

#[test]
fn escapes_agree_with_the_shim() {
    assert_eq!(
        dump::escape("a\"b\\c\nd\u{7f}\u{e9}"),
        "a\\x22b\\x5Cc\\x0Ad\\x7F\u{e9}"
    );
}

#[test]
fn corpus_names_and_filters() {
    assert_eq!(corpus::split_versioned("md-5-0.10.6"), ("md-5", "0.10.6"));
    assert_eq!(
        corpus::split_versioned("ash-0.38.0+1.3.281"),
        ("ash", "0.38.0+1.3.281")
    );
    assert_eq!(
        corpus::split_versioned("foo-bar-1.0.0-rc.1"),
        ("foo-bar", "1.0.0-rc.1")
    );
    assert_eq!(corpus::split_versioned("plain"), ("plain", ""));
    // The rule by its pattern, on made-up names.
    for name in [
        "num-widgets",
        "Numbers_Lite",
        "widgetnum",
        "acme_derive",
        "derive-helpers",
        "fast-float-parse",
        "tiny_uint",
        "int-ops",
        "checked-integer-ops",
        "big-decimal-lite",
        "approx-eq-lite",
        "primitive-kinds",
    ] {
        assert!(corpus::excluded(name), "{name}");
    }
    for name in [
        "serde-like",
        "widget",
        "enumflags-lite",
        "mint-tea",
        "print-ln",
        "unicode-xid-lite",
    ] {
        assert!(!corpus::excluded(name), "{name}");
    }
    assert!(corpus::numeric_manifest(
        "[package]\nname = \"sums\"\ncategories = [\"mathematics\", \"no-std\"]\n"
    ));
    assert!(corpus::numeric_manifest(
        "keywords = [\"fixed-point\", \"embedded\"]"
    ));
    assert!(!corpus::numeric_manifest(
        "[package]\nkeywords = [\"parser\", \"text\"]\ncategories = [\"parsing\"]\n"
    ));
    assert!(corpus::quotable("MIT OR Apache-2.0"));
    assert!(corpus::quotable("MIT/Apache-2.0"));
    assert!(corpus::quotable("Apache-2.0"));
    assert!(!corpus::quotable("(MIT OR Apache-2.0) AND Unicode-3.0"));
    assert!(!corpus::quotable("BSD-3-Clause"));
    assert!(!corpus::quotable("MPL-2.0"));
}

#[test]
fn items_are_found_at_any_depth() {
    let text = "mod m { struct A; fn f() { enum B { X = { union C { a: u8 } 0 } } } }\nimpl T { const _: () = { struct D; }; }";
    let (found, unlocated) = corpus::items_of(text).unwrap();
    assert_eq!(unlocated, 0);
    let sources: Vec<&str> = found.iter().map(|f| f.source.as_str()).collect();
    assert_eq!(
        sources,
        [
            "struct A;",
            "enum B { X = { union C { a: u8 } 0 } }",
            "union C { a: u8 }",
            "struct D;"
        ]
    );
    proc_macro2::extra::invalidate_current_thread_spans();
}
