enum P {
    A = <u8 as Trait>::C as isize,
    B = X::<A, B>::Y,
    C = f::<{ N }>(1, 2),
    D = (|a: i32, b: i32| a + b)(1, 2),
    E = -(3 >> 1),
}
