//! syn's reading of an item, written in the dump format of shim.cpp.
//!
//! Token text: the tokens joined by single spaces, one punctuation character
//! a token, `None` groups transparent, raw identifiers with `r#`. Values are
//! escaped as shim.cpp escapes them.

use std::fmt::Write;

use proc_macro2::{Delimiter, Span, TokenStream, TokenTree};
use quote::ToTokens;
use syn::spanned::Spanned;
use syn::{Attribute, Expr, Fields, GenericParam, Generics, Item, Lit, Meta, Type};

/// `\`, `"`, control characters and DEL as `\xHH`; everything else as is.
pub fn escape(s: &str) -> String {
    let mut out = String::with_capacity(s.len());
    for ch in s.chars() {
        let c = ch as u32;
        if ch == '\\' || ch == '"' || c < 0x20 || c == 0x7f {
            let _ = write!(out, "\\x{c:02X}");
        } else {
            out.push(ch);
        }
    }
    out
}

/// The tokens as text, in the dump's token notation.
pub fn render(tokens: TokenStream) -> String {
    let mut out = String::new();
    render_into(tokens, &mut out);
    out
}

fn render_into(tokens: TokenStream, out: &mut String) {
    fn push(out: &mut String, t: &str) {
        if !out.is_empty() {
            out.push(' ');
        }
        out.push_str(t);
    }
    for tree in tokens {
        match tree {
            TokenTree::Ident(i) => push(out, &i.to_string()),
            TokenTree::Punct(p) => push(out, p.as_char().encode_utf8(&mut [0; 4])),
            TokenTree::Literal(l) => push(out, &l.to_string()),
            TokenTree::Group(g) => {
                let (open, close) = match g.delimiter() {
                    Delimiter::Parenthesis => ("(", ")"),
                    Delimiter::Brace => ("{", "}"),
                    Delimiter::Bracket => ("[", "]"),
                    Delimiter::None => ("", ""),
                };
                if !open.is_empty() {
                    push(out, open);
                }
                render_into(g.stream(), out);
                if !close.is_empty() {
                    push(out, close);
                }
            }
        }
    }
}

fn text<T: ToTokens>(node: &T) -> String {
    render(node.to_token_stream())
}

/// A type or an expression as the tokens it covers in the source, when the
/// tokens came from source text: syn's printing of these is not always the
/// written tokens (it puts lifetime arguments first, and splits `x.0.1`'s
/// float literal into two indices). Falls back on the printing for tokens
/// without source text.
fn source_text<T: ToTokens + Spanned>(node: &T, from_source: bool) -> String {
    if from_source {
        let tokens = node.to_token_stream();
        if !tokens.is_empty() {
            if let Some(t) = node
                .span()
                .source_text()
                .and_then(|s| s.parse::<TokenStream>().ok())
            {
                return render(t);
            }
        }
    }
    text(node)
}

struct Dump(String);

impl Dump {
    fn line(&mut self, key: &str, value: &str) {
        self.0.push_str(key);
        self.0.push(' ');
        self.0.push_str(&escape(value));
        self.0.push('\n');
    }
}

/// Sees through `None` groups around an expression, as a macro's `$e:expr`
/// wraps it.
fn unwrap_expr(mut e: &Expr) -> &Expr {
    while let Expr::Group(g) = e {
        e = &g.expr;
    }
    e
}

/// The path is the one identifier `zarn_traits`, also written raw (the
/// compiler resolves `r#zarn_traits` to the same helper attribute).
fn is_zarn_traits(path: &syn::Path) -> bool {
    use syn::ext::IdentExt;
    path.leading_colon.is_none()
        && path.segments.len() == 1
        && path.segments[0].arguments.is_none()
        && path.segments[0].ident.unraw() == "zarn_traits"
}

fn attrs_text(attrs: &[Attribute]) -> String {
    let mut tokens = TokenStream::new();
    for a in attrs {
        a.to_tokens(&mut tokens);
    }
    render(tokens)
}

