// Fuzz target: bytes as a program that builds input records directly (see
// records_program.hpp), then every derive on them with the host mode the
// program picks. Malformed records must fail cleanly; well-formed ones go
// through the same checks as lexed source.
#include <stddef.h>
#include <stdint.h>

#include "check.hpp"
#include "records_program.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const zd_fuzz::Program p = zd_fuzz::run_program(data, size);
    zd_fuzz::check_all(p.tokens.data(), p.tokens.size(), p.text.data(), p.text.size(), p.mode,
                       static_cast<uint32_t>(size));
    return 0;
}
