// The forwarding derives: each gives a newtype a trait by calling the inner
// type's implementation and wrapping results of the newtype's own type back
// into it. `Unsigned` is a marker and accepts any item.
#include "expanders.hpp"

namespace zd {
namespace {

// The methods of `Float`, in emission order: the 57 that the trait requires,
// then the 3 it provides.
constexpr Method float_methods[] = {
    {"nan", "", Returns::Self},
    {"infinity", "", Returns::Self},
    {"neg_infinity", "", Returns::Self},
    {"neg_zero", "", Returns::Self},
    {"min_value", "", Returns::Self},
    {"min_positive_value", "", Returns::Self},
    {"max_value", "", Returns::Self},
    {"is_nan", "self", Returns::Plain, "bool"},
    {"is_infinite", "self", Returns::Plain, "bool"},
    {"is_finite", "self", Returns::Plain, "bool"},
    {"is_normal", "self", Returns::Plain, "bool"},
    {"classify", "self", Returns::Plain, ":: core :: num :: FpCategory"},
    {"floor", "self", Returns::Self},
    {"ceil", "self", Returns::Self},
    {"round", "self", Returns::Self},
    {"trunc", "self", Returns::Self},
    {"fract", "self", Returns::Self},
    {"abs", "self", Returns::Self},
    {"signum", "self", Returns::Self},
    {"is_sign_positive", "self", Returns::Plain, "bool"},
    {"is_sign_negative", "self", Returns::Plain, "bool"},
    {"mul_add", "self , a : Self , b : Self", Returns::Self},
    {"recip", "self", Returns::Self},
    {"powi", "self , n : i32", Returns::Self},
    {"powf", "self , n : Self", Returns::Self},
    {"sqrt", "self", Returns::Self},
    {"exp", "self", Returns::Self},
    {"exp2", "self", Returns::Self},
    {"ln", "self", Returns::Self},
    {"log", "self , base : Self", Returns::Self},
    {"log2", "self", Returns::Self},
    {"log10", "self", Returns::Self},
    {"max", "self , other : Self", Returns::Self},
    {"min", "self , other : Self", Returns::Self},
    {"abs_sub", "self , other : Self", Returns::Self},
    {"cbrt", "self", Returns::Self},
    {"hypot", "self , other : Self", Returns::Self},
    {"sin", "self", Returns::Self},
    {"cos", "self", Returns::Self},
    {"tan", "self", Returns::Self},
    {"asin", "self", Returns::Self},
    {"acos", "self", Returns::Self},
    {"atan", "self", Returns::Self},
    {"atan2", "self , other : Self", Returns::Self},
    {"sin_cos", "self", Returns::PairOfSelf},
    {"exp_m1", "self", Returns::Self},
    {"ln_1p", "self", Returns::Self},
    {"sinh", "self", Returns::Self},
    {"cosh", "self", Returns::Self},
    {"tanh", "self", Returns::Self},
    {"asinh", "self", Returns::Self},
    {"acosh", "self", Returns::Self},
    {"atanh", "self", Returns::Self},
    {"integer_decode", "self", Returns::Plain, "( u64 , i16 , i8 )"},
    {"epsilon", "", Returns::Self},
    {"to_degrees", "self", Returns::Self},
    {"to_radians", "self", Returns::Self},
    // Provided by the trait: forwarded too, so that the newtype answers as
    // its field does where the field's type overrides the default.
    {"is_subnormal", "self", Returns::Plain, "bool"},
    {"clamp", "self , min : Self , max : Self", Returns::Self},
    {"copysign", "self , sign : Self", Returns::Self},
};
// The row count comes from dividing the table's byte size by the size of one row, and it must
// equal 57 + 3 = 60. Adding or removing a method means changing this number in the same edit. Only
// the count is checked here, so a row replaced by a different one still passes.
static_assert(sizeof float_methods / sizeof float_methods[0] == 60,
              "Float has 57 required methods and 3 provided ones");

// The variables that Float's methods bind: their parameters and the pair of
// `sin_cos`.
constexpr TextView float_bindings = "a b n base other min max sign x y";

#ifdef ZD_CHECK_TEMPLATES
// This runs at compile time, and only in builds that define ZD_CHECK_TEMPLATES. A new row whose
// parameter has a name not yet used, say `self , exp : i32`, needs that name added to
// `float_bindings` as well. `x` and `y` appear in no row's parameters, because they belong to the
// pair of `sin_cos`.
static_assert(rows_valid(float_methods, sizeof float_methods / sizeof float_methods[0],
                         float_bindings),
              "a Float row is malformed or binds an unlisted name");
#endif

// The own holes of the derives whose methods rebuild the newtype: the
// inner type's answer to `call`, rebuilt; the stream is sized for it at once.
TokenStream rebuilt_call(const NewtypeParts &p, const ZarnTraits &t, Template call) {
    TokenStream out;
    // The first figure counts records and the second text. With 1, 4 and 2 records in `inner`,
    // `before` and `after`, the request is 1 + 4 + 2 + 32 = 39 records; an inner type with 3
    // characters of text asks for 3 + 128 = 131.
    out.reserve(p.inner.records().size() + p.before.records().size() + p.after.records().size() +
                    32,
                p.inner.text().size() + 128);
    // One table of four holes serves all five callers, although `zero` and `one` mention neither
    // `$self_ref` nor `$other_ref`. The entries are pointers into `p` and `t`, so both must stay
    // alive for the duration of this call.
    p.rebuild(out, call,
              {{"inner", &p.inner},
               {"traits", &t.path},
               {"self_ref", &p.self_ref},
               {"other_ref", &p.other_ref}});
    return out;
}
// The five functions from here on share one parameter list because `forward` receives them in
// tables keyed by hole name; this one fills `$zero` in `derive_zero`. The unnamed context and item
// are there only to fit that signature.
TokenStream zero_value(const Context &, const Item &, const NewtypeParts &p, const ZarnTraits &t) {
    // The `< type as trait >` form names the trait explicitly, so an inherent `zero` on the inner
    // type, or one from another trait, cannot be picked instead.
    return rebuilt_call(p, t, ZD_TEMPLATE("< $inner as $traits :: Zero > :: zero ( )"));
}
TokenStream one_value(const Context &, const Item &, const NewtypeParts &p, const ZarnTraits &t) {
    return rebuilt_call(p, t, ZD_TEMPLATE("< $inner as $traits :: One > :: one ( )"));
}
TokenStream abs_value(const Context &, const Item &, const NewtypeParts &p, const ZarnTraits &t) {
    // In this call form the receiver is an ordinary first argument. Since `abs` takes `& self`,
    // the template has to pass a reference, not a value.
    return rebuilt_call(p, t, ZD_TEMPLATE("< $inner as $traits :: Signed > :: abs ( $self_ref )"));
}
// Both operands arrive as the newtype, while the inner `abs_sub` works on inner values. The second
// operand therefore goes through `$other_ref` instead of being passed on as `other`.
TokenStream abs_sub_value(const Context &, const Item &, const NewtypeParts &p,
                          const ZarnTraits &t) {
    return rebuilt_call(
        p, t, ZD_TEMPLATE("< $inner as $traits :: Signed > :: abs_sub ( $self_ref , $other_ref )"));
}
TokenStream signum_value(const Context &, const Item &, const NewtypeParts &p,
                         const ZarnTraits &t) {
    return rebuilt_call(p, t,
                        ZD_TEMPLATE("< $inner as $traits :: Signed > :: signum ( $self_ref )"));
}

}  // namespace

// Builds the impl directly instead of through `forward`, since a marker has no methods to forward
// and an item without a value field must be accepted too. The only part that varies in kind is the
// where clause, which is chosen below among three cases.
Result<TokenStream> derive_unsigned(const Context &cx, const Item &item) {
    const Result<ZarnTraits> traits = ZarnTraits::resolve(cx, item);
    // `traits->path` is read further down, so a failed lookup has to leave here, before anything
    // is emitted.
    if (!traits.ok()) return traits.failure();
    // Template holes take pointers to token streams, so the name is copied into a local stream
    // that lives until `emit` has run.
    const TokenStream name = copy_of(item.name);
    const ImplGenerics generics = ImplGenerics::of(item, cx.input);
    // A generic newtype is unsigned where its value field's type is; any
    // other item only carries its own generics.
    TokenStream where;
    // For an item that is not generic, `where` stays empty and `$where_clause` adds no tokens: a
    // plain `struct Meters(u32)` needs no bounds.
    if (generics.generic) {
        // A missing value field is not an error here; it selects the item's own where clause with
        // nothing added. The condition reads `inner.found` before the chosen branch moves `inner`,
        // so the test must not be placed after the move.
        InnerType inner = newtype_inner(cx, item);
        where = inner.found
                    ? newtype_parts_of(cx, item, move(inner))
                          .where_forwarding(traits->path, {ZD_TEMPLATE("$traits :: Unsigned"),
                                                           ZD_TEMPLATE("$traits :: Zarn")})
                    : generics.where_clause(TokenStream());
    }
    TokenStream out;
    // Attributes in Rust apply to the item that follows them, so they have to enter `out` before
    // the impl.
    impl_attributes(item, out);
    // The five entries match the five holes of the template by name; renaming a hole means
    // renaming its entry too.
    emit(out,
         ZD_TEMPLATE("impl $impl_generics $traits :: Unsigned for $name $ty_generics "
                     "$where_clause { }"),
         {{"traits", &traits->path},
          {"name", &name},
          {"impl_generics", &generics.params},
          {"ty_generics", &generics.args},
          {"where_clause", &where}});
    return out;
}

// `abs`, `abs_sub` and `signum` return `Self`, so their bodies are holes filled by the functions
// above, which rebuild the newtype. `is_positive` and `is_negative` return `bool`, which needs no
// wrapping, so their inner calls stand directly in the template. The keys in the table must equal
// the hole names, and `other` is listed because the template binds it as a parameter.
Result<TokenStream> derive_signed(const Context &cx, const Item &item) {
    return forward(
        cx, item,
        {"Signed",
         ZD_TEMPLATE("impl $impl_generics $traits :: Signed for $name $ty_generics $where_clause { "
                     "# [ inline ] fn abs ( & self ) -> Self { $abs } "
                     "# [ inline ] fn abs_sub ( & self , other : & Self ) -> Self { $abs_sub } "
                     "# [ inline ] fn signum ( & self ) -> Self { $signum } "
                     "# [ inline ] fn is_positive ( & self ) -> bool { "
                     "< $inner as $traits :: Signed > :: is_positive ( $self_ref ) } "
                     "# [ inline ] fn is_negative ( & self ) -> bool { "
                     "< $inner as $traits :: Signed > :: is_negative ( $self_ref ) } }"),
         "other",
         true,
         {{"abs", abs_value}, {"abs_sub", abs_sub_value}, {"signum", signum_value}},
         ZD_TEMPLATE("$traits :: Zarn + :: core :: ops :: Neg < Output = Self >")});
}

// Only `zero` produces a newtype and goes through a filled hole; `is_zero` passes the inner `bool`
// straight on. The list of bound names is empty because neither method has a parameter besides
// `self`.
Result<TokenStream> derive_zero(const Context &cx, const Item &item) {
    return forward(cx, item,
                   {"Zero",
                    ZD_TEMPLATE("impl $impl_generics $traits :: Zero for $name $ty_generics "
                                "$where_clause { "
                                "# [ inline ] fn zero ( ) -> Self { $zero } "
                                "# [ inline ] fn is_zero ( & self ) -> bool { "
                                "< $inner as $traits :: Zero > :: is_zero ( $self_ref ) } }"),
                    {},
                    true,
                    {{"zero", zero_value}},
                    ZD_TEMPLATE(":: core :: ops :: Add < Output = Self >")});
}

// `is_one` is a provided method with `where Self: PartialEq`; forwarding
// it asks `PartialEq` of the field's type, which a generic item bounds.
// `set_one` and `set_zero` keep the trait's defaults, `*self = one()`,
// which is what the field's own answer would rebuild.
Result<TokenStream> derive_one(const Context &cx, const Item &item) {
    // The last template is an extra argument that the other `forward` calls leave out. It is what
    // adds `PartialEq` beside `One`; without it, the forwarded `is_one` would not compile for a
    // generic field type that lacks that bound.
    return forward(cx, item,
                   {"One",
                    ZD_TEMPLATE("impl $impl_generics $traits :: One for $name $ty_generics "
                                "$where_clause { "
                                "# [ inline ] fn one ( ) -> Self { $one } "
                                "# [ inline ] fn is_one ( & self ) -> bool { "
                                "< $inner as $traits :: One > :: is_one ( $self_ref ) } }"),
                    {},
                    true,
                    {{"one", one_value}},
                    ZD_TEMPLATE(":: core :: ops :: Mul < Output = Self >"),
                    ZD_TEMPLATE("$traits :: One + :: core :: cmp :: PartialEq")});
}

// The inner parser returns a `Result`, so the newtype is rebuilt inside it: `map` applies
// `$constructor` to a success and leaves an error untouched. That is why `FromStrRadixErr` is the
// inner type's own error type. Over a `u32` field, "ff" with radix 16 gives `Ok` of the newtype
// holding 255, while "zz" returns the field's error unchanged. No table of functions is needed, as
// the wrapping is already part of the template.
Result<TokenStream> derive_zarn(const Context &cx, const Item &item) {
    return forward(
        cx, item,
        {"Zarn",
         ZD_TEMPLATE("impl $impl_generics $traits :: Zarn for $name $ty_generics $where_clause { "
                     "type FromStrRadixErr = < $inner as $traits :: Zarn > :: FromStrRadixErr ; "
                     "# [ inline ] fn from_str_radix ( s : & str , radix : u32 ) -> "
                     ":: core :: result :: Result < Self , Self :: FromStrRadixErr > { "
                     "< $inner as $traits :: Zarn > :: from_str_radix ( s , radix ) "
                     ". map ( $constructor ) } }"),
         "s radix",
         false,
         {},
         ZD_TEMPLATE(
             ":: core :: cmp :: PartialEq + $traits :: Zero + $traits :: One + "
             ":: core :: ops :: Add < Output = Self > + :: core :: ops :: Sub < Output = Self > + "
             ":: core :: ops :: Mul < Output = Self > + :: core :: ops :: Div < Output = Self > + "
             ":: core :: ops :: Rem < Output = Self >")});
}

// The method bodies are generated from the rows of `float_methods` instead of a written template.
// The `Returns` value of a row settles the wrapping: `floor` gives a newtype, `is_nan` hands back
// its `bool` as it is, and `sin_cos` gives a pair of newtypes. A row marked with the wrong kind
// would produce a body whose type disagrees with its signature.
Result<TokenStream> derive_float(const Context &cx, const Item &item) {
    // The table is passed with its length, computed from the array itself, so added rows are
    // picked up without a change here.
    return forward_methods(
        cx, item,
        {"Float",
         ZD_TEMPLATE("Float"),
         {},
         ZD_TEMPLATE("$traits :: Zarn + :: core :: marker :: Copy + $traits :: ZarnCast + "
                     ":: core :: cmp :: PartialOrd + :: core :: ops :: Neg < Output = Self >"),
         {},
         float_methods,
         sizeof float_methods / sizeof float_methods[0],
         float_bindings});
}

}  // namespace zd
