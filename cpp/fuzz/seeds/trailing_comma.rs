struct T(u8,);
