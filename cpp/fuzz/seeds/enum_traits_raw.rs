#[zarn_traits = r"zt"]
enum Dir { North, South }
