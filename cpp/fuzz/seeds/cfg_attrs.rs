#[cfg_attr(feature = "serde", derive(Serialize))]
#[repr(transparent)]
#[allow(dead_code)]
pub struct Tagged(#[allow(unused)] f32);
