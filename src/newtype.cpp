// Newtypes: which field holds the value, the parts of the impl of a
// newtype, and the steps of the derives that forward to the field,
// one call or a table of methods (see frame.hpp).
#include "frame.hpp"

namespace zd {

namespace {

// The range without the `None` groups that span it all: a type that a
// declarative macro passed on as `$t:ty`.
Range unwrapped(const Input &in, Range r) {
    // A group spans the range when the record after it is the range's end. With a group that opens
    // at 5 and closes at 8, the range 5 to 9 becomes 6 to 8. The loop repeats because such groups
    // can nest; a range that holds anything beside the group stays as it is.
    while (r.begin < r.end && in.is_group(r.begin, Delim::None) && in.next(r.begin) == r.end)
        r = Range{r.begin + 1, in.close_of(r.begin)};
    return r;
}

// A `::` is two puncts, the first joint with the second, so two separate colons do not count. Both
// must lie before `end`: with `pos` 4 and `end` 5 the answer is false, and no token beyond the
// range is looked at.
bool is_path_separator(const Input &in, uint32_t pos, uint32_t end) {
    return pos + 1 < end && in.is_punct(pos, ':') && in.joint(pos) && in.is_punct(pos + 1, ':');
}

}  // namespace

// Decides by spelling, because a derive sees tokens and not resolved types; an alias of
// `PhantomData` is therefore not recognised. The type must end where the path or its argument list
// ends, so leftover tokens make the answer false.
bool is_marker(const Input &in, Range ty) {
    ty = unwrapped(in, ty);
    uint32_t pos = ty.begin;
    if (is_path_separator(in, pos, ty.end)) pos += 2;
    // The path's segments up to its generic arguments: one of the four
    // spellings, each segment one identifier.
    const char *const spellings[][3] = {
        {"PhantomData", nullptr, nullptr},
        {"marker", "PhantomData", nullptr},
        {"core", "marker", "PhantomData"},
        {"std", "marker", "PhantomData"},
    };
    bool matched = false;
    for (const auto &segments : spellings) {
        // Every spelling is tried from the same `pos`, which moves on a full match. For `core ::
        // marker :: PhantomData` the first two spellings fail at `core`; the third matches and
        // leaves `pos` seven records further on, behind the name.
        uint32_t at = pos;
        bool ok = true;
        for (size_t i = 0; ok && i < 3 && segments[i]; ++i) {
            if (i > 0) {
                ok = is_path_separator(in, at, ty.end);
                at += 2;
            }
            ok = ok && at < ty.end && in.is_ident(at, segments[i]);
            ++at;
        }
        if (ok) {
            matched = true;
            pos = at;
            break;
        }
    }
    if (!matched) return false;
    if (pos == ty.end) return true;
    if (is_path_separator(in, pos, ty.end)) pos += 2;  // `PhantomData :: < T >`
    if (pos >= ty.end || !in.is_punct(pos, '<')) return false;
    // The arguments end at the `>` that closes this `<`, the type's last
    // token; the `>` of a `->` closes nothing.
    size_t depth = 0;
    // For `PhantomData < fn ( ) -> Vec < T > >` the depth goes to 1, stays there at the `->`, then
    // goes to 2, 1 and 0 at the last token, which gives true. The first token here is the `<`, so
    // the depth is at least 1 before anything is subtracted.
    for (uint32_t prev = pos; pos < ty.end; prev = pos, pos = in.next(pos)) {
        if (in.is_punct(pos, '<')) {
            ++depth;
        } else if (in.is_punct(pos, '>') && !(in.is_punct(prev, '-') && in.joint(prev))) {
            if (--depth == 0) return in.next(pos) == ty.end;
        }
    }
    return false;
}

// `found` stays false for enums, unions, unit structs, structs without fields and structs with no
// clear value field. Callers must check it before they use `field` or `tokens`.
InnerType newtype_inner(const Context &cx, const Item &item) {
    InnerType inner;
    if (item.body != BodyKind::Struct || item.fields.kind == FieldsKind::Unit) return inner;
    const Array<Field> &fields = item.fields.list;
    if (fields.empty()) return inner;
    // The only field, marker or not; else the one field that is not a
    // marker, if there is exactly one.
    size_t value = 0;
    if (fields.size() > 1) {
        // The field count stands for "none yet", as no index can equal it. With `( PhantomData < T
        // > , u8 )` it starts at 2, the marker is skipped, and it becomes 1. A second value field
        // returns early; markers alone leave it at 2.
        value = fields.size();
        for (size_t i = 0; i < fields.size(); ++i) {
            if (is_marker(cx.input, fields[i].ty)) continue;
            if (value != fields.size()) return inner;
            value = i;
        }
        if (value == fields.size()) return inner;
    }
    inner.found = true;
    inner.field = value;
    inner.tokens.copy(cx.input, fields[value].ty);
    return inner;
}

// Requires `inner.found`, because the field index is used unchecked. The result carries both ways
// to build the newtype: `Name ( value )` for a tuple struct of one field, and otherwise a braced
// literal that also fills the marker fields.
NewtypeParts newtype_parts_of(const Context &cx, const Item &item, InnerType &&inner) {
    NewtypeParts p;
    const Array<Field> &fields = item.fields.list;
    const bool named = item.fields.kind == FieldsKind::Named;
    p.name.copy(item.name);
    p.inner = move(inner.tokens);
    p.inner_range = fields[inner.field].ty;
    p.generics = ImplGenerics::of(item, cx.input);
    p.plain = !named && fields.size() == 1;
    p.packed = item.repr_packed;
    const auto member = [&](size_t i, TokenStream &out) {
        if (named)
            out.copy(fields[i].name);
        else
            out.literal(decimal(i));
    };
    // `field_ref` reads `field` and `packed`, so both have to be set before the two references are
    // written.
    member(inner.field, p.field);
    p.field_ref(p.self_ref, "self");
    p.field_ref(p.other_ref, "other");
    if (p.plain) return p;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i == inner.field) continue;
        // The commas belong to the marker entries, so the value can stand between the two sides
        // without one of its own. With the value at index 1 of three, `before` is `0 : PhantomData
        // ,` and `after` is `, 2 : PhantomData`, each with its full path.
        TokenStream &side = i < inner.field ? p.before : p.after;
        if (i > inner.field) side.punct(',');
        member(i, side);
        emit(side, ZD_TEMPLATE(": :: core :: marker :: PhantomData"));
        if (i < inner.field) side.punct(',');
    }
    // A variable named like the value field would make `f : f`, which
    // lints call redundant; one named like a const parameter or like the
    // tuple struct itself would match it.
    const TextView field_name = named ? cx.input.text(fields[inner.field].name) : TextView();
    TokenStream v;
    v.ident(fresh_type_param(cx, item, Range{item.name, item.name + 1}, field_name, "v"));
    emit(p.closure, ZD_TEMPLATE("| $v | Self { $before $field : $v $after }"),
         {{"v", &v}, {"before", &p.before}, {"field", &p.field}, {"after", &p.after}});
    return p;
}

