//! The zarn derives written the way most derive crates are: the item is
//! parsed into a `syn::DeriveInput`, the output is built with `quote!`.
//! It emits the same token text as zarn-derive, so the two can be compared
//! on build time and on expansion time.

use proc_macro::TokenStream;
use proc_macro2::{Span, TokenStream as TokenStream2};
use quote::quote;
use syn::{parse_macro_input, Data, DeriveInput, Expr, Fields, Ident, Lit, Meta, Type};

/// The trait-crate path: `::zarn_traits`, or the crate the item's attribute
/// names.
struct ZarnTraits {
    path: TokenStream2,
}

fn zarn_traits(input: &DeriveInput) -> syn::Result<ZarnTraits> {
    for attr in &input.attrs {
        if !attr.path().is_ident("zarn_traits") {
            continue;
        }
        if let Meta::NameValue(nv) = &attr.meta {
            if let Expr::Lit(lit) = &nv.value {
                if let Lit::Str(s) = &lit.lit {
                    let path = s.parse::<Ident>().map_err(|_| {
                        syn::Error::new(
                            s.span(),
                            format!("`{:?}` is not a valid identifier", s.value()),
                        )
                    })?;
                    return Ok(ZarnTraits {
                        path: quote! { #path },
                    });
                }
            }
        }
        return Err(syn::Error::new_spanned(
            attr,
            "#[zarn_traits] attribute value must be a str",
        ));
    }
    Ok(ZarnTraits {
        path: quote! { ::zarn_traits },
    })
}

const NEWTYPE_ONLY: &str = "This trait can only be derived for newtypes";
const NAMED_FIELD: &str = "zarn-derive doesn't know how to handle newtypes with named fields yet. \
                           Please use a tuple-style newtype, or submit a PR!";

/// The field type of a tuple struct with exactly one field.
fn newtype_inner(input: &DeriveInput) -> Result<Option<&Type>, &'static str> {
    if let Data::Struct(data) = &input.data {
        match &data.fields {
            Fields::Unnamed(f) if f.unnamed.len() == 1 => return Ok(Some(&f.unnamed[0].ty)),
            Fields::Named(f) if f.named.len() == 1 => return Err(NAMED_FIELD),
            _ => {}
        }
    }
    Ok(None)
}

fn newtype_only(input: &DeriveInput) -> &Type {
    match newtype_inner(input) {
        Ok(Some(ty)) => ty,
        Ok(None) => panic!("{}", NEWTYPE_ONLY),
        Err(m) => panic!("{}", m),
    }
}

fn traits_or_panic(input: &DeriveInput) -> ZarnTraits {
    match zarn_traits(input) {
        Ok(t) => t,
        Err(e) => panic!("{}", e),
    }
}

const PRIMITIVES: [&str; 14] = [
    "i64", "u64", "isize", "i8", "i16", "i32", "i128", "usize", "u8", "u16", "u32", "u128", "f32",
    "f64",
];

/// The integer type of an enum's discriminants: its `#[repr(...)]` type,
/// or `isize` without one.
struct Repr {
    name: String,
    signed: bool,
    /// Its width on the widest target (64 for `isize` and `usize`) and on
    /// the narrowest (16 for them).
    bits: u32,
    narrowest: u32,
}

const INTEGERS: [&str; 12] = [
    "i8", "i16", "i32", "i64", "i128", "isize", "u8", "u16", "u32", "u64", "u128", "usize",
];

