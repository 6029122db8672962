#[zarn_traits = "a::b"]
struct Bad(i8);
