//! The least work a derive with zarn-derive's output can do: find the
//! item's name, its field type or its variant names with a single walk over
//! the top-level tokens, write the impls as text, and hand that text to the
//! compiler's tokenizer in one `parse` call. Every new token then carries
//! the call-site span. The templates are zarn-derive's own, so the tokens
//! are the same.

use proc_macro::{Delimiter, TokenStream, TokenTree};

/// What the templates need from the item.
struct Shape {
    name: String,
    /// The value of `#[zarn_traits = "..."]`, when present.
    traits: Option<String>,
    /// The integer type of `#[repr(...)]`, when present.
    repr: Option<String>,
    body: Body,
}

/// An enum variant's name and what the walk read of its discriminant.
struct Variant {
    name: String,
    written: Written,
}

enum Written {
    /// No discriminant: the previous one's successor.
    Implicit,
    /// A literal alone, or after a single `-`: its text.
    Literal { negative: bool, text: String },
    /// Any other expression.
    Other,
}

enum Body {
    /// A tuple struct with one field: the field type's text.
    Newtype(String),
    /// A struct with one named field.
    NamedNewtype,
    /// An enum: its variants, and the first variant with fields.
    Enum(Vec<Variant>, Option<String>),
    Other,
}

fn shape(input: TokenStream) -> Shape {
    let mut shape = Shape {
        name: String::new(),
        traits: None,
        repr: None,
        body: Body::Other,
    };
    let mut keyword = "";
    let mut prev_pound = false;
    for tree in input {
        match tree {
            TokenTree::Punct(p) => prev_pound = p.as_char() == '#',
            TokenTree::Group(g) => {
                if prev_pound && g.delimiter() == Delimiter::Bracket {
                    attribute(g.stream(), &mut shape);
                } else if !shape.name.is_empty() {
                    match (keyword, g.delimiter()) {
                        ("struct", Delimiter::Parenthesis) => {
                            if let Some(ty) = single_field(g.stream()) {
                                shape.body = Body::Newtype(ty);
                            }
                        }
                        ("struct", Delimiter::Brace) => {
                            if single_field(g.stream()).is_some() {
                                shape.body = Body::NamedNewtype;
                            }
                        }
                        ("enum", Delimiter::Brace) => shape.body = variants(g.stream()),
                        _ => {}
                    }
                }
                prev_pound = false;
            }
            TokenTree::Ident(i) => {
                if keyword.is_empty() {
                    let s = i.to_string();
                    keyword = match s.as_str() {
                        "struct" => "struct",
                        "enum" => "enum",
                        "union" => "union",
                        _ => "",
                    };
                } else if shape.name.is_empty() {
                    shape.name = i.to_string();
                }
                prev_pound = false;
            }
            TokenTree::Literal(_) => prev_pound = false,
        }
    }
    shape
}

const INTEGERS: [&str; 12] = [
    "i8", "i16", "i32", "i64", "i128", "isize", "u8", "u16", "u32", "u64", "u128", "usize",
];

/// An item attribute's brackets: `zarn_traits = "path"` (the first one
/// counts) or `repr(...)`, whose plain integer-type word counts.
fn attribute(attr: TokenStream, shape: &mut Shape) {
    let mut it = attr.into_iter();
    let word = match it.next() {
        Some(TokenTree::Ident(i)) => i.to_string(),
        _ => return,
    };
    if word == "zarn_traits" {
        if shape.traits.is_none() {
            shape.traits = Some(traits_attr(it));
        }
    } else if word == "repr" {
        if let Some(TokenTree::Group(g)) = it.next() {
            let mut word_start = true;
            let mut words = g.stream().into_iter().peekable();
            while let Some(tree) = words.next() {
                match tree {
                    TokenTree::Punct(p) if p.as_char() == ',' => word_start = true,
                    TokenTree::Ident(i) if word_start => {
                        word_start = false;
                        // `a::u8` is a path, not the word `u8`.
                        let path =
                            matches!(words.peek(), Some(TokenTree::Punct(p)) if p.as_char() == ':');
                        let s = i.to_string();
                        if !path && INTEGERS.contains(&s.as_str()) {
                            shape.repr = Some(s);
                        }
                    }
                    _ => word_start = false,
                }
            }
        }
    }
}

/// The path of `zarn_traits = "path"`, after the attribute's name.
fn traits_attr(mut it: impl Iterator<Item = TokenTree>) -> String {
    match it.next() {
        Some(TokenTree::Punct(p)) if p.as_char() == '=' => {}
        _ => panic!("#[zarn_traits] attribute value must be a str"),
    }
    match it.next() {
        Some(TokenTree::Literal(l)) => {
            let s = l.to_string();
            match s.strip_prefix('"').and_then(|s| s.strip_suffix('"')) {
                Some(v) => v.to_owned(),
                None => panic!("#[zarn_traits] attribute value must be a str"),
            }
        }
        _ => panic!("#[zarn_traits] attribute value must be a str"),
    }
}

