// What both fuzz targets do with a set of input records: parse them and
// check the parsed item against the input, then run every derive through
// the C entry with a stand-in host and check what comes back. A broken
// invariant prints what broke and aborts, so that libFuzzer (or the corpus
// replay) stops at the input that caused it.
#ifndef ZARN_DERIVE_FUZZ_CHECK_HPP
#define ZARN_DERIVE_FUZZ_CHECK_HPP

#include <stddef.h>
#include <stdint.h>

#include "testing/host.hpp"
#include "wire.hpp"

namespace zd_fuzz {

// How the stand-in host answers identifier requests (Validating as the
// compiler does; the others refuse every request in their own way).
using zd_testing::host_mode_count;
using zd_testing::HostMode;

// Checks the parse of valid records and every derive's expansion of them,
// and one id past the table. Records that the core must reject
// (unbalanced, unknown kinds, text out of range) must fail every derive
// with a message. `derive_repeat` is run twice and compared for
// determinism.
void check_all(const zd_token *tokens, size_t count, const char *text, size_t text_len,
               HostMode mode, uint32_t derive_repeat);

// Whether the records are well formed in the core's sense; the checks are
// written here independently of the core's own.
bool well_formed(const zd_token *tokens, size_t count, size_t text_len);

// Prints the message and aborts.
[[noreturn]] void fail(const char *what);

}  // namespace zd_fuzz

#endif
