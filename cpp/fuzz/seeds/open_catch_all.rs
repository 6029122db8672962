#[repr(i16)]
enum Code<const N: usize> {
    Base = BASE,
    AfterBase,
    Shifted = 1 << 3,
    #[zarn_traits(catch_all)]
    Other(::core::primitive::u16) = 9,
    After,
}
