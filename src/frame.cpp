// The expansion frame: what every expander shares (see frame.hpp).
#include <new>  // std::bad_alloc

#include "frame.hpp"
#include "unicode.hpp"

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
    if (deprecated || item.allows_deprecated) emit(out, ZD_TEMPLATE("# [ allow ( deprecated ) ]"));
}

void in_anonymous_const(const Hole &impls, TokenStream &out) {
    Hole hole = impls;
    hole.name = "impl";
    emit(out,
         ZD_TEMPLATE("# [ allow ( non_upper_case_globals , unused_qualifications ) ] "
                     "const _ : ( ) = { "
                     "# [ allow ( clippy :: useless_attribute ) ] "
                     "# [ allow ( rust_2018_idioms ) ] "
                     "extern crate zarn_traits as _zarn_traits ; "
                     "$impl } ;"),
         &hole, 1);
}

void ZarnTraits::wrap(const ZarnTraits &traits, const Hole &impls, TokenStream &out) {
    if (traits.from_attribute) {
        fill(impls, out);
    } else {
        in_anonymous_const(impls, out);
    }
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

namespace {

// The range without the `None` groups that span it all: a type that a
// declarative macro passed on as `$t:ty`.
Range unwrapped(const Input &in, Range r) {
    while (r.begin < r.end && in.is_group(r.begin, Delim::None) && in.next(r.begin) == r.end)
        r = Range{r.begin + 1, in.close_of(r.begin)};
    return r;
}

bool is_path_separator(const Input &in, uint32_t pos, uint32_t end) {
    return pos + 1 < end && in.is_punct(pos, ':') && in.joint(pos) && in.is_punct(pos + 1, ':');
}

// Whether the item's std derives, or our own impls beside this one, may ask
// of its type parameters more than the bound on the value field's type
// gives. The std derives bound every type parameter, so they do whenever
// the item has one that is not the field's type itself (a marker's unit, a
// parameter whose associated type the field is); in a packed item both they
// and our impls that read the field by copy ask `Copy` of it too.
bool type_params_beyond_field(const Input &in, const Item &item, Range ty) {
    const GenericParam *only = nullptr;
    for (const GenericParam &p : item.generic_params) {
        if (p.kind != ParamKind::Type) continue;
        if (only || item.repr_packed) return true;
        only = &p;
    }
    if (!only) return false;
    ty = unwrapped(in, ty);
    if (ty.end != ty.begin + 1) return true;
    const bool name = in.kind(ty.begin) == Kind::Ident || in.kind(ty.begin) == Kind::RawIdent;
    return !(name && in.text(ty.begin) == in.text(only->name.begin));
}

// The supertraits of a trait of the trait crate, as a bound on `Self`
// names them (`Sized` aside, which the bound on the field implies); empty
// for a trait without others.
Template supertraits_of(TextView trait) {
    if (trait == "Zero") return ZD_TEMPLATE(":: core :: ops :: Add < Output = Self >");
    if (trait == "One") return ZD_TEMPLATE(":: core :: ops :: Mul < Output = Self >");
    if (trait == "Zarn")
        return ZD_TEMPLATE(
            ":: core :: cmp :: PartialEq + $traits :: Zero + $traits :: One + "
            ":: core :: ops :: Add < Output = Self > + :: core :: ops :: Sub < Output = Self > + "
            ":: core :: ops :: Mul < Output = Self > + :: core :: ops :: Div < Output = Self > + "
            ":: core :: ops :: Rem < Output = Self >");
    if (trait == "Signed")
        return ZD_TEMPLATE("$traits :: Zarn + :: core :: ops :: Neg < Output = Self >");
    if (trait == "Unsigned") return ZD_TEMPLATE("$traits :: Zarn");
    if (trait == "ZarnCast") return ZD_TEMPLATE("$traits :: ToPrimitive");
    if (trait == "Float")
        return ZD_TEMPLATE(
            "$traits :: Zarn + :: core :: marker :: Copy + $traits :: ZarnCast + "
            ":: core :: cmp :: PartialOrd + :: core :: ops :: Neg < Output = Self >");
    return Template{};
}

}  // namespace

bool is_marker(const Input &in, Range ty) {
    ty = unwrapped(in, ty);
    uint32_t pos = ty.begin;
    if (is_path_separator(in, pos, ty.end)) pos += 2;
    // The path's segments up to its generic arguments: one of the four
    // spellings, each segment one identifier.
    const char *const spellings[][3] = {
        {"PhantomData", nullptr, nullptr},
        {"marker", "PhantomData", nullptr},
        {"core", "marker", "PhantomData"},
        {"std", "marker", "PhantomData"},
    };
    bool matched = false;
    for (const auto &segments : spellings) {
        uint32_t at = pos;
        bool ok = true;
        for (size_t i = 0; ok && i < 3 && segments[i]; ++i) {
            if (i > 0) {
                ok = is_path_separator(in, at, ty.end);
                at += 2;
            }
            ok = ok && at < ty.end && in.is_ident(at, segments[i]);
            ++at;
        }
        if (ok) {
            matched = true;
            pos = at;
            break;
        }
    }
    if (!matched) return false;
    if (pos == ty.end) return true;
    if (is_path_separator(in, pos, ty.end)) pos += 2;  // `PhantomData :: < T >`
    if (pos >= ty.end || !in.is_punct(pos, '<')) return false;
    // The arguments end at the `>` that closes this `<`, the type's last
    // token; the `>` of a `->` closes nothing.
    size_t depth = 0;
    for (uint32_t prev = pos; pos < ty.end; prev = pos, pos = in.next(pos)) {
        if (in.is_punct(pos, '<')) {
            ++depth;
        } else if (in.is_punct(pos, '>') && !(in.is_punct(prev, '-') && in.joint(prev))) {
            if (--depth == 0) return in.next(pos) == ty.end;
        }
    }
    return false;
}

InnerType newtype_inner(const Context &cx, const Item &item) {
    InnerType inner;
    if (item.body != BodyKind::Struct || item.fields.kind == FieldsKind::Unit) return inner;
    const Array<Field> &fields = item.fields.list;
    if (fields.empty()) return inner;
    // The only field, marker or not; else the one field that is not a
    // marker, if there is exactly one.
    size_t value = 0;
    if (fields.size() > 1) {
        value = fields.size();
        for (size_t i = 0; i < fields.size(); ++i) {
            if (is_marker(cx.input, fields[i].ty)) continue;
            if (value != fields.size()) return inner;
            value = i;
        }
        if (value == fields.size()) return inner;
    }
    inner.found = true;
    inner.field = value;
    inner.tokens.copy(cx.input, fields[value].ty);
    return inner;
}

NewtypeParts newtype_parts_of(const Context &cx, const Item &item, InnerType &&inner) {
    NewtypeParts p;
    const Array<Field> &fields = item.fields.list;
    const bool named = item.fields.kind == FieldsKind::Named;
    p.name.copy(item.name);
    p.inner = move(inner.tokens);
    p.inner_range = fields[inner.field].ty;
    p.generics = ImplGenerics::of(item, cx.input);
    p.plain = !named && fields.size() == 1;
    p.packed = item.repr_packed;
    p.bound_self = type_params_beyond_field(cx.input, item, p.inner_range);
    const auto member = [&](size_t i, TokenStream &out) {
        if (named)
            out.copy(fields[i].name);
        else
            out.literal(decimal(i));
    };
    member(inner.field, p.field);
    const auto reference = [&p](TokenStream &ref, TextView var) {
        ref.punct('&');
        if (p.packed) ref.open(Delim::Brace);
        p.field_of(ref, var);
        if (p.packed) ref.close();
    };
    reference(p.self_ref, "self");
    reference(p.other_ref, "other");
    if (p.plain) return p;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i == inner.field) continue;
        TokenStream &side = i < inner.field ? p.before : p.after;
        if (i > inner.field) side.punct(',');
        member(i, side);
        emit(side, ZD_TEMPLATE(": :: core :: marker :: PhantomData"));
        if (i < inner.field) side.punct(',');
    }
    // A variable named like the value field would make `f : f`, which
    // lints call redundant; one named like a const parameter would match it.
    const TextView field_name = named ? cx.input.text(fields[inner.field].name) : TextView();
    TokenStream v;
    v.ident(fresh_type_param(cx, item, Range{}, field_name, "v"));
    emit(p.closure, ZD_TEMPLATE("| $v | Self { $before $field : $v $after }"),
         {{"v", &v}, {"before", &p.before}, {"field", &p.field}, {"after", &p.after}});
    return p;
}