/// The type text of the only field, or None when there is not exactly one.
/// Field attributes and visibility are skipped; `<`/`>` depth keeps the
/// commas of generic arguments from splitting the field.
fn single_field(fields: TokenStream) -> Option<String> {
    let mut ty = TokenStream::new();
    let mut depth = 0i32;
    let mut count = 0;
    let mut started = false;
    let mut prev_pound = false;
    let mut after_pub = false;
    for tree in fields {
        match &tree {
            TokenTree::Punct(p) if p.as_char() == ',' && depth == 0 => {
                started = false;
                continue;
            }
            TokenTree::Punct(p) if !started && p.as_char() == '#' => {
                prev_pound = true;
                continue;
            }
            TokenTree::Group(_) if !started && (prev_pound || after_pub) => {
                prev_pound = false;
                after_pub = false;
                continue;
            }
            TokenTree::Ident(i) if !started && i.to_string() == "pub" => {
                after_pub = true;
                continue;
            }
            _ => {}
        }
        if !started {
            started = true;
            count += 1;
            if count > 1 {
                return None;
            }
        }
        if let TokenTree::Punct(p) = &tree {
            match p.as_char() {
                '<' => depth += 1,
                '>' => depth -= 1,
                _ => {}
            }
        }
        ty.extend(std::iter::once(tree));
        after_pub = false;
    }
    if count == 1 {
        Some(ty.to_string())
    } else {
        None
    }
}

fn variants(body: TokenStream) -> Body {
    let mut list: Vec<Variant> = Vec::new();
    let mut with_fields = None;
    let mut at_start = true;
    let mut prev_pound = false;
    // Inside a discriminant: whether a `-` came first, and whether nothing
    // but it has come yet.
    let mut in_discriminant = false;
    let mut discriminant_start = false;
    for tree in body {
        if in_discriminant {
            let written = &mut list.last_mut().expect("a variant before `=`").written;
            match tree {
                TokenTree::Punct(p) if p.as_char() == ',' => {
                    at_start = true;
                    in_discriminant = false;
                }
                TokenTree::Punct(p)
                    if discriminant_start
                        && p.as_char() == '-'
                        && p.spacing() == proc_macro::Spacing::Alone
                        && matches!(written, Written::Implicit) =>
                {
                    *written = Written::Literal {
                        negative: true,
                        text: String::new(),
                    };
                }
                TokenTree::Literal(l)
                    if matches!(written, Written::Implicit)
                        || matches!(written, Written::Literal { text, .. } if text.is_empty()) =>
                {
                    let negative = matches!(written, Written::Literal { negative: true, .. });
                    *written = Written::Literal {
                        negative,
                        text: l.to_string(),
                    };
                }
                _ => *written = Written::Other,
            }
            discriminant_start = false;
            continue;
        }
        match tree {
            TokenTree::Punct(p) => match p.as_char() {
                ',' => at_start = true,
                '=' if !at_start => {
                    in_discriminant = true;
                    discriminant_start = true;
                }
                '#' if at_start => prev_pound = true,
                _ => {}
            },
            TokenTree::Ident(i) if at_start => {
                list.push(Variant {
                    name: i.to_string(),
                    written: Written::Implicit,
                });
                at_start = false;
            }
            TokenTree::Group(g) => {
                if prev_pound {
                    prev_pound = false;
                } else if !at_start
                    && with_fields.is_none()
                    && g.delimiter() != Delimiter::None
                    && g.delimiter() != Delimiter::Bracket
                {
                    with_fields = list.last().map(|v| v.name.clone());
                }
            }
            _ => {}
        }
    }
    // A `=` with nothing after it, or a lone `-`.
    for v in &mut list {
        if matches!(&v.written, Written::Literal { text, .. } if text.is_empty()) {
            v.written = Written::Other;
        }
    }
    Body::Enum(list, with_fields)
}

/// The integer type of an enum's discriminants: its repr's, or `isize`.
struct Repr<'a> {
    name: &'a str,
    signed: bool,
    /// Its width on the widest target (64 for `isize` and `usize`) and on
    /// the narrowest (16 for them).
    bits: u32,
    narrowest: u32,
}

