/*
 * Tests the derive core on one set of input records and aborts at the first property that does not
 * hold. check_all compares the verdict of well_formed with the core's own, and malformed records
 * then only have to fail in every derive. Well-formed records are parsed once and check_parse
 * walks the item against them. Each derive then goes through expand, which makes the C call with a
 * fresh host, validates the raw output and returns a copy as a Result. What the parse showed
 * (errors, a newtype, a zarn_traits attribute) decides which outcome check_all demands of each
 * derive.
 */
#include "check.hpp"

#include <stdio.h>   // the report of a broken invariant
#include <stdlib.h>  // abort
#include <string.h>  // memcpy

#include <string>  // messages, snapshots of an output
#include <vector>  // the records of an output

#include "frame.hpp"  // is_marker
#include "item.hpp"
#include "testing/host.hpp"

namespace zd_fuzz {

void fail(const char *what) {
    fprintf(stderr, "zarn fuzz check failed: %s\n", what);
    // abort need not flush open streams, so the message is pushed out before the process dies.
    fflush(stderr);
    abort();
}

namespace {

// Returns only when the condition held, so later lines may build on it: an index is checked in one
// call and used to read an array in the next.
void require(bool ok, const char *what) {
    if (!ok) fail(what);
}

// What a refusing host says.
const char refusal[] = "the host refuses this identifier";

// ---------------------------------------------------------------------------
// One expansion and what must hold of its result.

struct Result {
    int status = -1;
    std::string message;
    // Records and text are copies that outlive zd_output_free. A record finds its text by offset
    // into the text member, so the two belong together. Both stay empty on failure, when message
    // is filled instead.
    std::vector<zd_out_token> records;
    std::string text;
    uint32_t host_calls = 0;
    bool host_refused = false;
    std::string host_expected;

