// What every expander shares: the context of an expansion, the result of
// each step, the trait-crate path and its wrapper, newtype detection, the
// generics an impl carries, and the steps of the forwarding derives.
#ifndef ZARN_DERIVE_FRAME_HPP
#define ZARN_DERIVE_FRAME_HPP

#include "containers.hpp"  // failure messages, names
#include "item.hpp"
#include "tokens.hpp"

namespace zd {

// What one expansion works with: the checked input records and the host's
// services. Every expander takes it together with the parsed item.
struct Context {
    const Input &input;
    const zd_host &host;
};

// Why an expansion stops: the message that the host shows at the derive.
struct Failure {
    Text message;
};

// What a step of an expansion gives: a value, or the failure that ends the
// expansion. An expander returns a Result<TokenStream>: the generated
// tokens or the failure for the host.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T &&value) : value_(move(value)), ok_(true) {}
    Result(const T &value) : value_(value), ok_(true) {}
    Result(Failure failure) : message_(move(failure.message)) {}

    bool ok() const { return ok_; }
    T &operator*() { return value_; }
    const T &operator*() const { return value_; }
    T *operator->() { return &value_; }
    const T *operator->() const { return &value_; }
    const Text &message() const { return message_; }
    // The failure, for a caller that ends with it too.
    Failure failure() const { return Failure{message_}; }

private:
    T value_{};
    Text message_;
    bool ok_ = false;
};

// The result of a step that only checks: `{}` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() : ok_(true) {}
    Result(Failure failure) : message_(move(failure.message)) {}

    bool ok() const { return ok_; }
    const Text &message() const { return message_; }
    Failure failure() const { return Failure{message_}; }

private:
    Text message_;
    bool ok_ = false;
};

// Whether `text` is one identifier by the compiler's rules: a letter or `_`
// then letters, digits and `_`, where a non-ASCII letter is XID_Start and a
// non-ASCII continuation XID_Continue; raw identifiers (`r#x`) are not.
bool is_identifier(TextView text);

// The one identifier through which generated code names the trait crate.
// `from_attribute` is the flag also called `explicit`, and `resolve` the
// constructor also called `ZarnTraits::new`: both words are C++ keywords.
struct ZarnTraits {
    TokenStream path;             // a single identifier: the token form
    Text text;                    // its text, for choosing names that differ from it
    bool from_attribute = false;  // it came from the item's `zarn_traits` attribute

    // Reads the item's first `zarn_traits` attribute, if any; without one
    // the path is `_zarn_traits`.
    static Result<ZarnTraits> resolve(const Context &cx, const Item &item);
    // The impls as the host receives them: bare when the path came from the
    // attribute, otherwise in the anonymous const that imports the crate.
    static TokenStream wrap(const ZarnTraits &traits, TokenStream output);
};

// The anonymous const that imports the trait crate as `_zarn_traits`,
// around the impls in `output` (the wrapper also called
// `anon_const_trick`). Only `ZarnTraits::wrap` calls it.
TokenStream in_anonymous_const(const TokenStream &output);

// Appends `# [ allow ( deprecated ) ]` when the item carries `#[deprecated]`,
// on itself or on a variant, and nothing otherwise. Called right before each
// impl is emitted: the impl names the item and its variants, and a
// deprecated item's own derives must not warn about it.
void allow_deprecated(const Item &item, TokenStream &out);

extern const char *const named_field_failure;
extern const char *const newtype_only_failure;

// The generics of an impl for the item, in the three places an impl carries
// them: "impl ⟨params⟩ Trait for Name ⟨args⟩ ⟨where⟩". For an item without
// generic parameters all three are empty, so its impls are the non-generic
// templates token for token.
struct ImplGenerics {
    bool generic = false;        // the item has at least one generic parameter
    TokenStream params;          // `< 'a : 'b , T : Copy , const N : usize >`, without defaults
    TokenStream args;            // `< 'a , T , N >`, in declaration order
    TokenStream predicates;      // the item's own where predicates, as written
    bool ends_in_comma = false;  // ... and whether a `,` follows the last one

    static ImplGenerics of(const Item &item, const Input &input);
    // `where`, the item's predicates, then `bounds` (what the derive needs
    // of the inner type); empty when the item is not generic or there is
    // nothing to put after `where`.
    TokenStream where_clause(const TokenStream &bounds) const;
    // The same with the bound of an impl that forwards to the field's type,
    // "⟨INNER⟩ : ⟨TRAITS⟩ :: ⟨trait⟩".
    TokenStream where_inner_implements(const TokenStream &inner, const TokenStream &traits,
                                       TextView trait) const;
};

// Whether `name` is one of the space-separated words of `names`.
constexpr bool has_word(TextView names, TextView name) {
    while (!names.empty()) {
        const size_t space = names.find(' ');
        if (names.substr(0, space) == name) return true;
        names = space == TextView::npos ? TextView() : names.substr(space + 1);
    }
    return false;
}

// A const parameter is in the value namespace, so one named like a variable
// that the derive's code binds (`bindings`, space-separated) turns that
// binding into a use of the const. Fails, with a message for the user, when
// one does.
Result<void> check_const_params(const Context &cx, const Item &item, const char *derive,
                                TextView bindings);

// An identifier for a type parameter that the derive's code declares inside
// the impl: `base` if no generic parameter of the item and no identifier
// in `range` or in `avoid` is named so, else `base` with the first number
// from 1 up that makes it free.
Text fresh_type_param(const Context &cx, const Item &item, Range range, TextView avoid,
                      TextView base);

// What newtype detection finds: for a tuple struct with exactly one field,
// a copy of that field's type tokens; for any other item, nothing.
struct InnerType {
    bool found = false;
    TokenStream tokens;
};

// The inner type, or the named-field failure for a struct with exactly one
// named field.
Result<InnerType> newtype_inner(const Context &cx, const Item &item);

// The pieces of a newtype that the newtype-only derives work with.
struct NewtypeParts {
    TokenStream name;   // the item's identifier
    TokenStream inner;  // the field's type
    Range inner_range;  // ... where it stands in the input
    ImplGenerics generics;
};

// The shape test of the newtype-only derives: the named-field failure, or
// the newtype-only failure when the item is no newtype.
Result<NewtypeParts> newtype_parts(const Context &cx, const Item &item);

// A hole that one forwarding derive fills beside the common ones, and the
// function that makes its tokens once the shape and the path are known.
struct OwnHole {
    TextView name;
    TokenStream (*make)(const Context &cx, const Item &item, const NewtypeParts &parts,
                        const ZarnTraits &traits) = nullptr;
};

// The steps of every derive that forwards to the newtype's field through
// the trait crate: the shape, the trait-crate path, the const parameters
// against the variables the code binds, then the impl from `impl`, with the
// holes $traits, $name, $inner, $impl_generics, $ty_generics and
// $where_clause (the field's type bound by `trait`), and `own` if given,
// then the wrapper.
Result<TokenStream> forward(const Context &cx, const Item &item, const char *trait, Template impl,
                            TextView bindings = {}, OwnHole own = {});

}  // namespace zd

#endif
