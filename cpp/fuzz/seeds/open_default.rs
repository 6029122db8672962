#[repr(u8)]
enum Opcode {
    Nop,
    Load = 0x10,
    #[zarn_traits(default)]
    Unknown = 0xff,
}
