// The item parser over the flat input records. Positions are plain record
// indices, so looking ahead and backing off cost nothing, and a group is
// skipped in one step through its matching close: nothing here recurses,
// whatever the nesting depth of the input.
//
// Naming: parse_x must find x or report an error; consume_x takes x when it
// is there (reporting an error when it is malformed) and otherwise leaves
// the position unchanged. Every walk that looks for a token outside angle
// brackets goes through scan_at_depth_zero.
#include "item.hpp"

namespace zd {
namespace {

// A scope is the sibling range [pos, end) inside one group (or the whole
// input); `end_marker` is the record an "expected ..." at the end points at.
struct Scope {
    uint32_t end;
    Span end_marker;
};

// Where a scan at angle depth zero stopped.
struct Scan {
    uint32_t pos;   // the tree it stopped at, or the scope's end
    size_t depth;   // angle brackets still open there (only at the scope's end)
    uint32_t last;  // the last tree before `pos`, no_record for none
};

// Keywords after which an operand starts: a `<` there opens a qualified
// path and a `|` opens closure parameters.
bool takes_operand(std::string_view word) {
    static constexpr std::string_view words[] = {
        "async", "break", "const", "else", "for", "if",    "in",     "let",
        "match", "move",  "mut",   "return", "static", "unsafe", "while", "yield",
    };
    for (std::string_view w : words)
        if (word == w) return true;
    return false;
}

// Whether the compiler's lexer makes one operator of `a` written right
// before `b`, as in `<<`, `<=`, `||`, `&&`, `..` or `::`.
bool glues(char a, char b) {
    switch (a) {
    case '=': return b == '=' || b == '>';
    case '<': return b == '<' || b == '=' || b == '-';
    case '>': return b == '>' || b == '=';
    case '&': return b == '&' || b == '=';
    case '|': return b == '|' || b == '=';
    case '.': return b == '.' || b == '=';
    case ':': return b == ':';
    case '-': return b == '>' || b == '=';
    case '!': case '+': case '*': case '/': case '%': case '^': return b == '=';
    default: return false;
    }
}

class Parser {
public:
    explicit Parser(const Input &in) : in_(in) {}

    Parsed run();

private:
    const Input &in_;
    std::vector<ParseError> errors_;

    bool fail(std::string message, Span start, Span end) {
        errors_.push_back(ParseError{std::move(message), start, end});
        return false;
    }
    bool fail_at(std::string message, uint32_t pos, const Scope &s) {
        Span at = pos < s.end ? pos : s.end_marker;
        return fail(std::move(message), at, at);
    }

    Scope inside(uint32_t open) const { return Scope{in_.close_of(open), in_.close_of(open)}; }

    bool punct_at(uint32_t pos, const Scope &s, char c) const {
        return pos < s.end && in_.is_punct(pos, c);
    }
    bool ident_at(uint32_t pos, const Scope &s, std::string_view text) const {
        return pos < s.end && in_.is_ident(pos, text);
    }
    // `::` spelled as a joint `:` followed by `:`.
    bool path_sep_at(uint32_t pos, const Scope &s) const {
        return punct_at(pos, s, ':') && in_.joint(pos) && punct_at(pos + 1, s, ':');
    }
    // `->`: a joint `-` then `>`; the `>` never closes an angle bracket.
    bool arrow_head(uint32_t pos) const {
        return pos > 0 && in_.is_punct(pos - 1, '-') && in_.joint(pos - 1);
    }
    // A `>` that closes an angle bracket, if one is open.
    bool closes_angle(uint32_t pos) const { return in_.is_punct(pos, '>') && !arrow_head(pos); }

    // Walks the trees from `pos` to the scope's end, counting `<` and `>`
    // (a group is one step, and the `>` of `->` counts for nothing), and
    // stops at the first tree for which `stop(i)` holds while no angle
    // bracket is open. A `>` with none open is offered to `stop` as well;
    // when `stop` passes it over, the depth stays zero.
    template <class StopAt>
    Scan scan_at_depth_zero(uint32_t pos, const Scope &s, StopAt stop) const {
        size_t depth = 0;
        uint32_t last = no_record;
        while (pos < s.end) {
            if (depth == 0 && stop(pos)) break;
            if (in_.is_punct(pos, '<')) {
                ++depth;
            } else if (depth > 0 && closes_angle(pos)) {
                --depth;
            }
            last = pos;
            pos = in_.next(pos);
        }
        return Scan{pos, depth, last};
    }
    bool is_none_group(uint32_t pos, const Scope &s) const {
        return pos < s.end && in_.is_group(pos, Delim::None);
    }
    // The range with every enclosing `None` group that spans it all removed:
    // what a declarative macro's fragment looks like once unwrapped.
    Range without_none_groups(Range r) const {
        while (r.begin < r.end && in_.is_group(r.begin, Delim::None) &&
               in_.next(r.begin) == r.end)
            r = Range{r.begin + 1, in_.close_of(r.begin)};
        return r;
    }
    bool is_name(uint32_t pos) const {
        return in_.kind(pos) == Kind::Ident || in_.kind(pos) == Kind::RawIdent;
    }

