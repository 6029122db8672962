// The conversion derives: FromPrimitive and ToPrimitive for newtypes and
// field-less enums, ZarnCast for newtypes.
#include "discriminants.hpp"
#include "expanders.hpp"

namespace zd {
namespace {

// The fourteen primitive types, in the order their methods are emitted.
constexpr const char *primitives[] = {
    "i64",   "u64", "isize", "i8",  "i16",  "i32", "i128",
    "usize", "u8",  "u16",   "u32", "u128", "f32", "f64",
};

TokenStream ident_stream(TextView text) {
    TokenStream s;
    s.ident(text);
    return s;
}

// The enum as its clauses name it: `Name`, or `Name :: < args >` for a
// generic enum, whose arguments a bare `Name :: Variant` leaves uninferred.
TokenStream enum_path(const Item &item, const ImplGenerics &generics) {
    TokenStream path = copy_of(item.name);
    if (generics.generic) {
        path.punct(':', true);
        path.punct(':');
        path.append(generics.args);
    }
    return path;
}

// The failure for the first variant, in declaration order, that has
// fields; checked before any output is built, so that such a variant leaves
// nothing behind.
Result<void> check_unit_variants(const Context &cx, const Item &item, const char *trait) {
    for (const Variant &v : item.variants) {
        if (v.fields.kind == FieldsKind::Unit) continue;
        return Failure{Text("`") + trait + "` can be applied only to unitary enums and newtypes, " +
                       cx.input.display_ident(item.name) + "::" + cx.input.display_ident(v.name) +
                       " is either struct or tuple"};
    }
    return {};
}

// An enum whose variants' markers open it to values that no discriminant
// equals: through its default variant, or through its catch-all variant,
// which keeps the value in its one integer field. An enum without either
// is closed, as an enum without markers always was.
struct OpenEnum {
    const Variant *default_variant = nullptr;
    const Variant *catch_all = nullptr;
    Range field;  // the catch-all's field type, without `None` groups
};

// The type's tokens without the `None` groups of a macro's fragment.
Range without_none_groups(const Input &in, Range r) {
    while (r.begin < r.end && in.is_group(r.begin, Delim::None) && in.next(r.begin) == r.end)
        r = Range{r.begin + 1, in.close_of(r.begin)};
    return r;
}

// Whether the type's tokens name a primitive integer type: `u8`, or the
// paths that name it whatever is in scope, `core::primitive::u8` and
// `std::primitive::u8`, with or without a leading `::`.
bool is_integer_path(const Input &in, Range ty) {
    uint32_t pos = ty.begin;
    const auto path_sep = [&](uint32_t i) {
        return i + 1 < ty.end && in.is_punct(i, ':') && in.joint(i) && in.is_punct(i + 1, ':');
    };
    if (ty.end - ty.begin > 1) {
        if (path_sep(pos)) pos += 2;
        if (!(pos < ty.end && (in.is_ident(pos, "core") || in.is_ident(pos, "std")) &&
              path_sep(pos + 1) && pos + 3 < ty.end && in.is_ident(pos + 3, "primitive") &&
              path_sep(pos + 4)))
            return false;
        pos += 6;
    }
    return pos + 1 == ty.end && in.kind(pos) == Kind::Ident && is_integer_type(in.text(pos));
}

Text variant_path(const Context &cx, const Item &item, const Variant &v) {
    return cx.input.display_ident(item.name) + "::" + cx.input.display_ident(v.name);
}

// The failure for a `catch_all` on a variant that cannot hold the value,
// or none when its one field is a primitive integer type.
Result<void> check_catch_all(const Context &cx, const Item &item, const Variant &v,
                             const HelperAttr &at, Range &field) {
    const Text start = Text("`#[zarn_traits(catch_all)]` goes on a tuple variant with one field "
                            "of a primitive integer type, such as `Other(u32)`, and `") +
                       variant_path(cx, item, v) + "`";
    const Fields &f = v.fields;
    if (f.kind == FieldsKind::Unit)
        return marker_failure(at, start + " has no field: give it one, or mark a unit variant "
                                          "`#[zarn_traits(default)]` to convert other values "
                                          "to it");
    if (f.kind == FieldsKind::Named)
        return marker_failure(at, start + " has named fields: write it as a tuple variant");
    if (f.list.size() != 1)
        return marker_failure(at, start + " has " + decimal(f.list.size()) +
                                      (f.list.size() == 1 ? " field" : " fields") +
                                      ": give it exactly one");
    field = without_none_groups(cx.input, f.list[0].ty);
    if (!is_integer_path(cx.input, field))
        return marker_failure(at, start + " has a field of another type: make it one of `u8`, "
                                          "`u16`, `u32`, `u64`, `u128`, `usize`, `i8`, `i16`, "
                                          "`i32`, `i64`, `i128` or `isize`");
    return {};
}

// Reads the variants' `zarn_traits` attributes, each checked where it
// stands: one word, `default` on a unit variant or `catch_all` on a variant
// that can hold the value, one of them on one variant of the enum; every
// other variant of an open enum with a catch-all is a unit variant. An
// enum without markers is left to the closed form's own check.
Result<OpenEnum> read_open_enum(const Context &cx, const Item &item) {
    OpenEnum open;
    const Variant *marked = nullptr;  // the variant of the first mark
    Marker marked_as = Marker::None;
    for (const Variant &v : item.variants) {
        for (const Field &f : v.fields.list)
            if (f.marked.pound != no_record) return misplaced_marker(cx, item, f.marked, &v);
        for (const HelperAttr *h : {&v.helper, &v.second}) {
            if (h->marker != Marker::Other) continue;
            const bool one_word = h->word != no_record;
            return marker_failure(
                *h, (one_word ? "unknown word `" + cx.input.display_ident(h->word) +
                                    "` in `zarn_traits`: "
                              : Text("a `zarn_traits` attribute on a variant takes one word: ")) +
                        "write `#[zarn_traits(default)]` on the unit variant that other values "
                        "convert to, or `#[zarn_traits(catch_all)]` on the variant that keeps "
                        "them");
        }
        for (const HelperAttr *h : {&v.helper, &v.second}) {
            if (h->marker == Marker::None) continue;
            if (marked) {
                const Text other = variant_path(cx, item, *marked);
                if (marked_as == h->marker)
                    return marker_failure(
                        *h, Text("`") + other + "` is already " +
                                (h->marker == Marker::Default ? "the default" : "the catch-all") +
                                " variant: an enum has one; remove one of the two marks");
                return marker_failure(*h, Text("`") + other + "` is already marked `" +
                                              marker_text(marked_as) +
                                              "`: an enum takes a default variant or a catch-all "
                                              "variant, not both; remove one of the two marks");
            }
            marked = &v;
            marked_as = h->marker;
            if (h->marker == Marker::Default) {
                if (v.fields.kind != FieldsKind::Unit)
                    return marker_failure(*h, Text("`#[zarn_traits(default)]` goes on a unit "
                                                   "variant, and `") +
                                                  variant_path(cx, item, v) +
                                                  "` has fields: mark a variant without fields, "
                                                  "or keep the value with "
                                                  "`#[zarn_traits(catch_all)]` on a variant "
                                                  "with one integer field");
                open.default_variant = &v;
            } else {
                const Result<void> holds = check_catch_all(cx, item, v, *h, open.field);
                if (!holds.ok()) return holds.failure();
                open.catch_all = &v;
            }
        }
    }
    if (!open.catch_all) return open;
    for (const Variant &v : item.variants) {
        if (&v == open.catch_all || v.fields.kind == FieldsKind::Unit) continue;
        return Failure{
            Text("`") + variant_path(cx, item, v) + "` has fields: beside the catch-all variant `" +
                variant_path(cx, item, *open.catch_all) + "`, every variant must be a unit variant",
            v.name, v.name};
    }
    return open;
}

Failure neither_failure(const Context &cx, const Item &item, const char *trait) {
    return Failure{Text("`") + trait + "` can be applied only to enums and newtypes, " +
                   cx.input.display_ident(item.name) + " is neither"};
}

// What sets the two conversion derives apart.
struct Conversion {
    const char *trait;
    const char *method_prefix;  // "from_" or "to_"
    Template method;            // one newtype method, holes $method, $prim, $self_ref, $constructor
    Template impl;              // the newtype impl around $methods
    // The variable each form's code binds, "" for none.
    const char *newtype_binding;
    const char *enum_binding;
    // Writes the enum form's impl into `out`; a failure, before anything is
    // written, for a variant with fields.
    Result<void> (*enum_form)(const Context &, const Item &, const TokenStream &traits,
                              const ImplGenerics &generics, TokenStream &out);
};

// The newtype form: one forwarding method per primitive, in table order. A
// generic newtype converts where its value field's type does.
void newtype_form(const Conversion &c, const NewtypeParts &p, const TokenStream &traits,
                  TokenStream &out) {
    const auto methods = [&](TokenStream &impl) {
        for (const char *prim : primitives) {
            const TokenStream m = ident_stream(Text(c.method_prefix) + prim);
            const TokenStream t = ident_stream(prim);
            emit(impl, c.method,
                 {{"method", &m},
                  {"prim", &t},
                  {"inner", &p.inner},
                  {"traits", &traits},
                  {"self_ref", &p.self_ref},
                  {"constructor", &p.constructor()}});
        }
    };
    // Only ToPrimitive reads the field, by reference.
    const bool copies = TextView(c.method_prefix) == "to_";
    const TokenStream where = p.where_forwarding(traits, c.trait, copies);
    emit(out, c.impl,
         {{"traits", &traits},
          {"name", &p.name},
          written("methods", methods),
          {"impl_generics", &p.generics.params},
          {"ty_generics", &p.generics.args},
          {"where_clause", &where}});
}

// The shared steps of the two conversion derives: the trait-crate path
// first, then the shape, then the names the code binds, then one of the two
// forms.
Result<TokenStream> conversion(const Context &cx, const Item &item, const Conversion &c) {
    const Result<ZarnTraits> traits = ZarnTraits::resolve(cx, item);
    if (!traits.ok()) return traits.failure();
    // A variant's marker on a struct's field.
    if (item.body != BodyKind::Enum)
        for (const Field &f : item.fields.list)
            if (f.marked.pound != no_record) return misplaced_marker(cx, item, f.marked, nullptr);
    const ImplGenerics generics = ImplGenerics::of(item, cx.input);
    InnerType inner = newtype_inner(cx, item);
    // Read before the newtype form moves `inner` into the newtype's parts.
    const bool newtype = inner.found;
    if (newtype) {
        const Result<void> names = check_bindings(cx, item, c.trait, c.newtype_binding);
        if (!names.ok()) return names.failure();
    } else if (item.body != BodyKind::Enum) {
        return at_second_value_field(cx, item, neither_failure(cx, item, c.trait));
    }
    // The enum form fails, if at all, before it writes, and its names are
    // checked after it.
    TokenStream out;
    impl_attributes(item, out);
    if (newtype) {
        newtype_form(c, newtype_parts_of(cx, item, move(inner)), traits->path, out);
    } else {
        const Result<void> form = c.enum_form(cx, item, traits->path, generics, out);
        if (!form.ok()) return form.failure();
    }
    if (!newtype) {
        const Result<void> names = check_bindings(cx, item, c.trait, c.enum_binding);
        if (!names.ok()) return names.failure();
    }
    return out;
}

// The integer type in which an enum form compares discriminants: one that
// holds every value of the enum's repr, so that `Name :: Variant as P` is
// the discriminant itself. A signed repr (or none, which is `isize`) up to
// 64 bits compares in `i64`, an unsigned one in `u64`, a 128-bit repr in
// itself.
struct Discriminants {
    const char *primary;  // the type P, whose method holds the variants
    bool wide;            // P is 128 bits wide
};

Discriminants discriminants_of(const Context &cx, const Item &item) {
    if (item.repr_int == no_record) return {"i64", false};
    const TextView repr = cx.input.text(item.repr_int);
    if (repr == "i128") return {"i128", true};
    if (repr == "u128") return {"u128", true};
    return {repr[0] == 'u' ? "u64" : "i64", false};
}

// The methods an enum form implements, in table order: `i64` and `u64`,
// which the trait requires, and for a 128-bit repr also the 128-bit and
// float methods, whose defaults see only values that fit 64 bits.
constexpr const char *enum_form_types[] = {"i64", "u64", "i128", "u128", "f32", "f64"};

// Methods that an enum form writes in place of the ones it writes for
// every enum: `replaced[k]`, where not empty, for the method of
// `enum_form_types[k]`, and `after` after all of them.
struct NarrowForms {
    TokenStream replaced[6];
    TokenStream after;
};

// What sets the two enum forms' methods apart.
struct EnumMethods {
    const char *trait;
    const char *prefix;  // "from_" or "to_"
    Template primary;    // the method of the primary type, around $body
    Template through;    // any other: converts through the primary type's own
                         // implementation and `$through`, the primary method
    // The other method of the 64-bit pair (`from_i64` of a `u64` primary
    // type, `from_u64` of an `i64` one) when it may reach the primary
    // method through a cast `n as P` (see `casts_to_primary`); empty text
    // for `through`.
    Template cast = Template{TextView()};
    // Written after the wide methods: the closed form's method of a
    // one-byte repr (`from_u8`, `from_i8`), or none.
    const TokenStream *narrow = nullptr;
    // FromPrimitive's methods of the types that may hold no discriminant
    // (`narrow_forms`), or none.
    const NarrowForms *forms = nullptr;
};

// The impl of an enum form: the method of the primary type holds `body`
// (a hole named "body"), every other converts through it. The methods are
// written straight into the impl, and the body into its method.
void enum_impl(const Item &item, const ImplGenerics &generics, const TokenStream &traits,
               const Discriminants &d, const EnumMethods &m, const Hole &body,
               const TokenStream &param, TokenStream &out, std::initializer_list<Hole> extra = {}) {
    const TokenStream primary = ident_stream(d.primary);
    const TokenStream through = ident_stream(Text(m.prefix) + d.primary);
    const auto methods = [&](TokenStream &impl) {
        for (size_t k = 0; k < (d.wide ? 6u : 2u); ++k) {
            const char *type = enum_form_types[k];
            const TokenStream prim = ident_stream(type);
            const TokenStream method = ident_stream(Text(m.prefix) + type);
            Hole holes[10] = {
                {"method", &method},   {"prim", &prim},     {"param", &param},     body,
                {"primary", &primary}, {"traits", &traits}, {"through", &through},
            };
            size_t count = 7;
            for (const Hole &h : extra) holes[count++] = h;
            const bool is_primary = TextView(type) == d.primary;
            if (!is_primary && m.forms && !m.forms->replaced[k].empty()) {
                impl.append(m.forms->replaced[k]);
                continue;
            }
            const bool cast = !is_primary && k < 2 && m.cast.text.size() != 0;
            emit(impl, is_primary ? m.primary : cast ? m.cast : m.through, holes, count);
        }
        if (m.narrow) impl.append(*m.narrow);
        if (m.forms) impl.append(m.forms->after);
    };
    const TokenStream name = copy_of(item.name);
    const TokenStream trait = ident_stream(m.trait);
    const TokenStream where = generics.where_clause(TokenStream());
    emit(out,
         ZD_TEMPLATE("impl $impl_generics $traits :: $trait for $name $ty_generics "
                     "$where_clause { $methods }"),
         {{"traits", &traits},
          {"trait", &trait},
          {"name", &name},
          written("methods", methods),
          {"impl_generics", &generics.params},
          {"ty_generics", &generics.args},
          {"where_clause", &where}});
}

// Whether the other method of the 64-bit pair may hand its value to the
// primary method as `n as P`, with no conversion of its own: when every
// discriminant is known and lies in `0 ..= i64::MAX`. A value that the
// conversion would refuse then casts to one that no discriminant equals (a
// negative `i64` to a `u64` of at least 2^63, a `u64` above `i64::MAX` to a
// negative `i64`), so the match answers it as it answers any value without
// a variant, and the optimiser no longer keeps a sign test that the match's
// own range check implies. Not for a 128-bit primary type, whose methods
// are not that pair.
bool casts_to_primary(const Discriminants &d, const Array<Discriminant> &ds) {
    if (TextView(d.primary) != "i64" && TextView(d.primary) != "u64") return false;
    for (const Discriminant &x : ds)
        if (!x.known || x.value.negative || x.value.magnitude.high != 0 ||
            x.value.magnitude.low > uint64_t(INT64_MAX))
            return false;
    return true;
}

// The other method of the 64-bit pair when `casts_to_primary` holds.
Template cast_to_primary() {
    return ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                       ":: core :: option :: Option < Self > { "
                       "< Self as $traits :: FromPrimitive > :: $through ( n as $primary ) }");
}

// The body of the method that holds the variants of FromPrimitive's enum
// form: one `match` on the value, each variant's discriminant a pattern,
// which the optimiser makes into what it makes of a hand-written `match`
// (a range check, a jump table, a binary search). A discriminant that the
// derive reads (discriminants.hpp) is a literal pattern; any other is a
// constant `Name :: Variant as P` of the method, named with a prefix that
// no name of the item extends. The compiler keeps the discriminants
// distinct, so no pattern is unreachable. A generic enum cannot name itself
// in a constant of its method, so there each discriminant the derive does
// not read is compared in a guard after the literal arms. `otherwise` is
// the `_` arm's value, for a value that no discriminant equals: a `return`
// of `None`, or the default variant.
void from_primitive_body(TokenStream &body, const Context &cx, const Item &item,
                         const ImplGenerics &generics, const Array<Discriminant> &ds,
                         const TokenStream &primary, const TokenStream &otherwise,
                         bool exhaustive = false) {
    if (item.variants.empty()) {
        emit(body, ZD_TEMPLATE("{ :: core :: option :: Option :: None }"));
        return;
    }
    const TokenStream path = enum_path(item, generics);
    bool symbolic = false;
    for (const Discriminant &d : ds) symbolic = symbolic || !d.known;
    const Text prefix = symbolic ? discriminant_const_prefix(cx.input, "D") : Text();
    // Appends `tpl` for the variants `which` selects, in declaration order,
    // with the pattern that stands for each: its value or its constant.
    enum class Which { All, Known, Symbolic };
    const auto each = [&](TokenStream &out, Template tpl, Which which) {
        RepeatedTemplate repeated(out, tpl, {{"name", &path}, {"primary", &primary}},
                                  {"variant", "pattern"});
        TokenStream variant, pattern;
        char digits[24];
        for (size_t k = 0; k < ds.size(); ++k) {
            if (which != Which::All && ds[k].known != (which == Which::Known)) continue;
            variant.clear();
            variant.copy(item.variants[k].name);
            pattern.clear();
            if (ds[k].known)
                append_value(pattern, ds[k].value);
            else
                pattern.ident(prefix + decimal(k, digits));
            repeated.append({&variant, &pattern});
        }
    };
    const Template arm = ZD_TEMPLATE("$pattern => $name :: $variant ,");
    const auto declarations = [&](TokenStream &out) {
        if (symbolic && !generics.generic)
            each(out, ZD_TEMPLATE("const $pattern : $primary = $name :: $variant as $primary ;"),
                 Which::Symbolic);
    };
    const auto arms = [&](TokenStream &out) {
        if (!generics.generic) {
            each(out, arm, Which::All);
            return;
        }
        each(out, arm, Which::Known);
        each(out, ZD_TEMPLATE("_ if n == $name :: $variant as $primary => $name :: $variant ,"),
             Which::Symbolic);
    };
    emit(body,
         exhaustive ? ZD_TEMPLATE("$declarations :: core :: option :: Option :: Some ( match n { "
                                  "$arms } )")
                    : ZD_TEMPLATE("$declarations :: core :: option :: Option :: Some ( match n { "
                                  "$arms _ => $otherwise , } )"),
         {written("declarations", declarations), written("arms", arms), {"otherwise", &otherwise}});
}

// The closed form's method of a one-byte repr, `from_u8` or `from_i8`,
// when the derive reads every discriminant: a `match` of its own on the
// byte, as a hand-written one is, in place of the trait's default, which
// widens the byte and calls the wide method, a `match` too large to be
// inlined at a few hundred arms. A repr of 256 variants is exhaustive and
// has no `_` arm. None for any other enum (the wide match of a wider repr
// is where its compile time goes, and is not copied).
bool narrow_method(const Context &cx, const Item &item, const ImplGenerics &generics,
                   const Array<Discriminant> &ds, const TokenStream &otherwise, TokenStream &out) {
    if (item.repr_int == no_record || item.variants.empty()) return false;
    const TextView repr = cx.input.text(item.repr_int);
    if (repr != "u8" && repr != "i8") return false;
    for (const Discriminant &x : ds)
        if (!x.known) return false;
    const TokenStream type = ident_stream(repr);
    const TokenStream method = ident_stream(Text("from_") + repr);
    const bool exhaustive = item.variants.size() == 256;
    const auto body = [&](TokenStream &m) {
        from_primitive_body(m, cx, item, generics, ds, type, otherwise, exhaustive);
    };
    emit(out,
         ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                     ":: core :: option :: Option < Self > { $body }"),
         {{"method", &method}, {"prim", &type}, written("body", body)});
    return true;
}

