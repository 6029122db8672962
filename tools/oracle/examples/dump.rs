//! Prints both dumps of one item given on standard input.
use std::io::Read;
fn main() {
    let mut src = String::new();
    std::io::stdin().read_to_string(&mut src).unwrap();
    let tokens: proc_macro2::TokenStream = src.parse().unwrap();
    println!("--- core\n{}", zarn_oracle::flat::core_dump(&tokens));
    match syn::parse2::<syn::Item>(tokens.clone()) {
        Ok(item) => println!("--- syn\n{}", zarn_oracle::dump::syn_dump(&item, true).unwrap_or_default()),
        Err(e) => println!("--- syn\nerror {e}"),
    }
}
