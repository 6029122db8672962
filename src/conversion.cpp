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
    const ImplGenerics generics = ImplGenerics::of(item, cx.input);
    InnerType inner = newtype_inner(cx, item);
    // Read before the impl's writer moves `inner` into the newtype's parts.
    const bool newtype = inner.found;
    if (newtype) {
        const Result<void> names = check_const_params(cx, item, c.trait, c.newtype_binding);
        if (!names.ok()) return names.failure();
    } else if (item.body != BodyKind::Enum) {
        return neither_failure(cx, item, c.trait);
    }
    // The impl is written straight into the wrapper; the enum form fails,
    // if at all, before it writes, and its names are checked after it.
    Result<void> form;
    const auto impl = [&](TokenStream &out) {
        allow_deprecated(item, out);
        if (newtype)
            newtype_form(c, newtype_parts_of(cx, item, move(inner)), traits->path, out);
        else
            form = c.enum_form(cx, item, traits->path, generics, out);
    };
    TokenStream out;
    ZarnTraits::wrap(*traits, written("impl", impl), out);
    if (!form.ok()) return form.failure();
    if (!newtype) {
        const Result<void> names = check_const_params(cx, item, c.trait, c.enum_binding);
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

// What sets the two enum forms' methods apart.
struct EnumMethods {
    const char *trait;
    const char *prefix;  // "from_" or "to_"
    Template primary;    // the method of the primary type, around $body
    Template through;    // any other: converts through the primary type's own
                         // implementation and `$through`, the primary method
};

// The impl of an enum form: the method of the primary type holds `body`
// (a hole named "body"), every other converts through it. The methods are
// written straight into the impl, and the body into its method.
void enum_impl(const Item &item, const ImplGenerics &generics, const TokenStream &traits,
               const Discriminants &d, const EnumMethods &m, const Hole &body,
               const TokenStream &param, TokenStream &out) {
    const TokenStream primary = ident_stream(d.primary);
    const TokenStream through = ident_stream(Text(m.prefix) + d.primary);
    const auto methods = [&](TokenStream &impl) {
        for (size_t k = 0; k < (d.wide ? 6u : 2u); ++k) {
            const char *type = enum_form_types[k];
            const TokenStream prim = ident_stream(type);
            const TokenStream method = ident_stream(Text(m.prefix) + type);
            emit(impl, TextView(type) == d.primary ? m.primary : m.through,
                 {{"method", &method},
                  {"prim", &prim},
                  {"param", &param},
                  body,
                  {"primary", &primary},
                  {"traits", &traits},
                  {"through", &through}});
        }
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

// The body of the method that holds the variants of FromPrimitive's enum
// form: one `match` on the value, each variant's discriminant a pattern,
// which the optimiser makes into what it makes of a hand-written `match`
// (a range check, a jump table, a binary search). A discriminant that the
// derive reads (discriminants.hpp) is a literal pattern; any other is a
// constant `Name :: Variant as P` of the method, named with a prefix that
// no name of the item extends. The compiler keeps the discriminants
// distinct, so no pattern is unreachable. A generic enum cannot name itself
// in a constant of its method, so there each discriminant the derive does
// not read is compared in a guard after the literal arms.
void from_primitive_body(TokenStream &body, const Context &cx, const Item &item,
                         const ImplGenerics &generics, const TokenStream &primary) {
    if (item.variants.empty()) {
        emit(body, ZD_TEMPLATE("{ :: core :: option :: Option :: None }"));
        return;
    }
    const TokenStream path = enum_path(item, generics);
    const Array<Discriminant> ds =
        read_discriminants(cx.input, item, discriminant_type(cx.input, item));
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
         ZD_TEMPLATE("$declarations :: core :: option :: Option :: Some ( match n { $arms "
                     "_ => return :: core :: option :: Option :: None , } )"),
         {written("declarations", declarations), written("arms", arms)});
}

Result<void> from_primitive_enum(const Context &cx, const Item &item, const TokenStream &traits,
                                 const ImplGenerics &generics, TokenStream &out) {
    const Result<void> unit = check_unit_variants(cx, item, "FromPrimitive");
    if (!unit.ok()) return unit.failure();
    const Discriminants d = discriminants_of(cx, item);
    const TokenStream primary = ident_stream(d.primary);
    const auto body = [&](TokenStream &method) {
        from_primitive_body(method, cx, item, generics, primary);
    };
    const EnumMethods m{
        "FromPrimitive",
        "from_",
        ZD_TEMPLATE("# [ allow ( trivial_numeric_casts ) ] # [ inline ] "
                    "fn $method ( $param : $prim ) -> :: core :: option :: Option < Self > { "
                    "$body }"),
        ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                    ":: core :: option :: Option < Self > { "
                    "< $primary as $traits :: FromPrimitive > :: $method ( n ) "
                    ". and_then ( < Self as $traits :: FromPrimitive > :: $through ) }"),
    };
    // An enum without variants never reads its argument.
    const TokenStream param = ident_stream(item.variants.empty() ? "_" : "n");
    enum_impl(item, generics, traits, d, m, written("body", body), param, out);
    return {};
}

Result<void> to_primitive_enum(const Context &cx, const Item &item, const TokenStream &traits,
                               const ImplGenerics &generics, TokenStream &out) {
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
        ZD_TEMPLATE("# [ inline ] # [ allow ( trivial_numeric_casts ) ] "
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
         {{"cast_param", cast_param}}});
}

}  // namespace zd
