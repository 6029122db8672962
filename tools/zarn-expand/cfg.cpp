// Conditional compilation as the compiler applies it before a derive runs:
// `cfg_attr` expanded into the attributes it names, and items, variants,
// fields and generic parameters whose `cfg` does not hold removed.
#include <stdio.h>  // popen for `rustc --print cfg`

#include <algorithm>  // std::any_of
#include <optional>   // a predicate that cannot be read

#include "expand_tool.hpp"
#include "item.hpp"  // zd::string_literal_value

namespace zd_tool {

bool CfgSet::has(std::string_view name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool CfgSet::has(std::string_view name, std::string_view value) const {
    for (const auto &p : pairs)
        if (p.first == name && p.second == value) return true;
    return false;
}

bool add_cfg(CfgSet &set, std::string_view spec) {
    const zd::Lexed lexed = zd::lex(spec);
    if (!lexed.ok()) return false;
    const zd::Input in = lexed.input();
    if (in.size() == 1 && in.kind(0) == zd::Kind::Ident) {
        set.names.emplace_back(in.text(0));
        return true;
    }
    std::string value;
    if (in.size() == 3 && in.kind(0) == zd::Kind::Ident && in.is_punct(1, '=') &&
        in.kind(2) == zd::Kind::Literal && zd::string_literal_value(in.text(2), value)) {
        set.pairs.emplace_back(std::string(in.text(0)), value);
        return true;
    }
    return false;
}

bool rustc_cfg(const std::string &program, CfgSet &set) {
    // The program name in single quotes for the shell.
    std::string command = "'";
    for (char c : program) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "' --print cfg 2>/dev/null";
    FILE *p = popen(command.c_str(), "r");
    if (!p) return false;
    std::string text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
    if (pclose(p) != 0 || text.empty()) return false;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (end > at && !add_cfg(set, std::string_view(text).substr(at, end - at))) return false;
        at = end + 1;
    }
    return true;
}

namespace {

// What a run of records is, for the removal of what a false `cfg` marks.
enum class Context {
    Items,     // a file, a module or block body: items and statements
    Fields,    // the fields of a struct, union or variant, split at commas
    Variants,  // the variants of an enum, split at commas
    Other,     // anything else: only `cfg_attr` is expanded
};

// One attribute of a run after `cfg_attr` expansion: the records between
// its brackets, and the attribute it was written as (for spans and `!`).
struct Piece {
    uint32_t begin = 0;
    uint32_t end = 0;
    uint32_t pound = 0;  // the `#` of the written attribute
    bool synthesized = false;
};

class Configurer {
public:
    Configurer(const zd::Lexed &lexed, const CfgSet &cfg)
        : lexed_(lexed), in_(lexed.input()), cfg_(cfg) {}

    zd::Lexed run() {
        walk(0, in_.size(), Context::Items);
        return std::move(out_);
    }

private:
    uint32_t size() const { return in_.size(); }
    bool is_name(uint32_t i) const {
        return i < size() && (in_.kind(i) == zd::Kind::Ident || in_.kind(i) == zd::Kind::RawIdent);
    }
    bool is_punct(uint32_t i, char c) const { return i < size() && in_.is_punct(i, c); }
    bool is_group(uint32_t i, zd::Delim d) const { return i < size() && in_.is_group(i, d); }
    bool is_open(uint32_t i) const { return i < size() && in_.kind(i) == zd::Kind::Open; }

    // `# [ ... ]` or `# ! [ ... ]` at `i`: the bracket record, or no_record.
    uint32_t attribute_at(uint32_t i, uint32_t end) const {
        if (!is_punct(i, '#') || i + 1 >= end) return no_record;
        if (is_group(i + 1, zd::Delim::Bracket)) return i + 1;
        if (is_punct(i + 1, '!') && i + 2 < end && is_group(i + 2, zd::Delim::Bracket))
            return i + 2;
        return no_record;
    }

    // Whether the `>` at `i` closes an angle rather than ending `->` or `=>`.
    bool closes_angle(uint32_t i, uint32_t begin) const {
        return in_.is_punct(i, '>') &&
               !(i > begin && (in_.is_punct(i - 1, '-') || in_.is_punct(i - 1, '=')) &&
                 in_.joint(i - 1));
    }

