// One derive on Rust source: lexed, run through the C entry with the
// stand-in host, and read as tokens.
#ifndef ZARN_DERIVE_TESTING_EXPAND_HPP
#define ZARN_DERIVE_TESTING_EXPAND_HPP

#include <stdint.h>

#include <string>       // the message, the notation
#include <string_view>  // derive names, source text
#include <vector>       // the tokens

#include "lexer.hpp"
#include "testing/host.hpp"
#include "testing/tokens.hpp"

namespace zd_testing {

struct Expansion {
    zd::Lexed lexed;  // the input records
    Host host;        // what the core asked of the host
    int status = -1;
    std::string message;        // on failure
    std::vector<Token> tokens;  // on success

    bool ok() const { return status == ZD_OK; }
    // The tokens in template notation.
    std::string text() const { return notation(tokens); }
    // How often `word` is the text of a token.
    size_t count(std::string_view word) const;
};

// Lexes `source` (which must lex) and expands the derive named `derive` on
// it, with a host in `mode` that records what it is asked.
Expansion expand(std::string_view derive, std::string_view source,
                 HostMode mode = HostMode::Validating);
// Expands already-built input records.
Expansion expand_records(uint32_t derive, const zd::Lexed &lexed,
                         HostMode mode = HostMode::Validating);

}  // namespace zd_testing

#endif