// Appends an expression that builds the newtype, with the holes filled inside the value. A tuple
// struct with markers also takes the braced form, as Rust lets its fields be named by index: `Self
// { 0 : value , 1 : PhantomData }`.
void NewtypeParts::rebuild(TokenStream &out, Template value, const Hole *holes,
                           size_t count) const {
    // Written around the value in place, without a stream of its own: the
    // forwarding derives rebuild in most of their methods.
    if (plain) {
        out.append(name);
        out.open(Delim::Paren);
        emit(out, value, holes, count);
        out.close();
        return;
    }
    out.ident("Self");
    out.open(Delim::Brace);
    out.append(before);
    out.append(field);
    out.punct(':');
    emit(out, value, holes, count);
    out.append(after);
    out.close();
}

void NewtypeParts::field_of(TokenStream &out, TextView var) const {
    out.ident(var);
    out.punct('.');
    out.append(field);
}

// Rust rejects a reference to a possibly unaligned field. For a packed item the braces make a
// block, `& { self . 0 }`, which copies the field out first and borrows the copy; the field's type
// must then be `Copy`.
void NewtypeParts::field_ref(TokenStream &out, TextView var) const {
    out.punct('&');
    if (packed) out.open(Delim::Brace);
    field_of(out, var);
    if (packed) out.close();
}

namespace {

void static_lifetime(TokenStream &out, const void *) {
    // The quote has to be joint with the identifier after it, or the two do not form a lifetime.
    out.punct('\'', true);
    out.ident("static");
}

}  // namespace