// The integer types of FromPrimitive's methods, in table order, each with
// its range; `isize` and `usize` at their widest, 64 bits, so that a value
// outside that range is outside it on every target.
struct IntegerType {
    const char *name;
    bool is_signed;
    unsigned bits;
};
constexpr IntegerType integer_types[] = {
    {"i64", true, 64}, {"u64", false, 64}, {"isize", true, 64}, {"i8", true, 8},
    {"i16", true, 16}, {"i32", true, 32},  {"i128", true, 128}, {"usize", false, 64},
    {"u8", false, 8},  {"u16", false, 16}, {"u32", false, 32},  {"u128", false, 128},
};

// Whether a type holds a discriminant of the enum: surely (its range holds
// the repr's, or a discriminant that the derive reads lies in it), surely
// not (the derive reads every discriminant and none lies in it), or not
// known to the derive (only a symbolic one might).
enum class Holds { Some, None, Unknown };

Holds holds(const IntegerType &t, const DiscriminantType &repr, const Array<Discriminant> &ds) {
    const bool holds_repr =
        t.is_signed == repr.is_signed ? t.bits >= repr.bits : t.is_signed && t.bits > repr.bits;
    if (holds_repr) return Holds::Some;
    bool symbolic = false;
    for (const Discriminant &x : ds) {
        if (!x.known)
            symbolic = true;
        else if (fits(x.value, t.is_signed, t.bits))
            return Holds::Some;
    }
    return symbolic ? Holds::Unknown : Holds::None;
}

