// The token model: a checked view of the input records and the builder in
// which every expander writes its output, including the template engine.
#ifndef ZARN_DERIVE_TOKENS_HPP
#define ZARN_DERIVE_TOKENS_HPP

#include <stddef.h>
#include <stdint.h>

#include <initializer_list>  // template holes
#include <string>       // output text blob, messages
#include <string_view>  // token texts
#include <vector>       // record arrays

#include "wire.hpp"

namespace zd {

using Span = uint32_t;
constexpr Span call_site = ZD_CALL_SITE;

// The input record kinds and the delimiters, with their numbers on the wire.
enum class Kind : uint8_t {
    Ident = ZD_IDENT,
    RawIdent = ZD_RAW_IDENT,
    Punct = ZD_PUNCT,
    Literal = ZD_LITERAL,
    Open = ZD_OPEN,
    Close = ZD_CLOSE,
};
enum class Delim : uint8_t {
    Paren = ZD_PAREN,
    Brace = ZD_BRACE,
    Bracket = ZD_BRACKET,
    None = ZD_NONE,
};

// The input token trees, flattened in pre-order. Index i is both the
// record's position and its span id. A tree starting at i ends at
// `next(i)`: i + 1 for a leaf, one past the matching close for a group.
class Input {
public:
    // Checks the records (kinds, delimiters, text bounds, balance); on a
    // malformed stream `valid()` is false and nothing else may be asked.
    Input(const zd_token *tokens, size_t count, const char *text, size_t text_len);

    bool valid() const { return valid_; }
    uint32_t size() const { return static_cast<uint32_t>(count_); }

    Kind kind(uint32_t i) const { return static_cast<Kind>(tokens_[i].kind); }
    std::string_view text(uint32_t i) const {
        return std::string_view(text_ + tokens_[i].text_off, tokens_[i].text_len);
    }
    char punct(uint32_t i) const { return static_cast<char>(tokens_[i].aux); }
    bool joint(uint32_t i) const { return tokens_[i].joint != 0; }
    Delim delim(uint32_t i) const { return static_cast<Delim>(tokens_[i].aux); }
    // For an open record: the index of its close record.
    uint32_t close_of(uint32_t i) const { return match_[i]; }
    uint32_t next(uint32_t i) const {
        return kind(i) == Kind::Open ? match_[i] + 1 : i + 1;
    }

    bool is_punct(uint32_t i, char c) const {
        return kind(i) == Kind::Punct && punct(i) == c;
    }
    bool is_ident(uint32_t i, std::string_view s) const {
        return kind(i) == Kind::Ident && text(i) == s;
    }
    bool is_group(uint32_t i, Delim d) const {
        return kind(i) == Kind::Open && delim(i) == d;
    }
    // The identifier as the user wrote it: `r#` restored on raw identifiers.
    std::string display_ident(uint32_t i) const;

private:
    const zd_token *tokens_;
    size_t count_;
    const char *text_;
    std::vector<uint32_t> match_;
    bool valid_ = false;
};

// A range of sibling token trees [begin, end) in input order.
struct Range {
    uint32_t begin = 0;
    uint32_t end = 0;
    bool empty() const { return begin == end; }
};

// Output under construction: flat records with open and close marks.
class TokenStream {
public:
    void ident(std::string_view text, Span span = call_site);
    // Alone unless `joint`; spaced as the compiler glues operators.
    void punct(char c, bool joint = false, Span span = call_site);
    void literal(std::string_view text, Span span = call_site);
    void string(std::string_view value, Span span = call_site);
    void open(Delim delim, Span span = call_site);
    void close();
    // An exact copy of the input tree at `record`, with all its spans.
    void copy(uint32_t record);
    void copy(const Input &input, Range range);
    void host(uint32_t handle);
    void append(const TokenStream &other);
    // The same, taking the other's buffers when this stream is empty.
    void append(TokenStream &&other);

