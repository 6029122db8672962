struct Pair(f64, f64);