void NewtypeParts::rebuild(TokenStream &out, Template value, const Hole *holes,
                           size_t count) const {
    // Written around the value in place, without a stream of its own: the
    // forwarding derives rebuild in most of their methods.
    if (plain) {
        out.append(name);
        out.open(Delim::Paren);
        emit(out, value, holes, count);
        out.close();
        return;
    }
    out.ident("Self");
    out.open(Delim::Brace);
    out.append(before);
    out.append(field);
    out.punct(':');
    emit(out, value, holes, count);
    out.append(after);
    out.close();
}

void NewtypeParts::field_of(TokenStream &out, TextView var) const {
    out.ident(var);
    out.punct('.');
    out.append(field);
}

TokenStream NewtypeParts::where_forwarding(const TokenStream &traits, TextView trait,
                                           bool copies) const {
    if (!generics.generic) return TokenStream();
    TokenStream name, bounds;
    name.ident(trait);
    emit(bounds, ZD_TEMPLATE("$inner : $traits :: $trait"),
         {{"inner", &inner}, {"traits", &traits}, {"trait", &name}});
    if (packed && copies)
        emit(bounds, ZD_TEMPLATE(", $inner : :: core :: marker :: Copy"), {{"inner", &inner}});
    const Template supertraits = supertraits_of(trait);
    if (bound_self && !supertraits.text.empty()) {
        emit(bounds, ZD_TEMPLATE(", Self :"));
        emit(bounds, supertraits, {{"traits", &traits}});
    }
    return generics.where_clause(bounds);
}

