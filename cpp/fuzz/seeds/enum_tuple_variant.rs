enum Value { Int(i64), Float { f: f64 }, Nothing }
