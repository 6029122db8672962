// Hand-written items at the edges of the grammar the core's parser reads:
// every one is an item syn accepts (and that a derive can be handed, since
// derives run before type checking). Read by tests/slice.rs; never compiled.

// Attributes of every shape.
#[a] #[a::b] #[::a::b] #[crate::a] #[self::a] #[super::a] #[r#a] #[r#type]
struct Attrs1;
#[a()] #[a[]] #[a{}] #[a(b, c = "d")] #[a::b(c)] #[a = 1] #[a = -1] #[a = 1 + 2]
struct Attrs2;
#[a = "x"] #[a = r"x\n"] #[a = r#"x"#] #[a = b"x"] #[a = c"x"] #[a = 'x'] #[a = "x"suffix]
struct Attrs3;
#[a = ("x")] #[a = { "x" }] #[a = include_str!("x")] #[a = ::b::c] #[a = b::<c, d>]
struct Attrs4;
#[doc = "a\u{1F600}b\x41\t\0\'\"\\"] #[doc = "line\
        continued"] #[doc = "\u{0}\u{00_e9}\u{10FFFF}"]
struct Attrs5;
#[zarn_traits] #[zarn_traits(x)] #[zarn_traits = x] #[zarn_traits = "x"] #[zarn_traits = 5]
struct Attrs6;
#[r#zarn_traits = "x"] #[::zarn_traits = "x"] #[zarn_traits::x = "y"] #[self::zarn_traits]
struct Attrs7;
/** block doc "with" quotes */ /// line doc \ backslash
#[cfg_attr(x, zarn_traits = "y")] #[rustfmt::skip] #[allow(clippy::all)]
pub struct Attrs8;

// Visibility.
pub(crate) struct Vis1; pub(self) struct Vis2; pub(super) struct Vis3; pub(in crate::a) struct Vis4;
pub(in self) struct Vis5; pub(in super::super) struct Vis6;
struct Vis8(pub (u8, u16), pub (crate::A), pub(crate) (u8), pub ((u8)), pub(self) u8, pub(super) [u8; 2]);
struct Vis9 { pub(in crate::x) a: u8, pub(crate) b: u8, pub c: (u8,) }
enum Vis10 { pub A, pub(crate) B(pub u8), pub(in a) C { pub(self) x: u8 } }

// Names.
struct r#struct; enum r#enum { r#A, r#fn(u8), r#match { r#type: u8 } } union r#union { r#x: u8 }
struct union { union: u8 } enum auto { default, union, macro_rules, r#try }

// Generics.
struct G1<'a, 'b: 'a, T: 'a + ?Sized, U = Vec<Vec<u8>>, const N: usize = 3>(&'a T, &'b U);
struct G2<T: Fn() -> u8, U: FnMut(u8, u16) -> (u8, u16) + Send, V: for<'a> Fn(&'a u8) -> &'a u8>(T, U, V);
struct G3<const N: usize = { 1 + 2 }, const B: bool = true, const C: char = 'x', const M: usize = { usize::MAX >> 1 }>;
struct G4<T: Iterator<Item = u8>, U: Iterator<Item: Copy>, V: Tr<X = Vec<u8>>, W: Tr<A, B, X = (u8, u16)>>(T, U, V, W);
struct G5<#[cfg(x)] T, #[a] 'a, #[b] const N: usize>(T, &'a ());
struct G6<T = <u8 as Tr>::X, U = <Vec<u8> as IntoIterator>::IntoIter, V: Tr<{ N }>>(T, U, V);
struct G7<T: Fn() -> u8 = fn() -> u8, U: Default = fn(u8, u16) -> Vec<u8>>(T, U);
struct G8<T>where T: Copy{a:T} struct G9<T,>(T,); struct G10<>; struct G11<'a,>(&'a u8);
struct G12<T: Tr<A, B>, U: Tr<<T as Tr<A, B>>::X>>(T, U);
struct G13<T: ?Sized + Tr<A = dyn Fn(u8) -> u8 + Send>>(Box<T>);
struct G14<T: Tr<Assoc<u8> = u8>, U: Tr<Assoc<'static>: Copy>>(T, U);
struct G15<const N: i32 = -1, const M: i32 = { -1 }>;

