// The oracle's view of the core: hands flat records to zd::parse_item and
// writes what it read as the canonical dump that src/dump.rs also writes for
// syn's reading of the same tokens, one `key value` line per fact.
//
// Token ranges are written as their tokens joined by single spaces, a
// punctuation character being one token, `None` groups transparent and
// raw identifiers with their `r#`. Every value is escaped so that a line
// holds exactly one fact: `\`, `"`, control characters and DEL become \xHH.
#include <stdlib.h>
#include <string.h>

#include <string>

#include "item.hpp"

namespace {

// Appends to what out already holds, so a line can be built up in place. Bytes from 0x80 up pass
// through unchanged, which keeps UTF-8 text readable in the dump.
void escape_into(std::string &out, std::string_view s) {
    static const char hex[] = "0123456789ABCDEF";
    // Taken as unsigned char because a signed one would make bytes from 0x80 up negative, and they
    // would then pass the `< 0x20` test and index outside hex.
    for (unsigned char c : s) {
        if (c == '\\' || c == '"' || c < 0x20 || c == 0x7f) {
            out += "\\x";
            // High nibble first, always two digits: a newline, 0x0A, gives hex[0] and hex[10],
            // written \x0A.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
}

char open_char(zd::Delim d) {
    switch (d) {
    case zd::Delim::Paren: return '(';
    case zd::Delim::Brace: return '{';
    case zd::Delim::Bracket: return '[';
    case zd::Delim::None: break;
    }
    // Zero means there is no character to write; render tests for it and skips the delimiter.
    return 0;
}

char close_char(zd::Delim d) {
    switch (d) {
    case zd::Delim::Paren: return ')';
    case zd::Delim::Brace: return '}';
    case zd::Delim::Bracket: return ']';
    case zd::Delim::None: break;
    }
    return 0;
}

// Walks the half-open range record by record. Open and Close are records of their own, so nested
// groups come out in order without recursion: `Vec<[u8; 2]>` becomes `Vec < [ u8 ; 2 ] >`. An
// empty range gives an empty string.
std::string render(const zd::Input &in, zd::Range r) {
    std::string out;
    auto token = [&out](std::string_view t) {
        // The space goes before a token, never after it, so a skipped `None` delimiter leaves no
        // doubled or trailing space.
        if (!out.empty()) out += ' ';
        out.append(t.data(), t.size());
    };
    for (uint32_t i = r.begin; i < r.end; ++i) {
        switch (in.kind(i)) {
        case zd::Kind::Ident:
        case zd::Kind::Literal: token(in.text(i)); break;
        case zd::Kind::RawIdent: token(in.display_ident(i)); break;
        case zd::Kind::Punct: {
            char c = in.punct(i);
            // The view points at the local c, which is enough because token copies the bytes
            // before c goes out of scope.
            token(std::string_view(&c, 1));
            break;
        }
        case zd::Kind::Open:
        case zd::Kind::Close: {
            char c =
                in.kind(i) == zd::Kind::Open ? open_char(in.delim(i)) : close_char(in.delim(i));
            if (c) token(std::string_view(&c, 1));
            break;
        }
        }
    }
    return out;
}

struct Dump {
    std::string text;
    // Only the value is escaped. Keys are built from fixed words and decimal indices, so a key
    // holds no space and the first space on a line ends it. An empty value still leaves that
    // space.
    void line(const std::string &key, std::string_view value) {
        text += key;
        text += ' ';
        escape_into(text, value);
        text += '\n';
    }
};

const char *fields_kind(zd::FieldsKind k) {
    switch (k) {
    case zd::FieldsKind::Named: return "named";
    case zd::FieldsKind::Unnamed: return "unnamed";
    case zd::FieldsKind::Unit: break;
    }
    return "unit";
}

const char *attr_form(zd::AttrForm f) {
    switch (f) {
    case zd::AttrForm::Path: return "path";
    case zd::AttrForm::List: return "list";
    case zd::AttrForm::NameValue: return "name-value";
    case zd::AttrForm::Other: break;
    }
    return "other";
}

// The prefix places the fields in the dump: empty for a struct or union, `variant.0.` for the
// first variant, whose second field type is then keyed `variant.0.field.1.ty`.
void dump_fields(Dump &d, const zd::Input &in, const std::string &prefix,
                 const zd::Fields &fields) {
    // Kind and count share one value, for example `named 2`, so an empty list is still recorded.
    d.line(prefix + "fields",
           std::string(fields_kind(fields.kind)) + " " + std::to_string(fields.list.size()));
    for (size_t i = 0; i < fields.list.size(); ++i) {
        const zd::Field &f = fields.list[i];
        const std::string p = prefix + "field." + std::to_string(i) + ".";
        d.line(p + "attrs", render(in, f.attrs));
        d.line(p + "vis", render(in, f.vis));
        // A field without a name gets no name line at all, rather than an empty one; its index in
        // the key still identifies it.
        if (f.name != zd::no_record) d.line(p + "name", in.display_ident(f.name));
        d.line(p + "ty", render(in, f.ty));
    }
}

std::string dump(const zd::Input &in) {
    Dump d;
    // Checked before parse_item, so that records failing validation are never parsed.
    if (!in.valid()) {
        d.line("error", "invalid input records");
        return d.text;
    }
    const zd::Parsed parsed = zd::parse_item(in);
    // A failed parse yields error lines only, one per message in their stored order; nothing of
    // the partly read item is written.
    if (!parsed.ok()) {
        for (const zd::ParseError &e : parsed.errors) d.line("error", e.message);
        return d.text;
    }
    const zd::Item &item = parsed.item;
    for (size_t i = 0; i < item.attrs.size(); ++i) {
        const zd::Attribute &a = item.attrs[i];
        const std::string p = "attr." + std::to_string(i) + ".";
        d.line(p + "path", render(in, a.path));
        d.line(p + "zarn_traits", a.is_zarn_traits ? "1" : "0");
        d.line(p + "form", attr_form(a.form));
        // These lines depend on the form, so a missing `value` key means the attribute is not
        // name-value, while an empty one would mean an empty range.
        if (a.form == zd::AttrForm::NameValue) {
            d.line(p + "value", render(in, a.value));
            d.line(p + "value_is_str", a.value_is_str ? "1" : "0");
            if (a.value_is_str) d.line(p + "str", a.str_value);
        }
    }
    d.line("vis", render(in, item.vis));
    d.line("body", item.body == zd::BodyKind::Struct ? "struct"
                   : item.body == zd::BodyKind::Enum ? "enum"
                                                     : "union");
    d.line("name", in.display_ident(item.name));
    d.line("generics", render(in, item.generics));
    for (size_t i = 0; i < item.generic_params.size(); ++i) {
        const zd::GenericParam &g = item.generic_params[i];
        const std::string p = "param." + std::to_string(i) + ".";
        const bool is_const = g.kind == zd::ParamKind::Const;
        d.line(p + "kind", g.kind == zd::ParamKind::Lifetime ? "lifetime"
                           : is_const                        ? "const"
                                                             : "type");
        d.line(p + "attrs", render(in, g.attrs));
        d.line(p + "name", render(in, g.name));
        // The key changes with the kind: a const parameter writes `ty`, a lifetime or type
        // parameter writes `bounds`, so no parameter has both.
        d.line(p + (is_const ? "ty" : "bounds"), render(in, is_const ? g.ty : g.bounds));
        d.line(p + "default", render(in, g.default_value));
    }
    d.line("where", render(in, item.where_clause));
    d.line("where.predicates", render(in, item.where_predicates));
    d.line("where.comma", item.where_ends_in_comma ? "1" : "0");
    if (item.body == zd::BodyKind::Enum) {
        d.line("variants", std::to_string(item.variants.size()));
        for (size_t i = 0; i < item.variants.size(); ++i) {
            const zd::Variant &v = item.variants[i];
            const std::string p = "variant." + std::to_string(i) + ".";
            d.line(p + "attrs", render(in, v.attrs));
            d.line(p + "name", in.display_ident(v.name));
            dump_fields(d, in, p, v.fields);
            d.line(p + "discriminant", render(in, v.discriminant));
        }
    } else {
        dump_fields(d, in, "", item.fields);
    }
    return d.text;
}

}  // namespace

extern "C" {

// Parses the records and returns the dump in a malloc'd buffer of *len
// bytes (release it with zo_free), or null when memory ran out.
char *zo_parse_dump(const zd_token *tokens, size_t count, const char *text, size_t text_len,
                    size_t *len) noexcept {
    // The function is noexcept, so an exception leaving it would end the process; a failed string
    // or vector allocation becomes a null return instead.
    try {
        const zd::Input in(tokens, count, text, text_len);
        const std::string out = dump(in);
        // The extra byte holds the terminator and also keeps the request above zero, so a null
        // result can only mean failure.
        char *buf = static_cast<char *>(malloc(out.size() + 1));
        if (!buf) return nullptr;
        memcpy(buf, out.data(), out.size());
        // The terminator is not counted in *len: the 28-byte dump `error invalid input records`
        // with its newline takes a 29-byte buffer. On failure *len is left untouched.
        buf[out.size()] = 0;
        *len = out.size();
        return buf;
    } catch (...) {
        return nullptr;
    }
}

// Releases with the same C library that allocated the buffer; null is accepted and does nothing.
void zo_free(char *p) noexcept { free(p); }

}  // extern "C"
