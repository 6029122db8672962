// Finding the items that derive one of ours, and the records each derive
// receives.
#include <algorithm>  // std::find

#include "expand_tool.hpp"

namespace zd_tool {
namespace {

using zd::derive_names;

// Keywords after which `!( ... )` negates a group rather than invoking a
// macro.
bool is_expression_keyword(std::string_view s) {
    static const char *const words[] = {"if",   "while", "match", "return", "in",
                                        "else", "let",   "break", "yield"};
    for (const char *w : words)
        if (s == w) return true;
    return false;
}

class Finder {
public:
    explicit Finder(const zd::Lexed &lexed) : in_(lexed.input()), n_(in_.size()) {}

    std::vector<FoundItem> run();

private:
    // The state of one level of sibling trees: an attribute run that may
    // belong to an item, and the last two siblings, which tell a macro
    // body from any other group.
    struct Level {
        uint32_t end = 0;             // the close record of the group, or the record count
        std::vector<uint32_t> attrs;  // `#` records of the pending outer attributes
        uint32_t run_begin = no_record;
        bool vis = false;
        uint32_t prev = no_record;
        uint32_t prev2 = no_record;

        void reset() {
            attrs.clear();
            run_begin = no_record;
            vis = false;
        }
        void sibling(uint32_t i) {
            prev2 = prev;
            prev = i;
        }
    };

    bool is_ident(uint32_t i) const {
        return i < n_ && (in_.kind(i) == zd::Kind::Ident || in_.kind(i) == zd::Kind::RawIdent);
    }
    bool is_punct(uint32_t i, char c) const { return i < n_ && in_.is_punct(i, c); }
    bool is_group(uint32_t i, zd::Delim d) const { return i < n_ && in_.is_group(i, d); }

    bool macro_body(const Level &level) const;
    uint32_t item_end(uint32_t name, uint32_t level_end) const;
    void derive_list(uint32_t bracket, uint32_t attr_index, FoundItem &item) const;
    void item_at(Level &level, uint32_t keyword, std::vector<FoundItem> &found) const;

