// The conversion derives: FromPrimitive and ToPrimitive for newtypes and
// field-less enums, ZarnCast for newtypes.
#include "expanders.hpp"

namespace zd {
namespace {

// The fourteen primitive types, in the order their methods are emitted.
constexpr const char *primitives[] = {
    "i64", "u64", "isize", "i8", "i16", "i32", "i128",
    "usize", "u8", "u16", "u32", "u128", "f32", "f64",
};

TokenStream ident_stream(std::string_view text) {
    TokenStream s;
    s.ident(text);
    return s;
}

// `if n == Name :: Variant as i64 { ... }` per variant, or an arm of the
// match; the list is complete before any output is built, so a variant
// with fields leaves nothing behind.
bool unit_variant_clauses(const Expansion &ex, const Item &item, const char *trait,
                          Template clause_tpl, std::vector<TokenStream> &clauses,
                          std::string &failure) {
    const TokenStream name = copy_of(item.name);
    clauses.reserve(item.variants.size());
    for (const Variant &v : item.variants) {
        if (v.fields.kind != FieldsKind::Unit) {
            failure = std::string("`") + trait +
                      "` can be applied only to unitary enums and newtypes, " +
                      ex.input.display_ident(item.name) + "::" + ex.input.display_ident(v.name) +
                      " is either struct or tuple";
            return false;
        }
        const TokenStream variant = copy_of(v.name);
        clauses.emplace_back();
        emit(clauses.back(), clause_tpl, {{"name", &name}, {"variant", &variant}});
    }
    return true;
}

std::string neither_failure(const Expansion &ex, const Item &item, const char *trait) {
    return std::string("`") + trait + "` can be applied only to enums and newtypes, " +
           ex.input.display_ident(item.name) + " is neither";
}

// The shared steps of the two conversion derives: the trait-crate path
// first, then the shape, then one of the two forms.
template <typename NewtypeForm, typename EnumForm>
Expanded conversion(const Expansion &ex, const Item &item, const char *trait,
                    NewtypeForm newtype_form, EnumForm enum_form) {
    ZarnTraits traits;
    std::string failure;
    if (!ZarnTraits::new_(ex, item, traits, failure)) return Expanded::failure(failure);
    TokenStream inner;
    TokenStream out;
    switch (newtype_inner(ex, item, inner)) {
    case Newtype::NamedField:
        return Expanded::failure(named_field_failure);
    case Newtype::Inner:
        newtype_form(out, copy_of(item.name), inner, traits.path);
        break;
    case Newtype::NotNewtype:
        if (item.body != BodyKind::Enum) return Expanded::failure(neither_failure(ex, item, trait));
        if (!enum_form(out, traits.path, failure)) return Expanded::failure(failure);
        break;
    }
    return Expanded::success(ZarnTraits::wrap(traits, std::move(out)));
}

}  // namespace

Expanded from_primitive(const Expansion &ex, const Item &item) {
    auto newtype_form = [](TokenStream &out, const TokenStream &name, const TokenStream &inner,
                           const TokenStream &traits) {
        TokenStream methods;
        for (const char *prim : primitives) {
            const std::string method = std::string("from_") + prim;
            const TokenStream m = ident_stream(method), t = ident_stream(prim);
            emit(methods,
                 ZD_TEMPLATE("# [ inline ] fn $method ( n : $prim ) -> "
                             ":: core :: option :: Option < Self > { "
                             "< $inner as $traits :: FromPrimitive > :: $method ( n ) "
                             ". map ( $name ) }"),
                 {{"method", &m}, {"prim", &t}, {"inner", &inner}, {"traits", &traits},
                  {"name", &name}});
        }
        emit(out, ZD_TEMPLATE("impl $traits :: FromPrimitive for $name { $methods }"),
             {{"traits", &traits}, {"name", &name}, {"methods", &methods}});
    };
    auto enum_form = [&](TokenStream &out, const TokenStream &traits, std::string &failure) {
        std::vector<TokenStream> clause_list;
        if (!unit_variant_clauses(
                ex, item, "FromPrimitive",
                ZD_TEMPLATE("if n == $name :: $variant as i64 { "
                            ":: core :: option :: Option :: Some ( $name :: $variant ) }"),
                clause_list, failure))
            return false;
        TokenStream clauses;
        for (const TokenStream &c : clause_list) {
            clauses.append(c);
            clauses.ident("else");
        }
        // An enum without variants never reads its argument.
        const TokenStream param = ident_stream(clause_list.empty() ? "_" : "n");
        const TokenStream name = copy_of(item.name);
        emit(out,
             ZD_TEMPLATE("impl $traits :: FromPrimitive for $name { "
                         "# [ allow ( trivial_numeric_casts ) ] # [ inline ] "
                         "fn from_i64 ( $param : i64 ) -> :: core :: option :: Option < Self > { "
                         "$clauses { :: core :: option :: Option :: None } } "
                         "# [ inline ] "
                         "fn from_u64 ( n : u64 ) -> :: core :: option :: Option < Self > { "
                         "Self :: from_i64 ( n as i64 ) } }"),
             {{"traits", &traits}, {"name", &name}, {"param", &param}, {"clauses", &clauses}});
        return true;
    };
    return conversion(ex, item, "FromPrimitive", newtype_form, enum_form);
}

Expanded to_primitive(const Expansion &ex, const Item &item) {
    auto newtype_form = [](TokenStream &out, const TokenStream &name, const TokenStream &inner,
                           const TokenStream &traits) {
        TokenStream methods;
        for (const char *prim : primitives) {
            const std::string method = std::string("to_") + prim;
            const TokenStream m = ident_stream(method), t = ident_stream(prim);
            emit(methods,
                 ZD_TEMPLATE("# [ inline ] fn $method ( & self ) -> "
                             ":: core :: option :: Option < $prim > { "
                             "< $inner as $traits :: ToPrimitive > :: $method ( & self . 0 ) }"),
                 {{"method", &m}, {"prim", &t}, {"inner", &inner}, {"traits", &traits}});
        }
        emit(out, ZD_TEMPLATE("impl $traits :: ToPrimitive for $name { $methods }"),
             {{"traits", &traits}, {"name", &name}, {"methods", &methods}});
    };
    auto enum_form = [&](TokenStream &out, const TokenStream &traits, std::string &failure) {
        std::vector<TokenStream> arm_list;
        if (!unit_variant_clauses(ex, item, "ToPrimitive",
                                  ZD_TEMPLATE("$name :: $variant => $name :: $variant as i64"),
                                  arm_list, failure))
            return false;
        TokenStream match;
        if (arm_list.empty()) {
            // Matching on a value that cannot exist needs no arm.
            emit(match, ZD_TEMPLATE("match * self { }"));
        } else {
            TokenStream arms;
            for (const TokenStream &a : arm_list) {
                arms.append(a);
                arms.punct(',');
            }
            emit(match,
                 ZD_TEMPLATE(":: core :: option :: Option :: Some ( match * self { $arms } )"),
                 {{"arms", &arms}});
        }
        const TokenStream name = copy_of(item.name);
        emit(out,
             ZD_TEMPLATE("impl $traits :: ToPrimitive for $name { "
                         "# [ inline ] # [ allow ( trivial_numeric_casts ) ] "
                         "fn to_i64 ( & self ) -> :: core :: option :: Option < i64 > { $match } "
                         "# [ inline ] "
                         "fn to_u64 ( & self ) -> :: core :: option :: Option < u64 > { "
                         "self . to_i64 ( ) . map ( | x | x as u64 ) } }"),
             {{"traits", &traits}, {"name", &name}, {"match", &match}});
        return true;
    };
    return conversion(ex, item, "ToPrimitive", newtype_form, enum_form);
}

Expanded zarn_cast(const Expansion &ex, const Item &item) {
    NewtypeParts p;
    std::string failure;
    if (!newtype_prepare(ex, item, true, p, failure)) return Expanded::failure(failure);
    TokenStream out;
    emit(out,
         ZD_TEMPLATE("impl $traits :: ZarnCast for $name { "
                     "# [ inline ] fn from < T : $traits :: ToPrimitive > ( n : T ) -> "
                     ":: core :: option :: Option < Self > { "
                     "< $inner as $traits :: ZarnCast > :: from ( n ) . map ( $name ) } }"),
         {{"traits", &p.traits.path}, {"name", &p.name}, {"inner", &p.inner}});
    return Expanded::success(ZarnTraits::wrap(p.traits, std::move(out)));
}

}  // namespace zd
