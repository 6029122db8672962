// The stand-in for the compiler that tests, fuzz targets, the inspector and
// the benchmarks run the core with: the host's identifier constructor, one
// call of the C entry, and what came back.
#ifndef ZARN_DERIVE_TESTING_HOST_HPP
#define ZARN_DERIVE_TESTING_HOST_HPP

#include <stddef.h>
#include <stdint.h>

#include <string>       // the message a refusal gave, identifiers made
#include <string_view>  // a refusal's fixed message
#include <vector>       // identifiers made, output records

#include "wire.hpp"

namespace zd_testing {

// Whether a derive reads the item's `zarn_traits` attribute: all but the
// operator derives, whose impls name only the core library.
constexpr bool reads_trait_path(uint32_t derive) {
    return derive != ZD_ZARN_OPS && derive != ZD_NEG && derive != ZD_NOT &&
           derive != ZD_ZARN_BIT_OPS && derive != ZD_ZARN_ASSIGN_OPS && derive != ZD_SUM &&
           derive != ZD_PRODUCT;
}

// How the stand-in answers the core's identifier requests.
enum class HostMode : uint8_t {
    Validating,  // as the compiler: makes what the core found valid, refuses the rest
    Refusing,    // refuses every request with `message`
    Silent,      // refuses every request without a message
    Chunked,     // refuses every request with `message`, handed over in three pieces
};
constexpr int host_mode_count = 4;

// The host's services and what the core asked of them. Configure the
// public fields, then hand `table()` to zd_expand; one Host serves one
// expansion at a time.
class Host {
public:
    HostMode mode = HostMode::Validating;
    // What a refusal says. Empty in Validating mode: the compiler's message
    // for the text (which allocates); Refusing and Chunked say it as it is.
    std::string_view message;
    // Whether to keep each identifier made, its span, each verdict of the
    // core and each message given. Off, the host allocates nothing, so that
    // allocation counts and injected allocation failures are the core's.
    bool record = true;

    // What the core asked.
    uint32_t calls = 0;
    uint32_t made = 0;     // handles given out: 0, 1, ...
    bool refused = false;  // the last request was refused
    uint32_t last_span = ZD_CALL_SITE;
    const char *last_text = nullptr;  // valid during the call only
    size_t last_len = 0;
    char first_byte = 0;      // of the last text
    bool sink_threw = false;  // an exception came out of the core's sink
    // With `record`:
    std::vector<std::string> idents;  // by handle
    std::vector<uint32_t> spans;      // by handle
    std::vector<bool> verdicts;       // the core's `valid`, one per call
    std::string said;                 // the last refusal's message, joined

    zd_host table() { return zd_host{this, &Host::make_ident}; }

private:
    static int make_ident(void *ctx, const char *text, size_t len, uint32_t span, int valid,
                          uint32_t *handle, zd_sink on_error, void *error_sink);
    void say(zd_sink on_error, void *error_sink, const char *text, size_t len);
};

// One expansion: the status, and the message or the records with their
// text blob, copied out of the core's output (which is freed).
struct Output {
    int status = -1;
    std::string message;
    std::vector<zd_out_token> records;
    std::string text;

    bool ok() const { return status == ZD_OK; }
    // How many records of `kind` there are.
    size_t count(uint8_t kind) const;
};

// Runs `derive` on the input records through zd_expand.
Output run(uint32_t derive, const zd_token *tokens, size_t count, const char *text, size_t text_len,
           Host &host);

// The derive id of a name such as "FromPrimitive"; false for any other.
bool derive_by_name(std::string_view name, uint32_t &id);

}  // namespace zd_testing

#endif
