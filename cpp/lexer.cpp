// The Rust lexer: one pass over the source, a cursor of byte positions, an
// explicit stack of open groups (no recursion, whatever the nesting), and
// the compiler's rules for where one token ends and for what it becomes once
// handed to a procedural macro.
#include "lexer.hpp"

#include <stddef.h>

#include "utf8.hpp"

namespace zd {
namespace {

// A record index that means no punct is waiting to turn joint.
constexpr uint32_t none = UINT32_MAX;
// It lies above every real code point and outside every range tested below, so the range checks
// reject it without help. Only the identifier tests, which accept whatever is left over, have to
// exclude it by name.
constexpr uint32_t eof = UINT32_MAX;  // the code point "at" the end of input

bool is_digit(uint32_t c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(uint32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit_char(char c) { return c >= '0' && c <= '9'; }
// Returns -1 for anything that is not a hex digit, so callers test the sign before they use the
// value: `b` gives 11 and `g` gives -1.
int hex_value(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

constexpr const char *nul_in_c_string = "null characters in C string literals are not supported";

// Pattern_White_Space, which is what the language counts as whitespace.
bool is_whitespace(uint32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == ' ' || c == 0x85 || c == 0x200E || c == 0x200F ||
           c == 0x2028 || c == 0x2029;
}

// Non-ASCII characters that are certainly not identifier characters:
// symbols, punctuation, spaces and emoji blocks. Everything else at or above
// 0x80 is taken as an identifier character, which is all that tests and
// tools need (no full XID tables).
bool is_non_ident(uint32_t c) {
    if (c >= 0x80 && c <= 0x9F) return true;  // C1 controls
    // The four exceptions are ª, µ, · and º, which count as identifier characters.
    if (c >= 0xA0 && c <= 0xBF) return c != 0xAA && c != 0xB5 && c != 0xB7 && c != 0xBA;
    // The multiplication sign, the division sign and the Greek question mark, which stand alone
    // among letters.
    if (c == 0xD7 || c == 0xF7 || c == 0x37E) return true;
    // Joiners and tie characters stay out of this range because identifiers may contain them.
    // U+200C is also listed in `is_combining`, so it can continue a name but not begin one.
    if (c >= 0x2000 && c <= 0x206F)
        return c != 0x200C && c != 0x200D && c != 0x203F && c != 0x2040 && c != 0x2054;
    if (c >= 0x20A0 && c <= 0x20CF) return true;  // currency symbols
    if (c >= 0x2190 && c <= 0x23FF) return true;  // arrows, operators, technical
    if (c >= 0x2500 && c <= 0x27BF) return true;  // box drawing, shapes, dingbats
    if (c >= 0x2900 && c <= 0x2BFF) return true;
    if ((c >= 0x3000 && c <= 0x3004) || (c >= 0x3008 && c <= 0x3020) || c == 0x3030) return true;
    if (c >= 0xFE10 && c <= 0xFE19) return true;
    // The exceptions are connector punctuation, the relatives of `_`.
    if (c >= 0xFE30 && c <= 0xFE4F) return !(c == 0xFE33 || c == 0xFE34 || c >= 0xFE4D);
    if (c >= 0xFE50 && c <= 0xFE6B) return true;
    // The byte order mark. `run` skips one at the very start of the source; anywhere else it ends
    // up as an unknown start of token.
    if (c == 0xFEFF) return true;
    // Fullwidth forms of ASCII punctuation. The gaps leave out the fullwidth digits, letters and
    // low line, which remain identifier characters.
    if ((c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20) ||
        (c >= 0xFF3B && c <= 0xFF40 && c != 0xFF3F) || (c >= 0xFF5B && c <= 0xFF65))
        return true;
    if (c >= 0xFFF0 && c <= 0xFFFF) return true;
    if (c >= 0x1F000 && c <= 0x1FAFF) return true;  // emoji and pictographs
    return false;
}

// Marks that extend the previous character: they may continue an
// identifier but not start one, and a doc comment escapes them.
bool is_combining(uint32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200C;
}

// Above ASCII this works by elimination: whatever is not whitespace, a known symbol or a combining
// mark may start a name. `eof` would pass all of those tests, hence its own check.
bool is_id_start(uint32_t c) {
    if (c < 0x80) return is_ascii_letter(c) || c == '_';
    return c != eof && !is_whitespace(c) && !is_non_ident(c) && !is_combining(c);
}
// The `eof` test is what ends the loop in `eat_ident`: past the end `decode` gives a length of 0,
// so a true result there would repeat forever.
bool is_id_continue(uint32_t c) {
    if (c < 0x80) return is_ascii_letter(c) || is_digit(c) || c == '_';
    return c != eof && !is_whitespace(c) && !is_non_ident(c);
}

// Characters missing here, such as a backslash or a backtick, cannot start any token and make
// `token` report an error. Brackets and double quotes are missing because they have branches of
// their own.
bool is_punct_char(char c) {
    switch (c) {
    case '=':
    case '<':
    case '>':
    case '!':
    case '~':
    case '+':
    case '-':
    case '*':
    case '/':
    case '%':
    case '^':
    case '&':
    case '|':
    case '@':
    case '.':
    case ',':
    case ';':
    case ':':
    case '#':
    case '$':
    case '?':
    case '\'': return true;
    default: return false;
    }
}

// Offset of the first byte that breaks UTF-8 (overlong forms, surrogates and
// code points past U+10FFFF included), or npos.
size_t first_invalid_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        uint32_t min, cp;
        // Lead bytes 0xC0 and 0xC1 could only begin overlong forms, 0x80 to 0xBF are continuation
        // bytes, and 0xF5 and above would pass U+10FFFF. All of them fall through to the last
        // branch and are reported where they stand.
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            // The smallest code point that needs this length. A smaller result below means an
            // overlong form.
            min = 0x80;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            min = 0x800;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            min = 0x10000;
            cp = b & 0x07;
        } else
            return i;
        // A sequence cut off by the end of the text is reported at its lead byte, and the loop
        // below can then read without bounds checks.
        if (i + len > s.size()) return i;
        for (size_t k = 1; k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return i;
            // Each continuation byte adds six bits. E2 82 AC starts as 0x2, becomes 0x82 and ends
            // as 0x20AC, the euro sign.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Catches what the lead byte alone cannot show: E0 80 AF decodes to 0x2F, which is below
        // 0x800, and ED A0 80 decodes to the surrogate 0xD800.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += len;
    }
    return std::string_view::npos;
}

// The code point at byte `p` and its length; eof past the end. Source text
// is checked by `first_invalid_utf8` before it is read, but `escape_doc`
// takes any bytes: there a sequence that is not UTF-8 is one U+FFFD.
uint32_t decode(std::string_view s, size_t p, size_t *len) {
    // The length 0 keeps a caller that adds it to its position in place at the end of input.
    if (p >= s.size()) {
        *len = 0;
        return eof;
    }
    return decode_utf8(s.data(), s.size(), p, len);
}

void append_unicode_escape(std::string &out, uint32_t cp) {
    static const char digits[] = "0123456789abcdef";
    char buf[8];
    int n = 0;
    do {
        buf[n++] = digits[cp & 0xF];
        cp >>= 4;
    } while (cp);
    out += "\\u{";
    while (n) out.push_back(buf[--n]);
    out.push_back('}');
}

// Characters that `char`'s Debug form writes as `\u{..}`: controls, format
// characters and separators, plus the combining marks that it escapes as
// grapheme extenders. An approximation of the full tables, exact for ASCII.
bool debug_escapes(uint32_t c) {
    // The controls with short forms, such as `\n` and `\t`, never get here from `escape_doc`,
    // which handles them first.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    if (c == 0xAD || c == 0x34F || c == 0x61C || c == 0x180E) return true;
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
        (c >= 0x2060 && c <= 0x206F))
        return true;
    if (c == 0xFEFF || (c >= 0xFFF0 && c <= 0xFFFB) || c == 0xFFFE || c == 0xFFFF) return true;
    if (c >= 0xE0000 && c <= 0xE0FFF) return true;  // tags, variation selectors
    return is_combining(c);
}

// The default branch shows a group without visible delimiters. The lexer opens only the three
// bracket kinds, so guillemets can appear only in a dump of records that came from elsewhere.
const char *delim_open_text(Delim d) {
    switch (d) {
    case Delim::Paren: return "(";
    case Delim::Brace: return "{";
    case Delim::Bracket: return "[";
    default: return "\xC2\xAB";  // «
    }
}
const char *delim_close_text(Delim d) {
    switch (d) {
    case Delim::Paren: return ")";
    case Delim::Brace: return "}";
    case Delim::Bracket: return "]";
    default: return "\xC2\xBB";  // »
    }
}

// What a literal body may hold; the checks the compiler makes when it turns
// a literal token into a value.
enum class Body { Char, Byte, Str, ByteStr, CStr, RawStr, RawByteStr, RawCStr };

// Holds the state of one run over one source. `run` alternates `skip_trivia` and `token`, and each
// token handler reads from `pos_`, appends records through `push` and leaves `pos_` just past what
// it consumed. The first error stops the loop, and records made before it stay in the result. An
// object serves for one run, since `run` moves the result out.
class Lexer {
public:
    // The source is viewed and not copied, so it has to outlive the lexer.
    explicit Lexer(std::string_view src) : src_(src) {}
    Lexed run();

private:
    std::string_view src_;
    size_t pos_ = 0;
    Lexed out_;
    // Indices and not pointers, because the record vector may reallocate as it grows.
    std::vector<uint32_t> open_;  // open records of the unclosed groups
    uint32_t last_punct_ = none;  // a punct that turns joint if a punct follows at once
    // Byte just past the source span of the last record. `push_punct` compares it with the start
    // of the next one to see whether they touch.
    size_t last_end_ = 0;