// FromPrimitive's methods, in the closed and default forms, of the integer
// types that hold no discriminant. Each answers `miss` (`None`, or the
// default variant) for every value of its type, as the method it replaces
// does after a `match` that no such value reaches: the trait's default and
// the wide methods reach that `match` through a call that the optimiser
// does not inline at a few hundred arms, so it does not see that the
// answer is the same for every value, as it does in a hand-written method
// that names no variant.
//
// Where the derive reads every discriminant, it knows the types that hold
// none: `fn from_u8 ( _ : u8 ) -> Option < Self > { None }`. Where only
// symbolic ones might lie in `u8`, the compiler tells: `from_u8` holds a
// constant array of their values and a constant that says whether one of
// them lies in `0 ..= 255`, both evaluated at compile time, and answers
// `miss` if none does, else casts the byte to the primary type for its
// method; the optimiser keeps only the branch taken. The array costs the
// compile its variants' casts once more (docs/large-enums.md), so the
// other types keep the trait's path; and not in a generic enum, whose
// method cannot name it in a constant, nor with a 128-bit primary type.
//
// `loop_methods` is the count of `enum_form_types` that the impl writes
// itself (2 or 6). The repr's own type holds every discriminant, so no
// method here is the byte's own match of a one-byte repr.
void narrow_forms(const Context &cx, const Item &item, const ImplGenerics &generics,
                  const TokenStream &traits, const char *primary, const Array<Discriminant> &ds,
                  const TokenStream &miss, size_t loop_methods, NarrowForms &out) {
    if (item.variants.empty()) return;
    const DiscriminantType repr = discriminant_type(cx.input, item);
    for (const IntegerType &t : integer_types) {
        if (TextView(t.name) == primary) continue;
        size_t k = 0;
        while (k < loop_methods && TextView(enum_form_types[k]) != t.name) ++k;
        TokenStream &method_out = k < loop_methods ? out.replaced[k] : out.after;
        const Holds h = holds(t, repr, ds);
        const TokenStream method = ident_stream(Text("from_") + t.name);
        const TokenStream prim = ident_stream(t.name);
        if (h == Holds::None) {
            emit(method_out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( _ : $prim ) -> "
                             ":: core :: option :: Option < Self > { $miss }"),
                 {{"method", &method}, {"prim", &prim}, {"miss", &miss}});
            continue;
        }
        if (h == Holds::Some || TextView(t.name) != "u8" || generics.generic ||
            (TextView(primary) != "i64" && TextView(primary) != "u64"))
            continue;
        const TokenStream primary_type = ident_stream(primary);
        const TokenStream through = ident_stream(Text("from_") + primary);
        const TokenStream path = enum_path(item, generics);
        size_t count = 0;
        for (const Discriminant &x : ds) count += x.known ? 0 : 1;
        char digits[24];
        TokenStream count_literal;
        count_literal.literal(decimal(count, digits));
        const auto values = [&](TokenStream &list) {
            RepeatedTemplate each(list, ZD_TEMPLATE("$name :: $variant as $primary ,"),
                                  {{"name", &path}, {"primary", &primary_type}}, {"variant"});
            TokenStream variant;
            for (size_t i = 0; i < ds.size(); ++i) {
                if (ds[i].known) continue;
                variant.clear();
                variant.copy(item.variants[i].name);
                each.append({&variant});
            }
        };
        // A value lies in `0 ..= 255` if the cast to `u8` and back keeps it.
        emit(method_out,
             ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                         ":: core :: option :: Option < Self > { "
                         "const VALUES : [ $primary ; $count ] = [ $values ] ; "
                         "const FITS : bool = { let mut n = 0 ; loop { "
                         "if n == $count { break false ; } "
                         "if VALUES [ n ] as $prim as $primary == VALUES [ n ] { break true ; } "
                         "n += 1 ; } } ; "
                         "if FITS { < Self as $traits :: FromPrimitive > :: $through "
                         "( n as $primary ) } else { $miss } }"),
             {{"method", &method},
              {"prim", &prim},
              {"primary", &primary_type},
              {"count", &count_literal},
              written("values", values),
              {"traits", &traits},
              {"through", &through},
              {"miss", &miss}});
    }
}

