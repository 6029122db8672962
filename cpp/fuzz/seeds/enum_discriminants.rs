#[repr(i32)]
enum Code {
    Zero = 0,
    Neg = -1,
    Shift = 1 << 3,
    Cast = 7 as isize,
    Sum = 1 + 2 * 3,
    Hex = 0xFF,
}
