pub struct Meters(f64);