    uint32_t consume_attrs(uint32_t pos, const Scope &s, std::vector<Attribute> *out);
    void read_attribute(uint32_t pound, Attribute &attr) const;
    uint32_t consume_vis(uint32_t pos, const Scope &s);
    bool parse_name(uint32_t &pos, const Scope &s, uint32_t &name, const std::string &what);
    bool parse_angle_brackets(uint32_t &pos, const Scope &s);
    uint32_t consume_lifetime(uint32_t pos, const Scope &s) const;
    bool consume_generics(uint32_t &pos, const Scope &s, Range &out,
                          std::vector<GenericParam> &params);
    bool consume_where_clause(uint32_t &pos, const Scope &s, bool at_brace, bool at_semi,
                              Item &item);
    bool parse_type(uint32_t &pos, const Scope &s, Range &out);
    bool opens_type_args(uint32_t pos, const Scope &s) const;
    bool parse_cast_type(uint32_t &pos, const Scope &s);
    bool parse_expr(uint32_t &pos, const Scope &s, Range &out);
    bool parse_fields(uint32_t group, Fields &out);
    bool parse_variants(uint32_t group, std::vector<Variant> &out);
};

uint32_t Parser::consume_attrs(uint32_t pos, const Scope &s, std::vector<Attribute> *out) {
    while (punct_at(pos, s, '#') && pos + 1 < s.end && in_.is_group(pos + 1, Delim::Bracket)) {
        if (out) {
            out->emplace_back();
            read_attribute(pos, out->back());
        }
        pos = in_.next(pos + 1);
    }
    return pos;
}

// Reads `# [ path ... ]`. Attributes never fail to parse: a shape that is
// not a path, a list or a name-value pair is recorded as Other, so that the
// reader of an attribute decides what its shape means.
void Parser::read_attribute(uint32_t pound, Attribute &attr) const {
    attr.pound = pound;
    attr.bracket = pound + 1;
    Range body = without_none_groups(Range{pound + 2, in_.close_of(pound + 1)});
    const Scope s{body.end, body.end};
    uint32_t pos = body.begin;
    Range path{pos, pos};
    // The record of the path's one identifier, when it is exactly one.
    uint32_t single = no_record;
    // The path may itself come from a macro as a `None` group.
    if (is_none_group(pos, s)) {
        Range inner = without_none_groups(Range{pos, in_.next(pos)});
        if (inner.end == inner.begin + 1 && is_name(inner.begin)) single = inner.begin;
        pos = in_.next(pos);
        path.end = pos;
        attr.path = path;
    } else {
        bool leading = path_sep_at(pos, s);
        if (leading) pos += 2;
        int segments = 0;
        while (pos < s.end && is_name(pos)) {
            ++segments;
            if (!leading && segments == 1) single = pos;
            ++pos;
            if (!path_sep_at(pos, s)) break;
            pos += 2;
        }
        path.end = pos;
        attr.path = path;
        if (segments == 0 || (pos > path.begin && in_.is_punct(pos - 1, ':'))) {
            attr.form = AttrForm::Other;
            return;
        }
        if (segments != 1) single = no_record;
    }
    // `r#zarn_traits` is the same identifier, and the compiler resolves it
    // to the same helper attribute; the same holds for `r#deprecated`.
    if (single != no_record) {
        attr.is_zarn_traits = in_.text(single) == "zarn_traits";
        attr.is_deprecated = in_.text(single) == "deprecated";
    }
    if (pos == s.end) {
        attr.form = AttrForm::Path;
    } else if (in_.kind(pos) == Kind::Open && in_.delim(pos) != Delim::None &&
               in_.next(pos) == s.end) {
        attr.form = AttrForm::List;
    } else if (punct_at(pos, s, '=') && pos + 1 < s.end &&
               !(in_.joint(pos) && in_.kind(pos + 1) == Kind::Punct &&
                 glues('=', in_.punct(pos + 1)))) {
        // `=` is joint before any punctuation (`#[a =-1]`); only `==` and
        // `=>` are other tokens.
        attr.form = AttrForm::NameValue;
        attr.value = Range{pos + 1, s.end};
        Range lit = without_none_groups(attr.value);
        if (lit.end == lit.begin + 1 && in_.kind(lit.begin) == Kind::Literal &&
            string_literal_value(in_.text(lit.begin), attr.str_value)) {
            attr.value_is_str = true;
            attr.str_record = lit.begin;
        } else {
            attr.str_value.clear();
        }
    } else {
        attr.form = AttrForm::Other;
    }
}

// `pub`, `pub(crate)`, `pub(self)`, `pub(super)`, `pub(in path)`, or a
// macro's `$vis` fragment, which arrives as a `None` group that is empty or
// starts with `pub`.
uint32_t Parser::consume_vis(uint32_t pos, const Scope &s) {
    if (is_none_group(pos, s)) {
        Range inner = without_none_groups(Range{pos, in_.next(pos)});
        if (inner.empty() || in_.is_ident(inner.begin, "pub")) return in_.next(pos);
        return pos;
    }
    if (!ident_at(pos, s, "pub")) return pos;
    ++pos;
    if (pos < s.end && in_.is_group(pos, Delim::Paren)) {
        uint32_t first = pos + 1, close = in_.close_of(pos);
        bool restricted =
            first < close &&
            ((in_.next(first) == close &&
              (in_.is_ident(first, "crate") || in_.is_ident(first, "self") ||
               in_.is_ident(first, "super"))) ||
             in_.is_ident(first, "in"));
        if (restricted) pos = close + 1;
    }
    return pos;
}

bool Parser::parse_name(uint32_t &pos, const Scope &s, uint32_t &name, const std::string &what) {
    if (pos < s.end && is_none_group(pos, s)) {
        Range inner = without_none_groups(Range{pos, in_.next(pos)});
        if (inner.end == inner.begin + 1 && is_name(inner.begin)) {
            name = inner.begin;
            pos = in_.next(pos);
            return true;
        }
    }
    if (pos < s.end && is_name(pos)) {
        name = pos++;
        return true;
    }
    return fail_at("expected " + what, pos, s);
}

// From a `<` to just past its matching `>`. Groups are single steps, the `>`
// of `->` does not close, and `>>` arrives as two characters.
bool Parser::parse_angle_brackets(uint32_t &pos, const Scope &s) {
    const uint32_t start = pos;
    const Scan scan = scan_at_depth_zero(pos + 1, s, [&](uint32_t i) { return closes_angle(i); });
    if (scan.pos == s.end) return fail("unclosed `<`", start, start);
    pos = scan.pos + 1;
    return true;
}

// `'a`, or a macro's `None` group holding one.
uint32_t Parser::consume_lifetime(uint32_t pos, const Scope &s) const {
    const Range r = is_none_group(pos, s) ? without_none_groups(Range{pos, in_.next(pos)})
                                          : Range{pos, pos < s.end ? pos + 2 : pos};
    if (r.end == r.begin + 2 && r.end <= s.end && in_.is_punct(r.begin, '\'') &&
        is_name(r.begin + 1))
        return is_none_group(pos, s) ? in_.next(pos) : r.end;
    return pos;
}

// `< params >`: each parameter is a lifetime (`'a: 'b + 'c`), a type
// (`T: Bound = Default`) or a const (`const N: Type = Default`), with outer
// attributes before it; a trailing `,` is allowed.
bool Parser::consume_generics(uint32_t &pos, const Scope &s, Range &out,
                              std::vector<GenericParam> &params) {
    out = Range{pos, pos};
    if (!punct_at(pos, s, '<')) return true;
    const uint32_t open = pos;
    if (!parse_angle_brackets(pos, s)) return false;
    out.end = pos;
    const Scope list{pos - 1, pos - 1};  // up to the closing `>`
    uint32_t p = open + 1;
    while (p < list.end) {
        GenericParam g;
        const uint32_t start = p;
        p = consume_attrs(p, list, nullptr);
        g.attrs = Range{start, p};
        if (consume_lifetime(p, list) != p) {
            g.kind = ParamKind::Lifetime;
            g.name = Range{p, consume_lifetime(p, list)};
            p = g.name.end;
        } else {
            if (ident_at(p, list, "const")) {
                g.kind = ParamKind::Const;
                ++p;
            }
            uint32_t name = no_record;
            if (!parse_name(p, list, name, "generic parameter")) return false;
            g.name = Range{name, name + 1};
        }
        // Bounds and a const parameter's type run to a `,` or, where a
        // default may follow, an `=`; a default runs to a `,`.
        const bool default_may_follow = g.kind != ParamKind::Lifetime;
        if (punct_at(p, list, ':') && !path_sep_at(p, list)) {
            const uint32_t from = ++p;
            const auto end = [&](uint32_t i) {
                return in_.is_punct(i, ',') || (default_may_follow && in_.is_punct(i, '='));
            };
            p = scan_at_depth_zero(p, list, end).pos;
            (g.kind == ParamKind::Const ? g.ty : g.bounds) = Range{from, p};
        } else if (g.kind == ParamKind::Const) {
            return fail_at("expected `:` after const parameter", p, list);
        }
        g.decl = Range{start, p};
        if (punct_at(p, list, '=')) {
            const uint32_t from = ++p;
            const auto comma = [&](uint32_t i) { return in_.is_punct(i, ','); };
            p = scan_at_depth_zero(p, list, comma).pos;
            if (p == from) return fail_at("expected default after `=`", p, list);
            g.default_value = Range{from, p};
        }
        if (p < list.end && !in_.is_punct(p, ','))
            return fail_at("expected `,` or `>` after generic parameter", p, list);
        params.push_back(g);
        if (p < list.end) ++p;  // the `,`
    }
    return true;
}

// A where clause runs to the body: the first brace group outside angle
// brackets (`at_brace`), or the `;` of a tuple or unit struct (`at_semi`).
// Records the clause, its predicates without `where`, and whether the last
// predicate is followed by a `,`.
bool Parser::consume_where_clause(uint32_t &pos, const Scope &s, bool at_brace, bool at_semi,
                                  Item &item) {
    item.where_clause = Range{pos, pos};
    item.where_predicates = Range{pos, pos};
    if (!ident_at(pos, s, "where")) return true;
    const Scan scan = scan_at_depth_zero(pos + 1, s, [&](uint32_t i) {
        return (at_brace && in_.is_group(i, Delim::Brace)) || (at_semi && in_.is_punct(i, ';')) ||
               closes_angle(i);
    });
    if (scan.pos < s.end && closes_angle(scan.pos))
        return fail("unexpected `>` in where clause", scan.pos, scan.pos);
    item.where_clause.end = scan.pos;
    item.where_predicates = Range{pos + 1, scan.pos};
    item.where_ends_in_comma = scan.last != no_record && in_.is_punct(scan.last, ',');
    pos = scan.pos;
    return true;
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
        case Kind::Close:
            return fail("unexpected closing delimiter", i, i);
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

bool Parser::parse_fields(uint32_t group, Fields &out) {
    out.group = group;
    out.kind = in_.delim(group) == Delim::Brace ? FieldsKind::Named : FieldsKind::Unnamed;
    const Scope s = inside(group);
    uint32_t pos = group + 1;
    while (pos < s.end) {
        Field f;
        const uint32_t attrs = pos;
        pos = consume_attrs(pos, s, nullptr);
        f.attrs = Range{attrs, pos};
        const uint32_t vis = pos;
        if (out.kind == FieldsKind::Unnamed) {
            // A `None` group that is the whole field is its type, not `$vis`.
            if (!(is_none_group(pos, s) &&
                  (in_.next(pos) == s.end || in_.is_punct(in_.next(pos), ','))))
                pos = consume_vis(pos, s);
        } else {
            pos = consume_vis(pos, s);
        }
        f.vis = Range{vis, pos};
        if (out.kind == FieldsKind::Named) {
            if (!parse_name(pos, s, f.name, "field name")) return false;
            if (!punct_at(pos, s, ':') || path_sep_at(pos, s))
                return fail_at("expected `:` after field name", pos, s);
            ++pos;
        }
        if (!parse_type(pos, s, f.ty)) return false;
        out.list.push_back(f);
        if (pos < s.end) ++pos;  // the `,`
    }
    return true;
}

bool Parser::parse_variants(uint32_t group, std::vector<Variant> &out) {
    const Scope s = inside(group);
    uint32_t pos = group + 1;
    while (pos < s.end) {
        Variant v;
        const uint32_t attrs = pos;
        std::vector<Attribute> read;
        pos = consume_attrs(pos, s, &read);
        v.attrs = Range{attrs, pos};
        for (const Attribute &a : read) v.deprecated = v.deprecated || a.is_deprecated;
        pos = consume_vis(pos, s);
        if (!parse_name(pos, s, v.name, "variant name")) return false;
        if (pos < s.end && (in_.is_group(pos, Delim::Paren) || in_.is_group(pos, Delim::Brace))) {
            if (!parse_fields(pos, v.fields)) return false;
            pos = in_.next(pos);
        }
        if (punct_at(pos, s, '=')) {
            ++pos;
            if (!parse_expr(pos, s, v.discriminant)) return false;
        }
        if (pos < s.end && !in_.is_punct(pos, ','))
            return fail_at("expected `,` or `}` after variant", pos, s);
        out.push_back(std::move(v));
        if (pos < s.end) ++pos;
    }
    return true;
}

Parsed Parser::run() {
    Parsed result;
    Item &item = result.item;
    Range all = without_none_groups(Range{0, in_.size()});
    const Span last = all.end > 0 ? all.end - 1 : call_site;
    const Scope s{all.end, all.end > all.begin ? last : call_site};
    uint32_t pos = consume_attrs(all.begin, s, &item.attrs);
    const uint32_t vis = pos;
    pos = consume_vis(pos, s);
    item.vis = Range{vis, pos};

    bool ok = true;
    if (ident_at(pos, s, "struct")) {
        item.body = BodyKind::Struct;
    } else if (ident_at(pos, s, "enum")) {
        item.body = BodyKind::Enum;
    } else if (ident_at(pos, s, "union")) {
        item.body = BodyKind::Union;
    } else {
        ok = fail_at("expected `struct`, `enum` or `union`", pos, s);
    }
    if (ok) {
        item.keyword = pos++;
        ok = parse_name(pos, s, item.name, "identifier after `" +
                                               std::string(in_.text(item.keyword)) + "`") &&
             consume_generics(pos, s, item.generics, item.generic_params);
    }
    if (ok && item.body == BodyKind::Struct) {
        if (pos < s.end && in_.is_group(pos, Delim::Paren)) {
            ok = parse_fields(pos, item.fields);
            pos = in_.next(pos);
            ok = ok && consume_where_clause(pos, s, false, true, item);
            if (ok && !punct_at(pos, s, ';'))
                ok = fail_at("expected `;` after tuple struct", pos, s);
            ++pos;
        } else {
            ok = consume_where_clause(pos, s, true, true, item);
            if (ok && punct_at(pos, s, ';')) {
                item.fields.kind = FieldsKind::Unit;
                ++pos;
            } else if (ok && pos < s.end && in_.is_group(pos, Delim::Brace)) {
                ok = parse_fields(pos, item.fields);
                pos = in_.next(pos);
            } else if (ok) {
                ok = fail_at("expected `{`, `(` or `;` after struct name", pos, s);
            }
        }
    } else if (ok) {
        ok = consume_where_clause(pos, s, true, false, item);
        if (ok && !(pos < s.end && in_.is_group(pos, Delim::Brace))) {
            ok = fail_at(item.body == BodyKind::Enum ? "expected `{` after enum name"
                                                     : "expected `{` after union name",
                         pos, s);
        }
        if (ok) {
            ok = item.body == BodyKind::Enum ? parse_variants(pos, item.variants)
                                             : parse_fields(pos, item.fields);
            pos = in_.next(pos);
        }
    }
    if (ok && pos < s.end) fail("unexpected token after the item", pos, last);
    result.errors = std::move(errors_);
    return result;
}

// Escape processing of a plain string literal body.
bool unescape(std::string_view body, std::string &out) {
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
                return h >= '0' && h <= '9' ? h - '0'
                       : h >= 'a' && h <= 'f' ? h - 'a' + 10
                       : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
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
                int v = h >= '0' && h <= '9' ? h - '0'
                        : h >= 'a' && h <= 'f' ? h - 'a' + 10
                        : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
                if (v < 0 || ++digits > 6) return false;
                cp = cp * 16 + static_cast<uint32_t>(v);
            }
            if (j == body.size() || digits == 0 || cp > 0x10FFFF ||
                (cp >= 0xD800 && cp <= 0xDFFF))
                return false;
            if (cp < 0x80) {
                out.push_back(static_cast<char>(cp));
            } else if (cp < 0x800) {
                out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
                out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            } else if (cp < 0x10000) {
                out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
                out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            } else {
                out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
                out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
            }
            i = j;
            break;
        }
        case '\n': case '\r': case ' ': case '\t': {
            // A line continuation skips the newline and the whitespace after it.
            size_t j = i;
            if (body[j] == '\r' && (j + 1 >= body.size() || body[j + 1] != '\n')) return false;
            while (j < body.size() && (body[j] == ' ' || body[j] == '\t' ||
                                       body[j] == '\n' || body[j] == '\r'))
                ++j;
            if (body[i] != '\n' && body[i] != '\r') return false;
            i = j - 1;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

}  // namespace

bool string_literal_value(std::string_view lit, std::string &value) {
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
        std::string_view body = lit.substr(2 + hashes, body_end - 2 - hashes);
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

Parsed parse_item(const Input &input) { return Parser(input).run(); }

}  // namespace zd