    // The error text doubles as the failure flag, so every message passed to `fail` has to be
    // non-empty.
    bool failed() const { return !out_.error.empty(); }
    // Keeps the first error and ignores later ones, so the reported position is the earliest
    // cause. It returns false so that `check_body` can report and leave in one statement.
    bool fail(std::string message, size_t byte) {
        if (!failed()) {
            out_.error = std::move(message);
            out_.error_byte = static_cast<uint32_t>(byte);
        }
        return false;
    }

    // Allows lookahead without bounds checks. A real NUL byte in the source gives the same answer
    // as the end, so code that must tell them apart also compares the position with a limit.
    char at(size_t p) const { return p < src_.size() ? src_[p] : '\0'; }
    uint32_t cp_at(size_t p) const {
        size_t len;
        return decode(src_, p, &len);
    }
    uint32_t cp_at(size_t p, size_t *len) const { return decode(src_, p, len); }

    uint32_t push(uint8_t kind, uint8_t aux, std::string_view text, size_t lo, size_t hi);
    void push_punct(char c, size_t lo);
    void push_literal(size_t lo, size_t hi);
    size_t eat_ident(size_t p) const;
    size_t eat_suffix(size_t p) const;

    bool skip_trivia();
    void shebang();
    void token();
    void doc_comment(size_t lo, size_t hi, size_t content_lo, size_t content_hi, bool inner);
    void line_doc();
    void block_comment(bool doc);
    void ident(size_t lo, bool raw);
    void number();
    void quote();
    bool single_quoted(size_t &p) const;
    void string(size_t lo, size_t body_lo, Body body);
    void raw_string(size_t lo, size_t hashes_lo, Body body);
    bool check_body(size_t lo, size_t hi, Body body, size_t literal_lo);
    void open_group(Delim d);
    void close_group(Delim d);
};

// The only place that adds a record. Its text goes to the end of one shared buffer and the record
// keeps offset and length: adding `doc` when the buffer holds 10 bytes stores 10 and 3. Tokens and
// spans grow together here, which keeps them the same length and lets one index serve both.
uint32_t Lexer::push(uint8_t kind, uint8_t aux, std::string_view text, size_t lo, size_t hi) {
    zd_token t{};
    t.kind = kind;
    t.aux = aux;
    t.text_off = static_cast<uint32_t>(out_.text.size());
    t.text_len = static_cast<uint32_t>(text.size());
    out_.text.append(text);
    out_.tokens.push_back(t);
    out_.spans.push_back(LexedSpan{static_cast<uint32_t>(lo), static_cast<uint32_t>(hi)});
    // Any record that follows a punct ends its chance to turn joint. `push_punct` sets this again
    // after its own call.
    last_punct_ = none;
    last_end_ = hi;
    return static_cast<uint32_t>(out_.tokens.size() - 1);
}

// One punctuation character. The one before it turns joint when nothing
// separates them: the compiler's tokens `::`, `->`, `>>=` and also `>,` or
// `=-` reach a derive as characters joined that way.
void Lexer::push_punct(char c, size_t lo) {
    // Read before `push`, which clears it. For `->` at byte 5, the `-` ended at 6 and the `>`
    // starts at 6, so the `-` turns joint. The `>` stays alone until another punct touches it.
    const uint32_t before = last_punct_;
    if (before != none && last_end_ == lo) out_.tokens[before].joint = 1;
    last_punct_ = push(ZD_PUNCT, static_cast<uint8_t>(c), {}, lo, lo + 1);
}

// A literal's text as the compiler sees it: the source with CRLF read as LF.
void Lexer::push_literal(size_t lo, size_t hi) {
    std::string_view raw = src_.substr(lo, hi - lo);
    if (raw.find('\r') == std::string_view::npos) {
        push(ZD_LITERAL, 0, raw, lo, hi);
        return;
    }
    // Only a CR directly before an LF is dropped. The span still covers the source bytes, so a
    // literal holding one CRLF has a text one byte shorter than its span.
    std::string text;
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) text.push_back(raw[i]);
    push(ZD_LITERAL, 0, text, lo, hi);
}

// Returns the end of the run of identifier characters from `p`, or `p` itself when there is none.
// It does not move `pos_`; the caller decides what to do with the end.
size_t Lexer::eat_ident(size_t p) const {
    size_t len;
    while (is_id_continue(cp_at(p, &len))) p += len;
    return p;
}

// A suffix such as `u8` in `1u8` must begin like an identifier, and without one the result is `p`.
// Literals of every kind take their suffix into their own text, so `1u8` is a single record.
size_t Lexer::eat_suffix(size_t p) const {
    size_t len;
    if (!is_id_start(cp_at(p, &len))) return p;
    return eat_ident(p + len);
}

Lexed Lexer::run() {
    // Checking the whole source first means that the rest can step by decoded lengths and stay on
    // character boundaries.
    const size_t bad = first_invalid_utf8(src_);
    if (bad != std::string_view::npos) {
        fail("source is not valid UTF-8", bad);
        return std::move(out_);
    }
    // A byte order mark is skipped but still counted, so spans and error positions are offsets
    // into the source as given.
    if (src_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    shebang();
    // Every pass either moves `pos_` forward or sets an error. A new branch in `token` has to do
    // one of the two, or this loop will not end.
    while (!failed()) {
        const size_t before = pos_;
        if (!skip_trivia()) break;
        if (pos_ >= src_.size()) break;
        // Whitespace or a comment came between, so `- >` stays two separate puncts and does not
        // read like `->`.
        if (pos_ != before) last_punct_ = none;
        token();
    }
    // Left for the end, when no later delimiter can close the group. An earlier error takes
    // precedence because it may be why the group is still open.
    if (!failed() && !open_.empty()) fail("this file contains an unclosed delimiter", src_.size());
    return std::move(out_);
}

// A first line `#!...` is a shebang unless the next token after it (past
// whitespace and plain comments) is `[`, which makes it an inner attribute.
void Lexer::shebang() {
    if (src_.substr(pos_, 2) != "#!") return;
    const size_t start = pos_;
    pos_ += 2;
    // A trial run to see what follows `#!`. It moves `pos_` and may set an error, and both are put
    // right below.
    const bool skipped = skip_trivia();
    const bool attribute = skipped && at(pos_) == '[';
    out_.error.clear();
    if (attribute) {
        // Back to the `#`, so that `#![allow(x)]` is read as ordinary tokens.
        pos_ = start;
        return;
    }
    // Searches from the start of the line, since the trial may have gone far beyond it. The
    // newline itself is left for `skip_trivia`.
    const size_t nl = src_.find('\n', start);
    pos_ = nl == std::string_view::npos ? src_.size() : nl;
}

// Skips whitespace and comments that are not doc comments. False on an
// unterminated block comment.
bool Lexer::skip_trivia() {
    while (pos_ < src_.size()) {
        size_t len;
        const uint32_t c = cp_at(pos_, &len);
        if (is_whitespace(c)) {
            pos_ += len;
        } else if (c == '/' && at(pos_ + 1) == '/') {
            const char c2 = at(pos_ + 2);
            // `//!` and `///` are left in place for `token`, while `////` and longer runs are
            // plain comments.
            if (c2 == '!' || (c2 == '/' && at(pos_ + 3) != '/')) return true;  // doc
            const size_t nl = src_.find('\n', pos_);
            pos_ = nl == std::string_view::npos ? src_.size() : nl;
        } else if (c == '/' && at(pos_ + 1) == '*') {
            const char c2 = at(pos_ + 2), c3 = at(pos_ + 3);
            // `/**/` and `/***` are plain comments.
            if (c2 == '!' || (c2 == '*' && c3 != '*' && c3 != '/')) return true;
            block_comment(false);
            if (failed()) return false;
        } else {
            return true;
        }
    }
    return true;
}

// A block comment from `/*` with nesting; a doc comment becomes tokens.
void Lexer::block_comment(bool doc) {
    const size_t lo = pos_;
    const bool inner = at(pos_ + 2) == '!';
    size_t p = pos_ + 2;
    size_t depth = 1;
    while (p < src_.size()) {
        const char c = src_[p++];
        if (c == '/' && at(p) == '*') {
            ++p;
            ++depth;
        } else if (c == '*' && at(p) == '/') {
            ++p;
            if (--depth == 0) break;
        }
    }
    if (depth != 0) {
        fail(doc ? "unterminated block doc-comment" : "unterminated block comment", lo);
        return;
    }
    pos_ = p;
    if (doc) doc_comment(lo, p, lo + 3, p - 2, inner);
}

void Lexer::line_doc() {
    const size_t lo = pos_;
    const bool inner = at(pos_ + 2) == '!';
    size_t nl = src_.find('\n', pos_);
    if (nl == std::string_view::npos) nl = src_.size();
    size_t hi = nl;
    // The length check keeps `hi` from moving before the start of the content. A CR at the end of
    // input has no LF after it, so it stays in the content and `doc_comment` rejects it.
    if (hi > lo + 3 && src_[hi - 1] == '\r' && nl < src_.size()) --hi;  // CRLF
    pos_ = nl;
    doc_comment(lo, hi, lo + 3, hi, inner);
}

// `#`, for an inner comment `!`, then `[doc = "body"]`, every record with
// the comment's span and alone.
void Lexer::doc_comment(size_t lo, size_t hi, size_t content_lo, size_t content_hi, bool inner) {
    std::string body;
    body.reserve(content_hi - content_lo);
    for (size_t i = content_lo; i < content_hi; ++i) {
        if (src_[i] == '\r') {
            if (i + 1 < content_hi && src_[i + 1] == '\n') continue;
            fail("bare CR not allowed in doc-comment", i);
            return;
        }
        body.push_back(src_[i]);
    }
    // Escaping keeps quotes and backslashes from ending or changing the literal: `/// say "hi"`
    // gives the text `" say \"hi\""`.
    std::string literal = "\"";
    literal += escape_doc(body);
    literal += '"';
    // Uses `push` and not `push_punct`, so these puncts are never joint, and a punct written right
    // before the comment does not join them either. The bracket pair also skips `open_`, because
    // it is complete in itself.
    push(ZD_PUNCT, '#', {}, lo, hi);
    if (inner) push(ZD_PUNCT, '!', {}, lo, hi);
    push(ZD_OPEN, ZD_BRACKET, {}, lo, hi);
    push(ZD_IDENT, 0, "doc", lo, hi);
    push(ZD_PUNCT, '=', {}, lo, hi);
    push(ZD_LITERAL, 0, literal, lo, hi);
    push(ZD_CLOSE, ZD_BRACKET, {}, lo, hi);
}

// Called with `pos_` on a character that is not trivia. The order of cases matters: the prefixes
// `r`, `b` and `c` are tried as literals before they are read as names.
void Lexer::token() {
    const size_t lo = pos_;
    size_t len;
    const uint32_t c = cp_at(lo, &len);
    const char c1 = at(lo + 1);
    switch (c) {
    case '/':
        if (c1 == '/') return line_doc();
        if (c1 == '*') return block_comment(true);
        break;
    case '\'': return quote();
    case '"': return string(lo, lo + 1, Body::Str);
    case '(': return open_group(Delim::Paren);
    case '[': return open_group(Delim::Bracket);
    case '{': return open_group(Delim::Brace);
    case ')': return close_group(Delim::Paren);
    case ']': return close_group(Delim::Bracket);
    case '}': return close_group(Delim::Brace);
    case 'r':
        // Comes before the raw string test because both begin with `r#`. In `r#"a"#` the quote
        // cannot start a name, so that goes on to the next line.
        if (c1 == '#' && is_id_start(cp_at(lo + 2))) return ident(lo, true);
        if (c1 == '#' || c1 == '"') return raw_string(lo, lo + 1, Body::RawStr);
        return ident(lo, false);
    case 'b':
        if (c1 == '\'') {
            size_t p = lo + 2;
            if (!single_quoted(p)) {
                fail("unterminated byte constant", lo + 1);
                return;
            }
            // The body runs from after `b'` to before the closing quote; `p` is already past that
            // quote.
            if (!check_body(lo + 2, p - 1, Body::Byte, lo)) return;
            pos_ = eat_suffix(p);
            return push_literal(lo, pos_);
        }
        if (c1 == '"') return string(lo, lo + 2, Body::ByteStr);
        if (c1 == 'r' && (at(lo + 2) == '"' || at(lo + 2) == '#'))
            return raw_string(lo, lo + 2, Body::RawByteStr);
        return ident(lo, false);
    case 'c':
        if (c1 == '"') return string(lo, lo + 2, Body::CStr);
        if (c1 == 'r' && (at(lo + 2) == '"' || at(lo + 2) == '#'))
            return raw_string(lo, lo + 2, Body::RawCStr);
        return ident(lo, false);
    default: break;
    }
    if (is_digit(c)) return number();
    if (is_id_start(c)) return ident(lo, false);
    // The ASCII test has to come before the cast, which keeps only the low byte: U+2021 would
    // otherwise pass as `!` (0x21).
    if (c < 0x80 && is_punct_char(static_cast<char>(c))) {
        push_punct(static_cast<char>(c), lo);
        pos_ = lo + 1;
        return;
    }
    // These blocks get a message of their own, with the character itself in it. Everything else is
    // shown as it is when printable and as an escape otherwise, so the message stays readable.
    if ((c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF)) {
        fail("identifiers cannot contain emoji: `" + std::string(src_.substr(lo, len)) + "`", lo);
        return;
    }
    std::string shown;
    if (c >= 0x20 && c <= 0x7E)
        shown.push_back(static_cast<char>(c));
    else
        append_unicode_escape(shown, c);
    fail("unknown start of token: " + shown, lo);
}

void Lexer::ident(size_t lo, bool raw) {
    const size_t name_lo = raw ? lo + 2 : lo;
    size_t len;
    // The first character is taken without a test because the callers have checked that it can
    // start a name.
    cp_at(name_lo, &len);
    const size_t hi = eat_ident(name_lo + len);
    std::string_view name = src_.substr(name_lo, hi - name_lo);
    if (raw) {
        // `_` and the path keywords keep their meaning everywhere, so the raw form is refused for
        // them.
        if (name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self") {
            fail("`" + std::string(name) + "` cannot be a raw identifier", lo);
            return;
        }
    } else {
        // Since edition 2021 `name#`, `name"` and `name'` are reserved.
        const char next = at(hi);
        // The valid prefixes were handled in `token` before this point. What is left, such as
        // `foo"x"` or `c'a'`, is an error and not a name followed by a literal.
        if (next == '#' || next == '"' || next == '\'') {
            fail("prefix `" + std::string(name) + "` is unknown", lo);
            return;
        }
    }
    // The text of a raw identifier leaves out `r#`; the record kind carries that fact, and the
    // dump writes it back.
    push(raw ? ZD_RAW_IDENT : ZD_IDENT, 0, name, lo, hi);
    pos_ = hi;
}

// Scans the digits first, then the fraction or exponent, then the suffix, and judges the result
// only at the end. The flags remember problems until then.
void Lexer::number() {
    const size_t lo = pos_;
    size_t p = lo + 1;
    int base = 10;
    bool empty_int = false, is_float = false, empty_exponent = false;
    // Underscores are skipped but do not count, so `0x_` has no digits and returns false.
    auto eat_digits = [&](bool hex) {
        bool any = false;
        while (true) {
            const char d = at(p);
            if (d == '_') {
                ++p;
            } else if (hex ? hex_value(d) >= 0 : is_digit_char(d)) {
                ++p;
                any = true;
            } else {
                return any;
            }
        }
    };
    auto eat_exponent = [&]() {
        if (at(p) == '-' || at(p) == '+') ++p;
        return eat_digits(false);
    };
    bool done = false;
    if (src_[lo] == '0') {
        switch (at(p)) {
        case 'b':
            base = 2;
            ++p;
            // Binary and octal take any decimal digit here. Digits too large for the base are
            // found at the end, so `0b12` is reported as one bad literal and not split in two.
            empty_int = !eat_digits(false);
            // Without digits there is nothing that a fraction or exponent could belong to, so that
            // step is skipped.
            done = empty_int;
            break;
        case 'o':
            base = 8;
            ++p;
            empty_int = !eat_digits(false);
            done = empty_int;
            break;
        case 'x':
            base = 16;
            ++p;
            empty_int = !eat_digits(true);
            done = empty_int;
            break;
        // Nothing to read yet: `0.5` and `0e1` are handled by the fraction and exponent step
        // below.
        case '.':
        case 'e':
        case 'E': break;
        // A leading zero does not mean octal: `012` stays in base 10. With `0u8` or a lone `0` the
        // number part is already complete.
        default:
            if (is_digit_char(at(p)) || at(p) == '_')
                eat_digits(false);
            else
                done = true;
        }
    } else {
        eat_digits(false);
    }
    if (!done) {
        // `1..2` and `1.foo()` keep the integer; `1.` alone is a float.
        if (at(p) == '.' && at(p + 1) != '.' && !is_id_start(cp_at(p + 1))) {
            ++p;
            is_float = true;
            if (is_digit_char(at(p))) {
                eat_digits(false);
                if (at(p) == 'e' || at(p) == 'E') {
                    ++p;
                    empty_exponent = !eat_exponent();
                }
            }
        } else if (at(p) == 'e' || at(p) == 'E') {
            ++p;
            is_float = true;
            empty_exponent = !eat_exponent();
        }
    }
    // Marks where the digits end, so that the digit check below does not look into the suffix.
    const size_t suffix = p;
    p = eat_suffix(p);
    if (empty_int) {
        fail("no valid digits found for number", lo);
        return;
    }
    if (is_float) {
        if (empty_exponent) {
            fail("expected at least one digit in exponent", lo);
            return;
        }
        if (base != 10) {
            fail(std::string(base == 16  ? "hexadecimal"
                             : base == 8 ? "octal"
                                         : "binary") +
                     " float literal is not supported",
                 lo);
            return;
        }
    } else if (base == 2 || base == 8) {
        // Starts after the two prefix characters. In `0b12` the digit 2 is not below the base 2,
        // and the error points at that digit.
        for (size_t i = lo + 2; i < suffix; ++i) {
            const char d = src_[i];
            if (d != '_' && d - '0' >= base) {
                fail(std::string("invalid digit for a base ") + (base == 2 ? "2" : "8") +
                         " literal",
                     i);
                return;
            }
        }
    }
    push_literal(lo, p);
    pos_ = p;
}

// The body of a quoted character literal from `p` (just past the opening
// quote) to just past the closing one; false when unterminated.
bool Lexer::single_quoted(size_t &p) const {
    size_t len;
    const uint32_t first = cp_at(p, &len);
    // One character and then a quote. This also accepts `'''`, whose middle quote `check_body`
    // then rejects with a clearer message than an unterminated literal would give.
    if (first != '\\' && first != eof && at(p + len) == '\'') {
        p += len + 1;
        return true;
    }
    // Escapes, empty bodies and several characters come here. `''` returns at once with an empty
    // body, which `check_body` reports.
    while (p < src_.size()) {
        const char c = src_[p];
        if (c == '\'') {
            ++p;
            return true;
        }
        // A slash or a line break suggests that the closing quote was forgotten, so the scan stops
        // before it runs on into a comment or the next line.
        if (c == '/') return false;
        if (c == '\n' && at(p + 1) != '\'') return false;
        // Stepping over the character after a backslash keeps the quote in `'\''` from ending the
        // literal.
        p += c == '\\' ? 2 : 1;
    }
    return false;
}

// After `'`: a lifetime or label (a joint `'` then the name), or a
// character literal.
void Lexer::quote() {
    const size_t lo = pos_;
    size_t l1, l2;
    const uint32_t c1 = cp_at(lo + 1, &l1);
    const uint32_t c2 = cp_at(lo + 1 + l1, &l2);
    // `'a'` has a quote as its second character and is a literal, while `'a` and `'ab` are read as
    // names first. A digit takes the name path too, so that `'1x` gets its own error.
    const bool lifetime = c2 != '\'' && (is_id_start(c1) || is_digit(c1));
    if (!lifetime) {
        size_t p = lo + 1;
        if (!single_quoted(p)) {
            fail("unterminated character literal", lo);
            return;
        }
        if (!check_body(lo + 1, p - 1, Body::Char, lo)) return;
        pos_ = eat_suffix(p);
        push_literal(lo, pos_);
        return;
    }
    bool raw = false;
    size_t name_lo = lo + 1;
    if (c1 == 'r' && c2 == '#' && is_id_start(cp_at(lo + 3))) {
        raw = true;
        name_lo = lo + 3;
    }
    size_t len;
    cp_at(name_lo, &len);
    const size_t hi = eat_ident(name_lo + len);
    if (!raw && at(hi) == '\'') {
        // `'ab'`: a character literal with more than one character.
        if (check_body(lo + 1, hi, Body::Char, lo)) {
            pos_ = hi + 1;
            push_literal(lo, pos_);
        }
        return;
    }
    // Checked after the closing quote, so `'12'` is reported as a literal with too many characters
    // and only `'12` as a lifetime.
    if (is_digit(c1)) {
        fail("lifetimes cannot start with a number", lo);
        return;
    }
    if (!raw && at(hi) == '#') {
        fail("prefix `" + std::string(src_.substr(lo, hi - lo)) + "` is unknown", lo);
        return;
    }
    std::string_view name = src_.substr(name_lo, hi - name_lo);
    if (raw && (name == "_" || name == "crate" || name == "self" || name == "super" ||
                name == "Self" || name == "static")) {
        fail("`" + std::string(name) + "` cannot be a raw lifetime", lo);
        return;
    }
    // Both records carry the span of the whole lifetime. `push` leaves the quote alone, so it is
    // made joint by hand to bind it to the name.
    const uint32_t q = push(ZD_PUNCT, '\'', {}, lo, hi);
    out_.tokens[q].joint = 1;
    push(raw ? ZD_RAW_IDENT : ZD_IDENT, 0, name, lo, hi);
    pos_ = hi;
}

void Lexer::string(size_t lo, size_t body_lo, Body body) {
    size_t p = body_lo;
    while (true) {
        if (p >= src_.size()) {
            fail(body == Body::Str    ? "unterminated double quote string"
                 : body == Body::CStr ? "unterminated C string"
                                      : "unterminated double quote byte string",
                 body_lo - 1);
            return;
        }
        const char c = src_[p];
        if (c == '"') break;
        // Only an escaped backslash or quote matters for finding the end. In `"a\\"` the two
        // backslashes are passed together, so the quote after them closes the string. All other
        // escapes are left for `check_body`.
        p += c == '\\' && (at(p + 1) == '\\' || at(p + 1) == '"') ? 2 : 1;
    }
    if (!check_body(body_lo, p, body, lo)) return;
    pos_ = eat_suffix(p + 1);
    push_literal(lo, pos_);
}

void Lexer::raw_string(size_t lo, size_t hashes_lo, Body body) {
    size_t p = hashes_lo;
    while (at(p) == '#') ++p;
    const size_t hashes = p - hashes_lo;
    // The error shows the character found in place of the quote; at the end of input its length is
    // 0 and nothing is shown.
    if (at(p) != '"' || p >= src_.size()) {
        size_t len;
        cp_at(p, &len);
        fail("found invalid character; only `#` is allowed in raw string delimitation: " +
                 std::string(src_.substr(p, len)),
             lo);
        return;
    }
    if (hashes > 255) {
        fail("too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols", lo);
        return;
    }
    const size_t body_lo = ++p;
    size_t body_hi;
    while (true) {
        // A quote closes the string only when as many `#` follow as opened it. In `r##"a"#b"##`
        // the first inner quote has one and is part of the body, and the second has two and ends
        // it.
        const size_t q = src_.find('"', p);
        if (q == std::string_view::npos) {
            fail("unterminated raw string", lo);
            return;
        }
        size_t k = 0;
        while (k < hashes && at(q + 1 + k) == '#') ++k;
        // The counted `#` characters hold no quote, so the search can go on behind them. At the
        // end this is also the place where a suffix may begin.
        p = q + 1 + k;
        if (k == hashes) {
            body_hi = q;
            break;
        }
    }
    if (!check_body(body_lo, body_hi, body, lo)) return;
    pos_ = eat_suffix(p);
    push_literal(lo, pos_);
}

// Checks a literal's body [lo, hi) the way the compiler unescapes it, and
// that a character literal holds exactly one character.
bool Lexer::check_body(size_t lo, size_t hi, Body body, size_t literal_lo) {
    const bool raw = body == Body::RawStr || body == Body::RawByteStr || body == Body::RawCStr;
    const bool bytes = body == Body::Byte || body == Body::ByteStr || body == Body::RawByteStr;
    const bool single = body == Body::Char || body == Body::Byte;
    const bool cstr = body == Body::CStr || body == Body::RawCStr;
    // Counts the characters the literal stands for, not source bytes. Only the two
    // single-character kinds use it.
    size_t units = 0;
    size_t p = lo;
    while (p < hi) {
        size_t len;
        const uint32_t c = cp_at(p, &len);
        const size_t at_char = p;
        p += len;
        ++units;
        if (c == '\r' && !(p < hi && src_[p] == '\n')) {
            return fail(raw ? "bare CR not allowed in raw string"
                            : "bare CR not allowed in string, use `\\r` instead",
                        at_char);
        }
        if (c == '\r') {
            // The LF is counted on the next turn, so the pair counts once.
            --units;  // CRLF reads as LF
            continue;
        }
        if (bytes && c >= 0x80)
            return fail(single ? "non-ASCII character in byte literal"
                        : raw  ? "non-ASCII character in raw byte string literal"
                               : "non-ASCII character in byte string literal",
                        at_char);
        if (cstr && c == 0) return fail(nul_in_c_string, at_char);
        // Tab, newline and a quote are fine in strings but have to be escaped between single
        // quotes.
        if (single && (c == '\n' || c == '\t' || c == '\'')) {
            std::string shown = c == '\n' ? "\\n" : c == '\t' ? "\\t" : "\\'";
            return fail(std::string(body == Body::Byte ? "byte" : "character") +
                            " constant must be escaped: `" + shown + "`",
                        at_char);
        }
        // A backslash means nothing special in a raw literal, so everything below is for the other
        // kinds.
        if (raw || c != '\\') continue;
        // An escape.
        const char e = at(p);
        // `at` reads from the whole source and would see past the body. The tests against `hi` in
        // this loop keep the closing quote from being read as part of an escape.
        if (p >= hi) return fail("unterminated escape", at_char);
        ++p;
        switch (e) {
        case 'n':
        case 'r':
        case 't':
        case '\\':
        case '0':
        case '\'':
        case '"':
            if (cstr && e == '0') return fail(nul_in_c_string, at_char);
            break;
        case 'x': {
            if (p + 2 > hi) return fail("numeric character escape is too short", at_char);
            const int hv = hex_value(at(p)), lv = hex_value(at(p + 1));
            if (hv < 0 || lv < 0) {
                const size_t bad = hv < 0 ? p : p + 1;
                return fail("invalid character in numeric character escape: `" +
                                std::string(1, src_[bad]) + "`",
                            bad);
            }
            // Characters and strings accept `\x00` to `\x7F`, so the first digit may be at most 7.
            // Byte and C strings go up to `\xFF`.
            if (!bytes && !cstr && hv > 7) return fail("out of range hex escape", at_char);
            if (cstr && hv == 0 && lv == 0) return fail(nul_in_c_string, at_char);
            p += 2;
            break;
        }
        case 'u': {
            if (bytes) return fail("unicode escape in byte string", at_char);
            if (at(p) != '{' || p >= hi) return fail("incorrect unicode escape sequence", at_char);
            ++p;
            if (at(p) == '_') return fail("invalid start of unicode escape: `_`", p);
            uint32_t cp = 0;
            int digits = 0;
            while (p < hi && at(p) != '}') {
                const char h = at(p++);
                if (h == '_') continue;
                if (hex_value(h) < 0)
                    return fail("invalid character in unicode escape: `" + std::string(1, h) + "`",
                                p - 1);
                // The limit also keeps `cp` below 2 to the power 24, so the multiplication cannot
                // overflow.
                if (++digits > 6) return fail("overlong unicode escape", at_char);
                cp = cp * 16 + static_cast<uint32_t>(hex_value(h));
            }
            if (p >= hi) return fail("unterminated unicode escape", at_char);
            ++p;  // the `}`
            if (digits == 0) return fail("empty unicode escape", at_char);
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                return fail("invalid unicode character escape", at_char);
            if (cstr && cp == 0) return fail(nul_in_c_string, at_char);
            break;
        }
        case '\n':
        case '\r':
            if (single) return fail("unknown character escape: `\\n`", p - 1);
            // A line continuation: the newline and the whitespace after it.
            while (p < hi && (at(p) == ' ' || at(p) == '\t' || at(p) == '\n' || at(p) == '\r')) ++p;
            // A line continuation adds no character to the value.
            --units;
            break;
        default: return fail("unknown character escape: `" + std::string(1, e) + "`", p - 1);
        }
    }
    // `b''` and `''` end here with no units, and `'\n'` passes with exactly one.
    if (single && units == 0) return fail("empty character literal", lo);
    if (single && units > 1)
        return fail("character literal may only contain one codepoint", literal_lo);
    return true;
}

void Lexer::open_group(Delim d) {
    // The opening span covers one byte for now; `close_group` extends it when the partner is
    // found.
    open_.push_back(push(ZD_OPEN, static_cast<uint8_t>(d), {}, pos_, pos_ + 1));
    ++pos_;
}

void Lexer::close_group(Delim d) {
    const char *shown = delim_close_text(d);
    if (open_.empty()) {
        fail(std::string("unexpected closing delimiter: `") + shown + "`", pos_);
        return;
    }
    // The innermost open group has to match, so `([)` fails at the `)` even though an outer `(` is
    // waiting.
    const uint32_t open = open_.back();
    if (out_.tokens[open].aux != static_cast<uint8_t>(d)) {
        // Reported at the group that the delimiter fails to close.
        fail(std::string("mismatched closing delimiter: `") + shown + "`", out_.spans[open].lo);
        return;
    }
    open_.pop_back();
    push(ZD_CLOSE, static_cast<uint8_t>(d), {}, pos_, pos_ + 1);
    // After this the open record spans its whole group: for `(a)` at byte 0 it goes from 0..1 to
    // 0..3, while the close record has 2..3.
    out_.spans[open].hi = static_cast<uint32_t>(pos_ + 1);
    ++pos_;
}

// The shared form of both dumps, over any source of records.
template <class Records>
std::string dump_records(const Records &r, uint32_t count) {
    std::string s;
    // Set by a joint punct to suppress the space after it, so a dump shows `->` for joined
    // characters and `- >` for separate ones.
    bool glue = false;
    for (uint32_t i = 0; i < count; ++i) {
        if (i > 0 && !glue) s.push_back(' ');
        glue = false;
        switch (r.kind(i)) {
        case Kind::Ident:
        case Kind::Literal: s.append(r.text(i)); break;
        case Kind::RawIdent:
            s += "r#";
            s.append(r.text(i));
            break;
        case Kind::Punct:
            s.push_back(r.punct(i));
            glue = r.joint(i);
            break;
        case Kind::Open: s += delim_open_text(r.delim(i)); break;
        case Kind::Close: s += delim_close_text(r.delim(i)); break;
        }
    }
    return s;
}

// Accessors over raw lexed records, which need not balance.
struct RawRecords {
    // Held by reference, so the `Lexed` has to stay alive as long as this object. The accessors
    // have the names that `dump_records` calls, which lets one template serve this type and
    // `Input`.
    const Lexed &l;
    Kind kind(uint32_t i) const { return static_cast<Kind>(l.tokens[i].kind); }
    std::string_view text(uint32_t i) const {
        return std::string_view(l.text).substr(l.tokens[i].text_off, l.tokens[i].text_len);
    }
    char punct(uint32_t i) const { return static_cast<char>(l.tokens[i].aux); }
    bool joint(uint32_t i) const { return l.tokens[i].joint != 0; }
    Delim delim(uint32_t i) const { return static_cast<Delim>(l.tokens[i].aux); }
};

}  // namespace

Lexed lex(std::string_view source) {
    // Spans, text offsets and the error position are 32-bit, so a larger source is refused before
    // any position could be cut short.
    if (source.size() >= UINT32_MAX) {
        Lexed l;
        l.error = "source too large";
        return l;
    }
    return Lexer(source).run();
}

std::string dump(const Input &input) {
    // The accessors are used only once the records are known to be valid.
    if (!input.valid()) return "<invalid input>";
    return dump_records(input, input.size());
}

std::string dump(const Lexed &lexed) {
    // The records made before an error are shown first, then the error. The source `a )` gives "a
    // !error@2: unexpected closing delimiter: `)`".
    std::string s = dump_records(RawRecords{lexed}, static_cast<uint32_t>(lexed.tokens.size()));
    if (!lexed.ok()) {
        if (!s.empty()) s.push_back(' ');
        s += "!error@" + std::to_string(lexed.error_byte) + ": " + lexed.error;
    }
    return s;
}

// Works for any bytes, not just checked source. An invalid sequence is decoded as U+FFFD, which
// `debug_escapes` lets through, so it appears as that character itself and the output is valid
// UTF-8.
std::string escape_doc(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 8);
    size_t p = 0;
    while (p < value.size()) {
        size_t len;
        const uint32_t c = decode(value, p, &len);
        switch (c) {
        case '\0': out += "\\0"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\'': out += "\\'"; break;
        default:
            if (debug_escapes(c))
                append_unicode_escape(out, c);
            else
                append_utf8(out, c);
        }
        p += len;
    }
    return out;
}

}  // namespace zd