// The open forms' FromPrimitive methods: all six of the wide set, for
// every repr, since the trait's defaults for the 128-bit and float methods
// answer `None` for what `from_i64` and `from_u64` cannot see, where an
// open enum answers `Some`. The method of the primary type holds the
// variants; every other takes its input to the primary type by the
// primary type's own conversion (floats truncated toward zero) and, where
// that fails, answers with `$miss`, what the enum gives for a value that no
// discriminant can equal.
void from_primitive_open(const Item &item, const ImplGenerics &generics, const TokenStream &traits,
                         const Discriminants &narrow, const Hole &body, const TokenStream &miss,
                         bool cast, TokenStream &out, const NarrowForms *forms = nullptr) {
    const Discriminants d{narrow.primary, true};
    EnumMethods m{
        "FromPrimitive",
        "from_",
        ZD_TEMPLATE("# [ inline ] "
                    "fn $method ( $param : $prim ) -> :: core :: option :: Option < Self > { "
                    "$body }"),
        ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                    ":: core :: option :: Option < Self > { "
                    "match < $primary as $traits :: FromPrimitive > :: $method ( n ) { "
                    ":: core :: option :: Option :: Some ( n ) => "
                    "< Self as $traits :: FromPrimitive > :: $through ( n ) , "
                    ":: core :: option :: Option :: None => $miss , } }"),
        cast ? cast_to_primary() : Template{TextView()},
    };
    m.forms = forms;
    const TokenStream param = ident_stream("n");
    enum_impl(item, generics, traits, d, m, body, param, out, {{"miss", &miss}});
}

