//! Compares both parsers on every item of one file and prints each
//! disagreement (every mode).
fn main() {
    let path = std::env::args().nth(1).expect("a file");
    let text = std::fs::read_to_string(&path).unwrap();
    let file = match syn::parse_file(&text) {
        Ok(f) => f,
        Err(e) => {
            let lc = e.span().start();
            println!("syn cannot parse {path}: {e} at {}:{}", lc.line, lc.column);
            return;
        }
    };
    drop(file);
    let (found, _) = zarn_oracle::corpus::items_of(&text).unwrap();
    let (mut n, mut bad) = (0, 0);
    for f in &found {
        for mode in zarn_oracle::Mode::ALL {
            n += 1;
            let tokens = match zarn_oracle::tokens_for(mode, &f.source, &f.item) {
                Ok(t) => t,
                Err(e) => {
                    println!("{}: {e}", f.line);
                    continue;
                }
            };
            match zarn_oracle::compare(&tokens, mode == zarn_oracle::Mode::Source) {
                zarn_oracle::Outcome::Agree => {}
                zarn_oracle::Outcome::Disagree {
                    class,
                    ours,
                    theirs,
                } => {
                    bad += 1;
                    println!("== line {} [{}] {class}", f.line, mode.name());
                    let a: Vec<_> = ours.lines().collect();
                    let b: Vec<_> = theirs.lines().collect();
                    for i in 0..a.len().max(b.len()) {
                        if a.get(i) != b.get(i) {
                            println!(
                                "   ours: {}\n   syn:  {}",
                                a.get(i).unwrap_or(&"<none>"),
                                b.get(i).unwrap_or(&"<none>")
                            );
                            break;
                        }
                    }
                }
                zarn_oracle::Outcome::NotAnItem(e) => {
                    println!("line {} [{}] not an item: {e}", f.line, mode.name())
                }
            }
        }
    }
    println!(
        "{n} comparisons, {bad} disagreements, {} items",
        found.len()
    );
}
