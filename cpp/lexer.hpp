// A lexer of Rust source text into the flat records of src/wire.hpp: the
// token trees that the compiler hands a derive, for tests, tools, fuzzers
// and benchmarks. Not part of the shipped crate.
//
// What it yields follows rustc (edition 2021): comments dropped, doc
// comments as `#[doc = "..."]`, a lifetime as a joint `'` and an identifier,
// every operator split into single characters that are joint when the next
// token is punctuation written right after them.
#ifndef ZARN_DERIVE_CPP_LEXER_HPP
#define ZARN_DERIVE_CPP_LEXER_HPP

#include <stdint.h>

#include <string>       // text blob, error message, dumps
#include <string_view>  // source text
#include <vector>       // records and spans

#include "tokens.hpp"
#include "wire.hpp"

namespace zd {

// Byte offsets [lo, hi) into the source as given (the compiler counts in its
// copy with CRLF turned into LF, so its offsets differ after a CRLF; token
// texts do not). A group's open record spans the whole
// group and its close record the closing delimiter; every record made from
// a doc comment, and both records of a lifetime, span the whole token.
struct LexedSpan {
    uint32_t lo;
    uint32_t hi;
};

struct Lexed {
    std::vector<zd_token> tokens;
    std::string text;              // texts of the records, referenced by text_off/text_len
    std::vector<LexedSpan> spans;  // one per record
    // The first error, empty when the whole source lexed. Lexing stops at
    // it, so the records then hold only what came before.
    std::string error;
    uint32_t error_byte = 0;

    bool ok() const { return error.empty(); }
    // A view of the records; it points into this object, which must outlive
    // it. Valid only when ok().
    Input input() const { return Input(tokens.data(), tokens.size(), text.data(), text.size()); }
};

Lexed lex(std::string_view source);

// A one-line golden form: records separated by one space, except that a
// joint punctuation character is written right against what follows it
// (`::`, `'a`, `>,`). Identifiers and literals as written, raw identifiers
// with `r#`, groups as `( ... )`, `[ ... ]`, `{ ... }` and, for the None
// delimiter, `« ... »`.
std::string dump(const Input &input);
// The same for lexed records, which need not balance; an error is appended
// as ` !error@BYTE: MESSAGE`.
std::string dump(const Lexed &lexed);

// The text of a string literal whose value is `value`, escaped as the
// compiler escapes doc comment bodies (each character as by `char`'s Debug
// form: `\"`, `\'`, `\\`, `\n`, `\t`, `\r`, `\0`, `\u{..}` for characters that
// do not print). `value` may hold any bytes: each sequence that is not
// UTF-8 is one U+FFFD, as the Rust host's lossy reading of a text shows it.
std::string escape_doc(std::string_view value);

}  // namespace zd

#endif