// FromPrimitive of an enum with a default variant: the closed form's
// lookup, with the default where the closed form answers `None`.
void from_primitive_default(const Context &cx, const Item &item, const OpenEnum &open,
                            const TokenStream &traits, const ImplGenerics &generics,
                            TokenStream &out) {
    const Discriminants d = discriminants_of(cx, item);
    const TokenStream primary = ident_stream(d.primary);
    const TokenStream path = enum_path(item, generics);
    const TokenStream variant = copy_of(open.default_variant->name);
    TokenStream otherwise, miss;
    emit(otherwise, ZD_TEMPLATE("$name :: $variant"), {{"name", &path}, {"variant", &variant}});
    emit(miss, ZD_TEMPLATE(":: core :: option :: Option :: Some ( $otherwise )"),
         {{"otherwise", &otherwise}});
    const Array<Discriminant> ds =
        read_discriminants(cx.input, item, discriminant_type(cx.input, item));
    const auto body = [&](TokenStream &method) {
        from_primitive_body(method, cx, item, generics, ds, primary, otherwise);
    };
    // The default answers a value that the conversion refuses as it
    // answers one that matches no discriminant, so the cast keeps it too,
    // and so do the methods of the types that hold no discriminant.
    NarrowForms forms;
    narrow_forms(cx, item, generics, traits, d.primary, ds, miss, 6, forms);
    from_primitive_open(item, generics, traits, d, written("body", body), miss,
                        casts_to_primary(d, ds), out, &forms);
}

