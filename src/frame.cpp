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
    const auto member = [&](size_t i, TokenStream &out) {
        if (named)
            out.copy(fields[i].name);
        else
            out.literal(decimal(i));
    };
    member(inner.field, p.field);
    p.field_ref(p.self_ref, "self");
    p.field_ref(p.other_ref, "other");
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
    // lints call redundant; one named like a const parameter or like the
    // tuple struct itself would match it.
    const TextView field_name = named ? cx.input.text(fields[inner.field].name) : TextView();
    TokenStream v;
    v.ident(fresh_type_param(cx, item, Range{item.name, item.name + 1}, field_name, "v"));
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

void NewtypeParts::field_ref(TokenStream &out, TextView var) const {
    out.punct('&');
    if (packed) out.open(Delim::Brace);
    field_of(out, var);
    if (packed) out.close();
}

namespace {

void static_lifetime(TokenStream &out, const void *) {
    out.punct('\'', true);
    out.ident("static");
}

}  // namespace

TokenStream NewtypeParts::where_forwarding(const TokenStream &traits, const FieldBounds &b,
                                           const Hole *own, size_t own_count) const {
    if (!generics.generic && !b.always) return TokenStream();
    Hole holes[8] = {{"inner", &inner}, {"traits", &traits}, {"static", nullptr, static_lifetime}};
    size_t count = 3;
    for (size_t i = 0; i < own_count && count < 8; ++i) holes[count++] = own[i];
    TokenStream bounds;
    bounds.append(inner);
    bounds.punct(':');
    emit(bounds, b.bound, holes, count);
    if (!generics.generic) {
        TokenStream out;
        out.ident("where");
        out.append(move(bounds));
        return out;
    }
    if (packed && b.copies)
        emit(bounds, ZD_TEMPLATE(", $inner : :: core :: marker :: Copy"), {{"inner", &inner}});
    // `Self` by the trait's supertraits on every generic newtype: the impl
    // then holds wherever the user's impls of them hold, however they are
    // bounded, and a use that lacks one is reported at the use.
    if (!b.supertraits.text.empty()) {
        emit(bounds, ZD_TEMPLATE(", Self :"));
        emit(bounds, b.supertraits, holes, count);
    }
    return generics.where_clause(bounds);
}

TokenStream NewtypeParts::where_forwarding(const TokenStream &traits, TextView trait,
                                           bool copies) const {
    if (!generics.generic) return TokenStream();
    TokenStream name;
    name.ident(trait);
    const Hole own{"trait", &name};
    return where_forwarding(traits, {ZD_TEMPLATE("$traits :: $trait"), {}, copies}, &own, 1);
}

Failure at_second_value_field(const Context &cx, const Item &item, Failure failure) {
    if (item.body != BodyKind::Struct) return failure;
    size_t values = 0;
    for (const Field &f : item.fields.list) {
        if (is_marker(cx.input, f.ty) || ++values < 2) continue;
        failure.start = !f.vis.empty() ? f.vis.begin : f.name != no_record ? f.name : f.ty.begin;
        uint32_t last = f.ty.begin;
        while (cx.input.next(last) < f.ty.end) last = cx.input.next(last);
        failure.end = last;
        break;
    }
    return failure;
}

Result<NewtypeParts> newtype_parts(const Context &cx, const Item &item) {
    InnerType inner = newtype_inner(cx, item);
    if (!inner.found) return at_second_value_field(cx, item, Failure{newtype_only_failure});
    return newtype_parts_of(cx, item, move(inner));
}

Result<TokenStream> forward(const Context &cx, const Item &item, const Forwarding &f) {
    const Result<NewtypeParts> parts = newtype_parts(cx, item);
    if (!parts.ok()) return parts.failure();
    const Result<ZarnTraits> traits = ZarnTraits::resolve(cx, item);
    if (!traits.ok()) return traits.failure();
    const Result<void> names = check_bindings(cx, item, f.trait, f.bindings);
    if (!names.ok()) return names.failure();
    const NewtypeParts &p = *parts;
    TokenStream trait;
    trait.ident(f.trait);
    const Hole trait_hole{"trait", &trait};
    const TokenStream where =
        p.where_forwarding(traits->path,
                           {f.bound.text.empty() ? ZD_TEMPLATE("$traits :: $trait") : f.bound,
                            f.supertraits, f.copies},
                           &trait_hole, 1);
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
    TokenStream out;
    impl_attributes(item, out);
    emit(out, f.impl, holes, count);
    return out;
}

