#[allow(dead_code, deprecated)] #[repr(C, packed(2))] struct Packed<T> { value: T, unit: PhantomData<T> }