// Builds the clause that makes the impl depend on the field's type. A newtype without generics
// gets none, unless `always` asks for the bound; then the bound stands alone, without `Copy` or
// supertraits.
TokenStream NewtypeParts::where_forwarding(const TokenStream &traits, const FieldBounds &b,
                                           const Hole *own, size_t own_count) const {
    if (!generics.generic && !b.always) return TokenStream();
    // Three fixed holes leave room for five of the caller's. `static` is written by a function
    // instead of copied from a stream.
    Hole holes[8] = {{"inner", &inner}, {"traits", &traits}, {"static", nullptr, static_lifetime}};
    size_t count = 3;
    for (size_t i = 0; i < own_count && count < 8; ++i) holes[count++] = own[i];
    TokenStream bounds;
    bounds.append(inner);
    bounds.punct(':');
    emit(bounds, b.bound, holes, count);
    if (!generics.generic) {
        TokenStream out;
        out.ident("where");
        out.append(move(bounds));
        return out;
    }
    // In a packed item the methods copy the field out of a borrowed `self`, which a generic field
    // type allows only with this bound.
    if (packed && b.copies)
        emit(bounds, ZD_TEMPLATE(", $inner : :: core :: marker :: Copy"), {{"inner", &inner}});
    // `Self` by the trait's supertraits on every generic newtype: the impl
    // then holds wherever the user's impls of them hold, however they are
    // bounded, and a use that lacks one is reported at the use.
    if (!b.supertraits.text.empty()) {
        emit(bounds, ZD_TEMPLATE(", Self :"));
        emit(bounds, b.supertraits, holes, count);
    }
    return generics.where_clause(bounds);
}

// The common case, where the field's type must implement the derived trait itself, named below the
// resolved traits path.
TokenStream NewtypeParts::where_forwarding(const TokenStream &traits, TextView trait,
                                           bool copies) const {
    if (!generics.generic) return TokenStream();
    TokenStream name;
    name.ident(trait);
    const Hole own{"trait", &name};
    return where_forwarding(traits, {ZD_TEMPLATE("$traits :: $trait"), {}, copies}, &own, 1);
}

// Points a failure at the field that makes the struct no newtype. In `( u8 , PhantomData < T > ,
// pub u16 )` the marker is not counted, so the span runs from `pub` to `u16`. Without a second
// value field the failure comes back unchanged. `expand` turns a failure with a start of its own
// into compile-error tokens.
Failure at_second_value_field(const Context &cx, const Item &item, Failure failure) {
    if (item.body != BodyKind::Struct) return failure;
    size_t values = 0;
    for (const Field &f : item.fields.list) {
        if (is_marker(cx.input, f.ty) || ++values < 2) continue;
        failure.start = !f.vis.empty() ? f.vis.begin : f.name != no_record ? f.name : f.ty.begin;
        uint32_t last = f.ty.begin;
        while (cx.input.next(last) < f.ty.end) last = cx.input.next(last);
        failure.end = last;
        break;
    }
    return failure;
}

Result<NewtypeParts> newtype_parts(const Context &cx, const Item &item) {
    InnerType inner = newtype_inner(cx, item);
    if (!inner.found) return at_second_value_field(cx, item, Failure{newtype_only_failure});
    return newtype_parts_of(cx, item, move(inner));
}

// Checks come first, in a fixed order: the newtype's shape, the traits path, then the names that
// the impl binds. The first failure is returned before any output is written.
Result<TokenStream> forward(const Context &cx, const Item &item, const Forwarding &f) {
    const Result<NewtypeParts> parts = newtype_parts(cx, item);
    if (!parts.ok()) return parts.failure();
    const Result<ZarnTraits> traits = ZarnTraits::resolve(cx, item);
    if (!traits.ok()) return traits.failure();
    const Result<void> names = check_bindings(cx, item, f.trait, f.bindings);
    if (!names.ok()) return names.failure();
    const NewtypeParts &p = *parts;
    TokenStream trait;
    trait.ident(f.trait);
    const Hole trait_hole{"trait", &trait};
    const TokenStream where =
        p.where_forwarding(traits->path,
                           {f.bound.text.empty() ? ZD_TEMPLATE("$traits :: $trait") : f.bound,
                            f.supertraits, f.copies},
                           &trait_hole, 1);
    // Holes keep addresses, so these streams must live until the last `emit`. Nine fixed holes and
    // up to three of the derive's own fill the array of twelve; the first entry without a `make`
    // ends the list.
    TokenStream own[3];
    Hole holes[12] = {
        {"traits", &traits->path},
        {"name", &p.name},
        {"inner", &p.inner},
        {"impl_generics", &p.generics.params},
        {"ty_generics", &p.generics.args},
        {"where_clause", &where},
        {"self_ref", &p.self_ref},
        {"other_ref", &p.other_ref},
        {"constructor", &p.constructor()},
    };
    size_t count = 9;
    for (size_t i = 0; i < 3 && f.own[i].make; ++i) {
        own[i] = f.own[i].make(cx, item, p, *traits);
        holes[count++] = Hole{f.own[i].name, &own[i]};
    }
    TokenStream out;
    impl_attributes(item, out);
    emit(out, f.impl, holes, count);
    return out;
}