fn repr_of(shape: &Shape) -> Repr<'_> {
    let name = shape.repr.as_deref().unwrap_or("isize");
    let (bits, narrowest) = match &name[1..] {
        "size" => (64, 16),
        w => {
            let b = w.parse().expect("an integer type's width");
            (b, b)
        }
    };
    Repr {
        name,
        signed: name.starts_with('i'),
        bits,
        narrowest,
    }
}

/// A discriminant's value: its sign and magnitude, zero never negative.
#[derive(Clone, Copy)]
struct Value {
    negative: bool,
    magnitude: u128,
}

/// Whether the value lies in the range of an integer type of `bits` bits.
fn fits(v: Value, signed: bool, bits: u32) -> bool {
    let max = |b: u32| {
        if b >= 128 {
            u128::MAX
        } else {
            (1u128 << b) - 1
        }
    };
    if !signed {
        return !v.negative && v.magnitude <= max(bits);
    }
    if v.negative {
        v.magnitude - 1 <= max(bits - 1)
    } else {
        v.magnitude <= max(bits - 1)
    }
}

/// An integer literal's value and suffix as the compiler reads its text:
/// decimal, `0x`, `0o` or `0b`, with underscores, then an optional integer
/// type suffix. None for any other text or a value past 128 bits.
fn integer_literal(text: &str) -> Option<(u128, &str)> {
    let bytes = text.as_bytes();
    let (radix, mut pos) = match bytes {
        [b'0', b'x', ..] => (16, 2),
        [b'0', b'o', ..] => (8, 2),
        [b'0', b'b', ..] => (2, 2),
        _ => (10, 0),
    };
    let mut value: u128 = 0;
    let mut any_digit = false;
    while pos < bytes.len() {
        let c = bytes[pos];
        if c != b'_' {
            let digit = match c {
                b'0'..=b'9' => c - b'0',
                b'a'..=b'f' if radix == 16 => c - b'a' + 10,
                b'A'..=b'F' if radix == 16 => c - b'A' + 10,
                _ => break,
            };
            // The compiler reads decimal digits in a binary or octal
            // literal and rejects the ones the radix lacks.
            if u32::from(digit) >= radix {
                return None;
            }
            value = value.checked_mul(radix.into())?.checked_add(digit.into())?;
            any_digit = true;
        }
        pos += 1;
    }
    let suffix = &text[pos..];
    (any_digit && (suffix.is_empty() || INTEGERS.contains(&suffix))).then_some((value, suffix))
}

/// Each variant's discriminant where its reading is certain: a literal
/// with no other type's suffix, no `-` before an unsigned type and in the
/// type's range on every target, or an implicit successor of a known one
/// (the first variant's is 0); `None` for any other, which the output
/// names by a cast.
fn discriminants(variants: &[Variant], repr: &Repr) -> Vec<Option<Value>> {
    let mut out: Vec<Option<Value>> = Vec::with_capacity(variants.len());
    for (i, v) in variants.iter().enumerate() {
        let d = match &v.written {
            Written::Literal { negative, text } => integer_literal(text).and_then(|(m, suffix)| {
                if (!suffix.is_empty() && suffix != repr.name) || (*negative && !repr.signed) {
                    return None;
                }
                let v = Value {
                    negative: *negative && m != 0,
                    magnitude: m,
                };
                fits(v, repr.signed, repr.narrowest).then_some(v)
            }),
            Written::Other => None,
            Written::Implicit if i == 0 => Some(Value {
                negative: false,
                magnitude: 0,
            }),
            Written::Implicit => out[i - 1].and_then(|p| {
                let next = if p.negative {
                    Value {
                        negative: p.magnitude > 1,
                        magnitude: p.magnitude - 1,
                    }
                } else {
                    Value {
                        negative: false,
                        magnitude: p.magnitude.checked_add(1)?,
                    }
                };
                fits(next, repr.signed, repr.bits).then_some(next)
            }),
        };
        out.push(d);
    }
    out
}

/// Appends the value as a pattern or expression: an unsuffixed decimal
/// literal, after a `-` when negative.
fn push_value(out: &mut String, v: Value) {
    use std::fmt::Write;
    if v.negative {
        out.push_str("- ");
    }
    write!(out, "{} ", v.magnitude).expect("a String takes any text");
}

/// The type in which the enum's discriminants are compared, and whether it
/// is 128 bits wide.
fn primary_of(repr: &Repr) -> (&'static str, bool) {
    match repr.name {
        "i128" => ("i128", true),
        "u128" => ("u128", true),
        n if n.starts_with('u') => ("u64", false),
        _ => ("i64", false),
    }
}

/// The methods an enum form implements: `i64` and `u64`, and for a 128-bit
/// repr also the 128-bit and float ones.
const ENUM_FORM_TYPES: [&str; 6] = ["i64", "u64", "i128", "u128", "f32", "f64"];