    size_t count_kind(uint8_t kind) const {
        size_t n = 0;
        for (const zd_out_token &t : records) n += t.kind == kind;
        return n;
    }
    // Compares what the derive produced and leaves the host bookkeeping out. The size test comes
    // before memcmp so that it cannot read past the shorter vector, and empty vectors skip it
    // because their data pointer may be null.
    bool same_as(const Result &o) const {
        return status == o.status && message == o.message && text == o.text &&
               records.size() == o.records.size() &&
               (records.empty() ||
                memcmp(records.data(), o.records.data(), records.size() * sizeof records[0]) == 0);
    }
};

// A span is either the call site marker or the index of an input record, so with 5 records the
// indexes 0 to 4 pass and 5 does not.
bool span_ok(uint32_t span, size_t count) { return span == ZD_CALL_SITE || span < count; }

// Runs one derive through the C entry and checks everything that can be judged without knowing the
// parsed item. It is also called with malformed records and unknown ids, so it assumes neither
// success nor balanced input.
Result expand(uint32_t derive, const zd_token *tokens, size_t count, const char *text,
              size_t text_len, HostMode mode) {
    // A new host for each expansion, so that its counts of calls and identifiers made belong to
    // this call alone.
    zd_testing::Host h;
    h.mode = mode;
    h.message = mode == HostMode::Validating ? "" : refusal;
    const zd_host host = h.table();
    zd_output out{};
    Result r;
    r.status = zd_expand(derive, tokens, count, text, text_len, &host, &out);
    r.host_calls = h.calls;
    r.host_refused = h.refused;
    r.host_expected = h.said;
    if (h.calls > 0) {
        // The only identifier the core asks for is the trait crate's, made
        // from a string literal of the input with that literal's span.
        require(h.last_span < count && tokens[h.last_span].kind == ZD_LITERAL,
                "make_ident asked for a span that is not an input literal");
        require(h.last_text != nullptr || h.last_len == 0, "make_ident text is null");
    }
    require(r.status == ZD_OK || r.status == ZD_FAILED, "status is neither ZD_OK nor ZD_FAILED");
    require(out.text != nullptr || out.text_len == 0, "output text is null");
    // Required on failure as well as on success, because both paths end in the same zd_output_free
    // below.
    require(out.owner != nullptr, "output has no owner to free");
    // The text buffer has two roles: on failure it is the message, on success the blob that the
    // records point into. A failure must therefore bring text and no records, while a success must
    // bring at least one record.
    if (r.status == ZD_FAILED) {
        require(out.count == 0, "a failure carries records");
        require(out.text_len > 0, "a failure has an empty message");
        r.message.assign(out.text, out.text_len);
    } else {
        require(out.count > 0, "a success carries no records");
        require(out.tokens != nullptr, "records are null");
        r.records.assign(out.tokens, out.tokens + out.count);
        r.text.assign(out.text, out.text_len);
        size_t depth = 0;
        for (const zd_out_token &t : r.records) {
            // The sum is taken in 64 bits so that it cannot wrap: offset 0xFFFFFFF0 plus length
            // 0x20 would come to 0x10 in 32 bits and pass as in range.
            require(static_cast<uint64_t>(t.text_off) + t.text_len <= out.text_len,
                    "record text outside the text blob");
            require(t.joint <= 1, "joint is not 0 or 1");
            switch (t.kind) {
            case ZD_OUT_IDENT:
                require(t.text_len > 0, "empty identifier");
                require(span_ok(t.span, count), "identifier span out of range");
                break;
            case ZD_OUT_PUNCT:
                require(t.aux > 0 && t.aux < 0x80, "punctuation is not an ASCII character");
                require(span_ok(t.span, count), "punctuation span out of range");
                break;
            case ZD_OUT_LITERAL:
                require(t.text_len > 0, "empty literal");
                require(span_ok(t.span, count), "literal span out of range");
                break;
            // Unlike an identifier or a literal, a string record may have empty text.
            case ZD_OUT_STRING: require(span_ok(t.span, count), "string span out of range"); break;
            case ZD_OUT_OPEN:
                require(t.aux <= ZD_NONE, "unknown delimiter");
                require(span_ok(t.span, count), "group span out of range");
                ++depth;
                break;
            case ZD_OUT_CLOSE:
                // Checked before the decrement, since depth is unsigned and would wrap below zero.
                // Together with the test after the loop this proves that every open record has its
                // close.
                require(depth > 0, "close without open");
                --depth;
                break;
            case ZD_OUT_COPY:
                // Here the span names the input record to copy, so the call site marker is not
                // accepted as it is for the kinds above. The bound must be checked before the next
                // line indexes tokens with it.
                require(t.span < count, "copy of a record past the input");
                require(tokens[t.span].kind != ZD_CLOSE, "copy of a close record");
                break;
            // Here the span is a handle from the host and not an input index. If the host made one
            // identifier, only handle 0 passes.
            case ZD_OUT_HOST: require(t.span < h.made, "host handle never given out"); break;
            default: fail("unknown output record kind");
            }
        }
        require(depth == 0, "unclosed group in output");
    }
    // Everything the caller needs has been copied into r by now, as the output's pointers must not
    // be used after this.
    zd_output_free(&out);
    require(out.tokens == nullptr && out.count == 0 && out.text == nullptr && out.owner == nullptr,
            "zd_output_free leaves the output set");
    return r;
}

// ---------------------------------------------------------------------------
// The parsed item against its input.

// A range of the item is a sequence of whole sibling trees: stepping tree by
// tree from its start lands on its end and never on a close record.
void check_range(const zd::Input &in, zd::Range r, const char *what) {
    // The bounds come first so that the walk below reads only existing records. An empty range
    // within the input passes.
    if (r.begin > r.end || r.end > in.size()) fail(what);
    uint32_t i = r.begin;
    while (i < r.end) {
        if (in.kind(i) == zd::Kind::Close) fail(what);
        i = in.next(i);
    }
    // A range that cuts a group in half overshoots its end. With a group open at 4 and closed at
    // 7, the range 4 to 6 steps from 4 to 8, and 8 is not 6.
    if (i != r.end) fail(what);
}

bool is_name(const zd::Input &in, uint32_t i) {
    return i < in.size() && (in.kind(i) == zd::Kind::Ident || in.kind(i) == zd::Kind::RawIdent);
}

// Serves structs, unions and the variants of an enum alike. Unit fields return early because they
// have no group to look at.
void check_fields(const zd::Input &in, const zd::Fields &f) {
    if (f.kind == zd::FieldsKind::Unit) {
        require(f.list.empty(), "unit fields with a list");
        return;
    }
    require(f.group < in.size() && in.kind(f.group) == zd::Kind::Open, "fields group is no group");
    require(in.delim(f.group) ==
                (f.kind == zd::FieldsKind::Named ? zd::Delim::Brace : zd::Delim::Paren),
            "fields group has the wrong delimiter");
    for (const zd::Field &field : f.list) {
        check_range(in, field.attrs, "field attributes are not whole trees");
        check_range(in, field.vis, "field visibility is not whole trees");
        check_range(in, field.ty, "field type is not whole trees");
        require(!field.ty.empty(), "empty field type");
        // Range ends are exclusive, so a type that runs up to the closing delimiter ends exactly
        // at the index of that delimiter.
        require(field.ty.begin > f.group && field.ty.end <= in.close_of(f.group),
                "field type outside its group");
        if (f.kind == zd::FieldsKind::Named)
            require(is_name(in, field.name), "named field without a name");
        else
            require(field.name == zd::no_record, "unnamed field with a name");
    }
}

// Returns whether the item parsed; checks it either way.
bool check_parse(const zd::Input &in, const zd::Parsed &p) {
    // The errors are checked whether or not the item is usable. After an error the function
    // returns before it looks at the item, so nothing is demanded of a partial one.
    for (const zd::ParseError &e : p.errors) {
        require(!e.message.empty(), "parse error without a message");
        require(span_ok(e.start, in.size()) && span_ok(e.end, in.size()),
                "parse error span out of range");
    }
    if (!p.ok()) return false;
    const zd::Item &item = p.item;
    for (const zd::Attribute &a : item.attrs) {
        require(a.pound < in.size() && in.is_punct(a.pound, '#'), "attribute without `#`");
        require(a.bracket == a.pound + 1 && in.is_group(a.bracket, zd::Delim::Bracket),
                "attribute without brackets");
        check_range(in, a.path, "attribute path is not whole trees");
        require(a.path.begin > a.bracket && a.path.end <= in.close_of(a.bracket),
                "attribute path outside its brackets");
        if (a.form == zd::AttrForm::NameValue) {
            check_range(in, a.value, "attribute value is not whole trees");
            require(!a.value.empty(), "name-value attribute without a value");
        }
        // The string record must lie inside the value range, which is why the name-value form is
        // required first: only for that form was the range checked above.
        if (a.value_is_str) {
            require(a.form == zd::AttrForm::NameValue, "string value outside a name-value form");
            require(a.str_record >= a.value.begin && a.str_record < a.value.end &&
                        in.kind(a.str_record) == zd::Kind::Literal,
                    "string value record is no literal of the value");
        }
    }
    check_range(in, item.vis, "visibility is not whole trees");
    check_range(in, item.generics, "generics are not whole trees");
    check_range(in, item.where_clause, "where clause is not whole trees");
    require(item.keyword < in.size() && in.kind(item.keyword) == zd::Kind::Ident,
            "item keyword is no identifier");
    const std::string_view keyword = in.text(item.keyword);
    require(keyword == (item.body == zd::BodyKind::Struct ? "struct"
                        : item.body == zd::BodyKind::Enum ? "enum"
                                                          : "union"),
            "item keyword does not match the body kind");
    require(is_name(in, item.name), "item name is no identifier");
    if (!item.generics.empty()) {
        require(in.is_punct(item.generics.begin, '<') && in.is_punct(item.generics.end - 1, '>'),
                "generics are not in angle brackets");
    }
    // Generics include both angle brackets. If they span 2 to 9, `<` is record 2 and `>` is record
    // 8, so a part may begin at 3 at the earliest and end at 8 at the latest.
    for (const zd::GenericParam &g : item.generic_params) {
        for (zd::Range r : {g.attrs, g.name, g.bounds, g.ty, g.default_value, g.decl}) {
            check_range(in, r, "generic parameter is not whole trees");
            require(r.empty() || (r.begin > item.generics.begin && r.end < item.generics.end),
                    "generic parameter outside the angle brackets");
        }
        require(!g.name.empty(), "generic parameter without a name");
        // The declaration starts with the attributes and stops before a default. For `<T: Clone =
        // u8>` with `<` at 2, the declaration runs from 3 to 6, record 6 is the `=` and the
        // default begins at 7.
        require(g.decl.begin == g.attrs.begin && g.decl.end >= g.name.end,
                "generic parameter declaration does not cover its name");
        if (!g.default_value.empty())
            require(g.decl.end < g.default_value.begin && in.is_punct(g.decl.end, '='),
                    "a default is not after the declaration's `=`");
    }
    check_range(in, item.where_predicates, "where predicates are not whole trees");
    if (!item.where_clause.empty()) {
        require(in.is_ident(item.where_clause.begin, "where"), "where clause without `where`");
        // A lone `where` is allowed: the clause is then one record long and the predicates are an
        // empty range right after it.
        require(item.where_predicates.begin == item.where_clause.begin + 1 &&
                    item.where_predicates.end == item.where_clause.end,
                "where predicates are not the clause without `where`");
    } else {
        require(item.where_predicates.empty() && !item.where_ends_in_comma,
                "where predicates without a where clause");
    }
    // Fields of an enum belong to its variants, so the item's own fields must be Unit. Structs and
    // unions are the reverse, with no variants and their fields on the item.
    if (item.body == zd::BodyKind::Enum) {
        require(item.fields.kind == zd::FieldsKind::Unit, "enum with struct fields");
        for (const zd::Variant &v : item.variants) {
            check_range(in, v.attrs, "variant attributes are not whole trees");
            check_range(in, v.discriminant, "discriminant is not whole trees");
            require(is_name(in, v.name), "variant name is no identifier");
            check_fields(in, v.fields);
        }
    } else {
        require(item.variants.empty(), "struct or union with variants");
        if (item.body == zd::BodyKind::Union)
            require(item.fields.kind == zd::FieldsKind::Named, "union without named fields");
        check_fields(in, item.fields);
    }
    return true;
}

bool has_traits_attribute(const zd::Item &item) {
    for (const zd::Attribute &a : item.attrs)
        if (a.is_zarn_traits) return true;
    return false;
}

// A struct with tuple or named fields, of one field or of exactly one that
// is not a marker.
bool is_newtype(const zd::Input &in, const zd::Item &item) {
    // Examples: one value beside a marker counts, and so does a marker as the only field. Two
    // markers, two values or an empty tuple struct do not.
    if (item.body != zd::BodyKind::Struct || item.fields.kind == zd::FieldsKind::Unit) return false;
    size_t values = 0;
    for (const zd::Field &f : item.fields.list) values += zd::is_marker(in, f.ty) ? 0 : 1;
    return item.fields.list.size() == 1 || values == 1;
}

}  // namespace

// Keeps a stack of the open delimiters, so crossed groups such as `( [ ) ]` fail at the `)`, where
// the top is still the bracket. No records at all count as well formed. The joint value is not
// looked at.
bool well_formed(const zd_token *tokens, size_t count, size_t text_len) {
    // Records are indexed with uint32_t, and a loop of that type up to a larger count would never
    // end.
    if (count >= UINT32_MAX) return false;
    std::vector<uint8_t> open;
    for (size_t i = 0; i < count; ++i) {
        const zd_token &t = tokens[i];
        if (static_cast<uint64_t>(t.text_off) + t.text_len > text_len) return false;
        switch (t.kind) {
        case ZD_IDENT:
        case ZD_RAW_IDENT:
        case ZD_LITERAL:
            if (t.text_len == 0) return false;
            break;
        case ZD_PUNCT:
            if (t.aux == 0 || t.aux >= 0x80) return false;
            break;
        case ZD_OPEN:
            if (t.aux > ZD_NONE) return false;
            open.push_back(t.aux);
            break;
        case ZD_CLOSE:
            if (open.empty() || open.back() != t.aux) return false;
            open.pop_back();
            break;
        default: return false;
        }
    }
    return open.empty();
}

void check_all(const zd_token *tokens, size_t count, const char *text, size_t text_len,
               HostMode mode, uint32_t derive_repeat) {
    // One id past the table, a different one from input to input.
    const uint32_t bogus = derive_repeat & 1 ? uint32_t{ZD_DERIVE_COUNT} : uint32_t{UINT32_MAX};
    // An unknown id must fail whatever the records are like, so this runs before they are judged.
    const Result unknown = expand(bogus, tokens, count, text, text_len, mode);
    require(unknown.status == ZD_FAILED, "an unknown derive id expands");
    require(unknown.host_calls == 0, "an unknown derive id calls the host");
    const zd::Input in(tokens, count, text, text_len);
    const bool formed = well_formed(tokens, count, text_len);
    require(in.valid() == formed, "the core's record check disagrees with well_formed");
    // Nothing below may see malformed records, since group matching and the parse rely on balance.
    // Each derive still has to refuse them, and before it asks the host for anything.
    if (!formed) {
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            const Result r = expand(d, tokens, count, text, text_len, mode);
            require(r.status == ZD_FAILED, "malformed records expand");
            require(r.host_calls == 0, "malformed records reach the host");
        }
        return;
    }
    for (uint32_t i = 0; i < count; ++i)
        if (in.kind(i) == zd::Kind::Open)
            require(in.close_of(i) > i && in.close_of(in.close_of(i)) == i, "bad group match");