fn repr_of(input: &DeriveInput) -> Repr {
    let mut name = String::from("isize");
    for attr in &input.attrs {
        if !attr.path().is_ident("repr") {
            continue;
        }
        let Meta::List(list) = &attr.meta else {
            continue;
        };
        // The plain words of the list: `u8` counts, `a::u8` does not.
        let mut word_start = true;
        let mut tokens = list.tokens.clone().into_iter().peekable();
        while let Some(tt) = tokens.next() {
            match tt {
                proc_macro2::TokenTree::Punct(p) if p.as_char() == ',' => word_start = true,
                proc_macro2::TokenTree::Ident(i) if word_start => {
                    word_start = false;
                    let path = matches!(tokens.peek(),
                        Some(proc_macro2::TokenTree::Punct(p)) if p.as_char() == ':');
                    let s = i.to_string();
                    if !path && INTEGERS.contains(&s.as_str()) {
                        name = s;
                    }
                }
                _ => word_start = false,
            }
        }
    }
    let signed = name.starts_with('i');
    let (bits, narrowest) = match &name[1..] {
        "size" => (64, 16),
        w => {
            let b = w.parse().expect("an integer type's width");
            (b, b)
        }
    };
    Repr {
        name,
        signed,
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

/// The value of a written discriminant that is an integer literal, or one
/// after a `-`, whose reading is certain: no other type's suffix, no `-`
/// before an unsigned type, in the type's range on every target.
fn literal_value(expr: &Expr, repr: &Repr) -> Option<Value> {
    let (negative, lit) = match expr {
        Expr::Lit(l) if l.attrs.is_empty() => (false, &l.lit),
        Expr::Unary(u) if u.attrs.is_empty() && matches!(u.op, syn::UnOp::Neg(_)) => {
            match &*u.expr {
                Expr::Lit(l) if l.attrs.is_empty() => (true, &l.lit),
                _ => return None,
            }
        }
        _ => return None,
    };
    let Lit::Int(int) = lit else { return None };
    if !int.suffix().is_empty() && int.suffix() != repr.name {
        return None;
    }
    if negative && !repr.signed {
        return None;
    }
    let magnitude: u128 = int.base10_digits().parse().ok()?;
    let v = Value {
        negative: negative && magnitude != 0,
        magnitude,
    };
    fits(v, repr.signed, repr.narrowest).then_some(v)
}

/// Each variant's discriminant where it is known: a literal, or an implicit
/// successor of a known one (the first variant's is 0); `None` for any
/// other, which the output names by a cast.
fn discriminants(variants: &[(&Ident, Option<&Expr>)], repr: &Repr) -> Vec<Option<Value>> {
    let mut out: Vec<Option<Value>> = Vec::with_capacity(variants.len());
    for (i, (_, expr)) in variants.iter().enumerate() {
        let d = match expr {
            Some(e) => literal_value(e, repr),
            None if i == 0 => Some(Value {
                negative: false,
                magnitude: 0,
            }),
            None => out[i - 1].and_then(|p| {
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

/// The value as the tokens of a pattern or expression: an unsuffixed
/// literal, after a `-` when negative.
fn value_tokens(v: Value) -> TokenStream2 {
    let lit = proc_macro2::Literal::u128_unsuffixed(v.magnitude);
    if v.negative {
        quote!(- #lit)
    } else {
        quote!(#lit)
    }
}

/// The type in which the enum's discriminants are compared, and whether it
/// is 128 bits wide.
fn primary_of(repr: &Repr) -> (&'static str, bool) {
    match repr.name.as_str() {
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
fn const_prefix(tokens: TokenStream2, base: &str) -> String {
    fn walk(tokens: TokenStream2, base: &str, taken: &mut Vec<bool>) {
        for tt in tokens {
            match tt {
                proc_macro2::TokenTree::Group(g) => walk(g.stream(), base, taken),
                proc_macro2::TokenTree::Ident(i) => {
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

/// The unit variants of an enum with their written discriminants, or the
/// failure for the first variant with fields.
fn unit_variants<'a>(
    input: &'a DeriveInput,
    trait_name: &str,
) -> Vec<(&'a Ident, Option<&'a Expr>)> {
    let Data::Enum(data) = &input.data else {
        panic!(
            "`{}` can be applied only to enums and newtypes, {} is neither",
            trait_name, input.ident
        )
    };
    data.variants
        .iter()
        .map(|v| match v.fields {
            Fields::Unit => (&v.ident, v.discriminant.as_ref().map(|(_, e)| e)),
            _ => panic!(
                "`{}` can be applied only to unitary enums and newtypes, {}::{} is either struct or tuple",
                trait_name, input.ident, v.ident
            ),
        })
        .collect()
}

#[proc_macro_derive(FromPrimitive, attributes(zarn_traits))]
pub fn from_primitive(input: TokenStream) -> TokenStream {
    // Kept for the constants' names, which must differ from every
    // identifier of the item.
    let raw = input.clone();
    let input = parse_macro_input!(input as DeriveInput);
    let traits = traits_or_panic(&input);
    let t = &traits.path;
    let name = &input.ident;
    let inner = match newtype_inner(&input) {
        Ok(inner) => inner,
        Err(m) => panic!("{}", m),
    };
    let body = if let Some(inner) = inner {
        let methods = PRIMITIVES.iter().map(|p| {
            let method = Ident::new(&format!("from_{}", p), Span::call_site());
            let prim = Ident::new(p, Span::call_site());
            quote! {
                #[inline]
                fn #method(n: #prim) -> ::core::option::Option<Self> {
                    <#inner as #t::FromPrimitive>::#method(n).map(#name)
                }
            }
        });
        quote! { #[automatically_derived] impl #t::FromPrimitive for #name { #(#methods)* } }
    } else {
        let variants = unit_variants(&input, "FromPrimitive");
        let repr = repr_of(&input);
        let (primary, wide) = primary_of(&repr);
        let primary = Ident::new(primary, Span::call_site());
        let param = if variants.is_empty() {
            quote!(_)
        } else {
            quote!(n)
        };
        // One `match` on the value: a known discriminant is a literal
        // pattern, any other a constant of the method that casts the
        // variant.
        let lookup = if variants.is_empty() {
            quote! { { ::core::option::Option::None } }
        } else {
            let ds = discriminants(&variants, &repr);
            let prefix = if ds.iter().any(Option::is_none) {
                const_prefix(raw.into(), "D")
            } else {
                String::new()
            };
            let mut consts = Vec::new();
            let mut patterns = Vec::with_capacity(variants.len());
            for (k, d) in ds.iter().enumerate() {
                match d {
                    Some(v) => patterns.push(value_tokens(*v)),
                    None => {
                        let c = Ident::new(&format!("{}{}", prefix, k), Span::call_site());
                        let variant = variants[k].0;
                        consts.push(quote! {
                            const #c: #primary = #name::#variant as #primary;
                        });
                        patterns.push(quote!(#c));
                    }
                }
            }
            let names = variants.iter().map(|(v, _)| v);
            quote! {
                #(#consts)*
                ::core::option::Option::Some(match n {
                    #( #patterns => #name::#names, )*
                    _ => return ::core::option::Option::None,
                })
            }
        };
        let methods = ENUM_FORM_TYPES[..if wide { 6 } else { 2 }]
            .iter()
            .map(|ty| {
                let method = Ident::new(&format!("from_{}", ty), Span::call_site());
                let prim = Ident::new(ty, Span::call_site());
                if prim == primary {
                    quote! {
                        #[inline]
                        fn #method(#param: #prim) -> ::core::option::Option<Self> {
                            #lookup
                        }
                    }
                } else {
                    let through = Ident::new(&format!("from_{}", primary), Span::call_site());
                    quote! {
                        #[inline]
                        fn #method(n: #prim) -> ::core::option::Option<Self> {
                            <#primary as #t::FromPrimitive>::#method(n)
                                .and_then(<Self as #t::FromPrimitive>::#through)
                        }
                    }
                }
            });
        quote! {
            #[automatically_derived] impl #t::FromPrimitive for #name { #(#methods)* }
        }
    };
    body.into()
}

#[proc_macro_derive(ToPrimitive, attributes(zarn_traits))]
pub fn to_primitive(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let traits = traits_or_panic(&input);
    let t = &traits.path;
    let name = &input.ident;
    let inner = match newtype_inner(&input) {
        Ok(inner) => inner,
        Err(m) => panic!("{}", m),
    };
    let body = if let Some(inner) = inner {
        let methods = PRIMITIVES.iter().map(|p| {
            let method = Ident::new(&format!("to_{}", p), Span::call_site());
            let prim = Ident::new(p, Span::call_site());
            quote! {
                #[inline]
                fn #method(&self) -> ::core::option::Option<#prim> {
                    <#inner as #t::ToPrimitive>::#method(&self.0)
                }
            }
        });
        quote! { #[automatically_derived] impl #t::ToPrimitive for #name { #(#methods)* } }
    } else {
        let variants = unit_variants(&input, "ToPrimitive");
        let repr = repr_of(&input);
        let (primary, wide) = primary_of(&repr);
        let primary = Ident::new(primary, Span::call_site());
        let matched = if variants.is_empty() {
            quote! { match *self {} }
        } else {
            // A known discriminant is its literal, any other its cast.
            let ds = discriminants(&variants, &repr);
            let values = variants.iter().zip(&ds).map(|((v, _), d)| match d {
                Some(d) => value_tokens(*d),
                None => quote!(#name::#v as #primary),
            });
            let names = variants.iter().map(|(v, _)| v);
            quote! {
                ::core::option::Option::Some(match *self {
                    #( #name::#names => #values, )*
                })
            }
        };
        let methods = ENUM_FORM_TYPES[..if wide { 6 } else { 2 }]
            .iter()
            .map(|ty| {
                let method = Ident::new(&format!("to_{}", ty), Span::call_site());
                let prim = Ident::new(ty, Span::call_site());
                if prim == primary {
                    quote! {
                        #[inline]
                        fn #method(&self) -> ::core::option::Option<#prim> {
                            #matched
                        }
                    }
                } else {
                    let through = Ident::new(&format!("to_{}", primary), Span::call_site());
                    quote! {
                        #[inline]
                        fn #method(&self) -> ::core::option::Option<#prim> {
                            <Self as #t::ToPrimitive>::#through(self)
                                .and_then(|x| <#primary as #t::ToPrimitive>::#method(&x))
                        }
                    }
                }
            });
        quote! {
            #[automatically_derived] impl #t::ToPrimitive for #name { #(#methods)* }
        }
    };
    body.into()
}

#[proc_macro_derive(ZarnOps)]
pub fn zarn_ops(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let inner = newtype_only(&input);
    let name = &input.ident;
    let impls = [
        ("Add", "add"),
        ("Sub", "sub"),
        ("Mul", "mul"),
        ("Div", "div"),
        ("Rem", "rem"),
    ]
    .iter()
    .map(|(tr, m)| {
        let tr = Ident::new(tr, Span::call_site());
        let m = Ident::new(m, Span::call_site());
        quote! {
            #[automatically_derived] impl ::core::ops::#tr for #name {
                type Output = Self;
                #[inline]
                fn #m(self, other: Self) -> Self {
                    #name(<#inner as ::core::ops::#tr>::#m(self.0, other.0))
                }
            }
        }
    });
    quote!(#(#impls)*).into()
}

#[proc_macro_derive(ZarnCast, attributes(zarn_traits))]
pub fn zarn_cast(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let inner = newtype_only(&input);
    let traits = traits_or_panic(&input);
    let (t, name) = (&traits.path, &input.ident);
    let body = quote! {
        #[automatically_derived] impl #t::ZarnCast for #name {
            #[inline]
            fn from<T: #t::ToPrimitive>(n: T) -> ::core::option::Option<Self> {
                <#inner as #t::ZarnCast>::from(n).map(#name)
            }
        }
    };
    body.into()
}

#[proc_macro_derive(Zero, attributes(zarn_traits))]
pub fn zero(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let inner = newtype_only(&input);
    let traits = traits_or_panic(&input);
    let (t, name) = (&traits.path, &input.ident);
    let body = quote! {
        #[automatically_derived] impl #t::Zero for #name {
            #[inline]
            fn zero() -> Self {
                #name(<#inner as #t::Zero>::zero())
            }
            #[inline]
            fn is_zero(&self) -> bool {
                <#inner as #t::Zero>::is_zero(&self.0)
            }
        }
    };
    body.into()
}

#[proc_macro_derive(One, attributes(zarn_traits))]
pub fn one(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let inner = newtype_only(&input);
    let traits = traits_or_panic(&input);
    let (t, name) = (&traits.path, &input.ident);
    let body = quote! {
        #[automatically_derived] impl #t::One for #name {
            #[inline]
            fn one() -> Self {
                #name(<#inner as #t::One>::one())
            }
            #[inline]
            fn is_one(&self) -> bool {
                <#inner as #t::One>::is_one(&self.0)
            }
        }
    };
    body.into()
}

#[proc_macro_derive(Zarn, attributes(zarn_traits))]
pub fn zarn(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let inner = newtype_only(&input);
    let traits = traits_or_panic(&input);
    let (t, name) = (&traits.path, &input.ident);
    let body = quote! {
        #[automatically_derived] impl #t::Zarn for #name {
            type FromStrRadixErr = <#inner as #t::Zarn>::FromStrRadixErr;
            #[inline]
            fn from_str_radix(s: &str, radix: u32)
                -> ::core::result::Result<Self, Self::FromStrRadixErr> {
                <#inner as #t::Zarn>::from_str_radix(s, radix).map(#name)
            }
        }
    };
    body.into()
}

#[proc_macro_derive(Signed, attributes(zarn_traits))]
pub fn signed(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let inner = newtype_only(&input);
    let traits = traits_or_panic(&input);
    let (t, name) = (&traits.path, &input.ident);
    let body = quote! {
        #[automatically_derived] impl #t::Signed for #name {
            #[inline]
            fn abs(&self) -> Self {
                #name(<#inner as #t::Signed>::abs(&self.0))
            }
            #[inline]
            fn abs_sub(&self, other: &Self) -> Self {
                #name(<#inner as #t::Signed>::abs_sub(&self.0, &other.0))
            }
            #[inline]
            fn signum(&self) -> Self {
                #name(<#inner as #t::Signed>::signum(&self.0))
            }
            #[inline]
            fn is_positive(&self) -> bool {
                <#inner as #t::Signed>::is_positive(&self.0)
            }
            #[inline]
            fn is_negative(&self) -> bool {
                <#inner as #t::Signed>::is_negative(&self.0)
            }
        }
    };
    body.into()
}

#[proc_macro_derive(Unsigned, attributes(zarn_traits))]
pub fn unsigned(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let traits = traits_or_panic(&input);
    let (t, name) = (&traits.path, &input.ident);
    quote! { #[automatically_derived] impl #t::Unsigned for #name {} }.into()
}

/// How a `Float` method's result relates to `Self`.
#[derive(Clone, Copy)]
enum Ret {
    /// `Self`: the call's result is wrapped.
    Wrapped,
    /// Any other type, written out: passed through.
    Plain(&'static str),
    /// `(Self, Self)`: both halves are wrapped.
    Pair,
}

/// Receiver and parameters of a `Float` method.
#[derive(Clone, Copy)]
enum Args {
    /// No receiver.
    None,
    /// `self`.
    Recv,
    /// `self` and named parameters of type `Self`.
    SelfArgs(&'static [&'static str]),
    /// `self` and one `n: i32`.
    Int,
}

const FLOAT_METHODS: [(&str, Args, Ret); 57] = {
    use Args::*;
    use Ret::*;
    [
        ("nan", None, Wrapped),
        ("infinity", None, Wrapped),
        ("neg_infinity", None, Wrapped),
        ("neg_zero", None, Wrapped),
        ("min_value", None, Wrapped),
        ("min_positive_value", None, Wrapped),
        ("max_value", None, Wrapped),
        ("is_nan", Recv, Plain("bool")),
        ("is_infinite", Recv, Plain("bool")),
        ("is_finite", Recv, Plain("bool")),
        ("is_normal", Recv, Plain("bool")),
        ("classify", Recv, Plain("::core::num::FpCategory")),
        ("floor", Recv, Wrapped),
        ("ceil", Recv, Wrapped),
        ("round", Recv, Wrapped),
        ("trunc", Recv, Wrapped),
        ("fract", Recv, Wrapped),
        ("abs", Recv, Wrapped),
        ("signum", Recv, Wrapped),
        ("is_sign_positive", Recv, Plain("bool")),
        ("is_sign_negative", Recv, Plain("bool")),
        ("mul_add", SelfArgs(&["a", "b"]), Wrapped),
        ("recip", Recv, Wrapped),
        ("powi", Int, Wrapped),
        ("powf", SelfArgs(&["n"]), Wrapped),
        ("sqrt", Recv, Wrapped),
        ("exp", Recv, Wrapped),
        ("exp2", Recv, Wrapped),
        ("ln", Recv, Wrapped),
        ("log", SelfArgs(&["base"]), Wrapped),
        ("log2", Recv, Wrapped),
        ("log10", Recv, Wrapped),
        ("max", SelfArgs(&["other"]), Wrapped),
        ("min", SelfArgs(&["other"]), Wrapped),
        ("abs_sub", SelfArgs(&["other"]), Wrapped),
        ("cbrt", Recv, Wrapped),
        ("hypot", SelfArgs(&["other"]), Wrapped),
        ("sin", Recv, Wrapped),
        ("cos", Recv, Wrapped),
        ("tan", Recv, Wrapped),
        ("asin", Recv, Wrapped),
        ("acos", Recv, Wrapped),
        ("atan", Recv, Wrapped),
        ("atan2", SelfArgs(&["other"]), Wrapped),
        ("sin_cos", Recv, Pair),
        ("exp_m1", Recv, Wrapped),
        ("ln_1p", Recv, Wrapped),
        ("sinh", Recv, Wrapped),
        ("cosh", Recv, Wrapped),
        ("tanh", Recv, Wrapped),
        ("asinh", Recv, Wrapped),
        ("acosh", Recv, Wrapped),
        ("atanh", Recv, Wrapped),
        ("integer_decode", Recv, Plain("(u64, i16, i8)")),
        ("epsilon", None, Wrapped),
        ("to_degrees", Recv, Wrapped),
        ("to_radians", Recv, Wrapped),
    ]
};

#[proc_macro_derive(Float, attributes(zarn_traits))]
pub fn float(input: TokenStream) -> TokenStream {
    let input = parse_macro_input!(input as DeriveInput);
    let inner = newtype_only(&input);
    let traits = traits_or_panic(&input);
    let (t, name) = (&traits.path, &input.ident);
    let methods = FLOAT_METHODS.iter().map(|&(method, args, ret)| {
        let m = Ident::new(method, Span::call_site());
        let (params, call_args) = match args {
            Args::None => (quote!(), quote!()),
            Args::Recv => (quote!(self), quote!(self.0)),
            Args::Int => (quote!(self, n: i32), quote!(self.0, n)),
            Args::SelfArgs(names) => {
                let names: Vec<Ident> = names
                    .iter()
                    .map(|n| Ident::new(n, Span::call_site()))
                    .collect();
                (
                    quote!(self, #(#names: Self),*),
                    quote!(self.0, #(#names.0),*),
                )
            }
        };
        let call = quote!(<#inner as #t::Float>::#m(#call_args));
        match ret {
            Ret::Wrapped => quote! {
                #[inline]
                fn #m(#params) -> Self { #name(#call) }
            },
            Ret::Plain(ty) => {
                let ty: TokenStream2 = ty.parse().expect("a type");
                quote! {
                    #[inline]
                    fn #m(#params) -> #ty { #call }
                }
            }
            Ret::Pair => quote! {
                #[inline]
                fn #m(#params) -> (Self, Self) {
                    let (x, y) = #call;
                    (#name(x), #name(y))
                }
            },
        }
    });
    let body = quote! { #[automatically_derived] impl #t::Float for #name { #(#methods)* } };
    body.into()
}
