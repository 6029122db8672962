enum Colour {
    #[doc = "red"]
    Red,
    #[cfg(feature = "green")]
    Green = 2,
    /// blue
    Blue,
}
