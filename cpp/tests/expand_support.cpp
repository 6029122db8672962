/*
 * Runs a derive through zd_expand and gathers the result in an Expansion. expand lexes the source
 * and passes it to expand_records, which hands the Expansion itself to the core as host context,
 * so make_ident can record each request there while the core runs. On success the output records
 * are rendered in order into pieces, with copies spelled out by render_input and host records
 * resolved through the recorded identifiers. On failure there is a message and no pieces.
 * Expansion::text and count then read the pieces.
 */
#include "expand_support.hpp"

#include <stdexcept>

namespace zd_test {
namespace {

using zd::derive_names;

// Bytes from 0x80 up pass as letters without being classified, so a UTF-8 name is accepted byte by
// byte.
bool ident_start(unsigned char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}
bool ident_continue(unsigned char c) { return ident_start(c) || (c >= '0' && c <= '9'); }

// Empty text and a leading digit are refused: `_x1` passes, while `1x` and `a::b` fail.
bool valid_ident(std::string_view s) {
    if (s.empty() || !ident_start(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!ident_continue(static_cast<unsigned char>(c))) return false;
    return true;
}

// Refuses what the core's own check refuses, and what a strict ASCII host
// would (the stand-in has no Unicode tables of its own).
int make_ident(void *ctx, const char *text, size_t len, uint32_t span, int valid,
               uint32_t *handle, zd_sink on_error, void *error_sink) {
    auto *e = static_cast<Expansion *>(ctx);
    std::string_view s(text, len);
    // Stored before any refusal, so that a test sees the core's verdict on rejected names too.
    e->core_verdicts.push_back(valid != 0);
    if (!valid || !valid_ident(s)) {
        std::string m = invalid_ident_message(s);
        // The message is destroyed when this block ends, so the sink must have finished with the
        // bytes when on_error returns.
        on_error(error_sink, m.data(), m.size());
        return 0;
    }
    *handle = static_cast<uint32_t>(e->host_idents.size());
    // The handle is the index this name is about to take, 0 for the first. Name and span must be
    // appended together, because one handle looks up both.
    e->host_idents.emplace_back(s);
    e->host_spans.push_back(span);
    return 1;
}

const char *open_text(uint8_t delim) {
    switch (delim) {
    case ZD_PAREN: return "(";
    case ZD_BRACE: return "{";
    case ZD_BRACKET: return "[";
    default: return "\xC2\xAB";  // a None group shows as « »
    }
}
const char *close_text(uint8_t delim) {
    switch (delim) {
    case ZD_PAREN: return ")";
    case ZD_BRACE: return "}";
    case ZD_BRACKET: return "]";
    default: return "\xC2\xBB";
    }
}

// The input tree at record `k`, rendered as copied pieces.
void render_input(const zd::Lexed &lexed, uint32_t k, std::vector<Piece> &out) {
    const std::vector<zd_token> &t = lexed.tokens;
    std::vector<uint8_t> open;
    uint32_t i = k;
    // The test comes last so that a single token still gives one piece: an identifier leaves the
    // stack empty and stops the loop, while `(a)` gives three pieces. `k` must be the first record
    // of a complete tree, since only the emptied stack ends the walk.
    do {
        Piece p;
        p.copied = true;
        // Each piece gets the index of its own input record, not that of the tree's first one.
        p.span = i;
        const zd_token &r = t[i];
        std::string_view text(lexed.text.data() + r.text_off, r.text_len);
        switch (r.kind) {
        case ZD_IDENT: p.text = std::string(text); break;
        case ZD_RAW_IDENT: p.text = "r#" + std::string(text); break;
        case ZD_PUNCT:
            p.text = std::string(1, static_cast<char>(r.aux));
            p.joint = r.joint != 0;
            break;
        case ZD_LITERAL: p.text = std::string(text); break;
        case ZD_OPEN:
            p.text = open_text(r.aux);
            open.push_back(r.aux);
            break;
        case ZD_CLOSE:
            p.text = close_text(r.aux);
            open.pop_back();
            break;
        }
        out.push_back(p);
        ++i;
    } while (!open.empty());
}

}  // namespace

std::string invalid_ident_message(std::string_view text) {
    return "`\"" + std::string(text) + "\"` is not a valid identifier";
}

// The id is the name's index in derive_names, so that table must keep the order of the ids
// zd_expand takes. The match is exact, and an unknown name throws.
uint32_t derive_id(std::string_view name) {
    for (uint32_t i = 0; i < ZD_DERIVE_COUNT; ++i)
        if (name == derive_names[i]) return i;
    throw std::invalid_argument("unknown derive " + std::string(name));
}

Expansion expand_records(uint32_t derive, const zd::Lexed &lexed) {
    Expansion e;
    // The core reads from this copy, and render_input indexes it again afterwards. It also leaves
    // with the result, so a caller can resolve the spans in the pieces.
    e.lexed = lexed;
    // make_ident casts this pointer back to Expansion, so `e` must stay in place until zd_expand
    // returns.
    zd_host host{&e, make_ident};
    zd_output out{};
    e.status = zd_expand(derive, e.lexed.tokens.data(), e.lexed.tokens.size(),
                         e.lexed.text.data(), e.lexed.text.size(), &host, &out);
    // A view of the core's buffer: the message on failure, else the text that the records cut by
    // offset and length. What is kept is copied into std::string before the buffer is freed.
    std::string_view text(out.text, out.text_len);
    if (e.status != ZD_OK) {
        e.message = std::string(text);
    } else {
        std::vector<uint8_t> open;
        for (size_t i = 0; i < out.count; ++i) {
            const zd_out_token &r = out.tokens[i];
            Piece p;
            p.span = r.span;
            std::string_view s = text.substr(r.text_off, r.text_len);
            switch (r.kind) {
            case ZD_OUT_IDENT: p.text = std::string(s); break;
            case ZD_OUT_PUNCT:
                p.text = std::string(1, static_cast<char>(r.aux));
                p.joint = r.joint != 0;
                break;
            case ZD_OUT_LITERAL: p.text = std::string(s); break;
            case ZD_OUT_STRING: p.text = "\"" + std::string(s) + "\""; break;
            case ZD_OUT_OPEN:
                p.text = open_text(r.aux);
                open.push_back(r.aux);
                break;
            case ZD_OUT_CLOSE:
                if (open.empty()) throw std::logic_error("unbalanced output");
                // The closing delimiter comes from the innermost open record; the close record's
                // own aux is not read.
                p.text = close_text(open.back());
                open.pop_back();
                break;
            case ZD_OUT_COPY:
                render_input(e.lexed, r.span, e.pieces);
                // render_input has appended its pieces itself, so the push after the switch must
                // be skipped.
                continue;
            case ZD_OUT_HOST:
                // Here r.span is a handle from make_ident, so the piece takes the span recorded
                // with that request instead. A handle that was never given out makes at() throw
                // std::out_of_range.
                p.text = e.host_idents.at(r.span);
                p.span = e.host_spans.at(r.span);
                p.from_host = true;
                break;
            default: throw std::logic_error("unknown output record");
            }
            e.pieces.push_back(p);
        }
        if (!open.empty()) throw std::logic_error("unbalanced output");
    }
    // Reached after a failed derive as well, and only once nothing reads `text` any more.
    zd_output_free(&out);
    return e;
}

Expansion expand(std::string_view derive, std::string_view source) {
    zd::Lexed lexed = zd::lex(source);
    // A source that does not lex is a mistake in the test, so it throws instead of looking like a
    // failed derive.
    if (!lexed.ok()) throw std::invalid_argument("test source does not lex: " + lexed.error);
    return expand_records(derive_id(derive), lexed);
}

std::string Expansion::text() const {
    std::string s;
    for (size_t i = 0; i < pieces.size(); ++i) {
        s += pieces[i].text;
        // A joint character glues to a following punctuation character, and
        // a lifetime's quote to its name.
        const bool glued = pieces[i].joint && i + 1 < pieces.size() &&
                           (pieces[i].text == "'" ||
                            (pieces[i + 1].text.size() == 1 &&
                             !ident_continue(static_cast<unsigned char>(pieces[i + 1].text[0]))));
        // The last piece gets no space after it. A joint `:` before another `:` gives `::`, but
        // before the name `x` it keeps its space, since `x` can continue an identifier.
        if (i + 1 < pieces.size() && !glued) s += ' ';
    }
    return s;
}

// Whole texts are compared, so counting `Add` does not find `AddAssign`, and a string literal
// matches only with its quotes. Copied and host-made pieces count too.
size_t Expansion::count(std::string_view word) const {
    size_t n = 0;
    for (const Piece &p : pieces)
        if (p.text == word) ++n;
    return n;
}

}  // namespace zd_test
