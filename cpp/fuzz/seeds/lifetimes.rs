struct Borrowed<'a, 'b: 'a>(&'a mut &'b [u8; 4]);