    // This direct parse is the reference for the loop below, where each derive gets only the raw
    // records through the C entry.
    const zd::Parsed parsed = zd::parse_item(in);
    const bool parsed_ok = check_parse(in, parsed);
    for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
        const Result r = expand(d, tokens, count, text, text_len, mode);
        require(r.host_calls <= 1, "more than one identifier request");
        if (!parsed_ok) {
            // A parse error is reported as compile_error! tokens, one
            // message string per error.
            require(r.status == ZD_OK, "a parse error does not expand to compile errors");
            require(r.host_calls == 0, "a parse error reaches the host");
            require(r.count_kind(ZD_OUT_STRING) == parsed.errors.size(),
                    "compile errors do not match the parse errors");
            // The demands below on host, newtype and repetition apply only to items that parsed.
            continue;
        }
        if (r.host_calls == 1 && r.host_refused) {
            require(r.status == ZD_FAILED, "a refused identifier does not fail the derive");
            // A Silent host is exempt from the comparison. The message must still not be empty, as
            // expand has already required that of each failure.
            if (mode != HostMode::Silent)
                require(r.message == r.host_expected, "the host's message is not passed on");
        }
        // Success is part of the condition because a derive may still fail after the host has
        // granted the identifier.
        if (r.host_calls == 1 && !r.host_refused && r.status == ZD_OK)
            require(r.count_kind(ZD_OUT_HOST) > 0, "the host's identifier is never used");
        if (d == ZD_UNSIGNED && !has_traits_attribute(parsed.item))
            require(r.status == ZD_OK, "Unsigned fails on an item without zarn_traits");
        if (!zd_testing::reads_trait_path(d)) {
            require(r.host_calls == 0, "an operator derive asks for the trait crate");
            // Checked in both directions: a newtype must expand, and any other item must be
            // refused.
            require((r.status == ZD_OK) == is_newtype(in, parsed.item),
                    "an operator derive does not expand exactly the newtypes");
        }
        // The remainder picks one derive per run for a second expansion, which keeps the cost to a
        // single extra call.
        if (d == derive_repeat % ZD_DERIVE_COUNT) {
            const Result again = expand(d, tokens, count, text, text_len, mode);
            require(again.same_as(r), "two expansions of the same input differ");
        }
    }
}

}  // namespace zd_fuzz
