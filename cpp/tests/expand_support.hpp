// Runs one derive through the C entry on lexed source, with a stand-in for
// the compiler's services, and renders the output in template notation:
// tokens separated by spaces, a joint punctuation character glued to the
// next one ("::", "->"), copies of input trees spelled out.
#ifndef ZARN_DERIVE_TESTS_EXPAND_SUPPORT_HPP
#define ZARN_DERIVE_TESTS_EXPAND_SUPPORT_HPP

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "lexer.hpp"
#include "wire.hpp"

namespace zd_test {

// One rendered token with where it came from.
struct Piece {
    std::string text;
    bool joint = false;       // a punctuation character glued to the next
    uint32_t span = ZD_CALL_SITE;
    bool copied = false;      // part of a copy of an input tree
    bool from_host = false;   // an identifier the host constructor made
};

struct Expansion {
    zd::Lexed lexed;
    int status = -1;
    std::string message;            // on failure
    std::vector<Piece> pieces;      // on success
    std::vector<std::string> host_idents;
    std::vector<uint32_t> host_spans;
    std::vector<bool> core_verdicts;  // the core's `valid` of each request

    bool ok() const { return status == ZD_OK; }
    // The pieces in template notation.
    std::string text() const;
    // How often `word` occurs as a whole rendered word.
    size_t count(std::string_view word) const;
};

// The derive ids by name, e.g. "FromPrimitive".
uint32_t derive_id(std::string_view name);

// Lexes `source` (which must lex) and expands `derive` on it.
Expansion expand(std::string_view derive, std::string_view source);

// Expands already-built input records.
Expansion expand_records(uint32_t derive, const zd::Lexed &lexed);

// The message the stand-in host gives for text that is not an identifier,
// shaped like the compiler's.
std::string invalid_ident_message(std::string_view text);

}  // namespace zd_test

#endif
