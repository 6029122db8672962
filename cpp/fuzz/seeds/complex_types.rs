struct F(fn(u8, &str) -> Result<Box<dyn Fn(u8) -> u8 + Send>, ()>);
