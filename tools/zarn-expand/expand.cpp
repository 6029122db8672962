// Running one derive through the core's C entry with a stand-in for the
// compiler's identifier constructor, and turning its records back into
// tokens.
#include "expand_tool.hpp"

namespace zd_tool {
namespace {

// The identifiers the stand-in host made; a handle is an index.
struct Host {
    std::vector<std::string> idents;
};

// Takes the core's check of the text, which follows the compiler's rules.
int make_ident(void *ctx, const char *text, size_t len, uint32_t /*span*/, int valid,
               uint32_t *handle, zd_sink on_error, void *error_sink) {
    auto *host = static_cast<Host *>(ctx);
    const std::string_view s(text, len);
    if (!valid) {
        const std::string m = invalid_ident_message(s);
        on_error(error_sink, m.data(), m.size());
        return 0;
    }
    *handle = static_cast<uint32_t>(host->idents.size());
    host->idents.emplace_back(s);
    return 1;
}

Token token_of_input(const zd::Lexed &lexed, const zd_token &r) {
    Token t;
    const std::string_view text(lexed.text.data() + r.text_off, r.text_len);
    switch (r.kind) {
    case ZD_IDENT: t.text = std::string(text); break;
    case ZD_RAW_IDENT: t.text = "r#" + std::string(text); break;
    case ZD_PUNCT:
        t.kind = Token::Punct;
        t.punct = static_cast<char>(r.aux);
        t.joint = r.joint != 0;
        break;
    case ZD_LITERAL:
        t.kind = Token::Literal;
        t.text = std::string(text);
        break;
    case ZD_OPEN:
        t.kind = Token::Open;
        t.delim = static_cast<zd::Delim>(r.aux);
        break;
    default:
        t.kind = Token::Close;
        t.delim = static_cast<zd::Delim>(r.aux);
        break;
    }
    return t;
}

// The input tree at `k`, every record of it.
void copy_tree(const zd::Lexed &lexed, const ItemInput &in, uint32_t k, std::vector<Token> &out) {
    size_t depth = 0;
    uint32_t i = k;
    do {
        const zd_token &r = in.tokens[i];
        out.push_back(token_of_input(lexed, r));
        if (r.kind == ZD_OPEN) ++depth;
        else if (r.kind == ZD_CLOSE) --depth;
        ++i;
    } while (depth > 0 && i < in.tokens.size());
}

uint32_t source_of(const ItemInput &in, uint32_t span) {
    return span < in.source.size() ? in.source[span] : no_record;
}

// `compile_error ! { "message" }` in the output records: the message, the
// span of the tokens before the braces and that of the literal.
void find_compile_errors(const zd_output &out, const ItemInput &in,
                         std::vector<CompileError> &errors) {
    const zd_out_token *t = out.tokens;
    for (size_t i = 0; i + 4 < out.count; ++i) {
        const std::string_view word(out.text + t[i].text_off, t[i].text_len);
        if (t[i].kind != ZD_OUT_IDENT || word != "compile_error") continue;
        if (t[i + 1].kind != ZD_OUT_PUNCT || t[i + 1].aux != '!') continue;
        if (t[i + 2].kind != ZD_OUT_OPEN || t[i + 3].kind != ZD_OUT_STRING ||
            t[i + 4].kind != ZD_OUT_CLOSE)
            continue;
        CompileError e;
        e.message.assign(out.text + t[i + 3].text_off, t[i + 3].text_len);
        e.start = source_of(in, t[i].span);
        e.end = source_of(in, t[i + 3].span);
        errors.push_back(std::move(e));
    }
}

}  // namespace

std::string invalid_ident_message(std::string_view text) {
    // The text in the form of a Rust string's Debug output: a single quote
    // stays as it is, everything else as a string literal escapes it.
    std::string quoted = "\"";
    size_t p = 0;
    while (p < text.size()) {
        size_t len = 1;
        const unsigned char b = static_cast<unsigned char>(text[p]);
        if (b >= 0xF0) len = 4;
        else if (b >= 0xE0) len = 3;
        else if (b >= 0xC0) len = 2;
        if (p + len > text.size()) len = text.size() - p;
        const std::string_view c = text.substr(p, len);
        quoted += c == "'" ? std::string("'") : zd::escape_doc(c);
        p += len;
    }
    quoted += "\"";
    return "`" + quoted + "` is not a valid identifier";
}

Expansion expand(const zd::Lexed &lexed, const FoundItem &item, const DeriveUse &use) {
    Expansion result;
    const ItemInput in = item_input(lexed, item, use.attr);
    Host host_state;
    const zd_host host{&host_state, make_ident};
    zd_output out{};
    const int status = zd_expand(use.id, in.tokens.data(), in.tokens.size(), lexed.text.data(),
                                 lexed.text.size(), &host, &out);
    if (status != ZD_OK) {
        result.message.assign(out.text, out.text_len);
        zd_output_free(&out);
        return result;
    }
    result.ok = true;
    result.tokens.reserve(out.count);
    for (size_t i = 0; i < out.count; ++i) {
        const zd_out_token &r = out.tokens[i];
        const std::string_view text(out.text + r.text_off, r.text_len);
        Token t;
        switch (r.kind) {
        case ZD_OUT_IDENT: t.text = std::string(text); break;
        case ZD_OUT_PUNCT:
            t.kind = Token::Punct;
            t.punct = static_cast<char>(r.aux);
            t.joint = r.joint != 0;
            break;
        case ZD_OUT_LITERAL:
            t.kind = Token::Literal;
            t.text = std::string(text);
            break;
        case ZD_OUT_STRING:
            t.kind = Token::Literal;
            t.text = "\"" + zd::escape_doc(text) + "\"";
            break;
        case ZD_OUT_OPEN:
            t.kind = Token::Open;
            t.delim = static_cast<zd::Delim>(r.aux);
            break;
        case ZD_OUT_CLOSE:
            t.kind = Token::Close;
            break;
        case ZD_OUT_COPY:
            if (r.span < in.tokens.size()) copy_tree(lexed, in, r.span, result.tokens);
            continue;
        case ZD_OUT_HOST:
            t.text = r.span < host_state.idents.size() ? host_state.idents[r.span] : "?";
            break;
        default:
            continue;
        }
        result.tokens.push_back(std::move(t));
    }
    // A close record carries no delimiter; it takes its open's.
    std::vector<zd::Delim> open;
    for (Token &t : result.tokens) {
        if (t.kind == Token::Open) {
            open.push_back(t.delim);
        } else if (t.kind == Token::Close && !open.empty()) {
            t.delim = open.back();
            open.pop_back();
        }
    }
    find_compile_errors(out, in, result.errors);
    zd_output_free(&out);
    return result;
}

}  // namespace zd_tool
