#[zarn_traits = "\x7a\u{74}_\u{1F600}\
    tail"]
pub struct Escaped(u64);
