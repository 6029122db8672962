// The enum forms of the conversion derives, shared by the two files that
// write them: conversion.cpp (the newtype forms, ToPrimitive's enum forms,
// the reading of an open enum's markers) and from_primitive.cpp
// (FromPrimitive's enum forms), two files so that the build compiles
// them at once.
#ifndef ZARN_DERIVE_CONVERSION_HPP
#define ZARN_DERIVE_CONVERSION_HPP

#include <initializer_list>

#include "discriminants.hpp"
#include "expanders.hpp"

namespace zd {

// The fourteen primitive types, in the order their methods are emitted.
constexpr const char *primitives[] = {
    "i64",   "u64", "isize", "i8",  "i16",  "i32", "i128",
    "usize", "u8",  "u16",   "u32", "u128", "f32", "f64",
};

TokenStream ident_stream(TextView text);

// The enum as its clauses name it: `Name`, or `Name :: < args >` for a
// generic enum, whose arguments a bare `Name :: Variant` leaves uninferred.
TokenStream enum_path(const Item &item, const ImplGenerics &generics);

// The failure for the first variant, in declaration order, that has
// fields; checked before any output is built, so that such a variant leaves
// nothing behind.
Result<void> check_unit_variants(const Context &cx, const Item &item, const char *trait);

// An enum whose variants' markers open it to values that no discriminant
// equals: through its default variant, or through its catch-all variant,
// which keeps the value in its one integer field. An enum without either
// is closed, as an enum without markers always was.
struct OpenEnum {
    const Variant *default_variant = nullptr;
    const Variant *catch_all = nullptr;
    Range field;  // the catch-all's field type, without `None` groups
};

// Reads the variants' `zarn_traits` attributes, each checked where it
// stands: one word, `default` on a unit variant or `catch_all` on a variant
// that can hold the value, one of them on one variant of the enum; every
// other variant of an open enum with a catch-all is a unit variant. An
// enum without markers is left to the closed form's own check.
Result<OpenEnum> read_open_enum(const Context &cx, const Item &item);

// The integer type in which an enum form compares discriminants: one that
// holds every value of the enum's repr, so that `Name :: Variant as P` is
// the discriminant itself. A signed repr (or none, which is `isize`) up to
// 64 bits compares in `i64`, an unsigned one in `u64`, a 128-bit repr in
// itself.
struct Discriminants {
    const char *primary;  // the type P, whose method holds the variants
    bool wide;            // P is 128 bits wide
};

Discriminants discriminants_of(const Context &cx, const Item &item);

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
    // FromPrimitive's methods beside the wide ones (the byte's own match,
    // `narrow_forms`), or none.
    const NarrowForms *forms = nullptr;
};

// The impl of an enum form: the method of the primary type holds `body`
// (a hole named "body"), every other converts through it. The methods are
// written straight into the impl, and the body into its method.
void enum_impl(const Item &item, const ImplGenerics &generics, const TokenStream &traits,
               const Discriminants &d, const EnumMethods &m, const Hole &body,
               const TokenStream &param, TokenStream &out, std::initializer_list<Hole> extra = {});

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

    CatchAllValues(const Context &cx, const Item &item, bool catch_all_too);

    // Whether variant i's discriminant is one of these.
    bool has_value(const Item &item, size_t i) const {
        return catch_all_too || item.variants[i].fields.kind == FieldsKind::Unit;
    }

    // The constants that the symbolic discriminants need: each written
    // expression once, then each variant's value.
    void constants(const Context &cx, const Item &item, TextView primary_type,
                   TokenStream &out) const;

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
                             const CatchAllValues &values, Template tpl);

bool has_unit_variant(const Item &item);

// FromPrimitive of an enum, open or closed, written into `out`; a failure,
// before anything is written, for a misplaced marker or a variant with fields
// (from_primitive.cpp).
Result<void> from_primitive_enum(const Context &cx, const Item &item, const TokenStream &traits,
                                 const ImplGenerics &generics, TokenStream &out);

}  // namespace zd

#endif
