struct Named {
    /// the value
    #[doc = "more"]
    pub(super) value: f64,
}
