// Fuzz target: bytes as Rust source. Text that lexes becomes the records the
// compiler would hand a derive; the lexer's records must be well formed, and
// every derive runs on them with the validating stand-in host.
#include <stddef.h>
#include <stdint.h>

#include <string_view>

#include "check.hpp"
#include "lexer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view source(reinterpret_cast<const char *>(data), size);
    const zd::Lexed lexed = zd::lex(source);
    if (!lexed.ok()) return 0;
    if (!zd_fuzz::well_formed(lexed.tokens.data(), lexed.tokens.size(), lexed.text.size()))
        zd_fuzz::fail("the lexer produced malformed records");
    if (lexed.spans.size() != lexed.tokens.size()) zd_fuzz::fail("a record without a span");
    // The derive expanded twice for determinism varies with the input.
    const uint32_t repeat = static_cast<uint32_t>(size);
    zd_fuzz::check_all(lexed.tokens.data(), lexed.tokens.size(), lexed.text.data(),
                       lexed.text.size(), zd_fuzz::HostMode::Validating, repeat);
    return 0;
}