// Where clauses.
struct W1<T> where T: Copy;
struct W2<T>(T) where T: Copy;
struct W3<T> where T: Copy, { a: T }
struct W4<T> where for<'a> &'a T: Tr<'a>, T: Fn() -> u8, [T; 2]: Copy, (T, u8): Copy { a: T }
struct W5<T>(T) where T: Fn(u8) -> Vec<u8>, T: Tr<{ 1 }>, T: Tr<A = [u8; { 2 }]>;
enum W6<T> where T: Fn() -> u8 { A(T) }
union W7<T: Copy> where T: Fn() -> u8 { a: T }
struct W8<T> where;
struct W9<T>(T) where;
struct W10<T> where {}
struct W11<T> where T: Tr<fn() -> u8>, T::X: Copy, <T as Tr>::X: Copy, Self: Sized { a: T }
struct W12<T> where T: Iterator<Item = u8> + 'static + ?Sized {}

// Field types.
struct T1 {
    a: <Vec<u8> as IntoIterator>::Item,
    b: <T as Tr<U, V>>::X,
    c: fn(u8, u16) -> (u8, u16),
    d: fn() -> Vec<u8, u16>,
    e: Box<dyn Fn(u8, u16) -> Vec<u8> + Send + 'static>,
    f: &'static mut dyn for<'a> Fn(&'a u8) -> &'a u8,
    g: impl Fn(u8) -> u8,
    h: [u8; 1 << 2],
    i: [u8; { N }],
    j: *const *mut u8,
    k: (),
    l: (u8,),
    m: !,
    n: _,
    o: m!(a, b),
    p: m! { a, b },
    q: std::collections::HashMap<u8, Vec<(u8, u16)>, S>,
    r: Tr<A, B>::X<C, D>,
    s: unsafe extern "C" fn(u8, ...) -> u8,
    t: for<'a> fn(&'a u8) -> &'a u8,
    u: dyn Tr<A, B> + Send,
    v: Option<fn(u8, u16)>,
    w: [fn() -> Vec<u8, u16>; 2],
    x: Self,
    y: crate::a::B<C, { N }, 'a>,
    z: <<T as A<B, C>>::D as E<F, G>>::H,
    aa: Vec<Vec<Vec<u8>>>,
    ab: fn(u8) -> fn(u16) -> Vec<u8, u16>,
    ac: impl Fn(u8) -> Vec<u8, u16> + Send,
    ad: &'a (dyn Tr<A, B> + 'a),
    ae: Tr<A, B>,
    af: fn(a: u8, b: Vec<u8, A>),
    ag: extern "C" fn(),
    ah: dyn Fn() -> Vec<u8, u16>,
}
struct T2(fn() -> Vec<u8, u16>, <T as Tr<U, V>>::X, m!(a, b), [u8; 1 << 2], impl Fn(u8) -> Vec<u8, u16>);
struct T3(#[a] u8, #[a(b, c)] pub u8, /// doc
    u8);
