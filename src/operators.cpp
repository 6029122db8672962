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

// How an operator takes its operands and answers; one template each.
enum class OpShape : uint8_t {
    Unary,       // fn neg ( self ) -> Self
    Binary,      // fn add ( self , other : Self ) -> Self
    Shift,       // fn shl ( self , other : R ) -> Self, for every R the field's type takes
    Assign,      // fn add_assign ( & mut self , other : Self )
    FoldValues,  // fn sum < I : Iterator < Item = Self > > ( iter : I ) -> Self
    FoldRefs,    // the same over `& 'a Self`
};

// What a shape's impl is made of. `impl` is the impl; `call` the call to
// the field type's operator, rebuilt into the newtype where the shape
// answers one (`rebuilds`); `need` the bound that the call needs, on a
// generic item or an impl with a parameter of its own. An item whose repr
// holds `packed` cannot borrow its field, so `packed_call` and
// `packed_need` stand in for the other two there.
struct ShapeTemplates {
    Template impl, call, need, packed_call, packed_need;
    bool rebuilds;
    bool own_lifetime;  // the impl declares the folds' lifetime first
    bool own_rhs;       // ... or the shifts' right-hand side last, and always has a where clause
};

// Indexed by OpShape.
constexpr ShapeTemplates shape_templates[] = {
    // Unary
    {ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait for $name $ty_generics "
                 "$where_clause { type Output = Self ; "
                 "# [ inline ] fn $method ( self ) -> Self { $value } }"),
     ZD_TEMPLATE("< $inner as :: core :: ops :: $trait > :: $method ( $self )"),
     ZD_TEMPLATE("$inner : :: core :: ops :: $trait < Output = $inner >"),
     ZD_TEMPLATE("< $inner as :: core :: ops :: $trait > :: $method ( $self )"),
     ZD_TEMPLATE("$inner : :: core :: ops :: $trait < Output = $inner >"), true, false, false},
    // Binary
    {ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait for $name $ty_generics "
                 "$where_clause { type Output = Self ; "
                 "# [ inline ] fn $method ( self , other : Self ) -> Self { $value } }"),
     ZD_TEMPLATE("< $inner as :: core :: ops :: $trait > :: $method ( $self , $other )"),
     ZD_TEMPLATE("$inner : :: core :: ops :: $trait < Output = $inner >"),
     ZD_TEMPLATE("< $inner as :: core :: ops :: $trait > :: $method ( $self , $other )"),
     ZD_TEMPLATE("$inner : :: core :: ops :: $trait < Output = $inner >"), true, false, false},
    // Shift
    {ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait < $rhs > for $name "
                 "$ty_generics $where_clause { type Output = Self ; "
                 "# [ inline ] fn $method ( self , other : $rhs ) -> Self { $value } }"),
     ZD_TEMPLATE("< $inner as :: core :: ops :: $trait < $rhs > > :: $method ( $self , other )"),
     ZD_TEMPLATE("$inner : :: core :: ops :: $trait < $rhs , Output = $inner >"),
     ZD_TEMPLATE("< $inner as :: core :: ops :: $trait < $rhs > > :: $method ( $self , other )"),
     ZD_TEMPLATE("$inner : :: core :: ops :: $trait < $rhs , Output = $inner >"), true, false,
     true},
    // Assign: in a packed item the operator works on a copy of the field,
    // which is written back.
    {ZD_TEMPLATE("impl $impl_generics :: core :: ops :: $trait for $name $ty_generics "
                 "$where_clause { "
                 "# [ inline ] fn $method ( & mut self , other : Self ) { $value } }"),
     ZD_TEMPLATE("< $inner as :: core :: ops :: $trait > :: $method ( & mut $self , $other )"),
     ZD_TEMPLATE("$inner : :: core :: ops :: $trait"),
     ZD_TEMPLATE("let mut $v = $self ; "
                 "< $inner as :: core :: ops :: $trait > :: $method ( & mut $v , $other ) ; "
                 "$self = $v ;"),
     ZD_TEMPLATE("$inner : :: core :: ops :: $trait , $inner : :: core :: marker :: Copy"), false,
     false, false},
    // FoldValues
    {ZD_TEMPLATE("impl $impl_generics :: core :: iter :: $trait for $name "
                 "$ty_generics $where_clause { # [ inline ] fn $method < $iter_ty : "
                 ":: core :: iter :: Iterator < Item = Self > > "
                 "( $iter : $iter_ty ) -> Self { $value } }"),
     ZD_TEMPLATE("< $inner as :: core :: iter :: $trait > :: "
                 "$method ( $iter . map ( | $x | $x_value ) )"),
     ZD_TEMPLATE("$inner : :: core :: iter :: $trait"),
     ZD_TEMPLATE("< $inner as :: core :: iter :: $trait > :: "
                 "$method ( $iter . map ( | $x | $x_value ) )"),
     ZD_TEMPLATE("$inner : :: core :: iter :: $trait"), true, false, false},
    // FoldRefs: in a packed item the values are folded, copied out of the
    // references.
    {ZD_TEMPLATE("impl $impl_generics :: core :: iter :: $trait < & $lt Self > for "
                 "$name $ty_generics $where_clause { # [ inline ] fn $method < "
                 "$iter_ty : :: core :: iter :: Iterator < Item = & $lt Self > > "
                 "( $iter : $iter_ty ) -> Self { $value } }"),
     ZD_TEMPLATE("< $inner as :: core :: iter :: $trait < & $lt $inner > > :: "
                 "$method ( $iter . map ( | $x | & $x_value ) )"),
     ZD_TEMPLATE("$inner : :: core :: iter :: $trait < & $lt $inner >"),
     ZD_TEMPLATE("< $inner as :: core :: iter :: $trait > :: "
                 "$method ( $iter . map ( | $x | $x_value ) )"),
     ZD_TEMPLATE("$inner : :: core :: iter :: $trait , $inner : :: core :: marker :: Copy"), true,
     true, false},
};
static_assert(sizeof shape_templates / sizeof shape_templates[0] ==
                  static_cast<size_t>(OpShape::FoldRefs) + 1,
              "a template for every shape");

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

