// The expansion frame: what every expander shares (see frame.hpp).
#include <new>  // std::bad_alloc

#include "frame.hpp"
#include "unicode.hpp"

namespace zd {

const char *const named_field_failure =
    "zarn-derive doesn't know how to handle newtypes with named fields yet. "
    "Please use a tuple-style newtype, or submit a PR!";
const char *const newtype_only_failure = "This trait can only be derived for newtypes";

namespace {

const char *const not_a_str_failure = "#[zarn_traits] attribute value must be a str";

// Where the host's message goes. The sink runs inside the host's callback,
// so it must not throw: a failed append is remembered and rethrown once the
// callback has returned.
struct MessageSink {
    Text text;
    bool out_of_memory = false;
};

void append_to_message(void *sink, const char *text, size_t len) noexcept {
    auto *m = static_cast<MessageSink *>(sink);
    try {
        m->text.append(TextView(text, len));
    } catch (...) {
        m->out_of_memory = true;
    }
}

}  // namespace

namespace {

// In a sorted table of inclusive ranges.
template <size_t N>
bool in_table(const uint32_t (&table)[N][2], uint32_t c) {
    size_t lo = 0, hi = N;
    while (lo < hi) {
        const size_t mid = lo + (hi - lo) / 2;
        if (c < table[mid][0])
            hi = mid;
        else if (c > table[mid][1])
            lo = mid + 1;
        else
            return true;
    }
    return false;
}

// The next character of valid UTF-8 at `p`; false on a malformed sequence.
bool next_char(TextView s, size_t &p, uint32_t &c) {
    const unsigned char b = static_cast<unsigned char>(s[p]);
    const size_t len = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (len == 0 || p + len > s.size()) return false;
    c = len == 1 ? b : b & (0x7F >> len);
    for (size_t i = 1; i < len; ++i) {
        const unsigned char t = static_cast<unsigned char>(s[p + i]);
        if ((t & 0xC0) != 0x80) return false;
        c = (c << 6) | (t & 0x3F);
    }
    p += len;
    return true;
}

}  // namespace

bool is_identifier(TextView text) {
    // The compiler's constructor takes its own `$crate` too.
    if (text == "$crate") return true;
    size_t p = 0;
    bool first = true;
    while (p < text.size()) {
        uint32_t c = 0;
        if (!next_char(text, p, c)) return false;
        bool ok;
        if (c < 0x80) {
            ok = c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                 (!first && c >= '0' && c <= '9');
        } else {
            ok = first ? in_table(unicode::xid_start, c) : in_table(unicode::xid_continue, c);
        }
        if (!ok) return false;
        first = false;
    }
    return !first;
}

Result<ZarnTraits> ZarnTraits::resolve(const Context &cx, const Item &item) {
    ZarnTraits traits;
    for (const Attribute &attr : item.attrs) {
        if (!attr.is_zarn_traits) continue;
        // The first matching attribute alone decides.
        if (attr.form != AttrForm::NameValue || !attr.value_is_str)
            return Failure{not_a_str_failure};
        // The text is checked here by the compiler's rules, and the host's
        // constructor makes the identifier; the host's message for a text
        // that fails either is the one the user sees.
        uint32_t handle = 0;
        MessageSink message;
        const Text &text = attr.str_value;
        const bool made = cx.host.make_ident(cx.host.ctx, text.data(), text.size(), attr.str_record,
                                             is_identifier(text) ? 1 : 0, &handle,
                                             append_to_message, &message) != 0;
        if (message.out_of_memory) throw std::bad_alloc();
        if (!made) {
            return Failure{message.text.empty() ? "`" + text + "` is not a valid identifier"
                                                : move(message.text)};
        }
        traits.path.host(handle);
        traits.text = text;
        traits.from_attribute = true;
        return traits;
    }
    traits.path.ident("_zarn_traits");
    traits.text = "_zarn_traits";
    return traits;
}

void allow_deprecated(const Item &item, TokenStream &out) {
    bool deprecated = false;
    for (const Attribute &a : item.attrs) deprecated = deprecated || a.is_deprecated;
    for (const Variant &v : item.variants) deprecated = deprecated || v.deprecated;
    if (deprecated) emit(out, ZD_TEMPLATE("# [ allow ( deprecated ) ]"));
}

TokenStream in_anonymous_const(const TokenStream &output) {
    TokenStream out;
    out.reserve(output.records().size() + 40, output.text().size() + 160);
    emit(out,
         ZD_TEMPLATE("# [ allow ( non_upper_case_globals , unused_qualifications ) ] "
                     "const _ : ( ) = { "
                     "# [ allow ( clippy :: useless_attribute ) ] "
                     "# [ allow ( rust_2018_idioms ) ] "
                     "extern crate zarn_traits as _zarn_traits ; "
                     "$impl } ;"),
         {{"impl", &output}});
    return out;
}

TokenStream ZarnTraits::wrap(const ZarnTraits &traits, TokenStream output) {
    if (traits.from_attribute) return output;
    return in_anonymous_const(output);
}

ImplGenerics ImplGenerics::of(const Item &item, const Input &input) {
    ImplGenerics g;
    if (item.generic_params.empty()) return g;
    g.generic = true;
    g.params.punct('<');
    g.args.punct('<');
    bool first = true;
    for (const GenericParam &p : item.generic_params) {
        if (!first) {
            g.params.punct(',');
            g.args.punct(',');
        }
        first = false;
        g.params.copy(input, p.decl);
        g.args.copy(input, p.name);
    }
    g.params.punct('>');
    g.args.punct('>');
    g.predicates.copy(input, item.where_predicates);
    g.ends_in_comma = item.where_ends_in_comma;
    return g;
}

TokenStream ImplGenerics::where_clause(const TokenStream &bounds) const {
    TokenStream out;
    if (!generic || (predicates.empty() && bounds.empty())) return out;
    out.ident("where");
    out.append(predicates);
    if (!predicates.empty() && !ends_in_comma && !bounds.empty()) out.punct(',');
    out.append(bounds);
    return out;
}

TokenStream ImplGenerics::where_inner_implements(const TokenStream &inner,
                                                 const TokenStream &traits, TextView trait) const {
    if (!generic) return TokenStream();
    TokenStream name, bound;
    name.ident(trait);
    emit(bound, ZD_TEMPLATE("$inner : $traits :: $trait"),
         {{"inner", &inner}, {"traits", &traits}, {"trait", &name}});
    return where_clause(bound);
}

Result<void> check_const_params(const Context &cx, const Item &item, const char *derive,
                                TextView bindings) {
    for (const GenericParam &p : item.generic_params) {
        if (p.kind != ParamKind::Const || !has_word(bindings, cx.input.text(p.name.begin)))
            continue;
        return Failure{Text("`") + derive + "` cannot be derived for " +
                       cx.input.display_ident(item.name) + ": its const parameter `" +
                       cx.input.display_ident(p.name.begin) +
                       "` has the name of a variable in the generated code; rename the "
                       "parameter"};
    }
    return {};
}

Text fresh_type_param(const Context &cx, const Item &item, Range range, TextView avoid,
                      TextView base) {
    // Candidate k is `base` for 0 and `base` followed by k otherwise; one
    // pass marks the candidates that a name in scope takes, so that an item
    // with many such names costs no more than one look at each. With m names
    // one of the first m + 1 candidates is free.
    const size_t names = 1 + item.generic_params.size() + (range.end - range.begin);
    Array<bool> taken;
    taken.resize(names + 1);
    const auto mark = [&](TextView name) {
        if (name.substr(0, base.size()) != base) return;
        const TextView digits = name.substr(base.size());
        size_t k = 0;
        if (!digits.empty()) {
            if (digits[0] == '0' || digits.size() > 9) return;
            for (char c : digits) {
                if (c < '0' || c > '9') return;
                k = k * 10 + static_cast<size_t>(c - '0');
            }
        }
        if (k < taken.size()) taken[k] = true;
    };
    mark(avoid);
    for (const GenericParam &p : item.generic_params)
        if (p.kind != ParamKind::Lifetime) mark(cx.input.text(p.name.begin));
    // Every identifier in the range, inside groups too: the records are flat.
    for (uint32_t i = range.begin; i < range.end; ++i)
        if (cx.input.kind(i) == Kind::Ident || cx.input.kind(i) == Kind::RawIdent)
            mark(cx.input.text(i));
    size_t k = 0;
    while (k < taken.size() && taken[k]) ++k;
    return k == 0 ? Text(base) : base + decimal(k);
}

Result<InnerType> newtype_inner(const Context &cx, const Item &item) {
    InnerType inner;
    if (item.body != BodyKind::Struct || item.fields.list.size() != 1) return inner;
    switch (item.fields.kind) {
    case FieldsKind::Named: return Failure{named_field_failure};
    case FieldsKind::Unnamed:
        inner.found = true;
        inner.tokens.copy(cx.input, item.fields.list.front().ty);
        break;
    case FieldsKind::Unit: break;
    }
    return inner;
}

Result<NewtypeParts> newtype_parts(const Context &cx, const Item &item) {
    Result<InnerType> inner = newtype_inner(cx, item);
    if (!inner.ok()) return inner.failure();
    if (!inner->found) return Failure{newtype_only_failure};
    NewtypeParts parts;
    parts.inner = move(inner->tokens);
    parts.name.copy(item.name);
    parts.inner_range = item.fields.list.front().ty;
    parts.generics = ImplGenerics::of(item, cx.input);
    return parts;
}

Result<TokenStream> forward(const Context &cx, const Item &item, const char *trait, Template impl,
                            TextView bindings, OwnHole own) {
    const Result<NewtypeParts> parts = newtype_parts(cx, item);
    if (!parts.ok()) return parts.failure();
    const Result<ZarnTraits> traits = ZarnTraits::resolve(cx, item);
    if (!traits.ok()) return traits.failure();
    const Result<void> names = check_const_params(cx, item, trait, bindings);
    if (!names.ok()) return names.failure();
    const TokenStream where =
        parts->generics.where_inner_implements(parts->inner, traits->path, trait);
    const TokenStream own_tokens = own.make ? own.make(cx, item, *parts, *traits) : TokenStream();
    TokenStream out;
    allow_deprecated(item, out);
    emit(out, impl,
         {{"traits", &traits->path},
          {"name", &parts->name},
          {"inner", &parts->inner},
          {"impl_generics", &parts->generics.params},
          {"ty_generics", &parts->generics.args},
          {"where_clause", &where},
          {own.name, &own_tokens}});
    return ZarnTraits::wrap(*traits, move(out));
}

}  // namespace zd
