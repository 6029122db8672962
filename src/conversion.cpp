// The conversion derives: FromPrimitive and ToPrimitive for newtypes and
// field-less enums, ZarnCast for newtypes. FromPrimitive's enum forms are in
// from_primitive.cpp, on what conversion.hpp declares and this file defines.
#include "conversion.hpp"

namespace zd {
namespace {

// The type's tokens without the `None` groups of a macro's fragment.
Range without_none_groups(const Input &in, Range r) {
    // A group is peeled when it spans the whole range, so a fragment nested in another loses both
    // layers in turn. A group followed by more tokens, or a real delimiter such as parentheses,
    // stops the loop and the range is kept as it stands.
    while (r.begin < r.end && in.is_group(r.begin, Delim::None) && in.next(r.begin) == r.end)
        r = Range{r.begin + 1, in.close_of(r.begin)};
    return r;
}

// Whether the type's tokens name a primitive integer type: `u8`, or the
// paths that name it whatever is in scope, `core::primitive::u8` and
// `std::primitive::u8`, with or without a leading `::`.
bool is_integer_path(const Input &in, Range ty) {
    // For `::core::primitive::u8`, nine tokens, the leading `::` moves `pos` from 0 to 2, `core`
    // is found at 2 and `primitive` at 5, and the step of six lands on `u8` at 8, the last token.
    // A plain `u8` goes straight to the final check, and an empty range fails there.
    uint32_t pos = ty.begin;
    const auto path_sep = [&](uint32_t i) {
        // The first colon must be joint to the next one: two colons with a space between them are
        // not a path separator. The bound on `i + 1` keeps both reads inside the type's tokens.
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
    // The integer name must end the range, so `core::primitive::u8::MAX` is refused. That test
    // also comes first because it proves `pos` is inside the range before the token is read.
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
    // The kinds are told apart before the fields are counted, so a unit variant is told it has no
    // field and a named one to change its form, rather than both getting a message about the
    // count.
    if (f.kind == FieldsKind::Unit)
        return marker_failure(at, start + " has no field: give it one, or mark a unit variant "
                                          "`#[zarn_traits(default)]` to convert other values "
                                          "to it");
    if (f.kind == FieldsKind::Named)
        return marker_failure(at, start + " has named fields: write it as a tuple variant");
    // An empty tuple variant such as `Other()` is refused here with a count of 0. Past this point
    // `f.list[0]` exists.
    if (f.list.size() != 1)
        return marker_failure(at, start + " has " + decimal(f.list.size()) +
                                      (f.list.size() == 1 ? " field" : " fields") +
                                      ": give it exactly one");
    // `field` is set before its type is checked, so after a failure it holds the refused type. The
    // caller, read_open_enum, then returns the failure and drops the result that holds it.
    field = without_none_groups(cx.input, f.list[0].ty);
    if (!is_integer_path(cx.input, field))
        return marker_failure(at, start + " has a field of another type: make it one of `u8`, "
                                          "`u16`, `u32`, `u64`, `u128`, `usize`, `i8`, `i16`, "
                                          "`i32`, `i64`, `i128` or `isize`");
    return {};
}

// The failure carries text and no position; `conversion` hands it to at_second_value_field before
// returning it.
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
    // Checked by `conversion` after the enum form has run. A form that binds further names checks
    // those itself, as to_primitive_catch_all does with `v` and `d`.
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
    // The callback writes the methods into the stream it is given, where `$methods` stands in the
    // impl template.
    const auto methods = [&](TokenStream &impl) {
        for (const char *prim : primitives) {
            // `from_` and `u8` give `from_u8`. The holes below hold pointers, so these streams are
            // named locals that outlive the emit.
            const TokenStream m = ident_stream(Text(c.method_prefix) + prim);
            const TokenStream t = ident_stream(prim);
            // One set of holes serves both derives: `$constructor` appears in FromPrimitive's
            // template and `$self_ref` in ToPrimitive's, and the hole a template does not name
            // goes unused.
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
    // These generics go to the enum form; the newtype form takes its own from the newtype's parts.
    const ImplGenerics generics = ImplGenerics::of(item, cx.input);
    InnerType inner = newtype_inner(cx, item);
    // Read before the newtype form moves `inner` into the newtype's parts.
    const bool newtype = inner.found;
    if (newtype) {
        // A newtype's names are checked before its form runs, because that form returns nothing
        // and so cannot report a failure.
        const Result<void> names = check_bindings(cx, item, c.trait, c.newtype_binding);
        if (!names.ok()) return names.failure();
    } else if (item.body != BodyKind::Enum) {
        return at_second_value_field(cx, item, neither_failure(cx, item, c.trait));
    }
    // The enum form fails, if at all, before it writes, and its names are
    // checked after it.
    TokenStream out;
    // Attributes must precede the impl they apply to, so they go out before either form. If the
    // enum form or the name check then fails, `out` is dropped with them in it.
    impl_attributes(item, out);
    if (newtype) {
        newtype_form(c, newtype_parts_of(cx, item, move(inner)), traits->path, out);
    } else {
        const Result<void> form = c.enum_form(cx, item, traits->path, generics, out);
        if (!form.ok()) return form.failure();
    }
    if (!newtype) {
        // For an enum with both problems, the form's own failure, such as a variant with fields,
        // is thus the one reported, ahead of the clash of names.
        const Result<void> names = check_bindings(cx, item, c.trait, c.enum_binding);
        if (!names.ok()) return names.failure();
    }
    return out;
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
    // `true` counts the catch-all in, so the first generated `match` has an arm for each variant
    // and needs no `_` arm. The values come from literals or constants and not from `Self::A as
    // i64`, since Rust refuses that cast on an enum whose variants carry fields.
    const CatchAllValues values(cx, item, true);
    const TokenStream method = ident_stream(Text("to_") + d.primary);
    const auto constants = [&](TokenStream &body) { values.constants(cx, item, d.primary, body); };
    const auto arms = [&](TokenStream &body) {
        emit_per_valued_variant(body, item, path, values,
                                ZD_TEMPLATE("$name :: $variant => $value ,"));
    };
    // read_open_enum has refused other variants with fields, so without a unit variant the
    // catch-all is the enum's one variant. A `_` arm would then be unreachable and `d` would have
    // no use, hence the shorter templates.
    const bool units = has_unit_variant(item);
    const auto body = [&](TokenStream &m) {
        // For `enum E { A, Other(u8) }`, `E::A` gives `d` = 0 and answers `Some(0)`. `E::Other(7)`
        // gives `d` = 1, its own discriminant, but the second `match` answers with the field,
        // `Some(7)`. Matching `* self` by value copies the field into `v`, which compiles because
        // check_catch_all admits just primitive integers.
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
    // `wide` is forced on whatever the repr is, so that enum_impl writes six methods and not two.
    // An `Other(u128)` holding 2 to the power 64 fits neither `i64` nor `u64`, and a default
    // `to_u128` going through those would lose it.
    const Discriminants wide{d.primary, true};
    // `cast` is left unset, so methods other than the primary one take the last template. There a
    // unit variant goes through the primary method and the catch-all converts from its field
    // directly, which keeps its value from being narrowed to the primary type on the way.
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
    // `$field` and `$other` are named by the template of the non-primary methods, which enum_impl
    // fills, so they are passed on as extra holes. `$param` gets an empty stream, as ToPrimitive's
    // templates do not name it.
    enum_impl(item, generics, traits, wide, m, written("body", body), TokenStream(), out,
              {{"field", &field}, {"other", &other}});
    return {};
}

Result<void> to_primitive_enum(const Context &cx, const Item &item, const TokenStream &traits,
                               const ImplGenerics &generics, TokenStream &out) {
    // The marks are read even though a closed enum ignores them here: a misplaced or contradictory
    // mark must fail this derive too.
    const Result<OpenEnum> open = read_open_enum(cx, item);
    if (!open.ok()) return open.failure();
    if (open->catch_all) return to_primitive_catch_all(cx, item, *open, traits, generics, out);
    // A default variant converts as its own discriminant, as every variant
    // of a closed enum does.
    const Result<void> unit = check_unit_variants(cx, item, "ToPrimitive");
    if (!unit.ok()) return unit.failure();
    // The unit check has to come first: the arms below may use `as` casts, which Rust allows on an
    // enum without fields.
    const Discriminants d = discriminants_of(cx, item);
    const TokenStream path = enum_path(item, generics);
    const TokenStream primary = ident_stream(d.primary);
    // Each variant's value: its discriminant as a literal where the derive
    // reads it, which compiles as a hand-written `match` on literals does,
    // else its cast.
    const auto arms = [&](TokenStream &block) {
        // The list runs parallel to `item.variants`: entry `k` is the discriminant of variant `k`.
        const Array<Discriminant> ds =
            read_discriminants(cx.input, item, discriminant_type(cx.input, item));
        // `$name` is fixed for the whole run, while `append` takes its streams in the order of the
        // last list, the variant and then the value.
        RepeatedTemplate each(block, ZD_TEMPLATE("$name :: $variant => $value ,"),
                              {{"name", &path}}, {"variant", "value"});
        TokenStream variant, value;
        for (size_t k = 0; k < ds.size(); ++k) {
            variant.clear();
            variant.copy(item.variants[k].name);
            value.clear();
            // In an enum without a repr, a variant read as 3 gives the arm `E::A => 3`; one whose
            // value is not known gives `E::B => E::B as i64`, which leaves the value to the
            // compiler.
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
    // A non-primary method calls the primary one and converts its result, so the `match` is
    // written once. With primary `i64` and a discriminant of -1, `to_u64` gets `Some(-1)` from
    // `to_i64`, and the conversion of -1 to `u64` turns it into `None`.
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

// Shared with from_primitive.cpp (conversion.hpp).

TokenStream ident_stream(TextView text) {
    TokenStream s;
    s.ident(text);
    return s;
}

// A generic enum becomes `E::<T>`, so that `E::<T>::A` parses in expressions and patterns, where
// `E<T>::A` would take `<` as a comparison. The impl header, being a type position, uses the name
// and arguments without the `::`.
TokenStream enum_path(const Item &item, const ImplGenerics &generics) {
    TokenStream path = copy_of(item.name);
    if (generics.generic) {
        // The first colon is marked joint, which makes the two read as one `::`.
        path.punct(':', true);
        path.punct(':');
        path.append(generics.args);
    }
    return path;
}

// The first variant with fields, in order of declaration, is the one named. An enum without
// variants passes.
Result<void> check_unit_variants(const Context &cx, const Item &item, const char *trait) {
    for (const Variant &v : item.variants) {
        if (v.fields.kind == FieldsKind::Unit) continue;
        return Failure{Text("`") + trait + "` can be applied only to unitary enums and newtypes, " +
                       cx.input.display_ident(item.name) + "::" + cx.input.display_ident(v.name) +
                       " is either struct or tuple"};
    }
    return {};
}

// Marks are checked in a first pass and the fields of the other variants in a second, since the
// catch-all may be declared after them. The result points into `item`, which must outlive it.
Result<OpenEnum> read_open_enum(const Context &cx, const Item &item) {
    OpenEnum open;
    const Variant *marked = nullptr;  // the variant of the first mark
    Marker marked_as = Marker::None;
    for (const Variant &v : item.variants) {
        for (const Field &f : v.fields.list)
            if (f.marked.pound != no_record) return misplaced_marker(cx, item, f.marked, &v);
        // Both attributes are checked for form before either counts as a mark, so a good `default`
        // followed by an unknown word reports the word and not a clash.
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
        // None and Other are out of the way past the first test, so whatever is not Default is
        // handled as the catch-all.
        for (const HelperAttr *h : {&v.helper, &v.second}) {
            if (h->marker == Marker::None) continue;
            // `marked` may be this same variant: with two marks on it, the first sets `marked` and
            // the second ends here. The message depends on whether the two marks are of one kind.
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
                // The default variant is what an unmatched number converts to, and that leaves
                // nothing to fill fields with.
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
    // Without a catch-all, variants with fields are let through. Callers that need unit variants
    // must check for them, as to_primitive_enum does with check_unit_variants.
    if (!open.catch_all) return open;
    // The generated patterns rest on this rule: emit_per_valued_variant writes `( _ )` after a
    // variant that is not a unit, which fits the catch-all's single field and no other shape.
    for (const Variant &v : item.variants) {
        if (&v == open.catch_all || v.fields.kind == FieldsKind::Unit) continue;
        return Failure{
            Text("`") + variant_path(cx, item, v) + "` has fields: beside the catch-all variant `" +
                variant_path(cx, item, *open.catch_all) + "`, every variant must be a unit variant",
            v.name, v.name};
    }
    return open;
}

// The primary type is the one whose method holds the `match`; the others go through it. `u8` and
// `usize` give `u64`, `i16` and `isize` give `i64`. The 128-bit types are compared first, because
// by their first letter they would be taken for 64-bit ones and large discriminants would not fit.
Discriminants discriminants_of(const Context &cx, const Item &item) {
    if (item.repr_int == no_record) return {"i64", false};
    const TextView repr = cx.input.text(item.repr_int);
    if (repr == "i128") return {"i128", true};
    if (repr == "u128") return {"u128", true};
    return {repr[0] == 'u' ? "u64" : "i64", false};
}

// Writes the whole trait impl. Each method gets its template by its type's place in
// enum_form_types, and `body` fills `$body` in the templates that name it.
void enum_impl(const Item &item, const ImplGenerics &generics, const TokenStream &traits,
               const Discriminants &d, const EnumMethods &m, const Hole &body,
               const TokenStream &param, TokenStream &out, std::initializer_list<Hole> extra) {
    const TokenStream primary = ident_stream(d.primary);
    const TokenStream through = ident_stream(Text(m.prefix) + d.primary);
    const auto methods = [&](TokenStream &impl) {
        // The order of enum_form_types matters: an enum that is not wide gets the first two types
        // alone, and its primary, `i64` or `u64`, must be one of them, or the other method would
        // call one that was not written.
        for (size_t k = 0; k < (d.wide ? 6u : 2u); ++k) {
            const char *type = enum_form_types[k];
            const TokenStream prim = ident_stream(type);
            const TokenStream method = ident_stream(Text(m.prefix) + type);
            // Seven holes are filled here, which leaves room for at most three in `extra`. `count`
            // tells emit how many are set.
            Hole holes[10] = {
                {"method", &method},   {"prim", &prim},     {"param", &param},     body,
                {"primary", &primary}, {"traits", &traits}, {"through", &through},
            };
            size_t count = 7;
            for (const Hole &h : extra) holes[count++] = h;
            const bool is_primary = TextView(type) == d.primary;
            // A ready-made method takes the place of the template for its type. The primary method
            // is exempt, since the others may call it through `$through`.
            if (!is_primary && m.forms && !m.forms->replaced[k].empty()) {
                impl.append(m.forms->replaced[k]);
                continue;
            }
            // With primary `i64`, `i64` takes the primary template and `u64` the cast if there is
            // one, else the through form. The types after the first two go through the primary
            // method unless one of them is the primary.
            const bool cast = !is_primary && k < 2 && m.cast.text.size() != 0;
            emit(impl, is_primary ? m.primary : cast ? m.cast : m.through, holes, count);
        }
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

// `symbolic` turns true once a variant that takes part has a discriminant the derive could not
// read. With all of them known, no prefix is chosen and `constants` writes nothing.
CatchAllValues::CatchAllValues(const Context &cx, const Item &item, bool catch_all_too)
    : list(read_discriminants(cx.input, item, discriminant_type(cx.input, item))),
      repr(discriminant_type(cx.input, item)), catch_all_too(catch_all_too) {
    for (size_t i = 0; i < list.size(); ++i)
        symbolic = symbolic || (has_value(item, i) && !list[i].known);
    if (symbolic) {
        // Both sets of constants are numbered by variant index, so with a single prefix one
        // variant could get two constants of the same name.
        value_prefix = discriminant_const_prefix(cx.input, "D");
        written_prefix = discriminant_const_prefix(cx.input, "R");
    }
}

// Take `repr(u8)` with `A = X, B`, primary `u64`, and the prefixes `R` and `D`. This writes `const
// R0 : u8 = X ;`, then `const D0 : u64 = R0 as u64 ;` and `const D1 : u64 = R0 as u64 + 1 ;`. The
// `R` constants come from the first loop, the `D` ones from the last.
void CatchAllValues::constants(const Context &cx, const Item &item, TextView primary_type,
                               TokenStream &out) const {
    if (!symbolic) return;
    const TokenStream primary = ident_stream(primary_type);
    const TokenStream repr_type = ident_stream(repr.name);
    // Indexed by the variant that carries the expression, which need not take part itself: a unit
    // variant after a catch-all with a written discriminant still counts on from that expression.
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
        // The constant has the repr's type because Rust types a discriminant's expression that
        // way; a `u8` constant used in it would not compile as a `u64`. The expression appears
        // once, however many variants count on from it.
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
            // `as` binds tighter than `+`, so the value is widened first and the offset added in
            // the primary type.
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

// Variants without a value get no arm, so a caller whose values leave out the catch-all must cover
// it in another way.
void emit_per_valued_variant(TokenStream &out, const Item &item, const TokenStream &name,
                             const CatchAllValues &values, Template tpl) {
    RepeatedTemplate each(out, tpl, {{"name", &name}}, {"variant", "value"});
    TokenStream variant, value;
    for (size_t i = 0; i < item.variants.size(); ++i) {
        if (!values.has_value(item, i)) continue;
        variant.clear();
        variant.copy(item.variants[i].name);
        // The pattern of a variant with a field has to name that field's place; `_` does so
        // without binding anything.
        if (item.variants[i].fields.kind != FieldsKind::Unit) emit(variant, ZD_TEMPLATE("( _ )"));
        value.clear();
        values.value(i, value);
        each.append({&variant, &value});
    }
}

// False for an enum without variants as well as for one whose variants have fields.
bool has_unit_variant(const Item &item) {
    for (const Variant &v : item.variants)
        if (v.fields.kind == FieldsKind::Unit) return true;
    return false;
}

// For `struct N(u8)`, `from_i64` calls `u8`'s `from_i64` and maps the result through the
// constructor, so 300 gives `None` because the inner type refuses it. Both forms bind the argument
// as `n`.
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

// The newtype form binds nothing beyond `self`, hence the empty name; the enum form's closures
// bind `x`. The initializers are positional and must keep the order of Conversion's fields.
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

// `from` is generic where the other conversions have a method per primitive, so a single method is
// enough. Its type parameter needs a name that clashes with nothing in the item, which is why
// cast_param computes it for each item as an extra hole.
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
