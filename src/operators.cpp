// The derives of the core library's operators and folds: `ZarnOps`, `Neg`,
// `Not`, `ZarnBitOps`, `ZarnAssignOps`, `Sum` and `Product`. Each gives a
// newtype operators of `core::ops` or folds of `core::iter` by calling the
// field type's own and rebuilding the newtype around the answer. Every
// derive is a list of rows over the templates of six shapes. The impls
// name only `core`, so neither the trait-crate path nor its wrapper is
// involved, whatever attributes the item carries.
#include "expanders.hpp"

namespace zd {
namespace {

using Holes = std::initializer_list<Hole>;

// How an operator takes its operands and answers; one template each.
enum class OpShape : uint8_t {
    Unary,       // fn neg ( self ) -> Self
    Binary,      // fn add ( self , other : Self ) -> Self
    Shift,       // fn shl ( self , other : R ) -> Self, for every R the field's type takes
    Assign,      // fn add_assign ( & mut self , other : Self )
    FoldValues,  // fn sum < I : Iterator < Item = Self > > ( iter : I ) -> Self
    FoldRefs,    // the same over `& 'a Self`
};

// One impl of an operator derive: the trait (of `core::ops`, or of
// `core::iter` for the folds), its method and its shape.
struct OpRow {
    const char *trait;
    const char *method;
    OpShape shape;
};

// The rows of each derive, in emission order.
constexpr OpRow zarn_ops_rows[] = {
    {"Add", "add", OpShape::Binary}, {"Sub", "sub", OpShape::Binary},
    {"Mul", "mul", OpShape::Binary}, {"Div", "div", OpShape::Binary},
    {"Rem", "rem", OpShape::Binary},
};
constexpr OpRow neg_rows[] = {{"Neg", "neg", OpShape::Unary}};
constexpr OpRow not_rows[] = {{"Not", "not", OpShape::Unary}};
constexpr OpRow bit_ops_rows[] = {
    {"BitAnd", "bitand", OpShape::Binary}, {"BitOr", "bitor", OpShape::Binary},
    {"BitXor", "bitxor", OpShape::Binary}, {"Shl", "shl", OpShape::Shift},
    {"Shr", "shr", OpShape::Shift},
};
constexpr OpRow assign_ops_rows[] = {
    {"AddAssign", "add_assign", OpShape::Assign}, {"SubAssign", "sub_assign", OpShape::Assign},
    {"MulAssign", "mul_assign", OpShape::Assign}, {"DivAssign", "div_assign", OpShape::Assign},
    {"RemAssign", "rem_assign", OpShape::Assign},
};
constexpr OpRow sum_rows[] = {{"Sum", "sum", OpShape::FoldValues},
                              {"Sum", "sum", OpShape::FoldRefs}};
constexpr OpRow product_rows[] = {{"Product", "product", OpShape::FoldValues},
                                  {"Product", "product", OpShape::FoldRefs}};

// A derive's rows.
struct OpRows {
    const OpRow *first;
    size_t count;
    template <size_t N>
    constexpr OpRows(const OpRow (&rows)[N]) : first(rows), count(N) {}
    const OpRow *begin() const { return first; }
    const OpRow *end() const { return first + count; }
};

bool takes_other(OpShape s) {
    return s == OpShape::Binary || s == OpShape::Shift || s == OpShape::Assign;
}

// The names that an impl declares beside the item's own: the shifts' type
// parameter, the folds' lifetime, type parameter, parameter and closure
// variable, the local copy of a packed field. Each is the first of `base`,
// `base1`, ... that no generic parameter and no identifier after the item's
// name takes (its generics, where clause and fields: everything the impl
// has in scope), so none shadows or is shadowed.
struct OpNames {
    TokenStream rhs, lifetime, iter_ty, iter, x, v;
};

TokenStream op_fresh(const Context &cx, const Item &item, TextView base) {
    TokenStream out;
    out.ident(fresh_type_param(cx, item, Range{item.name + 1, cx.input.size()}, "", base));
    return out;
}

OpNames op_names(const Context &cx, const Item &item, OpRows rows, bool packed) {
    bool shift = false, fold = false, assign = false;
    for (const OpRow &r : rows) {
        shift = shift || r.shape == OpShape::Shift;
        fold = fold || r.shape == OpShape::FoldValues || r.shape == OpShape::FoldRefs;
        assign = assign || r.shape == OpShape::Assign;
    }
    OpNames n;
    if (shift) n.rhs = op_fresh(cx, item, "R");
    if (fold) {
        n.lifetime.punct('\'', true);
        n.lifetime.append(op_fresh(cx, item, "a"));
        n.iter_ty = op_fresh(cx, item, "I");
        n.iter = op_fresh(cx, item, "iter");
        n.x = op_fresh(cx, item, "x");
    }
    if (assign && packed) n.v = op_fresh(cx, item, "v");
    return n;
}

// `< lifetime , the item's parameters , type >`, either extra one left out
// when empty: the parameters of an impl that declares one of its own.
TokenStream op_impl_params(const Context &cx, const Item &item, const TokenStream &lifetime,
                           const TokenStream &type) {
    TokenStream out;
    out.punct('<');
    bool first = true;
    const auto comma = [&] {
        if (!first) out.punct(',');
        first = false;
    };
    if (!lifetime.empty()) {
        comma();
        out.append(lifetime);
    }
    for (const GenericParam &g : item.generic_params) {
        comma();
        out.copy(cx.input, g.decl);
    }
    if (!type.empty()) {
        comma();
        out.append(type);
    }
    out.punct('>');
    return out;
}

// The where clause: the item's predicates and `bound`, for a generic item
// or an impl generic over a parameter of its own (`always`).
TokenStream op_where(const NewtypeParts &p, const TokenStream &bound, bool always) {
    if (p.generics.generic) return p.generics.where_clause(bound);
    TokenStream out;
    if (!always) return out;
    out.ident("where");
    out.append(bound);
    return out;
}

// The impls of one derive's rows. Each impl bounds, on a generic item, what
// it calls of the field's type, so that a field's type without the operator
// is reported where the impl is needed.
Result<TokenStream> operators(const Context &cx, const Item &item, const char *derive,
                              OpRows rows) {
    const Result<NewtypeParts> parts = newtype_parts(cx, item);
    if (!parts.ok()) return parts.failure();
    bool other = false;
    for (const OpRow &r : rows) other = other || takes_other(r.shape);
    const Result<void> names = check_const_params(cx, item, derive, other ? "other" : "");
    if (!names.ok()) return names.failure();
    const NewtypeParts &p = *parts;
    const OpNames n = op_names(cx, item, rows, p.packed);
    const TokenStream none;
    TokenStream self_value, other_value, x_value;
    p.field_of(self_value, "self");
    if (other) p.field_of(other_value, "other");
    if (!n.x.empty()) {
        x_value.append(n.x);
        x_value.punct('.');
        x_value.append(p.field);
    }
    TokenStream out, trait, method, bound, value, own_params;
    for (const OpRow &r : rows) {
        trait.clear();
        method.clear();
        bound.clear();
        value.clear();
        trait.ident(r.trait);
        method.ident(r.method);
        const bool refs = r.shape == OpShape::FoldRefs;
        const Holes holes{{"inner", &p.inner},
                          {"trait", &trait},
                          {"method", &method},
                          {"self", &self_value},
                          {"other", &other_value},
                          {"rhs", &n.rhs},
                          {"lt", &n.lifetime},
                          {"iter", &n.iter},
                          {"x", &n.x},
                          {"x_value", &x_value},
                          {"v", &n.v}};
        // The call to the field type's operator, rebuilt into the newtype
        // where it answers one, and the bound that the call needs.
        Template call{}, need{};
        switch (r.shape) {
        case OpShape::Unary:
            call = ZD_TEMPLATE("< $inner as :: core :: ops :: $trait > :: $method ( $self )");
            need = ZD_TEMPLATE("$inner : :: core :: ops :: $trait < Output = $inner >");
            break;
        case OpShape::Binary:
            call =
                ZD_TEMPLATE("< $inner as :: core :: ops :: $trait > :: $method ( $self , $other )");
            need = ZD_TEMPLATE("$inner : :: core :: ops :: $trait < Output = $inner >");
            break;
        case OpShape::Shift:
            call = ZD_TEMPLATE(
                "< $inner as :: core :: ops :: $trait < $rhs > > :: $method ( $self , other )");
            need = ZD_TEMPLATE("$inner : :: core :: ops :: $trait < $rhs , Output = $inner >");
            break;
        case OpShape::Assign:
            // A packed item's field cannot be borrowed: the operator works
            // on a copy, which is written back.
            call = p.packed ? ZD_TEMPLATE("let mut $v = $self ; "
                                          "< $inner as :: core :: ops :: $trait > :: "
                                          "$method ( & mut $v , $other ) ; $self = $v ;")
                            : ZD_TEMPLATE("< $inner as :: core :: ops :: $trait > :: "
                                          "$method ( & mut $self , $other )");
            need = p.packed ? ZD_TEMPLATE("$inner : :: core :: ops :: $trait , "
                                          "$inner : :: core :: marker :: Copy")
                            : ZD_TEMPLATE("$inner : :: core :: ops :: $trait");
            break;
        case OpShape::FoldValues:
            call = ZD_TEMPLATE("< $inner as :: core :: iter :: $trait > :: "
                               "$method ( $iter . map ( | $x | $x_value ) )");
            need = ZD_TEMPLATE("$inner : :: core :: iter :: $trait");
            break;
        case OpShape::FoldRefs:
            // A packed item's field cannot be borrowed: its values are
            // folded, copied out of the references.
            call = p.packed ? ZD_TEMPLATE("< $inner as :: core :: iter :: $trait > :: "
                                          "$method ( $iter . map ( | $x | $x_value ) )")
                            : ZD_TEMPLATE("< $inner as :: core :: iter :: $trait < & $lt $inner > "
                                          "> :: $method ( $iter . map ( | $x | & $x_value ) )");
            need = p.packed ? ZD_TEMPLATE("$inner : :: core :: iter :: $trait , "
                                          "$inner : :: core :: marker :: Copy")
                            : ZD_TEMPLATE("$inner : :: core :: iter :: $trait < & $lt $inner >");
            break;
        }
        if (p.generics.generic || r.shape == OpShape::Shift) emit(bound, need, holes);
        const TokenStream where = op_where(p, bound, r.shape == OpShape::Shift);
        // Only the shifts and the folds over references declare a
        // parameter of their own; the others take the item's as they are.
        const bool own_param = refs || r.shape == OpShape::Shift;
        if (own_param)
            own_params = op_impl_params(cx, item, refs ? n.lifetime : none,
                                        r.shape == OpShape::Shift ? n.rhs : none);
        const TokenStream &params = own_param ? own_params : p.generics.params;
        if (r.shape == OpShape::Assign)
            emit(value, call, holes);
        else
            p.rebuild(value, call, holes);
        const Holes impl_holes{{"trait", &trait},          {"method", &method},
                               {"name", &p.name},          {"value", &value},
                               {"impl_generics", &params}, {"ty_generics", &p.generics.args},
                               {"where_clause", &where},   {"rhs", &n.rhs},
                               {"lt", &n.lifetime},        {"iter_ty", &n.iter_ty},
                               {"iter", &n.iter}};
        allow_deprecated(item, out);
        switch (r.shape) {
        case OpShape::Unary:
            emit(out,
                 ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait for $name $ty_generics "
                             "$where_clause { type Output = Self ; "
                             "# [ inline ] fn $method ( self ) -> Self { $value } }"),
                 impl_holes);
            break;
        case OpShape::Binary:
            emit(
                out,
                ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait for $name $ty_generics "
                            "$where_clause { type Output = Self ; "
                            "# [ inline ] fn $method ( self , other : Self ) -> Self { $value } }"),
                impl_holes);
            break;
        case OpShape::Shift:
            emit(
                out,
                ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait < $rhs > for $name "
                            "$ty_generics $where_clause { type Output = Self ; "
                            "# [ inline ] fn $method ( self , other : $rhs ) -> Self { $value } }"),
                impl_holes);
            break;
        case OpShape::Assign:
            emit(out,
                 ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait for $name $ty_generics "
                             "$where_clause { "
                             "# [ inline ] fn $method ( & mut self , other : Self ) { $value } }"),
                 impl_holes);
            break;
        case OpShape::FoldValues:
            emit(out,
                 ZD_TEMPLATE("impl $impl_generics :: core :: iter :: $trait for $name "
                             "$ty_generics $where_clause { # [ inline ] fn $method < $iter_ty : "
                             ":: core :: iter :: Iterator < Item = Self > > "
                             "( $iter : $iter_ty ) -> Self { $value } }"),
                 impl_holes);
            break;
        case OpShape::FoldRefs:
            emit(out,
                 ZD_TEMPLATE("impl $impl_generics :: core :: iter :: $trait < & $lt Self > for "
                             "$name $ty_generics $where_clause { # [ inline ] fn $method < "
                             "$iter_ty : :: core :: iter :: Iterator < Item = & $lt Self > > "
                             "( $iter : $iter_ty ) -> Self { $value } }"),
                 impl_holes);
            break;
        }
    }
    return out;
}

}  // namespace

Result<TokenStream> derive_zarn_ops(const Context &cx, const Item &item) {
    return operators(cx, item, "ZarnOps", zarn_ops_rows);
}
Result<TokenStream> derive_neg(const Context &cx, const Item &item) {
    return operators(cx, item, "Neg", neg_rows);
}
Result<TokenStream> derive_not(const Context &cx, const Item &item) {
    return operators(cx, item, "Not", not_rows);
}
Result<TokenStream> derive_zarn_bit_ops(const Context &cx, const Item &item) {
    return operators(cx, item, "ZarnBitOps", bit_ops_rows);
}
Result<TokenStream> derive_zarn_assign_ops(const Context &cx, const Item &item) {
    return operators(cx, item, "ZarnAssignOps", assign_ops_rows);
}
Result<TokenStream> derive_sum(const Context &cx, const Item &item) {
    return operators(cx, item, "Sum", sum_rows);
}
Result<TokenStream> derive_product(const Context &cx, const Item &item) {
    return operators(cx, item, "Product", product_rows);
}

}  // namespace zd