namespace {

// The arguments of the inner call for a row's parameters (see `Method`).
void forwarded_args(TextView params, const NewtypeParts &parts, TokenStream &args) {
    bool first = true;
    while (!params.empty()) {
        const size_t comma = params.find(" , ");
        const TextView param = params.substr(0, comma);
        params = comma == TextView::npos ? TextView() : params.substr(comma + 3);
        if (!first) args.punct(',');
        first = false;
        if (param == "self") {
            parts.field_of(args, "self");
        } else if (param == "& self") {
            args.append(parts.self_ref);
        } else if (param == "& mut self") {
            args.punct('&');
            args.ident("mut");
            if (parts.packed)
                args.ident("x");
            else
                parts.field_of(args, "self");
        } else {
            const size_t colon = param.find(" : ");
            const TextView name = param.substr(0, colon), type = param.substr(colon + 3);
            if (type == "Self")
                parts.field_of(args, name);
            else if (type == "& Self")
                parts.field_ref(args, name);
            else
                args.ident(name);
        }
    }
}

// Whether a row reads the field by reference: by copy in a packed item.
bool reads_by_reference(TextView params) {
    return params.find("& self") != TextView::npos || params.find("& mut self") != TextView::npos ||
           params.find(": & Self") != TextView::npos;
}

struct TableContext {
    const MethodTable &table;
    const NewtypeParts &parts;
    const TokenStream &traits;
    const TokenStream &path;
    const TokenStream &param;
};

// Every method of the table, each from its row and its shape's template.
void table_methods(TokenStream &out, const TableContext &c) {
    const NewtypeParts &p = c.parts;
    TokenStream method, params, args, type, value;
    for (size_t i = 0; i < c.table.count; ++i) {
        const Method &m = c.table.methods[i];
        method.clear();
        params.clear();
        args.clear();
        type.clear();
        value.clear();
        method.ident(m.name);
        const Hole param_hole{"param", &c.param};
        emit(params, Template{m.params}, &param_hole, 1);
        forwarded_args(m.params, p, args);
        emit(type, Template{m.type}, &param_hole, 1);
        const Hole holes[] = {
            {"method", &method},   {"params", &params}, {"args", &args},
            {"type", &type},       {"value", &value},   {"inner", &p.inner},
            {"traits", &c.traits}, {"path", &c.path},   {"constructor", &p.constructor()}};
        const size_t count = sizeof holes / sizeof holes[0];
        switch (m.returns) {
        case Returns::Self:
            p.rebuild(value, ZD_TEMPLATE("< $inner as $traits :: $path > :: $method ( $args )"),
                      holes, count);
            emit(out, ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> Self { $value }"), holes,
                 count);
            break;
        case Returns::OptionOfSelf:
            emit(out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> "
                             ":: core :: option :: Option < Self > { "
                             "< $inner as $traits :: $path > :: $method ( $args ) "
                             ". map ( $constructor ) }"),
                 holes, count);
            break;
        case Returns::PairOfSelf:
            p.rebuild(value, ZD_TEMPLATE("x"));
            value.punct(',');
            p.rebuild(value, ZD_TEMPLATE("y"));
            emit(out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> ( Self , Self ) { "
                             "let ( x , y ) = "
                             "< $inner as $traits :: $path > :: $method ( $args ) ; "
                             "( $value ) }"),
                 holes, count);
            break;
        case Returns::SelfAndPlain:
            p.rebuild(value, ZD_TEMPLATE("x"));
            emit(out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> ( Self , $type ) { "
                             "let ( x , y ) = "
                             "< $inner as $traits :: $path > :: $method ( $args ) ; "
                             "( $value , y ) }"),
                 holes, count);
            break;
        case Returns::Plain:
            emit(out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> $type { "
                             "< $inner as $traits :: $path > :: $method ( $args ) }"),
                 holes, count);
            break;
        case Returns::Nothing:
            // A reference to a packed item's field may be unaligned: the
            // method changes a copy and writes it back.
            if (p.packed) {
                p.field_of(value, "self");
                emit(out,
                     ZD_TEMPLATE("# [ inline ] fn $method ( $params ) { "
                                 "let mut x = $value ; "
                                 "< $inner as $traits :: $path > :: $method ( $args ) ; "
                                 "$value = x ; }"),
                     holes, count);
            } else {
                emit(out,
                     ZD_TEMPLATE("# [ inline ] fn $method ( $params ) { "
                                 "< $inner as $traits :: $path > :: $method ( $args ) }"),
                     holes, count);
            }
            break;
        case Returns::Const:
            p.rebuild(value, ZD_TEMPLATE("< $inner as $traits :: $path > :: $method"), holes,
                      count);
            emit(out, ZD_TEMPLATE("const $method : Self = $value ;"), holes, count);
            break;
        }
    }
}

}  // namespace

Result<TokenStream> forward_methods(const Context &cx, const Item &item, const MethodTable &t) {
    Result<NewtypeParts> parts = newtype_parts(cx, item);
    if (!parts.ok()) return parts.failure();
    const Result<ZarnTraits> traits = ZarnTraits::resolve(cx, item);
    if (!traits.ok()) return traits.failure();
    const Result<void> names = check_bindings(cx, item, t.trait, t.bindings);
    if (!names.ok()) return names.failure();
    NewtypeParts &p = *parts;
    TokenStream param;
    if (t.param) {
        param.ident(fresh_type_param(cx, item, p.inner_range, traits->text, t.param));
        p.generics = ImplGenerics::of(item, cx.input, &param);
    }
    TokenStream path;
    const Hole param_hole{"param", &param};
    emit(path, t.path, &param_hole, 1);
    bool copies = false;
    for (size_t i = 0; i < t.count; ++i) copies = copies || reads_by_reference(t.methods[i].params);
    const Hole own[] = {{"path", &path}, param_hole};
    const TokenStream where =
        p.where_forwarding(traits->path,
                           {t.bound.text.empty() ? ZD_TEMPLATE("$traits :: $path") : t.bound,
                            t.supertraits, copies, t.param != nullptr},
                           own, 2);
    const TableContext context{t, p, traits->path, path, param};
    const auto methods = [&](TokenStream &out) { table_methods(out, context); };
    TokenStream out;
    impl_attributes(item, out);
    emit(out,
         ZD_TEMPLATE("impl $impl_generics $traits :: $path for $name $ty_generics "
                     "$where_clause { $items $methods }"),
         {{"traits", &traits->path},
          {"path", &path},
          {"name", &p.name},
          {"impl_generics", &p.generics.params},
          {"ty_generics", &p.generics.args},
          {"where_clause", &where},
          written("items", [&](TokenStream &o) { emit(o, t.items, own, 2); }),
          written("methods", methods)});
    return out;
}

}  // namespace zd