    // The siblings of [begin, end) split at commas; with `angles`, not at
    // those inside `< >` (`HashMap<K, V>` in a field type).
    std::vector<std::pair<uint32_t, uint32_t>> split(uint32_t begin, uint32_t end,
                                                     bool angles = false) const {
        std::vector<std::pair<uint32_t, uint32_t>> parts;
        uint32_t start = begin;
        int angle = 0;
        for (uint32_t i = begin; i < end; i = in_.next(i)) {
            if (angles && in_.is_punct(i, '<')) ++angle;
            if (angles && angle > 0 && closes_angle(i, begin)) --angle;
            if (angle == 0 && in_.is_punct(i, ',')) {
                parts.emplace_back(start, i);
                start = i + 1;
            }
        }
        if (start < end) parts.emplace_back(start, end);
        return parts;
    }

    // A predicate: a name, `name = "value"`, `all(..)`, `any(..)`, `not(..)`,
    // `true` or `false`. Nothing for a shape the compiler would reject.
    std::optional<bool> eval(uint32_t begin, uint32_t end) const {
        if (begin >= end || in_.kind(begin) != zd::Kind::Ident) return std::nullopt;
        const std::string_view name = in_.text(begin);
        if (begin + 1 == end) {
            if (name == "true") return true;
            if (name == "false") return false;
            return cfg_.has(name);
        }
        std::string value;
        if (in_.is_punct(begin + 1, '=') && begin + 3 == end &&
            in_.kind(begin + 2) == zd::Kind::Literal &&
            zd::string_literal_value(in_.text(begin + 2), value))
            return cfg_.has(name, value);
        if (!is_group(begin + 1, zd::Delim::Paren) || in_.next(begin + 1) != end)
            return std::nullopt;
        const auto args = split(begin + 2, in_.close_of(begin + 1));
        std::vector<bool> values;
        for (const auto &a : args) {
            const std::optional<bool> v = eval(a.first, a.second);
            if (!v) return std::nullopt;
            values.push_back(*v);
        }
        const auto yes = [](bool b) { return b; };
        if (name == "all") return std::all_of(values.begin(), values.end(), yes);
        if (name == "any") return std::any_of(values.begin(), values.end(), yes);
        if (name == "not" && values.size() == 1) return !values[0];
        return std::nullopt;
    }

    // The predicate of `cfg ( pred )` between an attribute's brackets, or
    // nothing when the attribute is not a `cfg`.
    bool is_cfg(const Piece &p) const {
        return p.begin + 2 <= p.end && in_.is_ident(p.begin, "cfg") &&
               is_group(p.begin + 1, zd::Delim::Paren) && in_.next(p.begin + 1) == p.end;
    }
    bool holds(const Piece &p) const {
        // A predicate it cannot read counts as false; the compiler rejects it.
        const std::optional<bool> v = eval(p.begin + 2, in_.close_of(p.begin + 1));
        return v.value_or(false);
    }

    // Expands the attribute whose contents are [begin, end): `cfg_attr(p,
    // a, b)` becomes `a` and `b` when `p` holds and nothing otherwise, at
    // any depth.
    void expand(uint32_t begin, uint32_t end, uint32_t pound, bool synthesized,
                std::vector<Piece> &pieces) const {
        if (in_.is_ident(begin, "cfg_attr") && is_group(begin + 1, zd::Delim::Paren) &&
            in_.next(begin + 1) == end) {
            const auto parts = split(begin + 2, in_.close_of(begin + 1));
            if (parts.empty() || !eval(parts[0].first, parts[0].second).value_or(false)) return;
            for (size_t k = 1; k < parts.size(); ++k)
                expand(parts[k].first, parts[k].second, pound, true, pieces);
            return;
        }
        pieces.push_back(Piece{begin, end, pound, synthesized});
    }

    // The run of attributes at `i`, expanded; `i` moves past it.
    std::vector<Piece> attributes(uint32_t &i, uint32_t end) const {
        std::vector<Piece> pieces;
        for (uint32_t bracket = attribute_at(i, end); bracket != no_record;
             bracket = attribute_at(i, end)) {
            expand(bracket + 1, in_.close_of(bracket), i, false, pieces);
            i = in_.next(bracket);
        }
        return pieces;
    }