struct T4 { #[a] a: u8, /// doc
    #[b = "c"] pub b: u8, }

// Discriminants.
enum D1 { A = 1, B = -1, C = !0, D = 1 << 2, E = 1 << 2 | 3, F = 1 >> 2, G = 1 < 2, H = 1 > 2, I = 1 <= 2 }
enum D2 { A = { 4 }, B = if true { 1 } else { 2 }, C = match x { _ => 1 }, D = unsafe { 1 }, E = 'a: { 1 }, F = loop { break 1 } }
enum D3 { A = X::<u8, u16>::Y, B = <T as U<A, B>>::C, C = x.f::<A, B>(), D = f::<A, B>(1, 2), E = <T>::C, F = <T as Tr>::C }
enum D4 { A = [1, 2][0], B = (1, 2).0, C = x.0.1, D = S { a: 1, b: 2 }.a, E = m!(a, b), F = m![a, b], G = m! { a, b } }
enum D5 { A = |a, b| a, B = || 1, C = move |x: Vec<u8, A>| x, D = |x| -> Vec<u8, A> { x }, E = |(a, b): (u8, u16)| a, F = async move { 1 } }
enum D6 { A = a as u8, B = a as u8 as u16, C = a as Vec<u8, A>, D = a as *const u8 as usize, E = a as &dyn Tr<A, B>, F = a as <T as Tr<A, B>>::X }
enum D7 { A = a as fn(u8, u16), B = a as [u8; 2], C = a as (u8, u16), D = a as T::X<A, B>, E = a as Tr<A, B>::X, F = a as &'a Vec<A, B>, G = a as _ }
enum D8 { B = a as u8 > 0, C = a as dyn Tr<A, B>, D = a as u8 >= b, E = a as [u8; 2] <= b, F = a as A<B> <= b }
enum D9 { A = a || b, B = a && b, C = a | b, D = a..b, E = ..b, F = a..=b, G = &mut a, H = *a, I = a?, J = -a * b }
enum D10 { A = return <T as Tr<A, B>>::C, B = break <T as Tr<A, B>>::C, D = if let X = <T as Tr<A, B>>::C {}, E = async move |a, b| a }
enum D11 { A = #[a] 1, B = #[a] { 1 }, C = 0x10u8, D = 1_000i64, E = 1e3 as i32, F = b'a' as i32, G = 'a' as i32 }
enum D12 { A = x + y::<A, B>(), B = x < y && z > w, C = (x < y, z > w).0, D = f(x < y, z > w), E = x <<= y, F = x >>= y }
enum D13 { A = |x| x < y, B = |x| a::<B, C>(x), C = |x: A<B, C>| x, D = |x| x, E }
enum D14 { A = yield <T as Tr<A, B>>::C, B = |x| x < y, C = 'l: loop { break 'l <A<B, C>>::x } }

// Variants and fields.
enum V1 { A, B(), C {}, D(u8,), E { a: u8, }, F = 1, G, }
enum V2 {}
enum V3 { #[a] A, #[a(b)] #[c = "d"] B(#[e] u8), /// doc
    C { #[f] a: u8 } }
union U1 { a: u8, b: ManuallyDrop<Vec<u8, A>>, }
struct S1 {} struct S2(); struct S3; struct S4 { a: u8 } struct S5(u8);

// Known disagreements: discriminant expressions the core's parser rejects
// although syn (and the compiler) read them. tests/slice.rs lists each one;
// once the parser reads one, the test says so and its entry goes.

// A cast followed by `<=` or `<<=`: the `<` is taken for generic arguments.
enum K1 { A = x as u8 <= y, B }
enum K2 { A = x as u8 <<= y, B }
// A cast to a type with a return type whose generic arguments hold a comma.
enum K3 { A = a as fn() -> Vec<u8, u16>, B }
enum K4 { A = a as dyn Fn() -> Vec<u8, u16>, B }
// A cast to a type that starts with `impl` or has a `for<...>` binder.
enum K5 { A = a as impl Tr<A, B>, B }
enum K6 { A = a as dyn for<'a> Tr<A, B>, B }
// A cast to the never type.
enum K7 { A = a as !, B }
// Keywords after which an operand starts (so `<` opens a qualified path and
// `|` opens closure parameters): `break`, `yield`, `in`, `&mut`, `&raw const`,
// `async` and `static` closures.
enum K8 { A = break |a, b| a, B }
enum K9 { A = yield <Vec<u8, A>>::new(), B }
enum K10 { A = for x in <Vec<u8, A>>::new() {}, B }
enum K11 { A = &mut <Vec<u8, A>>::X, B }
enum K12 { A = &raw const <Vec<u8, A>>::X, B }
enum K13 { A = async |a, b| a, B }
enum K14 { A = static |a, b| a, B }
// Generic parameters of every form, as an impl copies them: lifetime bounds,
// `?Sized`, associated-type bindings, `for<...>` bounds and return types,
// defaults (a type with commas, a braced and a negative const), attributes,
// const parameters before type parameters, `>=` glued after a bound,
// trailing commas, and where predicates on paths.
struct G1<'a, 'b: 'a + 'static, T: ?Sized + Tr<X = u8> + 'a>(&'a &'b T);
struct G2<T: for<'c> Fn(&'c u8) -> Vec<u8>, U: FnMut() -> u8 = fn() -> u8>(T, U);
struct G3<const N: usize = { 1 + 2 }, const M: i8 = -1, T = HashMap<K, V>>([T; N]);
struct G4<#[cfg_attr(x, y)] 'a, #[a] #[b] T: Copy, #[c] const N: u8>(&'a T);
struct G5<const N: usize, T, U: Into<u8>= u8, V: Copy = u8,>(T, U, V);
struct G6<T>(T) where T: Iterator, T::Item: Clone, for<'c> &'c T: IntoIterator,;
enum G7<T> where T: Fn() -> u8, <T as Tr>::X: Copy { A(T) }
union G8<T: Copy> where T: Clone { t: T }
struct G9<r#T, 'r#a>(&'r#a r#T) where r#T: 'r#a;
