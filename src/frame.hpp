// What every expander shares: the context of an expansion, the result of
// each step, the trait-crate path, the attributes of every impl, newtype detection, the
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
// or, when the failure has a cause in the input, as a compile error at that
// input's span (from the record `start` to the record `end`), which the
// compiler, the IDE's server and a build where panics abort all show alike.
struct Failure {
    Text message;
    Span start = call_site;
    Span end = call_site;
    bool at_input() const { return start != call_site; }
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

// Whether the text of a `zarn_traits` attribute names the trait crate: one
// identifier that may begin a path in every edition (no keyword but the
// path roots `crate`, `self`, `super`, `Self` and `$crate`, not `_`), or a
// raw identifier (`r#nt`) of any other word. `ident` is what the host makes
// of it: the text, or the raw form of a keyword of a later edition than
// 2015 (`dyn` becomes `r#dyn`), which names the same crate in every edition.
bool names_a_path(TextView text, Text &ident);

// The path through which generated code names the trait crate: the
// identifier of the item's `zarn_traits` attribute, or `:: zarn_traits`.
// `from_attribute` is the flag also called `explicit`, and `resolve` the
// constructor also called `ZarnTraits::new`: both words are C++ keywords.
struct ZarnTraits {
    TokenStream path;             // the token form: one identifier, or `:: zarn_traits`
    Text text;                    // its last identifier, for choosing names that differ from it
    bool from_attribute = false;  // it came from the item's `zarn_traits` attribute

    // Reads the item's first `zarn_traits` attribute, if any; without one
    // the path is `:: zarn_traits`.
    static Result<ZarnTraits> resolve(const Context &cx, const Item &item);
};

// The attributes that stand before every impl a derive emits, the impl's
// head right after them: `# [ allow ( deprecated ) ]` when the item carries
// `#[deprecated]`, on itself or on a variant, or allows the lint itself
// (`#[allow(deprecated)]`, also in a list), since the impl names the item,
// its variants and the field's type, and what the item's own derives may
// name without a warning, ours may too; then `# [ automatically_derived ]`,
// which rustc and clippy read as the standard derives' mark and spare the
// impl the lints meant for hand-written code.
void impl_attributes(const Item &item, TokenStream &out);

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