    bool any_false(const std::vector<Piece> &pieces) const {
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const Piece &p) { return is_cfg(p) && !holds(p); });
    }

    void emit(uint32_t record) {
        const zd_token &t = lexed_.tokens[record];
        zd_token copy = t;
        copy.text_off = static_cast<uint32_t>(out_.text.size());
        out_.text.append(lexed_.text, t.text_off, t.text_len);
        out_.tokens.push_back(copy);
        out_.spans.push_back(lexed_.spans[record]);
    }
    void emit_tree(uint32_t record) {
        for (uint32_t k = record; k < in_.next(record); ++k) emit(k);
    }
    void emit_pieces(const std::vector<Piece> &pieces, bool drop_cfg) {
        for (const Piece &p : pieces) {
            if (drop_cfg && is_cfg(p)) continue;
            const uint32_t bracket = attribute_at(p.pound, size());
            if (!p.synthesized) {
                for (uint32_t k = p.pound; k < in_.next(bracket); ++k) emit(k);
                continue;
            }
            // `#`, `!` when the written one was inner, then the brackets
            // with the expanded attribute in them.
            for (uint32_t k = p.pound; k <= bracket; ++k) emit(k);
            walk(p.begin, p.end, Context::Other);
            emit(in_.close_of(bracket));
        }
    }

    // One past the node that starts at `i` in a run of items: a `;` or a
    // brace group at angle depth 0.
    uint32_t node_end(uint32_t i, uint32_t end) const {
        int angle = 0;
        for (uint32_t prev = no_record; i < end; prev = i, i = in_.next(i)) {
            if (in_.is_punct(i, '<')) {
                ++angle;
            } else if (in_.is_punct(i, '>')) {
                const bool arrow = prev != no_record &&
                                   (in_.is_punct(prev, '-') || in_.is_punct(prev, '=')) &&
                                   in_.joint(prev);
                if (angle > 0 && !arrow) --angle;
            } else if (angle == 0 && (in_.is_punct(i, ';') || is_group(i, zd::Delim::Brace))) {
                return in_.next(i);
            }
        }
        return end;
    }

    // `path ! ( ... )` and `macro_rules ! name { ... }`: a macro's body,
    // whose tokens are not configured until the macro expands.
    bool macro_body(uint32_t group, uint32_t begin) const {
        if (group >= begin + 2 && is_punct(group - 1, '!') && is_name(group - 2)) return true;
        return group >= begin + 3 && is_name(group - 1) && is_punct(group - 2, '!') &&
               is_name(group - 3);
    }

    // The `>` that closes the `<` at `open`, or `end` when none does.
    uint32_t angle_close(uint32_t open, uint32_t end) const {
        int angle = 0;
        for (uint32_t k = open; k < end; k = in_.next(k)) {
            if (in_.is_punct(k, '<')) ++angle;
            if (closes_angle(k, open) && --angle == 0) return k;
        }
        return end;
    }

    // From a struct, enum or union keyword at `i`: the keyword, the name,
    // the generic parameters as a list (each may carry a `cfg`), the where
    // clause as it is, and the body as a list.
    uint32_t data_item(uint32_t i, uint32_t end) {
        const bool is_enum = in_.is_ident(i, "enum");
        emit(i);
        emit(i + 1);
        uint32_t start = i + 2;
        if (start < end && in_.is_punct(start, '<')) {
            const uint32_t close = angle_close(start, end);
            if (close < end) {
                emit(start);
                list(start + 1, close, Context::Fields);
                emit(close);
                start = close + 1;
            }
        }
        bool where = false;
        int angle = 0;
        for (uint32_t k = start, prev = start - 1; k < end; prev = k, k = in_.next(k)) {
            if (angle == 0 && in_.is_ident(k, "where")) where = true;
            if (in_.is_punct(k, '<')) ++angle;
            if (in_.is_punct(k, '>') && angle > 0 &&
                !((in_.is_punct(prev, '-') || in_.is_punct(prev, '=')) && in_.joint(prev)))
                --angle;
            const bool body = angle == 0 && (is_group(k, zd::Delim::Brace) ||
                                             (!where && is_group(k, zd::Delim::Paren)));
            if (!body) {
                if (is_open(k)) {
                    emit(k);
                    walk(k + 1, in_.close_of(k), Context::Other);
                    emit(in_.close_of(k));
                } else {
                    emit(k);
                }
                if (angle == 0 && in_.is_punct(k, ';')) return k + 1;
                continue;
            }
            emit(k);
            walk(k + 1, in_.close_of(k), is_enum ? Context::Variants : Context::Fields);
            emit(in_.close_of(k));
            if (is_group(k, zd::Delim::Brace)) return in_.next(k);
            where = true;  // after a tuple body only a where clause and `;`
        }
        return end;
    }

