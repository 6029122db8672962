// The structure-aware fuzz input: bytes read as a small program that builds
// input records directly, so the fuzzer reaches shapes no source text has
// (None-delimited groups anywhere, huge texts, deep nests, odd spacing, and
// records that are malformed on purpose).
//
// Byte 0 holds flags: bits 0-2 the host mode (modulo the mode count), bit 3
// leaves open groups unclosed at the end, bit 4 wraps the whole input in a
// None group. Then each instruction is an opcode byte (modulo op_count)
// followed by its operands.
#ifndef ZARN_DERIVE_FUZZ_RECORDS_PROGRAM_HPP
#define ZARN_DERIVE_FUZZ_RECORDS_PROGRAM_HPP

#include <stddef.h>
#include <stdint.h>

#include <string>  // text blob, encoded programs
#include <vector>  // records

#include "check.hpp"
#include "lexer.hpp"
#include "wire.hpp"

namespace zd_fuzz {

enum Op : uint8_t {
    op_word,          // u8: a word of the word table as an identifier
    op_raw_word,      // u8: the same word as a raw identifier
    op_punct,         // u8: low 5 bits pick the character, bit 7 makes it joint
    op_literal,       // u8: a literal of the literal table
    op_open,          // u8: delimiter (modulo 4, None included)
    op_close,         // closes the innermost open group
    op_ident_text,    // u8 length, then the identifier's bytes
    op_raw_text,      // u8 length, then the raw identifier's bytes
    op_literal_text,  // u8 length, then the literal's bytes
    op_huge,          // u8 shape, u8 size in 4 KiB steps: an identifier or literal up to 1 MiB
    op_deep,          // u8 delimiter, u16 depth: that many nested open groups (up to the cap)
    op_close_many,    // u16: closes up to that many groups
    op_repeat,        // u8 record count, u8 times: repeats the last records
    op_snippet,       // u8: the records of a lexed snippet of Rust
    op_none_wrap,     // wraps the last complete tree in a None group
    op_raw_record,    // kind, aux, joint, u16 text_off, u16 text_len: any record at all
    op_stray_close,   // u8 delimiter: a close record whatever is open
    op_toggle_joint,  // flips the spacing of the last record
    op_count
};

struct Program {
    std::vector<zd_token> tokens;
    std::string text;
    HostMode mode = HostMode::Validating;
};

// Caps that keep one run short: the records and text a program may build.
constexpr size_t max_records = size_t{1} << 13;
constexpr size_t max_text = size_t{4} << 20;

Program run_program(const uint8_t *data, size_t size);

// A program that builds exactly these records (for seeds): identifiers and
// literals up to 255 bytes, which is all a seed needs.
std::string encode_program(const std::vector<zd_token> &tokens, const std::string &text,
                           uint8_t flags);

}  // namespace zd_fuzz

#endif
