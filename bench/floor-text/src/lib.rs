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
    body: Body,
}

enum Body {
    /// A tuple struct with one field: the field type's text.
    Newtype(String),
    /// A struct with one named field.
    NamedNewtype,
    /// An enum: its variant names, and the first variant with fields.
    Enum(Vec<String>, Option<String>),
    Other,
}

fn shape(input: TokenStream) -> Shape {
    let mut shape = Shape {
        name: String::new(),
        traits: None,
        body: Body::Other,
    };
    let mut keyword = "";
    let mut prev_pound = false;
    for tree in input {
        match tree {
            TokenTree::Punct(p) => prev_pound = p.as_char() == '#',
            TokenTree::Group(g) => {
                if prev_pound && g.delimiter() == Delimiter::Bracket {
                    if shape.traits.is_none() {
                        shape.traits = traits_attr(g.stream());
                    }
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

/// `zarn_traits = "path"` inside an attribute's brackets.
fn traits_attr(attr: TokenStream) -> Option<String> {
    let mut it = attr.into_iter();
    match it.next() {
        Some(TokenTree::Ident(i)) if i.to_string() == "zarn_traits" => {}
        _ => return None,
    }
    match it.next() {
        Some(TokenTree::Punct(p)) if p.as_char() == '=' => {}
        _ => panic!("#[zarn_traits] attribute value must be a str"),
    }
    match it.next() {
        Some(TokenTree::Literal(l)) => {
            let s = l.to_string();
            match s.strip_prefix('"').and_then(|s| s.strip_suffix('"')) {
                Some(v) => Some(v.to_owned()),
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
    let mut names = Vec::new();
    let mut with_fields = None;
    let mut at_start = true;
    let mut prev_pound = false;
    let mut in_discriminant = false;
    for tree in body {
        match tree {
            TokenTree::Punct(p) => match p.as_char() {
                ',' => {
                    at_start = true;
                    in_discriminant = false;
                }
                '=' => in_discriminant = true,
                '#' if at_start => prev_pound = true,
                _ => {}
            },
            TokenTree::Ident(i) if at_start => {
                names.push(i.to_string());
                at_start = false;
            }
            TokenTree::Group(g) => {
                if prev_pound {
                    prev_pound = false;
                } else if !at_start
                    && !in_discriminant
                    && with_fields.is_none()
                    && g.delimiter() != Delimiter::None
                    && g.delimiter() != Delimiter::Bracket
                {
                    with_fields = names.last().cloned();
                }
            }
            _ => {}
        }
    }
    Body::Enum(names, with_fields)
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

fn unit_variants<'a>(shape: &'a Shape, trait_name: &str) -> &'a [String] {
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
        let param = if variants.is_empty() { "_" } else { "n" };
        fill(
            out,
            "# [ automatically_derived ] impl $traits :: FromPrimitive for $name { \
             # [ inline ] \
             fn from_i64 ( $param : i64 ) -> :: core :: option :: Option < Self > { ",
            &[("traits", t), ("name", name), ("param", param)],
        );
        // The crate's form for an enum without a repr: the discriminants in
        // one constant array, the first equal one's index matched to its
        // variant.
        if variants.is_empty() {
            out.push_str("{ :: core :: option :: Option :: None } ");
        } else {
            let count = variants.len().to_string();
            fill(out, "const D : [ i64 ; $count ] = [ ", &[("count", &count)]);
            for v in variants {
                fill(
                    out,
                    "$name :: $variant as i64 , ",
                    &[("name", name), ("variant", v)],
                );
            }
            fill(
                out,
                "] ; let mut i = 0 ; while i < $count { if D [ i ] == n { break ; } i += 1 ; } \
                 :: core :: option :: Option :: Some ( match i { ",
                &[("count", &count)],
            );
            for (index, v) in variants.iter().enumerate() {
                let index = index.to_string();
                fill(
                    out,
                    "$index => $name :: $variant , ",
                    &[("index", &index), ("name", name), ("variant", v)],
                );
            }
            out.push_str("_ => return :: core :: option :: Option :: None , } ) ");
        }
        fill(
            out,
            "} # [ inline ] fn from_u64 ( n : u64 ) -> :: core :: option :: Option < Self > { \
             < i64 as $traits :: FromPrimitive > :: from_u64 ( n ) \
             . and_then ( < Self as $traits :: FromPrimitive > :: from_i64 ) } }",
            &[("traits", t)],
        );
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
        fill(
            out,
            "# [ automatically_derived ] impl $traits :: ToPrimitive for $name { \
             # [ inline ] \
             fn to_i64 ( & self ) -> :: core :: option :: Option < i64 > { ",
            &[("traits", t), ("name", name)],
        );
        if variants.is_empty() {
            out.push_str("match * self { }");
        } else {
            out.push_str(":: core :: option :: Option :: Some ( match * self { ");
            for v in variants {
                fill(
                    out,
                    "$name :: $variant => $name :: $variant as i64 , ",
                    &[("name", name), ("variant", v)],
                );
            }
            out.push_str("} )");
        }
        fill(
            out,
            " } # [ inline ] fn to_u64 ( & self ) -> :: core :: option :: Option < u64 > { \
             < Self as $traits :: ToPrimitive > :: to_i64 ( self ) \
             . and_then ( | x | < i64 as $traits :: ToPrimitive > :: to_u64 ( & x ) ) } }",
            &[("traits", t)],
        );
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
