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

// Why an expansion stops: the message that the host shows at the derive,
// or, for a failure that has a cause in the input (`start` to `end`, both
// input records), at that cause, as a `compile_error!` there.
struct Failure {
    Text message;
    Span start = call_site;
    Span end = call_site;
};

// What a step of an expansion gives: a value, or the failure that ends the
// expansion. An expander returns a Result<TokenStream>: the generated
// tokens or the failure for the host.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T &&value) : value_(move(value)), ok_(true) {}
    Result(const T &value) : value_(value), ok_(true) {}
    Result(Failure failure) : failure_(move(failure)) {}

    bool ok() const { return ok_; }
    T &operator*() { return value_; }
    const T &operator*() const { return value_; }
    T *operator->() { return &value_; }
    const T *operator->() const { return &value_; }
    const Text &message() const { return failure_.message; }
    // The failure, for a caller that ends with it too.
    const Failure &failure() const { return failure_; }

private:
    T value_{};
    Failure failure_;
    bool ok_ = false;
};

// The result of a step that only checks: `{}` is success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() : ok_(true) {}
    Result(Failure failure) : failure_(move(failure)) {}

    bool ok() const { return ok_; }
    const Text &message() const { return failure_.message; }
    const Failure &failure() const { return failure_; }

private:
    Failure failure_;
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
    // Writes the impls (`impls`, a hole of any name) into `out` as the host
    // receives them: bare when the path came from the attribute, otherwise
    // in the anonymous const that imports the crate. A written hole puts
    // them straight inside the wrapper, with no copy of the whole output.
    static void wrap(const ZarnTraits &traits, const Hole &impls, TokenStream &out);
};

// The anonymous const that imports the trait crate as `_zarn_traits`,
// around the impls of `impls` (the wrapper also called `anon_const_trick`).
// Only `ZarnTraits::wrap` calls it.
void in_anonymous_const(const Hole &impls, TokenStream &out);

// Appends `# [ allow ( deprecated ) ]` when the item carries `#[deprecated]`,
// on itself or on a variant, or allows the lint itself (`#[allow(deprecated)]`,
// also in a list), and nothing otherwise. Called right before each impl is
// emitted: the impl names the item, its variants and the field's type, and
// what the item's own derives may name without a warning, ours may too.
void allow_deprecated(const Item &item, TokenStream &out);

extern const char *const newtype_only_failure;

// `#[zarn_traits(default)]` or `#[zarn_traits(catch_all)]`, as the user
// writes it, for `Marker::Default` or `Marker::CatchAll`.
const char *marker_text(Marker marker);
// A failure shown at the attribute `at`.
Failure marker_failure(const HelperAttr &at, const Text &message);
// The failure for a variant's marker where no variant is: on the item
// (`variant` null), on a struct's field (the same) or on a field of
// `variant`.
Failure misplaced_marker(const Context &cx, const Item &item, const HelperAttr &at,
                         const Variant *variant);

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

// An identifier that the derive's code declares inside the impl, a type
// parameter or a closure's variable: `base` if no generic parameter of the
// item and no identifier in `range` or in `avoid` is named so, else `base`
// with the first number from 1 up that makes it free.
Text fresh_type_param(const Context &cx, const Item &item, Range range, TextView avoid,
                      TextView base);

// Whether a field's type is a marker: `PhantomData < ... >`, written as
// `PhantomData`, `marker :: PhantomData`, `core :: marker :: PhantomData` or
// `std :: marker :: PhantomData`, with or without a leading `::`. A type
// alias of it is not one: the derive sees only the tokens.
bool is_marker(const Input &input, Range ty);

// What newtype detection finds. A newtype is a struct, with tuple or named
// fields, with exactly one field that is not a marker, its value field; a
// struct whose only field is a marker is a newtype over it. Any other item
// has none.
struct InnerType {
    bool found = false;
    TokenStream tokens;  // a copy of the value field's type
    size_t field = 0;    // the value field's position in `item.fields.list`
};