// Whether an impl of the shape binds `other`, which a const parameter of
// that name would turn into a use of the const.
bool takes_other(OpShape s) {
    return s == OpShape::Binary || s == OpShape::Shift || s == OpShape::Assign;
}

// The names that an impl declares beside the item's own, and what is made
// of them: the shifts' type parameter; the folds' lifetime, type parameter,
// parameter, closure variable and that variable's field; the local copy of
// a packed field; the parameter list of an impl that declares one of its
// own. Each name is the first of `base`, `base1`, ... that no generic
// parameter and no identifier after the item's name takes (its generics,
// where clause and fields: everything the impl has in scope), so none
// shadows or is shadowed.
struct OpNames {
    TokenStream rhs, lifetime, iter_ty, iter, x, v;
    TokenStream x_value, params;
};

// Whether a derive's impls declare names of their own: the shifts and the
// folds do, and the assignments of a packed item.
bool needs_names(OpRows rows, bool packed) {
    for (const OpRow &r : rows)
        if (r.shape != OpShape::Unary && r.shape != OpShape::Binary &&
            (r.shape != OpShape::Assign || packed))
            return true;
    return false;
}

// One fresh name (see OpNames).
TokenStream op_fresh(const Context &cx, const Item &item, TextView base) {
    TokenStream out;
    out.ident(fresh_type_param(cx, item, Range{item.name + 1, cx.input.size()}, "", base));
    return out;
}

// Makes the names that the derive's rows declare.
void op_names(const Context &cx, const Item &item, const NewtypeParts &p, OpRows rows, OpNames &n) {
    bool shift = false, fold = false, assign = false;
    for (const OpRow &r : rows) {
        shift = shift || r.shape == OpShape::Shift;
        fold = fold || r.shape == OpShape::FoldValues || r.shape == OpShape::FoldRefs;
        assign = assign || r.shape == OpShape::Assign;
    }
    if (shift) n.rhs = op_fresh(cx, item, "R");
    if (fold) {
        n.lifetime.punct('\'', true);
        n.lifetime.append(op_fresh(cx, item, "a"));
        n.iter_ty = op_fresh(cx, item, "I");
        n.iter = op_fresh(cx, item, "iter");
        n.x = op_fresh(cx, item, "x");
        n.x_value.append(n.x);
        n.x_value.punct('.');
        n.x_value.append(p.field);
    }
    if (assign && p.packed) n.v = op_fresh(cx, item, "v");
}

