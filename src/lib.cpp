// The C entry and the dispatch: checks the input records, parses the item,
// answers a parse error with compile-error tokens, and otherwise hands the
// parsed item to the expander of the derive.
#include <new>  // std::bad_alloc

#include "expanders.hpp"

namespace zd {

namespace {

// ":: core :: compile_error ! { "message" }" for one message: the tokens
// before the braces point at the message's start, the literal and the
// braces at its end.
template <class Error>
void compile_error(const Error &e, TokenStream &out) {
    out.punct(':', true, e.start);
    out.punct(':', false, e.start);
    out.ident("core", e.start);
    out.punct(':', true, e.start);
    out.punct(':', false, e.start);
    out.ident("compile_error", e.start);
    out.punct('!', false, e.start);
    out.open(Delim::Brace, e.end);
    out.string(e.message, e.end);
    out.close();
}

// One per parser message.
TokenStream compile_errors(const Array<ParseError> &errors) {
    TokenStream out;
    for (const ParseError &e : errors) compile_error(e, out);
    return out;
}

using Expander = Result<TokenStream> (*)(const Context &, const Item &);

// Indexed by derive id: the expander of each entry of the derive list.
#define ZD_DERIVE_EXPANDER(id, name, expander) expander,
constexpr Expander expanders[] = {ZD_DERIVES(ZD_DERIVE_EXPANDER)};
#undef ZD_DERIVE_EXPANDER
static_assert(sizeof expanders / sizeof expanders[0] == ZD_DERIVE_COUNT,
              "an expander for every derive id");

// Record indices double as span ids and one value marks the call site, so
// an item may hold at most this many token records.
constexpr size_t max_records = UINT32_MAX - 1;

Result<TokenStream> expand(uint32_t derive, const Input &input, const zd_host &host) {
    if (derive >= ZD_DERIVE_COUNT) return Failure{"unknown derive"};
    if (!input.valid()) return Failure{"malformed input token stream"};
    const Parsed parsed = parse_item(input);
    if (!parsed.ok()) return compile_errors(parsed.errors);
    Result<TokenStream> result = expanders[derive](Context{input, host}, parsed.item);
    // A failure with a cause in the input is shown there, not at the derive.
    if (!result.ok() && result.failure().start != call_site) {
        TokenStream out;
        compile_error(result.failure(), out);
        return out;
    }
    return result;
}

// What the host receives: the records and text blob of a success, or the
// message of a failure.
struct Owned {
    TokenStream tokens;
    Text message;
};

}  // namespace

}  // namespace zd

extern "C" int zd_expand(uint32_t derive, const zd_token *tokens, size_t count, const char *text,
                         size_t text_len, const zd_host *host, zd_output *out) noexcept {
    *out = zd_output{};
    zd::Owned *owned = nullptr;
    try {
        owned = new zd::Owned;
        out->owner = owned;
        if (count > zd::max_records) {
            owned->message =
                "zarn-derive: the item has more than " + zd::decimal(zd::max_records) + " tokens";
            out->text = owned->message.data();
            out->text_len = owned->message.size();
            return ZD_FAILED;
        }
        const zd::Input input(tokens, count, text, text_len);
        zd::Result<zd::TokenStream> result = zd::expand(derive, input, *host);
        if (result.ok()) {
            owned->tokens = zd::move(*result);
            out->tokens = owned->tokens.records().data();
            out->count = owned->tokens.records().size();
            out->text = owned->tokens.text().data();
            out->text_len = owned->tokens.text().size();
            return ZD_OK;
        }
        owned->message = result.message();
        out->text = owned->message.data();
        out->text_len = owned->message.size();
        return ZD_FAILED;
    } catch (const std::bad_alloc &) {
        static const char message[] = "zarn-derive: out of memory while expanding";
        *out = zd_output{nullptr, 0, message, sizeof message - 1, owned};
        return ZD_FAILED;
    } catch (...) {
        static const char message[] = "zarn-derive: internal error while expanding";
        *out = zd_output{nullptr, 0, message, sizeof message - 1, owned};
        return ZD_FAILED;
    }
}

extern "C" void zd_output_free(zd_output *out) noexcept {
    delete static_cast<zd::Owned *>(out->owner);
    *out = zd_output{};
}