    zd::Input in_;  // views the records of the lexed source
    uint32_t n_;
};

// `path ! ( ... )` and `macro_rules ! name { ... }`: the group about to be
// entered is the body of a macro.
bool Finder::macro_body(const Level &level) const {
    if (level.prev == no_record) return false;
    if (is_punct(level.prev, '!'))
        return level.prev2 != no_record && is_ident(level.prev2) &&
               !is_expression_keyword(in_.text(level.prev2));
    return is_ident(level.prev) && level.prev2 != no_record && is_punct(level.prev2, '!');
}

// One past the item that starts with the name at `name`: its `;` or its
// brace body at angle depth 0. A `>` right after `-` or `=` is part of an
// arrow, not a closing angle.
uint32_t Finder::item_end(uint32_t name, uint32_t level_end) const {
    int angle = 0;
    uint32_t prev = name;
    for (uint32_t j = in_.next(name); j < level_end; prev = j, j = in_.next(j)) {
        if (in_.is_punct(j, '<')) {
            ++angle;
        } else if (in_.is_punct(j, '>')) {
            const bool arrow =
                (in_.is_punct(prev, '-') || in_.is_punct(prev, '=')) && in_.joint(prev);
            if (angle > 0 && !arrow) --angle;
        } else if (angle == 0 && in_.is_punct(j, ';')) {
            return j + 1;
        } else if (angle == 0 && in_.is_group(j, zd::Delim::Brace)) {
            return in_.next(j);
        }
    }
    return level_end;
}

// Reads `#[derive(a, b::C, ...)]` at `bracket` (the bracket group) and
// adds the paths that name one of ours.
void Finder::derive_list(uint32_t bracket, uint32_t attr_index, FoundItem &item) const {
    const uint32_t paren = bracket + 1;
    const uint32_t close = in_.close_of(paren);
    uint32_t seg = paren + 1;
    while (seg < close) {
        uint32_t seg_end = seg;
        while (seg_end < close && !in_.is_punct(seg_end, ',')) seg_end = in_.next(seg_end);
        // A path: identifiers joined by `::`, optionally starting with one.
        bool path = seg_end > seg;
        uint32_t last = no_record;
        for (uint32_t k = seg; k < seg_end && path; ++k) {
            if (is_ident(k))
                last = k;
            else if (!in_.is_punct(k, ':'))
                path = false;
        }
        uint32_t id = 0;
        if (path && last == seg_end - 1 && derive_by_name(in_.text(last), id)) {
            DeriveUse use;
            use.id = id;
            use.attr = attr_index;
            use.path_begin = seg;
            use.path_end = seg_end;
            item.derives.push_back(use);
        }
        seg = seg_end < close ? seg_end + 1 : close;
    }
}

void Finder::item_at(Level &level, uint32_t keyword, std::vector<FoundItem> &found) const {
    FoundItem item;
    item.name_record = keyword + 1;
    item.name = in_.display_ident(item.name_record);
    item.begin = level.run_begin != no_record ? level.run_begin : keyword;
    item.end = item_end(item.name_record, level.end);
    for (uint32_t pound : level.attrs) {
        const uint32_t bracket = pound + 1;
        const uint32_t close = in_.close_of(bracket);
        // Exactly `derive ( ... )` between the brackets.
        const bool derive = bracket + 1 < close && in_.is_ident(bracket + 1, "derive") &&
                            is_group(bracket + 2, zd::Delim::Paren) &&
                            in_.next(bracket + 2) == close;
        if (!derive) continue;
        const auto index = static_cast<uint32_t>(item.derive_attrs.size());
        item.derive_attrs.push_back(DeriveAttr{pound, close + 1});
        derive_list(bracket + 1, index, item);
    }
    if (!item.derives.empty()) found.push_back(std::move(item));
}

std::vector<FoundItem> Finder::run() {
    std::vector<FoundItem> found;
    std::vector<Level> levels(1);
    levels.back().end = n_;
    uint32_t i = 0;
    while (i < n_) {
        if (in_.kind(i) == zd::Kind::Close) {
            levels.pop_back();
            ++i;
            continue;
        }
        Level &level = levels.back();
        if (in_.is_punct(i, '#')) {
            // An inner attribute belongs to the enclosing block; an outer one
            // joins the run of the item that may follow.
            if (is_punct(i + 1, '!') && is_group(i + 2, zd::Delim::Bracket)) {
                level.reset();
                level.sibling(i + 2);
                i = in_.next(i + 2);
                continue;
            }
            if (is_group(i + 1, zd::Delim::Bracket)) {
                if (level.vis) level.reset();
                if (level.run_begin == no_record) level.run_begin = i;
                level.attrs.push_back(i);
                level.sibling(i + 1);
                i = in_.next(i + 1);
                continue;
            }
        }
        if (!level.vis && in_.is_ident(i, "pub")) {
            if (level.run_begin == no_record) level.run_begin = i;
            level.vis = true;
            level.sibling(i);
            if (is_group(i + 1, zd::Delim::Paren)) {
                level.sibling(i + 1);
                i = in_.next(i + 1);
            } else {
                ++i;
            }
            continue;
        }
        if ((in_.is_ident(i, "struct") || in_.is_ident(i, "enum") || in_.is_ident(i, "union")) &&
            is_ident(i + 1)) {
            item_at(level, i, found);
            level.reset();
            level.sibling(i);
            ++i;
            continue;
        }
        level.reset();
        if (in_.kind(i) == zd::Kind::Open) {
            const bool skip = macro_body(level);
            level.sibling(i);
            if (skip) {
                i = in_.next(i);
            } else {
                Level inner;
                inner.end = in_.close_of(i);
                levels.push_back(inner);
                ++i;
            }
            continue;
        }
        level.sibling(i);
        ++i;
    }
    return found;
}

}  // namespace

const char *derive_name(uint32_t id) { return id < ZD_DERIVE_COUNT ? derive_names[id] : "?"; }

std::vector<FoundItem> find_items(const zd::Lexed &lexed) {
    if (!lexed.ok()) return {};
    return Finder(lexed).run();
}

ItemInput item_input(const zd::Lexed &lexed, const FoundItem &item, uint32_t attr) {
    ItemInput in;
    in.tokens.reserve(item.end - item.begin);
    in.source.reserve(item.end - item.begin);
    uint32_t next_attr = 0;
    for (uint32_t i = item.begin; i < item.end;) {
        if (next_attr <= attr && next_attr < item.derive_attrs.size() &&
            item.derive_attrs[next_attr].begin == i) {
            i = item.derive_attrs[next_attr].end;
            ++next_attr;
            continue;
        }
        in.tokens.push_back(lexed.tokens[i]);
        in.source.push_back(i);
        ++i;
    }
    return in;
}

}  // namespace zd_tool