// The discriminants in an enum with a catch-all, on which `as` is not
// allowed: of the unit variants, and with `catch_all_too` of the catch-all
// as well. A known one is a literal of the primary type P; a symbolic one a
// constant of the method, `const D5 : P = R3 as P + 2 ;`, from the written
// expression in a constant of the repr's type, `const R3 : Repr = expr ;`,
// where the compiler evaluates it as it does the discriminant itself. The
// prefixes keep both names apart from every identifier of the item.
struct CatchAllValues {
    Array<Discriminant> list;
    DiscriminantType repr;
    bool catch_all_too;
    Text value_prefix, written_prefix;
    bool symbolic = false;  // a discriminant is a constant

    CatchAllValues(const Context &cx, const Item &item, bool catch_all_too)
        : list(read_discriminants(cx.input, item, discriminant_type(cx.input, item))),
          repr(discriminant_type(cx.input, item)), catch_all_too(catch_all_too) {
        for (size_t i = 0; i < list.size(); ++i)
            symbolic = symbolic || (has_value(item, i) && !list[i].known);
        if (symbolic) {
            value_prefix = discriminant_const_prefix(cx.input, "D");
            written_prefix = discriminant_const_prefix(cx.input, "R");
        }
    }

    // Whether variant i's discriminant is one of these.
    bool has_value(const Item &item, size_t i) const {
        return catch_all_too || item.variants[i].fields.kind == FieldsKind::Unit;
    }

    // The constants that the symbolic discriminants need: each written
    // expression once, then each variant's value.
    void constants(const Context &cx, const Item &item, TextView primary_type,
                   TokenStream &out) const {
        if (!symbolic) return;
        const TokenStream primary = ident_stream(primary_type);
        const TokenStream repr_type = ident_stream(repr.name);
        Array<bool> needed;
        needed.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i)
            if (has_value(item, i) && !list[i].known && list[i].expression != no_record)
                needed[list[i].expression] = true;
        TokenStream name, expr;
        for (size_t j = 0; j < list.size(); ++j) {
            if (!needed[j]) continue;
            name.clear();
            name.ident(written_prefix + decimal(j));
            expr.clear();
            expr.copy(cx.input, item.variants[j].discriminant);
            emit(out, ZD_TEMPLATE("const $name : $repr = $expr ;"),
                 {{"name", &name}, {"repr", &repr_type}, {"expr", &expr}});
        }
        const bool same_type = repr.name == primary_type;
        for (size_t i = 0; i < list.size(); ++i) {
            const Discriminant &d = list[i];
            if (!has_value(item, i) || d.known) continue;
            name.clear();
            name.ident(value_prefix + decimal(i));
            expr.clear();
            if (d.expression == no_record) {
                // Successors of the implicit 0 past the type's end, which
                // the compiler rejects: any value will do.
                expr.literal(decimal(d.offset));
            } else {
                expr.ident(written_prefix + decimal(d.expression));
                if (!same_type) {
                    expr.ident("as");
                    expr.append(primary);
                }
                if (d.offset != 0) {
                    expr.punct('+');
                    expr.literal(decimal(d.offset));
                }
            }
            emit(out, ZD_TEMPLATE("const $name : $primary = $expr ;"),
                 {{"name", &name}, {"primary", &primary}, {"expr", &expr}});
        }
    }

    // Variant i's discriminant as a pattern or value of the primary type.
    void value(size_t i, TokenStream &out) const {
        if (list[i].known)
            append_value(out, list[i].value);
        else
            out.ident(value_prefix + decimal(i));
    }
};

// Appends `tpl` once per variant whose discriminant `values` holds, with
// the holes $name, $variant (the variant as a pattern: `Other ( _ )` for
// the catch-all) and $value (its discriminant as a pattern or value of
// the primary type).
void emit_per_valued_variant(TokenStream &out, const Item &item, const TokenStream &name,
                             const CatchAllValues &values, Template tpl) {
    RepeatedTemplate each(out, tpl, {{"name", &name}}, {"variant", "value"});
    TokenStream variant, value;
    for (size_t i = 0; i < item.variants.size(); ++i) {
        if (!values.has_value(item, i)) continue;
        variant.clear();
        variant.copy(item.variants[i].name);
        if (item.variants[i].fields.kind != FieldsKind::Unit) emit(variant, ZD_TEMPLATE("( _ )"));
        value.clear();
        values.value(i, value);
        each.append({&variant, &value});
    }
}

bool has_unit_variant(const Item &item) {
    for (const Variant &v : item.variants)
        if (v.fields.kind == FieldsKind::Unit) return true;
    return false;
}

// FromPrimitive of an enum with a catch-all: a `match` on the value with
// the unit variants' discriminants as patterns, as in the closed form, and
// in the `_` arm the value in the catch-all, if its field's type holds it.
// Every other method converts its value exactly (never the closed form's
// cast, which would put a wrapped value in the catch-all).
void from_primitive_catch_all(const Context &cx, const Item &item, const OpenEnum &open,
                              const TokenStream &traits, const ImplGenerics &generics,
                              TokenStream &out) {
    const Discriminants d = discriminants_of(cx, item);
    const TokenStream primary = ident_stream(d.primary);
    const TokenStream method = ident_stream(Text("from_") + d.primary);
    const TokenStream path = enum_path(item, generics);
    const TokenStream catch_all = copy_of(open.catch_all->name);
    TokenStream field, other;
    field.copy(cx.input, open.field);
    emit(other, ZD_TEMPLATE("$name :: $variant"), {{"name", &path}, {"variant", &catch_all}});
    const CatchAllValues values(cx, item, false);
    const auto constants = [&](TokenStream &body) { values.constants(cx, item, d.primary, body); };
    const auto arms = [&](TokenStream &body) {
        emit_per_valued_variant(body, item, path, values,
                                ZD_TEMPLATE("$value => $name :: $variant ,"));
    };
    const auto body = [&](TokenStream &m) {
        if (!has_unit_variant(item)) {
            emit(m,
                 ZD_TEMPLATE("< $field as $traits :: FromPrimitive > :: $method ( n ) "
                             ". map ( $other )"),
                 {{"field", &field}, {"traits", &traits}, {"method", &method}, {"other", &other}});
            return;
        }
        emit(m,
             ZD_TEMPLATE("$constants :: core :: option :: Option :: Some ( match n { $arms "
                         "_ => return < $field as $traits :: FromPrimitive > "
                         ":: $method ( n ) . map ( $other ) , } )"),
             {written("constants", constants),
              written("arms", arms),
              {"field", &field},
              {"traits", &traits},
              {"method", &method},
              {"other", &other}});
    };
    const Discriminants wide{d.primary, true};
    const EnumMethods m{
        "FromPrimitive",
        "from_",
        ZD_TEMPLATE("# [ inline ] "
                    "fn $method ( $param : $prim ) -> :: core :: option :: Option < Self > { "
                    "$body }"),
        ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                    ":: core :: option :: Option < Self > { "
                    "match < $primary as $traits :: FromPrimitive > :: $method ( n ) { "
                    ":: core :: option :: Option :: Some ( n ) => "
                    "< Self as $traits :: FromPrimitive > :: $through ( n ) , "
                    ":: core :: option :: Option :: None => "
                    "< $field as $traits :: FromPrimitive > :: $method ( n ) . map ( $other ) , "
                    "} }"),
    };
    const TokenStream param = ident_stream("n");
    enum_impl(item, generics, traits, wide, m, written("body", body), param, out,
              {{"field", &field}, {"other", &other}});
}

