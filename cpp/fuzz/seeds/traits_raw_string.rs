#[zarn_traits = r#"other_traits"#]
pub struct Speed(pub(crate) u64);
