/// Every form of generic parameter, with defaults and a where clause.
pub struct Every<'a, 'b: 'a + 'static, #[cfg_attr(x, y)] T: ?Sized + Tr<X = u8> + for<'c> Fn(&'c u8) -> u8 + 'a, U = Vec<u8>, const N: usize = { 1 + 2 }, const M: i8 = -1,>(&'a &'b T, U)
where
    T::Assoc: Clone,
    for<'c> &'c U: IntoIterator,;
