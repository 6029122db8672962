pub(in crate::units) struct V(pub(super) i32);
