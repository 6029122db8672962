// The derives for the trait crate's further traits: the bounds, the
// identities as constants, and the checked, wrapping, saturating and
// overflowing arithmetic. Each is a table of methods over the shared
// forwarding templates of `forward_methods`; a table names its trait, what
// a bound on `Self` names as its supertraits, and the variables its rows
// bind.
#include "expanders.hpp"

namespace zd {
namespace {

// The rows' templates are checked where templates are (see ZD_TEMPLATE).
#ifdef ZD_CHECK_TEMPLATES
#define ZD_CHECK_ROWS(rows, bindings)                                              \
    static_assert(rows_valid(rows, sizeof rows / sizeof rows[0], bindings),        \
                  "a row of " #rows " is malformed or binds an unlisted name")
#else
#define ZD_CHECK_ROWS(rows, bindings) static_assert(true, "")
#endif

// A derive whose impl names the trait as it is called and asks the same of
// the field's type.
template <size_t N>
Result<TokenStream> forward_rows(const Context &cx, const Item &item, const char *trait,
                                 Template path, Template supertraits, const Method (&rows)[N],
                                 TextView bindings) {
    return forward_methods(cx, item, {trait, path, {}, supertraits, {}, rows, N, bindings});
}

constexpr Method bounded_rows[] = {
    {"min_value", "", Returns::Self},
    {"max_value", "", Returns::Self},
};
ZD_CHECK_ROWS(bounded_rows, "");

constexpr Method const_zero_rows[] = {{"ZERO", "", Returns::Const}};
constexpr Method const_one_rows[] = {{"ONE", "", Returns::Const}};

// The checked family: `None` where the inner type's answer is.
constexpr TextView checked_bindings = "v rhs";
constexpr Method checked_add_rows[] = {{"checked_add", "& self , v : & Self", Returns::OptionOfSelf}};
constexpr Method checked_sub_rows[] = {{"checked_sub", "& self , v : & Self", Returns::OptionOfSelf}};
constexpr Method checked_mul_rows[] = {{"checked_mul", "& self , v : & Self", Returns::OptionOfSelf}};
constexpr Method checked_div_rows[] = {{"checked_div", "& self , v : & Self", Returns::OptionOfSelf}};
constexpr Method checked_rem_rows[] = {{"checked_rem", "& self , v : & Self", Returns::OptionOfSelf}};
constexpr Method checked_neg_rows[] = {{"checked_neg", "& self", Returns::OptionOfSelf}};
constexpr Method checked_shl_rows[] = {{"checked_shl", "& self , rhs : u32", Returns::OptionOfSelf}};
constexpr Method checked_shr_rows[] = {{"checked_shr", "& self , rhs : u32", Returns::OptionOfSelf}};
ZD_CHECK_ROWS(checked_add_rows, checked_bindings);
ZD_CHECK_ROWS(checked_neg_rows, checked_bindings);
ZD_CHECK_ROWS(checked_shl_rows, checked_bindings);

}  // namespace

Result<TokenStream> derive_bounded(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "Bounded", ZD_TEMPLATE("Bounded"), {}, bounded_rows, "");
}

Result<TokenStream> derive_const_zero(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "ConstZero", ZD_TEMPLATE("ConstZero"),
                        ZD_TEMPLATE("$traits :: Zero"), const_zero_rows, "");
}

// `One`, its supertrait, is derived for a generic item where the field's
// type is `PartialEq` too (its `is_one` compares), so the bound asks that.
Result<TokenStream> derive_const_one(const Context &cx, const Item &item) {
    return forward_methods(cx, item,
                           {"ConstOne", ZD_TEMPLATE("ConstOne"),
                            ZD_TEMPLATE("$traits :: ConstOne + :: core :: cmp :: PartialEq"),
                            ZD_TEMPLATE("$traits :: One"), {}, const_one_rows, 1, ""});
}

Result<TokenStream> derive_checked_add(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedAdd", ZD_TEMPLATE("CheckedAdd"),
                        ZD_TEMPLATE(":: core :: ops :: Add < Output = Self >"), checked_add_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_sub(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedSub", ZD_TEMPLATE("CheckedSub"),
                        ZD_TEMPLATE(":: core :: ops :: Sub < Output = Self >"), checked_sub_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_mul(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedMul", ZD_TEMPLATE("CheckedMul"),
                        ZD_TEMPLATE(":: core :: ops :: Mul < Output = Self >"), checked_mul_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_div(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedDiv", ZD_TEMPLATE("CheckedDiv"),
                        ZD_TEMPLATE(":: core :: ops :: Div < Output = Self >"), checked_div_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_rem(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedRem", ZD_TEMPLATE("CheckedRem"),
                        ZD_TEMPLATE(":: core :: ops :: Rem < Output = Self >"), checked_rem_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_neg(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedNeg", ZD_TEMPLATE("CheckedNeg"), {}, checked_neg_rows,
                        checked_bindings);
}

Result<TokenStream> derive_checked_shl(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedShl", ZD_TEMPLATE("CheckedShl"),
                        ZD_TEMPLATE(":: core :: ops :: Shl < u32 , Output = Self >"),
                        checked_shl_rows, checked_bindings);
}

Result<TokenStream> derive_checked_shr(const Context &cx, const Item &item) {
    return forward_rows(cx, item, "CheckedShr", ZD_TEMPLATE("CheckedShr"),
                        ZD_TEMPLATE(":: core :: ops :: Shr < u32 , Output = Self >"),
                        checked_shr_rows, checked_bindings);
}

}  // namespace zd
