// The token model: a checked view of the input records and the builder in
// which every expander writes its output, including the template engine.
#ifndef ZARN_DERIVE_TOKENS_HPP
#define ZARN_DERIVE_TOKENS_HPP

#include <stddef.h>
#include <stdint.h>

#include <initializer_list>  // template holes

#include "containers.hpp"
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
    TextView text(uint32_t i) const {
        return TextView(text_ + tokens_[i].text_off, tokens_[i].text_len);
    }
    char punct(uint32_t i) const { return static_cast<char>(tokens_[i].aux); }
    bool joint(uint32_t i) const { return tokens_[i].joint != 0; }
    Delim delim(uint32_t i) const { return static_cast<Delim>(tokens_[i].aux); }
    // For an open record: the index of its close record.
    uint32_t close_of(uint32_t i) const { return match_[i]; }
    uint32_t next(uint32_t i) const { return kind(i) == Kind::Open ? match_[i] + 1 : i + 1; }

    bool is_punct(uint32_t i, char c) const { return kind(i) == Kind::Punct && punct(i) == c; }
    bool is_ident(uint32_t i, TextView s) const { return kind(i) == Kind::Ident && text(i) == s; }
    bool is_group(uint32_t i, Delim d) const { return kind(i) == Kind::Open && delim(i) == d; }
    // The identifier as the user wrote it: `r#` restored on raw identifiers.
    Text display_ident(uint32_t i) const;

private:
    const zd_token *tokens_;
    size_t count_;
    const char *text_;
    Array<uint32_t> match_;
    bool valid_ = false;
};

// A range of sibling token trees [begin, end) in input order.
struct Range {
    uint32_t begin = 0;
    uint32_t end = 0;
    bool empty() const { return begin == end; }
};

struct Hole;
struct Template;

// Output under construction: flat records with open and close marks.
class TokenStream {
public:
    // Copied, moved and destroyed in tokens.cpp: every expander holds
    // streams, and each unit would otherwise compile these again.
    TokenStream() = default;
    TokenStream(const TokenStream &other);
    TokenStream(TokenStream &&other) noexcept;
    TokenStream &operator=(const TokenStream &other);
    TokenStream &operator=(TokenStream &&other) noexcept;
    ~TokenStream();

    void ident(TextView text, Span span = call_site);
    // Alone unless `joint`; spaced as the compiler glues operators.
    void punct(char c, bool joint = false, Span span = call_site);
    void literal(TextView text, Span span = call_site);
    void string(TextView value, Span span = call_site);
    void open(Delim delim, Span span = call_site);
    void close();
    // An exact copy of the input tree at `record`, with all its spans.
    void copy(uint32_t record);
    void copy(const Input &input, Range range);
    void host(uint32_t handle);
    void append(const TokenStream &other);
    // The same, taking the other's buffers when this stream is empty.
    void append(TokenStream &&other);