InnerType newtype_inner(const Context &cx, const Item &item);

// The pieces of a newtype that the newtype derives work with. A tuple
// struct of one field is `plain`: its impls read `self . 0` and rebuild
// with `Name ( v )`, as they always have. Every other shape reads the value
// field by its name or index and rebuilds with the struct expression
// `Self { f : v }`, every marker set to `:: core :: marker :: PhantomData`.
struct NewtypeParts {
    TokenStream name;   // the item's identifier
    TokenStream inner;  // the value field's type
    Range inner_range;  // ... where it stands in the input
    ImplGenerics generics;
    bool plain = true;
    bool packed = false;        // the item's repr holds `packed`: read the field by copy
    bool bound_self = false;    // impls bound `Self` by their trait's supertraits, see below
    TokenStream field;          // the value field's member: `0`, `1` or its name
    TokenStream before, after;  // the struct expression's marker fields around the value's
    // `& self . f` and `& other . f`, the value field by reference, or
    // `& { self . f }` in a packed item, where a reference to the field
    // itself may be unaligned.
    TokenStream self_ref, other_ref;
    // What `. map` takes to rebuild: `Name` when plain, else the closure
    // `| v | Self { ... f : v ... }`, its variable named apart from the
    // item's parameters and the field.
    const TokenStream &constructor() const { return plain ? name : closure; }
    TokenStream closure;  // the closure, for every shape but the plain one

    // Appends `Name ( value )` when plain, else `Self { ... f : value ... }`,
    // where `value` is the template's tokens with `holes` filled.
    void rebuild(TokenStream &out, Template value, const Hole *holes, size_t count) const;
    void rebuild(TokenStream &out, Template value, std::initializer_list<Hole> holes = {}) const {
        rebuild(out, value, holes.begin(), holes.size());
    }
    // Appends `var . f`, the value field of `var` (`self` or a parameter of
    // type `Self`).
    void field_of(TokenStream &out, TextView var) const;
    // The where clause of an impl of `trait`, one of the trait crate's,
    // that forwards to the value field: the item's predicates, then
    // "⟨INNER⟩ : ⟨TRAITS⟩ :: ⟨trait⟩", then for a packed item whose impl
    // reads the field by copy (`copies`) "⟨INNER⟩ : :: core :: marker :: Copy",
    // then with `bound_self` "Self : ⟨the trait's supertraits⟩". Empty for
    // an item without generic parameters.
    TokenStream where_forwarding(const TokenStream &traits, TextView trait, bool copies) const;
};

// The newtype's parts, when `inner` found one.
NewtypeParts newtype_parts_of(const Context &cx, const Item &item, InnerType &&inner);

// The shape test of the newtype-only derives: the newtype-only failure when
// the item is no newtype.
Result<NewtypeParts> newtype_parts(const Context &cx, const Item &item);

// A hole that one forwarding derive fills beside the common ones, and the
// function that makes its tokens once the shape and the path are known.
struct OwnHole {
    TextView name;
    TokenStream (*make)(const Context &cx, const Item &item, const NewtypeParts &parts,
                        const ZarnTraits &traits) = nullptr;
};

// What sets one forwarding derive apart: its trait, the impl's template,
// the variables its code binds, whether it reads the field by reference
// (by copy in a packed item), and the holes it fills itself.
struct Forwarding {
    const char *trait;
    Template impl;
    TextView bindings = {};
    bool copies = false;
    OwnHole own[3] = {};
};

// The steps of every derive that forwards to the newtype's value field
// through the trait crate: the shape, the trait-crate path, the const
// parameters against the variables the code binds, then the impl from
// `f.impl`, with the holes $traits, $name, $inner, $impl_generics,
// $ty_generics, $where_clause (see `NewtypeParts::where_forwarding`),
// $self_ref, $other_ref, $constructor and the derive's own, then the
// wrapper.
Result<TokenStream> forward(const Context &cx, const Item &item, const Forwarding &f);

}  // namespace zd

#endif
