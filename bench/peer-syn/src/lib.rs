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

/// The unit variants of an enum, or the failure message for the first one
/// with fields.
fn unit_variants<'a>(input: &'a DeriveInput, trait_name: &str) -> Vec<&'a Ident> {
    let Data::Enum(data) = &input.data else {
        panic!(
            "`{}` can be applied only to enums and newtypes, {} is neither",
            trait_name, input.ident
        )
    };
    data.variants
        .iter()
        .map(|v| match v.fields {
            Fields::Unit => &v.ident,
            _ => panic!(
                "`{}` can be applied only to unitary enums and newtypes, {}::{} is either struct or tuple",
                trait_name, input.ident, v.ident
            ),
        })
        .collect()
}

#[proc_macro_derive(FromPrimitive, attributes(zarn_traits))]
pub fn from_primitive(input: TokenStream) -> TokenStream {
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
        let param = if variants.is_empty() {
            quote!(_)
        } else {
            quote!(n)
        };
        // The crate's form for an enum without a repr: the discriminants in
        // one constant array, the first equal one's index matched to its
        // variant.
        let search = if variants.is_empty() {
            quote! { { ::core::option::Option::None } }
        } else {
            let count = proc_macro2::Literal::usize_unsuffixed(variants.len());
            let indices = (0..variants.len()).map(proc_macro2::Literal::usize_unsuffixed);
            quote! {
                const D: [i64; #count] = [ #( #name::#variants as i64, )* ];
                let mut i = 0;
                while i < #count {
                    if D[i] == n {
                        break;
                    }
                    i += 1;
                }
                ::core::option::Option::Some(match i {
                    #( #indices => #name::#variants, )*
                    _ => return ::core::option::Option::None,
                })
            }
        };
        quote! {
            #[automatically_derived] impl #t::FromPrimitive for #name {
                #[inline]
                fn from_i64(#param: i64) -> ::core::option::Option<Self> {
                    #search
                }
                #[inline]
                fn from_u64(n: u64) -> ::core::option::Option<Self> {
                    <i64 as #t::FromPrimitive>::from_u64(n)
                        .and_then(<Self as #t::FromPrimitive>::from_i64)
                }
            }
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
        let matched = if variants.is_empty() {
            quote! { match *self {} }
        } else {
            quote! {
                ::core::option::Option::Some(match *self {
                    #( #name::#variants => #name::#variants as i64, )*
                })
            }
        };
        quote! {
            #[automatically_derived] impl #t::ToPrimitive for #name {
                #[inline]
                fn to_i64(&self) -> ::core::option::Option<i64> {
                    #matched
                }
                #[inline]
                fn to_u64(&self) -> ::core::option::Option<u64> {
                    <Self as #t::ToPrimitive>::to_i64(self)
                        .and_then(|x| <i64 as #t::ToPrimitive>::to_u64(&x))
                }
            }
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
