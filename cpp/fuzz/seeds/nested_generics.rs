struct N(Vec<Vec<Option<Box<[Vec<u8>; 3]>>>>);