fn generics_text(g: &Generics) -> String {
    let mut tokens = TokenStream::new();
    if g.lt_token.is_some() || g.gt_token.is_some() {
        g.lt_token.to_tokens(&mut tokens);
        // Printed in written order (syn's own printing puts lifetimes first).
        g.params.to_tokens(&mut tokens);
        g.gt_token.to_tokens(&mut tokens);
    }
    render(tokens)
}

fn where_text(g: &Generics) -> String {
    let mut tokens = TokenStream::new();
    if let Some(w) = &g.where_clause {
        // Printed even when empty (syn's own printing drops an empty one).
        w.where_token.to_tokens(&mut tokens);
        w.predicates.to_tokens(&mut tokens);
    }
    render(tokens)
}

/// Each generic parameter, as an impl copies it, and the where predicates
/// without `where`, with whether a comma ends them.
fn dump_generics(d: &mut Dump, g: &Generics, from_source: bool) {
    for (i, param) in g.params.iter().enumerate() {
        let p = format!("param.{i}.");
        match param {
            GenericParam::Lifetime(l) => {
                d.line(&format!("{p}kind"), "lifetime");
                d.line(&format!("{p}attrs"), &attrs_text(&l.attrs));
                d.line(&format!("{p}name"), &text(&l.lifetime));
                d.line(&format!("{p}bounds"), &text(&l.bounds));
                d.line(&format!("{p}default"), "");
            }
            GenericParam::Type(t) => {
                d.line(&format!("{p}kind"), "type");
                d.line(&format!("{p}attrs"), &attrs_text(&t.attrs));
                d.line(&format!("{p}name"), &t.ident.to_string());
                d.line(&format!("{p}bounds"), &source_text(&t.bounds, from_source));
                let default = t.default.as_ref().map(|ty| source_text(ty, from_source));
                d.line(&format!("{p}default"), &default.unwrap_or_default());
            }
            GenericParam::Const(c) => {
                d.line(&format!("{p}kind"), "const");
                d.line(&format!("{p}attrs"), &attrs_text(&c.attrs));
                d.line(&format!("{p}name"), &c.ident.to_string());
                d.line(&format!("{p}ty"), &source_text(&c.ty, from_source));
                let default = c.default.as_ref().map(|e| source_text(e, from_source));
                d.line(&format!("{p}default"), &default.unwrap_or_default());
            }
        }
    }
}

fn where_predicates(d: &mut Dump, g: &Generics, from_source: bool) {
    let (predicates, comma) = match &g.where_clause {
        Some(w) => (
            source_text(&w.predicates, from_source),
            w.predicates.trailing_punct(),
        ),
        None => (String::new(), false),
    };
    d.line("where.predicates", &predicates);
    d.line("where.comma", if comma { "1" } else { "0" });
}

fn dump_fields(d: &mut Dump, prefix: &str, fields: &Fields, from_source: bool) {
    let kind = match fields {
        Fields::Named(_) => "named",
        Fields::Unnamed(_) => "unnamed",
        Fields::Unit => "unit",
    };
    d.line(
        &format!("{prefix}fields"),
        &format!("{kind} {}", fields.len()),
    );
    for (i, f) in fields.iter().enumerate() {
        let p = format!("{prefix}field.{i}.");
        d.line(&format!("{p}attrs"), &attrs_text(&f.attrs));
        d.line(&format!("{p}vis"), &text(&f.vis));
        if let Some(name) = &f.ident {
            d.line(&format!("{p}name"), &name.to_string());
        }
        d.line(&format!("{p}ty"), &source_text(&f.ty, from_source));
    }
}

