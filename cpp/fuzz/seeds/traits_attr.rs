#[zarn_traits = "zt"]
struct Speed(u32);
