/// First line with "quotes".
/** Block doc */
#[doc = "explicit"]
struct Documented(
    /// field docs
    i128,
);
