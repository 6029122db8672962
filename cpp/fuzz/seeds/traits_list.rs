#[zarn_traits(zt)]
#[zarn_traits = "ignored"]
struct L(u16);
