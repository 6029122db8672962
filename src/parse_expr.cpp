// What stands inside an item: types, expressions, and the values of string
// literals (see parser.hpp).
#include "parser.hpp"
#include "utf8.hpp"

namespace zd {
namespace {

// Keywords after which an operand starts: a `<` there opens a qualified
// path and a `|` opens closure parameters.
bool takes_operand(TextView word) {
    static constexpr TextView words[] = {
        "async", "break", "const", "else",   "for",    "if",     "in",    "let",
        "match", "move",  "mut",   "return", "static", "unsafe", "while", "yield",
    };
    for (TextView w : words)
        if (word == w) return true;
    return false;
}

// Escape processing of a plain string literal body.
bool unescape(TextView body, Text &out) {
    out.clear();
    out.reserve(body.size());
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c == '\r') {
            // Only CRLF is allowed; it stands for a newline.
            if (i + 1 < body.size() && body[i + 1] == '\n') continue;
            return false;
        }
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i == body.size()) return false;
        switch (body[i]) {
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case '\\': out.push_back('\\'); break;
        case '0': out.push_back('\0'); break;
        case '\'': out.push_back('\''); break;
        case '"': out.push_back('"'); break;
        case 'x': {
            if (i + 2 >= body.size()) return false;
            auto hex = [](char h) {
                return h >= '0' && h <= '9'   ? h - '0'
                       : h >= 'a' && h <= 'f' ? h - 'a' + 10
                       : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                              : -1;
            };
            int hi = hex(body[i + 1]), lo = hex(body[i + 2]);
            if (hi < 0 || hi > 7 || lo < 0) return false;  // ASCII only
            out.push_back(static_cast<char>(hi * 16 + lo));
            i += 2;
            break;
        }
        case 'u': {
            if (i + 1 >= body.size() || body[i + 1] != '{') return false;
            uint32_t cp = 0;
            int digits = 0;
            size_t j = i + 2;
            if (j < body.size() && body[j] == '_') return false;  // `\u{_1}`
            for (; j < body.size() && body[j] != '}'; ++j) {
                char h = body[j];
                if (h == '_') continue;
                int v = h >= '0' && h <= '9'   ? h - '0'
                        : h >= 'a' && h <= 'f' ? h - 'a' + 10
                        : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                               : -1;
                if (v < 0 || ++digits > 6) return false;
                cp = cp * 16 + static_cast<uint32_t>(v);
            }
            if (j == body.size() || digits == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
                return false;
            append_utf8(out, cp);
            i = j;
            break;
        }
        case '\n':
        case '\r':
        case ' ':
        case '\t': {
            // A line continuation skips the newline and the whitespace after it.
            size_t j = i;
            if (body[j] == '\r' && (j + 1 >= body.size() || body[j + 1] != '\n')) return false;
            while (j < body.size() &&
                   (body[j] == ' ' || body[j] == '\t' || body[j] == '\n' || body[j] == '\r'))
                ++j;
            if (body[i] != '\n' && body[i] != '\r') return false;
            i = j - 1;
            break;
        }
        default: return false;
        }
    }
    return true;
}

}  // namespace

bool Parser::glues(char a, char b) {
    switch (a) {
    case '=': return b == '=' || b == '>';
    case '<': return b == '<' || b == '=' || b == '-';
    case '>': return b == '>' || b == '=';
    case '&': return b == '&' || b == '=';
    case '|': return b == '|' || b == '=';
    case '.': return b == '.' || b == '=';
    case ':': return b == ':';
    case '-': return b == '>' || b == '=';
    case '!':
    case '+':
    case '*':
    case '/':
    case '%':
    case '^': return b == '=';
    default: return false;
    }
}

// A type runs to the next `,` outside angle brackets, or to the scope's end.
bool Parser::parse_type(uint32_t &pos, const Scope &s, Range &out) {
    const uint32_t start = pos;
    const Scan scan = scan_at_depth_zero(pos, s, [&](uint32_t i) {
        return in_.is_punct(i, ',') || in_.is_punct(i, ';') || closes_angle(i);
    });
    pos = scan.pos;
    if (pos < s.end && closes_angle(pos)) return fail("unexpected `>` in type", pos, pos);
    if (pos < s.end && in_.is_punct(pos, ';')) return fail("unexpected `;` in type", pos, pos);
    if (scan.depth != 0) return fail("unclosed `<` in type", start, pos - 1);
    if (pos == start) return fail_at("expected type", pos, s);
    out = Range{start, pos};
    return true;
}

