// The conversion derives: FromPrimitive and ToPrimitive for newtypes and
// field-less enums, ZarnCast for newtypes.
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

// `if n == Name :: Variant as i64 { ... }` per variant, or an arm of the
// match, with `name` the enum's path; the list is complete before any output
// is built, so a variant with fields leaves nothing behind.
Result<Array<TokenStream>> unit_variant_clauses(const Context &cx, const Item &item,
                                                const char *trait, const TokenStream &name,
                                                Template clause_tpl) {
    Array<TokenStream> clauses;
    clauses.reserve(item.variants.size());
    for (const Variant &v : item.variants) {
        if (v.fields.kind != FieldsKind::Unit) {
            return Failure{Text("`") + trait +
                           "` can be applied only to unitary enums and newtypes, " +
                           cx.input.display_ident(item.name) +
                           "::" + cx.input.display_ident(v.name) + " is either struct or tuple"};
        }
        const TokenStream variant = copy_of(v.name);
        clauses.emplace_back();
        emit(clauses.back(), clause_tpl, {{"name", &name}, {"variant", &variant}});
    }
    return clauses;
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
    // The enum form's impl; a failure for a variant with fields.
    Result<TokenStream> (*enum_form)(const Context &, const Item &, const TokenStream &traits,
                                     const ImplGenerics &generics);
};

// The newtype form: one forwarding method per primitive, in table order. A
// generic newtype converts where its value field's type does.
void newtype_form(const Conversion &c, const NewtypeParts &p, const TokenStream &traits,
                  TokenStream &out) {
    TokenStream methods;
    for (const char *prim : primitives) {
        const TokenStream m = ident_stream(Text(c.method_prefix) + prim);
        const TokenStream t = ident_stream(prim);
        emit(methods, c.method,
             {{"method", &m},
              {"prim", &t},
              {"inner", &p.inner},
              {"traits", &traits},
              {"self_ref", &p.self_ref},
              {"constructor", &p.constructor()}});
    }
    // Only ToPrimitive reads the field, by reference.
    const bool copies = TextView(c.method_prefix) == "to_";
    const TokenStream where = p.where_forwarding(traits, c.trait, copies);
    emit(out, c.impl,
         {{"traits", &traits},
          {"name", &p.name},
          {"methods", &methods},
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
    TokenStream out;
    allow_deprecated(item, out);
    if (inner.found) {
        const Result<void> names = check_const_params(cx, item, c.trait, c.newtype_binding);
        if (!names.ok()) return names.failure();
        newtype_form(c, newtype_parts_of(cx, item, move(inner)), traits->path, out);
    } else {
        if (item.body != BodyKind::Enum) return neither_failure(cx, item, c.trait);
        Result<TokenStream> impl = c.enum_form(cx, item, traits->path, generics);
        if (!impl.ok()) return impl.failure();
        const Result<void> names = check_const_params(cx, item, c.trait, c.enum_binding);
        if (!names.ok()) return names.failure();
        out.append(move(*impl));
    }
    return ZarnTraits::wrap(*traits, move(out));
}

Result<TokenStream> from_primitive_enum(const Context &cx, const Item &item,
                                        const TokenStream &traits, const ImplGenerics &generics) {
    const Result<Array<TokenStream>> clause_list = unit_variant_clauses(
        cx, item, "FromPrimitive", enum_path(item, generics),
        ZD_TEMPLATE("if n == $name :: $variant as i64 { "
                    ":: core :: option :: Option :: Some ( $name :: $variant ) }"));
    if (!clause_list.ok()) return clause_list.failure();
    TokenStream clauses;
    for (const TokenStream &c : *clause_list) {
        clauses.append(c);
        clauses.ident("else");
    }
    // An enum without variants never reads its argument.
    const TokenStream param = ident_stream(clause_list->empty() ? "_" : "n");
    const TokenStream name = copy_of(item.name);
    const TokenStream where = generics.where_clause(TokenStream());
    TokenStream out;
    emit(out,
         ZD_TEMPLATE("impl $impl_generics $traits :: FromPrimitive for $name $ty_generics "
                     "$where_clause { "
                     "# [ allow ( trivial_numeric_casts ) ] # [ inline ] "
                     "fn from_i64 ( $param : i64 ) -> :: core :: option :: Option < Self > { "
                     "$clauses { :: core :: option :: Option :: None } } "
                     "# [ inline ] "
                     "fn from_u64 ( n : u64 ) -> :: core :: option :: Option < Self > { "
                     "< Self as $traits :: FromPrimitive > :: from_i64 ( n as i64 ) } }"),
         {{"traits", &traits},
          {"name", &name},
          {"param", &param},
          {"clauses", &clauses},
          {"impl_generics", &generics.params},
          {"ty_generics", &generics.args},
          {"where_clause", &where}});
    return out;
}

Result<TokenStream> to_primitive_enum(const Context &cx, const Item &item,
                                      const TokenStream &traits, const ImplGenerics &generics) {
    const Result<Array<TokenStream>> arm_list =
        unit_variant_clauses(cx, item, "ToPrimitive", enum_path(item, generics),
                             ZD_TEMPLATE("$name :: $variant => $name :: $variant as i64"));
    if (!arm_list.ok()) return arm_list.failure();
    TokenStream match;
    if (arm_list->empty()) {
        // Matching on a value that cannot exist needs no arm.
        emit(match, ZD_TEMPLATE("match * self { }"));
    } else {
        TokenStream arms;
        for (const TokenStream &a : *arm_list) {
            arms.append(a);
            arms.punct(',');
        }
        emit(match, ZD_TEMPLATE(":: core :: option :: Option :: Some ( match * self { $arms } )"),
             {{"arms", &arms}});
    }
    const TokenStream name = copy_of(item.name);
    const TokenStream where = generics.where_clause(TokenStream());
    TokenStream out;
    emit(out,
         ZD_TEMPLATE(
             "impl $impl_generics $traits :: ToPrimitive for $name $ty_generics "
             "$where_clause { "
             "# [ inline ] # [ allow ( trivial_numeric_casts ) ] "
             "fn to_i64 ( & self ) -> :: core :: option :: Option < i64 > { $match } "
             "# [ inline ] "
             "fn to_u64 ( & self ) -> :: core :: option :: Option < u64 > { "
             "< Self as $traits :: ToPrimitive > :: to_i64 ( self ) . map ( | x | x as u64 ) } }"),
         {{"traits", &traits},
          {"name", &name},
          {"match", &match},
          {"impl_generics", &generics.params},
          {"ty_generics", &generics.args},
          {"where_clause", &where}});
    return out;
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
