enum B {
    One = { let x = 1; x },
    Two = if true { 2 } else { 3 },
    Three = match 3 { n => n },
    Four = [1, 2, 3, 4][3],
}
