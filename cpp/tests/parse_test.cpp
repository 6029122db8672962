// The item parser over lexed source: every element the expanders read, on
// the item shapes the compiler accepts, the macro fragments that arrive as
// None-delimited groups, string literal values, and the rejections with the
// tokens each message points at.
#include <ostream>  // gtest's printing of cases
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "item.hpp"
#include "lexer.hpp"

namespace zd {
namespace {

// ---------------------------------------------------------------------------
// Rendering of a parsed item.
//
// Token ranges are written with a space between records, except after a
// joint punctuation character and just inside parentheses and brackets;
// None groups as « » unless `show_none` is false. The item then reads:
//
//   #[Form path zt = value str(decoded)] ... vis body Name generics fields where
//
// with `zt` when the attribute is the `zarn_traits` one, `= value` for a
// name-value attribute whose value is not a string literal, `str(...)` for
// one whose value is. Fields are `{f; f}` (named), `(f; f)` (unnamed) or `;`
// (unit), each field `attrs vis name: type`; an enum's variants are
// `{V; V(..); V{..} = discriminant}`.

std::string tokens_text(const Input &in, Range r, bool show_none = true) {
    // Walks the records flat: a group is not descended into but appears as its open record, its
    // contents and its close record, so depth costs nothing here either.
    std::string s;
    // True when the previous visible piece wants nothing after it. In `Vec<Vec<u8>>` the first
    // closing `>` is joint, so the result ends in `u8 >>`, with a space before the pair and none
    // inside it.
    bool glue = false;
    // Ranges are half-open over record numbers: `end` is the first record past the range, so equal
    // bounds render as the empty string.
    for (uint32_t i = r.begin; i < r.end; ++i) {
        std::string piece;
        bool joint = false;
        switch (in.kind(i)) {
        case Kind::Ident:
        case Kind::Literal: piece = std::string(in.text(i)); break;
        // The record's text leaves out the `r#` and the kind stands for it, so it is put back to
        // tell `r#type` from `type` in the expected text.
        case Kind::RawIdent: piece = "r#" + std::string(in.text(i)); break;
        case Kind::Punct:
            piece = std::string(1, in.punct(i));
            joint = in.joint(i);
            break;
        case Kind::Open:
            switch (in.delim(i)) {
            case Delim::Paren: piece = "("; break;
            case Delim::Brace: piece = "{"; break;
            case Delim::Bracket: piece = "["; break;
            // With `show_none` false the piece stays empty and is skipped below, which makes a
            // wrapped fragment read exactly like the same source without the wrapper.
            case Delim::None: piece = show_none ? "\xC2\xAB" : ""; break;
            }
            break;
        case Kind::Close:
            switch (in.delim(i)) {
            case Delim::Paren: piece = ")"; break;
            case Delim::Brace: piece = "}"; break;
            case Delim::Bracket: piece = "]"; break;
            case Delim::None: piece = show_none ? "\xC2\xBB" : ""; break;
            }
            break;
        }
        // Skips before `glue` is updated, so a hidden None delimiter leaves the spacing as the
        // previous visible piece set it. In `(` `«` `u8` the parenthesis still glues to `u8`,
        // giving `(u8` and not `( u8`.
        if (piece.empty()) continue;
        // Braces are left out, which is why a block reads `{ 1 + 2 }` with inner spaces but a
        // tuple reads `(u8 , u16)`. A visible `»` counts as a closer too and sits tight against
        // what it follows.
        const bool closer = in.kind(i) == Kind::Close && in.delim(i) != Delim::Brace;
        if (!s.empty() && !glue && !closer) s += ' ';
        s += piece;
        // Nothing between `(` or `[` and what follows.
        glue = joint || (in.kind(i) == Kind::Open && in.delim(i) != Delim::Brace);
    }
    return s;
}

// A decoded string value, with control characters made visible.
std::string visible(std::string_view v) {
    // Works byte by byte and rewrites just the four characters named here. Other bytes pass
    // through, so UTF-8 text and a control byte such as `\x7f` have to be written as themselves in
    // the expected strings.
    std::string s;
    for (char c : v) {
        if (c == '\n')
            s += "\\n";
        else if (c == '\t')
            s += "\\t";
        else if (c == '\r')
            s += "\\r";
        else if (c == '\0')
            s += "\\0";
        else
            s.push_back(c);
    }
    return s;
}

// Renders one attribute and, on the way, checks facts the text cannot show. The checks are
// non-fatal expectations, so the text is still returned and compared, and one broken attribute can
// report several failures.
std::string attribute_text(const Input &in, const Attribute &a, bool show_none = true) {
    // Indexed by the enum value, so the order must follow the declaration of `AttrForm`; a new or
    // moved enumerator needs the same change here.
    static const char *const forms[] = {"Path", "List", "NameValue", "Other"};
    std::string s = "#[";
    s += forms[static_cast<int>(a.form)];
    // The path can be empty: `#[= "x"]` has none and renders as plain `#[Other]`.
    if (!a.path.empty()) s += " " + tokens_text(in, a.path, show_none);
    if (a.is_zarn_traits) s += " zt";
    // A string value is left out here because it is shown decoded by `str(...)` further on. `= 5`
    // and `= "x"suffix` are shown as tokens, since neither is a plain string literal.
    if (a.form == AttrForm::NameValue && !a.value_is_str)
        s += " = " + tokens_text(in, a.value, show_none);
    if (a.value_is_str) s += " str(" + visible(a.str_value) + ")";
    s += "]";
    // What the summary does not show but must hold.
    EXPECT_TRUE(in.is_punct(a.pound, '#'));
    // The bracket is stored as the record that opens the group, which lets later code step over
    // the attribute as a unit.
    EXPECT_TRUE(in.is_group(a.bracket, Delim::Bracket));
    // The two halves tie the fields together: a string value implies the name-value form and a
    // record that is itself the literal, even if the value was wrapped in None groups. Otherwise
    // the decoded value must have been left empty.
    if (a.value_is_str) {
        EXPECT_EQ(a.form, AttrForm::NameValue);
        EXPECT_EQ(in.kind(a.str_record), Kind::Literal);
    } else {
        EXPECT_TRUE(a.str_value.empty());
    }
    return s;
}

std::string fields_text(const Input &in, const Fields &f, bool show_none) {
    // Returns before `f.group` is looked at, because a unit struct or variant has no group and the
    // check below would not apply.
    if (f.kind == FieldsKind::Unit) return ";";
    std::string s = f.kind == FieldsKind::Named ? "{" : "(";
    // The kind of fields and the delimiter must agree: named fields point at a brace group,
    // unnamed ones at parentheses. `Empty {}` and `EmptyTuple()` thus remain distinct even though
    // both lists are empty.
    EXPECT_TRUE(in.is_group(f.group, f.kind == FieldsKind::Named ? Delim::Brace : Delim::Paren));
    for (size_t k = 0; k < f.list.size(); ++k) {
        const Field &field = f.list[k];
        if (k) s += "; ";
        for (Range r : {field.attrs, field.vis}) {
            // Tests the rendered text and not the range. A `$v:vis` fragment that matched nothing
            // is a None group with no contents: its range holds two records, yet with `show_none`
            // false it renders as nothing and must add no space.
            const std::string text = tokens_text(in, r, show_none);
            if (!text.empty()) s += text + " ";
        }
        if (f.kind == FieldsKind::Named) {
            // A tuple field marks its missing name with `no_record`. Record numbers start at 0, so
            // a zero could not serve as the mark.
            EXPECT_NE(field.name, no_record);
            // `display_ident` takes the record number and gives the name as written, prefix
            // included, so a field declared `r#fn` is rendered as `r#fn: u8`.
            s += in.display_ident(field.name) + ": ";
        } else {
            EXPECT_EQ(field.name, no_record);
        }
        s += tokens_text(in, field.ty, show_none);
    }
    s += f.kind == FieldsKind::Named ? "}" : ")";
    return s;
}

// Turns a parse result into one line and checks links between its fields that the line does not
// show. `show_none` is handed down to the helpers so that a wrapped and an unwrapped input can be
// compared as strings.
std::string summary(const Input &in, const Parsed &p, bool show_none = true) {
    // Stops here on failure, so the partly filled item is not read. Only the first message is
    // given, and the `error: ` prefix keeps it from being mistaken for an item.
    if (!p.ok()) return "error: " + p.errors.front().message;
    const Item &item = p.item;
    std::string s;
    for (const Attribute &a : item.attrs) s += attribute_text(in, a, show_none) + " ";
    const std::string vis = tokens_text(in, item.vis, show_none);
    if (!vis.empty()) s += vis + " ";
    // Has two jobs, so the order must follow `BodyKind`: it supplies the printed word, and the
    // expectation below compares it with the text of the keyword record, which catches a keyword
    // pointing at the wrong token.
    static const char *const bodies[] = {"struct", "enum", "union"};
    s += bodies[static_cast<int>(item.body)];
    EXPECT_EQ(in.text(item.keyword), bodies[static_cast<int>(item.body)]);
    s += " " + in.display_ident(item.name);
    if (!item.generics.empty()) s += " " + tokens_text(in, item.generics, show_none);
    // An enum keeps its contents in `variants` and leaves its own `fields` as unit; structs and
    // unions do the reverse. Both directions are checked so that a reader of one cannot miss
    // content stored in the other.
    if (item.body == BodyKind::Enum) {
        EXPECT_EQ(item.fields.kind, FieldsKind::Unit);
        s += " {";
        for (size_t k = 0; k < item.variants.size(); ++k) {
            const Variant &v = item.variants[k];
            if (k) s += "; ";
            if (!v.attrs.empty()) s += tokens_text(in, v.attrs, show_none) + " ";
            s += in.display_ident(v.name);
            // A unit variant prints just its name, without the `;` a unit struct gets, because
            // here `;` separates variants. `B()` still prints its parentheses, as it is a tuple
            // variant with an empty list.
            if (v.fields.kind != FieldsKind::Unit) s += fields_text(in, v.fields, show_none);
            if (!v.discriminant.empty()) s += " = " + tokens_text(in, v.discriminant, show_none);
        }
        s += "}";
    } else {
        EXPECT_TRUE(item.variants.empty());
        s += " " + fields_text(in, item.fields, show_none);
    }
    // Written last wherever it stood in the source. `struct W<T> where .. { t: T }` has the clause
    // before its fields and `struct W<T>(T) where ..;` after them, and the two render in the same
    // order.
    if (!item.where_clause.empty()) s += " " + tokens_text(in, item.where_clause, show_none);
    return s;
}

// Lexes, parses and renders in one call. `l` is a named local because the view made from it is
// still read while the summary is built.
std::string parse_summary(std::string_view source) {
    const Lexed l = lex(source);
    // A source the lexer refuses comes back as text of its own, so a mistake in a table row shows
    // up as a lexing problem in the failure message and not as a parser result.
    if (!l.ok()) return "lex error: " + l.error;
    const Input in = l.input();
    return summary(in, parse_item(in));
}

struct ItemCase {
    const char *source;
    // Written in the summary notation described above, not as source: fields are separated by `;
    // `, a trailing comma in a field or variant list disappears, and the comma that ends a where
    // clause stays.
    const char *expected;
};

// Item shapes that rustc accepts (each was compiled as written).
const ItemCase item_cases[] = {
    // Bodies.
    {"struct Unit;", "struct Unit ;"},
    {"pub struct Meters(f64);", "pub struct Meters (f64)"},
    {"struct Point { x: i32, y: i32 }", "struct Point {x: i32; y: i32}"},
    {"struct Empty {}", "struct Empty {}"},
    {"struct EmptyTuple();", "struct EmptyTuple ()"},
    {"enum Shade { Red, Green, Blue }", "enum Shade {Red; Green; Blue}"},
    {"enum Never {}", "enum Never {}"},
    {"enum E { A, B(u8, u16), C { x: u8 }, D(), F {} }",
     "enum E {A; B(u8; u16); C{x: u8}; D(); F{}}"},
    {"union U { a: u32, b: f32 }", "union U {a: u32; b: f32}"},
    {"#[repr(C)] pub union V<T: Copy> where T: Clone { t: T, u: u8 }",
     "#[List repr] pub union V < T : Copy > {t: T; u: u8} where T : Clone"},
    // Attributes and doc comments.
    {"/// A length.\n/// In \"metres\" \\ m.\nstruct M(f64);",
     "#[NameValue doc str( A length.)] #[NameValue doc str( In \"metres\" \\ m.)] "
     "struct M (f64)"},
    {"/** Block\n doc */ struct B;", "#[NameValue doc str( Block\\n doc )] struct B ;"},
    {"/// it's\nstruct Q;", "#[NameValue doc str( it's)] struct Q ;"},
    {"#[derive(Clone, Copy)] #[repr(C)] #[allow(dead_code)] "
     "#[cfg_attr(test, derive(Debug))] #[must_use] #[deprecated = \"old\"] struct A;",
     "#[List derive] #[List repr] #[List allow] #[List cfg_attr] #[Path must_use] "
     "#[NameValue deprecated str(old)] struct A ;"},
    {"#[derive(FromPrimitive)] #[zarn_traits = \"other\"] enum E { A }",
     "#[List derive] #[NameValue zarn_traits zt str(other)] enum E {A}"},
    {"#[rustfmt::skip] #[::core::prelude::v1::derive(Clone)] struct P;",
     "#[Path rustfmt :: skip] #[List :: core :: prelude :: v1 :: derive] struct P ;"},
    // Visibility.
    {"pub(crate) struct A;", "pub (crate) struct A ;"},
    {"pub(self) struct A;", "pub (self) struct A ;"},
    {"pub(super) enum A { X }", "pub (super) enum A {X}"},
    {"pub(in crate::a::b) struct A(u8);", "pub (in crate :: a :: b) struct A (u8)"},
    // Generics and where clauses.
    {"struct R<'a, 'b: 'a>(&'a &'b u8);", "struct R < 'a , 'b : 'a > (& 'a & 'b u8)"},
    {"struct B<T: ?Sized + Clone, U: Iterator<Item = u8>>(Box<T>, U);",
     "struct B < T : ? Sized + Clone , U : Iterator < Item = u8 >> (Box < T >; U)"},
    {"struct A<const N: usize = 3, T = u8>([T; N]);",
     "struct A < const N : usize = 3 , T = u8 > ([T ; N])"},
    {"struct C<const N: usize = { 1 + 2 }, T = Vec<Vec<u8>>>;",
     "struct C < const N : usize = { 1 + 2 } , T = Vec < Vec < u8 >>> ;"},
    {"struct F<T: Fn(u8) -> u8, G: FnMut() -> Result<(), ()>>(T, G);",
     "struct F < T : Fn (u8) -> u8 , G : FnMut () -> Result < () , () >> (T; G)"},
    {"struct W<T>(T) where T: Clone;", "struct W < T > (T) where T : Clone"},
    {"struct W<T> where T: Iterator, T::Item: Clone, for<'a> &'a T: IntoIterator { t: T }",
     "struct W < T > {t: T} where T : Iterator , T :: Item : Clone , for < 'a > & 'a T : "
     "IntoIterator"},
    {"struct U<T> where T: Copy;", "struct U < T > ; where T : Copy"},
    {"struct S<T,>(T,) where T: Copy,;", "struct S < T ,> (T) where T : Copy ,"},
    {"enum O<T> where T: Fn() -> u8 { None, Some(T) }",
     "enum O < T > {None; Some(T)} where T : Fn () -> u8"},
    {"pub struct L<'a, T: 'a + ?Sized>(&'a T);", "pub struct L < 'a , T : 'a + ? Sized > (& 'a T)"},
    {"struct S where Self: Sized { a: u8 }", "struct S {a: u8} where Self : Sized"},
    // Fields: attributes, visibility, every form of type.
    {"struct S { #[serde(rename = \"x\")] pub a: u8, pub(crate) b: u8, /// doc\n c: u8, }",
     "struct S {# [serde (rename = \"x\")] pub a: u8; pub (crate) b: u8; # [doc = \" doc\"] c: "
     "u8}"},
    {"struct S(pub u8, pub(crate) u16, pub(in a::b) u32, pub (u8, u16), #[x] (u8));",
     "struct S (pub u8; pub (crate) u16; pub (in a :: b) u32; pub (u8 , u16); # [x] (u8))"},
    {"struct T(::std::vec::Vec<u8>, HashMap<K, V>, fn(u8) -> u8, &'a mut T, *const T, "
     "*mut u8, [u8; 4], [T], (u8, u16), ());",
     "struct T (:: std :: vec :: Vec < u8 >; HashMap < K , V >; fn (u8) -> u8; & 'a mut T; * "
     "const T; * mut u8; [u8 ; 4]; [T]; (u8 , u16); ())"},
    {"struct T(Box<dyn A + B>, impl Trait, <T as Trait>::X, for<'a> fn(&'a u8), m!(x, y), "
     "Foo<{ N + 1 }>, Foo<-1>, !, _, Box<dyn Fn(u8) -> Vec<u8> + Send>);",
     "struct T (Box < dyn A + B >; impl Trait; < T as Trait >:: X; for < 'a > fn (& 'a u8); m ! "
     "(x , y); Foo < { N + 1 } >; Foo <- 1 >; !; _; Box < dyn Fn (u8) -> Vec < u8 > + Send >)"},
    {"struct N { a: HashMap<K, V>, b: fn() -> u8, c: Vec<Vec<u8>>, d: m![x], e: &'static str }",
     "struct N {a: HashMap < K , V >; b: fn () -> u8; c: Vec < Vec < u8 >>; d: m ! [x]; e: & "
     "'static str}"},
    {"struct P(crate::a::B, super::X, self::Y, Self, <Self as Tr<u8>>::Out);",
     "struct P (crate :: a :: B; super :: X; self :: Y; Self; < Self as Tr < u8 >>:: Out)"},
    {"enum E { A { m: HashMap<K, V>, n: u8 }, B(Result<u8, ()>, u8) }",
     "enum E {A{m: HashMap < K , V >; n: u8}; B(Result < u8 , () >; u8)}"},
    // Variants: attributes and discriminants of every form.
    {"enum E { /// doc\n #[default] A, #[cfg_attr(x, y)] B = 2 }",
     "enum E {# [doc = \" doc\"] # [default] A; # [cfg_attr (x , y)] B = 2}"},
    {"#[repr(i64)] enum D { A = -3, B = 1 << 4, C = CONST + 1, D = f::<A, B>(), "
     "E = <T as Trait>::C, F = x as u8 }",
     "#[List repr] enum D {A = - 3; B = 1 << 4; C = CONST + 1; D = f ::< A , B > (); E = < T as "
     "Trait >:: C; F = x as u8}"},
    {"enum D { G = { 1 + 2 }, H = |x| x, I = a < b, J = a > b, K = X::<A, B>::Y, L = a >> b }",
     "enum D {G = { 1 + 2 }; H = | x | x; I = a < b; J = a > b; K = X ::< A , B >:: Y; L = a >> "
     "b}"},
    {"enum D { A = a || b, B = a <= b, C = 1 << 2 << 3, D = a && b, E = !0, F = -(1) }",
     "enum D {A = a || b; B = a <= b; C = 1 << 2 << 3; D = a && b; E = ! 0; F = - (1)}"},
    {"enum D { A = if a { 1 } else { 2 }, B = match x { _ => 1 }, C = 'a: loop { break 'a 1 } }",
     "enum D {A = if a { 1 } else { 2 }; B = match x { _ => 1 }; "
     "C = 'a : loop { break 'a 1 }}"},
    {"enum D { A = u8::MAX as isize, B = size_of::<u64>() as isize, C = x as i64 as u8, "
     "D = x as Foo<A, B>, E = |a: Vec<u8>, b| -> u8 { 1 }, F = [1, 2][0], G = (1, 2).0 }",
     "enum D {A = u8 :: MAX as isize; B = size_of ::< u64 > () as isize; C = x as i64 as u8; D = "
     "x as Foo < A , B >; E = | a : Vec < u8 >, b | -> u8 { 1 }; F = [1 , 2] [0]; G = (1 , 2) . "
     "0}"},
    {"enum D { A = unsafe { X }, B = const { 1 }, C = S { a: 1 }.a, D = b'a' as isize, "
     "E = move || 1, F = x?, G = &<T>::X }",
     "enum D {A = unsafe { X }; B = const { 1 }; C = S { a : 1 } . a; D = b'a' as isize; E = move "
     "|| 1; F = x ?; G = &< T >:: X}"},
    // Casts whose type is followed by a comparison, has a return type with a
    // comma, or starts with `impl`, `dyn for<..>` or `!`.
    {"enum D { A = x as u8 <= y, B = x as u8 <<= y, C = a as fn() -> Vec<u8, u16>, "
     "D = a as dyn Fn() -> Vec<u8, u16>, E = a as impl Tr<A, B>, F = a as dyn for<'a> Tr<A, B>, "
     "G = a as !, H = a as unsafe extern \"C\" fn(u8) -> fn() -> Vec<u8, u16> }",
     "enum D {A = x as u8 <= y; B = x as u8 <<= y; C = a as fn () -> Vec < u8 , u16 >; D = a as "
     "dyn Fn () -> Vec < u8 , u16 >; E = a as impl Tr < A , B >; F = a as dyn for < 'a > Tr < A , "
     "B >; G = a as !; H = a as unsafe extern \"C\" fn (u8) -> fn () -> Vec < u8 , u16 >}"},
    // Keywords after which an operand starts: `<` opens a qualified path and
    // `|` closure parameters.
    {"enum D { A = break |a, b| a, B = yield <Vec<u8, A>>::new(), "
     "C = for x in <Vec<u8, A>>::new() {}, D = &mut <Vec<u8, A>>::X, "
     "E = &raw const <Vec<u8, A>>::X, F = async |a, b| a, G = static |a, b| a }",
     "enum D {A = break | a , b | a; B = yield < Vec < u8 , A >>:: new (); C = for x in < Vec < "
     "u8 , A >>:: new () { }; D = & mut < Vec < u8 , A >>:: X; E = & raw const < Vec < u8 , A >>:: "
     "X; F = async | a , b | a; G = static | a , b | a}"},
    {"enum V { A(u8) = 1, B { x: u8 } = 2, C = 3, }", "enum V {A(u8) = 1; B{x: u8} = 2; C = 3}"},
    // Raw and non-ASCII identifiers.
    {"struct r#type { r#fn: u8, r#match: r#type }", "struct r#type {r#fn: u8; r#match: r#type}"},
    {"enum r#enum { r#match, r#struct(u8) }", "enum r#enum {r#match; r#struct(u8)}"},
    {"struct Größe { länge: f64 }", "struct Größe {länge: f64}"},
    {"enum 色 { 赤, 緑 = 2 }", "enum 色 {赤; 緑 = 2}"},
    {"struct _Hidden(_);", "struct _Hidden (_)"},
};

void PrintTo(const ItemCase &c, std::ostream *os) { *os << c.source; }

class ParseItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ParseItem, ReadsEveryElement) {
    const ItemCase &c = GetParam();
    // The whole summary is compared, so a token assigned to the wrong element fails even if
    // nothing was lost. For `A = x as Foo<A, B>, E = ..` a wrong reading of the comma would show
    // as an extra variant.
    EXPECT_EQ(parse_summary(c.source), c.expected) << c.source;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ParseItem, ::testing::ValuesIn(item_cases));

// ---------------------------------------------------------------------------
// The attribute that names the trait crate: what the parser records for each
// shape the compiler passes on.

struct AttrCase {
    // The attribute alone, brackets included; the test adds an item after it.
    const char *attribute;
    const char *expected;     // the attribute as rendered
    // Written with its quotes, prefix and hashes, unlike the decoded value in `expected`.
    // `nullptr` means that the value is not a string, and the test then demands that no literal
    // record is stored.
    const char *str_literal;  // the literal record's text, when a str
};

// `zt` asks for a path of one segment, raw spelling included, while `str(..)` asks for a value
// that is a single unsuffixed `"..."` or `r"..."` literal. The two are independent: `::zarn_traits
// = "x"` has the string without the mark and `zarn_traits = 5` the mark without the string.
const AttrCase attr_cases[] = {
    {"#[zarn_traits = \"x\"]", "#[NameValue zarn_traits zt str(x)]", "\"x\""},
    {"#[zarn_traits = r#\"x\"#]", "#[NameValue zarn_traits zt str(x)]", "r#\"x\"#"},
    {"#[zarn_traits = r\"a\\n\"]", "#[NameValue zarn_traits zt str(a\\n)]", "r\"a\\n\""},
    {"#[zarn_traits = \"a\\u{62}\\n\"]", "#[NameValue zarn_traits zt str(ab\\n)]",
     "\"a\\u{62}\\n\""},
    {"#[zarn_traits = \"\"]", "#[NameValue zarn_traits zt str()]", "\"\""},
    {"#[zarn_traits = \"a::b\"]", "#[NameValue zarn_traits zt str(a::b)]", "\"a::b\""},
    {"#[zarn_traits]", "#[Path zarn_traits zt]", nullptr},
    {"#[zarn_traits(other)]", "#[List zarn_traits zt]", nullptr},
    {"#[zarn_traits[other]]", "#[List zarn_traits zt]", nullptr},
    {"#[zarn_traits = 5]", "#[NameValue zarn_traits zt = 5]", nullptr},
    {"#[zarn_traits = b\"x\"]", "#[NameValue zarn_traits zt = b\"x\"]", nullptr},
    {"#[zarn_traits = c\"x\"]", "#[NameValue zarn_traits zt = c\"x\"]", nullptr},
    {"#[zarn_traits = \"x\"suffix]", "#[NameValue zarn_traits zt = \"x\"suffix]", nullptr},
    {"#[zarn_traits = other_traits]", "#[NameValue zarn_traits zt = other_traits]", nullptr},
    {"#[zarn_traits = 1 + 2]", "#[NameValue zarn_traits zt = 1 + 2]", nullptr},
    {"#[zarn_traits = \"a\" \"b\"]", "#[NameValue zarn_traits zt = \"a\" \"b\"]", nullptr},
    // `=` is joint before punctuation; the compiler still reads name = value.
    {"#[zarn_traits =-5]", "#[NameValue zarn_traits zt = - 5]", nullptr},
    {"#[zarn_traits == 5]", "#[Other zarn_traits zt]", nullptr},
    {"#[zarn_traits =]", "#[Other zarn_traits zt]", nullptr},
    {"#[zarn_traits(x) = \"y\"]", "#[Other zarn_traits zt]", nullptr},
    // The compiler resolves the raw spelling to the same helper attribute.
    {"#[r#zarn_traits = \"x\"]", "#[NameValue r#zarn_traits zt str(x)]", "\"x\""},
    // Longer paths are other attributes.
    {"#[other::zarn_traits = \"x\"]", "#[NameValue other :: zarn_traits str(x)]", "\"x\""},
    {"#[::zarn_traits = \"x\"]", "#[NameValue :: zarn_traits str(x)]", "\"x\""},
    {"#[zarn_traits::x]", "#[Path zarn_traits :: x]", nullptr},
    {"#[zarn_traits_x = \"x\"]", "#[NameValue zarn_traits_x str(x)]", "\"x\""},
    {"#[a::]", "#[Other a ::]", nullptr},
    {"#[= \"x\"]", "#[Other]", nullptr},
};

void PrintTo(const AttrCase &c, std::ostream *os) { *os << c.attribute; }

class ParseAttribute : public ::testing::TestWithParam<AttrCase> {};

TEST_P(ParseAttribute, RecordsShapeAndValue) {
    const AttrCase &c = GetParam();
    // An attribute with nothing behind it is rejected for its missing item, so the smallest
    // complete struct is appended.
    const std::string source = std::string(c.attribute) + " struct S;";
    const Lexed l = lex(source);
    ASSERT_TRUE(l.ok()) << l.error;
    const Input in = l.input();
    const Parsed p = parse_item(in);
    ASSERT_TRUE(p.ok()) << p.errors.front().message;
    // Fatal because the next line takes element 0. It also catches an attribute that was split in
    // two or dropped.
    ASSERT_EQ(p.item.attrs.size(), 1u);
    const Attribute &a = p.item.attrs[0];
    EXPECT_EQ(attribute_text(in, a), c.expected);
    if (c.str_literal) {
        ASSERT_TRUE(a.value_is_str);
        EXPECT_EQ(in.text(a.str_record), c.str_literal);
    } else {
        // Holds for name-value attributes with other values as well as for the path and list
        // forms, so callers can test the record number alone.
        EXPECT_EQ(a.str_record, no_record);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ParseAttribute, ::testing::ValuesIn(attr_cases));

// Several attributes keep their order, so the first `zarn_traits` decides.
TEST(ParseAttributes, KeepSourceOrder) {
    // The first attribute has a value that is no string, and it still parses and stays in front.
    // The parser records both occurrences without judging or merging them, which leaves the choice
    // to whoever reads the list.
    EXPECT_EQ(parse_summary("#[zarn_traits = 5] #[doc = \"d\"] #[zarn_traits = \"b\"] struct S;"),
              "#[NameValue zarn_traits zt = 5] #[NameValue doc str(d)] "
              "#[NameValue zarn_traits zt str(b)] struct S ;");
}

// ---------------------------------------------------------------------------
// None-delimited groups, which is how a declarative macro's fragments
// (`$t:ty`, `$e:expr`, `$m:meta`, `$v:vis`, `$i:item`) reach a derive. The
// lexer cannot make them, so a source marks each with `__none( ... )` and
// the records are edited: the marker is dropped and the parentheses become
// a None group (or, for the unwrapped form, are dropped too).

struct Edited {
    // The edited copy owns its records. The vector must not change once `input()` has been called,
    // because the view is built from its data pointer and size.
    std::vector<zd_token> tokens;
    // A full copy of the lexer's text. Dropping records does not move the text, so the offsets in
    // the remaining records stay right without any adjustment.
    std::string text;
    // Kept parallel to `tokens`, so after an edit a record number must be looked up here and no
    // longer in the spans of the original `Lexed`.
    std::vector<LexedSpan> spans;
    // The view is given raw pointers into this object. The object has to outlive it, which is why
    // the callers name the `Edited` value before asking for its input.
    Input input() const { return Input(tokens.data(), tokens.size(), text.data(), text.size()); }
};

// One pass with a stack. The records `__none` `(` `u8` `)` become None-open, `u8`, None-close when
// `unwrap` is false, and just `u8` when it is true. Ordinary groups are copied in both modes, so
// the two results differ solely in the None delimiters.
Edited mark_none_groups(const Lexed &l, bool unwrap) {
    Edited e;
    e.text = l.text;
    // A close record does not tell how its open was treated, so that is remembered per nesting
    // level. The stack lives on the heap and handles the 100,000 levels of the depth test.
    std::vector<int> open;  // per open group: 0 copied, 1 None, 2 dropped
    const auto text_of = [&](const zd_token &t) {
        return std::string_view(l.text).substr(t.text_off, t.text_len);
    };
    for (size_t i = 0; i < l.tokens.size(); ++i) {
        zd_token t = l.tokens[i];
        // The marker counts only when a parenthesis is the very next record, and the index test
        // comes first so that a trailing `__none` does not read past the end. Elsewhere the word
        // is copied as an ordinary identifier.
        if (t.kind == ZD_IDENT && text_of(t) == "__none" && i + 1 < l.tokens.size() &&
            l.tokens[i + 1].kind == ZD_OPEN && l.tokens[i + 1].aux == ZD_PAREN) {
            open.push_back(unwrap ? 2 : 1);
            // Steps from the marker to its parenthesis, so the loop's own increment then moves
            // past both. In the wrapped form that parenthesis is the record being rewritten.
            ++i;
            if (unwrap) continue;
            t = l.tokens[i];
            // Changing `aux` is enough: the record stays an open record and its text, spacing and
            // span are those of the parenthesis.
            t.aux = ZD_NONE;
        } else if (t.kind == ZD_OPEN) {
            open.push_back(0);
        } else if (t.kind == ZD_CLOSE) {
            // Relies on balanced delimiters, as `back()` on an empty vector is undefined. Callers
            // therefore assert that lexing succeeded first, since the lexer reports a stray or
            // missing delimiter as an error.
            const int mode = open.back();
            open.pop_back();
            // Drops the close that belongs to a dropped open. Keeping one without the other would
            // leave the records unbalanced.
            if (mode == 2) continue;
            if (mode == 1) t.aux = ZD_NONE;
        }
        e.tokens.push_back(t);
        // Uses the index after the step above, so a None group takes the span of its parentheses
        // and not that of the marker.
        e.spans.push_back(l.spans[i]);
    }
    return e;
}

struct NoneCase {
    // May contain `__none( ... )` markers, nested ones too; the test turns them into None groups
    // before parsing.
    const char *source;
    const char *expected;  // with the None groups shown as « »
};

// Whether `«»` appears shows what the parser stores. A type, a discriminant or a visibility keeps
// its group, because the range covers it. The name of an item or variant, or a group around the
// whole item or whole attribute, is looked through, so no marks remain.
const NoneCase none_cases[] = {
    // A type: `$t:ty`.
    {"struct S(__none(Vec<u8>));", "struct S («Vec < u8 >»)"},
    {"struct S { a: __none(&'a u8), b: __none(HashMap<K, V>) }",
     "struct S {a: «& 'a u8»; b: «HashMap < K , V >»}"},
    {"pub struct S<T>(__none(T)) where __none(T): Copy;",
     "pub struct S < T > («T») where «T» : Copy"},
    {"struct S(__none(__none(u8)), [u8; __none(N)]);", "struct S (««u8»»; [u8 ; «N»])"},
    // An expression: `$e:expr`.
    {"enum E { A = __none(1 + 2), B = __none(-1), C = __none(x as u8) }",
     "enum E {A = «1 + 2»; B = «- 1»; C = «x as u8»}"},
    // A whole attribute value, a whole attribute, and a path: `$m:meta`.
    {"#[doc = __none(\"x\")] struct S;", "#[NameValue doc str(x)] struct S ;"},
    {"#[zarn_traits = __none(\"x\")] struct S;", "#[NameValue zarn_traits zt str(x)] struct S ;"},
    {"#[zarn_traits = __none(__none(r\"x\"))] struct S;",
     "#[NameValue zarn_traits zt str(x)] struct S ;"},
    {"#[__none(zarn_traits = \"x\")] struct S;", "#[NameValue zarn_traits zt str(x)] struct S ;"},
    {"#[__none(zarn_traits)] struct S;", "#[Path zarn_traits zt] struct S ;"},
    {"#[__none(zarn_traits) = \"x\"] struct S;", "#[NameValue «zarn_traits» zt str(x)] struct S ;"},
    {"#[__none(other::zarn_traits) = \"x\"] struct S;",
     "#[NameValue «other :: zarn_traits» str(x)] struct S ;"},
    {"#[zarn_traits = __none(5)] struct S;", "#[NameValue zarn_traits zt = «5»] struct S ;"},
    // The item name, a variant name.
    {"struct __none(S);", "struct S ;"},
    {"enum E { __none(A), B }", "enum E {A; B}"},
    // A visibility: `$v:vis`, possibly empty.
    {"struct S { __none(pub) a: u8, __none() b: u8 }", "struct S {«pub» a: u8; «» b: u8}"},
    {"struct S(__none(pub(crate)) __none(u8), __none() u16);",
     "struct S («pub (crate)» «u8»; «» u16)"},
    {"__none(pub) struct S;", "«pub» struct S ;"},
    // The whole item: `$i:item`.
    {"__none(struct S(u8);)", "struct S (u8)"},
    {"__none(#[zarn_traits = \"x\"] pub struct S { a: u8 })",
     "#[NameValue zarn_traits zt str(x)] pub struct S {a: u8}"},
    {"__none(__none(enum E { A = 1 }))", "enum E {A = 1}"},
};

void PrintTo(const NoneCase &c, std::ostream *os) { *os << c.source; }

class ParseNoneGroup : public ::testing::TestWithParam<NoneCase> {};

// Two comparisons: the wrapped form against the written expectation, and the wrapped form with its
// None delimiters hidden against a real parse of the same source without them. The second one
// catches a group that changes where an element begins or ends.
TEST_P(ParseNoneGroup, ParsesAsTheUnwrappedForm) {
    const NoneCase &c = GetParam();
    const Lexed l = lex(c.source);
    ASSERT_TRUE(l.ok()) << l.error;
    const Edited wrapped = mark_none_groups(l, false);
    const Edited unwrapped = mark_none_groups(l, true);
    // Both views point into the two edited copies above, so those stay named locals for the rest
    // of the test.
    const Input win = wrapped.input(), uin = unwrapped.input();
    // Confirms that the edit left well-formed records, so a later failure can be blamed on the
    // parser. The unwrapped copy needs its own check because records were removed from it.
    ASSERT_TRUE(win.valid());
    ASSERT_TRUE(uin.valid());
    const Parsed wp = parse_item(win);
    EXPECT_EQ(summary(win, wp), c.expected);
    // The full dump is added to the message because both sides of this comparison hide the None
    // groups, which are the likely cause of a difference.
    EXPECT_EQ(summary(win, wp, false), summary(uin, parse_item(uin))) << dump(win);
}

INSTANTIATE_TEST_SUITE_P(Fragments, ParseNoneGroup, ::testing::ValuesIn(none_cases));

// The item name is the identifier inside the group, so a copy of the name
// is the identifier itself.
TEST(ParseNoneGroups, NameIsTheInnerIdentifier) {
    // Wraps both the name and the field type, since the parser treats them in opposite ways: it
    // looks through the first group and keeps the second.
    const Lexed l = lex("struct __none(Celsius)(__none(f64));");
    const Edited e = mark_none_groups(l, false);
    const Input in = e.input();
    const Parsed p = parse_item(in);
    ASSERT_TRUE(p.ok());
    // Were the group's open record stored instead, reading its text as a name would not give
    // `Celsius`.
    EXPECT_EQ(in.kind(p.item.name), Kind::Ident);
    EXPECT_EQ(in.text(p.item.name), "Celsius");
    ASSERT_EQ(p.item.fields.list.size(), 1u);
    // The field type is the None group itself: copying it keeps the group.
    const Range ty = p.item.fields.list[0].ty;
    EXPECT_TRUE(in.is_group(ty.begin, Delim::None));
    // `next` steps over a whole group to the record behind its close. Being equal to the end of
    // the range, it proves that the type is this one group with nothing before or after it.
    EXPECT_EQ(in.next(ty.begin), ty.end);
}

// ---------------------------------------------------------------------------
// What the item's `#[repr(...)]` and `#[allow(...)]` lists say: `packed`
// (with or without an alignment) and `deprecated` as words of their own
// lists, wherever they stand in the list and in whichever such attribute;
// a path, another lint or another attribute's list is not them.

TEST(ParseReprAndAllow, PackedAndAllowedDeprecation) {
    struct Case {
        const char *source;
        // Expected value of `repr_packed`. An alignment does not matter: `packed(2)` sets it as
        // `packed` does, while `align(8)` does not.
        bool packed;
        bool allows_deprecated;
    };
    // The rows near the end guard against looking in the wrong list: `#[allow(packed)]
    // #[repr(deprecated)]` holds both words and sets neither flag, while the last row puts each
    // word in its own list and sets both.
    const Case cases[] = {
        {"#[repr(packed)] struct S(u8);", true, false},
        {"#[repr(packed(2))] struct S(u8);", true, false},
        {"#[repr(C, packed(4))] struct S(u8);", true, false},
        {"#[repr(C)] #[repr(packed)] struct S(u8);", true, false},
        {"#[repr(__none(packed))] struct S(u8);", true, false},
        {"#[repr(C)] struct S(u8);", false, false},
        {"#[repr(align(8))] struct S(u8);", false, false},
        {"#[repr(x::packed)] struct S(u8);", false, false},
        {"#[other(packed)] struct S(u8);", false, false},
        {"#[doc = \"packed\"] struct S(u8);", false, false},
        {"#[allow(deprecated)] struct S(u8);", false, true},
        {"#[allow(dead_code, deprecated)] struct S(u8);", false, true},
        {"#[allow(dead_code)] #[allow(deprecated,)] struct S(u8);", false, true},
        {"#[allow(deprecated_in_future)] struct S(u8);", false, false},
        {"#[allow(clippy::deprecated)] struct S(u8);", false, false},
        {"#[warn(deprecated)] struct S(u8);", false, false},
        {"#[deprecated] struct S(u8);", false, false},
        {"#[allow(packed)] #[repr(deprecated)] struct S(u8);", false, false},
        {"#[allow(deprecated)] #[repr(packed)] enum E { A }", true, true},
    };
    for (const Case &c : cases) {
        const Lexed l = lex(c.source);
        ASSERT_TRUE(l.ok()) << l.error;
        // Applied to every row although one has a marker: without one the records are copied
        // unchanged. With it, `repr(__none(packed))` shows that the word is also found inside a
        // None group.
        const Edited e = mark_none_groups(l, false);
        const Input in = e.input();
        const Parsed p = parse_item(in);
        ASSERT_TRUE(p.ok()) << c.source;
        EXPECT_EQ(p.item.repr_packed, c.packed) << c.source;
        EXPECT_EQ(p.item.allows_deprecated, c.allows_deprecated) << c.source;
    }
}

// ---------------------------------------------------------------------------
// Generic parameters and where predicates, as an impl copies them: each
// parameter renders as `kind #attrs name : [bounds or type] = [default]`,
// parameters separated by ` | `, then `where [predicates]` with `,` when the
// last predicate is followed by a comma. Sources may mark macro fragments
// with `__none( ... )`; such a case must also read like its unwrapped form.

std::string generics_text(const Input &in, const Item &item, bool show_none = true) {
    // Same arrangement as the other name tables: the position must match the order of `ParamKind`.
    static const char *const kinds[] = {"lifetime", "type", "const"};
    std::string s;
    for (const GenericParam &g : item.generic_params) {
        if (!s.empty()) s += " | ";
        s += kinds[static_cast<int>(g.kind)];
        if (!g.attrs.empty()) s += " " + tokens_text(in, g.attrs, show_none);
        s += " " + tokens_text(in, g.name, show_none);
        // What follows the colon is stored in different places: the type for a const parameter and
        // the bounds for a lifetime or type. Picking it once lets the checks on the declaration
        // below treat the kinds alike.
        const Range colon_part = g.kind == ParamKind::Const ? g.ty : g.bounds;
        // An empty part prints nothing, so a bare colon leaves no trace: `T:` reads as `type T`,
        // and `V: = u8` as `type V = [u8]`.
        if (!colon_part.empty()) s += " : [" + tokens_text(in, colon_part, show_none) + "]";
        if (g.kind != ParamKind::Const) {
            // A parameter that is not const must leave its type empty, so code that copies a
            // parameter cannot find two competing parts after the colon.
            EXPECT_TRUE(g.ty.empty());
        }
        if (!g.default_value.empty())
            s += " = [" + tokens_text(in, g.default_value, show_none) + "]";
        // The declaration is the parameter up to its default's `=`.
        EXPECT_EQ(g.decl.begin, g.attrs.begin);
        // Without a default the declaration ends with its bounds or type. If there are none, the
        // end may lie past the name, which leaves room for a bare colon as in `T:` or the close of
        // a None group around the name.
        if (g.default_value.empty()) {
            // A name from a `None` group is the identifier inside it.
            EXPECT_TRUE(colon_part.empty() ? g.decl.end >= g.name.end
                                           : g.decl.end == colon_part.end);
        } else {
            // With a default, `decl.end` is the record number of the `=` itself and the default
            // starts one later. An impl header can thus copy `decl` as it is and leave the default
            // out, as the language requires there.
            EXPECT_EQ(g.decl.end + 1, g.default_value.begin);
            EXPECT_TRUE(in.is_punct(g.decl.end, '='));
        }
    }
    if (!item.where_predicates.empty()) {
        // Fixes how the two ranges relate: the clause is the word `where` plus the predicates, and
        // both end at the same record. Code may copy the clause whole or append predicates of its
        // own without searching for the keyword.
        EXPECT_TRUE(in.is_ident(item.where_clause.begin, "where"));
        EXPECT_EQ(item.where_clause.begin + 1, item.where_predicates.begin);
        EXPECT_EQ(item.where_clause.end, item.where_predicates.end);
        s += (s.empty() ? "" : " ") + std::string("where [") +
             tokens_text(in, item.where_predicates, show_none) + "]";
        // The comma is part of the predicate range and is flagged as well, so a trailing one
        // prints twice: `[T : Fn () -> u8 ,] ,`. The flag tells code that adds a predicate whether
        // a separator is already there.
        if (item.where_ends_in_comma) s += " ,";
    } else {
        // Without predicates the flag must stay false, or code that trusts it would leave out a
        // separator it needs.
        EXPECT_FALSE(item.where_ends_in_comma);
    }
    return s;
}

// `U: Into<u8>= u8` has `>` and `=` touching like a comparison operator, yet the bound must end at
// `>` and the default begin after `=`. In the last row the name `T` is taken out of its group,
// while the name `'a`, made of two records, keeps its group.
const NoneCase generics_cases[] = {
    {"struct S;", ""},
    {"struct S<>(u32);", ""},
    {"struct S(u32) where u32: Copy;", "where [u32 : Copy]"},
    {"struct M<T>(T);", "type T"},
    {"struct R<'a, 'b: 'a + 'static>(&'a &'b u8);", "lifetime 'a | lifetime 'b : ['a + 'static]"},
    {"struct B<T: ?Sized + Clone, U: Iterator<Item = u8>,>(Box<T>, U);",
     "type T : [? Sized + Clone] | type U : [Iterator < Item = u8 >]"},
    {"struct F<T: for<'a> Fn(&'a u8) -> Vec<u8>, G: FnMut() -> u8 = fn() -> u8>(T, G);",
     "type T : [for < 'a > Fn (& 'a u8) -> Vec < u8 >] | type G : [FnMut () -> u8] = [fn () -> "
     "u8]"},
    {"struct A<const N: usize = 3, const M: i8 = -1, const K: u8 = { 1 + 2 }, T = u8>([T; N]);",
     "const N : [usize] = [3] | const M : [i8] = [- 1] | const K : [u8] = [{ 1 + 2 }] | type T "
     "= [u8]"},
    {"struct D<T = HashMap<K, V>, U: Into<u8>= u8, V: = u8>(T, U, V);",
     "type T = [HashMap < K , V >] | type U : [Into < u8 >] = [u8] | type V = [u8]"},
    {"struct X<const N: usize, T, 'a>(T);", "const N : [usize] | type T | lifetime 'a"},
    {"struct Y<#[cfg_attr(x, y)] 'a, #[a] #[b] T: Copy, #[c] const N: u8>(&'a T);",
     "lifetime # [cfg_attr (x , y)] 'a | type # [a] # [b] T : [Copy] | const # [c] N : [u8]"},
    {"struct Z<r#T, T:>(r#T);", "type r#T | type T"},
    {"struct W<T>(T) where T: Iterator, T::Item: Clone, for<'a> &'a T: IntoIterator,;",
     "type T where [T : Iterator , T :: Item : Clone , for < 'a > & 'a T : IntoIterator ,] ,"},
    {"enum O<T> where T: Fn() -> u8, { A }", "type T where [T : Fn () -> u8 ,] ,"},
    {"union U<T: Copy> where T: Clone { t: T }", "type T : [Copy] where [T : Clone]"},
    {"struct P<T> where Vec<T>: Clone { v: Vec<T> }", "type T where [Vec < T >: Clone]"},
    // Macro fragments: a bound, a default, a const default, a bounded type.
    {"struct S<T: __none(Copy), U = __none(Vec<u8>), const N: u8 = __none(3)>(T, U) "
     "where __none(T): __none(Clone);",
     "type T : [«Copy»] | type U = [«Vec < u8 >»] | const N : [u8] = [«3»] where [«T» : «Clone»]"},
    {"struct S<__none(T), __none('a): 'static>(&'a T);", "type T | lifetime «'a» : ['static]"},
};

class ParseGenerics : public ::testing::TestWithParam<NoneCase> {};

TEST_P(ParseGenerics, ReadsEachParameterAndPredicate) {
    const NoneCase &c = GetParam();
    const Lexed l = lex(c.source);
    ASSERT_TRUE(l.ok()) << l.error;
    const Edited wrapped = mark_none_groups(l, false);
    const Edited unwrapped = mark_none_groups(l, true);
    const Input win = wrapped.input(), uin = unwrapped.input();
    // Both forms are parsed up front, and both must succeed before their items are read. A failure
    // in only one of them already shows that the group made a difference.
    const Parsed wp = parse_item(win), up = parse_item(uin);
    ASSERT_TRUE(wp.ok()) << wp.errors.front().message;
    ASSERT_TRUE(up.ok()) << up.errors.front().message;
    // The call checks more than the string: the expectations inside `generics_text` run on the
    // wrapped and on the unwrapped item, so the declaration and clause ranges are verified with
    // and without groups.
    EXPECT_EQ(generics_text(win, wp.item), c.expected);
    EXPECT_EQ(generics_text(win, wp.item, false), generics_text(uin, up.item));
}

INSTANTIATE_TEST_SUITE_P(Forms, ParseGenerics, ::testing::ValuesIn(generics_cases));

// ---------------------------------------------------------------------------
// String literal values.

struct StrCase {
    // Passed straight to the decoder without lexing. That is how malformed spellings such as
    // `"\x4"`, which the lexer would have refused, can be tried at all.
    const char *literal;
    bool ok;
    // Compared only when `ok` is true; the rows that must be rejected leave it empty as a filler.
    const char *value;  // visible() form
};

const StrCase str_cases[] = {
    {"\"abc\"", true, "abc"},
    {"\"\"", true, ""},
    {"\"\\x41\\x7f\"", true, "A\x7f"},
    {"\"\\u{62}\\u{1_0}\"", true, "b\x10"},
    {"\"\\u{e9}\\u{1F600}\\u{10FFFF}\"", true, "\xC3\xA9\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
    {"\"\\u{0}\"", true, "\\0"},
    {"\"\\n\\r\\t\\\\\\0\\'\\\"\"", true, "\\n\\r\\t\\\\0'\""},
    {"\"a\\\n   b\"", true, "ab"},
    {"\"a\\\n\n \t b\"", true, "ab"},
    {"\"a\\\r\n b\"", true, "ab"},
    {"\"multi\nline\"", true, "multi\\nline"},
    {"\"caf\xC3\xA9 \\\"q\\\"\"", true, "caf\xC3\xA9 \"q\""},
    {"r\"raw\\n\"", true, "raw\\n"},
    {"r#\"a \"quoted\" b\"#", true, "a \"quoted\" b"},
    {"r##\"x\"#y\"##", true, "x\"#y"},
    {"r\"\"", true, ""},
    {"r#\"\"#", true, ""},
    // Escapes the language rejects.
    {"\"\\q\"", false, ""},
    {"\"a\\ b\"", false, ""},
    {"\"\\x80\"", false, ""},
    {"\"\\x4\"", false, ""},
    {"\"\\xZZ\"", false, ""},
    {"\"\\u{}\"", false, ""},
    {"\"\\u{110000}\"", false, ""},
    {"\"\\u{D800}\"", false, ""},
    {"\"\\u{1234567}\"", false, ""},
    {"\"\\u1234\"", false, ""},
    {"\"\\u{12\"", false, ""},
    {"\"\\u{_1}\"", false, ""},
    {"\"a\rb\"", false, ""},
    {"\"\\\"", false, ""},
    // Not plain or raw string literals.
    {"\"x\"suffix", false, ""},
    {"r\"x\"s", false, ""},
    {"r#\"x\"", false, ""},
    {"r#\"x\"##", false, ""},
    {"b\"x\"", false, ""},
    {"br\"x\"", false, ""},
    {"c\"x\"", false, ""},
    {"'x'", false, ""},
    {"5", false, ""},
    {"\"", false, ""},
};

void PrintTo(const StrCase &c, std::ostream *os) { *os << c.literal; }

class StringValue : public ::testing::TestWithParam<StrCase> {};

TEST_P(StringValue, DecodesOrRejects) {
    const StrCase &c = GetParam();
    // Starts out non-empty so that leftovers show: a decoder that appended to its output, or did
    // not touch it for `""`, would leave `stale` in the result.
    std::string value = "stale";
    const bool ok = string_literal_value(c.literal, value);
    EXPECT_EQ(ok, c.ok) << c.literal;
    // After a rejection the content of `value` is not examined, so these tests promise nothing
    // about it; callers have to look at the return value first.
    if (c.ok) {
        EXPECT_EQ(visible(value), c.value) << c.literal;
    }
}

INSTANTIATE_TEST_SUITE_P(Literals, StringValue, ::testing::ValuesIn(str_cases));

// ---------------------------------------------------------------------------
// Rejections: the message, and the source text from the start span's first
// byte to the end span's last byte.

struct RejectCase {
    const char *source;
    const char *message;
    // Quotes the source between the two ends of the error. If the input runs out, that is the last
    // token, so `struct S` gives `S`. Inside a group it is the closing delimiter, so `struct S { a
    // }` gives `}`.
    const char *points_at;  // "<call site>" when there is no token
};

// The start and end records can differ: `extra more` covers everything left after the item, and
// `Vec<u8` the whole type whose bracket is open. For an unclosed generic list only the `<` is
// quoted, as its true end is not known.
const RejectCase reject_cases[] = {
    {"fn f() {}", "expected `struct`, `enum` or `union`", "fn"},
    {"", "expected `struct`, `enum` or `union`", "<call site>"},
    {"#[derive(Clone)]", "expected `struct`, `enum` or `union`", "]"},
    {"pub(crate)", "expected `struct`, `enum` or `union`", ")"},
    {"impl S {}", "expected `struct`, `enum` or `union`", "impl"},
    {"struct;", "expected identifier after `struct`", ";"},
    {"struct", "expected identifier after `struct`", "struct"},
    {"enum 1 {}", "expected identifier after `enum`", "1"},
    {"struct S", "expected `{`, `(` or `;` after struct name", "S"},
    {"struct S<T> = 1;", "expected `{`, `(` or `;` after struct name", "="},
    {"struct S(u8)", "expected `;` after tuple struct", ")"},
    {"struct S(u8) where T: Copy", "expected `;` after tuple struct", "Copy"},
    {"struct S(u8) {}", "expected `;` after tuple struct", "{}"},
    {"struct S {} extra", "unexpected token after the item", "extra"},
    {"struct S {} extra more", "unexpected token after the item", "extra more"},
    {"struct S(u8); x", "unexpected token after the item", "x"},
    {"enum E", "expected `{` after enum name", "E"},
    {"enum E(u8);", "expected `{` after enum name", "(u8)"},
    {"union U;", "expected `{` after union name", ";"},
    {"struct S<T", "unclosed `<`", "<"},
    {"struct S<T { a: T }", "unclosed `<`", "<"},
    {"struct S<T> where T: Copy > {}", "unexpected `>` in where clause", ">"},
    {"struct S<1>;", "expected generic parameter", "1"},
    {"struct S<T U>;", "expected `,` or `>` after generic parameter", "U"},
    {"struct S<T, ,>;", "expected generic parameter", ","},
    {"struct S<const N>;", "expected `:` after const parameter", ">"},
    {"struct S<T = >;", "expected default after `=`", ">"},
    {"struct S { a }", "expected `:` after field name", "}"},
    {"struct S { a::b: u8 }", "expected `:` after field name", ":"},
    {"struct S { a: }", "expected type", "}"},
    {"struct S { a: u8,, }", "expected field name", ","},
    {"struct S { 1: u8 }", "expected field name", "1"},
    {"struct S { a: u8, #[x] }", "expected field name", "}"},
    {"struct S(u8,,);", "expected type", ","},
    {"struct S(Vec<u8>>);", "unexpected `>` in type", ">"},
    {"struct S(Vec<u8);", "unclosed `<` in type", "Vec<u8"},
    {"enum E { A B }", "expected `,` or `}` after variant", "B"},
    {"enum E { A(u8) B }", "expected `,` or `}` after variant", "B"},
    {"enum E { = 1 }", "expected variant name", "="},
    {"enum E { A(u8) = }", "expected expression", "}"},
    {"enum E { A = , B }", "expected expression", ","},
    {"enum E { A = |x }", "unclosed closure parameters", "|"},
    {"enum E { A = x as }", "expected type after `as`", "}"},
    {"enum E { A = f::<u8 }", "unclosed `<`", "<"},
    {"enum E { A { x } }", "expected `:` after field name", "}"},
};

void PrintTo(const RejectCase &c, std::ostream *os) { *os << c.source; }

class ParseReject : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ParseReject, PointsAtTheCause) {
    const RejectCase &c = GetParam();
    const Lexed l = lex(c.source);
    ASSERT_TRUE(l.ok()) << l.error;
    const Input in = l.input();
    const Parsed p = parse_item(in);
    // Prints the parsed item if the source was accepted by mistake, which shows how the parser
    // understood it.
    ASSERT_FALSE(p.ok()) << summary(in, p);
    // The parser reports one error per item; a second one raised as a consequence of the first
    // would fail here.
    ASSERT_EQ(p.errors.size(), 1u);
    const ParseError &e = p.errors[0];
    EXPECT_EQ(e.message, c.message);
    std::string at = "<call site>";
    // `call_site` stands for an error with no token to point at, as with empty input. It is no
    // record number, so it must not be used as an index, and the other branch demands that both
    // ends carry it.
    if (e.start != call_site) {
        ASSERT_NE(e.end, call_site);
        // Fatal bounds checks, because both numbers index the span vector right after this and a
        // bad one would read outside it.
        ASSERT_LT(e.start, in.size());
        ASSERT_LT(e.end, in.size());
        // For `struct S(Vec<u8);` the start record `Vec` begins at byte 9 and the end record `u8`
        // ends at 15, so the six bytes `Vec<u8` are cut out. The original spans fit because
        // nothing was edited between lexing and parsing.
        const uint32_t lo = l.spans[e.start].lo, hi = l.spans[e.end].hi;
        ASSERT_LE(lo, hi);
        at = std::string(c.source).substr(lo, hi - lo);
    } else {
        EXPECT_EQ(e.end, call_site);
    }
    EXPECT_EQ(at, c.points_at);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ParseReject, ::testing::ValuesIn(reject_cases));

// ---------------------------------------------------------------------------
// Depth and size: the parser steps over groups and counts angle brackets, so
// nothing grows with nesting.

TEST(ParseDepth, DeepTypesAndFragmentsNeedNoRecursion) {
    // Shared by three sources that stress different mechanisms: groups inside a type, angle
    // brackets, which are no groups, and None groups around the whole item.
    const size_t depth = 100000;
    {
        std::string src =
            "struct S(" + std::string(depth, '(') + "u8" + std::string(depth, ')') + ");";
        const Lexed l = lex(src);
        ASSERT_TRUE(l.ok());
        const Parsed p = parse_item(l.input());
        ASSERT_TRUE(p.ok());
        ASSERT_EQ(p.item.fields.list.size(), 1u);
        // 100,000 open records, as many closes and the single `u8` make 200,001. The parentheses
        // of the tuple struct itself lie outside the field's range.
        EXPECT_EQ(p.item.fields.list[0].ty.end - p.item.fields.list[0].ty.begin, 2 * depth + 1);
    }
    {
        // Angle brackets arrive as plain punctuation, so their depth has to be counted. The comma
        // before `u16` ends the first field only if the count is back at zero there; one level off
        // and there would be a single field.
        std::string src = "struct S(";
        for (size_t i = 0; i < depth; ++i) src += "V<";
        src += "u8" + std::string(depth, '>') + ", u16);";
        const Lexed l = lex(src);
        ASSERT_TRUE(l.ok());
        const Parsed p = parse_item(l.input());
        ASSERT_TRUE(p.ok());
        ASSERT_EQ(p.item.fields.list.size(), 2u);
        EXPECT_EQ(l.input().text(p.item.fields.list[1].ty.begin), "u16");
    }
    {
        std::string src;
        // Builds the nesting with markers, since the lexer cannot produce None groups. The
        // matching parentheses are added after the enum.
        for (size_t i = 0; i < depth; ++i) src += "__none(";
        src += "enum E { A = 1, B }" + std::string(depth, ')');
        const Lexed l = lex(src);
        ASSERT_TRUE(l.ok());
        const Edited e = mark_none_groups(l, false);
        const Input in = e.input();
        ASSERT_TRUE(in.valid());
        // The groups surround the whole item and are looked through, so no `«»` is expected
        // although they are shown by default. Each of the 100,000 levels has to be removed before
        // the keyword is found.
        EXPECT_EQ(summary(in, parse_item(in)), "enum E {A = 1; B}");
    }
}

TEST(ParseSize, ManyVariants) {
    std::string src = "enum Big {";
    const int n = 20000;
    // Also leaves a comma after the last variant. It must not count as the start of another one,
    // so the expected number stays exactly `n`.
    for (int i = 0; i < n; ++i) src += " V" + std::to_string(i) + " = " + std::to_string(i) + ",";
    src += " }";
    const Lexed l = lex(src);
    ASSERT_TRUE(l.ok());
    const Input in = l.input();
    const Parsed p = parse_item(in);
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.item.variants.size(), static_cast<size_t>(n));
    // Checks the far end of the list: if a record were skipped or counted twice on the way, the
    // last name and its value would no longer be the pair `V19999` and `19999`.
    EXPECT_EQ(in.text(p.item.variants[n - 1].name), "V19999");
    EXPECT_EQ(in.text(p.item.variants[n - 1].discriminant.begin), "19999");
}

}  // namespace
}  // namespace zd
