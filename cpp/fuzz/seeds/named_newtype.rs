struct Celsius { value: f32 }