/// `base` followed by as few `_` as make no identifier of the item that
/// prefix followed by digits, so that the constants named with it neither
/// shadow nor are shadowed by a name of the item.
fn const_prefix(tokens: TokenStream, base: &str) -> String {
    fn walk(tokens: TokenStream, base: &str, taken: &mut Vec<bool>) {
        for tree in tokens {
            match tree {
                TokenTree::Group(g) => walk(g.stream(), base, taken),
                TokenTree::Ident(i) => {
                    let s = i.to_string();
                    let name = s.strip_prefix("r#").unwrap_or(&s);
                    let Some(rest) = name.strip_prefix(base) else {
                        continue;
                    };
                    let digits = rest.trim_start_matches('_');
                    if digits.is_empty() || !digits.bytes().all(|b| b.is_ascii_digit()) {
                        continue;
                    }
                    let underscores = rest.len() - digits.len();
                    if taken.len() <= underscores {
                        taken.resize(underscores + 1, false);
                    }
                    taken[underscores] = true;
                }
                _ => {}
            }
        }
    }
    let mut taken = Vec::new();
    walk(tokens, base, &mut taken);
    let underscores = taken.iter().take_while(|&&t| t).count();
    format!("{}{}", base, "_".repeat(underscores))
}

/// Appends `tpl` with each `$hole` replaced by its text.
fn fill(out: &mut String, tpl: &str, holes: &[(&str, &str)]) {
    let mut rest = tpl;
    while let Some(at) = rest.find('$') {
        out.push_str(&rest[..at]);
        let word = &rest[at + 1..];
        let end = word
            .find(|c: char| !(c.is_ascii_alphanumeric() || c == '_'))
            .unwrap_or(word.len());
        let name = &word[..end];
        if let Some((_, text)) = holes.iter().find(|(h, _)| *h == name) {
            out.push_str(text);
        }
        rest = &word[end..];
    }
    out.push_str(rest);
}

/// The trait-crate path and the finished output: the impls name
/// `:: zarn_traits`, or the crate the attribute named.
fn finish(traits: &Option<String>, body: impl FnOnce(&mut String, &str)) -> TokenStream {
    let mut out = String::with_capacity(4096);
    let t = match traits {
        Some(t) => t.as_str(),
        None => ":: zarn_traits",
    };
    body(&mut out, t);
    out.parse().expect("the templates are valid tokens")
}

const NEWTYPE_ONLY: &str = "This trait can only be derived for newtypes";
const NAMED_FIELD: &str = "zarn-derive doesn't know how to handle newtypes with named fields yet. \
                           Please use a tuple-style newtype, or submit a PR!";

fn newtype(shape: &Shape) -> &str {
    match &shape.body {
        Body::Newtype(ty) => ty,
        Body::NamedNewtype => panic!("{}", NAMED_FIELD),
        _ => panic!("{}", NEWTYPE_ONLY),
    }
}

/// A newtype derive with one template over `$traits`, `$name`, `$inner`.
fn forward(input: TokenStream, tpl: &str) -> TokenStream {
    let shape = shape(input);
    let inner = newtype(&shape);
    finish(&shape.traits, |out, t| {
        fill(
            out,
            tpl,
            &[("traits", t), ("name", &shape.name), ("inner", inner)],
        )
    })
}

const PRIMITIVES: [&str; 14] = [
    "i64", "u64", "isize", "i8", "i16", "i32", "i128", "usize", "u8", "u16", "u32", "u128", "f32",
    "f64",
];

fn unit_variants<'a>(shape: &'a Shape, trait_name: &str) -> &'a [Variant] {
    match &shape.body {
        Body::Enum(names, None) => names,
        Body::Enum(_, Some(v)) => panic!(
            "`{}` can be applied only to unitary enums and newtypes, {}::{} is either struct or tuple",
            trait_name, shape.name, v
        ),
        Body::NamedNewtype => panic!("{}", NAMED_FIELD),
        _ => panic!(
            "`{}` can be applied only to enums and newtypes, {} is neither",
            trait_name, shape.name
        ),
    }
}

