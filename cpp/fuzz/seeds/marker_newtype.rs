struct Length<T, U>(::core::marker::PhantomData<fn() -> U>, T, marker::PhantomData<(U, T)>);
