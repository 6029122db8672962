/*
 * Turns wire records into tokens that tests can compare, and tokens into one line of template
 * notation. Both tokens_of overloads build their tokens through make, and input_token serves the
 * lexed input as well as the copies inside an output. Output records are read in order with a
 * stack of open delimiters, while copy and host records are looked up in the input and in the
 * host's lists. Unknown record kinds and unbalanced output throw std::logic_error.
 */
#include "testing/tokens.hpp"

#include <stdexcept>  // records that no core emits

namespace zd_testing {
namespace {

const char *open_text(zd::Delim d) {
    switch (d) {
    case zd::Delim::Paren: return "(";
    case zd::Delim::Brace: return "{";
    case zd::Delim::Bracket: return "[";
    default: return "\xC2\xAB";  // «
    }
}

const char *close_text(zd::Delim d) {
    switch (d) {
    case zd::Delim::Paren: return ")";
    case zd::Delim::Brace: return "}";
    case zd::Delim::Bracket: return "]";
    default: return "\xC2\xBB";  // »
    }
}

// A token of `kind` with its text, or its character or delimiter.
Token make(Token::Kind kind, std::string text, uint8_t aux = 0, bool joint = false) {
    Token t;
    t.kind = kind;
    t.text = std::move(text);
    // For Punct, Open and Close the text is derived from aux, so whatever the caller passed as
    // text is replaced.
    if (kind == Token::Punct) {
        t.punct = static_cast<char>(aux);
        t.joint = joint;
        t.text = std::string(1, t.punct);
    } else if (kind == Token::Open || kind == Token::Close) {
        t.delim = static_cast<zd::Delim>(aux);
        t.text = kind == Token::Open ? open_text(t.delim) : close_text(t.delim);
    }
    return t;
}

Token input_token(const zd_token &r, const char *text, uint32_t index) {
    const std::string s(text + r.text_off, r.text_len);
    Token t;
    switch (r.kind) {
    case ZD_IDENT: t = make(Token::Ident, s); break;
    // The record's text lacks the raw prefix, so it is put back: `type` becomes `r#type`.
    case ZD_RAW_IDENT: t = make(Token::Ident, "r#" + s); break;
    case ZD_PUNCT: t = make(Token::Punct, "", r.aux, r.joint != 0); break;
    case ZD_LITERAL: t = make(Token::Literal, s); break;
    case ZD_OPEN: t = make(Token::Open, "", r.aux); break;
    case ZD_CLOSE: t = make(Token::Close, "", r.aux); break;
    default: throw std::logic_error("unknown input record");
    }
    t.origin = Token::Copy;
    // The span of an input token is its own record index, which lets a test match a copied token
    // to its place in the input.
    t.span = index;
    return t;
}

// Bytes from 0x80 up count as identifier characters. The cast is needed because plain char may be
// signed, and such a byte would then compare as negative.
bool ident_char(char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::vector<Token> tokens_of(const Output &output, const zd_token *input, size_t input_count,
                             const char *input_text, const Host &host) {
    std::vector<Token> tokens;
    tokens.reserve(output.records.size());
    std::vector<zd::Delim> open;  // a close record takes its open's delimiter
    for (const zd_out_token &r : output.records) {
        const std::string_view s(output.text.data() + r.text_off, r.text_len);
        Token t;
        switch (r.kind) {
        case ZD_OUT_IDENT: t = make(Token::Ident, std::string(s)); break;
        case ZD_OUT_PUNCT: t = make(Token::Punct, "", r.aux, r.joint != 0); break;
        case ZD_OUT_LITERAL: t = make(Token::Literal, std::string(s)); break;
        // The record holds the string's value, so it is escaped and quoted to read like a literal
        // in source.
        case ZD_OUT_STRING: t = make(Token::Literal, "\"" + zd::escape_doc(s) + "\""); break;
        case ZD_OUT_OPEN:
            t = make(Token::Open, "", r.aux);
            open.push_back(t.delim);
            break;
        case ZD_OUT_CLOSE:
            // back() on an empty vector is undefined, so a close without an open has to be caught
            // first.
            if (open.empty()) throw std::logic_error("unbalanced output");
            t = make(Token::Close, "", static_cast<uint8_t>(open.back()));
            open.pop_back();
            break;
        case ZD_OUT_COPY: {
            // The whole input tree at the record.
            size_t depth = 0;
            // An identifier leaves depth at 0 and ends the loop after one token; `( a )` takes
            // depth through 1, 1, 0 and gives three.
            for (uint32_t i = r.span; i < input_count; ++i) {
                tokens.push_back(input_token(input[i], input_text, i));
                if (input[i].kind == ZD_OPEN)
                    ++depth;
                else if (input[i].kind == ZD_CLOSE)
                    --depth;
                if (depth == 0) break;
            }
            // The copied tokens are already appended with their own spans, so the shared tail
            // below must not run.
            continue;
        }
        case ZD_OUT_HOST:
            // In a host record, span is a handle into the host's lists and not an input index.
            t = make(Token::Ident, host.idents.at(r.span));
            t.origin = Token::FromHost;
            t.span = host.spans.at(r.span);  // the literal the host was given
            tokens.push_back(std::move(t));
            continue;
        default: throw std::logic_error("unknown output record");
        }
        t.span = r.span;
        tokens.push_back(std::move(t));
    }
    if (!open.empty()) throw std::logic_error("unbalanced output");
    return tokens;
}

std::vector<Token> tokens_of(const zd::Lexed &lexed) {
    std::vector<Token> tokens;
    tokens.reserve(lexed.tokens.size());
    for (size_t i = 0; i < lexed.tokens.size(); ++i)
        tokens.push_back(input_token(lexed.tokens[i], lexed.text.data(), static_cast<uint32_t>(i)));
    return tokens;
}

std::string notation(const std::vector<Token> &tokens) {
    std::string s;
    for (size_t i = 0; i < tokens.size(); ++i) {
        s += tokens[i].text;
        if (i + 1 == tokens.size()) break;
        const Token &next = tokens[i + 1];
        // The quote is tested apart because the name after it is an identifier, not punctuation. A
        // joint `:` before `:` gives `::`, but before an identifier or a delimiter it keeps its
        // space.
        const bool glued =
            tokens[i].kind == Token::Punct && tokens[i].joint &&
            (tokens[i].punct == '\'' || (next.kind == Token::Punct && !ident_char(next.punct)));
        if (!glued) s += ' ';
    }
    return s;
}

}  // namespace zd_testing