    const std::vector<zd_out_token> &records() const { return records_; }
    const std::string &text() const { return text_; }
    std::string_view text(const zd_out_token &t) const {
        return std::string_view(text_).substr(t.text_off, t.text_len);
    }
    bool empty() const { return records_.empty(); }
    void clear() {
        records_.clear();
        text_.clear();
    }
    void reserve(size_t records, size_t text) {
        records_.reserve(records);
        text_.reserve(text);
    }

private:
    void push(uint8_t kind, uint8_t aux, bool joint, Span span, std::string_view text);
    std::vector<zd_out_token> records_;
    std::string text_;
};

// A named hole of a template and the stream that fills it.
struct Hole {
    std::string_view name;
    const TokenStream *stream;
};

// Template text: tokens separated by single spaces. `( ) [ ] { }` make
// groups, `:: -> => ==` are a joint and an alone character, any other
// punctuation is one alone character, a word starting with a digit is a
// literal, `$name` is a hole, and every other word is an identifier. All
// new tokens carry the call-site span.
struct Template {
    std::string_view text;
};

namespace template_check {

constexpr bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_name_char(char c) { return is_letter(c) || is_digit(c) || c == '_'; }

// A letter or `_`, then letters, digits and `_`.
constexpr bool is_name(std::string_view w) {
    if (w.empty() || !(is_letter(w[0]) || w[0] == '_')) return false;
    for (char c : w)
        if (!is_name_char(c)) return false;
    return true;
}

// One word of a template: a hole, an identifier, a literal, one of the
// four operators, or one punctuation character that the compiler accepts
// alone (`'` only starts a lifetime, which a template cannot spell).
constexpr bool is_word(std::string_view w) {
    if (w.empty()) return false;
    if (w[0] == '$') return is_name(w.substr(1));
    if (is_name(w)) return true;
    if (is_digit(w[0])) {
        for (char c : w)
            if (!is_name_char(c) && c != '.') return false;
        return true;
    }
    if (w == "::" || w == "->" || w == "=>" || w == "==") return true;
    constexpr std::string_view punctuation = "()[]{}=<>!~+-*/%^&|@.,;:#?";
    return w.size() == 1 && punctuation.find(w[0]) != std::string_view::npos;
}

}  // namespace template_check

// Whether a template is well formed: every word is a hole, an identifier,
// a literal, a known operator or one punctuation character (so `<=`, `&&`
// or `'static` are refused rather than made identifiers), and its
// delimiters balance and nest. constexpr so that ZD_TEMPLATE rejects a
// broken template when the core is compiled.
constexpr bool template_valid(std::string_view s) {
    char stack[64] = {};
    int depth = 0;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t end = s.find(' ', pos);
        if (end == std::string_view::npos) end = s.size();
        const std::string_view word = s.substr(pos, end - pos);
        pos = end + 1;
        if (word.empty()) continue;  // a double space: the engine skips it too
        if (!template_check::is_word(word)) return false;
        const char c = word.size() == 1 ? word[0] : '\0';
        if (c == '(' || c == '[' || c == '{') {
            if (depth == 64) return false;
            stack[depth++] = c == '(' ? ')' : c == '[' ? ']' : '}';
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth == 0 || stack[depth - 1] != c) return false;
            --depth;
        }
    }
    return depth == 0;
}

// Fails to compile when the template text is not valid.
#define ZD_TEMPLATE(s)                                                 \
    ([] {                                                              \
        static_assert(::zd::template_valid(s), "invalid template: " s); \
        return ::zd::Template{s};                                      \
    }())

// Appends the template's tokens to `out`, filling each `$name` from `holes`.
// A hole without a stream is a programming error and appends nothing.
void emit(TokenStream &out, Template tpl, std::initializer_list<Hole> holes = {});

// A stream that holds a copy of one input record, such as the item name.
TokenStream copy_of(uint32_t record);

}  // namespace zd

#endif