Result<NewtypeParts> newtype_parts(const Context &cx, const Item &item) {
    InnerType inner = newtype_inner(cx, item);
    if (!inner.found) return Failure{newtype_only_failure};
    return newtype_parts_of(cx, item, move(inner));
}

Result<TokenStream> forward(const Context &cx, const Item &item, const Forwarding &f) {
    const Result<NewtypeParts> parts = newtype_parts(cx, item);
    if (!parts.ok()) return parts.failure();
    const Result<ZarnTraits> traits = ZarnTraits::resolve(cx, item);
    if (!traits.ok()) return traits.failure();
    const Result<void> names = check_const_params(cx, item, f.trait, f.bindings);
    if (!names.ok()) return names.failure();
    const NewtypeParts &p = *parts;
    const TokenStream where = p.where_forwarding(traits->path, f.trait, f.copies);
    TokenStream own[3];
    Hole holes[12] = {
        {"traits", &traits->path},
        {"name", &p.name},
        {"inner", &p.inner},
        {"impl_generics", &p.generics.params},
        {"ty_generics", &p.generics.args},
        {"where_clause", &where},
        {"self_ref", &p.self_ref},
        {"other_ref", &p.other_ref},
        {"constructor", &p.constructor()},
    };
    size_t count = 9;
    for (size_t i = 0; i < 3 && f.own[i].make; ++i) {
        own[i] = f.own[i].make(cx, item, p, *traits);
        holes[count++] = Hole{f.own[i].name, &own[i]};
    }
    const auto impl = [&](TokenStream &out) {
        allow_deprecated(item, out);
        emit(out, f.impl, holes, count);
    };
    TokenStream out;
    ZarnTraits::wrap(*traits, written("impl", impl), out);
    return out;
}

}  // namespace zd
