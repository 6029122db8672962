pub struct Scaled<T, const N: usize>(core::marker::PhantomData<[T; N]>)
where
    T: Clone + core::fmt::Debug,
    [T; N]: Sized;
