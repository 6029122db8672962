//! Prints both dumps of one item given on standard input. `NONE!(...)`
//! stands for a `None`-delimited group, as a declarative macro's fragments
//! arrive.
use proc_macro2::{Delimiter, Group, TokenStream, TokenTree};
use std::io::Read;

fn none_groups(tokens: TokenStream) -> TokenStream {
    let trees: Vec<TokenTree> = tokens.into_iter().collect();
    let mut out = Vec::new();
    let mut i = 0;
    while i < trees.len() {
        if let (TokenTree::Ident(id), Some(TokenTree::Punct(p)), Some(TokenTree::Group(g))) =
            (&trees[i], trees.get(i + 1), trees.get(i + 2))
        {
            if id == "NONE" && p.as_char() == '!' && g.delimiter() == Delimiter::Parenthesis {
                out.push(TokenTree::Group(Group::new(
                    Delimiter::None,
                    none_groups(g.stream()),
                )));
                i += 3;
                continue;
            }
        }
        out.push(match &trees[i] {
            TokenTree::Group(g) => {
                TokenTree::Group(Group::new(g.delimiter(), none_groups(g.stream())))
            }
            t => t.clone(),
        });
        i += 1;
    }
    out.into_iter().collect()
}

fn main() {
    let mut src = String::new();
    std::io::stdin().read_to_string(&mut src).unwrap();
    let tokens = none_groups(src.parse().unwrap());
    println!("--- core\n{}", zarn_oracle::flat::core_dump(&tokens));
    match syn::parse2::<syn::Item>(tokens.clone()) {
        Ok(item) => println!(
            "--- syn\n{}",
            zarn_oracle::dump::syn_dump(&item, false).unwrap_or_default()
        ),
        Err(e) => println!("--- syn\nerror {e}"),
    }
}
