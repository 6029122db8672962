/*
 * Plays the compiler's side of the C interface. While zd_expand runs, the core calls back into
 * make_ident through the table, and the host's mode decides the answer. run then copies the result
 * out of the core's buffers before freeing them. Nothing here resets the counters or the
 * identifier lists between runs, so handles go on counting if a Host is used again.
 */
#include "testing/host.hpp"

#include "testing/messages.hpp"

namespace zd_testing {

// A callback must not unwind into the host (the Rust side cannot let a C++
// exception pass), so an exception from the core's sink is caught and
// recorded as the fault it is.
void Host::say(zd_sink on_error, void *error_sink, const char *text, size_t len) {
    // Appends because Chunked calls this three times for one refusal; make_ident clears `said` at
    // the start of each request.
    if (record) said.append(text, len);
    try {
        on_error(error_sink, text, len);
    } catch (...) {
        sink_threw = true;
    }
}

int Host::make_ident(void *ctx, const char *text, size_t len, uint32_t span, int valid,
                     uint32_t *handle, zd_sink on_error, void *error_sink) {
    Host &h = *static_cast<Host *>(ctx);
    ++h.calls;
    h.last_span = span;
    h.last_text = text;
    h.last_len = len;
    h.first_byte = len ? text[0] : 0;
    if (h.record) {
        h.verdicts.push_back(valid != 0);
        h.said.clear();
    }
    // Set before the switch, so only the path that makes an identifier has to clear it.
    h.refused = true;
    switch (h.mode) {
    case HostMode::Validating:
        if (valid) {
            *handle = h.made++;
            h.refused = false;
            // Pushing to both lists together keeps a handle usable as an index into either,
            // provided `record` has been on since handle 0.
            if (h.record) {
                h.idents.emplace_back(text, len);
                h.spans.push_back(span);
            }
            return 1;
        }
        if (!h.message.empty()) {
            h.say(on_error, error_sink, h.message.data(), h.message.size());
        } else {
            const std::string m = invalid_ident_message(std::string_view(text, len));
            h.say(on_error, error_sink, m.data(), m.size());
        }
        return 0;
    case HostMode::Refusing:
        h.say(on_error, error_sink, h.message.data(), h.message.size());
        return 0;
    case HostMode::Chunked: {
        // The core must join the pieces.
        const size_t a = h.message.size() / 3, b = 2 * h.message.size() / 3;
        // A message of 10 bytes goes over as 3, 3 and 4. One of 2 bytes goes as 0, 1 and 1, so a
        // piece can be empty.
        h.say(on_error, error_sink, h.message.data(), a);
        h.say(on_error, error_sink, h.message.data() + a, b - a);
        h.say(on_error, error_sink, h.message.data() + b, h.message.size() - b);
        return 0;
    }
    case HostMode::Silent: return 0;
    }
    return 0;
}

size_t Output::count(uint8_t kind) const {
    size_t n = 0;
    for (const zd_out_token &t : records) n += t.kind == kind;
    return n;
}

Output run(uint32_t derive, const zd_token *tokens, size_t count, const char *text, size_t text_len,
           Host &host) {
    const zd_host table = host.table();
    zd_output out{};
    Output r;
    r.status = zd_expand(derive, tokens, count, text, text_len, &table, &out);
    if (r.status == ZD_OK) {
        r.records.assign(out.tokens, out.tokens + out.count);
        r.text.assign(out.text, out.text_len);
    } else {
        // On failure the same text buffer holds the message instead of the records' text.
        r.message.assign(out.text, out.text_len);
    }
    zd_output_free(&out);
    return r;
}

// The match is exact, and `id` is left untouched when no name fits.
bool derive_by_name(std::string_view name, uint32_t &id) {
    for (uint32_t i = 0; i < ZD_DERIVE_COUNT; ++i) {
        if (name == zd::derive_names[i]) {
            id = i;
            return true;
        }
    }
    return false;
}

}  // namespace zd_testing
