#[zarn_traits(catch_all)]
enum Status {
    #[zarn_traits(default)]
    #[zarn_traits(dflt, catch_all)]
    Ok,
    Other(#[zarn_traits(catch_all)] u8),
    #[zarn_traits = "x"]
    Named { code: u8 },
}
