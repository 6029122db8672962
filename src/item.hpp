// The parsed item: what the parser reads from a struct, enum or union, as
// record indices and ranges into the input, so every copy is exact and every
// message can point at the tokens it is about.
#ifndef ZARN_DERIVE_ITEM_HPP
#define ZARN_DERIVE_ITEM_HPP

#include <stdint.h>

#include "containers.hpp"  // attributes, fields, variants, errors; decoded values, messages
#include "tokens.hpp"

namespace zd {

constexpr uint32_t no_record = UINT32_MAX;

enum class AttrForm : uint8_t {
    Path,       // #[name]
    List,       // #[name(...)], also with [] or {}
    NameValue,  // #[name = expr]
    Other,      // anything else between the brackets
};

// What a `zarn_traits` attribute says about the variant it stands on.
enum class Marker : uint8_t {
    None,      // not a `zarn_traits` attribute
    Default,   // `#[zarn_traits(default)]`
    CatchAll,  // `#[zarn_traits(catch_all)]`
    Other,     // any other `zarn_traits` attribute: another word, more words, another form
};

// Where a `zarn_traits` attribute stands and what it says: `word` is the
// one word of its list, when the list holds one word.
struct HelperAttr {
    uint32_t pound = no_record;
    uint32_t bracket = no_record;
    Marker marker = Marker::None;
    uint32_t word = no_record;
};

struct Attribute {
    uint32_t pound = no_record;  // the `#`
    uint32_t bracket = no_record;
    Range path;  // the path tokens, inside the brackets
    AttrForm form = AttrForm::Other;
    bool is_zarn_traits = false;      // the path is exactly the identifier `zarn_traits`
                                      // (also written raw: `r#zarn_traits` is the same one)
    bool is_deprecated = false;       // the path is exactly the identifier `deprecated`
    bool is_repr = false;             // ... `repr`
    bool is_allow = false;            // ... `allow`
    Range value;                      // name-value form: the expression
    bool value_is_str = false;        // the expression is a string literal
    Text str_value;                   // its value after escape processing
    uint32_t str_record = no_record;  // the literal record
    HelperAttr helper;                // for a `zarn_traits` attribute, what it says
};

enum class BodyKind : uint8_t { Struct, Enum, Union };
enum class FieldsKind : uint8_t { Named, Unnamed, Unit };

struct Field {
    Range attrs;                // the field's attribute tokens
    Range vis;                  // empty when the field is private
    uint32_t name = no_record;  // named fields only
    Range ty;
    // Its first `#[zarn_traits(default)]` or `#[zarn_traits(catch_all)]`:
    // a variant's marker, put on the field by mistake.
    HelperAttr marked;
};

struct Fields {
    FieldsKind kind = FieldsKind::Unit;
    uint32_t group = no_record;  // the brace or parenthesis group
    Array<Field> list;
};

struct Variant {
    Range attrs;
    bool deprecated = false;  // one of its attributes is `deprecated`
    HelperAttr helper;        // its first `zarn_traits` attribute
    HelperAttr second;        // a second one, which is one too many
    uint32_t name = no_record;
    Fields fields;
    Range discriminant;  // the expression after `=`, empty when implicit
};

enum class ParamKind : uint8_t { Lifetime, Type, Const };

// One generic parameter, so that an impl can declare it without its default
// and name it as an argument.
struct GenericParam {
    ParamKind kind = ParamKind::Type;
    Range attrs;          // its outer attributes
    Range name;           // the identifier; a lifetime's `'` and identifier
    Range bounds;         // after `:` (lifetimes and types), empty without
    Range ty;             // const parameters: the type after `:`
    Range default_value;  // after `=`, empty without a default
    Range decl;           // attributes to bounds or type: everything but ` = default`
};

struct Item {
    Array<Attribute> attrs;
    Range vis;
    BodyKind body = BodyKind::Struct;
    uint32_t keyword = no_record;  // `struct`, `enum` or `union`
    uint32_t name = no_record;
    Range generics;                      // `< ... >` including the angle brackets
    Array<GenericParam> generic_params;  // in declaration order
    Range where_clause;                  // from `where` to the body or `;`
    Range where_predicates;              // the same without `where`
    bool where_ends_in_comma = false;    // the last predicate is followed by `,`
    Fields fields;                       // struct and union
    Array<Variant> variants;             // enum
    // What the item's `#[repr(...)]` and `#[allow(...)]` lists say, read
    // from every such attribute.
    uint32_t repr_int = no_record;   // the integer type named, such as `u8`
    bool repr_packed = false;        // `packed` or `packed(N)`
    bool allows_deprecated = false;  // `deprecated` among the allowed lints
};

// One parser message, pointing from `start` to `end` (both input records,
// or call_site when there is no token to point at).
struct ParseError {
    Text message;
    Span start = call_site;
    Span end = call_site;
};

struct Parsed {
    Item item;
    Array<ParseError> errors;  // empty when the item parsed
    bool ok() const { return errors.empty(); }
};

Parsed parse_item(const Input &input);

// Whether `name` is one of the twelve primitive integer types.
bool is_integer_type(TextView name);

// The value of a string literal written as in source ("..." or r#"..."#);
// false when the text is not a plain or raw string literal without suffix,
// or holds an escape that the language does not accept.
bool string_literal_value(TextView literal, Text &value);
// The same into another string type (std::string in the tests and tools).
template <class String>
bool string_literal_value(TextView literal, String &value) {
    Text text;
    if (!string_literal_value(literal, text)) return false;
    value = String(text.data(), text.size());
    return true;
}

}  // namespace zd

#endif