// Whether the `<` at `pos` opens generic arguments after a type's path
// segment. The compiler's lexer makes `<=` and `<<=` single tokens, which
// compare or assign; `<` and `<<` open arguments there.
bool Parser::opens_type_args(uint32_t pos, const Scope &s) const {
    if (!punct_at(pos, s, '<')) return false;
    if (!in_.joint(pos)) return true;
    if (punct_at(pos + 1, s, '=')) return false;
    return !(punct_at(pos + 1, s, '<') && in_.joint(pos + 1) && punct_at(pos + 2, s, '='));
}

// The type after `as` in an expression. Types nest only through groups and
// angle brackets, which are skipped whole, and through return types (`fn()
// -> T`, `Fn() -> T`), which come last: each turn of the loop reads one
// type, and a `->` at its end starts the next.
bool Parser::parse_cast_type(uint32_t &pos, const Scope &s) {
    for (;;) {
        const uint32_t start = pos;
        // References and raw pointers.
        while (pos < s.end) {
            if (in_.is_punct(pos, '&') || in_.is_punct(pos, '*')) {
                ++pos;
            } else if (in_.is_punct(pos, '\'') && pos + 1 < s.end && is_name(pos + 1)) {
                pos += 2;
            } else if (in_.is_ident(pos, "mut") || in_.is_ident(pos, "const")) {
                ++pos;
            } else {
                break;
            }
        }
        if (pos < s.end && in_.kind(pos) == Kind::Open) {
            pos = in_.next(pos);  // a tuple, slice, array or parenthesized type
            return true;
        }
        if (punct_at(pos, s, '!')) {
            ++pos;  // the never type
            return true;
        }
        // `for<'a>` binders, `impl` and `dyn` bounds, fn pointer qualifiers.
        bool bound = false;
        while (pos < s.end) {
            if (in_.is_ident(pos, "for") && punct_at(pos + 1, s, '<')) {
                ++pos;
                if (!parse_angle_brackets(pos, s)) return false;
            } else if (in_.is_ident(pos, "impl") || in_.is_ident(pos, "dyn")) {
                bound = true;
                ++pos;
            } else if (bound && punct_at(pos, s, '?')) {
                ++pos;
            } else if (in_.is_ident(pos, "unsafe")) {
                ++pos;
            } else if (in_.is_ident(pos, "extern")) {
                ++pos;
                if (pos < s.end && in_.kind(pos) == Kind::Literal) ++pos;  // the ABI
            } else {
                break;
            }
        }
        bool returns = false;  // a `->` follows what was read
        if (in_.is_ident(pos, "fn") && pos + 1 < s.end && in_.is_group(pos + 1, Delim::Paren)) {
            pos = in_.next(pos + 1);
            returns = true;
        } else {
            if (punct_at(pos, s, '<')) {  // a qualified path `<T as Trait>::X`
                if (!parse_angle_brackets(pos, s)) return false;
                if (!path_sep_at(pos, s)) return true;
                pos += 2;
            }
            if (path_sep_at(pos, s)) pos += 2;
            bool any = false;
            while (pos < s.end && is_name(pos)) {
                any = true;
                ++pos;
                if (path_sep_at(pos, s) && punct_at(pos + 2, s, '<')) pos += 2;
                if (opens_type_args(pos, s)) {
                    if (!parse_angle_brackets(pos, s)) return false;
                } else if (pos < s.end && in_.is_group(pos, Delim::Paren)) {
                    pos = in_.next(pos);  // `Fn(A, B)` arguments
                    returns = true;
                }
                if (!path_sep_at(pos, s)) break;
                pos += 2;
            }
            if (!any) return fail_at("expected type after `as`", start, s);
        }
        if (!(returns && punct_at(pos, s, '-') && in_.joint(pos) && punct_at(pos + 1, s, '>')))
            return true;
        pos += 2;
    }
}

