enum Casts {
    A = 1 as fn() -> u8 as usize,
    B = x as *const dyn for<'a> Fn(&'a u8) -> u8,
    C = y as unsafe extern "C" fn(u8),
    D = z as !,
    E = w as &'static mut impl ?Sized + Copy,
    F = v as <T as Tr>::Out,
    G = u as ::core::primitive::u8 as i64,
}
