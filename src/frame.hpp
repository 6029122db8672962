// What every expander shares: the expansion context, the result of an
// expansion, the trait-crate path and its wrapper, and newtype detection.
#ifndef ZARN_DERIVE_FRAME_HPP
#define ZARN_DERIVE_FRAME_HPP

#include <initializer_list>  // names to check
#include <string>            // failure messages, names
#include <string_view>       // identifier texts, names
#include <utility>           // std::move

#include "item.hpp"
#include "tokens.hpp"

namespace zd {

// One expansion: the input and the host services it may use.
struct Expansion {
    const Input &input;
    const zd_host &host;
};

// An expansion ends with tokens or with a failure message for the host.
struct Expanded {
    bool ok = false;
    TokenStream tokens;
    std::string message;

    static Expanded success(TokenStream t) {
        Expanded e;
        e.ok = true;
        e.tokens = std::move(t);
        return e;
    }
    static Expanded failure(std::string m) {
        Expanded e;
        e.message = std::move(m);
        return e;
    }
};

// Whether `text` is one identifier by the compiler's rules: a letter or `_`
// then letters, digits and `_`, where a non-ASCII letter is XID_Start and a
// non-ASCII continuation XID_Continue; raw identifiers (`r#x`) are not.
bool is_identifier(std::string_view text);

// The one identifier through which generated code names the trait crate.
// (`new_` and `explicit_` carry an underscore: C++ keywords.)
struct ZarnTraits {
    TokenStream path;        // a single identifier
    std::string text;        // its text, for choosing names that differ from it
    bool explicit_ = false;  // it came from the item's `zarn_traits` attribute

    // Reads the item's first `zarn_traits` attribute, if any. On failure
    // returns false with the message in `failure`.
    static bool new_(const Expansion &ex, const Item &item, ZarnTraits &out,
                     std::string &failure);
    // The token form: appends one copy of `path`.
    void to_tokens(TokenStream &out) const { out.append(path); }
    static TokenStream wrap(const ZarnTraits &traits, TokenStream output);
};

// Appends `# [ allow ( deprecated ) ]` when the item carries `#[deprecated]`,
// on itself or on a variant, and nothing otherwise. Called right before each
// impl is emitted: the impl names the item and its variants, and a
// deprecated item's own derives must not warn about it.
void allow_deprecated(const Item &item, TokenStream &out);

// The anonymous const that imports the trait crate as `_zarn_traits`.
TokenStream anon_const_trick(const TokenStream &output);

extern const char *const named_field_failure;
extern const char *const newtype_only_failure;

// The generics of an impl for the item, in the three places an impl carries
// them: "impl ⟨params⟩ Trait for Name ⟨args⟩ ⟨where⟩". For an item without
// generic parameters all three are empty, so its impls are the non-generic
// templates token for token.
struct ImplGenerics {
    bool generic = false;    // the item has at least one generic parameter
    TokenStream params;      // `< 'a : 'b , T : Copy , const N : usize >`, without defaults
    TokenStream args;        // `< 'a , T , N >`, in declaration order
    TokenStream predicates;  // the item's own where predicates, as written
    bool ends_in_comma = false;  // ... and whether a `,` follows the last one

    static ImplGenerics of(const Item &item, const Input &input);
    // `where`, the item's predicates, then `bounds` (what the derive needs
    // of the inner type); empty when the item is not generic or there is
    // nothing to put after `where`.
    TokenStream where_clause(const TokenStream &bounds) const;
    // The same with the bound of an impl that forwards to the field's type,
    // "⟨INNER⟩ : ⟨TRAITS⟩ :: ⟨trait⟩".
    TokenStream where_inner_implements(const TokenStream &inner, const TokenStream &traits,
                                       std::string_view trait) const;
};

// A const parameter is in the value namespace, so one named like a variable
// that the derive's code binds turns that binding into a use of the const.
// Returns false, with the failure for the user, when one does.
bool check_const_params(const Expansion &ex, const Item &item, const char *derive,
                        std::initializer_list<std::string_view> bindings, std::string &failure);

// An identifier for a type parameter that the derive's code declares inside
// the impl: `base` if no generic parameter of the item and no identifier
// in `range` or in `avoid` is named so, else `base` with the first number
// from 1 up that makes it free.
std::string fresh_type_param(const Expansion &ex, const Item &item, Range range,
                             std::string_view avoid, std::string_view base);

enum class Newtype { Inner, NotNewtype, NamedField };

// Whether the item is a tuple struct with exactly one field; if so `inner`
// receives a copy of that field's type tokens.
Newtype newtype_inner(const Expansion &ex, const Item &item, TokenStream &inner);

// The pieces a newtype-only derive works with.
struct NewtypeParts {
    TokenStream name;   // the item's identifier
    TokenStream inner;  // the field's type
    Range inner_range;  // ... where it stands in the input
    ZarnTraits traits;  // read only when asked for
    ImplGenerics generics;
};

// The shape test of the newtype-only derives, then (when `with_traits`) the
// trait-crate path: the named-field failure, then the newtype-only failure,
// then the attribute's failure, in that order.
bool newtype_prepare(const Expansion &ex, const Item &item, bool with_traits, NewtypeParts &out,
                     std::string &failure);

}  // namespace zd

#endif