    const Array<zd_out_token> &records() const { return records_; }
    const Text &text() const { return text_; }
    TextView text(const zd_out_token &t) const {
        return TextView(text_).substr(t.text_off, t.text_len);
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
    friend void emit(TokenStream &out, Template tpl, const Hole *holes, size_t count);
    friend class RepeatedTemplate;
    void push(uint8_t kind, uint8_t aux, bool joint, Span span, TextView text);
    Array<zd_out_token> records_;
    Text text_;
};

// A named hole of a template and the stream that fills it, or the function
// that writes its tokens straight into the output (see `written`).
struct Hole {
    TextView name;
    const TokenStream *stream;
    void (*write)(TokenStream &out, const void *context) = nullptr;
    const void *context = nullptr;
};

// Appends the hole's tokens to `out`: its function's or its stream's.
ZD_INLINE void fill(const Hole &hole, TokenStream &out) {
    if (hole.write) {
        hole.write(out, hole.context);
    } else if (hole.stream) {
        out.append(*hole.stream);
    }
}

template <class Write>
void call_writer(TokenStream &out, const void *context) {
    (*static_cast<const Write *>(context))(out);
}

// A hole filled by calling `write(out)` when the template reaches it: a
// large part, such as an enum's variants inside the method inside the
// impl, is then written once into the final stream instead of being built
// in a stream of its own and copied at every level. `write` must outlive
// the hole. Always inlined, with a plain function template as the caller:
// each use costs the compile one small function besides the writer.
template <class Write>
ZD_INLINE Hole written(TextView name, const Write &write) {
    return Hole{name, nullptr, &call_writer<Write>, &write};
}

// Template text: tokens separated by single spaces. `( ) [ ] { }` make
// groups, `:: -> => == +=` are a joint and an alone character, any other
// punctuation is one alone character, a word starting with a digit is a
// literal, `$name` is a hole, and every other word is an identifier. All
// new tokens carry the call-site span.
struct Template {
    TextView text;
};

// Character classes of the template checker, by ASCII code: letters and
// `_` (1), digits (2), the punctuation characters that the compiler accepts
// alone (4; `'` only starts a lifetime, which a template cannot spell).
constexpr unsigned char template_chars[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // control characters
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 4, 0, 4, 0, 4, 4, 0, 4, 4, 4, 4, 4, 4, 4, 4,  // space ! " # $ % & ' ( ) * + , - . /
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4,  // 0-9 : ; < = > ?
    4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // @ A-O
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 0, 4, 4, 1,  // P-Z [ \ ] ^ _
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // ` a-o
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 4, 0,  // p-z { | } ~ DEL
};

// The two-character operators a template may hold, emitted as a joint
// punctuation and the one after it: `::`, `->`, `=>`, `==`, `+=`.
constexpr bool is_joint_pair(char a, char b) {
    return (a == ':' && b == ':') || (b == '>' && (a == '-' || a == '=')) ||
           (b == '=' && (a == '=' || a == '+'));
}

// Whether a template is well formed: every word is a hole (`$` and a
// name), an identifier (a letter or `_`, then letters, digits and `_`), a
// literal (a digit, then letters, digits, `_` and `.`), one of the four
// operators, or one punctuation character (so `<=`, `&&` or `'static` are
// refused rather than made identifiers), and its delimiters balance and
// nest. constexpr so that ZD_TEMPLATE rejects a broken template when the
// core is compiled; kept to a table look-up per character, since the
// compiler evaluates every template of the core.
constexpr bool template_valid(const char *s) {
    char stack[64] = {};
    int depth = 0;
    size_t pos = 0;
    while (s[pos]) {
        if (s[pos] == ' ') {  // a double space: the engine skips it too
            ++pos;
            continue;
        }
        size_t end = pos + 1;
        const char c = s[pos];
        const unsigned char first = c > 0 ? template_chars[static_cast<unsigned char>(c)] : 0;
        if (c == '$' || first == 1 || first == 2) {
            // A hole, an identifier or a literal: name characters after the
            // first, where a hole's name starts like an identifier.
            const unsigned char lead = c == '$' ? 1 : 3;
            for (; s[end] && s[end] != ' '; ++end) {
                const char x = s[end];
                const unsigned char k = x > 0 ? template_chars[static_cast<unsigned char>(x)] : 0;
                if (!((k & (end == pos + 1 ? lead : 3)) || (first == 2 && x == '.'))) return false;
            }
            if (c == '$' && end == pos + 1) return false;
        } else if (s[end] && s[end] != ' ') {
            const char d = s[end++];
            if (s[end] && s[end] != ' ') return false;
            if (!is_joint_pair(c, d)) return false;
        } else if (first != 4) {
            return false;
        } else if (c == '(' || c == '[' || c == '{') {
            if (depth == 64) return false;
            stack[depth++] = c == '(' ? ')' : c == '[' ? ']' : '}';
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth == 0 || stack[depth - 1] != c) return false;
            --depth;
        }
        pos = end;
    }
    return depth == 0;
}

// A template; with ZD_CHECK_TEMPLATES defined, one that fails to compile
// when its text is not valid. The repository's own builds of the core
// define it (cpp/CMakeLists.txt, so the test suites and the warning checks
// of both compilers evaluate every template); the build script's compile
// of the same sources, already checked, leaves the evaluation and one
// lambda per template out, about a fifth of the larger unit's compile.
#ifdef ZD_CHECK_TEMPLATES
#define ZD_TEMPLATE(s)                                                  \
    ([] {                                                               \
        static_assert(::zd::template_valid(s), "invalid template: " s); \
        return ::zd::Template{s};                                       \
    }())
#else
#define ZD_TEMPLATE(s) (::zd::Template{s})
#endif

// Appends the template's tokens to `out`, filling each `$name` from the
// first hole of that name. A name without a hole, or a hole with neither a
// stream nor a function, is a programming error and appends nothing.
void emit(TokenStream &out, Template tpl, const Hole *holes, size_t count);
inline void emit(TokenStream &out, Template tpl, std::initializer_list<Hole> holes = {}) {
    emit(out, tpl, holes.begin(), holes.size());
}

// A template appended many times to one stream, such as once per variant:
// scanned once, with `holes` filled and the holes named in `marks` left
// open, its text stored once in `out`; each `append` then copies its
// records with the marks' streams in place. The same records as `emit`
// with the same holes, at a fraction of its cost for a large enum.
class RepeatedTemplate {
public:
    RepeatedTemplate(TokenStream &out, Template tpl, std::initializer_list<Hole> holes,
                     std::initializer_list<TextView> marks);
    // Appends the template with `fills[k]` at the hole `marks[k]`.
    void append(std::initializer_list<const TokenStream *> fills);

private:
    TokenStream &out_;
    TokenStream pattern_;  // records that point into out_'s text, and marks
    // The runs of the pattern's records between its marks, three numbers
    // each: the first record, the count, and the mark that follows (none
    // for the last run). An append copies each run in one go.
    Array<uint32_t> runs_;
};

// A stream that holds a copy of one input record, such as the item name.
TokenStream copy_of(uint32_t record);

}  // namespace zd

#endif