Result<void> from_primitive_enum(const Context &cx, const Item &item, const TokenStream &traits,
                                 const ImplGenerics &generics, TokenStream &out) {
    const Result<OpenEnum> open = read_open_enum(cx, item);
    if (!open.ok()) return open.failure();
    if (open->catch_all) {
        from_primitive_catch_all(cx, item, *open, traits, generics, out);
        return {};
    }
    const Result<void> unit = check_unit_variants(cx, item, "FromPrimitive");
    if (!unit.ok()) return unit.failure();
    if (open->default_variant) {
        from_primitive_default(cx, item, *open, traits, generics, out);
        return {};
    }
    const Discriminants d = discriminants_of(cx, item);
    const TokenStream primary = ident_stream(d.primary);
    TokenStream otherwise;
    emit(otherwise, ZD_TEMPLATE("return :: core :: option :: Option :: None"));
    // Read once: the match, the cast and the byte's own method all ask.
    const Array<Discriminant> ds =
        read_discriminants(cx.input, item, discriminant_type(cx.input, item));
    const auto body = [&](TokenStream &method) {
        from_primitive_body(method, cx, item, generics, ds, primary, otherwise);
    };
    EnumMethods m{
        "FromPrimitive",
        "from_",
        ZD_TEMPLATE("# [ inline ] "
                    "fn $method ( $param : $prim ) -> :: core :: option :: Option < Self > { "
                    "$body }"),
        ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                    ":: core :: option :: Option < Self > { "
                    "< $primary as $traits :: FromPrimitive > :: $method ( n ) "
                    ". and_then ( < Self as $traits :: FromPrimitive > :: $through ) }"),
        casts_to_primary(d, ds) ? cast_to_primary() : Template{TextView()},
    };
    TokenStream narrow;
    if (narrow_method(cx, item, generics, ds, otherwise, narrow)) m.narrow = &narrow;
    TokenStream none;
    emit(none, ZD_TEMPLATE(":: core :: option :: Option :: None"));
    NarrowForms forms;
    narrow_forms(cx, item, generics, traits, d.primary, ds, none, d.wide ? 6 : 2, forms);
    m.forms = &forms;
    // An enum without variants never reads its argument.
    const TokenStream param = ident_stream(item.variants.empty() ? "_" : "n");
    enum_impl(item, generics, traits, d, m, written("body", body), param, out);
    return {};
}

// ToPrimitive of an enum with a catch-all: the unit variants as their
// discriminants, the catch-all as its field converts by its own type's
// ToPrimitive, in every method whose trait default would see the field
// only through `to_i64` and `to_u64`. The method of the primary type
// first takes every variant to its discriminant, the catch-all's own
// included, in a `match` that the compiler makes a read of the
// discriminant itself (a `match` of the unit variants alone beside the
// field's conversion stays a `match` of as many arms, as slow to compile
// as it is long), then answers the catch-all with its field.
Result<void> to_primitive_catch_all(const Context &cx, const Item &item, const OpenEnum &open,
                                    const TokenStream &traits, const ImplGenerics &generics,
                                    TokenStream &out) {
    // The catch-all's field is bound as `v`, the discriminant as `d`.
    const Result<void> names = check_bindings(cx, item, "ToPrimitive", "v d");
    if (!names.ok()) return names.failure();
    const Discriminants d = discriminants_of(cx, item);
    const TokenStream primary = ident_stream(d.primary);
    const TokenStream path = enum_path(item, generics);
    const TokenStream catch_all = copy_of(open.catch_all->name);
    TokenStream field, other;
    field.copy(cx.input, open.field);
    emit(other, ZD_TEMPLATE("$name :: $variant"), {{"name", &path}, {"variant", &catch_all}});
    const CatchAllValues values(cx, item, true);
    const TokenStream method = ident_stream(Text("to_") + d.primary);
    const auto constants = [&](TokenStream &body) { values.constants(cx, item, d.primary, body); };
    const auto arms = [&](TokenStream &body) {
        emit_per_valued_variant(body, item, path, values,
                                ZD_TEMPLATE("$name :: $variant => $value ,"));
    };
    const bool units = has_unit_variant(item);
    const auto body = [&](TokenStream &m) {
        emit(m,
             units ? ZD_TEMPLATE("$constants let d : $primary = match * self { $arms } ; "
                                 "match * self { $other ( v ) => "
                                 "< $field as $traits :: ToPrimitive > :: $method ( & v ) , "
                                 "_ => :: core :: option :: Option :: Some ( d ) , }")
                   : ZD_TEMPLATE("match * self { $other ( v ) => "
                                 "< $field as $traits :: ToPrimitive > :: $method ( & v ) , }"),
             {written("constants", constants),
              written("arms", arms),
              {"primary", &primary},
              {"field", &field},
              {"traits", &traits},
              {"method", &method},
              {"other", &other}});
    };
    const Discriminants wide{d.primary, true};
    const EnumMethods m{
        "ToPrimitive",
        "to_",
        ZD_TEMPLATE("# [ inline ] "
                    "fn $method ( & self ) -> :: core :: option :: Option < $prim > { $body }"),
        units ? ZD_TEMPLATE(
                    "# [ inline ] "
                    "fn $method ( & self ) -> :: core :: option :: Option < $prim > { "
                    "match * self { "
                    "$other ( v ) => < $field as $traits :: ToPrimitive > :: $method ( & v ) , "
                    "_ => < Self as $traits :: ToPrimitive > :: $through ( self ) "
                    ". and_then ( | x | < $primary as $traits :: ToPrimitive > :: "
                    "$method ( & x ) ) , } }")
              : ZD_TEMPLATE(
                    "# [ inline ] "
                    "fn $method ( & self ) -> :: core :: option :: Option < $prim > { "
                    "match * self { "
                    "$other ( v ) => < $field as $traits :: ToPrimitive > :: $method ( & v ) , "
                    "} }"),
    };
    enum_impl(item, generics, traits, wide, m, written("body", body), TokenStream(), out,
              {{"field", &field}, {"other", &other}});
    return {};
}

