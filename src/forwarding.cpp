// The forwarding derives: each gives a newtype a trait by calling the inner
// type's implementation and wrapping results of the newtype's own type back
// into it. `Unsigned` is a marker and accepts any item.
#include "expanders.hpp"

namespace zd {
namespace {

using Holes = std::initializer_list<Hole>;

// The common path of the derives that forward through the trait crate: the
// shape, then the trait-crate path, then the names the code binds, then the
// impl, then the wrapper.
Expanded forward(const Expansion &ex, const Item &item, const char *trait, Template tpl,
                 std::initializer_list<std::string_view> bindings = {}) {
    NewtypeParts p;
    std::string failure;
    if (!newtype_prepare(ex, item, true, p, failure) ||
        !check_const_params(ex, item, trait, bindings, failure))
        return Expanded::failure(failure);
    const TokenStream where = p.generics.where_inner_implements(p.inner, p.traits.path, trait);
    TokenStream out;
    allow_deprecated(item, out);
    emit(out, tpl,
         Holes{{"traits", &p.traits.path}, {"name", &p.name}, {"inner", &p.inner},
               {"impl_generics", &p.generics.params}, {"ty_generics", &p.generics.args},
               {"where_clause", &where}});
    return Expanded::success(ZarnTraits::wrap(p.traits, std::move(out)));
}

// The 57 methods of `Float`, in emission order.
constexpr const char *float_methods[] = {
    "# [ inline ] fn nan ( ) -> Self { $name ( < $inner as $traits :: Float > :: nan ( ) ) }",
    "# [ inline ] fn infinity ( ) -> Self { $name ( < $inner as $traits :: Float > :: infinity ( ) ) }",
    "# [ inline ] fn neg_infinity ( ) -> Self { $name ( < $inner as $traits :: Float > :: neg_infinity ( ) ) }",
    "# [ inline ] fn neg_zero ( ) -> Self { $name ( < $inner as $traits :: Float > :: neg_zero ( ) ) }",
    "# [ inline ] fn min_value ( ) -> Self { $name ( < $inner as $traits :: Float > :: min_value ( ) ) }",
    "# [ inline ] fn min_positive_value ( ) -> Self { $name ( < $inner as $traits :: Float > :: min_positive_value ( ) ) }",
    "# [ inline ] fn max_value ( ) -> Self { $name ( < $inner as $traits :: Float > :: max_value ( ) ) }",
    "# [ inline ] fn is_nan ( self ) -> bool { < $inner as $traits :: Float > :: is_nan ( self . 0 ) }",
    "# [ inline ] fn is_infinite ( self ) -> bool { < $inner as $traits :: Float > :: is_infinite ( self . 0 ) }",
    "# [ inline ] fn is_finite ( self ) -> bool { < $inner as $traits :: Float > :: is_finite ( self . 0 ) }",
    "# [ inline ] fn is_normal ( self ) -> bool { < $inner as $traits :: Float > :: is_normal ( self . 0 ) }",
    "# [ inline ] fn classify ( self ) -> :: core :: num :: FpCategory { < $inner as $traits :: Float > :: classify ( self . 0 ) }",
    "# [ inline ] fn floor ( self ) -> Self { $name ( < $inner as $traits :: Float > :: floor ( self . 0 ) ) }",
    "# [ inline ] fn ceil ( self ) -> Self { $name ( < $inner as $traits :: Float > :: ceil ( self . 0 ) ) }",
    "# [ inline ] fn round ( self ) -> Self { $name ( < $inner as $traits :: Float > :: round ( self . 0 ) ) }",
    "# [ inline ] fn trunc ( self ) -> Self { $name ( < $inner as $traits :: Float > :: trunc ( self . 0 ) ) }",
    "# [ inline ] fn fract ( self ) -> Self { $name ( < $inner as $traits :: Float > :: fract ( self . 0 ) ) }",
    "# [ inline ] fn abs ( self ) -> Self { $name ( < $inner as $traits :: Float > :: abs ( self . 0 ) ) }",
    "# [ inline ] fn signum ( self ) -> Self { $name ( < $inner as $traits :: Float > :: signum ( self . 0 ) ) }",
    "# [ inline ] fn is_sign_positive ( self ) -> bool { < $inner as $traits :: Float > :: is_sign_positive ( self . 0 ) }",
    "# [ inline ] fn is_sign_negative ( self ) -> bool { < $inner as $traits :: Float > :: is_sign_negative ( self . 0 ) }",
    "# [ inline ] fn mul_add ( self , a : Self , b : Self ) -> Self { $name ( < $inner as $traits :: Float > :: mul_add ( self . 0 , a . 0 , b . 0 ) ) }",
    "# [ inline ] fn recip ( self ) -> Self { $name ( < $inner as $traits :: Float > :: recip ( self . 0 ) ) }",
    "# [ inline ] fn powi ( self , n : i32 ) -> Self { $name ( < $inner as $traits :: Float > :: powi ( self . 0 , n ) ) }",
    "# [ inline ] fn powf ( self , n : Self ) -> Self { $name ( < $inner as $traits :: Float > :: powf ( self . 0 , n . 0 ) ) }",
    "# [ inline ] fn sqrt ( self ) -> Self { $name ( < $inner as $traits :: Float > :: sqrt ( self . 0 ) ) }",
    "# [ inline ] fn exp ( self ) -> Self { $name ( < $inner as $traits :: Float > :: exp ( self . 0 ) ) }",
    "# [ inline ] fn exp2 ( self ) -> Self { $name ( < $inner as $traits :: Float > :: exp2 ( self . 0 ) ) }",
    "# [ inline ] fn ln ( self ) -> Self { $name ( < $inner as $traits :: Float > :: ln ( self . 0 ) ) }",
    "# [ inline ] fn log ( self , base : Self ) -> Self { $name ( < $inner as $traits :: Float > :: log ( self . 0 , base . 0 ) ) }",
    "# [ inline ] fn log2 ( self ) -> Self { $name ( < $inner as $traits :: Float > :: log2 ( self . 0 ) ) }",
    "# [ inline ] fn log10 ( self ) -> Self { $name ( < $inner as $traits :: Float > :: log10 ( self . 0 ) ) }",
    "# [ inline ] fn max ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: max ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn min ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: min ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn abs_sub ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: abs_sub ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn cbrt ( self ) -> Self { $name ( < $inner as $traits :: Float > :: cbrt ( self . 0 ) ) }",
    "# [ inline ] fn hypot ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: hypot ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn sin ( self ) -> Self { $name ( < $inner as $traits :: Float > :: sin ( self . 0 ) ) }",
    "# [ inline ] fn cos ( self ) -> Self { $name ( < $inner as $traits :: Float > :: cos ( self . 0 ) ) }",
    "# [ inline ] fn tan ( self ) -> Self { $name ( < $inner as $traits :: Float > :: tan ( self . 0 ) ) }",
    "# [ inline ] fn asin ( self ) -> Self { $name ( < $inner as $traits :: Float > :: asin ( self . 0 ) ) }",
    "# [ inline ] fn acos ( self ) -> Self { $name ( < $inner as $traits :: Float > :: acos ( self . 0 ) ) }",
    "# [ inline ] fn atan ( self ) -> Self { $name ( < $inner as $traits :: Float > :: atan ( self . 0 ) ) }",
    "# [ inline ] fn atan2 ( self , other : Self ) -> Self { $name ( < $inner as $traits :: Float > :: atan2 ( self . 0 , other . 0 ) ) }",
    "# [ inline ] fn sin_cos ( self ) -> ( Self , Self ) { let ( x , y ) = < $inner as $traits :: Float > :: sin_cos ( self . 0 ) ; ( $name ( x ) , $name ( y ) ) }",
    "# [ inline ] fn exp_m1 ( self ) -> Self { $name ( < $inner as $traits :: Float > :: exp_m1 ( self . 0 ) ) }",
    "# [ inline ] fn ln_1p ( self ) -> Self { $name ( < $inner as $traits :: Float > :: ln_1p ( self . 0 ) ) }",
    "# [ inline ] fn sinh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: sinh ( self . 0 ) ) }",
    "# [ inline ] fn cosh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: cosh ( self . 0 ) ) }",
    "# [ inline ] fn tanh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: tanh ( self . 0 ) ) }",
    "# [ inline ] fn asinh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: asinh ( self . 0 ) ) }",
    "# [ inline ] fn acosh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: acosh ( self . 0 ) ) }",
    "# [ inline ] fn atanh ( self ) -> Self { $name ( < $inner as $traits :: Float > :: atanh ( self . 0 ) ) }",
    "# [ inline ] fn integer_decode ( self ) -> ( u64 , i16 , i8 ) { < $inner as $traits :: Float > :: integer_decode ( self . 0 ) }",
    "# [ inline ] fn epsilon ( ) -> Self { $name ( < $inner as $traits :: Float > :: epsilon ( ) ) }",
    "# [ inline ] fn to_degrees ( self ) -> Self { $name ( < $inner as $traits :: Float > :: to_degrees ( self . 0 ) ) }",
    "# [ inline ] fn to_radians ( self ) -> Self { $name ( < $inner as $traits :: Float > :: to_radians ( self . 0 ) ) }",
};
static_assert(sizeof float_methods / sizeof float_methods[0] == 57, "Float has 57 methods");
static_assert(all_balanced(float_methods), "unbalanced Float method template");

// The five operators of `ZarnOps`: trait and method.
constexpr const char *operators[][2] = {
    {"Add", "add"}, {"Sub", "sub"}, {"Mul", "mul"}, {"Div", "div"}, {"Rem", "rem"},
};

}  // namespace

Expanded unsigned_(const Expansion &ex, const Item &item) {
    ZarnTraits traits;
    std::string failure;
    if (!ZarnTraits::new_(ex, item, traits, failure)) return Expanded::failure(failure);
    const TokenStream name = copy_of(item.name);
    const ImplGenerics generics = ImplGenerics::of(item, ex.input);
    // A generic newtype is unsigned where its field's type is; any other
    // item only carries its own generics.
    TokenStream inner;
    const TokenStream where =
        generics.generic && newtype_inner(ex, item, inner) == Newtype::Inner
            ? generics.where_inner_implements(inner, traits.path, "Unsigned")
            : generics.where_clause(TokenStream());
    TokenStream out;
    allow_deprecated(item, out);
    emit(out,
         ZD_TEMPLATE("impl $impl_generics $traits :: Unsigned for $name $ty_generics "
                     "$where_clause { }"),
         {{"traits", &traits.path}, {"name", &name}, {"impl_generics", &generics.params},
          {"ty_generics", &generics.args}, {"where_clause", &where}});
    return Expanded::success(ZarnTraits::wrap(traits, std::move(out)));
}

Expanded signed_(const Expansion &ex, const Item &item) {
    return forward(
        ex, item, "Signed",
        ZD_TEMPLATE(
            "impl $impl_generics $traits :: Signed for $name $ty_generics $where_clause { "
            "# [ inline ] fn abs ( & self ) -> Self { "
            "$name ( < $inner as $traits :: Signed > :: abs ( & self . 0 ) ) } "
            "# [ inline ] fn abs_sub ( & self , other : & Self ) -> Self { "
            "$name ( < $inner as $traits :: Signed > :: abs_sub ( & self . 0 , & other . 0 ) ) } "
            "# [ inline ] fn signum ( & self ) -> Self { "
            "$name ( < $inner as $traits :: Signed > :: signum ( & self . 0 ) ) } "
            "# [ inline ] fn is_positive ( & self ) -> bool { "
            "< $inner as $traits :: Signed > :: is_positive ( & self . 0 ) } "
            "# [ inline ] fn is_negative ( & self ) -> bool { "
            "< $inner as $traits :: Signed > :: is_negative ( & self . 0 ) } }"),
        {"other"});
}

Expanded zero(const Expansion &ex, const Item &item) {
    return forward(ex, item, "Zero",
                   ZD_TEMPLATE("impl $impl_generics $traits :: Zero for $name $ty_generics "
                               "$where_clause { "
                               "# [ inline ] fn zero ( ) -> Self { "
                               "$name ( < $inner as $traits :: Zero > :: zero ( ) ) } "
                               "# [ inline ] fn is_zero ( & self ) -> bool { "
                               "< $inner as $traits :: Zero > :: is_zero ( & self . 0 ) } }"));
}

Expanded one(const Expansion &ex, const Item &item) {
    return forward(ex, item, "One",
                   ZD_TEMPLATE("impl $impl_generics $traits :: One for $name $ty_generics "
                               "$where_clause { "
                               "# [ inline ] fn one ( ) -> Self { "
                               "$name ( < $inner as $traits :: One > :: one ( ) ) } "
                               "# [ inline ] fn is_one ( & self ) -> bool { "
                               "< $inner as $traits :: One > :: is_one ( & self . 0 ) } }"));
}

Expanded zarn(const Expansion &ex, const Item &item) {
    return forward(
        ex, item, "Zarn",
        ZD_TEMPLATE("impl $impl_generics $traits :: Zarn for $name $ty_generics $where_clause { "
                    "type FromStrRadixErr = < $inner as $traits :: Zarn > :: FromStrRadixErr ; "
                    "# [ inline ] fn from_str_radix ( s : & str , radix : u32 ) -> "
                    ":: core :: result :: Result < Self , Self :: FromStrRadixErr > { "
                    "< $inner as $traits :: Zarn > :: from_str_radix ( s , radix ) "
                    ". map ( $name ) } }"),
        {"s", "radix"});
}

// Operators come from the core library, so neither the trait-crate path nor
// the wrapper is involved, whatever attributes the item carries.
Expanded zarn_ops(const Expansion &ex, const Item &item) {
    NewtypeParts p;
    std::string failure;
    if (!newtype_prepare(ex, item, false, p, failure) ||
        !check_const_params(ex, item, "ZarnOps", {"other"}, failure))
        return Expanded::failure(failure);
    TokenStream out;
    for (const auto &op : operators) {
        TokenStream trait, method, bound;
        trait.ident(op[0]);
        method.ident(op[1]);
        // A generic newtype's operator needs the same operator of the field's type.
        if (p.generics.generic)
            emit(bound, ZD_TEMPLATE("$inner : :: core :: ops :: $trait < Output = $inner >"),
                 {{"inner", &p.inner}, {"trait", &trait}});
        const TokenStream where = p.generics.where_clause(bound);
        allow_deprecated(item, out);
        emit(out,
             ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait for $name $ty_generics "
                         "$where_clause { type Output = Self ; "
                         "# [ inline ] fn $method ( self , other : Self ) -> Self { "
                         "$name ( < $inner as :: core :: ops :: $trait > :: $method "
                         "( self . 0 , other . 0 ) ) } }"),
             {{"trait", &trait}, {"method", &method}, {"name", &p.name}, {"inner", &p.inner},
              {"impl_generics", &p.generics.params}, {"ty_generics", &p.generics.args},
              {"where_clause", &where}});
    }
    return Expanded::success(std::move(out));
}

Expanded float_(const Expansion &ex, const Item &item) {
    NewtypeParts p;
    std::string failure;
    if (!newtype_prepare(ex, item, true, p, failure) ||
        !check_const_params(ex, item, "Float", {"a", "b", "n", "base", "other", "x", "y"},
                            failure))
        return Expanded::failure(failure);
    const Holes holes{{"traits", &p.traits.path}, {"name", &p.name}, {"inner", &p.inner}};
    TokenStream methods;
    for (const char *m : float_methods) emit(methods, Template{m}, holes);
    const TokenStream where = p.generics.where_inner_implements(p.inner, p.traits.path, "Float");
    TokenStream out;
    allow_deprecated(item, out);
    emit(out,
         ZD_TEMPLATE("impl $impl_generics $traits :: Float for $name $ty_generics "
                     "$where_clause { $methods }"),
         {{"traits", &p.traits.path}, {"name", &p.name}, {"methods", &methods},
          {"impl_generics", &p.generics.params}, {"ty_generics", &p.generics.args},
          {"where_clause", &where}});
    return Expanded::success(ZarnTraits::wrap(p.traits, std::move(out)));
}

}  // namespace zd
