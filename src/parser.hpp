// The item parser over the flat input records. Positions are plain record
// indices, so looking ahead and backing off cost nothing, and a group is
// skipped in one step through its matching close: nothing here recurses,
// whatever the nesting depth of the input.
//
// Naming: parse_x must find x or report an error; consume_x takes x when it
// is there (reporting an error when it is malformed) and otherwise leaves
// the position unchanged. Every walk that looks for a token outside angle
// brackets goes through scan_at_depth_zero.
//
// The parser is two translation units, so that the build can compile its
// halves at once: parse.cpp reads the item's structure (attributes,
// visibility, generics, where clauses, fields, variants), parse_expr.cpp
// what stands inside it (types, expressions, string literal values). This
// header holds what both share.
#ifndef ZARN_DERIVE_PARSER_HPP
#define ZARN_DERIVE_PARSER_HPP

#include "item.hpp"

namespace zd {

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

class Parser {
public:
    explicit Parser(const Input &in) : in_(in) {}

    Parsed run();

private:
    const Input &in_;
    Array<ParseError> errors_;

    // Records an error; false, for `return fail(...)`.
    bool fail(Text message, Span start, Span end);
    // At `pos`, or at the scope's end marker when `pos` is the end.
    bool fail_at(Text message, uint32_t pos, const Scope &s);

    Scope inside(uint32_t open) const { return Scope{in_.close_of(open), in_.close_of(open)}; }

    bool punct_at(uint32_t pos, const Scope &s, char c) const {
        return pos < s.end && in_.is_punct(pos, c);
    }
    bool ident_at(uint32_t pos, const Scope &s, TextView text) const {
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
        while (r.begin < r.end && in_.is_group(r.begin, Delim::None) && in_.next(r.begin) == r.end)
            r = Range{r.begin + 1, in_.close_of(r.begin)};
        return r;
    }
    bool is_name(uint32_t pos) const {
        return in_.kind(pos) == Kind::Ident || in_.kind(pos) == Kind::RawIdent;
    }

    uint32_t consume_attrs(uint32_t pos, const Scope &s, Array<Attribute> *out);
    void read_attribute(uint32_t pound, Attribute &attr) const;
    void read_helper(Attribute &attr, uint32_t pos, uint32_t end) const;
    void read_repr_and_allow(Item &item) const;
    uint32_t consume_vis(uint32_t pos, const Scope &s);
    bool parse_name(uint32_t &pos, const Scope &s, uint32_t &name, TextView what);
    bool parse_angle_brackets(uint32_t &pos, const Scope &s);
    uint32_t consume_lifetime(uint32_t pos, const Scope &s) const;
    bool consume_generics(uint32_t &pos, const Scope &s, Range &out, Array<GenericParam> &params);
    bool consume_where_clause(uint32_t &pos, const Scope &s, bool at_brace, bool at_semi,
                              Item &item);
    bool parse_type(uint32_t &pos, const Scope &s, Range &out);
    // Whether the compiler's lexer makes one operator of `a` written right
    // before `b`, as in `<<`, `<=`, `||`, `&&`, `..` or `::`.
    static bool glues(char a, char b);
    bool opens_type_args(uint32_t pos, const Scope &s) const;
    bool parse_cast_type(uint32_t &pos, const Scope &s);
    bool parse_expr(uint32_t &pos, const Scope &s, Range &out);
    bool parse_fields(uint32_t group, Fields &out);
    bool parse_variants(uint32_t group, Array<Variant> &out);
};

}  // namespace zd

#endif
