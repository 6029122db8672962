// The expansion frame: what every expander shares (see frame.hpp).
#include <new>  // std::bad_alloc

#include "frame.hpp"
#include "unicode.hpp"
#include "utf8.hpp"

namespace zd {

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

}  // namespace

bool is_identifier(TextView text) {
    // The compiler's constructor takes its own `$crate` too.
    if (text == "$crate") return true;
    size_t p = 0;
    bool first = true;
    while (p < text.size()) {
        // Bytes that are not UTF-8 read as U+FFFD, which no identifier holds.
        size_t len;
        const uint32_t c = decode_utf8(text.data(), text.size(), p, &len);
        p += len;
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

namespace {

// Keywords that no edition lets begin a path: the strict keywords but the
// path roots `crate`, `self`, `super` and `Self`, the reserved ones, and `_`.
constexpr TextView never_a_path =
    "_ as break const continue else enum extern false fn for if impl in let loop match mod move "
    "mut pub ref return static struct trait true type unsafe use where while abstract become box "
    "do final macro override priv typeof unsized virtual yield";
// Keywords of the editions after 2015, identifiers in a 2015 crate. The
// path is written raw (`r#dyn`), which names the same crate in every
// edition, since the literal's span carries the user's edition.
constexpr TextView later_keywords = "async await dyn try gen";
// The path roots, which have no raw form.
constexpr TextView never_raw = "_ crate self super Self";

}  // namespace

bool names_a_path(TextView text, Text &ident) {
    const bool raw = text.substr(0, 2) == "r#";
    const TextView name = raw ? text.substr(2) : text;
    // `$crate` is a path root too, the compiler's own, without a raw form.
    if (!is_identifier(name) || (raw && name == "$crate")) return false;
    if (raw ? has_word(never_raw, name) : has_word(never_a_path, name)) return false;
    ident = raw || !has_word(later_keywords, name) ? Text(text) : Text("r#") + name;
    return true;
}

Failure marker_failure(const HelperAttr &at, const Text &message) {
    return Failure{message, at.pound, at.bracket};
}

const char *marker_text(Marker marker) {
    return marker == Marker::Default ? "#[zarn_traits(default)]" : "#[zarn_traits(catch_all)]";
}

Failure misplaced_marker(const Context &cx, const Item &item, const HelperAttr &at,
                         const Variant *variant) {
    const Text mark = Text("`") + marker_text(at.marker) + "`";
    const Text name = cx.input.display_ident(item.name);
    if (variant)
        return marker_failure(at, mark +
                                      " goes on the variant, not on its field: write it before `" +
                                      name + "::" + cx.input.display_ident(variant->name) + "`");
    if (item.body == BodyKind::Enum)
        return marker_failure(at, mark + " goes on a variant, not on the enum: write it before " +
                                      (at.marker == Marker::Default
                                           ? "the unit variant that other values convert to"
                                           : "the tuple variant that keeps other values"));
    return marker_failure(at, mark + " marks a variant of an enum, and `" + name + "` is " +
                                  (item.body == BodyKind::Struct ? "a struct" : "a union") +
                                  ": remove it");
}

Result<ZarnTraits> ZarnTraits::resolve(const Context &cx, const Item &item) {
    ZarnTraits traits;
    // The two words that mark a variant are a mistake on the item, whatever
    // attribute decides the path.
    for (const Attribute &attr : item.attrs) {
        const Marker m = attr.helper.marker;
        if (m == Marker::Default || m == Marker::CatchAll)
            return misplaced_marker(cx, item, attr.helper, nullptr);
    }
    for (const Attribute &attr : item.attrs) {
        if (!attr.is_zarn_traits) continue;
        // The first matching attribute alone decides.
        if (attr.form != AttrForm::NameValue || !attr.value_is_str)
            return Failure{not_a_str_failure};
        // The text is checked here by the compiler's rules, and the host's
        // constructor makes the identifier (a raw one for a text that begins
        // `r#`); the host's message for a text that fails either is the one
        // the user sees, and it quotes the text as written.
        uint32_t handle = 0;
        MessageSink message;
        const Text &text = attr.str_value;
        Text ident;
        const bool valid = names_a_path(text, ident);
        const Text &asked = valid ? ident : text;
        const bool made =
            cx.host.make_ident(cx.host.ctx, asked.data(), asked.size(), attr.str_record,
                               valid ? 1 : 0, &handle, append_to_message, &message) != 0;
        if (message.out_of_memory) throw std::bad_alloc();
        if (!made) {
            return Failure{message.text.empty() ? "`" + text + "` is not a valid identifier"
                                                : move(message.text)};
        }
        traits.path.host(handle);
        const TextView made_text = ident;
        traits.text = made_text.substr(0, 2) == "r#" ? made_text.substr(2) : made_text;
        traits.from_attribute = true;
        return traits;
    }
    // `::zarn_traits` with the call site's span, whose edition is this
    // crate's: it names the crate through the extern prelude in a user's
    // crate of every edition, 2015 included, and under `no_implicit_prelude`,
    // and diagnostics print the crate's own name.
    traits.path.punct(':', true);
    traits.path.punct(':');
    traits.path.ident("zarn_traits");
    traits.text = "zarn_traits";
    return traits;
}

void impl_attributes(const Item &item, TokenStream &out) {
    bool deprecated = false;
    for (const Attribute &a : item.attrs) deprecated = deprecated || a.is_deprecated;
    for (const Variant &v : item.variants) deprecated = deprecated || v.deprecated;
    if (deprecated || item.allows_deprecated) emit(out, ZD_TEMPLATE("# [ allow ( deprecated ) ]"));
    emit(out, ZD_TEMPLATE("# [ automatically_derived ]"));
}

ImplGenerics ImplGenerics::of(const Item &item, const Input &input, const TokenStream *own) {
    ImplGenerics g;
    if (item.generic_params.empty()) {
        if (own) {
            g.params.punct('<');
            g.params.append(*own);
            g.params.punct('>');
        }
        return g;
    }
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
    // After the item's own, const parameters included: the order of type
    // and const parameters is free.
    if (own) {
        g.params.punct(',');
        g.params.append(*own);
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

Result<void> check_bindings(const Context &cx, const Item &item, const char *derive,
                            TextView bindings) {
    const bool tuple_struct =
        item.body == BodyKind::Struct && item.fields.kind == FieldsKind::Unnamed;
    if (tuple_struct && has_word(bindings, cx.input.text(item.name))) {
        return Failure{Text("`") + derive + "` cannot be derived for " +
                       cx.input.display_ident(item.name) +
                       ": the tuple struct has the name of a variable in the generated code; "
                       "rename the struct"};
    }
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

}  // namespace zd
