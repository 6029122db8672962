// FromPrimitive on enums: the closed form, a `match` on the value, and
// the methods beside it that a hand-written impl would have; the open
// forms, with a default variant or a catch-all (conversion.hpp).
#include "conversion.hpp"

namespace zd {
namespace {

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
void narrow_method(const Context &cx, const Item &item, const ImplGenerics &generics,
                   const Array<Discriminant> &ds, const TokenStream &otherwise, TokenStream &out) {
    if (item.repr_int == no_record || item.variants.empty()) return;
    const TextView repr = cx.input.text(item.repr_int);
    if (repr != "u8" && repr != "i8") return;
    for (const Discriminant &x : ds)
        if (!x.known) return;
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
}

// Whether a type holds a discriminant of the enum: surely (its range holds
// the repr's, or a discriminant that the derive reads lies in it), surely
// not (the derive reads every discriminant and none lies in it), or not
// known to the derive (only a symbolic one might).
enum class Holds { Some, None, Unknown };

Holds holds(const DiscriminantType &t, const DiscriminantType &repr,
            const Array<Discriminant> &ds) {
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
    for (const char *name : primitives) {
        if (!is_integer_type(name) || TextView(name) == primary) continue;
        // `isize` and `usize` at their widest, 64 bits, so that a value
        // outside that range is outside it on every target.
        const DiscriminantType t = integer_type(name);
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
        if (h == Holds::Some || t.name != "u8" || generics.generic ||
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

}  // namespace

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
    // The byte's own match first, then the methods of the types that hold
    // no discriminant.
    NarrowForms forms;
    narrow_method(cx, item, generics, ds, otherwise, forms.after);
    TokenStream none;
    emit(none, ZD_TEMPLATE(":: core :: option :: Option :: None"));
    narrow_forms(cx, item, generics, traits, d.primary, ds, none, d.wide ? 6 : 2, forms);
    m.forms = &forms;
    // An enum without variants never reads its argument.
    const TokenStream param = ident_stream(item.variants.empty() ? "_" : "n");
    enum_impl(item, generics, traits, d, m, written("body", body), param, out);
    return {};
}

}  // namespace zd
