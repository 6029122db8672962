/*
 * Turns derive input into tokens a test can look at: source text is lexed, run through the C
 * entry, and the output records are read back. Mistakes in the test itself throw, while a failed
 * expansion is returned as a status and a message.
 */
#include "testing/expand.hpp"

#include <stdexcept>  // a test's own mistakes: unknown names, sources that do not lex

namespace zd_testing {

size_t Expansion::count(std::string_view word) const {
    size_t n = 0;
    for (const Token &t : tokens) n += t.text == word;
    return n;
}

Expansion expand_records(uint32_t derive, const zd::Lexed &lexed, HostMode mode) {
    Expansion e;
    e.lexed = lexed;
    // Only the mode is set, so Refusing and Chunked hand the core an empty message here.
    e.host.mode = mode;
    const Output out = run(derive, e.lexed.tokens.data(), e.lexed.tokens.size(),
                           e.lexed.text.data(), e.lexed.text.size(), e.host);
    e.status = out.status;
    e.message = out.message;
    // The host is passed on as the run left it, so this must follow the run.
    if (out.ok())
        e.tokens = tokens_of(out, e.lexed.tokens.data(), e.lexed.tokens.size(), e.lexed.text.data(),
                             e.host);
    return e;
}

Expansion expand(std::string_view derive, std::string_view source, HostMode mode) {
    uint32_t id = 0;
    if (!derive_by_name(derive, id))
        throw std::invalid_argument("unknown derive " + std::string(derive));
    const zd::Lexed lexed = zd::lex(source);
    if (!lexed.ok()) throw std::invalid_argument("test source does not lex: " + lexed.error);
    return expand_records(id, lexed, mode);
}

}  // namespace zd_testing
