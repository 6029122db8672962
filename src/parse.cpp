// The item's structure: attributes, visibility, name, generics, where
// clause, fields and variants (see parser.hpp).
#include "parser.hpp"

namespace zd {

bool Parser::fail(Text message, Span start, Span end) {
    errors_.push_back(ParseError{move(message), start, end});
    return false;
}

bool Parser::fail_at(Text message, uint32_t pos, const Scope &s) {
    Span at = pos < s.end ? pos : s.end_marker;
    return fail(move(message), at, at);
}

uint32_t Parser::consume_attrs(uint32_t pos, const Scope &s, Array<Attribute> *out) {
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
        attr.is_repr = in_.text(single) == "repr";
        attr.is_allow = in_.text(single) == "allow";
    }
    if (attr.is_zarn_traits) read_helper(attr, pos, s.end);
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

// What a `zarn_traits` attribute says, from the tokens after its path
// (`pos` to `end`): a list of the one word `default` or `catch_all` marks a
// variant; anything else is Other, with its word when the list holds one.
void Parser::read_helper(Attribute &attr, uint32_t pos, uint32_t end) const {
    HelperAttr &h = attr.helper;
    h.pound = attr.pound;
    h.bracket = attr.bracket;
    h.marker = Marker::Other;
    if (pos == end || in_.kind(pos) != Kind::Open || in_.delim(pos) == Delim::None ||
        in_.next(pos) != end)
        return;
    const Range words = without_none_groups(Range{pos + 1, in_.close_of(pos)});
    if (words.end != words.begin + 1 || !is_name(words.begin)) return;
    h.word = words.begin;
    const TextView word = in_.text(words.begin);
    if (in_.kind(words.begin) != Kind::Ident) return;
    if (word == "default") h.marker = Marker::Default;
    if (word == "catch_all") h.marker = Marker::CatchAll;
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
            first < close && ((in_.next(first) == close &&
                               (in_.is_ident(first, "crate") || in_.is_ident(first, "self") ||
                                in_.is_ident(first, "super"))) ||
                              in_.is_ident(first, "in"));
        if (restricted) pos = close + 1;
    }
    return pos;
}

bool Parser::parse_name(uint32_t &pos, const Scope &s, uint32_t &name, TextView what) {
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
                              Array<GenericParam> &params) {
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
        if (pos != attrs) {
            // Read only when there are any: a field's attributes matter
            // only for a variant's marker put on the field by mistake.
            Array<Attribute> read;
            consume_attrs(attrs, s, &read);
            for (const Attribute &a : read) {
                if (a.helper.marker != Marker::Default && a.helper.marker != Marker::CatchAll)
                    continue;
                f.marked = a.helper;
                break;
            }
        }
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

bool Parser::parse_variants(uint32_t group, Array<Variant> &out) {
    const Scope s = inside(group);
    uint32_t pos = group + 1;
    while (pos < s.end) {
        // Filled in place: a variant moved into the list costs a call per
        // member unoptimised. A failure discards the whole item anyway.
        Variant &v = out.emplace_back();
        const uint32_t attrs = pos;
        Array<Attribute> read;
        pos = consume_attrs(pos, s, &read);
        v.attrs = Range{attrs, pos};
        for (const Attribute &a : read) {
            v.deprecated = v.deprecated || a.is_deprecated;
            if (!a.is_zarn_traits) continue;
            if (v.helper.pound == no_record)
                v.helper = a.helper;
            else if (v.second.pound == no_record)
                v.second = a.helper;
        }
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
        if (pos < s.end) ++pos;
    }
    return true;
}

bool is_integer_type(TextView name) {
    static const char *const types[] = {"i8", "i16", "i32", "i64", "i128", "isize",
                                        "u8", "u16", "u32", "u64", "u128", "usize"};
    for (const char *t : types)
        if (name == t) return true;
    return false;
}

// The words of `#[repr(...)]` and `#[allow(...)]` that the derives act on:
// the integer type that an enum's discriminants have, `packed`, and the
// `deprecated` lint. Only plain words of the list count (`deprecated`, not
// `clippy::deprecated`); a word may come from a macro as a `None` group.
void Parser::read_repr_and_allow(Item &item) const {
    for (const Attribute &attr : item.attrs) {
        if (attr.form != AttrForm::List || !(attr.is_repr || attr.is_allow)) continue;
        const uint32_t open = attr.path.end;
        const uint32_t close = in_.close_of(open);
        bool word_start = true;  // after `(` or `,`
        for (uint32_t pos = open + 1; pos < close; pos = in_.next(pos)) {
            if (in_.is_punct(pos, ',')) {
                word_start = true;
                continue;
            }
            if (!word_start) continue;
            word_start = false;
            const Range word = without_none_groups(Range{pos, in_.next(pos)});
            if (word.end != word.begin + 1 || in_.kind(word.begin) != Kind::Ident) continue;
            // `a::b` is a path, not the word `a`.
            const uint32_t after = in_.next(pos);
            if (after < close && in_.is_punct(after, ':')) continue;
            const TextView text = in_.text(word.begin);
            if (attr.is_allow) {
                item.allows_deprecated = item.allows_deprecated || text == "deprecated";
            } else if (text == "packed") {
                item.repr_packed = true;
            } else if (is_integer_type(text)) {
                item.repr_int = word.begin;
            }
        }
    }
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
        ok = parse_name(pos, s, item.name, "identifier after `" + in_.text(item.keyword) + "`") &&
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
    if (ok) read_repr_and_allow(item);
    result.errors = move(errors_);
    return result;
}

Parsed parse_item(const Input &input) { return Parser(input).run(); }

}  // namespace zd