    // With `own`, an identifier, the impl also declares that type
    // parameter of its own after the item's: `< ⟨params⟩ , ⟨own⟩ >`, or
    // `< ⟨own⟩ >` for an item without generic parameters.
    static ImplGenerics of(const Item &item, const Input &input, const TokenStream *own = nullptr);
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

// A tuple struct's name and a const parameter are in the value namespace,
// so one named like a variable that the derive's code binds (`bindings`,
// space-separated) turns that binding into a pattern or a use of it, which
// the compiler rejects in the generated code. Fails, with a message for the
// user that names the culprit, when one does: the item first, then its
// const parameters in order.
Result<void> check_bindings(const Context &cx, const Item &item, const char *derive,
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

// What an impl that forwards to the value field asks of its types (see
// `NewtypeParts::where_forwarding`).
struct FieldBounds {
    Template bound;        // what the field's type implements: "$traits :: Zero"
    Template supertraits;  // the trait's supertraits, as a bound on `Self` names them
    bool copies = false;   // the impl reads the field by reference (by copy when packed)
    bool always = false;   // the impl has a type parameter of its own, which the bound names
};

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
    // Appends `& var . f`, or `& { var . f }` in a packed item.
    void field_ref(TokenStream &out, TextView var) const;
    // The where clause of an impl that forwards to the value field: the
    // item's predicates, then "⟨INNER⟩ : ⟨b.bound⟩", then for a packed item
    // whose impl reads the field by copy (`b.copies`) "⟨INNER⟩ : :: core ::
    // marker :: Copy", then "Self : ⟨b.supertraits⟩" where the trait has supertraits.
    // Empty for an item without generic parameters, unless `b.always`:
    // then the field's bound stands alone. The templates' holes are
    // $traits, $inner, $static (the lifetime `'static`, which a template
    // cannot spell) and `own`.
    TokenStream where_forwarding(const TokenStream &traits, const FieldBounds &b,
                                 const Hole *own = nullptr, size_t own_count = 0) const;
    // The same for a trait without supertraits that asks nothing else of
    // the field's type: "⟨INNER⟩ : ⟨TRAITS⟩ :: ⟨trait⟩".
    TokenStream where_forwarding(const TokenStream &traits, TextView trait, bool copies) const;
};

// The newtype's parts, when `inner` found one.
NewtypeParts newtype_parts_of(const Context &cx, const Item &item, InnerType &&inner);

// `failure`, for an item that is no newtype, at the field that makes a
// struct none: its second value field, such as a marker written through an
// alias, from its first token to its type's last. Unchanged for any other
// item, which fails at the derive.
Failure at_second_value_field(const Context &cx, const Item &item, Failure failure);

// The shape test of the newtype-only derives: the newtype-only failure when
// the item is no newtype, at the field that makes it none.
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
// (by copy in a packed item), the holes it fills itself, the trait's
// supertraits, and what the field's type must implement where that is
// more than "$traits :: ⟨trait⟩" (see `where_forwarding`).
struct Forwarding {
    const char *trait;
    Template impl;
    TextView bindings = {};
    bool copies = false;
    OwnHole own[3] = {};
    Template supertraits = {};
    Template bound = {};
};

// The steps of every derive that forwards to the newtype's value field
// through the trait crate: the shape, the trait-crate path, the const
// parameters against the variables the code binds, then the impl from
// `f.impl` after `impl_attributes`, with the holes $traits, $name, $inner,
// $impl_generics, $ty_generics, $where_clause (see
// `NewtypeParts::where_forwarding`), $self_ref, $other_ref, $constructor
// and the derive's own.
Result<TokenStream> forward(const Context &cx, const Item &item, const Forwarding &f);

// How a method of a table returns the inner type's answer.
enum class Returns : uint8_t {
    Self,          // `-> Self`: the newtype rebuilt around it
    OptionOfSelf,  // `-> Option < Self >`: its value rebuilt, `. map ( ⟨constructor⟩ )`
    PairOfSelf,    // `-> ( Self , Self )`: both rebuilt, bound as `x` and `y`
    SelfAndPlain,  // `-> ( Self , ⟨type⟩ )`: the first rebuilt, bound as `x` and `y`
    Plain,         // `-> ⟨type⟩`: as it is
    Nothing,       // no return type: the method changes `self` in place
    Const,         // not a method: an associated constant of type `Self`, rebuilt
};

// One method of a trait: its name, its parameters as written between the
// parentheses of `fn name ( ... )`, how it returns, and the type of a
// plain return. The inner call passes each parameter on in order: `self`
// and a parameter `v : Self` as their value field (`self . 0`), `& self`
// and `v : & Self` as a reference to it (by copy in a packed item),
// `& mut self` as the field by mutable reference (through a copy in a
// packed item: `let mut x = self . 0 ; ... ; self . 0 = x ;`), any other
// by its name. The parameters and the type may name the hole $param.
struct Method {
    const char *name;
    const char *params;
    Returns returns;
    const char *type = "";
};

// A trait whose derive forwards every method of a table: its name, the
// trait as the impl names it after "⟨TRAITS⟩ ::", what the field's type
// must implement (empty: the same as the impl's trait), the trait's
// supertraits, the associated items before the methods, the methods, the
// variables they bind, and the base name of a type parameter that the
// impl declares itself, $param (named apart from the item's), or null.
struct MethodTable {
    const char *trait;
    Template path;
    Template bound;
    Template supertraits;
    Template items;
    const Method *methods;
    size_t count;
    TextView bindings;
    const char *param = nullptr;
};

// Whether each row's parameters and type are valid templates, a plain
// return has a type, and every variable the rows bind is in the table's
// bindings (`x` and `y` for the pairs, `x` for a method that changes
// `self` in place), so that a const parameter of that name is reported.
// For ZD_TEMPLATE's compile-time check of every table.
constexpr bool rows_valid(const Method *methods, size_t count, TextView bindings) {
    for (size_t i = 0; i < count; ++i) {
        const Method &m = methods[i];
        if (!template_valid(m.params) || !template_valid(m.type)) return false;
        const bool typed = m.returns == Returns::Plain || m.returns == Returns::SelfAndPlain;
        if (typed == TextView(m.type).empty()) return false;
        const bool pair = m.returns == Returns::PairOfSelf || m.returns == Returns::SelfAndPlain;
        if (pair && !(has_word(bindings, "x") && has_word(bindings, "y"))) return false;
        TextView params = m.params;
        while (!params.empty()) {
            const size_t comma = params.find(" , ");
            const TextView param = params.substr(0, comma);
            params = comma == TextView::npos ? TextView() : params.substr(comma + 3);
            if (param == "& mut self" && !has_word(bindings, "x")) return false;
            if (param == "self" || param == "& self" || param == "& mut self") continue;
            if (!has_word(bindings, param.substr(0, param.find(" : ")))) return false;
        }
    }
    return true;
}

// The steps of `forward` for a table: the impl
// "impl ⟨generics⟩ ⟨TRAITS⟩ :: ⟨path⟩ for ⟨NAME⟩ ⟨args⟩ ⟨where⟩ { ⟨items⟩ ⟨methods⟩ }",
// each method forwarding to the inner type's method of the same name.
Result<TokenStream> forward_methods(const Context &cx, const Item &item, const MethodTable &t);

}  // namespace zd

#endif