#[proc_macro_derive(FromPrimitive, attributes(zarn_traits))]
pub fn from_primitive(input: TokenStream) -> TokenStream {
    // Kept for the constants' names, which must differ from every
    // identifier of the item.
    let raw = input.clone();
    let shape = shape(input);
    finish(&shape.traits, |out, t| {
        let name = shape.name.as_str();
        if let Body::Newtype(inner) = &shape.body {
            fill(
                out,
                "# [ automatically_derived ] impl $traits :: FromPrimitive for $name { ",
                &[("traits", t), ("name", name)],
            );
            for prim in PRIMITIVES {
                let method = format!("from_{}", prim);
                fill(
                    out,
                    "# [ inline ] fn $method ( n : $prim ) -> :: core :: option :: Option < Self > { \
                     < $inner as $traits :: FromPrimitive > :: $method ( n ) . map ( $name ) } ",
                    &[("method", &method), ("prim", prim), ("inner", inner), ("traits", t), ("name", name)],
                );
            }
            out.push('}');
            return;
        }
        let variants = unit_variants(&shape, "FromPrimitive");
        let repr = repr_of(&shape);
        let (primary, wide) = primary_of(&repr);
        fill(
            out,
            "# [ automatically_derived ] impl $traits :: FromPrimitive for $name { ",
            &[("traits", t), ("name", name)],
        );
        for ty in &ENUM_FORM_TYPES[..if wide { 6 } else { 2 }] {
            if *ty != primary {
                fill(
                    out,
                    "# [ inline ] fn from_$ty ( n : $ty ) -> :: core :: option :: Option < Self > { \
                     < $primary as $traits :: FromPrimitive > :: from_$ty ( n ) \
                     . and_then ( < Self as $traits :: FromPrimitive > :: from_$primary ) } ",
                    &[("ty", ty), ("primary", primary), ("traits", t)],
                );
                continue;
            }
            let param = if variants.is_empty() { "_" } else { "n" };
            fill(
                out,
                "# [ inline ] fn from_$ty ( $param : $ty ) -> :: core :: option :: Option < Self > { ",
                &[("ty", ty), ("param", param)],
            );
            if variants.is_empty() {
                out.push_str("{ :: core :: option :: Option :: None } } ");
                continue;
            }
            // One `match` on the value: a known discriminant is a literal
            // pattern, any other a constant of the method that casts the
            // variant.
            let ds = discriminants(variants, &repr);
            let prefix = if ds.iter().any(Option::is_none) {
                const_prefix(raw.clone(), "D")
            } else {
                String::new()
            };
            for (k, v) in variants.iter().enumerate() {
                if ds[k].is_none() {
                    let c = format!("{}{}", prefix, k);
                    fill(
                        out,
                        "const $c : $primary = $name :: $variant as $primary ; ",
                        &[
                            ("c", &c),
                            ("primary", primary),
                            ("name", name),
                            ("variant", &v.name),
                        ],
                    );
                }
            }
            out.push_str(":: core :: option :: Option :: Some ( match n { ");
            for (k, v) in variants.iter().enumerate() {
                match ds[k] {
                    Some(d) => push_value(out, d),
                    None => fill(
                        out,
                        "$prefix$k ",
                        &[("prefix", &prefix), ("k", &k.to_string())],
                    ),
                }
                fill(
                    out,
                    "=> $name :: $variant , ",
                    &[("name", name), ("variant", &v.name)],
                );
            }
            out.push_str("_ => return :: core :: option :: Option :: None , } ) } ");
        }
        out.push('}');
    })
}

#[proc_macro_derive(ToPrimitive, attributes(zarn_traits))]
pub fn to_primitive(input: TokenStream) -> TokenStream {
    let shape = shape(input);
    finish(&shape.traits, |out, t| {
        let name = shape.name.as_str();
        if let Body::Newtype(inner) = &shape.body {
            fill(
                out,
                "# [ automatically_derived ] impl $traits :: ToPrimitive for $name { ",
                &[("traits", t), ("name", name)],
            );
            for prim in PRIMITIVES {
                let method = format!("to_{}", prim);
                fill(
                    out,
                    "# [ inline ] fn $method ( & self ) -> :: core :: option :: Option < $prim > { \
                     < $inner as $traits :: ToPrimitive > :: $method ( & self . 0 ) } ",
                    &[("method", &method), ("prim", prim), ("inner", inner), ("traits", t)],
                );
            }
            out.push('}');
            return;
        }
        let variants = unit_variants(&shape, "ToPrimitive");
        let repr = repr_of(&shape);
        let (primary, wide) = primary_of(&repr);
        fill(
            out,
            "# [ automatically_derived ] impl $traits :: ToPrimitive for $name { ",
            &[("traits", t), ("name", name)],
        );
        for ty in &ENUM_FORM_TYPES[..if wide { 6 } else { 2 }] {
            if *ty != primary {
                fill(
                    out,
                    "# [ inline ] fn to_$ty ( & self ) -> :: core :: option :: Option < $ty > { \
                     < Self as $traits :: ToPrimitive > :: to_$primary ( self ) \
                     . and_then ( | x | < $primary as $traits :: ToPrimitive > :: to_$ty ( & x ) ) } ",
                    &[("ty", ty), ("primary", primary), ("traits", t)],
                );
                continue;
            }
            fill(
                out,
                "# [ inline ] fn to_$ty ( & self ) -> :: core :: option :: Option < $ty > { ",
                &[("ty", ty)],
            );
            if variants.is_empty() {
                out.push_str("match * self { } } ");
                continue;
            }
            // A known discriminant is its literal, any other its cast.
            out.push_str(":: core :: option :: Option :: Some ( match * self { ");
            let ds = discriminants(variants, &repr);
            for (v, d) in variants.iter().zip(ds) {
                fill(
                    out,
                    "$name :: $variant => ",
                    &[("name", name), ("variant", &v.name)],
                );
                match d {
                    Some(d) => push_value(out, d),
                    None => fill(
                        out,
                        "$name :: $variant as $primary ",
                        &[("name", name), ("variant", &v.name), ("primary", primary)],
                    ),
                }
                out.push_str(", ");
            }
            out.push_str("} ) } ");
        }
        out.push('}');
    })
}

