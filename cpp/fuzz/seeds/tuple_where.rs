struct S<T>(T) where T: Copy + PartialEq<T>;
