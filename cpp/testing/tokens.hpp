// The one reading of output records as tokens: copies of input spelled out
// as the input trees they name, the host's identifiers as their text, each
// token with where it came from; and the one-line template notation that
// the core's goldens and the tests compare.
#ifndef ZARN_DERIVE_TESTING_TOKENS_HPP
#define ZARN_DERIVE_TESTING_TOKENS_HPP

#include <stdint.h>

#include <string>  // token texts, the notation
#include <vector>  // token sequences

#include "lexer.hpp"
#include "testing/host.hpp"
#include "wire.hpp"

namespace zd_testing {

struct Token {
    enum Kind : uint8_t { Ident, Punct, Literal, Open, Close };
    enum Origin : uint8_t { Template, Copy, FromHost };
    Kind kind = Ident;
    // As it is written: an identifier (a raw one with `r#`), a literal, the
    // punctuation character, a delimiter (`«` and `»` for None).
    std::string text;
    char punct = 0;                      // Punct
    bool joint = false;                  // Punct
    zd::Delim delim = zd::Delim::Paren;  // Open and Close
    Origin origin = Template;
    // The input record it came from or was given the span of, else
    // ZD_CALL_SITE.
    uint32_t span = ZD_CALL_SITE;
};

// The records of `output` as tokens. `input` holds the records the core
// was given (copies name them); `host` the identifiers it made, so it must
// have recorded them. A string record becomes its literal, escaped as the
// compiler escapes one.
std::vector<Token> tokens_of(const Output &output, const zd_token *input, size_t input_count,
                             const char *input_text, const Host &host);

// Input records as tokens (every record a token of origin Copy), for
// fixed token sequences made from Rust text.
std::vector<Token> tokens_of(const zd::Lexed &lexed);

// The template notation of the derives' descriptions on one line: tokens
// separated by one space, except that a joint punctuation character stands
// right before a following punctuation character (`::`, `->`, `>,`) and a
// lifetime's quote before its name.
std::string notation(const std::vector<Token> &tokens);

}  // namespace zd_testing

#endif