#[proc_macro_derive(ZarnOps)]
pub fn zarn_ops(input: TokenStream) -> TokenStream {
    let shape = shape(input);
    let inner = newtype(&shape);
    let mut out = String::with_capacity(2048);
    for (tr, m) in [
        ("Add", "add"),
        ("Sub", "sub"),
        ("Mul", "mul"),
        ("Div", "div"),
        ("Rem", "rem"),
    ] {
        fill(
            &mut out,
            "# [ automatically_derived ] impl :: core :: ops :: $trait for $name { type Output = Self ; \
             # [ inline ] fn $method ( self , other : Self ) -> Self { \
             $name ( < $inner as :: core :: ops :: $trait > :: $method ( self . 0 , other . 0 ) ) } } ",
            &[("trait", tr), ("method", m), ("name", &shape.name), ("inner", inner)],
        );
    }
    out.parse().expect("the templates are valid tokens")
}

#[proc_macro_derive(ZarnCast, attributes(zarn_traits))]
pub fn zarn_cast(input: TokenStream) -> TokenStream {
    forward(
        input,
        "# [ automatically_derived ] impl $traits :: ZarnCast for $name { \
         # [ inline ] fn from < T : $traits :: ToPrimitive > ( n : T ) -> \
         :: core :: option :: Option < Self > { \
         < $inner as $traits :: ZarnCast > :: from ( n ) . map ( $name ) } }",
    )
}

#[proc_macro_derive(Zero, attributes(zarn_traits))]
pub fn zero(input: TokenStream) -> TokenStream {
    forward(
        input,
        "# [ automatically_derived ] impl $traits :: Zero for $name { \
         # [ inline ] fn zero ( ) -> Self { $name ( < $inner as $traits :: Zero > :: zero ( ) ) } \
         # [ inline ] fn is_zero ( & self ) -> bool { \
         < $inner as $traits :: Zero > :: is_zero ( & self . 0 ) } }",
    )
}

#[proc_macro_derive(One, attributes(zarn_traits))]
pub fn one(input: TokenStream) -> TokenStream {
    forward(
        input,
        "# [ automatically_derived ] impl $traits :: One for $name { \
         # [ inline ] fn one ( ) -> Self { $name ( < $inner as $traits :: One > :: one ( ) ) } \
         # [ inline ] fn is_one ( & self ) -> bool { \
         < $inner as $traits :: One > :: is_one ( & self . 0 ) } }",
    )
}

#[proc_macro_derive(Zarn, attributes(zarn_traits))]
pub fn zarn(input: TokenStream) -> TokenStream {
    forward(
        input,
        "# [ automatically_derived ] impl $traits :: Zarn for $name { \
         type FromStrRadixErr = < $inner as $traits :: Zarn > :: FromStrRadixErr ; \
         # [ inline ] fn from_str_radix ( s : & str , radix : u32 ) -> \
         :: core :: result :: Result < Self , Self :: FromStrRadixErr > { \
         < $inner as $traits :: Zarn > :: from_str_radix ( s , radix ) . map ( $name ) } }",
    )
}

#[proc_macro_derive(Signed, attributes(zarn_traits))]
pub fn signed(input: TokenStream) -> TokenStream {
    forward(
        input,
        "# [ automatically_derived ] impl $traits :: Signed for $name { \
         # [ inline ] fn abs ( & self ) -> Self { \
         $name ( < $inner as $traits :: Signed > :: abs ( & self . 0 ) ) } \
         # [ inline ] fn abs_sub ( & self , other : & Self ) -> Self { \
         $name ( < $inner as $traits :: Signed > :: abs_sub ( & self . 0 , & other . 0 ) ) } \
         # [ inline ] fn signum ( & self ) -> Self { \
         $name ( < $inner as $traits :: Signed > :: signum ( & self . 0 ) ) } \
         # [ inline ] fn is_positive ( & self ) -> bool { \
         < $inner as $traits :: Signed > :: is_positive ( & self . 0 ) } \
         # [ inline ] fn is_negative ( & self ) -> bool { \
         < $inner as $traits :: Signed > :: is_negative ( & self . 0 ) } }",
    )
}