namespace {

// The arguments of the inner call for a row's parameters (see `Method`).
void forwarded_args(TextView params, const NewtypeParts &parts, TokenStream &args) {
    // For `& self , rhs : & Self` on a plain newtype the result is `& self . 0 , & rhs . 0`. The
    // text is matched exactly, spaces included, so a row must separate parameters with ` , ` and
    // must not use that sequence inside a type.
    bool first = true;
    while (!params.empty()) {
        const size_t comma = params.find(" , ");
        const TextView param = params.substr(0, comma);
        params = comma == TextView::npos ? TextView() : params.substr(comma + 3);
        if (!first) args.punct(',');
        first = false;
        if (param == "self") {
            parts.field_of(args, "self");
        } else if (param == "& self") {
            args.append(parts.self_ref);
        } else if (param == "& mut self") {
            args.punct('&');
            args.ident("mut");
            // `x` is the local copy that the `Nothing` shape in `table_methods` declares for
            // packed items. A row that takes `& mut self` relies on that shape.
            if (parts.packed)
                args.ident("x");
            else
                parts.field_of(args, "self");
        } else {
            const size_t colon = param.find(" : ");
            const TextView name = param.substr(0, colon), type = param.substr(colon + 3);
            if (type == "Self")
                parts.field_of(args, name);
            else if (type == "& Self")
                parts.field_ref(args, name);
            else
                args.ident(name);
        }
    }
}

// Whether a row reads the field by reference: by copy in a packed item.
bool reads_by_reference(TextView params) {
    // `& mut self` needs its own search, as it does not contain `& self`. A row such as `self ,
    // rhs : Self` moves the fields out and gives false, so it asks for no `Copy` bound.
    return params.find("& self") != TextView::npos || params.find("& mut self") != TextView::npos ||
           params.find(": & Self") != TextView::npos;
}

// Holds references to streams that are local to `forward_methods`, so it must not outlive that
// call.
struct TableContext {
    const MethodTable &table;
    const NewtypeParts &parts;
    const TokenStream &traits;
    const TokenStream &path;
    const TokenStream &param;
};

// Every method of the table, each from its row and its shape's template.
void table_methods(TokenStream &out, const TableContext &c) {
    const NewtypeParts &p = c.parts;
    TokenStream method, params, args, type, value;
    for (size_t i = 0; i < c.table.count; ++i) {
        const Method &m = c.table.methods[i];
        // The streams are reused from row to row and writing appends, so without clearing a method
        // would begin with the tokens of the one before.
        method.clear();
        params.clear();
        args.clear();
        type.clear();
        value.clear();
        method.ident(m.name);
        const Hole param_hole{"param", &c.param};
        emit(params, Template{m.params}, &param_hole, 1);
        forwarded_args(m.params, p, args);
        emit(type, Template{m.type}, &param_hole, 1);
        // `value` is still empty here. Its hole keeps the address, so what a case writes into it
        // below reaches the template.
        const Hole holes[] = {
            {"method", &method},   {"params", &params}, {"args", &args},
            {"type", &type},       {"value", &value},   {"inner", &p.inner},
            {"traits", &c.traits}, {"path", &c.path},   {"constructor", &p.constructor()}};
        const size_t count = sizeof holes / sizeof holes[0];
        switch (m.returns) {
        case Returns::Self:
            // This template must not name `$value`, which is the stream being written.
            p.rebuild(value, ZD_TEMPLATE("< $inner as $traits :: $path > :: $method ( $args )"),
                      holes, count);
            emit(out, ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> Self { $value }"), holes,
                 count);
            break;
        case Returns::OptionOfSelf:
            emit(out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> "
                             ":: core :: option :: Option < Self > { "
                             "< $inner as $traits :: $path > :: $method ( $args ) "
                             ". map ( $constructor ) }"),
                 holes, count);
            break;
        case Returns::PairOfSelf:
            // Both results are wrapped into one stream, `Name ( x ) , Name ( y )` for a plain
            // newtype, and the template puts the parentheses of the pair around it.
            p.rebuild(value, ZD_TEMPLATE("x"));
            value.punct(',');
            p.rebuild(value, ZD_TEMPLATE("y"));
            emit(out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> ( Self , Self ) { "
                             "let ( x , y ) = "
                             "< $inner as $traits :: $path > :: $method ( $args ) ; "
                             "( $value ) }"),
                 holes, count);
            break;
        case Returns::SelfAndPlain:
            p.rebuild(value, ZD_TEMPLATE("x"));
            emit(out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> ( Self , $type ) { "
                             "let ( x , y ) = "
                             "< $inner as $traits :: $path > :: $method ( $args ) ; "
                             "( $value , y ) }"),
                 holes, count);
            break;
        case Returns::Plain:
            emit(out,
                 ZD_TEMPLATE("# [ inline ] fn $method ( $params ) -> $type { "
                             "< $inner as $traits :: $path > :: $method ( $args ) }"),
                 holes, count);
            break;
        case Returns::Nothing:
            // A reference to a packed item's field may be unaligned: the
            // method changes a copy and writes it back.
            if (p.packed) {
                // `value` is the bare place `self . 0`, used twice: read into `x` before the call
                // and assigned from `x` after it.
                p.field_of(value, "self");
                emit(out,
                     ZD_TEMPLATE("# [ inline ] fn $method ( $params ) { "
                                 "let mut x = $value ; "
                                 "< $inner as $traits :: $path > :: $method ( $args ) ; "
                                 "$value = x ; }"),
                     holes, count);
            } else {
                emit(out,
                     ZD_TEMPLATE("# [ inline ] fn $method ( $params ) { "
                                 "< $inner as $traits :: $path > :: $method ( $args ) }"),
                     holes, count);
            }
            break;
        case Returns::Const:
            // A constant has no call, so the path to the field type's constant is itself the value
            // that gets wrapped.
            p.rebuild(value, ZD_TEMPLATE("< $inner as $traits :: $path > :: $method"), holes,
                      count);
            emit(out, ZD_TEMPLATE("const $method : Self = $value ;"), holes, count);
            break;
        }
    }
}

}  // namespace

