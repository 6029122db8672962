struct r#struct(r#u8);