#[proc_macro_derive(Unsigned, attributes(zarn_traits))]
pub fn unsigned(input: TokenStream) -> TokenStream {
    let shape = shape(input);
    finish(&shape.traits, |out, t| {
        fill(
            out,
            "# [ automatically_derived ] impl $traits :: Unsigned for $name { }",
            &[("traits", t), ("name", &shape.name)],
        )
    })
}

/// The 57 methods of `Float`, in zarn-derive's order.
const FLOAT_METHODS: [&str; 57] = [
    "# [ inline ] fn nan ( ) -> Self { $name ( < $inner as $traits :: Float > :: nan ( ) ) }",
    "# [ inline ] fn infinity ( ) -> Self { $name ( < $inner as $traits :: Float > :: infinity ( ) ) }",
    "# [ inline ] fn neg_infinity ( ) -> Self { $name ( < $inner as $traits :: Float > :: neg_infinity ( ) ) }",
    "# [ inline ] fn neg_zero ( ) -> Self { $name ( < $inner as $traits :: Float > :: neg_zero ( ) ) }",
    "# [ inline ] fn min_value ( ) -> Self { $name ( < $inner as $traits :: Float > :: min_value ( ) ) }",
    "# [ inline ] fn min_positive_value ( ) -> Self { $name ( < $inner as $traits :: Float > :: min_positive_value ( ) ) }",
    "# [ inline ] fn max_value ( ) -> Self { $name ( < $inner as $traits :: Float > :: max_value ( ) ) }",
    "# [ inline ] fn is_nan ( self ) -> bool { < $inner as $traits :: Float > :: is_nan ( self . 0 ) }",
    "# [ inline ] fn is_infinite ( self ) -> bool { < $inner as $traits :: Float > :: is_infinite ( self . 0 ) }",
    "# [ inline ] fn is_finite ( self ) -> bool { < $inner as $traits :: Float > :: is_finite ( self . 0 ) }",
    "# [ inline ] fn is_normal ( self ) -> bool { < $inner as $traits :: Float > :: is_normal ( self . 0 ) }",
    "# [ inline ] fn classify ( self ) -> :: core :: num :: FpCategory { < $inner as $traits :: Float > :: classify ( self . 0 ) }",
    "# [ inline ] fn floor ( self ) -> Self { $name ( < $inner as $traits :: Float > :: floor ( self . 0 ) ) }",
    "# [ inline ] fn ceil ( self ) -> Self { $name ( < $inner as $traits :: Float > :: ceil ( self . 0 ) ) }",
    "# [ inline ] fn round ( self ) -> Self { $name ( < $inner as $traits :: Float > :: round ( self . 0 ) ) }",
    "# [ inline ] fn trunc ( self ) -> Self { $name ( < $inner as $traits :: Float > :: trunc ( self . 0 ) ) }",
    "# [ inline ] fn fract ( self ) -> Self { $name ( < $inner as $traits :: Float > :: fract ( self . 0 ) ) }",
    "# [ inline ] fn abs ( self ) -> Self { $name ( < $inner as $traits :: Float > :: abs ( self . 0 ) ) }",
    "# [ inline ] fn signum ( self ) -> Self { $name ( < $inner as $traits :: Float > :: signum ( self . 0 ) ) }",
    "# [ inline ] fn is_sign_positive ( self ) -> bool { < $inner as $traits :: Float > :: is_sign_positive ( self . 0 ) }",
    "# [ inline ] fn is_sign_negative ( self ) -> bool { < $inner as $traits :: Float > :: is_sign_negative ( self . 0 ) }",
    "# [ inline ] fn mul_add ( self , a : Self , b : Self ) -> Self { $name ( < $inner as $traits :: Float > :: mul_add ( self . 0 , a . 0 , b . 0 ) ) }",
    "# [ inline ] fn recip ( self ) -> Self { $name ( < $inner as $traits :: Float > :: recip ( self . 0 ) ) }",
    "# [ inline ] fn powi ( self , n : i32 ) -> Self { $name ( < $inner as $traits :: Float > :: powi ( self . 0 , n ) ) }",
    "# [ inline ] fn powf ( self , n : Self ) -> Self { $name ( < $inner as $traits :: Float > :: powf ( self . 0 , n . 0 ) ) }",
    "# [ inline ] fn sqrt ( self ) -> Self { $name ( < $inner as $traits :: Float > :: sqrt ( self . 0 ) ) }",
    "# [ inline ] fn exp ( self ) -> Self { $name ( < $inner as $traits :: Float > :: exp ( self . 0 ) ) }",
    "# [ inline ] fn exp2 ( self ) -> Self { $name ( < $inner as $traits :: Float > :: exp2 ( self . 0 ) ) }",
    "# [ inline ] fn ln ( self ) -> Self { $name ( < $inner as $traits :: Float > :: ln ( self . 0 ) ) }",
    "# [ inline ] fn log ( self , base : Self ) -> Self { $name ( < $inner as $traits :: Float > :: log ( self . 0 , base . 0 ) ) }",
    "# [ inline ] fn log2 ( self ) -> Self { $name ( < $inner as $traits :: Float > :: log2 ( self . 0 ) ) }",
    "# [ inline ] fn log10 ( self ) -> Self { $name ( < $inner as $traits :: Float > :: log10 ( self . 0 ) ) }",
    "# [ inline ] fn max ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: max ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn min ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: min ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn abs_sub ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: abs_sub ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn cbrt ( self ) -> Self { $name ( < $inner as $traits :: Float > :: cbrt ( self . 0 ) ) }",
    "# [ inline ] fn hypot ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: hypot ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn sin ( self ) -> Self { $name ( < $inner as $traits :: Float > :: sin ( self . 0 ) ) }",
    "# [ inline ] fn cos ( self ) -> Self { $name ( < $inner as $traits :: Float > :: cos ( self . 0 ) ) }",
    "# [ inline ] fn tan ( self ) -> Self { $name ( < $inner as $traits :: Float > :: tan ( self . 0 ) ) }",
    "# [ inline ] fn asin ( self ) -> Self { $name ( < $inner as $traits :: Float > :: asin ( self . 0 ) ) }",
    "# [ inline ] fn acos ( self ) -> Self { $name ( < $inner as $traits :: Float > :: acos ( self . 0 ) ) }",
    "# [ inline ] fn atan ( self ) -> Self { $name ( < $inner as $traits :: Float > :: atan ( self . 0 ) ) }",
    "# [ inline ] fn atan2 ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: atan2 ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn sin_cos ( self ) -> ( Self , Self ) { let ( x , y ) = < $inner as $traits :: Float > :: sin_cos ( self . 0 ) ; ( $name ( x ) , $name ( y ) ) }",
    "# [ inline ] fn exp_m1 ( self ) -> Self { $name ( < $inner as $traits :: Float > :: exp_m1 ( self . 0 ) ) }",
    "# [ inline ] fn ln_1p ( self ) -> Self { $name ( < $inner as $traits :: Float > :: ln_1p ( self . 0 ) ) }",
    "# [ inline ] fn sinh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: sinh ( self . 0 ) ) }",
    "# [ inline ] fn cosh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: cosh ( self . 0 ) ) }",
    "# [ inline ] fn tanh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: tanh ( self . 0 ) ) }",
    "# [ inline ] fn asinh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: asinh ( self . 0 ) ) }",
    "# [ inline ] fn acosh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: acosh ( self . 0 ) ) }",
    "# [ inline ] fn atanh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: atanh ( self . 0 ) ) }",
    "# [ inline ] fn integer_decode ( self ) -> ( u64 , i16 , i8 ) { < $inner as $traits :: Float > :: integer_decode ( self . 0 ) }",
    "# [ inline ] fn epsilon ( ) -> Self { $name ( < $inner as $traits :: Float > :: epsilon ( ) ) }",
    "# [ inline ] fn to_degrees ( self ) -> Self { $name ( < $inner as $traits :: Float > :: to_degrees ( self . 0 ) ) }",
    "# [ inline ] fn to_radians ( self ) -> Self { $name ( < $inner as $traits :: Float > :: to_radians ( self . 0 ) ) }",
];

#[proc_macro_derive(Float, attributes(zarn_traits))]
pub fn float(input: TokenStream) -> TokenStream {
    let shape = shape(input);
    let inner = newtype(&shape);
    finish(&shape.traits, |out, t| {
        let holes = [
            ("traits", t),
            ("name", shape.name.as_str()),
            ("inner", inner),
        ];
        fill(
            out,
            "# [ automatically_derived ] impl $traits :: Float for $name { ",
            &holes,
        );
        for m in FLOAT_METHODS {
            fill(out, m, &holes);
            out.push(' ');
        }
        out.push('}');
    })
}