    // One variant after its attributes: visibility, the name and, when it
    // has fields, their list, then any discriminant.
    void variant(uint32_t i, uint32_t end) {
        uint32_t name = i;
        if (in_.is_ident(i, "pub"))
            name = is_group(i + 1, zd::Delim::Paren) ? in_.next(i + 1) : i + 1;
        const uint32_t fields = name + 1;
        while (i < end) {
            if (i == fields && (is_group(i, zd::Delim::Paren) || is_group(i, zd::Delim::Brace))) {
                emit(i);
                walk(i + 1, in_.close_of(i), Context::Fields);
                emit(in_.close_of(i));
            } else if (is_open(i)) {
                emit(i);
                walk(i + 1, in_.close_of(i), Context::Other);
                emit(in_.close_of(i));
            } else {
                emit(i);
            }
            i = in_.next(i);
        }
    }

    void walk(uint32_t begin, uint32_t end, Context ctx) {
        if (ctx == Context::Fields || ctx == Context::Variants) {
            list(begin, end, ctx);
            return;
        }
        uint32_t i = begin;
        while (i < end) {
            if (attribute_at(i, end) != no_record) {
                const bool inner = is_punct(i + 1, '!');
                std::vector<Piece> pieces = attributes(i, end);
                if (ctx == Context::Items && !inner && any_false(pieces)) {
                    i = node_end(i, end);
                    continue;
                }
                // An item's own `cfg` that holds is gone before a derive runs.
                emit_pieces(pieces, ctx == Context::Items && !inner);
                continue;
            }
            if (ctx == Context::Items && i + 1 < end &&
                (in_.is_ident(i, "struct") || in_.is_ident(i, "enum") ||
                 in_.is_ident(i, "union")) &&
                is_name(i + 1)) {
                i = data_item(i, end);
                continue;
            }
            if (is_open(i)) {
                if (macro_body(i, begin)) {
                    emit_tree(i);
                } else {
                    emit(i);
                    const bool items = ctx == Context::Items && is_group(i, zd::Delim::Brace);
                    walk(i + 1, in_.close_of(i), items ? Context::Items : Context::Other);
                    emit(in_.close_of(i));
                }
                i = in_.next(i);
                continue;
            }
            emit(i);
            ++i;
        }
    }

    // Fields or variants: each element with its comma goes when one of its
    // `cfg` attributes does not hold; the `cfg` attributes that hold stay.
    void list(uint32_t begin, uint32_t end, Context ctx) {
        for (const auto &part : split(begin, end, true)) {
            uint32_t i = part.first;
            const std::vector<Piece> pieces = attributes(i, part.second);
            const bool comma = part.second < end;
            if (any_false(pieces)) continue;
            emit_pieces(pieces, false);
            if (ctx == Context::Variants) {
                variant(i, part.second);
            } else {
                walk(i, part.second, Context::Other);
            }
            if (comma) emit(part.second);
        }
    }

    const zd::Lexed &lexed_;
    const zd::Input in_;
    const CfgSet &cfg_;
    zd::Lexed out_;
};

}  // namespace

bool uses_cfg(const zd::Lexed &lexed) {
    const zd::Input in = lexed.input();
    for (uint32_t i = 0; i < in.size(); ++i)
        if (in.is_ident(i, "cfg") || in.is_ident(i, "cfg_attr")) return true;
    return false;
}

zd::Lexed configure(const zd::Lexed &lexed, const CfgSet &cfg) {
    if (!lexed.ok()) return lexed;
    return Configurer(lexed, cfg).run();
}

}  // namespace zd_tool
