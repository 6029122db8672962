#[zarn_traits = 5]
enum E { A }