Result<void> to_primitive_enum(const Context &cx, const Item &item, const TokenStream &traits,
                               const ImplGenerics &generics, TokenStream &out) {
    const Result<OpenEnum> open = read_open_enum(cx, item);
    if (!open.ok()) return open.failure();
    if (open->catch_all) return to_primitive_catch_all(cx, item, *open, traits, generics, out);
    // A default variant converts as its own discriminant, as every variant
    // of a closed enum does.
    const Result<void> unit = check_unit_variants(cx, item, "ToPrimitive");
    if (!unit.ok()) return unit.failure();
    const Discriminants d = discriminants_of(cx, item);
    const TokenStream path = enum_path(item, generics);
    const TokenStream primary = ident_stream(d.primary);
    // Each variant's value: its discriminant as a literal where the derive
    // reads it, which compiles as a hand-written `match` on literals does,
    // else its cast.
    const auto arms = [&](TokenStream &block) {
        const Array<Discriminant> ds =
            read_discriminants(cx.input, item, discriminant_type(cx.input, item));
        RepeatedTemplate each(block, ZD_TEMPLATE("$name :: $variant => $value ,"),
                              {{"name", &path}}, {"variant", "value"});
        TokenStream variant, value;
        for (size_t k = 0; k < ds.size(); ++k) {
            variant.clear();
            variant.copy(item.variants[k].name);
            value.clear();
            if (ds[k].known) {
                append_value(value, ds[k].value);
            } else {
                emit(value, ZD_TEMPLATE("$name :: $variant as $primary"),
                     {{"name", &path}, {"variant", &variant}, {"primary", &primary}});
            }
            each.append({&variant, &value});
        }
    };
    const auto match = [&](TokenStream &method) {
        if (item.variants.empty()) {
            // Matching on a value that cannot exist needs no arm.
            emit(method, ZD_TEMPLATE("match * self { }"));
        } else {
            emit(method,
                 ZD_TEMPLATE(":: core :: option :: Option :: Some ( match * self { $arms } )"),
                 {written("arms", arms)});
        }
    };
    const EnumMethods m{
        "ToPrimitive",
        "to_",
        ZD_TEMPLATE("# [ inline ] "
                    "fn $method ( & self ) -> :: core :: option :: Option < $prim > { $body }"),
        ZD_TEMPLATE("# [ inline ] "
                    "fn $method ( & self ) -> :: core :: option :: Option < $prim > { "
                    "< Self as $traits :: ToPrimitive > :: $through ( self ) "
                    ". and_then ( | x | < $primary as $traits :: ToPrimitive > :: "
                    "$method ( & x ) ) }"),
    };
    enum_impl(item, generics, traits, d, m, written("body", match), TokenStream(), out);
    return {};
}

// ZarnCast's own hole: the type parameter of `from`, which must not shadow
// a parameter of the item, a name in the field's type or the trait-crate
// path: `T` unless one of them is called so.
TokenStream cast_param(const Context &cx, const Item &item, const NewtypeParts &parts,
                       const ZarnTraits &traits) {
    return ident_stream(fresh_type_param(cx, item, parts.inner_range, traits.text, "T"));
}

}  // namespace

Result<TokenStream> derive_from_primitive(const Context &cx, const Item &item) {
    const Conversion c{
        "FromPrimitive",
        "from_",
        ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                    ":: core :: option :: Option < Self > { "
                    "< $inner as $traits :: FromPrimitive > :: $method ( n ) "
                    ". map ( $constructor ) }"),
        ZD_TEMPLATE("impl $impl_generics $traits :: FromPrimitive for $name $ty_generics "
                    "$where_clause { $methods }"),
        "n",
        "n",
        from_primitive_enum,
    };
    return conversion(cx, item, c);
}

Result<TokenStream> derive_to_primitive(const Context &cx, const Item &item) {
    const Conversion c{
        "ToPrimitive",
        "to_",
        ZD_TEMPLATE("# [ inline ] fn $method ( & self ) -> "
                    ":: core :: option :: Option < $prim > { "
                    "< $inner as $traits :: ToPrimitive > :: $method ( $self_ref ) }"),
        ZD_TEMPLATE("impl $impl_generics $traits :: ToPrimitive for $name $ty_generics "
                    "$where_clause { $methods }"),
        "",
        "x",
        to_primitive_enum,
    };
    return conversion(cx, item, c);
}

Result<TokenStream> derive_zarn_cast(const Context &cx, const Item &item) {
    return forward(
        cx, item,
        {"ZarnCast",
         ZD_TEMPLATE("impl $impl_generics $traits :: ZarnCast for $name $ty_generics "
                     "$where_clause { "
                     "# [ inline ] fn from < $cast_param : $traits :: ToPrimitive > "
                     "( n : $cast_param ) -> :: core :: option :: Option < Self > { "
                     "< $inner as $traits :: ZarnCast > :: from ( n ) . map ( $constructor ) } }"),
         "n",
         false,
         {{"cast_param", cast_param}},
         ZD_TEMPLATE("$traits :: ToPrimitive")});
}

}  // namespace zd
