/// A wrapped number.
#[derive(Clone, Copy)]
pub struct Wrap<T: Copy>(pub T) where T: Default;