// Makes the same checks in the same order as `forward`, but writes the body from the rows of a
// table. The parts are not const here, because a trait with a parameter of its own changes the
// generics.
Result<TokenStream> forward_methods(const Context &cx, const Item &item, const MethodTable &t) {
    Result<NewtypeParts> parts = newtype_parts(cx, item);
    if (!parts.ok()) return parts.failure();
    const Result<ZarnTraits> traits = ZarnTraits::resolve(cx, item);
    if (!traits.ok()) return traits.failure();
    const Result<void> names = check_bindings(cx, item, t.trait, t.bindings);
    if (!names.ok()) return names.failure();
    NewtypeParts &p = *parts;
    TokenStream param;
    if (t.param) {
        // The impl must declare the trait's parameter beside the item's own, so the generics are
        // built again with it. This has to come before the where clause, which is made from them.
        param.ident(fresh_type_param(cx, item, p.inner_range, traits->text, t.param));
        p.generics = ImplGenerics::of(item, cx.input, &param);
    }
    TokenStream path;
    const Hole param_hole{"param", &param};
    emit(path, t.path, &param_hole, 1);
    bool copies = false;
    // The impl has one where clause for its whole table, so a single row that reads by reference
    // is enough to ask for `Copy` on a packed item.
    for (size_t i = 0; i < t.count; ++i) copies = copies || reads_by_reference(t.methods[i].params);
    const Hole own[] = {{"path", &path}, param_hole};
    // The last flag keeps the bound for a trait with a parameter even when the item has no
    // generics: whether the field's type implements the trait then depends on that parameter.
    const TokenStream where =
        p.where_forwarding(traits->path,
                           {t.bound.text.empty() ? ZD_TEMPLATE("$traits :: $path") : t.bound,
                            t.supertraits, copies, t.param != nullptr},
                           own, 2);
    const TableContext context{t, p, traits->path, path, param};
    const auto methods = [&](TokenStream &out) { table_methods(out, context); };
    TokenStream out;
    impl_attributes(item, out);
    emit(out,
         ZD_TEMPLATE("impl $impl_generics $traits :: $path for $name $ty_generics "
                     "$where_clause { $items $methods }"),
         {{"traits", &traits->path},
          {"path", &path},
          {"name", &p.name},
          {"impl_generics", &p.generics.params},
          {"ty_generics", &p.generics.args},
          {"where_clause", &where},
          written("items", [&](TokenStream &o) { emit(o, t.items, own, 2); }),
          written("methods", methods)});
    return out;
}

}  // namespace zd