// `< lifetime , the item's parameters , type >`, either extra one left out
// when null: the parameters of an impl that declares one of its own.
TokenStream op_impl_params(const Context &cx, const Item &item, const TokenStream *lifetime,
                           const TokenStream *type) {
    TokenStream out;
    out.punct('<');
    bool first = true;
    const auto comma = [&] {
        if (!first) out.punct(',');
        first = false;
    };
    if (lifetime) {
        comma();
        out.append(*lifetime);
    }
    for (const GenericParam &g : item.generic_params) {
        comma();
        out.copy(cx.input, g.decl);
    }
    if (type) {
        comma();
        out.append(*type);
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

// The impls of one derive's rows, with the names they declare (none for a
// derive whose impls declare no names of their own).
TokenStream operator_impls(const Context &cx, const Item &item, const NewtypeParts &p, OpRows rows,
                           bool other, OpNames *n) {
    TokenStream self_value, other_value;
    p.field_of(self_value, "self");
    if (other) p.field_of(other_value, "other");
    // The holes of every row's templates, made once: the streams they
    // point to are refilled row by row.
    TokenStream out, trait, method, bound, value;
    const Hole holes[] = {{"inner", &p.inner},
                          {"trait", &trait},
                          {"method", &method},
                          {"self", &self_value},
                          {"other", &other_value},
                          {"rhs", n ? &n->rhs : nullptr},
                          {"lt", n ? &n->lifetime : nullptr},
                          {"iter", n ? &n->iter : nullptr},
                          {"x", n ? &n->x : nullptr},
                          {"x_value", n ? &n->x_value : nullptr},
                          {"v", n ? &n->v : nullptr}};
    Hole impl_holes[] = {{"trait", &trait},
                         {"method", &method},
                         {"name", &p.name},
                         {"value", &value},
                         {"impl_generics", &p.generics.params},
                         {"ty_generics", &p.generics.args},
                         {"where_clause", nullptr},
                         {"rhs", n ? &n->rhs : nullptr},
                         {"lt", n ? &n->lifetime : nullptr},
                         {"iter_ty", n ? &n->iter_ty : nullptr},
                         {"iter", n ? &n->iter : nullptr}};
    constexpr size_t hole_count = sizeof holes / sizeof holes[0];
    constexpr size_t impl_hole_count = sizeof impl_holes / sizeof impl_holes[0];
    Hole &impl_generics = impl_holes[4];
    Hole &where_clause = impl_holes[6];
    for (const OpRow &r : rows) {
        trait.clear();
        method.clear();
        bound.clear();
        value.clear();
        trait.ident(r.trait);
        method.ident(r.method);
        const ShapeTemplates &t = shape_templates[static_cast<size_t>(r.shape)];
        if (p.generics.generic || t.own_rhs)
            emit(bound, p.packed ? t.packed_need : t.need, holes, hole_count);
        const TokenStream where = op_where(p, bound, t.own_rhs);
        where_clause.stream = &where;
        // Only the shifts and the folds over references declare a
        // parameter of their own; the others take the item's as they are.
        if (t.own_lifetime || t.own_rhs) {
            n->params = op_impl_params(cx, item, t.own_lifetime ? &n->lifetime : nullptr,
                                       t.own_rhs ? &n->rhs : nullptr);
            impl_generics.stream = &n->params;
        } else {
            impl_generics.stream = &p.generics.params;
        }
        const Template call = p.packed ? t.packed_call : t.call;
        if (t.rebuilds)
            p.rebuild(value, call, holes, hole_count);
        else
            emit(value, call, holes, hole_count);
        allow_deprecated(item, out);
        emit(out, t.impl, impl_holes, impl_hole_count);
    }
    return out;
}

// A derive's impls. Each impl bounds, on a generic item, what it calls of
// the field's type, so that a field's type without the operator is
// reported where the impl is needed.
Result<TokenStream> operators(const Context &cx, const Item &item, const char *derive,
                              OpRows rows) {
    const Result<NewtypeParts> parts = newtype_parts(cx, item);
    if (!parts.ok()) return parts.failure();
    bool other = false;
    for (const OpRow &r : rows) other = other || takes_other(r.shape);
    const Result<void> checked = check_const_params(cx, item, derive, other ? "other" : "");
    if (!checked.ok()) return checked.failure();
    if (!needs_names(rows, parts->packed))
        return operator_impls(cx, item, *parts, rows, other, nullptr);
    OpNames n;
    op_names(cx, item, *parts, rows, n);
    return operator_impls(cx, item, *parts, rows, other, &n);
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