// An expression runs to the next `,` that is not inside generic arguments
// (`f::<A, B>()`, `<T as Trait>::C`, `x as Foo<A, B>`) or closure
// parameters (`|a, b| ...`). `<` counts as an angle bracket only where the
// language opens one: after `::`, in operand position, and after `as`.
bool Parser::parse_expr(uint32_t &pos, const Scope &s, Range &out) {
    const uint32_t start = pos;
    bool operand = true;  // what comes next starts an operand
    while (pos < s.end && !in_.is_punct(pos, ',')) {
        const uint32_t i = pos;
        switch (in_.kind(i)) {
        case Kind::Ident:
        case Kind::RawIdent:
            ++pos;
            if (in_.kind(i) == Kind::Ident && in_.text(i) == "as") {
                if (!parse_cast_type(pos, s)) return false;
                operand = false;
            } else {
                // Keywords such as `if`, `match` or `move` are followed by
                // what they take; a plain name ends an operand.
                operand = takes_operand(in_.text(i));
            }
            break;
        case Kind::Literal:
        case Kind::Open:
            pos = in_.next(i);
            operand = false;
            break;
        case Kind::Close: return fail("unexpected closing delimiter", i, i);
        case Kind::Punct: {
            const char c = in_.punct(i);
            if (c == '<' && (operand || (i >= 2 && in_.is_punct(i - 1, ':') &&
                                         in_.is_punct(i - 2, ':') && in_.joint(i - 2)))) {
                if (!parse_angle_brackets(pos, s)) return false;
                operand = false;
            } else if (c == '|' && operand) {
                if (in_.joint(i) && punct_at(i + 1, s, '|')) {
                    pos = i + 2;  // `||`: a closure without parameters
                } else {
                    // Closure parameters: up to the next `|` outside angles.
                    const auto bar = [&](uint32_t k) { return in_.is_punct(k, '|'); };
                    const uint32_t p = scan_at_depth_zero(i + 1, s, bar).pos;
                    if (p == s.end) return fail("unclosed closure parameters", i, i);
                    pos = p + 1;
                }
                if (punct_at(pos, s, '-') && in_.joint(pos) && punct_at(pos + 1, s, '>')) {
                    // A return type runs to the closure's block.
                    const auto block = [&](uint32_t k) { return in_.is_group(k, Delim::Brace); };
                    pos = scan_at_depth_zero(pos + 2, s, block).pos;
                }
                operand = true;
            } else if (c == '#' && operand && pos + 1 < s.end &&
                       in_.is_group(pos + 1, Delim::Bracket)) {
                pos = in_.next(pos + 1);  // an attribute on an expression
            } else if (c == '\'' && pos + 1 < s.end && is_name(pos + 1)) {
                pos += 2;  // a label or lifetime
                if (punct_at(pos, s, ':') && !path_sep_at(pos, s)) ++pos;
                operand = true;
            } else if (c == '?') {
                ++pos;
            } else if (c == ';') {
                return fail("unexpected `;` in expression", i, i);
            } else {
                // An operator, taken whole as the compiler glues it: `<<`
                // is a shift and never opens generic arguments, and `||`
                // after an operand is `or`, not a closure.
                ++pos;
                while (pos < s.end && in_.joint(pos - 1) && in_.kind(pos) == Kind::Punct &&
                       glues(in_.punct(pos - 1), in_.punct(pos)))
                    ++pos;
                operand = true;
            }
            break;
        }
        }
    }
    if (pos == start) return fail_at("expected expression", pos, s);
    out = Range{start, pos};
    return true;
}

bool string_literal_value(TextView lit, Text &value) {
    if (lit.size() >= 2 && lit.front() == '"') {
        if (lit.back() != '"') return false;  // a suffix follows the closing quote
        return unescape(lit.substr(1, lit.size() - 2), value);
    }
    if (lit.size() >= 3 && lit[0] == 'r' && (lit[1] == '"' || lit[1] == '#')) {
        size_t hashes = 1;
        while (hashes < lit.size() && lit[hashes] == '#') ++hashes;
        hashes -= 1;
        // r, hashes, quote, body, quote, hashes: nothing after them.
        if (lit.size() < 3 + 2 * hashes || lit[1 + hashes] != '"') return false;
        const size_t body_end = lit.size() - hashes - 1;
        if (lit[body_end] != '"' || body_end < 2 + hashes) return false;
        for (size_t k = body_end + 1; k < lit.size(); ++k)
            if (lit[k] != '#') return false;
        const TextView body = lit.substr(2 + hashes, body_end - 2 - hashes);
        value.clear();
        for (size_t k = 0; k < body.size(); ++k) {
            if (body[k] == '\r') {
                if (k + 1 < body.size() && body[k + 1] == '\n') continue;
                return false;
            }
            value.push_back(body[k]);
        }
        return true;
    }
    return false;
}

}  // namespace zd