/// syn's reading of a struct, enum or union; None for other items.
/// `from_source`: the item was parsed from source text (see `source_text`).
pub fn syn_dump(item: &Item, from_source: bool) -> Option<String> {
    let (attrs, vis, body, ident, generics) = match item {
        Item::Struct(s) => (&s.attrs, &s.vis, "struct", &s.ident, &s.generics),
        Item::Enum(e) => (&e.attrs, &e.vis, "enum", &e.ident, &e.generics),
        Item::Union(u) => (&u.attrs, &u.vis, "union", &u.ident, &u.generics),
        _ => return None,
    };
    let mut d = Dump(String::new());
    for (i, a) in attrs.iter().enumerate() {
        let p = format!("attr.{i}.");
        d.line(&format!("{p}path"), &text(a.path()));
        d.line(
            &format!("{p}zarn_traits"),
            if is_zarn_traits(a.path()) { "1" } else { "0" },
        );
        match &a.meta {
            Meta::Path(_) => d.line(&format!("{p}form"), "path"),
            Meta::List(_) => d.line(&format!("{p}form"), "list"),
            Meta::NameValue(nv) => {
                d.line(&format!("{p}form"), "name-value");
                d.line(&format!("{p}value"), &text(&nv.value));
                let s = match unwrap_expr(&nv.value) {
                    Expr::Lit(l) if l.attrs.is_empty() => match &l.lit {
                        Lit::Str(s) if s.suffix().is_empty() => Some(s.value()),
                        _ => None,
                    },
                    _ => None,
                };
                d.line(
                    &format!("{p}value_is_str"),
                    if s.is_some() { "1" } else { "0" },
                );
                if let Some(s) = s {
                    d.line(&format!("{p}str"), &s);
                }
            }
        }
    }
    d.line("vis", &text(vis));
    d.line("body", body);
    d.line("name", &ident.to_string());
    d.line("generics", &generics_text(generics));
    dump_generics(&mut d, generics, from_source);
    d.line("where", &where_text(generics));
    where_predicates(&mut d, generics, from_source);
    match item {
        Item::Enum(e) => {
            d.line("variants", &e.variants.len().to_string());
            for (i, v) in e.variants.iter().enumerate() {
                let p = format!("variant.{i}.");
                d.line(&format!("{p}attrs"), &attrs_text(&v.attrs));
                d.line(&format!("{p}name"), &v.ident.to_string());
                dump_fields(&mut d, &p, &v.fields, from_source);
                let disc = v
                    .discriminant
                    .as_ref()
                    .map(|(_, e)| source_text(e, from_source))
                    .unwrap_or_default();
                d.line(&format!("{p}discriminant"), &disc);
            }
        }
        Item::Struct(s) => dump_fields(&mut d, "", &s.fields, from_source),
        Item::Union(u) => dump_fields(&mut d, "", &Fields::Named(u.fields.clone()), from_source),
        _ => unreachable!(),
    }
    Some(d.0)
}

/// Wraps every field type and every discriminant in a `None` group, as a
/// declarative macro passes on its `$t:ty` and `$e:expr` fragments.
pub fn wrap_fragments(item: &mut Item) {
    fn ty(t: &mut Type) {
        let inner = std::mem::replace(t, Type::Verbatim(TokenStream::new()));
        *t = Type::Group(syn::TypeGroup {
            group_token: syn::token::Group(Span::call_site()),
            elem: Box::new(inner),
        });
    }
    fn fields(f: &mut Fields) {
        for field in f.iter_mut() {
            ty(&mut field.ty);
        }
    }
    match item {
        Item::Struct(s) => fields(&mut s.fields),
        Item::Union(u) => {
            for field in u.fields.named.iter_mut() {
                ty(&mut field.ty);
            }
        }
        Item::Enum(e) => {
            for v in e.variants.iter_mut() {
                fields(&mut v.fields);
                if let Some((_, expr)) = &mut v.discriminant {
                    let inner = std::mem::replace(expr, Expr::Verbatim(TokenStream::new()));
                    *expr = Expr::Group(syn::ExprGroup {
                        attrs: Vec::new(),
                        group_token: syn::token::Group(Span::call_site()),
                        expr: Box::new(inner),
                    });
                }
            }
        }
        _ => {}
    }
}
