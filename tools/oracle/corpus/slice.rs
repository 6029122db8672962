// A slice of the oracle's corpus: items extracted from published crates
// under the MIT or Apache-2.0 license (each item names its crate, license
// and file), chosen by `zarn-oracle --write-slice` to cover many shapes.
// Read by tests/slice.rs; never compiled. Generated: edit by regenerating.

// slice item 1: anyhow-1.0.105 (MIT OR Apache-2.0) tests/test_ensure.rs:40
struct S;

// slice item 2: arc-swap-1.9.5 (MIT OR Apache-2.0) src/debt/mod.rs:175
struct A;

// slice item 3: auto_impl-1.4.0 (MIT OR Apache-2.0) examples/names.rs:38
struct X {}

// slice item 4: auto_impl-1.4.0 (MIT OR Apache-2.0) examples/names.rs:41
struct C {}

// slice item 5: inventory-0.3.26 (MIT OR Apache-2.0) src/lib.rs:301
enum Void {}

// slice item 6: once_cell-1.21.4 (MIT OR Apache-2.0) src/imp_std.rs:299
enum Void {}

// slice item 7: async-trait-0.1.92 (MIT OR Apache-2.0) tests/test.rs:1679
pub struct T;

// slice item 8: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/compiles.rs:78
pub struct A;

// slice item 9: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/const_generics.rs:4
struct One(u8);

// slice item 10: lazy_static-1.5.1 (MIT OR Apache-2.0) tests/test.rs:120
struct Once(X);

// slice item 11: bytes-1.12.2 (MIT) tests/test_bytes.rs:703
struct Iter<I>(I);

// slice item 12: sysinfo-0.32.1 (MIT) src/windows/system.rs:58
struct Wrap<T>(T);

// slice item 13: zeroize-1.9.2 (Apache-2.0 OR MIT) tests/zeroize_derive.rs:296
struct X([u8; 3]);

// slice item 14: auto_impl-1.4.0 (MIT OR Apache-2.0) examples/names.rs:42
struct E<T>(Vec<T>);

// slice item 15: auto_impl-1.4.0 (MIT OR Apache-2.0) examples/names.rs:45
struct G<T>(Vec<T>);

// slice item 16: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/generics.rs:41
pub struct UltraFaz();

// slice item 17: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/method_generics.rs:27
struct Adder(pub u32);

// slice item 18: parking_lot-0.12.5 (MIT OR Apache-2.0) src/rwlock.rs:602
struct Bar(RwLock<()>);

// slice item 19: parking_lot-0.12.5 (MIT OR Apache-2.0) tests/issue_203.rs:4
struct Bar(RwLock<()>);

// slice item 20: async-trait-0.1.92 (MIT OR Apache-2.0) tests/ui/self-span.rs:5
pub enum E {
    V {},
}

// slice item 21: memoffset-0.9.1 (MIT) src/offset_of.rs:291
struct Pair<T, U>(T, U);

// slice item 22: async-trait-0.1.92 (MIT OR Apache-2.0) tests/test.rs:700
pub struct Tuple(pub u8);

// slice item 23: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/arg_patterns.rs:13
enum Sentinel {
    _V,
}

// slice item 24: proc-macro2-1.0.107 (MIT OR Apache-2.0) src/parse.rs:77
pub(crate) struct Reject;

// slice item 25: rustix-0.38.44 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/backend/linux_raw/reg.rs:52
pub(super) struct A0(());

// slice item 26: rustix-0.38.44 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/backend/linux_raw/reg.rs:53
pub(super) struct A1(());

// slice item 27: auto_impl-1.4.0 (MIT OR Apache-2.0) examples/error_messages.rs:22
struct Bar {
    x: u32,
}

// slice item 28: bytemuck-1.25.2 (Zlib OR Apache-2.0 OR MIT) src/must.rs:9
struct Cast<A, B>((A, B));

// slice item 29: fern-0.7.1 (MIT) examples/meta-logging.rs:22
struct Thing<'a>(&'a str);

// slice item 30: miniz_oxide-0.8.9 (MIT OR Zlib OR Apache-2.0) src/deflate/core.rs:22
pub(crate) struct Error {}

// slice item 31: png-0.17.16 (MIT OR Apache-2.0) src/chunk.rs:89
struct DebugType([u8; 4]);

// slice item 32: tokio-1.54.2 (MIT) tests/sync_barrier.rs:13
struct IsSend<T: Send>(T);

// slice item 33: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/type_annotations_needed.rs:3
struct HasMany<T, Q>(T, Q);

// slice item 34: siphasher-1.0.5 (MIT OR Apache-2.0) src/tests.rs:16
struct Bytes<'a>(&'a [u8]);

// slice item 35: sysinfo-0.32.1 (MIT) src/windows/process.rs:86
struct HeapWrap<T>(*mut T);

// slice item 36: futures-0.3.34 (MIT OR Apache-2.0) tests/future_obj.rs:14
struct Inc<'a>(&'a mut u32);

// slice item 37: heapless-0.8.0 (MIT OR Apache-2.0) src/binary_heap.rs:22
/// Min-heap
pub enum Min {}

// slice item 38: heapless-0.8.0 (MIT OR Apache-2.0) src/binary_heap.rs:25
/// Max-heap
pub enum Max {}

// slice item 39: sysinfo-0.32.1 (MIT) src/windows/users.rs:93
struct LsaBuffer<T>(*mut T);

// slice item 40: tokio-1.54.2 (MIT) tests/sync_mpsc_weak.rs:170
#[derive(Debug)]
struct Msg;

// slice item 41: uuid-1.29.3 (Apache-2.0 OR MIT) src/external/serde_support.rs:482
struct ByteUuid(crate::Uuid);

// slice item 42: anyhow-1.0.105 (MIT OR Apache-2.0) tests/ui/no-impl.rs:3
#[derive(Debug)]
struct Error;

// slice item 43: auto_impl-1.4.0 (MIT OR Apache-2.0) tests/compile-pass/self_by_value_mut.rs:4
struct Data {
    id: usize,
}

// slice item 44: http-1.6.0 (MIT OR Apache-2.0) src/extensions.rs:270
struct TypeName(&'static str);

// slice item 45: owo-colors-4.4.2 (MIT) src/colors/custom.rs:21
enum Plane {
    Fg,
    Bg,
}

// slice item 46: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/variant_cfg.rs:18
#[cfg(test)]
struct DebugClock;

// slice item 47: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/variant_cfg.rs:20
#[cfg(not(test))]
struct Clock;

// slice item 48: objc2-0.6.5 (MIT) src/__macro_helpers/os_version/apple.rs:517
struct Deferred<F: FnMut()>(F);

// slice item 49: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/run-pass/private_in_public-enum.rs:11
enum PrivateEnum {
    V(u8),
}

// slice item 50: seq-macro-0.3.6 (MIT OR Apache-2.0) tests/test.rs:251
pub struct Mutex<T: ?Sized>(T);

// slice item 51: yansi-1.0.1 (MIT OR Apache-2.0) src/paint.rs:187
enum State { Searching, Open, }

// slice item 52: crossbeam-channel-0.5.17 (MIT OR Apache-2.0) tests/select_macro.rs:1296
struct Sender<T>(cc::Sender<T>);

// slice item 53: crossbeam-epoch-0.9.21 (MIT OR Apache-2.0) src/guard.rs:368
struct ScopeGuard(*const Local);

// slice item 54: getrandom-0.2.17 (MIT OR Apache-2.0) src/use_file.rs:114
struct DropGuard<F: FnMut()>(F);

// slice item 55: portable-atomic-1.15.0 (Apache-2.0 OR MIT) src/imp/fallback/mod.rs:100
#[must_use]
struct ScFenceGuard;

// slice item 56: rustc-hash-2.1.5 (Apache-2.0 OR MIT) src/lib.rs:429
struct HashBytes(&'static [u8]);

// slice item 57: serde_urlencoded-0.7.1 (MIT/Apache-2.0) src/de.rs:166
struct Part<'de>(Cow<'de, str>);

// slice item 58: rustversion-1.0.23 (MIT OR Apache-2.0) tests/ui/bad-not.rs:1
#[rustversion::any(not)]
struct S;

// slice item 59: syn-1.0.109 (MIT OR Apache-2.0) src/export.rs:39
pub struct private(pub(crate) ());

// slice item 60: windows-sys-0.48.0 (MIT OR Apache-2.0) src/Windows/Win32/System/SystemServices/mod.rs:9586
#[repr(C)]
pub struct TEB(pub u8);

// slice item 61: async-trait-0.1.92 (MIT OR Apache-2.0) tests/test.rs:370
#[allow(dead_code)]
    struct S {}

// slice item 62: async-trait-0.1.92 (MIT OR Apache-2.0) tests/test.rs:856
pub enum Tuple {
        V(),
    }

// slice item 63: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/ui/pin_project/invalid.rs:231
#[pin_project]
    struct Struct {}

// slice item 64: tokio-1.54.2 (MIT) tests/async_send_sync.rs:55
#[allow(dead_code)]
struct Invalid;

// slice item 65: windows-sys-0.48.0 (MIT OR Apache-2.0) src/Windows/Win32/Globalization/mod.rs:8656
#[repr(C)]
pub struct USet(pub u8);

// slice item 66: async-trait-0.1.92 (MIT OR Apache-2.0) tests/test.rs:860
pub enum Struct {
        V {},
    }

// slice item 67: crossbeam-epoch-0.9.21 (MIT OR Apache-2.0) src/collector.rs:290
struct Elem(#[allow(dead_code)] i32);

// slice item 68: crossbeam-epoch-0.9.21 (MIT OR Apache-2.0) src/collector.rs:354
struct Elem(#[allow(dead_code)] i32);

// slice item 69: lru-0.12.5 (MIT) src/lib.rs:89
struct KeyRef<K> {
    k: *const K,
}

// slice item 70: async-trait-0.1.92 (MIT OR Apache-2.0) src/receiver.rs:41
struct HasMutPat(Option<Token![mut]>);

// slice item 71: enum_dispatch-0.3.13 (MIT OR Apache-2.0) tests/const_generics.rs:5
struct Array<const N: usize>([u8; N]);

// slice item 72: wasmparser-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/validator/func.rs:277
struct EmptyResources(crate::SubType);

// slice item 73: futures-util-0.3.34 (MIT OR Apache-2.0) src/fns.rs:74
pub struct OkFn<E>(PhantomData<fn(E)>);

// slice item 74: itertools-0.13.0 (MIT OR Apache-2.0) tests/test_std.rs:365
struct ByRef<'r, I: ?Sized>(&'r mut I);

// slice item 75: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/run-pass/private_in_public-enum.rs:20
enum PrivateEnum {
        V(u8),
    }

// slice item 76: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/ui/pin_project/invalid.rs:234
#[pin_project]
    struct TupleStruct();

// slice item 77: quote-1.0.47 (MIT OR Apache-2.0) src/runtime.rs:221
pub struct GetSpanBase<T>(pub(crate) T);

// slice item 78: serde_bytes-0.11.19 (MIT OR Apache-2.0) src/bytearray.rs:188
struct ByteArrayVisitor<const N: usize>;

// slice item 79: tokio-1.54.2 (MIT) tests/sync_broadcast.rs:595
struct SendOnDrop(broadcast::Sender<()>);

// slice item 80: tokio-util-0.7.20 (MIT) tests/length_delimited.rs:827
enum Op {
    Data(Vec<u8>),
    Flush,
}

// slice item 81: futures-util-0.3.34 (MIT OR Apache-2.0) src/fns.rs:355
pub struct IntoFn<T>(PhantomData<fn() -> T>);

// slice item 82: hyper-util-0.1.22 (MIT) src/client/legacy/connect/mod.rs:148
pub(super) struct Extra(Box<dyn ExtraInner>);

// slice item 83: hyper-util-0.1.22 (MIT) src/client/legacy/connect/mod.rs:290
struct ExtraChain<T>(Box<dyn ExtraInner>, T);

// slice item 84: petgraph-0.6.5 (MIT OR Apache-2.0) src/dot.rs:226
/// Escape for Graphviz
struct Escaper<W>(W);

// slice item 85: displaydoc-0.2.7 (MIT OR Apache-2.0) tests/ui/without.rs:3
/// this type is pretty swell
struct FakeType;

// slice item 86: futures-util-0.3.34 (MIT OR Apache-2.0) src/stream/stream/scan.rs:11
struct StateFn<S, F> {
    state: S,
    f: F,
}

// slice item 87: rusqlite-0.32.1 (MIT) examples/persons/main.rs:4
struct Person {
    id: i32,
    name: String,
}

// slice item 88: tracing-subscriber-0.3.24 (MIT) src/fmt/format/mod.rs:1776
pub(super) struct TimingDisplay(pub(super) u64);

// slice item 89: match_token-0.1.0 (MIT OR Apache-2.0) src/lib.rs:97
enum Rhs {
    Expression(syn::Expr),
    Else,
}

// slice item 90: tokio-1.54.2 (MIT) src/runtime/task/trace/mod.rs:339
struct Defer<F: FnOnce() -> R, R>(ManuallyDrop<F>);

// slice item 91: console-0.15.11 (MIT) src/unix_term.rs:68
enum Input<T> {
    Stdin(io::Stdin),
    File(T),
}

// slice item 92: find-msvc-tools-0.1.18 (MIT OR Apache-2.0) src/com.rs:29
pub struct ComPtr<T>(*mut T)
where
    T: Interface;

// slice item 93: unsafe-libyaml-0.2.11 (MIT) src/success.rs:6
#[must_use]
pub struct Success {
    pub ok: bool,
}

// slice item 94: darling_core-0.20.11 (MIT) src/ast/data.rs:476
struct _AssertEq
        where
            Style: Eq;

// slice item 95: petgraph-0.6.5 (MIT OR Apache-2.0) src/graph_impl/mod.rs:430
enum Pair<T> {
    Both(T, T),
    One(T),
    None,
}

// slice item 96: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/ui/pin_project/packed-enum.rs:9
#[repr(packed)] //~ ERROR E0517
enum E1 {
    V(()),
}

// slice item 97: serde-1.0.230 (MIT OR Apache-2.0) src/private/de.rs:3063
pub struct Borrowed<'de, T: 'de + ?Sized>(pub &'de T);

// slice item 98: tokio-1.54.2 (MIT) tests/time_rt.rs:121
struct Starve<T: Future<Output = ()> + Unpin>(T, u64);

// slice item 99: crossbeam-epoch-0.9.21 (MIT OR Apache-2.0) src/sync/queue.rs:224
struct Queue<T> {
        queue: super::Queue<T>,
    }

// slice item 100: log-0.4.35 (MIT OR Apache-2.0) src/lib.rs:1316
/// A dummy initial value for LOGGER.
struct NopLogger;

// slice item 101: match_token-0.1.0 (MIT OR Apache-2.0) src/lib.rs:92
enum Lhs {
    Tags(Vec<Tag>),
    Pattern(syn::Pat),
}

// slice item 102: petgraph-0.6.5 (MIT OR Apache-2.0) src/iter_format.rs:21
/// Avoid "pretty" debug
pub struct NoPretty<T>(pub T);

// slice item 103: serde_json-1.0.157 (MIT OR Apache-2.0) src/value/index.rs:143
/// Used in panic messages.
struct Type<'a>(&'a Value);

// slice item 104: serde_yaml-0.9.34+deprecated (MIT OR Apache-2.0) src/value/index.rs:163
/// Used in panic messages.
struct Type<'a>(&'a Value);

// slice item 105: syn-1.0.109 (MIT OR Apache-2.0) src/error.rs:100
#[cfg(test)]
struct _Test
where
    Error: Send + Sync;

// slice item 106: syn-2.0.119 (MIT OR Apache-2.0) src/error.rs:127
#[cfg(test)]
struct _Test
where
    Error: Send + Sync;

// slice item 107: windows-sys-0.52.0 (MIT OR Apache-2.0) src/Windows/Win32/Networking/WinSock/mod.rs:2504
#[repr(C)]
pub union DL_EI48 {
    pub Byte: [u8; 3],
}

// slice item 108: windows-sys-0.52.0 (MIT OR Apache-2.0) src/Windows/Win32/Networking/WinSock/mod.rs:2514
#[repr(C)]
pub union DL_EI64 {
    pub Byte: [u8; 5],
}

// slice item 109: capnp-0.20.6 (MIT) src/serialize_packed.rs:293
struct PackedWrite<W>
where
    W: Write,
{
    inner: W,
}

// slice item 110: rustls-0.23.49 (Apache-2.0 OR ISC OR MIT) src/common_state.rs:1009
enum Limit {
    #[cfg(feature = "std")]
    Yes,
    No,
}

// slice item 111: rustls-0.23.49 (Apache-2.0 OR ISC OR MIT) src/tls12/mod.rs:297
enum Seed {
    Ems(hash::Output),
    Randoms([u8; 64]),
}

// slice item 112: zerocopy-0.8.66 (BSD-2-Clause OR Apache-2.0 OR MIT) src/lib.rs:7141
struct NotKnownLayout<T = ()> {
            _t: T,
        }

// slice item 113: cc-1.15.0 (MIT OR Apache-2.0) src/utilities.rs:129
pub(super) struct OptionOsStrDisplay<T>(pub(super) Option<T>);

// slice item 114: combine-4.6.10 (MIT) src/stream/mod.rs:618
#[repr(usize)]
enum UnconsStart {
    Zero = 0,
    One = 1,
}

// slice item 115: ron-0.8.1 (MIT OR Apache-2.0) examples/encode.rs:19
#[derive(Serialize)]
enum Variant {
    A(u8, &'static str),
}

// slice item 116: ron-0.8.1 (MIT OR Apache-2.0) tests/depth_limit.rs:18
#[derive(Serialize)]
enum Variant {
    A(u8, &'static str),
}

// slice item 117: displaydoc-0.2.7 (MIT OR Apache-2.0) tests/ui/multi_line_line_break_block.rs:3
#[derive(Display)]
/**
 * block
 */
/**
 *
 */
struct TestType;

// slice item 118: backtrace-0.3.77 (MIT OR Apache-2.0) src/symbolize/gimli.rs:70
enum Either<A, B> {
    #[allow(dead_code)]
    A(A),
    B(B),
}

// slice item 119: displaydoc-0.2.7 (MIT OR Apache-2.0) tests/ui/multiple.rs:3
/// this type is pretty swell
#[derive(Display)]
struct FakeType;

// slice item 120: heapless-0.8.0 (MIT OR Apache-2.0) src/indexmap.rs:109
enum Insert<K, V> {
    Success(Inserted<V>),
    Full((K, V)),
}

// slice item 121: heapless-0.8.0 (MIT OR Apache-2.0) src/pool/treiber.rs:9
pub struct Stack<N>
where
    N: Node,
{
    top: AtomicPtr<N>,
}

// slice item 122: dashmap-6.2.1 (MIT) src/rayon/set.rs:102
pub struct Iter<'a, K> {
    inner: super::map::Iter<'a, K, ()>,
}

// slice item 123: tokio-util-0.7.20 (MIT) src/sync/reusable_box.rs:136
struct CallOnDrop<O, F: FnOnce() -> O> {
    f: ManuallyDrop<F>,
}

// slice item 124: combine-4.6.10 (MIT) src/parser/range.rs:303
pub struct TakeWhile<Input, F>(F, PhantomData<fn(Input) -> Input>);

// slice item 125: futures-channel-0.3.34 (MIT OR Apache-2.0) src/mpsc/queue.rs:65
struct Node<T> {
    next: AtomicPtr<Self>,
    value: Option<T>,
}

// slice item 126: hyper-util-0.1.22 (MIT) src/client/pool/cache.rs:548
#[derive(Clone, Debug)]
    #[non_exhaustive]
    pub struct Ignore;

// slice item 127: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/pin_project.rs:713
#[pin_project]
    struct TupleStruct3(dyn core::fmt::Debug + Send);

// slice item 128: pin-project-lite-0.2.19 (Apache-2.0 OR MIT) tests/expand/default/enum.expanded.rs:2
enum Enum<T, U> {
    Struct { pinned: T, unpinned: U },
    Unit,
}

// slice item 129: pin-project-lite-0.2.19 (Apache-2.0 OR MIT) tests/expand/naming/enum-all.expanded.rs:2
enum Enum<T, U> {
    Struct { pinned: T, unpinned: U },
    Unit,
}

// slice item 130: rusqlite-0.32.1 (MIT) src/vtab/mod.rs:202
/// `feature = "vtab"`
pub struct VTabConnection(*mut ffi::sqlite3);

// slice item 131: erased-serde-0.4.12 (MIT OR Apache-2.0) tests/nested_ser.rs:17
/// Records how deep the stack is where it is serialized.
struct Leaf;

// slice item 132: futures-timer-3.0.4 (MIT/Apache-2.0) src/native/heap.rs:24
enum SlabSlot<T> {
    Empty { next: usize },
    Full { value: T },
}

// slice item 133: hash32-0.3.1 (MIT OR Apache-2.0) src/fnv.rs:6
/// 32-bit Fowler-Noll-Vo hasher
pub struct Hasher {
    state: u32,
}

// slice item 134: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/ui-disabled/pinned_drop/self.rs:46
#[pin_project(PinnedDrop)]
    pub enum E {
        V { f: () },
    }

// slice item 135: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/proper_unpin.rs:98
#[cfg_attr(any(), pin_project)]
    struct Foo<T> {
        f: T,
    }

// slice item 136: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/ui/cfg/cfg_attr-resolve.rs:5
#[cfg_attr(any(), pin_project::pin_project)]
struct Foo<T> {
    f: T,
}

// slice item 137: arc-swap-1.9.5 (MIT OR Apache-2.0) src/access.rs:184
#[doc(hidden)]
pub struct DynGuard<T: ?Sized>(Box<dyn Deref<Target = T>>);

// slice item 138: peg-0.8.6 (MIT) tests/pass/assembly_ast_dyn_type_param_bounds.rs:22
#[derive(Debug)]
pub struct Program<'a>(Vec<Box<dyn Operation<'a> + 'a>>);

// slice item 139: backtrace-0.3.77 (MIT OR Apache-2.0) src/symbolize/mod.rs:108
pub enum ResolveWhat<'a> {
    Address(*mut c_void),
    Frame(&'a Frame),
}

// slice item 140: darling-0.20.11 (MIT) tests/compile-fail/duplicate_word_on_variant.rs:3
#[derive(FromMeta)]
enum Choice {
    #[darling(word, word)]
    A,
    B,
}

// slice item 141: serde_urlencoded-0.7.1 (MIT/Apache-2.0) src/ser/key.rs:7
pub enum Key<'key> {
    Static(&'static str),
    Dynamic(Cow<'key, str>),
}

// slice item 142: brotli-decompressor-4.0.3 (BSD-3-Clause/MIT) src/ffi/interface.rs:2
#[allow(non_camel_case_types)]
#[repr(u8)]
pub enum c_void{
    _Nothing = 0,
}

// slice item 143: anstream-0.6.21 (MIT OR Apache-2.0) src/lib.rs:88
#[doc = include_str!("../README.md")]
#[cfg(doctest)]
pub struct ReadmeDoctests;

// slice item 144: anstyle-1.0.15 (MIT OR Apache-2.0) src/lib.rs:68
#[doc = include_str!("../README.md")]
#[cfg(doctest)]
pub struct ReadmeDoctests;

// slice item 145: ron-0.8.1 (MIT OR Apache-2.0) tests/401_raw_identifier.rs:8
#[derive(Serialize, Deserialize, Debug)]
#[serde(rename = "")]
struct EmptyStruct;

// slice item 146: tokio-1.54.2 (MIT) src/runtime/task/error.rs:15
enum Repr {
    Cancelled,
    Panic(SyncWrapper<Box<dyn Any + Send + 'static>>),
}

// slice item 147: windows-sys-0.52.0 (MIT OR Apache-2.0) src/Windows/Win32/UI/TextServices/mod.rs:1023
#[repr(C)]
pub struct TS_RUNINFO {
    pub uCount: u32,
    pub r#type: TsRunType,
}

// slice item 148: clap-4.6.10 (MIT OR Apache-2.0) examples/tutorial_derive/03_04_subcommands_alt.rs:11
#[derive(Subcommand)]
enum Commands {
    /// Adds files to myapp
    Add(AddArgs),
}

// slice item 149: prettyplease-0.2.37 (MIT OR Apache-2.0) src/ty.rs:193
struct DynStar {
            bounds: Punctuated<TypeParamBound, Token![+]>,
        }

// slice item 150: quick-xml-0.37.5 (MIT) src/de/key.rs:306
#[derive(Debug, Deserialize)]
    #[serde(transparent)]
    struct Any(IgnoredAny);

// slice item 151: rayon-core-1.13.0 (MIT OR Apache-2.0) src/job.rs:9
pub(super) enum JobResult<T> {
    None,
    Ok(T),
    Panic(Box<dyn Any + Send>),
}

// slice item 152: dashmap-6.2.1 (MIT) src/lib.rs:63
#[non_exhaustive]
#[derive(Clone, PartialEq, Eq, Debug)]
pub struct TryReserveError {}

// slice item 153: petgraph-0.6.5 (MIT OR Apache-2.0) tests/quickcheck.rs:570
#[derive(Debug, Clone)]
struct DAG<N: Default + Clone + Send + 'static>(Graph<N, ()>);

// slice item 154: serde_yaml-0.9.34+deprecated (MIT OR Apache-2.0) tests/test_error.rs:56
#[derive(Deserialize, Debug)]
    pub enum B {
        C(#[allow(dead_code)] C),
    }

// slice item 155: hyper-1.13.1 (MIT) src/proto/h2/mod.rs:292
#[repr(usize)]
enum SendBuf<B> {
    Buf(B),
    Cursor(Cursor<Box<[u8]>>),
    None,
}

// slice item 156: tokio-1.54.2 (MIT) src/runtime/task/list.rs:70
struct OwnedTasksInner<S: 'static> {
    list: LinkedList<Task<S>>,
    closed: bool,
}

// slice item 157: tokio-1.54.2 (MIT) tests/io_write_all_buf.rs:69
/// Error out after writing the first 4 bytes
    struct Wr {
        cnt: usize,
    }

// slice item 158: windows-sys-0.52.0 (MIT OR Apache-2.0) src/Windows/Win32/Networking/WindowsWebServices/mod.rs:3242
#[repr(C)]
pub struct WS_POLICY_EXTENSION {
    pub r#type: WS_POLICY_EXTENSION_TYPE,
}

// slice item 159: zeroize-1.9.2 (Apache-2.0 OR MIT) tests/zeroize_derive.rs:118
#[allow(dead_code)]
#[derive(Zeroize)]
enum ZeroizeNoDropEnum {
    Variant([u8; 3]),
}

// slice item 160: anyhow-1.0.105 (MIT OR Apache-2.0) src/ptr.rs:5
#[repr(transparent)]
pub struct Own<T>
where
    T: ?Sized,
{
    pub ptr: NonNull<T>,
}

// slice item 161: clap-4.6.10 (MIT OR Apache-2.0) examples/derive_ref/augment_args.rs:3
#[derive(Args, Debug)]
struct DerivedArgs {
    #[arg(short, long)]
    derived: bool,
}

// slice item 162: hashbrown-0.14.5 (MIT OR Apache-2.0) src/scopeguard.rs:8
pub struct ScopeGuard<T, F>
where
    F: FnMut(&mut T),
{
    dropfn: F,
    value: T,
}

// slice item 163: hashbrown-0.15.5 (MIT OR Apache-2.0) src/scopeguard.rs:8
pub struct ScopeGuard<T, F>
where
    F: FnMut(&mut T),
{
    dropfn: F,
    value: T,
}

// slice item 164: futures-0.3.34 (MIT OR Apache-2.0) tests_disabled/stream.rs:260
struct Peek {
        inner: Peekable<Box<Stream<Item = i32, Error = u32> + Send>>,
    }

// slice item 165: futures-util-0.3.34 (MIT OR Apache-2.0) src/stream/futures_unordered/ready_to_run_queue.rs:11
pub(super) enum Dequeue<Fut> {
    Data(*const Task<Fut>),
    Empty,
    Inconsistent,
}

// slice item 166: png-0.17.16 (MIT OR Apache-2.0) src/encoder.rs:1088
enum ChunkOutput<'a, W: Write> {
    Borrowed(&'a mut Writer<W>),
    Owned(Writer<W>),
}

// slice item 167: serde_yaml-0.9.34+deprecated (MIT OR Apache-2.0) tests/test_error.rs:163
#[derive(Deserialize, Debug)]
    pub enum E {
        V(#[allow(dead_code)] usize),
    }

// slice item 168: tokio-1.54.2 (MIT) src/runtime/time_alt/timer.rs:10
pub(crate) struct Timer {
    /// The entry in the timing wheel.
    entry: EntryHandle,
}

// slice item 169: tracing-subscriber-0.3.24 (MIT) src/fmt/format/mod.rs:1520
struct FmtLevel<'a> {
    level: &'a Level,
    #[cfg(feature = "ansi")]
    ansi: bool,
}

// slice item 170: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/ui/cfg/cfg_attr-type-mismatch.rs:7
#[cfg_attr(not(any()), pin_project)]
struct Foo<T> {
    #[cfg_attr(any(), pin)]
    f: T,
}

// slice item 171: tokio-1.54.2 (MIT) tests/sync_broadcast.rs:718
struct QueryOnWake {
        sender: broadcast::Sender<()>,
        woken: AtomicBool,
    }

// slice item 172: thiserror-2.0.21 (MIT OR Apache-2.0) tests/test_lints.rs:63
#[derive(Error, Debug)]
    #[deprecated]
    #[error("...")]
    pub struct DeprecatedStruct;

// slice item 173: winsafe-0.0.19 (MIT) src/gui/raw_main.rs:21
/// An ordinary main window.
#[derive(Clone)]
pub(in crate::gui) struct RawMain(Pin<Arc<Obj>>);

// slice item 174: displaydoc-0.2.7 (MIT OR Apache-2.0) tests/happy.rs:6
#[derive(Display)]
/// Just a basic struct {thing}
struct HappyStruct {
    thing: &'static str,
}

// slice item 175: displaydoc-0.2.7 (MIT OR Apache-2.0) tests/no_std.rs:8
#[derive(Display)]
/// Just a basic struct {thing}
struct HappyStruct {
    thing: &'static str,
}

// slice item 176: kurbo-0.11.3 (Apache-2.0 OR MIT) examples/quad_intersect.rs:20
struct ImplicitQuad {
    x2: f64,
    xy: f64,
    y2: f64,
    x: f64,
    y: f64,
    c: f64,
}

// slice item 177: serde_yaml-0.9.34+deprecated (MIT OR Apache-2.0) src/libyaml/tag.rs:5
#[derive(Ord, PartialOrd, Eq, PartialEq)]
pub(crate) struct Tag(pub(in crate::libyaml) Box<[u8]>);

// slice item 178: tokio-1.54.2 (MIT) tests/time_pause.rs:115
enum State {
    Begin,
    AwaitingAdvance(Pin<Box<dyn Future<Output = ()>>>),
    AfterAdvance,
}

// slice item 179: winsafe-0.0.19 (MIT) src/gui/raw_modal.rs:20
/// An ordinary modal window.
#[derive(Clone)]
pub(in crate::gui) struct RawModal(Pin<Arc<Obj>>);

// slice item 180: thiserror-1.0.69 (MIT OR Apache-2.0) tests/test_path.rs:19
#[derive(Error, Debug)]
enum EnumPathBuf {
    #[error("failed to read '{0}'")]
    Read(PathBuf),
}

// slice item 181: thiserror-2.0.21 (MIT OR Apache-2.0) tests/test_path.rs:21
#[derive(Error, Debug)]
enum EnumPathBuf {
    #[error("failed to read '{0}'")]
    Read(PathBuf),
}

// slice item 182: tracing-core-0.1.37 (MIT) src/metadata.rs:820
/// Returned if parsing a `Level` fails.
#[derive(Debug)]
pub struct ParseLevelError {
    _p: (),
}

// slice item 183: hyper-util-0.1.22 (MIT) src/client/legacy/pool.rs:918
/// Helper to check if the future is ready after polling once.
    struct PollOnce<'a, F>(&'a mut F);

// slice item 184: regex-automata-0.4.19 (MIT OR Apache-2.0) src/dfa/accel.rs:359
#[derive(Debug)]
struct IterAccels<'a, A: AsRef<[AccelTy]>> {
    accels: &'a Accels<A>,
    i: usize,
}

// slice item 185: serde_json-1.0.157 (MIT OR Apache-2.0) src/read.rs:124
pub enum Reference<'b, 'c, T>
where
    T: ?Sized + 'static,
{
    Borrowed(&'b T),
    Copied(&'c T),
}

// slice item 186: tokio-1.54.2 (MIT) src/util/linked_list.rs:75
/// Previous / next pointers.
pub(crate) struct Pointers<T> {
    inner: UnsafeCell<PointersInner<T>>,
}

// slice item 187: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/pin_project.rs:835
#[pin_project(project_replace)]
    struct Struct2<A, B> {
        _f: <Struct1<A> as Trait<B>>::Y,
    }

// slice item 188: rustls-0.23.49 (Apache-2.0 OR ISC OR MIT) src/crypto/hash.rs:28
/// A hash output, stored as a value.
pub struct Output {
    buf: [u8; Self::MAX_LEN],
    used: usize,
}

// slice item 189: event-listener-strategy-0.5.4 (Apache-2.0 OR MIT) tests/easy_wrapper.rs:84
struct MyStrategy3<'a, T: ?Sized>
    where
        T: 'a,
    {
        _marker: PhantomData<&'a T>,
    }

// slice item 190: toml-0.8.23 (MIT OR Apache-2.0) src/value.rs:648
struct MapDeserializer {
    iter: <Table as IntoIterator>::IntoIter,
    value: Option<(String, Value)>,
}

// slice item 191: winnow-0.7.15 (MIT) src/lib.rs:75
pub(crate) struct FromFn<F>(F)
    where
        F: Fn(&mut core::fmt::Formatter<'_>) -> core::fmt::Result;

// slice item 192: brotli-decompressor-4.0.3 (BSD-3-Clause/MIT) src/bin/error_handling_tests.rs:49
enum State2 {
    First,
    Second,
    Third,
    Fourth,
    Fifth,
    Sixth,
    Seventh,
    Eighth,
}

// slice item 193: rand-0.8.8 (MIT OR Apache-2.0) src/rngs/adapter/read.rs:79
/// `ReadRng` error type
#[derive(Debug)]
#[deprecated(since="0.8.4")]
pub struct ReadError(std::io::Error);

// slice item 194: rusqlite-0.32.1 (MIT) src/vtab/mod.rs:623
/// `feature = "vtab"`
pub struct OrderByIter<'a> {
    iter: slice::Iter<'a, ffi::sqlite3_index_orderby>,
}

// slice item 195: combine-4.6.10 (MIT) src/parser/mod.rs:1150
/// Internal API. May break without a semver bump
#[doc(hidden)]
#[derive(Copy, Clone)]
pub struct FirstMode;

// slice item 196: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/pin_project.rs:207
#[pin_project(project_replace)]
    struct Struct3<T>
    where
        T: 'static,
    {
        f: T,
    }

// slice item 197: toml-0.8.23 (MIT OR Apache-2.0) src/value.rs:726
/// Deserializes table values into enum variants.
pub(crate) struct MapEnumDeserializer {
    value: Value,
}

// slice item 198: zmij-1.0.23 (MIT) src/lib.rs:637
#[repr(C, align(16))]
struct ExpFloatShuffleTable {
    data: [u8; if Self::ENABLE { 32 * 16 } else { 0 }],
}

// slice item 199: snafu-0.8.9 (MIT OR Apache-2.0) tests/generics.rs:153
#[derive(Debug, Snafu)]
        #[snafu(display("Exceeded {N}"))]
        pub struct Error<const N: i32 = 42>;

// slice item 200: flatbuffers-24.12.23 (Apache-2.0) src/primitives.rs:73
/// VTableWIPOffset marks a WIPOffset as being for a vtable.
#[derive(Clone, Copy)]
pub struct VTableWIPOffset {}

// slice item 201: png-0.17.16 (MIT OR Apache-2.0) examples/corpus-bench.rs:13
#[derive(clap::ValueEnum, Clone)]
enum Filter {
    None,
    Sub,
    Up,
    Average,
    Paeth,
    Adaptive,
}

// slice item 202: capnp-0.20.6 (MIT) src/struct_list.rs:33
#[derive(Copy, Clone)]
pub struct Owned<T>
where
    T: crate::traits::OwnedStruct,
{
    marker: PhantomData<T>,
}

// slice item 203: flatbuffers-24.12.23 (Apache-2.0) src/primitives.rs:69
/// UnionWIPOffset marks a WIPOffset as being for a union value.
#[derive(Clone, Copy)]
pub struct UnionWIPOffset {}

// slice item 204: nix-0.29.0 (MIT) src/sys/socket/sockopt.rs:1592
/// Getter for a `CString` value.
struct GetCString<T: AsMut<[u8]>> {
    len: socklen_t,
    val: MaybeUninit<T>,
}

// slice item 205: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/pinned_drop.rs:195
#[pin_project(PinnedDrop)]
    struct Struct<T: Send>
    where
        mac!(Self): Send,
    {
        _f: T,
    }

// slice item 206: csv-1.4.0 (Unlicense/MIT) benches/bench.rs:55
#[derive(Debug, Serialize, Deserialize, PartialEq)]
struct GAMERowOwned(String, String, String, String, i32, String);

// slice item 207: minijinja-2.24.0 (Apache-2.0) src/expression.rs:41
enum ExpressionBacking<'source> {
    Borrowed(Instructions<'source>),
    Owned(crate::loader::OwnedInstructions),
}

// slice item 208: tokio-1.54.2 (MIT) src/runtime/blocking/pool.rs:112
/// Single-mutex + condvar implementation.
struct LockedImpl {
    mutex: Mutex<LockedInner>,
    condvar: Condvar,
}

// slice item 209: toml_edit-0.22.27 (MIT OR Apache-2.0) src/de/table_enum.rs:3
/// Deserializes table values into enum variants.
pub(crate) struct TableEnumDeserializer {
    value: crate::Item,
}

// slice item 210: seq-macro-0.3.6 (MIT OR Apache-2.0) src/lib.rs:113
struct Value {
    int: u64,
    kind: Kind,
    suffix: String,
    width: usize,
    radix: Radix,
    span: Span,
}

// slice item 211: git2-0.19.0 (MIT OR Apache-2.0) src/indexer.rs:17
pub(crate) enum ProgressState {
    Borrowed(*const raw::git_indexer_progress),
    Owned(raw::git_indexer_progress),
}

// slice item 212: inventory-0.3.26 (MIT OR Apache-2.0) src/lib.rs:317
#[allow(non_camel_case_types)]
    pub enum iter<T> {
        __Phantom(crate::void_iter::Iter<T>),
        iter,
    }

// slice item 213: libgit2-sys-0.17.0+1.8.1 (MIT OR Apache-2.0) lib.rs:943
#[repr(C)]
pub struct git_cred {
    pub credtype: git_credtype_t,
    pub free: Option<extern "C" fn(*mut git_cred)>,
}

// slice item 214: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/pin_project.rs:298
#[pin_project(project_replace)]
    pub struct Struct6<'a, T: core::fmt::Debug = [u8; 16]> {
        f: &'a mut T,
    }

// slice item 215: clap-4.6.10 (MIT OR Apache-2.0) examples/derive_ref/augment_subcommands.rs:3
#[derive(Parser, Debug)]
enum Subcommands {
    Derived {
        #[arg(short, long)]
        derived_flag: bool,
    },
}

// slice item 216: tokio-1.54.2 (MIT) src/macros/join.rs:237
/// Marker type indicating that the starting branch should
/// rotate each poll.
#[derive(Debug)]
pub struct SelectNormal;

// slice item 217: tokio-1.54.2 (MIT) src/runtime/blocking/pool.rs:106
/// Per-variant queue + notification + lock topology.
enum InnerImpl {
    Locked(LockedImpl),
    Sharded(ShardedImpl),
}

// slice item 218: arc-swap-1.9.5 (MIT OR Apache-2.0) tests/bug-210.rs:51
/// Arc-like pointer into a static arena; LIFO slot reuse makes address reuse deterministic.
struct FakeArc(&'static Slot);

// slice item 219: zmij-1.0.23 (MIT) src/lib.rs:546
struct ExpShiftTable {
    data: [u8; if Self::ENABLE {
        f64::EXP_MASK as usize + 1
    } else {
        0
    }],
}

// slice item 220: minijinja-2.24.0 (Apache-2.0) src/value/mod.rs:1966
enum ValueIterImpl {
    Empty,
    Chars(usize, usize, Arc<str>),
    Dyn(Box<dyn Iterator<Item = Value> + Send + Sync>),
}

// slice item 221: petgraph-0.6.5 (MIT OR Apache-2.0) tests/utils/qc.rs:5
#[derive(Copy, Clone, Debug)]
/// quickcheck Arbitrary adaptor - half the size of `T` on average
pub struct Small<T>(pub T);

// slice item 222: rayon-1.12.0 (MIT OR Apache-2.0) src/iter/chain.rs:138
struct ChainProducer<A, B>
where
    A: Producer,
    B: Producer<Item = A::Item>,
{
    a_len: usize,
    a: A,
    b: B,
}

// slice item 223: capnp-0.20.6 (MIT) src/list_list.rs:29
#[derive(Clone, Copy)]
pub struct Owned<T>
where
    T: crate::traits::Owned,
{
    marker: ::core::marker::PhantomData<T>,
}

// slice item 224: base64-0.22.1 (MIT OR Apache-2.0) src/engine/general_purpose/decode.rs:6
#[doc(hidden)]
pub struct GeneralPurposeEstimate {
    /// input len % 4
    rem: usize,
    conservative_decoded_len: usize,
}

// slice item 225: quick-xml-0.37.5 (MIT) src/se/mod.rs:459
/// Helper struct to self-defense from errors
#[derive(Clone, Copy, Debug, PartialEq)]
pub(self) struct XmlName<'n>(&'n str);

// slice item 226: clap-4.6.10 (MIT OR Apache-2.0) examples/tutorial_derive/03_05_default_values.rs:3
#[derive(Parser)]
#[command(version, about, long_about = None)]
struct Cli {
    #[arg(default_value_t = 2020)]
    port: u16,
}

// slice item 227: thiserror-2.0.21 (MIT OR Apache-2.0) tests/test_display.rs:332
#[derive(Error, Debug)]
    enum Error {
        #[error("braced raw error: {fn}")]
        Braced { r#fn: &'static str },
    }

// slice item 228: csv-1.4.0 (Unlicense/MIT) benches/bench.rs:58
#[derive(Debug, Serialize, Deserialize, PartialEq)]
struct GAMERowBorrowed<'a>(&'a str, &'a str, &'a str, &'a str, i32, &'a str);

// slice item 229: thiserror-1.0.69 (MIT OR Apache-2.0) tests/test_display.rs:292
#[derive(Error, Debug)]
    enum Error {
        #[error("braced raw error: {r#fn}")]
        Braced { r#fn: &'static str },
    }

// slice item 230: aho-corasick-1.1.5 (Unlicense OR MIT) src/nfa/noncontiguous.rs:806
/// A single match in a non-contiguous NFA.
#[derive(Clone, Copy, Default)]
struct Match {
    pid: PatternID,
    link: StateID,
}

// slice item 231: wasm-bindgen-0.2.130 (MIT OR Apache-2.0) src/rt/mod.rs:170
#[cfg(target_feature = "atomics")]
pub struct LazyLock<T, F = fn() -> T> {
    state: AtomicU8,
    data: UnsafeCell<Data<T, F>>,
}

// slice item 232: objc2-0.6.5 (MIT) src/__macro_helpers/cache.rs:9
/// Allows storing a [`Sel`] in a static and lazily loading it.
#[derive(Debug)]
pub struct CachedSel {
    ptr: AtomicPtr<c_void>,
}

// slice item 233: snafu-0.8.9 (MIT OR Apache-2.0) tests/stringly_typed.rs:7
#[derive(Debug, Snafu)]
    enum Error {
        #[snafu(whatever, display("{message}"))]
        Whatever { message: String },
    }

// slice item 234: combine-4.6.10 (MIT) src/error.rs:61
#[derive(Clone, Debug)]
pub enum Info<T, R, F = &'static str> {
    Token(T),
    Range(R),
    Static(&'static str),
    Format(F),
}

// slice item 235: regex-syntax-0.8.12 (MIT OR Apache-2.0) src/debug.rs:1
/// A type that wraps a single byte with a convenient fmt::Debug impl that
/// escapes the byte.
pub(crate) struct Byte(pub(crate) u8);

// slice item 236: addr2line-0.24.2 (Apache-2.0 OR MIT) src/lookup.rs:163
pub(crate) struct MappedLookup<T, L, F>
where
    L: LookupContinuation,
    F: FnOnce(L::Output) -> T,
{
    original: L,
    mutator: F,
}

// slice item 237: aho-corasick-1.1.5 (Unlicense OR MIT) src/util/debug.rs:1
/// A type that wraps a single byte with a convenient fmt::Debug impl that
/// escapes the byte.
pub(crate) struct DebugByte(pub(crate) u8);

// slice item 238: thiserror-2.0.21 (MIT OR Apache-2.0) tests/test_backtrace.rs:43
#[derive(Error, Debug)]
    #[error("...")]
    pub struct NotBacktrace {
        backtrace: crate::structs::not_backtrace::r#Backtrace,
    }

// slice item 239: tokio-1.54.2 (MIT) src/io/bsd/poll_aio.rs:47
/// Wraps the user's AioSource in order to implement mio::event::Source, which
/// is what the rest of the crate wants.
struct MioSource<T>(T);

// slice item 240: core-foundation-sys-0.8.7 (MIT OR Apache-2.0) src/base.rs:38
#[repr(isize)]
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum CFComparisonResult {
    LessThan = -1,
    EqualTo = 0,
    GreaterThan = 1,
}

// slice item 241: minijinja-2.24.0 (Apache-2.0) src/value/merge_object.rs:8
/// Dictionary merging behavior - create custom object with lookup capability
#[derive(Debug)]
pub struct MergeDict {
    values: Box<[Value]>,
}

// slice item 242: zerocopy-0.8.66 (BSD-2-Clause OR Apache-2.0 OR MIT) src/util/macro_util.rs:1167
#[repr(i8)]
        enum ReprI8 {
            MinusOne = -1,
            Zero = 0,
            Min = i8::MIN,
            Max = i8::MAX,
        }

// slice item 243: darling-0.20.11 (MIT) tests/defaults.rs:12
#[derive(FromDeriveInput)]
#[darling(attributes(speak))]
pub struct SpeakerOpts {
    #[darling(default = foo::bar::init)]
    first_word: String,
}

// slice item 244: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/ui/pin_project/invalid.rs:248
#[pin_project]
    enum EnumZeroFields {
        Unit, //~ ERROR may not be used on enums with zero fields
        Tuple(),
        Struct {},
    }

// slice item 245: scopeguard-1.2.0 (MIT OR Apache-2.0) src/lib.rs:215
/// Run on scope exit through unwinding.
///
/// Requires crate feature `use_std`.
#[cfg(feature = "use_std")]
#[derive(Debug)]
pub enum OnUnwind {}

// slice item 246: snafu-0.8.9 (MIT OR Apache-2.0) tests/structs/source_attributes.rs:30
#[derive(Debug, Snafu)]
        struct Error {
            #[snafu(source(from(InnerError, Box::new)))]
            cause: Box<InnerError>,
        }

// slice item 247: object-0.40.0 (Apache-2.0 OR MIT) src/macho.rs:800
/// Corresponds to union dyld_cache_slide_pointer3 from dyld_cache_format.h.
#[derive(Debug, Clone, Copy)]
pub struct DyldCacheSlidePointer3(pub u64);

// slice item 248: wasm-bindgen-0.2.130 (MIT OR Apache-2.0) src/rt/mod.rs:146
/// Wrapper around [`Lazy`] adding `Send + Sync` when `atomics` is not enabled.
pub struct LazyCell<T, F = fn() -> T>(ThreadLocalWrapper<Lazy<T, F>>);

// slice item 249: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/pin_project.rs:197
#[pin_project(project_replace)]
    struct Struct2<I, J>
    where
        I: Iterator<Item = J>,
    {
        #[pin]
        f1: I,
        f2: J,
    }

// slice item 250: h2-0.4.21 (MIT) src/proto/streams/buffer.rs:15
/// Tracks the head & tail for a sequence of frames in a `Buffer`.
#[derive(Debug, Default, Copy, Clone)]
struct Indices {
    head: usize,
    tail: usize,
}

// slice item 251: shell-words-1.1.1 (MIT/Apache-2.0) src/lib.rs:231
enum EscapeStyle {
    /// No escaping.
    None,
    /// Wrap in single quotes.
    SingleQuoted,
    /// Single quotes combined with backslash.
    Mixed,
}

// slice item 252: minimal-lexical-0.2.1 (MIT/Apache-2.0) src/heapvec.rs:13
/// Simple heap vector implementation.
#[derive(Clone)]
pub struct HeapVec {
    /// The heap-allocated buffer for the elements.
    data: Vec<bigint::Limb>,
}

// slice item 253: rayon-1.12.0 (MIT OR Apache-2.0) src/str.rs:894
/// Parallel iterator over substrings that match a pattern
#[derive(Debug, Clone)]
pub struct Matches<'ch, P: Pattern> {
    chars: &'ch str,
    pattern: P,
}

// slice item 254: nix-0.29.0 (MIT) src/sys/socket/addr.rs:1596
/// Socket address for the Linux kernel crypto API
    #[derive(Copy, Clone)]
    #[repr(transparent)]
    pub struct AlgAddr(pub(in super::super) sockaddr_alg);

// slice item 255: redox_syscall-0.5.18 (MIT) src/flag.rs:224
#[derive(Clone, Copy, Debug, Eq, PartialEq)]
#[repr(usize)]
pub enum ContextVerb {
    Stop = 1,
    Unstop = 2,
    Interrupt = 3,
    ForceKill = usize::MAX,
}

// slice item 256: clap-4.6.10 (MIT OR Apache-2.0) examples/tutorial_derive/01_quick.rs:23
#[derive(Subcommand)]
enum Commands {
    /// does testing things
    Test {
        /// lists test values
        #[arg(short, long)]
        list: bool,
    },
}

// slice item 257: concurrent-queue-2.5.0 (Apache-2.0 OR MIT) src/bounded.rs:12
/// A slot in a queue.
struct Slot<T> {
    /// The current stamp.
    stamp: AtomicUsize,

    /// The value in this slot.
    value: UnsafeCell<MaybeUninit<T>>,
}

// slice item 258: arbitrary-1.5.0 (MIT OR Apache-2.0) tests/derive.rs:33
#[derive(Copy, Clone, Debug, Eq, PartialEq, Arbitrary)]
#[allow(non_camel_case_types)]
struct r#struct {
    pub r#fn: u8,
    pub r#struct: u8,
    pub r#let: u8,
}

// slice item 259: rustc-demangle-0.1.28 (MIT/Apache-2.0) src/v0.rs:108
struct Ident<'s> {
    /// ASCII part of the identifier.
    ascii: &'s str,
    /// Punycode insertion codes for Unicode codepoints, if any.
    punycode: &'s str,
}

// slice item 260: hyper-util-0.1.22 (MIT) src/client/legacy/connect/proxy/socks/v5/messages.rs:30
/// +----+--------+
/// |VER | STATUS |
/// +----+--------+
/// | 1  |   1    |
/// +----+--------+
#[derive(Debug, PartialEq)]
pub struct AuthenticationRes(pub bool);

// slice item 261: kurbo-0.11.3 (Apache-2.0 OR MIT) src/quadbez.rs:161
pub(crate) struct FlattenParams {
    a0: f64,
    a2: f64,
    u0: f64,
    uscale: f64,
    /// The number of `subdivisions * 2 * sqrt_tol`.
    pub(crate) val: f64,
}

// slice item 262: hyper-util-0.1.22 (MIT) src/client/legacy/connect/proxy/socks/v5/messages.rs:14
/// +----+--------+
/// |VER | METHOD |
/// +----+--------+
/// | 1  |   1    |
/// +----+--------+
#[derive(Debug, PartialEq)]
pub struct NegotiationRes(pub AuthMethod);

// slice item 263: rand-0.8.8 (MIT OR Apache-2.0) src/distributions/bernoulli.rs:68
/// Error type returned from `Bernoulli::new`.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum BernoulliError {
    /// `p < 0` or `p > 1`.
    InvalidProbability,
}

// slice item 264: rand-0.10.5 (MIT OR Apache-2.0) src/distr/bernoulli.rs:78
/// Error type returned from [`Bernoulli::new`].
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum BernoulliError {
    /// `p < 0` or `p > 1`.
    InvalidProbability,
}

// slice item 265: gimli-0.31.1 (MIT OR Apache-2.0) src/read/endian_reader.rs:171
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
struct SubRange<T>
where
    T: CloneStableDeref<Target = [u8]> + Debug,
{
    bytes: T,
    ptr: *const u8,
    len: usize,
}

// slice item 266: gimli-0.34.1 (MIT OR Apache-2.0) src/read/endian_reader.rs:171
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
struct SubRange<T>
where
    T: CloneStableDeref<Target = [u8]> + Debug,
{
    bytes: T,
    ptr: *const u8,
    len: usize,
}

// slice item 267: serde_json-1.0.157 (MIT OR Apache-2.0) src/de.rs:2279
/// Only deserialize from this after peeking a '"' byte! Otherwise it may
/// deserialize invalid JSON successfully.
struct MapKey<'a, R: 'a> {
    de: &'a mut Deserializer<R>,
}

// slice item 268: slog-2.8.2 (MPL-2.0 OR MIT OR Apache-2.0) src/lib.rs:3410
/// Explicit lazy-closure `Value`
#[must_use = "must be passed to logger to actually log"]
pub struct FnValue<V: Value, F>(pub F)
where
    F: for<'c, 'd> Fn(&'c Record<'d>) -> V;

// slice item 269: zerocopy-0.8.66 (BSD-2-Clause OR Apache-2.0 OR MIT) src/util/mod.rs:409
/// Marker for the global allocator (`alloc::alloc::alloc` /
/// `alloc::alloc::alloc_zeroed` / `Box::from_raw`).
#[cfg(any(feature = "alloc", test))]
pub(crate) struct GlobalAlloc;

// slice item 270: clap_builder-4.6.10 (MIT OR Apache-2.0) src/parser/matches/arg_matches.rs:1753
#[derive(Clone, Debug)]
pub struct RawOccurrences<'a> {
    #[allow(clippy::type_complexity)]
    iter: Map<Iter<'a, Vec<OsString>>, fn(&Vec<OsString>) -> RawOccurrenceValues<'_>>,
}

// slice item 271: futures-util-0.3.34 (MIT OR Apache-2.0) src/stream/stream/flatten_unordered.rs:168
/// Used to execute some function on the given state when dropped.
struct PollStateBomb<'a, F: FnOnce(&SharedPollState) -> u8> {
    state: &'a SharedPollState,
    drop: Option<F>,
}

// slice item 272: object-0.40.0 (Apache-2.0 OR MIT) src/macho.rs:5406
#[derive(Debug, Clone, Copy)]
#[repr(C)]
pub struct CsBlobIndex {
    /// type of entry
    pub slot: U32<BigEndian, CsSlot>,
    /// offset of entry
    pub offset: U32<BigEndian>,
}

// slice item 273: clap-4.6.10 (MIT OR Apache-2.0) examples/tutorial_derive/04_02_parse.rs:3
#[derive(Parser)]
#[command(version, about, long_about = None)]
struct Cli {
    /// Network port to use
    #[arg(value_parser = clap::value_parser!(u16).range(1..))]
    port: u16,
}

// slice item 274: ignore-0.4.35 (Unlicense OR MIT) src/walk.rs:536
#[derive(Clone)]
enum Sorter {
    ByName(Arc<dyn Fn(&OsStr, &OsStr) -> Ordering + Send + Sync + 'static>),
    ByPath(Arc<dyn Fn(&Path, &Path) -> Ordering + Send + Sync + 'static>),
}

// slice item 275: winsafe-0.0.19 (MIT) src/user/enums.rs:33
/// Variant parameter for:
///
/// * [`AccelMenuCtrl`](crate::AccelMenuCtrl).
pub struct AccelMenuCtrlData {
	pub notif_code: co::CMD,
	pub ctrl_id: u16,
	pub ctrl_hwnd: HWND,
}

// slice item 276: codespan-reporting-0.11.1 (Apache-2.0) src/term/renderer.rs:9
/// The 'location focus' of a source code snippet.
pub struct Locus {
    /// The user-facing name of the file.
    pub name: String,
    /// The location.
    pub location: Location,
}

// slice item 277: snafu-0.8.9 (MIT OR Apache-2.0) tests/structs/source_attributes.rs:57
#[derive(Debug, Snafu)]
        struct Error {
            #[snafu(source(from(InnerError, |e| io::Error::new(io::ErrorKind::InvalidData, e))))]
            source: io::Error,
        }

// slice item 278: rayon-1.12.0 (MIT OR Apache-2.0) src/private.rs:6
/// If this type is pub but not publicly reachable, third parties
/// can't name it and can't implement traits using it.
#[allow(missing_debug_implementations)]
pub struct PrivateMarker;

// slice item 279: rayon-core-1.13.0 (MIT OR Apache-2.0) src/private.rs:6
/// If this type is pub but not publicly reachable, third parties
/// can't name it and can't implement traits using it.
#[allow(missing_debug_implementations)]
pub struct PrivateMarker;

// slice item 280: tinyvec-1.13.3 (Zlib OR Apache-2.0 OR MIT) src/tinyvec.rs:88
#[doc(hidden)] // Internal implementation details of `tiny_vec!`
pub enum TinyVecConstructor<A: Array> {
  Inline(fn(ArrayVec<A>) -> TinyVec<A>),
  Heap(fn(Vec<A::Item>) -> TinyVec<A>),
}

// slice item 281: clap_builder-4.6.10 (MIT OR Apache-2.0) src/parser/matches/arg_matches.rs:1681
#[derive(Clone, Debug)]
pub struct OccurrencesRef<'a, T> {
    #[allow(clippy::type_complexity)]
    iter: Map<Iter<'a, Vec<AnyValue>>, fn(&Vec<AnyValue>) -> OccurrenceValuesRef<'_, T>>,
}

// slice item 282: same-file-1.0.6 (Unlicense/MIT) src/win.rs:56
#[derive(Debug)]
enum HandleKind {
    /// Used when opening a file or acquiring ownership of a file.
    Owned(winutil::Handle),
    /// Used for stdio.
    Borrowed(winutil::HandleRef),
}

// slice item 283: cc-1.15.0 (MIT OR Apache-2.0) src/logger.rs:154
/// The text of a message passed to a [`BuildMessageLogger`].
#[derive(Clone, Copy, Debug)]
#[non_exhaustive]
pub enum BuildMessage<'a> {
    /// The message as a string.
    Str(&'a str),
}

// slice item 284: globset-0.4.22 (Unlicense OR MIT) src/glob.rs:135
/// A matcher for a single pattern.
#[derive(Clone, Debug)]
pub struct GlobMatcher {
    /// The underlying pattern.
    pat: Glob,
    /// The pattern, as a compiled regex.
    re: Regex,
}

// slice item 285: r-efi-7.2.0 (MIT OR Apache-2.0 OR LGPL-2.1-or-later) src/protocols/tcp6.rs:53
#[repr(C)]
#[derive(Clone, Copy, Debug)]
pub struct ConfigData {
    pub traffic_class: u8,
    pub hop_limit: u8,
    pub access_point: AccessPoint,
    pub control_option: *mut r#Option,
}

// slice item 286: object-0.36.7 (Apache-2.0 OR MIT) src/macho.rs:1954
#[derive(Debug, Clone, Copy)]
#[repr(C)]
pub struct BuildToolVersion<E: Endian> {
    /// enum for the tool
    pub tool: U32<E>,
    /// version number of the tool
    pub version: U32<E>,
}

// slice item 287: kurbo-0.11.3 (Apache-2.0 OR MIT) src/simplify.rs:66
/// Optimization level for simplification.
pub enum SimplifyOptLevel {
    /// Subdivide; faster but not as optimized results.
    Subdivide,
    /// Optimize subdivision points.
    Optimize,
}

// slice item 288: combine-4.6.10 (MIT) src/stream/mod.rs:1031
/// Newtype for constructing a stream from a slice where the items in the slice are not copyable.
#[derive(Copy, Eq, PartialEq, Ord, PartialOrd, Debug)]
pub struct SliceStream<'a, T>(pub &'a [T]);

// slice item 289: ropey-1.6.1 (MIT) src/tree/node_text.rs:7
/// A custom small string.  The unsafe guts of this are in `NodeSmallString`
/// further down in this file.
#[derive(Clone, Default)]
#[repr(C)]
pub(crate) struct NodeText(inner::NodeSmallString);

// slice item 290: rustls-0.23.49 (Apache-2.0 OR ISC OR MIT) src/record_layer.rs:9
#[derive(PartialEq)]
enum DirectionState {
    /// No keying material.
    Invalid,

    /// Keying material present, but not yet in use.
    Prepared,

    /// Keying material in use.
    Active,
}

// slice item 291: nom-7.1.3 (MIT) src/number/mod.rs:6
/// Configurable endianness
#[derive(Debug, PartialEq, Eq, Clone, Copy)]
pub enum Endianness {
  /// Big endian
  Big,
  /// Little endian
  Little,
  /// Will match the host's endianness
  Native,
}

// slice item 292: nom-8.0.0 (MIT) src/number/mod.rs:21
/// Configurable endianness
#[derive(Debug, PartialEq, Eq, Clone, Copy)]
pub enum Endianness {
  /// Big endian
  Big,
  /// Little endian
  Little,
  /// Will match the host's endianness
  Native,
}

// slice item 293: wasm-encoder-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/core/tags.rs:71
/// A tag's type.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct TagType {
    /// The kind of tag
    pub kind: TagKind,
    /// The function type this tag uses
    pub func_type_idx: u32,
}

// slice item 294: rustls-0.23.49 (Apache-2.0 OR ISC OR MIT) src/common_state.rs:976
/// Side of the connection.
#[derive(Clone, Copy, Debug, PartialEq)]
pub enum Side {
    /// A client initiates the connection.
    Client,
    /// A server waits for a client to connect.
    Server,
}

// slice item 295: gif-0.13.3 (MIT OR Apache-2.0) src/reader/decoder.rs:40
#[derive(Debug)]
/// Decoding error.
pub enum DecodingError {
    /// Returned if the image is found to be malformed.
    Format(DecodingFormatError),
    /// Wraps `std::io::Error`.
    Io(io::Error),
}

// slice item 296: tokio-1.54.2 (MIT) src/runtime/task/core.rs:223
/// Either the future or the output.
#[repr(C)] // https://github.com/rust-lang/miri/issues/3780
pub(super) enum Stage<T: Future> {
    Running(T),
    Finished(super::Result<T::Output>),
    Consumed,
}

// slice item 297: hashbrown-0.14.5 (MIT OR Apache-2.0) src/raw/mod.rs:785
/// A raw hash table with an unsafe API.
pub struct RawTable<T, A: Allocator = Global> {
    table: RawTableInner,
    alloc: A,
    // Tell dropck that we own instances of T.
    marker: PhantomData<T>,
}

// slice item 298: snafu-0.8.9 (MIT OR Apache-2.0) tests/raw_idents.rs:3
#[derive(Debug, Snafu)]
enum Error {
    #[snafu(display("{}", r#type))]
    Example { r#type: String },

    r#Awesome {
        #[snafu(source(from(Error, Box::new)))]
        r#mod: Box<Error>,
    },
}

// slice item 299: object-0.40.0 (Apache-2.0 OR MIT) src/macho.rs:2688
#[derive(Debug, Clone, Copy)]
#[repr(C)]
pub struct BuildToolVersion<E: Endian> {
    /// enum for the tool
    pub tool: U32<E, Tool>,
    /// version number of the tool
    pub version: U32<E, Version>,
}

// slice item 300: gif-0.13.3 (MIT OR Apache-2.0) src/encoder.rs:37
#[derive(Debug)]
/// Encoding error.
pub enum EncodingError {
    /// Returned if the to image is not encodable as a gif.
    Format(EncodingFormatError),
    /// Wraps `std::io::Error`.
    Io(io::Error),
}

// slice item 301: tokio-1.54.2 (MIT) src/util/wake_list.rs:7
/// A list of wakers to be woken.
///
/// # Invariants
///
/// The first `curr` elements of `inner` are initialized.
pub(crate) struct WakeList {
    inner: [MaybeUninit<Waker>; NUM_WAKERS],
    curr: usize,
}

// slice item 302: slog-2.8.2 (MPL-2.0 OR MIT OR Apache-2.0) src/lib.rs:2066
/// Error returned by `Mutex<D : Drain>`
#[cfg(feature = "std")]
#[derive(Clone)]
pub enum MutexDrainError<D: Drain> {
    /// Error acquiring mutex
    Mutex,
    /// Error returned by drain
    Drain(D::Err),
}

// slice item 303: crossterm-0.28.1 (MIT) src/cursor.rs:291
/// A command that hides the terminal cursor.
///
/// # Notes
///
/// - Commands must be executed/queued for execution otherwise they do nothing.
#[derive(Debug, Clone, Copy, PartialEq, Eq)]
pub struct Hide;

// slice item 304: linux-raw-sys-0.12.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/aarch64/general.rs:694
#[repr(C)]
#[derive(Debug, Copy, Clone)]
pub struct sigevent__bindgen_ty_1__bindgen_ty_1 {
pub _function: ::core::option::Option<unsafe extern "C" fn(arg1: sigval_t)>,
pub _attribute: *mut crate::ctypes::c_void,
}

// slice item 305: linux-raw-sys-0.12.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/arm/general.rs:687
#[repr(C)]
#[derive(Debug, Copy, Clone)]
pub struct sigevent__bindgen_ty_1__bindgen_ty_1 {
pub _function: ::core::option::Option<unsafe extern "C" fn(arg1: sigval_t)>,
pub _attribute: *mut crate::ctypes::c_void,
}

// slice item 306: git2-0.19.0 (MIT OR Apache-2.0) src/lib.rs:365
/// An enumeration for the possible types of branches
#[derive(PartialEq, Eq, Debug, Copy, Clone)]
pub enum BranchType {
    /// A local branch not on a remote.
    Local,
    /// A branch for a remote.
    Remote,
}

// slice item 307: slog-2.8.2 (MPL-2.0 OR MIT OR Apache-2.0) src/lib.rs:2865
/// Serializer to closure adapter.
///
/// Formats all arguments as `fmt::Arguments` and passes them to a given closure.
struct AsFmtSerializer<F>(pub F)
where
    F: for<'a> FnMut(Key, fmt::Arguments<'a>) -> Result;

// slice item 308: tokio-1.54.2 (MIT) src/runtime/signal/mod.rs:32
#[derive(Debug, Default)]
pub(crate) struct Handle {
    /// Paired w/ the `Arc` above and is used to check if the driver is still
    /// around before attempting to register a signal handler.
    inner: Weak<()>,
}

// slice item 309: h2-0.4.21 (MIT) src/proto/connection.rs:17
/// An H2 connection
#[derive(Debug)]
pub(crate) struct Connection<T, P, B: Buf = Bytes>
where
    P: Peer,
{
    /// Read / write frame values
    codec: Codec<T, Prioritized<B>>,

    inner: ConnectionInner<P, B>,
}

// slice item 310: clap-4.6.10 (MIT OR Apache-2.0) examples/typed-derive/fn_parser.rs:5
#[derive(Args, Debug)]
pub(crate) struct FnParser {
    /// Hand-written parser for tuples
    #[arg(short = 'D', value_name = "KEY=VALUE", value_parser = parse_key_val::<String, i32>)]
    defines: Vec<(String, i32)>,
}

// slice item 311: wasmparser-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/readers/component/imports.rs:5
/// Represents the type bounds for imports and exports.
#[derive(Clone, Copy, Debug, Eq, PartialEq)]
pub enum TypeBounds {
    /// The type is bounded by equality.
    Eq(u32),
    /// A fresh resource type,
    SubResource,
}

// slice item 312: globset-0.4.22 (Unlicense OR MIT) src/glob.rs:161
/// A strategic matcher for a single pattern.
#[cfg(test)]
#[derive(Clone, Debug)]
struct GlobStrategic {
    /// The match strategy to use.
    strategy: MatchStrategy,
    /// The pattern, as a compiled regex.
    re: Regex,
}

// slice item 313: axum-0.7.9 (MIT) src/middleware/from_fn.rs:222
/// A middleware created from an async function.
///
/// Created with [`from_fn`]. See that function for more details.
pub struct FromFn<F, S, I, T> {
    f: F,
    inner: I,
    state: S,
    _extractor: PhantomData<fn() -> T>,
}

// slice item 314: logos-0.15.1 (MIT OR Apache-2.0) examples/custom_error.rs:39
#[derive(Debug, Logos, PartialEq)]
#[logos(error(LexingError, LexingError::from_lexer))]
#[logos(skip r"[ \t]+")]
enum Token {
    #[regex(r"[a-zA-Z]+")]
    Word,
    #[regex(r"[0-9]+", |lex| lex.slice().parse())]
    Integer(u8),
}

// slice item 315: proc-macro-crate-3.2.0 (MIT OR Apache-2.0) src/lib.rs:148
/// The crate as found by [`crate_name`].
#[derive(Debug, PartialEq, Clone, Eq)]
pub enum FoundCrate {
    /// The searched crate is this crate itself.
    Itself,
    /// The searched crate was found with this name.
    Name(String),
}

// slice item 316: kurbo-0.11.3 (Apache-2.0 OR MIT) src/fit.rs:668
enum FitResult {
    /// The parameter (`t`) value that meets the desired accuracy.
    ParamVal(f64),
    /// Error of the measured segment.
    SegmentError(f64),
    /// The parameter value where a cusp was found.
    CuspFound(f64),
}

// slice item 317: ahash-0.8.17 (MIT OR Apache-2.0) src/hash_map.rs:18
/// A [`HashMap`](std::collections::HashMap) using [`RandomState`](crate::RandomState) to hash the items.
/// (Requires the `std` feature to be enabled.)
#[derive(Clone)]
pub struct AHashMap<K, V, S = crate::RandomState>(HashMap<K, V, S>);

// slice item 318: synstructure-0.13.2 (MIT) src/lib.rs:205
/// The type of binding to use when generating a pattern.
#[derive(Debug, Copy, Clone, PartialEq, Eq, Hash)]
pub enum BindStyle {
    /// `x`
    Move,
    /// `mut x`
    MoveMut,
    /// `ref x`
    Ref,
    /// `ref mut x`
    RefMut,
}

// slice item 319: synstructure-0.14.0 (MIT) src/lib.rs:205
/// The type of binding to use when generating a pattern.
#[derive(Debug, Copy, Clone, PartialEq, Eq, Hash)]
pub enum BindStyle {
    /// `x`
    Move,
    /// `mut x`
    MoveMut,
    /// `ref x`
    Ref,
    /// `ref mut x`
    RefMut,
}

// slice item 320: enum_dispatch-0.3.13 (MIT OR Apache-2.0) src/expansion.rs:164
/// Used to keep track of the 'self' arguments in a trait's function signature.
/// Static -> no 'self' arguments
/// ByReference -> &self, &mut self
/// ByValue -> self, mut self
enum MethodType {
    Static,
    ByReference,
    ByValue,
}

// slice item 321: prettyplease-0.2.37 (MIT OR Apache-2.0) src/mac.rs:250
enum KnownMacro {
        Expr(Expr),
        Exprs(Vec<Expr>),
        Cfg(Cfg),
        Matches(Matches),
        ThreadLocal(Vec<ThreadLocal>),
        VecArray(Punctuated<Expr, Token![,]>),
        VecRepeat { elem: Expr, n: Expr },
    }

// slice item 322: snafu-0.8.9 (MIT OR Apache-2.0) tests/structs/module.rs:34
#[derive(Debug, Snafu)]
#[snafu(module)]
pub struct QualifiedError {
    unqualified: Dummy1,
    mod_struct: inner::Dummy0,
    self_struct: self::Dummy1,
    crate_struct: crate::module::Dummy1,
    boxed_trait: Box<dyn ::core::any::Any>,
}

// slice item 323: sysinfo-0.32.1 (MIT) src/common/user.rs:354
/// Interacting with groups.
///
/// ```no_run
/// use sysinfo::Groups;
///
/// let mut groups = Groups::new();
/// for group in groups.list() {
///     println!("{}", group.name());
/// }
/// ```
pub struct Groups {
    groups: Vec<Group>,
}

// slice item 324: cc-1.15.0 (MIT OR Apache-2.0) src/logger.rs:170
/// The logger of a `Build`, shared by its clones, or the boxed one a
/// [`CompileCommandCollector`](crate::compile_commands::CompileCommandCollector)
/// forwards to.
#[derive(Clone)]
pub(crate) struct Logger<L = Arc<dyn BuildMessageLogger>>(pub(crate) L);

// slice item 325: object-0.40.0 (Apache-2.0 OR MIT) src/constants.rs:90
/// A masked group of entries in a [`FlagNames`].
///
/// An entry is set when `(value & mask) == sub_value`
#[cfg(feature = "names")]
pub(crate) struct FlagGroup<T: Wrap> {
    pub(crate) mask: T::Inner,
    pub(crate) name: fn(T) -> Option<&'static str>,
}

// slice item 326: gif-0.13.3 (MIT OR Apache-2.0) src/reader/decoder.rs:99
/// Varies depending on `skip_frame_decoding`
#[derive(Debug, Copy, Clone)]
pub enum FrameDataType {
    /// `Frame.buffer` will be regular pixel data
    Pixels,
    /// Raw LZW data
    Lzw {
        /// Needed for decoding
        min_code_size: u8,
    },
}

// slice item 327: axum-0.7.9 (MIT) src/middleware/map_request.rs:167
/// A [`tower::Layer`] from an async function that transforms a request.
///
/// Created with [`map_request`]. See that function for more details.
#[must_use]
pub struct MapRequestLayer<F, S, T> {
    f: F,
    state: S,
    _extractor: PhantomData<fn() -> T>,
}

// slice item 328: tracing-0.1.45 (MIT) src/lib.rs:1086
/// Implementation detail used for constructing FieldSet names from raw
    /// identifiers. In `info!(..., r#type = "...")` the macro would end up
    /// constructing a name equivalent to `FieldName(*b"type")`.
    pub struct FieldName<const N: usize>([u8; N]);

// slice item 329: wasmparser-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/readers/component/types.rs:17
/// Represents a core type in a WebAssembly component.
#[derive(Debug, Clone, Eq, PartialEq)]
pub enum CoreType<'a> {
    /// The type is for a core subtype.
    Rec(RecGroup),
    /// The type is for a core module.
    Module(Box<[ModuleTypeDeclaration<'a>]>),
}

// slice item 330: thiserror-2.0.21 (MIT OR Apache-2.0) tests/test_display.rs:461
#[derive(Error, Debug)]
    #[error(fmt = crate::util::octal)]
    pub enum Error {
        I16(i16),
        I32 {
            n: i32,
        },
        #[error(fmt = core::fmt::Octal::fmt)]
        I64(i64),
        #[error("...{0}")]
        Other(bool),
    }

// slice item 331: clap-4.6.10 (MIT OR Apache-2.0) examples/escaped-positional-derive.rs:3
#[derive(Parser)] // requires `derive` feature
#[command(version, about, long_about = None)]
struct Cli {
    #[arg(short = 'f')]
    eff: bool,

    #[arg(short = 'p', value_name = "PEAR")]
    pea: Option<String>,

    #[arg(last = true)]
    slop: Vec<String>,
}

// slice item 332: glob-0.3.4 (MIT OR Apache-2.0) src/lib.rs:499
/// A pattern parsing error.
#[derive(Debug)]
#[allow(missing_copy_implementations)]
pub struct PatternError {
    /// The approximate character index of where the error occurred.
    pub pos: usize,

    /// A message describing the error.
    pub msg: &'static str,
}

// slice item 333: humantime-2.4.0 (MIT OR Apache-2.0) src/date.rs:28
/// Error parsing datetime (timestamp)
#[derive(Debug, PartialEq, Clone, Copy)]
pub enum Error {
    /// Numeric component is out of range
    OutOfRange,
    /// Bad character where digit is expected
    InvalidDigit,
    /// Other formatting errors
    InvalidFormat,
}

// slice item 334: ignore-0.4.35 (Unlicense OR MIT) src/types.rs:113
#[derive(Clone, Debug)]
enum GlobInner<'a> {
    /// No glob matched, but the file path should still be ignored.
    UnmatchedIgnore,
    /// A glob matched.
    Matched {
        /// The file type definition which provided the glob.
        def: &'a FileTypeDef,
    },
}

// slice item 335: snafu-0.8.9 (MIT OR Apache-2.0) tests/module.rs:60
#[derive(Debug, Snafu)]
#[snafu(module)]
pub enum QualifiedError {
    Variant {
        unqualified: Dummy1,
        mod_struct: inner::Dummy0,
        self_struct: self::Dummy1,
        crate_struct: crate::Dummy1,
        boxed_trait: Box<dyn ::core::any::Any>,
    },
}

// slice item 336: gimli-0.31.1 (MIT OR Apache-2.0) src/read/line.rs:1409
/// A line number program that has not been run to completion.
#[derive(Clone, Debug, Eq, PartialEq)]
pub struct IncompleteLineProgram<R, Offset = <R as Reader>::Offset>
where
    R: Reader<Offset = Offset>,
    Offset: ReaderOffset,
{
    header: LineProgramHeader<R, Offset>,
}

// slice item 337: gimli-0.34.1 (MIT OR Apache-2.0) src/read/line.rs:1418
/// A line number program that has not been run to completion.
#[derive(Clone, Debug, Eq, PartialEq)]
pub struct IncompleteLineProgram<R, Offset = <R as Reader>::Offset>
where
    R: Reader<Offset = Offset>,
    Offset: ReaderOffset,
{
    header: LineProgramHeader<R, Offset>,
}

// slice item 338: libc-0.2.191 (MIT OR Apache-2.0) src/unix/bsd/apple/mod.rs:222
#[derive(Debug)]
#[repr(u32)]
pub enum sysdir_search_path_domain_mask_t {
    SYSDIR_DOMAIN_MASK_USER = (1 << 0),
    SYSDIR_DOMAIN_MASK_LOCAL = (1 << 1),
    SYSDIR_DOMAIN_MASK_NETWORK = (1 << 2),
    SYSDIR_DOMAIN_MASK_SYSTEM = (1 << 3),
    SYSDIR_DOMAIN_MASK_ALL = 0x0ffff,
}

// slice item 339: tokio-1.54.2 (MIT) src/fs/file.rs:101
struct Inner {
    state: State,

    /// Errors from writes/flushes are returned in write/flush calls. If a write
    /// error is observed while performing a read, it is saved until the next
    /// write / flush call.
    last_write_err: Option<io::ErrorKind>,

    pos: u64,
}

// slice item 340: bumpalo-3.20.4 (MIT OR Apache-2.0) src/collections/str/lossy.rs:40
#[derive(PartialEq, Eq, Debug)]
pub struct Utf8LossyChunk<'a> {
    /// Sequence of valid chars.
    /// Can be empty between broken UTF-8 chars.
    pub valid: &'a str,
    /// Single broken char, empty if none.
    /// Empty iff iterator item is last.
    pub broken: &'a [u8],
}

// slice item 341: toml_edit-0.22.27 (MIT OR Apache-2.0) examples/visit.rs:91
/// Normalize all dependency tables into the format:
///
/// ```toml
/// [dependencies]
/// dep = { version = "1.0", features = ["foo", "bar"], ... }
/// ```
///
/// leaving other tables untouched.
#[derive(Debug)]
struct NormalizeDependencyTablesVisitor {
    state: VisitState,
}

// slice item 342: lsp-types-0.97.0 (MIT) src/color.rs:63
#[derive(Debug, PartialEq, Clone, Deserialize, Serialize)]
#[serde(rename_all = "camelCase")]
pub struct ColorInformation {
    /// The range in the document where this color appears.
    pub range: Range,
    /// The actual color value for this color range.
    pub color: Color,
}

// slice item 343: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/pin_project.rs:734
#[allow(clippy::type_repetition_in_bounds)]
    #[pin_project(project_replace)]
    pub struct Generics<T: Trait<Assoc = Self>>
    where
        Self: Trait<Assoc = Self>,
        <Self as Trait>::Assoc: Sized,
        mac!(Self): Trait<Assoc = mac!(Self)>,
    {
        _f: T,
    }

// slice item 344: peg-runtime-0.8.6 (MIT) error.rs:46
/// A parse failure.
#[derive(PartialEq, Eq, Debug, Clone)]
pub struct ParseError<L> {
    /// The furthest position the parser reached in the input before failing.
    pub location: L,

    /// The set of literals that failed to match at that position.
    pub expected: ExpectedSet,
}

// slice item 345: snafu-0.8.9 (MIT OR Apache-2.0) tests/recursive_error.rs:3
#[derive(Debug, Snafu)]
enum Error {
    Leaf {
        name: String,
    },

    BoxedSelf {
        #[snafu(source(from(Error, Box::new)))]
        source: Box<Error>,
    },

    BoxedPublic {
        #[snafu(source(from(ApiError, Box::new)))]
        source: Box<ApiError>,
    },
}

// slice item 346: snafu-0.8.9 (MIT OR Apache-2.0) tests/stringly_typed.rs:212
#[derive(Debug, Snafu)]
        #[snafu(whatever, display("{message}"))]
        struct Error {
            #[snafu(source(from(Box<dyn std::error::Error>, Some)))]
            source: Option<Box<dyn std::error::Error>>,
            message: String,
            backtrace: Backtrace,
        }

// slice item 347: displaydoc-0.2.7 (MIT OR Apache-2.0) tests/ui/multi_line_allow.rs:3
/// this type is pretty swell
#[derive(Display)]
#[ignore_extra_doc_attributes]
enum TestType {
    /// This one is okay
    Variant1,

    /// Multi
    /// line
    /// doc.
    Variant2,

    /// Multi
    /// line
    /// doc
    ///
    /// with
    /// line
    /// breaks
    Variant3,
}

// slice item 348: goblin-0.9.3 (MIT) src/mach/imports.rs:115
/// An interpreter for mach BIND opcodes.
/// Runs on prebound (non lazy) symbols (usually dylib extern consts and extern variables),
/// and lazy symbols (usually dylib functions)
pub struct BindInterpreter<'a> {
    data: &'a [u8],
    location: Range<usize>,
    lazy_location: Range<usize>,
}

// slice item 349: snafu-0.8.9 (MIT OR Apache-2.0) tests/implicit.rs:114
#[derive(Debug, Snafu)]
    #[snafu(whatever, display("{message}"))]
    struct MyOwnWhatever {
        message: String,
        #[snafu(source(from(Box<dyn std::error::Error>, Some)))]
        source: Option<Box<dyn std::error::Error>>,
        #[snafu(implicit)]
        data: ImplicitData,
    }

// slice item 350: rand-0.10.5 (MIT OR Apache-2.0) src/distr/uniform.rs:121
/// Error type returned from [`Uniform::new`] and `new_inclusive`.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum Error {
    /// `low > high`, or equal in case of exclusive range.
    EmptyRange,
    /// Input or range `high - low` is non-finite. Not relevant to integer types.
    NonFinite,
}

// slice item 351: rand-0.9.5 (MIT OR Apache-2.0) src/distr/uniform.rs:118
/// Error type returned from [`Uniform::new`] and `new_inclusive`.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum Error {
    /// `low > high`, or equal in case of exclusive range.
    EmptyRange,
    /// Input or range `high - low` is non-finite. Not relevant to integer types.
    NonFinite,
}

// slice item 352: thiserror-1.0.69 (MIT OR Apache-2.0) tests/test_display.rs:358
#[derive(Error, Debug)]
    pub enum Error {
        #[error(r#"raw brace left {{"#)]
        BraceLeft,
        #[error(r#"raw brace left 2 \x7B"#)]
        BraceLeft2,
        #[error(r#"raw brace right }}"#)]
        BraceRight,
        #[error(r#"raw brace right 2 \x7D"#)]
        BraceRight2,
    }

// slice item 353: snafu-0.8.9 (MIT OR Apache-2.0) tests/stringly_typed.rs:253
#[derive(Debug, Snafu)]
    enum Error {
        #[snafu(whatever, display("{message}"))]
        Whatever {
            #[snafu(source(from(Box<dyn std::error::Error + Send + Sync>, Some)))]
            source: Option<Box<dyn std::error::Error + Send + Sync>>,
            message: String,
        },
    }

// slice item 354: sync_wrapper-1.0.3 (Apache-2.0) src/lib.rs:187
/// `Future` which is `Sync`.
///
/// # Examples
///
/// ```
/// use sync_wrapper::{SyncWrapper, SyncFuture};
///
/// let fut = async { 1 };
/// let fut = SyncFuture::new(fut);
/// ```
#[must_use = "futures do nothing unless you `.await` or poll them"]
pub struct SyncFuture<F> {
    inner: SyncWrapper<F>
}

// slice item 355: wasmparser-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/readers/core/branch_hinting.rs:35
/// A hint for a single branch.
#[derive(Debug, Copy, Clone)]
pub struct BranchHint {
    /// The byte offset, from the start of the function's body, of where the
    /// hinted instruction lives.
    pub func_offset: u32,
    /// Whether or not the branch is hinted to be taken or not.
    pub taken: bool,
}

// slice item 356: crossbeam-queue-0.3.14 (MIT OR Apache-2.0) src/array_queue.rs:28
/// A slot in a queue.
struct Slot<T> {
    /// The current stamp.
    ///
    /// If the stamp equals the tail, this node will be next written to. If it equals head + 1,
    /// this node will be next read from.
    stamp: AtomicIndex,

    /// The value in this slot.
    value: UnsafeCell<MaybeUninit<T>>,
}

// slice item 357: snafu-0.8.9 (MIT OR Apache-2.0) tests/stringly_typed.rs:162
#[derive(Debug, Snafu)]
    enum Error {
        #[snafu(whatever, display("{}", message))]
        Whatever {
            #[snafu(source(from(Box<dyn std::error::Error>, Some)))]
            source: Option<Box<dyn std::error::Error>>,
            message: String,
            backtrace: Backtrace,
        },
    }

// slice item 358: darling_core-0.20.11 (MIT) src/options/from_variant.rs:9
#[derive(Debug, Clone)]
pub struct FromVariantOptions {
    pub base: OuterFrom,
    /// The field on the deriving struct into which the discriminant expression
    /// should be placed by the derived `FromVariant` impl.
    pub discriminant: Option<Ident>,
    pub fields: Option<Ident>,
    pub supports: Option<DataShape>,
}

// slice item 359: rustix-1.1.6 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/net/sockopt.rs:194
/// Timeout identifier for use with [`set_socket_timeout`] and
/// [`socket_timeout`].
#[derive(Debug, Clone, Copy, Eq, PartialEq, Hash)]
#[repr(u32)]
pub enum Timeout {
    /// `SO_RCVTIMEO`—Timeout for receiving.
    Recv = c::SO_RCVTIMEO as _,

    /// `SO_SNDTIMEO`—Timeout for sending.
    Send = c::SO_SNDTIMEO as _,
}

// slice item 360: rustix-0.38.44 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/net/sockopt.rs:188
/// Timeout identifier for use with [`set_socket_timeout`] and
/// [`get_socket_timeout`].
#[derive(Debug, Clone, Copy, Eq, PartialEq, Hash)]
#[repr(u32)]
pub enum Timeout {
    /// `SO_RCVTIMEO`—Timeout for receiving.
    Recv = c::SO_RCVTIMEO as _,

    /// `SO_SNDTIMEO`—Timeout for sending.
    Send = c::SO_SNDTIMEO as _,
}

// slice item 361: object-0.36.7 (Apache-2.0 OR MIT) src/common.rs:305
/// A symbol scope.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum SymbolScope {
    /// Unknown scope.
    Unknown,
    /// Symbol is visible to the compilation unit.
    Compilation,
    /// Symbol is visible to the static linkage unit.
    Linkage,
    /// Symbol is visible to dynamically linked objects.
    Dynamic,
}

// slice item 362: object-0.40.0 (Apache-2.0 OR MIT) src/common.rs:307
/// A symbol scope.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum SymbolScope {
    /// Unknown scope.
    Unknown,
    /// Symbol is visible to the compilation unit.
    Compilation,
    /// Symbol is visible to the static linkage unit.
    Linkage,
    /// Symbol is visible to dynamically linked objects.
    Dynamic,
}

// slice item 363: slog-2.8.2 (MPL-2.0 OR MIT OR Apache-2.0) src/lib.rs:2702
/// This is a workaround to be able to pass &mut Serializer, from
/// `Serializer::emit_serde` default implementation. `&Self` can't be casted to
/// `&Serializer` (without : Sized, which break object safety), but it can be
/// used as <T: Serializer>.
#[cfg(feature = "nested-values")]
struct SerializerForward<'a, T: ?Sized>(&'a mut T);

// slice item 364: ouroboros_macro-0.18.5 (MIT OR Apache-2.0) src/info_structures.rs:149
#[derive(Clone)]
pub enum ArgType {
    /// Used when the initial value of a field can be passed directly into the constructor.
    Plain(TokenStream),
    /// Used when a field requires self references and thus requires something that implements
    /// a builder function trait instead of a simple plain type.
    TraitBound(TokenStream),
}

// slice item 365: hyper-1.13.1 (MIT) src/client/conn/http1.rs:643
#[must_use = "futures do nothing unless polled"]
    #[allow(missing_debug_implementations)]
    pub struct UpgradeableConnection<T, B>
    where
        T: Read + Write + Unpin + Send + 'static,
        B: Body + 'static,
        B::Error: Into<Box<dyn StdError + Send + Sync>>,
    {
        pub(super) inner: Option<Connection<T, B>>,
    }

// slice item 366: displaydoc-0.2.7 (MIT OR Apache-2.0) tests/happy.rs:35
#[derive(Display)]
enum MixedBlockAndLineComments {
    /**
     * hello
     * block
     * comment
     */
    /// line comment
    BlockFirst,
    /// line comment
    /**
     * hello
     * block
     * comment
     */
    LineFirst,
    /**
     * block
     * comment
     */
    /**
     * block
     * comment2
     */
    DoubleBlock,
}

// slice item 367: typed-arena-2.0.2 (MIT) src/lib.rs:87
/// An arena of objects of type `T`.
///
/// ## Example
///
/// ```
/// use typed_arena::Arena;
///
/// struct Monster {
///     level: u32,
/// }
///
/// let monsters = Arena::new();
///
/// let vegeta = monsters.alloc(Monster { level: 9001 });
/// assert!(vegeta.level > 9000);
/// ```
pub struct Arena<T> {
    chunks: RefCell<ChunkList<T>>,
}

// slice item 368: arbitrary-1.5.0 (MIT OR Apache-2.0) tests/derive.rs:359
#[derive(Debug, Arbitrary)]
    struct Parcel {
        #[arbitrary(with = arbitrary_weight)]
        weight: Weight,

        #[arbitrary(default)]
        width: u8,

        #[arbitrary(value = 2 + 2)]
        length: u8,

        height: u8,

        #[arbitrary(with = |u: &mut Unstructured| u.int_in_range(0..=100))]
        price: u8,
    }

// slice item 369: slog-2.8.2 (MPL-2.0 OR MIT OR Apache-2.0) src/lib.rs:1775
/// `Drain` filtering records
///
/// Wraps another `Drain` and passes `Record`s to it, only if they satisfy a
/// given condition.
#[derive(Debug, Clone)]
#[must_use = "does nothing by itself; needs to be attached to Logger"]
pub struct Filter<D: Drain, F>(pub D, pub F)
where
    F: Fn(&Record<'_>) -> bool + 'static + maybe::Send + maybe::Sync;

// slice item 370: sysinfo-0.32.1 (MIT) src/common/system.rs:11
/// Structs containing system's information such as processes, memory and CPU.
///
/// ```
/// use sysinfo::System;
///
/// if sysinfo::IS_SUPPORTED_SYSTEM {
///     println!("System: {:?}", System::new_all());
/// } else {
///     println!("This OS isn't supported (yet?).");
/// }
/// ```
pub struct System {
    pub(crate) inner: SystemInner,
}

// slice item 371: darling-0.20.11 (MIT) examples/expr_with.rs:4
#[derive(FromDeriveInput)]
#[darling(attributes(demo))]
pub struct Receiver {
    #[darling(with = parse_expr::preserve_str_literal, map = Some)]
    example1: Option<Expr>,
    #[darling(
        // A closure can be used in lieu of a path.
        with = |m| Ok(String::from_meta(m)?.to_uppercase()),
        default
    )]
    example2: String,
}

// slice item 372: snafu-0.8.9 (MIT OR Apache-2.0) tests/multiple_attributes.rs:12
#[derive(Debug, Snafu)]
    pub(super) enum Error {
        // We'll test both of these attributes inside `#[snafu(...)]`
        #[snafu(visibility(pub(super)), display("Moo"))]
        Alpha {
            // Ensure we can have multiple field attributes as well
            #[snafu(source, backtrace)]
            cause: InnerError,
        },
    }

// slice item 373: syn-1.0.109 (MIT OR Apache-2.0) src/item.rs:1154
struct FlexibleItemType {
        vis: Visibility,
        defaultness: Option<Token![default]>,
        type_token: Token![type],
        ident: Ident,
        generics: Generics,
        colon_token: Option<Token![:]>,
        bounds: Punctuated<TypeParamBound, Token![+]>,
        ty: Option<(Token![=], Type)>,
        semi_token: Token![;],
    }

// slice item 374: syn-2.0.119 (MIT OR Apache-2.0) src/item.rs:1128
struct FlexibleItemType {
        vis: Visibility,
        defaultness: Option<Token![default]>,
        type_token: Token![type],
        ident: Ident,
        generics: Generics,
        colon_token: Option<Token![:]>,
        bounds: Punctuated<TypeParamBound, Token![+]>,
        ty: Option<(Token![=], Type)>,
        semi_token: Token![;],
    }

// slice item 375: object-0.36.7 (Apache-2.0 OR MIT) src/pe.rs:991
/// Auxiliary symbol format 3: weak externals.
///
/// Used for both `ImageSymbol` and `ImageSymbolEx` (both with padding).
// This struct has alignment 1.
#[derive(Debug, Clone, Copy)]
#[repr(C)]
pub struct ImageAuxSymbolWeak {
    /// the weak extern default symbol index
    pub weak_default_sym_index: U32Bytes<LE>,
    pub weak_search_type: U32Bytes<LE>,
}

// slice item 376: semver-1.0.28 (MIT OR Apache-2.0) src/parse.rs:7
/// Error parsing a SemVer version or version requirement.
///
/// # Example
///
/// ```
/// use semver::Version;
///
/// fn main() {
///     let err = Version::parse("1.q.r").unwrap_err();
///
///     // "unexpected character 'q' while parsing minor version number"
///     eprintln!("{}", err);
/// }
/// ```
pub struct Error {
    pub(crate) kind: ErrorKind,
}

// slice item 377: wasmparser-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/readers/core/data.rs:30
/// The kind of data segment.
#[derive(Debug, Clone)]
pub enum DataKind<'a> {
    /// The data segment is passive.
    Passive,
    /// The data segment is active.
    Active {
        /// The memory index for the data segment.
        memory_index: u32,
        /// The initialization expression for the data segment.
        offset_expr: ConstExpr<'a>,
    },
}

// slice item 378: hash32-0.3.1 (MIT OR Apache-2.0) src/lib.rs:65
/// A copy of [`core::hash::BuildHasherDefault`][0], but with a const constructor.
///
/// This will eventually be deprecated once the version in `core` becomes const-constructible
/// (presumably using `const Default`).
///
/// [0]: https://doc.rust-lang.org/core/hash/struct.BuildHasherDefault.html
pub struct BuildHasherDefault<H> {
    _marker: PhantomData<H>,
}

// slice item 379: object-0.40.0 (Apache-2.0 OR MIT) src/pe.rs:1187
/// Auxiliary symbol format 3: weak externals.
///
/// Used for both `ImageSymbol` and `ImageSymbolEx` (both with padding).
// This struct has alignment 1.
#[derive(Debug, Clone, Copy)]
#[repr(C)]
pub struct ImageAuxSymbolWeak {
    /// the weak extern default symbol index
    pub weak_default_sym_index: U32<LE>,
    pub weak_search_type: U32<LE, WeakExternSearch>,
}

// slice item 380: thiserror-1.0.69 (MIT OR Apache-2.0) tests/test_expr.rs:39
#[derive(Error, Debug)]
pub enum RustupError {
    #[error(
        "toolchain '{name}' does not contain component {component}{}",
        .suggestion
            .as_ref()
            .map_or_else(String::new, |s| format!("; did you mean '{}'?", s)),
    )]
    UnknownComponent {
        name: String,
        component: String,
        suggestion: Option<String>,
    },
}

// slice item 381: thiserror-2.0.21 (MIT OR Apache-2.0) tests/test_expr.rs:40
#[derive(Error, Debug)]
pub enum RustupError {
    #[error(
        "toolchain '{name}' does not contain component {component}{}",
        .suggestion
            .as_ref()
            .map_or_else(String::new, |s| format!("; did you mean '{}'?", s)),
    )]
    UnknownComponent {
        name: String,
        component: String,
        suggestion: Option<String>,
    },
}

// slice item 382: rusqlite-0.32.1 (MIT) src/types/mod.rs:97
/// Empty struct that can be used to fill in a query parameter as `NULL`.
///
/// ## Example
///
/// ```rust,no_run
/// # use rusqlite::{Connection, Result};
/// # use rusqlite::types::{Null};
///
/// fn insert_null(conn: &Connection) -> Result<usize> {
///     conn.execute("INSERT INTO people (name) VALUES (?1)", [Null])
/// }
/// ```
#[derive(Copy, Clone)]
pub struct Null;

// slice item 383: snafu-0.8.9 (MIT OR Apache-2.0) tests/visibility.rs:7
#[derive(Debug, Snafu)]
        #[snafu(visibility(pub(crate)))]
        pub(crate) enum Error {
            PubCrate {
                id: i32,
            },

            #[snafu(visibility(pub(in crate::outer)))]
            PubInPath {
                id: i32,
            },

            #[snafu(visibility)]
            _Private {
                id: i32,
            },
        }

// slice item 384: lsp-types-0.97.0 (MIT) src/lib.rs:1637
#[derive(Debug, Eq, PartialEq, Clone, Default, Deserialize, Serialize)]
pub struct InitializeError {
    /// Indicates whether the client execute the following retry logic:
    ///
    /// - (1) show the message provided by the ResponseError to the user
    /// - (2) user selects retry or cancel
    /// - (3) if user selected retry the initialize method is sent again.
    pub retry: bool,
}

// slice item 385: rusqlite-0.32.1 (MIT) src/hooks/mod.rs:18
/// Action Codes
#[derive(Clone, Copy, Debug, Eq, PartialEq)]
#[repr(i32)]
#[non_exhaustive]
#[allow(clippy::upper_case_acronyms)]
pub enum Action {
    /// Unsupported / unexpected action
    UNKNOWN = -1,
    /// DELETE command
    SQLITE_DELETE = ffi::SQLITE_DELETE,
    /// INSERT command
    SQLITE_INSERT = ffi::SQLITE_INSERT,
    /// UPDATE command
    SQLITE_UPDATE = ffi::SQLITE_UPDATE,
}

// slice item 386: capnp-0.20.6 (MIT) src/private/arena.rs:175
/// A wrapper around a memory segment used in building a message.
struct BuilderSegment {
    /// Pointer to the start of the segment.
    ptr: *mut u8,

    /// Total number of words the segment could potentially use. That is, all
    /// bytes from `ptr` to `ptr + (capacity * 8)` may be used in the segment.
    capacity: u32,

    /// Number of words already used in the segment.
    allocated: u32,
}

// slice item 387: cargo_metadata-0.19.2 (MIT) src/lib.rs:279
#[derive(Clone, Serialize, Deserialize, Debug, PartialEq, Eq, Hash)]
#[cfg_attr(feature = "builder", derive(Builder))]
#[non_exhaustive]
#[cfg_attr(feature = "builder", builder(pattern = "owned", setter(into)))]
/// A dependency graph
pub struct Resolve {
    /// Nodes in a dependencies graph
    pub nodes: Vec<Node>,

    /// The crate for which the metadata was read.
    pub root: Option<PackageId>,
}

// slice item 388: wasm-encoder-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/core/types.rs:350
/// Part of the function references proposal.
#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash, Ord, PartialOrd)]
pub enum HeapType {
    /// An abstract heap type; e.g., `anyref`.
    Abstract {
        /// Whether the type is shared.
        shared: bool,
        /// The actual heap type.
        ty: AbstractHeapType,
    },

    /// A concrete Wasm-defined type at the given index.
    Concrete(u32),
}

// slice item 389: bumpalo-3.20.4 (MIT OR Apache-2.0) src/collections/string.rs:2116
/// A draining iterator for `String`.
///
/// This struct is created by the [`String::drain`] method. See its
/// documentation for more information.
pub struct Drain<'a, 'bump> {
    /// Will be used as &'a mut String in the destructor
    string: *mut String<'bump>,
    /// Start of part to remove
    start: usize,
    /// End of part to remove
    end: usize,
    /// Current remaining range to remove
    iter: Chars<'a>,
}

// slice item 390: wasm-encoder-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/core/data.rs:52
/// A data segment's mode.
#[derive(Clone, Debug)]
pub enum DataSegmentMode<'a> {
    /// An active data segment.
    Active {
        /// The memory this segment applies to.
        memory_index: u32,
        /// The offset where this segment's data is initialized at.
        offset: &'a ConstExpr,
    },
    /// A passive data segment.
    ///
    /// Passive data segments are part of the bulk memory proposal.
    Passive,
}

// slice item 391: dialoguer-0.11.0 (MIT) src/edit.rs:11
/// Launches the default editor to edit a string.
///
/// ## Example
///
/// ```rust,no_run
/// use dialoguer::Editor;
///
/// if let Some(rv) = Editor::new().edit("Enter a commit message").unwrap() {
///     println!("Your message:");
///     println!("{}", rv);
/// } else {
///     println!("Abort!");
/// }
/// ```
pub struct Editor {
    editor: OsString,
    extension: String,
    require_save: bool,
    trim_newlines: bool,
}

// slice item 392: ref-cast-impl-1.0.27 (MIT OR Apache-2.0) src/lib.rs:207
struct Function {
    attrs: Vec<Attribute>,
    vis: Visibility,
    constness: Option<Token![const]>,
    asyncness: Option<Token![async]>,
    unsafety: Option<Token![unsafe]>,
    abi: Option<Abi>,
    fn_token: Token![fn],
    ident: Ident,
    generics: Generics,
    paren_token: token::Paren,
    arg: Ident,
    colon_token: Token![:],
    from_type: Type,
    arrow_token: Token![->],
    to_type: Type,
    semi_token: Token![;],
}

// slice item 393: tokio-1.54.2 (MIT) src/util/idle_notified_set.rs:54
/// Which of the two lists in the shared Lists object is this entry stored in?
///
/// If the value is `Idle`, then an entry's waker may move it to the notified
/// list. Otherwise, only the `IdleNotifiedSet` may move it.
///
/// If the value is `Neither`, then it is still possible that the entry is in
/// some third external list (this happens in `drain`).
#[derive(Copy, Clone, Eq, PartialEq)]
enum List {
    Notified,
    Idle,
    Neither,
}

// slice item 394: h2-0.4.21 (MIT) src/proto/streams/streams.rs:74
/// Fields needed to manage state related to managing the set of streams. This
/// is mostly split out to make ownership happy.
///
/// TODO: better name
#[derive(Debug)]
struct Inner {
    /// Tracks send & recv stream concurrency.
    counts: Counts,

    /// Connection level state and performs actions on streams
    actions: Actions,

    /// Stores stream state
    store: Store,

    /// The number of stream refs to this shared state.
    refs: usize,
}

// slice item 395: wasm-bindgen-macro-support-0.2.130 (MIT OR Apache-2.0) src/ast.rs:241
/// The type of a function being imported
#[cfg_attr(feature = "extra-traits", derive(Debug, PartialEq, Eq))]
#[derive(Clone)]
pub enum ImportFunctionKind {
    /// A class method
    Method {
        /// The name of the class for this method, in JS
        class: String,
        /// The type of the class for this method, in Rust
        ty: syn::Type,
        /// The kind of method this is
        kind: MethodKind,
    },
    /// A standard function
    Normal,
}

// slice item 396: lsp-types-0.97.0 (MIT) src/semantic_tokens.rs:405
#[derive(Debug, Eq, PartialEq, Clone, Deserialize, Serialize)]
#[serde(rename_all = "camelCase")]
#[serde(untagged)]
pub enum SemanticTokensFullOptions {
    Bool(bool),
    Delta {
        /// The client will send the `textDocument/semanticTokens/full/delta` request if the server provides a corresponding handler.
        /// The server supports deltas for full documents.
        #[serde(skip_serializing_if = "Option::is_none")]
        delta: Option<bool>,
    },
}

// slice item 397: similar-2.7.0 (Apache-2.0) src/algorithms/compact.rs:10
/// Performs semantic cleanup operations on a diff.
///
/// This merges similar ops together but also tries to move hunks up and
/// down the diff with the desire to connect as many hunks as possible.
/// It still needs to be combined with [`Replace`](crate::algorithms::Replace)
/// to get actual replace diff ops out.
#[derive(Debug)]
pub struct Compact<'old, 'new, Old: ?Sized, New: ?Sized, D> {
    d: D,
    ops: Vec<DiffOp>,
    old: &'old Old,
    new: &'new New,
}

// slice item 398: regex-syntax-0.8.12 (MIT OR Apache-2.0) src/ast/mod.rs:1444
/// The kind of a group.
#[derive(Clone, Debug, Eq, PartialEq)]
#[cfg_attr(feature = "arbitrary", derive(arbitrary::Arbitrary))]
pub enum GroupKind {
    /// `(a)`
    CaptureIndex(u32),
    /// `(?<name>a)` or `(?P<name>a)`
    CaptureName {
        /// True if the `?P<` syntax is used and false if the `?<` syntax is used.
        starts_with_p: bool,
        /// The capture name.
        name: CaptureName,
    },
    /// `(?:a)` and `(?i:a)`
    NonCapturing(Flags),
}

// slice item 399: zerocopy-0.8.66 (BSD-2-Clause OR Apache-2.0 OR MIT) src/doctests.rs:155
/// ```compile_fail,E0277
/// use zerocopy::*;
///
/// #[derive(FromBytes, IntoBytes, Unaligned)]
/// #[repr(transparent)]
/// struct Foo<T>(T);
///
/// const _: () = unsafe {
///     impl_or_verify!(T => TryFromBytes for Foo<T>);
///     impl_or_verify!(T => FromZeros for Foo<T>);
///     impl_or_verify!(T => FromBytes for Foo<T>);
///     impl_or_verify!(T => IntoBytes for Foo<T>);
///     impl_or_verify!(T => Unaligned for Foo<T>);
/// };
/// ```
enum InvalidImplOrVerify {}

// slice item 400: rustix-0.38.44 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/event/epoll.rs:276
/// Data associated with an [`epoll::Event`]. This can either be a 64-bit
/// integer value or a pointer which preserves pointer provenance.
#[repr(C)]
#[derive(Copy, Clone)]
pub union EventData {
    /// A 64-bit integer value.
    as_u64: u64,

    /// A `*mut c_void` which preserves pointer provenance, extended to be
    /// 64-bit so that if we read the value as a `u64` union field, we don't
    /// get uninitialized memory.
    sixty_four_bit_pointer: SixtyFourBitPointer,
}

// slice item 401: rustix-1.1.6 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/event/epoll.rs:253
/// Data associated with an [`epoll::Event`]. This can either be a 64-bit
/// integer value or a pointer which preserves pointer provenance.
#[repr(C)]
#[derive(Copy, Clone)]
pub union EventData {
    /// A 64-bit integer value.
    as_u64: u64,

    /// A `*mut c_void` which preserves pointer provenance, extended to be
    /// 64-bit so that if we read the value as a `u64` union field, we don't
    /// get uninitialized memory.
    sixty_four_bit_pointer: SixtyFourBitPointer,
}

// slice item 402: darling_core-0.20.11 (MIT) src/options/from_derive.rs:11
#[derive(Debug)]
pub struct FdiOptions {
    pub base: OuterFrom,

    /// The field on the target struct which should receive the type visibility, if any.
    pub vis: Option<Ident>,

    /// The field on the target struct which should receive the type generics, if any.
    pub generics: Option<Ident>,

    /// The field on the target struct which should receive the derive input body, if any.
    pub data: Option<ForwardedField>,

    pub supports: Option<DeriveInputShapeSet>,
}

// slice item 403: rusqlite-0.32.1 (MIT) src/vtab/mod.rs:60
/// Virtual table kind
pub enum VTabKind {
    /// Non-eponymous
    Default,
    /// [`create`](CreateVTab::create) == [`connect`](VTab::connect)
    ///
    /// See [SQLite doc](https://sqlite.org/vtab.html#eponymous_virtual_tables)
    Eponymous,
    /// No [`create`](CreateVTab::create) / [`destroy`](CreateVTab::destroy) or
    /// not used
    ///
    /// SQLite >= 3.9.0
    ///
    /// See [SQLite doc](https://sqlite.org/vtab.html#eponymous_only_virtual_tables)
    EponymousOnly,
}

// slice item 404: wasmparser-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/readers/core/types.rs:1441
/// A heap type.
#[derive(Debug, Copy, Clone, PartialEq, Eq, Hash)]
pub enum HeapType {
    /// An abstract heap type; e.g., `anyref`.
    Abstract {
        /// Whether the type is shared.
        ///
        /// Introduced in the shared-everything-threads proposal.
        shared: bool,
        /// The actual heap type.
        ty: AbstractHeapType,
    },
    /// A concrete, user-defined type.
    ///
    /// Introduced in the function-references proposal.
    Concrete(UnpackedIndex),
}

// slice item 405: arc-swap-1.9.5 (MIT OR Apache-2.0) src/debt/mod.rs:27
/// One debt slot.
///
/// It may contain an „owed“ reference count.
#[derive(Debug)]
pub(crate) struct Debt {
    /// The owed pointer (encoded), or `NONE`.
    pub(crate) ptr: AtomicUsize,
    /// Address of the storage an unconfirmed debt was taken on, or `CONFIRMED`.
    ///
    /// An unconfirmed debt may name a reused address, so writers skip other storages' unconfirmed
    /// debts. Confirmed debts carry no key, because the `ArcSwap` may move while a guard lives.
    storage: AtomicUsize,
}

// slice item 406: snafu-0.8.9 (MIT OR Apache-2.0) tests/source_attributes.rs:58
#[derive(Debug, Snafu)]
    enum Error {
        TransformationViaClosure {
            #[snafu(source(from(InnerError, |e| io::Error::new(io::ErrorKind::InvalidData, e))))]
            source: io::Error,
        },

        TransformationViaFunction {
            #[snafu(source(from(InnerError, into_io)))]
            source: io::Error,
        },

        TransformationToTraitObject {
            #[snafu(source(from(InnerError, Box::new)))]
            source: Box<dyn std::error::Error>,
        },
    }

// slice item 407: object-0.36.7 (Apache-2.0 OR MIT) src/pe.rs:1783
#[derive(Debug, Clone, Copy)]
#[repr(C)]
pub struct ImageArchiveMemberHeader {
    /// File member name - `/' terminated.
    pub name: [u8; 16],
    /// File member date - decimal.
    pub date: [u8; 12],
    /// File member user id - decimal.
    pub user_id: [u8; 6],
    /// File member group id - decimal.
    pub group_id: [u8; 6],
    /// File member mode - octal.
    pub mode: [u8; 8],
    /// File member size - decimal.
    pub size: [u8; 10],
    /// String to end header.
    pub end_header: [u8; 2],
}

// slice item 408: wasm-bindgen-macro-support-0.2.130 (MIT OR Apache-2.0) src/ast.rs:180
/// The type of item being imported
#[cfg_attr(feature = "extra-traits", derive(Debug))]
#[derive(Clone)]
pub enum ImportKind {
    /// Importing a function
    Function(ImportFunction),
    /// Importing a static value
    Static(ImportStatic),
    /// Importing a static string
    String(ImportString),
    /// Importing a type/class
    Type(ImportType),
    /// Importing a JS string enum
    Enum(StringEnum),
    /// Importing a dynamic union (with fallback variant support)
    DynamicUnion(DynamicUnion),
}

// slice item 409: crossbeam-channel-0.5.17 (MIT OR Apache-2.0) src/channel.rs:691
/// The receiving side of a channel.
///
/// # Examples
///
/// ```
/// use std::thread;
/// use std::time::Duration;
/// use crossbeam_channel::unbounded;
///
/// let (s, r) = unbounded();
///
/// thread::spawn(move || {
///     let _ = s.send(1);
///     thread::sleep(Duration::from_secs(1));
///     let _ = s.send(2);
/// });
///
/// assert_eq!(r.recv(), Ok(1)); // Received immediately.
/// assert_eq!(r.recv(), Ok(2)); // Received after 1 second.
/// ```
pub struct Receiver<T> {
    flavor: ReceiverFlavor<T>,
}

// slice item 410: winnow-0.6.26 (MIT) src/error.rs:860
/// Trace all error paths, particularly for tests
#[derive(Debug)]
#[cfg(feature = "std")]
pub enum TreeError<I, C = StrContext> {
    /// Initial error that kicked things off
    Base(TreeErrorBase<I>),
    /// Traces added to the error while walking back up the stack
    Stack {
        /// Initial error that kicked things off
        base: Box<Self>,
        /// Traces added to the error while walking back up the stack
        stack: Vec<TreeErrorFrame<I, C>>,
    },
    /// All failed branches of an `alt`
    Alt(Vec<Self>),
}

// slice item 411: winnow-0.7.15 (MIT) src/error.rs:954
/// Trace all error paths, particularly for tests
#[derive(Debug)]
#[cfg(feature = "std")]
pub enum TreeError<I, C = StrContext> {
    /// Initial error that kicked things off
    Base(TreeErrorBase<I>),
    /// Traces added to the error while walking back up the stack
    Stack {
        /// Initial error that kicked things off
        base: Box<Self>,
        /// Traces added to the error while walking back up the stack
        stack: Vec<TreeErrorFrame<I, C>>,
    },
    /// All failed branches of an `alt`
    Alt(Vec<Self>),
}

// slice item 412: wasmparser-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/validator/component.rs:180
/// Helper context used to track information about resource names for method
/// name validation.
#[derive(Default)]
struct ComponentNameContext {
    /// A map from a resource type id to an index in the `all_resource_names`
    /// set for the name of that resource.
    resource_name_map: Map<AliasableResourceId, usize>,

    /// All known resource names in this context, used to validate static method
    /// names to by ensuring that static methods' resource names are somewhere
    /// in this set.
    all_resource_names: IndexSet<String>,
}

// slice item 413: enum_dispatch-0.3.13 (MIT OR Apache-2.0) src/supported_generics.rs:3
/// Represents any single generic argument from e.g. `#[enum_dispatch(Ty<...>)]` that can be
/// supported by `enum_dispatch`.
pub enum SupportedGenericArg {
    /// A `_` type.
    Inferred,
    /// A named generic argument, e.g. `T`.
    Identifier(proc_macro2::Ident),
    /// A const generic char, e.g. `'a'`.
    ConstChar(syn::LitChar),
    /// A const generic byte, e.g. `b'a'`.
    ConstByte(syn::LitByte),
    /// A const generic integer, e.g. `9`.
    ConstInt(syn::LitInt),
    /// A const generic integer, e.g. `true`.
    ConstBool(syn::LitBool),
}

// slice item 414: rustix-0.38.44 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/thread/futex.rs:193
/// `FUTEX_OP_CMP_*` operations for use with [`wake_op`].
#[derive(Debug, Copy, Clone, Eq, PartialEq)]
#[repr(u32)]
pub enum WakeOpCmp {
    /// `FUTEX_OP_CMP_EQ`: `if oldval == cmparg { wake(); }`
    Eq = 0,
    /// `FUTEX_OP_CMP_EQ`: `if oldval != cmparg { wake(); }`
    Ne = 1,
    /// `FUTEX_OP_CMP_EQ`: `if oldval < cmparg { wake(); }`
    Lt = 2,
    /// `FUTEX_OP_CMP_EQ`: `if oldval <= cmparg { wake(); }`
    Le = 3,
    /// `FUTEX_OP_CMP_EQ`: `if oldval > cmparg { wake(); }`
    Gt = 4,
    /// `FUTEX_OP_CMP_EQ`: `if oldval >= cmparg { wake(); }`
    Ge = 5,
}

// slice item 415: rustix-1.1.6 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/thread/futex.rs:188
/// `FUTEX_OP_CMP_*` operations for use with [`wake_op`].
#[derive(Debug, Copy, Clone, Eq, PartialEq)]
#[repr(u32)]
pub enum WakeOpCmp {
    /// `FUTEX_OP_CMP_EQ`: `if oldval == cmparg { wake(); }`
    Eq = 0,
    /// `FUTEX_OP_CMP_EQ`: `if oldval != cmparg { wake(); }`
    Ne = 1,
    /// `FUTEX_OP_CMP_EQ`: `if oldval < cmparg { wake(); }`
    Lt = 2,
    /// `FUTEX_OP_CMP_EQ`: `if oldval <= cmparg { wake(); }`
    Le = 3,
    /// `FUTEX_OP_CMP_EQ`: `if oldval > cmparg { wake(); }`
    Gt = 4,
    /// `FUTEX_OP_CMP_EQ`: `if oldval >= cmparg { wake(); }`
    Ge = 5,
}

// slice item 416: tokio-util-0.7.20 (MIT) src/task/join_queue.rs:13
/// A FIFO queue for of tasks spawned on a Tokio runtime.
///
/// A [`JoinQueue`] can be used to await the completion of the tasks in FIFO
/// order. That is, if tasks are spawned in the order A, B, C, then
/// awaiting the next completed task will always return A first, then B,
/// then C, regardless of the order in which the tasks actually complete.
///
/// All of the tasks must have the same return type `T`.
///
/// When the [`JoinQueue`] is dropped, all tasks in the [`JoinQueue`] are
/// immediately aborted.
pub struct JoinQueue<T>(VecDeque<AbortOnDropHandle<T>>);

// slice item 417: hex-0.4.3 (MIT OR Apache-2.0) src/error.rs:3
/// The error type for decoding a hex string into `Vec<u8>` or `[u8; N]`.
#[derive(Debug, Clone, Copy, PartialEq)]
pub enum FromHexError {
    /// An invalid character was found. Valid ones are: `0...9`, `a...f`
    /// or `A...F`.
    InvalidHexCharacter { c: char, index: usize },

    /// A hex string's length needs to be even, as two digits correspond to
    /// one byte.
    OddLength,

    /// If the hex string is decoded into a fixed sized container, such as an
    /// array, the hex string's length * 2 has to match the container's
    /// length.
    InvalidStringLength,
}

// slice item 418: darling-0.20.11 (MIT) tests/compile-fail/with_closure_capture.rs:3
#[derive(FromDeriveInput)]
#[darling(attributes(demo))]
pub struct Receiver {
    example1: String,
    #[darling(
        // This should fail because `example1` is a local that's been captured
        // from the `FromDeriveInput` impl. That's disallowed because exposing
        // those internals would make any change to the derived method body a
        // potentially-breaking change.
        with = |m| Ok(
            String::from_meta(m)?.to_uppercase()
            + example1.1.as_ref().map(|s| s.as_str()).unwrap_or("")
        ),
        default
    )]
    example2: String,
}

// slice item 419: pin-project-1.2.0 (Apache-2.0 OR MIT) tests/pin_project.rs:791
#[pin_project(project = EnumProj, project_ref = EnumProjRef, project_replace = EnumProjOwn)]
    enum Enum {
        Struct {
            _f1: Box<Self>,
            _f2: Box<<Self as Trait>::Assoc>,
            _f3: Box<mac!(Self)>,
            _f4: [(); Self::ASSOC],
            _f5: [(); Self::assoc()],
            _f6: [(); mac!(Self::assoc())],
        },
        Tuple(
            Box<Self>,
            Box<<Self as Trait>::Assoc>,
            Box<mac!(Self)>,
            [(); Self::ASSOC],
            [(); Self::assoc()],
            [(); mac!(Self::assoc())],
        ),
    }

// slice item 420: tracing-0.1.45 (MIT) src/span.rs:392
/// An owned version of [`Entered`], a guard representing a span which has been
/// entered and is currently executing.
///
/// When the guard is dropped, the span will be exited.
///
/// This is returned by the [`Span::entered`] function.
///
/// [`Span::entered`]: super::Span::entered()
#[derive(Debug)]
#[must_use = "once a span has been entered, it should be exited"]
pub struct EnteredSpan {
    span: Span,

    /// ```compile_fail
    /// use tracing::span::*;
    /// trait AssertSend: Send {}
    ///
    /// impl AssertSend for EnteredSpan {}
    /// ```
    _not_send: PhantomNotSend,
}

// slice item 421: cargo_metadata-0.19.2 (MIT) src/lib.rs:326
#[derive(Clone, Serialize, Deserialize, Debug, PartialEq, Eq, Hash)]
#[cfg_attr(feature = "builder", derive(Builder))]
#[non_exhaustive]
#[cfg_attr(feature = "builder", builder(pattern = "owned", setter(into)))]
/// A dependency in a node
pub struct NodeDep {
    /// The name of the dependency's library target.
    /// If the crate was renamed, it is the new name.
    pub name: String,
    /// Package ID (opaque unique identifier)
    pub pkg: PackageId,
    /// The kinds of dependencies.
    ///
    /// This field was added in Rust 1.41.
    #[serde(default)]
    pub dep_kinds: Vec<DepKindInfo>,
}

// slice item 422: regex-syntax-0.8.12 (MIT OR Apache-2.0) src/utf8.rs:89
/// Utf8Sequence represents a sequence of byte ranges.
///
/// To match a Utf8Sequence, a candidate byte sequence must match each
/// successive range.
///
/// For example, if there are two ranges, `[C2-DF][80-BF]`, then the byte
/// sequence `\xDD\x61` would not match because `0x61 < 0x80`.
#[derive(Copy, Clone, Eq, PartialEq, PartialOrd, Ord)]
pub enum Utf8Sequence {
    /// One byte range.
    One(Utf8Range),
    /// Two successive byte ranges.
    Two([Utf8Range; 2]),
    /// Three successive byte ranges.
    Three([Utf8Range; 3]),
    /// Four successive byte ranges.
    Four([Utf8Range; 4]),
}

// slice item 423: tokio-1.54.2 (MIT) src/runtime/time_alt/wheel/mod.rs:10
/// Hashed timing wheel implementation.
///
/// See [`Driver`] documentation for some implementation notes.
///
/// [`Driver`]: crate::runtime::time::Driver
#[derive(Debug)]
pub(crate) struct Wheel {
    /// The number of milliseconds elapsed since the wheel started.
    elapsed: u64,

    /// Timer wheel.
    ///
    /// Levels:
    ///
    /// * 1 ms slots / 64 ms range
    /// * 64 ms slots / ~ 4 sec range
    /// * ~ 4 sec slots / ~ 4 min range
    /// * ~ 4 min slots / ~ 4 hr range
    /// * ~ 4 hr slots / ~ 12 day range
    /// * ~ 12 day slots / ~ 2 yr range
    levels: Box<[Level; NUM_LEVELS]>,
}

// slice item 424: quick-xml-0.37.5 (MIT) src/utils.rs:47
/// A version of [`Cow`] that can borrow from two different buffers, one of them
/// is a deserializer input.
///
/// # Lifetimes
///
/// - `'i`: lifetime of the data that deserializer borrow from the parsed input
/// - `'s`: lifetime of the data that owned by a deserializer
pub enum CowRef<'i, 's, B>
where
    B: ToOwned + ?Sized,
{
    /// An input borrowed from the parsed data
    Input(&'i B),
    /// An input borrowed from the buffer owned by another deserializer
    Slice(&'s B),
    /// An input taken from an external deserializer, owned by that deserializer
    Owned(<B as ToOwned>::Owned),
}

// slice item 425: regex-syntax-0.8.12 (MIT OR Apache-2.0) src/ast/mod.rs:1111
/// A character class set.
///
/// This type corresponds to the internal structure of a bracketed character
/// class. That is, every bracketed character is one of two types: a union of
/// items (literals, ranges, other bracketed classes) or a tree of binary set
/// operations.
#[derive(Clone, Debug, Eq, PartialEq)]
#[cfg_attr(feature = "arbitrary", derive(arbitrary::Arbitrary))]
pub enum ClassSet {
    /// An item, which can be a single literal, range, nested character class
    /// or a union of items.
    Item(ClassSetItem),
    /// A single binary operation (i.e., &&, -- or ~~).
    BinaryOp(ClassSetBinaryOp),
}

// slice item 426: kurbo-0.11.3 (Apache-2.0 OR MIT) src/circle.rs:196
/// A segment of a circle.
///
/// If `inner_radius > 0`, then the shape will be a doughnut segment.
#[derive(Clone, Copy, Debug, PartialEq)]
#[cfg_attr(feature = "schemars", derive(schemars::JsonSchema))]
#[cfg_attr(feature = "serde", derive(serde::Serialize, serde::Deserialize))]
pub struct CircleSegment {
    /// The center.
    pub center: Point,
    /// The outer radius.
    pub outer_radius: f64,
    /// The inner radius.
    pub inner_radius: f64,
    /// The angle to start drawing the segment (in radians).
    pub start_angle: f64,
    /// The arc length of the segment (in radians).
    pub sweep_angle: f64,
}

// slice item 427: toml-0.8.23 (MIT OR Apache-2.0) src/de.rs:188
/// Deserialization TOML [value][crate::Value]
///
/// # Example
///
/// ```
/// use serde::Deserialize;
///
/// #[derive(Deserialize)]
/// struct Config {
///     title: String,
///     owner: Owner,
/// }
///
/// #[derive(Deserialize)]
/// struct Owner {
///     name: String,
/// }
///
/// let config = Config::deserialize(toml::de::ValueDeserializer::new(
///     r#"{ title = 'TOML Example', owner = { name = 'Lisa' } }"#
/// )).unwrap();
///
/// assert_eq!(config.title, "TOML Example");
/// assert_eq!(config.owner.name, "Lisa");
/// ```
#[cfg(feature = "parse")]
pub struct ValueDeserializer<'a> {
    input: &'a str,
}

// slice item 428: r-efi-7.2.0 (MIT OR Apache-2.0 OR LGPL-2.1-or-later) src/protocols/tcp4.rs:69
#[repr(C)]
#[derive(Clone, Copy, Debug)]
pub struct r#Option {
    pub receive_buffer_size: u32,
    pub send_buffer_size: u32,
    pub max_syn_back_log: u32,
    pub connection_timeout: u32,
    pub data_retries: u32,
    pub fin_timeout: u32,
    pub time_wait_timeout: u32,
    pub keep_alive_probes: u32,
    pub keep_alive_time: u32,
    pub keep_alive_interval: u32,
    pub enable_nagle: crate::base::Boolean,
    pub enable_time_stamp: crate::base::Boolean,
    pub enable_window_scaling: crate::base::Boolean,
    pub enable_selective_ack: crate::base::Boolean,
    pub enable_path_mtu_discovery: crate::base::Boolean,
}

// slice item 429: quick-xml-0.37.5 (MIT) src/writer.rs:592
#[derive(Clone)]
pub(crate) struct Indentation {
    /// todo: this is an awkward fit as it has no impact on indentation logic, but it is
    /// only applicable when an indentation exists. Potentially refactor later
    should_line_break: bool,
    /// The character code to be used for indentations (e.g. ` ` or `\t`)
    indent_char: u8,
    /// How many instances of the indent character ought to be used for each level of indentation
    indent_size: usize,
    /// Used as a cache for the bytes used for indentation
    indents: Vec<u8>,
    /// The current amount of indentation
    current_indent_len: usize,
}

// slice item 430: gimli-0.31.1 (MIT OR Apache-2.0) src/write/mod.rs:266
/// An address.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum Address {
    /// A fixed address that does not require relocation.
    Constant(u64),
    /// An address that is relative to a symbol which may be relocated.
    Symbol {
        /// The symbol that the address is relative to.
        ///
        /// The meaning of this value is decided by the writer, but
        /// will typically be an index into a symbol table.
        symbol: usize,
        /// The offset of the address relative to the symbol.
        ///
        /// This will typically be used as the addend in a relocation.
        addend: i64,
    },
}

// slice item 431: gimli-0.34.1 (MIT OR Apache-2.0) src/write/mod.rs:287
/// An address.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
pub enum Address {
    /// A fixed address that does not require relocation.
    Constant(u64),
    /// An address that is relative to a symbol which may be relocated.
    Symbol {
        /// The symbol that the address is relative to.
        ///
        /// The meaning of this value is decided by the writer, but
        /// will typically be an index into a symbol table.
        symbol: usize,
        /// The offset of the address relative to the symbol.
        ///
        /// This will typically be used as the addend in a relocation.
        addend: i64,
    },
}

// slice item 432: wasm-bindgen-0.2.130 (MIT OR Apache-2.0) src/lib.rs:1479
/// Wrapper type for imported statics.
///
/// This type is used whenever a `static` is imported from a JS module, for
/// example this import:
///
/// ```ignore
/// #[wasm_bindgen]
/// extern "C" {
///     #[wasm_bindgen(thread_local_v2)]
///     static console: JsValue;
/// }
/// ```
///
/// will generate in Rust a value that looks like:
///
/// ```ignore
/// static console: JsThreadLocal<JsValue> = ...;
/// ```
pub struct JsThreadLocal<T: 'static> {
    #[doc(hidden)]
    #[cfg(not(target_feature = "atomics"))]
    pub __inner: &'static __rt::LazyCell<T>,
    #[doc(hidden)]
    #[cfg(target_feature = "atomics")]
    pub __inner: fn() -> *const T,
}

// slice item 433: pest-2.9.7 (MIT OR Apache-2.0) src/parser_state.rs:61
/// The current atomicity of a [`ParserState`].
///
/// [`ParserState`]: struct.ParserState.html
#[derive(Clone, Copy, Debug, Eq, PartialEq)]
pub enum Atomicity {
    /// prevents implicit whitespace: inside an atomic rule,
    /// the tilde ~ means "immediately followed by",
    /// and repetition operators (asterisk * and plus sign +)
    /// have no implicit separation. In addition, all other rules
    /// called from an atomic rule are also treated as atomic.
    /// (interior matching rules are silent)
    Atomic,
    /// The same as atomic, but inner tokens are produced as normal.
    CompoundAtomic,
    /// implicit whitespace is enabled
    NonAtomic,
}

// slice item 434: ident_case-1.0.1 (MIT/Apache-2.0) src/lib.rs:30
/// A casing rule for renaming Rust identifiers.
#[derive(Debug, PartialEq, Eq, Clone, Copy)]
pub enum RenameRule {
    /// No-op rename rule.
    None,
    /// Rename direct children to "lowercase" style.
    LowerCase,
    /// Rename direct children to "PascalCase" style, as typically used for enum variants.
    PascalCase,
    /// Rename direct children to "camelCase" style.
    CamelCase,
    /// Rename direct children to "snake_case" style, as commonly used for fields.
    SnakeCase,
    /// Rename direct children to "SCREAMING_SNAKE_CASE" style, as commonly used for constants.
    ScreamingSnakeCase,
    /// Rename direct children to "kebab-case" style.
    KebabCase,
}

// slice item 435: windows-sys-0.52.0 (MIT OR Apache-2.0) src/Windows/Wdk/System/SystemServices/mod.rs:19299
#[repr(C)]
pub struct WHEA_X64_REGISTER_STATE {
    pub Rax: u64,
    pub Rbx: u64,
    pub Rcx: u64,
    pub Rdx: u64,
    pub Rsi: u64,
    pub Rdi: u64,
    pub Rbp: u64,
    pub Rsp: u64,
    pub R8: u64,
    pub R9: u64,
    pub R10: u64,
    pub R11: u64,
    pub R12: u64,
    pub R13: u64,
    pub R14: u64,
    pub R15: u64,
    pub Cs: u16,
    pub Ds: u16,
    pub Ss: u16,
    pub Es: u16,
    pub Fs: u16,
    pub Gs: u16,
    pub Reserved: u32,
    pub Rflags: u64,
    pub Eip: u64,
    pub Cr0: u64,
    pub Cr1: u64,
    pub Cr2: u64,
    pub Cr3: u64,
    pub Cr4: u64,
    pub Cr8: u64,
    pub Gdtr: WHEA128A,
    pub Idtr: WHEA128A,
    pub Ldtr: u16,
    pub Tr: u16,
}

// slice item 436: object-0.40.0 (Apache-2.0 OR MIT) src/common.rs:4
/// A CPU architecture.
#[allow(missing_docs)]
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
#[non_exhaustive]
pub enum Architecture {
    Unknown,
    Aarch64,
    #[allow(non_camel_case_types)]
    Aarch64_Ilp32,
    Alpha,
    Arm,
    Avr,
    Bpf,
    Csky,
    E2K32,
    E2K64,
    I386,
    X86_64,
    #[allow(non_camel_case_types)]
    X86_64_X32,
    Hexagon,
    Hppa,
    Ia64,
    LoongArch32,
    LoongArch64,
    M68k,
    Mips,
    Mips64,
    #[allow(non_camel_case_types)]
    Mips64_N32,
    Msp430,
    PowerPc,
    PowerPc64,
    Riscv32,
    Riscv64,
    S390x,
    Sbf,
    Sharc,
    Sparc,
    Sparc32Plus,
    Sparc64,
    SuperH,
    Wasm32,
    Wasm64,
    Xtensa,
}

// slice item 437: owo-colors-4.4.2 (MIT) src/styled_list.rs:46
/// A collection of [`Styled`] items that are displayed in such a way as to minimize the amount of characters
/// that are written when displayed.
///
/// ```rust
/// use owo_colors::{Style, Styled, StyledList};
///
/// let styled_items = [
///     Style::new().red().style("Hello "),
///     Style::new().green().style("World"),
///  ];
///
/// // 29 characters
/// let normal_length = styled_items.iter().map(|item| format!("{}", item).len()).sum::<usize>();
/// // 25 characters
/// let styled_length = format!("{}", StyledList::from(styled_items)).len();
///
/// assert!(styled_length < normal_length);
/// ```
pub struct StyledList<T, U>(pub T, PhantomData<fn(U)>)
where
    T: AsRef<[U]>,
    U: IsStyled;

// slice item 438: windows-sys-0.59.0 (MIT OR Apache-2.0) src/Windows/Wdk/System/SystemServices/mod.rs:12719
#[repr(C)]
#[derive(Clone, Copy)]
pub struct WHEA_X64_REGISTER_STATE {
    pub Rax: u64,
    pub Rbx: u64,
    pub Rcx: u64,
    pub Rdx: u64,
    pub Rsi: u64,
    pub Rdi: u64,
    pub Rbp: u64,
    pub Rsp: u64,
    pub R8: u64,
    pub R9: u64,
    pub R10: u64,
    pub R11: u64,
    pub R12: u64,
    pub R13: u64,
    pub R14: u64,
    pub R15: u64,
    pub Cs: u16,
    pub Ds: u16,
    pub Ss: u16,
    pub Es: u16,
    pub Fs: u16,
    pub Gs: u16,
    pub Reserved: u32,
    pub Rflags: u64,
    pub Eip: u64,
    pub Cr0: u64,
    pub Cr1: u64,
    pub Cr2: u64,
    pub Cr3: u64,
    pub Cr4: u64,
    pub Cr8: u64,
    pub Gdtr: WHEA128A,
    pub Idtr: WHEA128A,
    pub Ldtr: u16,
    pub Tr: u16,
}

// slice item 439: comfy-table-7.2.2 (MIT) src/cell.rs:5
/// A stylable table cell with content.
#[derive(Clone, Debug, PartialEq, Eq, Hash)]
pub struct Cell {
    /// The content is a list of strings.\
    /// This is done to make working with newlines more easily.\
    /// When creating a new [Cell], the given content is split by newline.
    pub(crate) content: Vec<String>,
    /// The delimiter which is used to split the text into consistent pieces.\
    /// The default is ` `.
    pub(crate) delimiter: Option<char>,
    pub(crate) alignment: Option<CellAlignment>,
    #[cfg(feature = "tty")]
    pub(crate) fg: Option<Color>,
    #[cfg(feature = "tty")]
    pub(crate) bg: Option<Color>,
    #[cfg(feature = "tty")]
    pub(crate) attributes: Vec<Attribute>,
}

// slice item 440: regex-syntax-0.8.12 (MIT OR Apache-2.0) src/error.rs:49
/// A helper type for formatting nice error messages.
///
/// This type is responsible for reporting regex parse errors in a nice human
/// readable format. Most of its complexity is from interspersing notational
/// markers pointing out the position where an error occurred.
#[derive(Debug)]
pub struct Formatter<'e, E> {
    /// The original regex pattern in which the error occurred.
    pattern: &'e str,
    /// The error kind. It must impl fmt::Display.
    err: &'e E,
    /// The primary span of the error.
    span: &'e ast::Span,
    /// An auxiliary and optional span, in case the error needs to point to
    /// two locations (e.g., when reporting a duplicate capture group name).
    aux_span: Option<&'e ast::Span>,
}

// slice item 441: wasm-bindgen-macro-support-0.2.130 (MIT OR Apache-2.0) src/ast.rs:298
/// The type of a static being imported
#[cfg_attr(feature = "extra-traits", derive(Debug, PartialEq, Eq))]
#[derive(Clone)]
pub struct ImportStatic {
    /// The visibility of this static in Rust
    pub vis: syn::Visibility,
    /// The type of static being imported
    pub ty: syn::Type,
    /// The name of the shim function used to access this static
    pub shim: Ident,
    /// The name of this static on the Rust side
    pub rust_name: Ident,
    /// The name of this static on the JS side
    pub js_name: String,
    /// The custom attributes to apply to this static
    pub attrs: Vec<syn::Attribute>,
    /// Path to wasm_bindgen
    pub wasm_bindgen: Path,
    /// Version of `thread_local`, if any.
    pub thread_local: Option<ThreadLocal>,
}

// slice item 442: tokio-1.54.2 (MIT) src/runtime/time/wheel/mod.rs:13
/// Timing wheel implementation.
///
/// This type provides the hashed timing wheel implementation that backs
/// [`Driver`].
///
/// See [`Driver`] documentation for some implementation notes.
///
/// [`Driver`]: crate::runtime::time::Driver
#[derive(Debug)]
pub(crate) struct Wheel {
    /// The number of milliseconds elapsed since the wheel started.
    elapsed: u64,

    /// Timer wheel.
    ///
    /// Levels:
    ///
    /// * 1 ms slots / 64 ms range
    /// * 64 ms slots / ~ 4 sec range
    /// * ~ 4 sec slots / ~ 4 min range
    /// * ~ 4 min slots / ~ 4 hr range
    /// * ~ 4 hr slots / ~ 12 day range
    /// * ~ 12 day slots / ~ 2 yr range
    levels: Box<[Level; NUM_LEVELS]>,

    /// Entries queued for firing
    pending: LinkedList<TimerShared>,
}

// slice item 443: h2-0.4.21 (MIT) src/proto/streams/streams.rs:18
#[derive(Debug)]
pub(crate) struct Streams<B, P>
where
    P: Peer,
{
    /// Holds most of the connection and stream related state for processing
    /// HTTP/2 frames associated with streams.
    inner: Arc<Mutex<Inner>>,

    /// This is the queue of frames to be written to the wire. This is split out
    /// to avoid requiring a `B` generic on all public API types even if `B` is
    /// not technically required.
    ///
    /// Currently, splitting this out requires a second `Arc` + `Mutex`.
    /// However, it should be possible to avoid this duplication with a little
    /// bit of unsafe code. This optimization has been postponed until it has
    /// been shown to be necessary.
    send_buffer: Arc<SendBuffer<B>>,

    _p: ::std::marker::PhantomData<P>,
}

// slice item 444: rayon-1.12.0 (MIT OR Apache-2.0) src/range.rs:23
/// Parallel iterator over a range, implemented for all integer types and `char`.
///
/// **Note:** The `zip` operation requires `IndexedParallelIterator`
/// which is not implemented for `u64`, `i64`, `u128`, or `i128`.
///
/// ```
/// use rayon::prelude::*;
///
/// let p = (0..25usize).into_par_iter()
///                   .zip(0..25usize)
///                   .filter(|&(x, y)| x % 5 == 0 || y % 5 == 0)
///                   .map(|(x, y)| x * y)
///                   .sum::<usize>();
///
/// let s = (0..25usize).zip(0..25)
///                   .filter(|&(x, y)| x % 5 == 0 || y % 5 == 0)
///                   .map(|(x, y)| x * y)
///                   .sum();
///
/// assert_eq!(p, s);
/// ```
#[derive(Debug, Clone)]
pub struct Iter<T> {
    range: Range<T>,
}

// slice item 445: spin-0.9.9 (MIT) src/barrier.rs:19
/// A primitive that synchronizes the execution of multiple threads.
///
/// # Example
///
/// ```
/// use spin;
/// use std::sync::Arc;
/// use std::thread;
///
/// let mut handles = Vec::with_capacity(10);
/// let barrier = Arc::new(spin::Barrier::new(10));
/// for _ in 0..10 {
///     let c = barrier.clone();
///     // The same messages will be printed together.
///     // You will NOT see any interleaving.
///     handles.push(thread::spawn(move|| {
///         println!("before wait");
///         c.wait();
///         println!("after wait");
///     }));
/// }
/// // Wait for other threads to finish.
/// for handle in handles {
///     handle.join().unwrap();
/// }
/// ```
pub struct Barrier<R = Spin> {
    lock: Mutex<BarrierState, R>,
    num_threads: usize,
}

// slice item 446: roxmltree-0.20.0 (MIT OR Apache-2.0) src/tokenizer.rs:149
pub enum Token<'input> {
    // <?target content?>
    ProcessingInstruction(&'input str, Option<&'input str>, Range<usize>),

    // <!-- text -->
    Comment(&'input str, Range<usize>),

    // <!ENTITY ns_extend "http://test.com">
    EntityDeclaration(&'input str, StrSpan<'input>),

    // <ns:elem
    ElementStart(&'input str, &'input str, usize),

    // ns:attr="value"
    Attribute(Range<usize>, u16, u8, &'input str, &'input str, StrSpan<'input>),

    ElementEnd(ElementEnd<'input>, Range<usize>),

    // Contains text between elements including whitespaces.
    // Basically everything between `>` and `<`.
    // Except `]]>`, which is not allowed and will lead to an error.
    Text(&'input str, Range<usize>),

    // <![CDATA[text]]>
    Cdata(&'input str, Range<usize>),
}

// slice item 447: nom-7.1.3 (MIT) src/error.rs:362
/// Indicates which parser returned an error
#[rustfmt::skip]
#[derive(Debug,PartialEq,Eq,Hash,Clone,Copy)]
#[allow(deprecated,missing_docs)]
pub enum ErrorKind {
  Tag,
  MapRes,
  MapOpt,
  Alt,
  IsNot,
  IsA,
  SeparatedList,
  SeparatedNonEmptyList,
  Many0,
  Many1,
  ManyTill,
  Count,
  TakeUntil,
  LengthValue,
  TagClosure,
  Alpha,
  Digit,
  HexDigit,
  OctDigit,
  AlphaNumeric,
  Space,
  MultiSpace,
  LengthValueFn,
  Eof,
  Switch,
  TagBits,
  OneOf,
  NoneOf,
  Char,
  CrLf,
  RegexpMatch,
  RegexpMatches,
  RegexpFind,
  RegexpCapture,
  RegexpCaptures,
  TakeWhile1,
  Complete,
  Fix,
  Escaped,
  EscapedTransform,
  NonEmpty,
  ManyMN,
  Not,
  Permutation,
  Verify,
  TakeTill1,
  TakeWhileMN,
  TooLarge,
  Many0Count,
  Many1Count,
  Float,
  Satisfy,
  Fail,
}

// slice item 448: rayon-1.12.0 (MIT OR Apache-2.0) src/range_inclusive.rs:23
/// Parallel iterator over an inclusive range, implemented for all integer types and `char`.
///
/// **Note:** The `zip` operation requires `IndexedParallelIterator`
/// which is only implemented for `u8`, `i8`, `u16`, `i16`, and `char`.
///
/// ```
/// use rayon::prelude::*;
///
/// let p = (0..=25u16).into_par_iter()
///                   .zip(0..=25u16)
///                   .filter(|&(x, y)| x % 5 == 0 || y % 5 == 0)
///                   .map(|(x, y)| x * y)
///                   .sum::<u16>();
///
/// let s = (0..=25u16).zip(0..=25u16)
///                   .filter(|&(x, y)| x % 5 == 0 || y % 5 == 0)
///                   .map(|(x, y)| x * y)
///                   .sum();
///
/// assert_eq!(p, s);
/// ```
#[derive(Debug, Clone)]
pub struct Iter<T> {
    range: RangeInclusive<T>,
}

// slice item 449: tracing-subscriber-0.3.24 (MIT) src/filter/filter_fn.rs:8
/// A filter implemented by a closure or function pointer that
/// determines whether a given span or event is enabled, based on its
/// [`Metadata`].
///
/// This type can be used for both [per-layer filtering][plf] (using its
/// [`Filter`] implementation) and [global filtering][global] (using its
/// [`Layer`] implementation).
///
/// See the [documentation on filtering with layers][filtering] for details.
///
/// [`Metadata`]: tracing_core::Metadata
/// [`Filter`]: crate::layer::Filter
/// [`Layer`]: crate::layer::Layer
/// [plf]: crate::layer#per-layer-filtering
/// [global]: crate::layer#global-filtering
/// [filtering]: crate::layer#filtering-with-layers
#[derive(Clone)]
pub struct FilterFn<F = fn(&Metadata<'_>) -> bool> {
    enabled: F,
    max_level_hint: Option<LevelFilter>,
}

// slice item 450: rustix-0.38.44 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/backend/linux_raw/fs/types.rs:622
/// `LOCK_*` constants for use with [`flock`] and [`fcntl_lock`].
///
/// [`flock`]: crate::fs::flock
/// [`fcntl_lock`]: crate::fs::fcntl_lock
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum FlockOperation {
    /// `LOCK_SH`
    LockShared = linux_raw_sys::general::LOCK_SH,
    /// `LOCK_EX`
    LockExclusive = linux_raw_sys::general::LOCK_EX,
    /// `LOCK_UN`
    Unlock = linux_raw_sys::general::LOCK_UN,
    /// `LOCK_SH | LOCK_NB`
    NonBlockingLockShared = linux_raw_sys::general::LOCK_SH | linux_raw_sys::general::LOCK_NB,
    /// `LOCK_EX | LOCK_NB`
    NonBlockingLockExclusive = linux_raw_sys::general::LOCK_EX | linux_raw_sys::general::LOCK_NB,
    /// `LOCK_UN | LOCK_NB`
    NonBlockingUnlock = linux_raw_sys::general::LOCK_UN | linux_raw_sys::general::LOCK_NB,
}

// slice item 451: rustix-1.1.6 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/backend/linux_raw/fs/types.rs:579
/// `LOCK_*` constants for use with [`flock`] and [`fcntl_lock`].
///
/// [`flock`]: crate::fs::flock
/// [`fcntl_lock`]: crate::fs::fcntl_lock
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
pub enum FlockOperation {
    /// `LOCK_SH`
    LockShared = linux_raw_sys::general::LOCK_SH,
    /// `LOCK_EX`
    LockExclusive = linux_raw_sys::general::LOCK_EX,
    /// `LOCK_UN`
    Unlock = linux_raw_sys::general::LOCK_UN,
    /// `LOCK_SH | LOCK_NB`
    NonBlockingLockShared = linux_raw_sys::general::LOCK_SH | linux_raw_sys::general::LOCK_NB,
    /// `LOCK_EX | LOCK_NB`
    NonBlockingLockExclusive = linux_raw_sys::general::LOCK_EX | linux_raw_sys::general::LOCK_NB,
    /// `LOCK_UN | LOCK_NB`
    NonBlockingUnlock = linux_raw_sys::general::LOCK_UN | linux_raw_sys::general::LOCK_NB,
}

// slice item 452: darling_core-0.20.11 (MIT) src/usage/options.rs:1
/// The goal of tracing generic parameter usage.
///
/// Not all uses of type parameters imply a need to add bounds to a generated trait impl.
/// For example, a field of type `<Vec<T> as a::b::Trait>::Associated` does not need a
/// `where T: Serialize` bound in `serde`.
/// However, a proc macro that is attempting to generate a helper struct _would_ need to
/// know about this usage, or else the generated code would reference an unknown type `T`
/// and fail to compile.
#[derive(Debug, Copy, Clone, PartialEq, Eq)]
pub enum Purpose {
    /// The tracing is being used to generate an `impl` block.
    ///
    /// Uses such as `syn::TypePath.qself` will _not_ be returned.
    BoundImpl,
    /// The tracing is being used to generate a new struct or enum.
    ///
    /// All uses will be returned.
    Declare,
}

// slice item 453: thiserror-1.0.69 (MIT OR Apache-2.0) tests/test_expr.rs:9
#[derive(Error, Debug)]
pub enum CompilerError {
    #[error("cannot shift {} by {maximum} or more bits (got {current})", if *.is_left { "left" } else { "right" })]
    TooManyShiftBits {
        is_left: bool,
        maximum: u64,
        current: u64,
    },

    #[error("#error {}", (.0).iter().copied().collect::<Vec<_>>().join(" "))]
    User(Vec<&'static str>),

    #[error("overflow while parsing {}integer literal",
        if let Some(signed) = .is_signed {
            if *signed { "signed "} else { "unsigned "}
        } else {
            ""
        }
    )]
    IntegerOverflow { is_signed: Option<bool> },

    #[error("overflow while parsing {}integer literal", match .is_signed {
        Some(true) => "signed ",
        Some(false) => "unsigned ",
        None => "",
    })]
    IntegerOverflow2 { is_signed: Option<bool> },
}

// slice item 454: thiserror-2.0.21 (MIT OR Apache-2.0) tests/test_expr.rs:10
#[derive(Error, Debug)]
pub enum CompilerError {
    #[error("cannot shift {} by {maximum} or more bits (got {current})", if *.is_left { "left" } else { "right" })]
    TooManyShiftBits {
        is_left: bool,
        maximum: u64,
        current: u64,
    },

    #[error("#error {}", (.0).iter().copied().collect::<Vec<_>>().join(" "))]
    User(Vec<&'static str>),

    #[error("overflow while parsing {}integer literal",
        if let Some(signed) = .is_signed {
            if *signed { "signed "} else { "unsigned "}
        } else {
            ""
        }
    )]
    IntegerOverflow { is_signed: Option<bool> },

    #[error("overflow while parsing {}integer literal", match .is_signed {
        Some(true) => "signed ",
        Some(false) => "unsigned ",
        None => "",
    })]
    IntegerOverflow2 { is_signed: Option<bool> },
}

// slice item 455: hyper-1.13.1 (MIT) src/client/conn/http2.rs:36
/// A future that processes all HTTP state for the IO object.
///
/// In most cases, this should just be spawned into an executor, so that it
/// can process incoming and outgoing messages, notice hangups, and the like.
///
/// Instances of this type are typically created via the [`handshake`] function.
///
/// # Drop behavior
///
/// Dropping the `Connection` will close the underlying IO resource.
/// Any in-flight requests that have not received a response will be
/// interrupted. If graceful shutdown is desired, poll the connection
/// until it completes instead of dropping.
#[must_use = "futures do nothing unless polled"]
pub struct Connection<T, B, E>
where
    T: Read + Write + Unpin,
    B: Body + 'static,
    E: Http2ClientConnExec<B, T> + Unpin,
    B::Error: Into<Box<dyn Error + Send + Sync>>,
{
    inner: (PhantomData<T>, proto::h2::ClientTask<B, E, T>),
}

// slice item 456: lsp-types-0.97.0 (MIT) src/notebook.rs:166
#[derive(Debug, Eq, PartialEq, Clone, Deserialize, Serialize)]
#[serde(rename_all = "camelCase", untagged)]
pub enum NotebookSelector {
    ByNotebook {
        /// The notebook to be synced. If a string
        /// value is provided it matches against the
        /// notebook type. '*' matches every notebook.
        notebook: Notebook,
        /// The cells of the matching notebook to be synced.
        #[serde(skip_serializing_if = "Option::is_none")]
        cells: Option<Vec<NotebookCellSelector>>,
    },
    ByCells {
        /// The notebook to be synced. If a string
        /// value is provided it matches against the
        /// notebook type. '*' matches every notebook.
        #[serde(skip_serializing_if = "Option::is_none")]
        notebook: Option<Notebook>,
        /// The cells of the matching notebook to be synced.
        cells: Vec<NotebookCellSelector>,
    },
}

// slice item 457: r-efi-7.2.0 (MIT OR Apache-2.0 OR LGPL-2.1-or-later) src/gpt.rs:1
/// UEFI GUID Partition Tables
///
/// This module defines the data-types related to the new partition tables
/// introduced with UEFI, replacing the old Master Boot Records (MBRs).

// MSRV(aligned-and-packed): `EFI_PARTITION_ENTRY` is 1-byte aligned. We need
//     `packed(1)` to get this in Rust. Unfortunately, Rust forbids embedding
//     custom-aligned types in packed structures, even though we just want the
//     behavior of embedding builtin aligned types. We can work around this by
//     using a private generic and hiding the type.
#[derive(Clone, Copy, Debug)]
#[repr(C, packed(1))]
pub struct PartitionEntry<__PrivateGuid = crate::base::Guid> {
    pub partition_type_guid: __PrivateGuid,
    pub unique_partition_guid: __PrivateGuid,
    pub starting_lba: crate::base::Lba,
    pub ending_lba: crate::base::Lba,
    pub attributes: u64,
    pub partition_name: [crate::base::Char16; 36],
}

// slice item 458: png-0.17.16 (MIT OR Apache-2.0) src/decoder/stream.rs:52
#[derive(Debug)]
enum State {
    /// In this state we are reading a u32 value from external input.  We start with
    /// `accumulated_count` set to `0`. After reading or accumulating the required 4 bytes we will
    /// call `parse_32` which will then move onto the next state.
    U32 {
        kind: U32ValueKind,
        bytes: [u8; 4],
        accumulated_count: usize,
    },
    /// In this state we are reading chunk data from external input, and appending it to
    /// `ChunkState::raw_bytes`.
    ReadChunkData(ChunkType),
    /// In this state we check if all chunk data has been already read into `ChunkState::raw_bytes`
    /// and if so then we parse the chunk.  Otherwise, we go back to the `ReadChunkData` state.
    ParseChunkData(ChunkType),
    /// In this state we are reading image data from external input and feeding it directly into
    /// `StreamingDecoder::inflater`.
    ImageData(ChunkType),
}

// slice item 459: unsafe-libyaml-0.2.11 (MIT) src/yaml.rs:695
/// The document structure.
#[derive(Copy, Clone)]
#[repr(C)]
#[non_exhaustive]
pub struct yaml_document_t {
    /// The document nodes.
    pub nodes: yaml_stack_t<yaml_node_t>,
    /// The version directive.
    pub version_directive: *mut yaml_version_directive_t,
    /// The list of tag directives.
    ///
    /// ```
    /// # const _: &str = stringify! {
    /// struct {
    ///     /// The beginning of the tag directives list.
    ///     start: *mut yaml_tag_directive_t,
    ///     /// The end of the tag directives list.
    ///     end: *mut yaml_tag_directive_t,
    /// }
    /// # };
    /// ```
    pub tag_directives: unnamed_yaml_document_t_tag_directives,
    /// Is the document start indicator implicit?
    pub start_implicit: bool,
    /// Is the document end indicator implicit?
    pub end_implicit: bool,
    /// The beginning of the document.
    pub start_mark: yaml_mark_t,
    /// The end of the document.
    pub end_mark: yaml_mark_t,
}

// slice item 460: tokio-1.54.2 (MIT) src/runtime/task/abort.rs:5
/// An owned permission to abort a spawned task, without awaiting its completion.
///
/// Unlike a [`JoinHandle`], an `AbortHandle` does *not* represent the
/// permission to await the task's completion, only to terminate it.
///
/// The task may be aborted by calling the [`AbortHandle::abort`] method.
/// Dropping an `AbortHandle` releases the permission to terminate the task
/// --- it does *not* abort the task.
///
/// Be aware that tasks spawned using [`spawn_blocking`] cannot be aborted
/// because they are not async. If you call `abort` on a `spawn_blocking` task,
/// then this *will not have any effect*, and the task will continue running
/// normally. The exception is if the task has not started running yet; in that
/// case, calling `abort` may prevent the task from starting.
///
/// [`JoinHandle`]: crate::task::JoinHandle
/// [`spawn_blocking`]: crate::task::spawn_blocking
#[cfg_attr(docsrs, doc(cfg(feature = "rt")))]
pub struct AbortHandle {
    raw: RawTask,
}

// slice item 461: tracing-subscriber-0.3.24 (MIT) src/filter/filter_fn.rs:30
/// A filter implemented by a closure or function pointer that
/// determines whether a given span or event is enabled _dynamically_,
/// potentially based on the current [span context].
///
/// This type can be used for both [per-layer filtering][plf] (using its
/// [`Filter`] implementation) and [global filtering][global] (using its
/// [`Layer`] implementation).
///
/// See the [documentation on filtering with layers][filtering] for details.
///
/// [span context]: crate::layer::Context
/// [`Filter`]: crate::layer::Filter
/// [`Layer`]: crate::layer::Layer
/// [plf]: crate::layer#per-layer-filtering
/// [global]: crate::layer#global-filtering
/// [filtering]: crate::layer#filtering-with-layers
pub struct DynFilterFn<
    S,
    // TODO(eliza): should these just be boxed functions?
    F = fn(&Metadata<'_>, &Context<'_, S>) -> bool,
    R = fn(&'static Metadata<'static>) -> Interest,
> {
    enabled: F,
    register_callsite: Option<R>,
    max_level_hint: Option<LevelFilter>,
    _s: PhantomData<fn(S)>,
}

// slice item 462: hyper-1.13.1 (MIT) src/rt/io.rs:148
/// A wrapper around a byte buffer that is incrementally filled and initialized.
///
/// This type is a sort of "double cursor". It tracks three regions in the
/// buffer: a region at the beginning of the buffer that has been logically
/// filled with data, a region that has been initialized at some point but not
/// yet logically filled, and a region at the end that may be uninitialized.
/// The filled region is guaranteed to be a subset of the initialized region.
///
/// In summary, the contents of the buffer can be visualized as:
///
/// ```not_rust
/// [             capacity              ]
/// [ filled |         unfilled         ]
/// [    initialized    | uninitialized ]
/// ```
///
/// It is undefined behavior to de-initialize any bytes from the uninitialized
/// region, since it is merely unknown whether this region is uninitialized or
/// not, and if part of it turns out to be initialized, it must stay initialized.
pub struct ReadBuf<'data> {
    raw: &'data mut [MaybeUninit<u8>],
    filled: usize,
    init: usize,
}

// slice item 463: tokio-1.54.2 (MIT) src/io/read_buf.rs:4
/// A wrapper around a byte buffer that is incrementally filled and initialized.
///
/// This type is a sort of "double cursor". It tracks three regions in the
/// buffer: a region at the beginning of the buffer that has been logically
/// filled with data, a region that has been initialized at some point but not
/// yet logically filled, and a region at the end that may be uninitialized.
/// The filled region is guaranteed to be a subset of the initialized region.
///
/// In summary, the contents of the buffer can be visualized as:
///
/// ```not_rust
/// [             capacity              ]
/// [ filled |         unfilled         ]
/// [    initialized    | uninitialized ]
/// ```
///
/// It is undefined behavior to de-initialize any bytes from the uninitialized
/// region, since it is merely unknown whether this region is uninitialized or
/// not, and if part of it turns out to be initialized, it must stay initialized.
pub struct ReadBuf<'a> {
    buf: &'a mut [MaybeUninit<u8>],
    filled: usize,
    initialized: usize,
}

// slice item 464: wasm-encoder-0.220.1 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/reencode.rs:519
/// An error when re-encoding from `wasmparser` to `wasm-encoder`.
#[derive(Debug)]
pub enum Error<E = Infallible> {
    /// There was a type reference that was canonicalized and no longer
    /// references an index into a module's types space, so we cannot encode it
    /// into a Wasm binary again.
    CanonicalizedHeapTypeReference,
    /// The const expression is invalid: not actually constant or something like
    /// that.
    InvalidConstExpr,
    /// The code section size listed was not valid for the wasm binary provided.
    InvalidCodeSectionSize,
    /// There was a section that does not belong into a core wasm module.
    UnexpectedNonCoreModuleSection,
    /// There was a section that does not belong into a compoennt module.
    UnexpectedNonComponentSection,
    /// A core type definition was found in a component that's not supported.
    UnsupportedCoreTypeInComponent,
    /// There was an error when parsing.
    ParseError(wasmparser::BinaryReaderError),
    /// There was a user-defined error when re-encoding.
    UserError(E),
}

// slice item 465: petgraph-0.6.5 (MIT OR Apache-2.0) src/csr.rs:29
/// Compressed Sparse Row ([`CSR`]) is a sparse adjacency matrix graph.
///
/// `CSR` is parameterized over:
///
/// - Associated data `N` for nodes and `E` for edges, called *weights*.
///   The associated data can be of arbitrary type.
/// - Edge type `Ty` that determines whether the graph edges are directed or undirected.
/// - Index type `Ix`, which determines the maximum size of the graph.
///
///
/// Using **O(|E| + |V|)** space.
///
/// Self loops are allowed, no parallel edges.
///
/// Fast iteration of the outgoing edges of a vertex.
///
/// [`CSR`]: https://en.wikipedia.org/wiki/Sparse_matrix#Compressed_sparse_row_(CSR,_CRS_or_Yale_format)
#[derive(Debug)]
pub struct Csr<N = (), E = (), Ty = Directed, Ix = DefaultIx> {
    /// Column of next edge
    column: Vec<NodeIndex<Ix>>,
    /// weight of each edge; lock step with column
    edges: Vec<E>,
    /// Index of start of row Always node_count + 1 long.
    /// Last element is always equal to column.len()
    row: Vec<usize>,
    node_weights: Vec<N>,
    edge_count: usize,
    ty: PhantomData<Ty>,
}

// slice item 466: pest-2.9.7 (MIT OR Apache-2.0) src/parser_state.rs:35
/// The current lookahead status of a [`ParserState`].
///
/// [`ParserState`]: struct.ParserState.html
#[derive(Clone, Copy, Debug, Eq, PartialEq)]
pub enum Lookahead {
    /// The positive predicate, written as an ampersand &,
    /// attempts to match its inner expression.
    /// If the inner expression succeeds, parsing continues,
    /// but at the same position as the predicate —
    /// &foo ~ bar is thus a kind of "AND" statement:
    /// "the input string must match foo AND bar".
    /// If the inner expression fails,
    /// the whole expression fails too.
    Positive,
    /// The negative predicate, written as an exclamation mark !,
    /// attempts to match its inner expression.
    /// If the inner expression fails, the predicate succeeds
    /// and parsing continues at the same position as the predicate.
    /// If the inner expression succeeds, the predicate fails —
    /// !foo ~ bar is thus a kind of "NOT" statement:
    /// "the input string must match bar but NOT foo".
    Negative,
    /// No lookahead (i.e. it will consume input).
    None,
}

// slice item 467: regex-lite-0.1.9 (MIT OR Apache-2.0) src/pikevm.rs:530
/// A cache represents mutable state that a `PikeVM` requires during a search.
///
/// For a given `PikeVM`, its corresponding cache may be created either via
/// `PikeVM::create_cache`, or via `Cache::new`. They are equivalent in every
/// way, except the former does not require explicitly importing `Cache`.
///
/// A particular `Cache` is coupled with the `PikeVM` from which it was
/// created. It may only be used with that `PikeVM`. A cache and its
/// allocations may be re-purposed via `Cache::reset`, in which case, it can
/// only be used with the new `PikeVM` (and not the old one).
#[derive(Clone, Debug)]
pub(crate) struct Cache {
    /// Stack used while computing epsilon closure. This effectively lets us
    /// move what is more naturally expressed through recursion to a stack
    /// on the heap.
    stack: Vec<FollowEpsilon>,
    /// The current active states being explored for the current byte in the
    /// haystack.
    curr: ActiveStates,
    /// The next set of states we're building that will be explored for the
    /// next byte in the haystack.
    next: ActiveStates,
}

// slice item 468: regex-syntax-0.8.12 (MIT OR Apache-2.0) src/ast/parse.rs:323
/// ClassState represents a single stack frame while parsing character classes.
/// Each frame records the state up to an intersection, difference, symmetric
/// difference or nested class.
///
/// Note that a parser's character class stack is only non-empty when parsing
/// a character class. In all other cases, it is empty.
#[derive(Clone, Debug)]
enum ClassState {
    /// This state is pushed whenever an opening bracket is found.
    Open {
        /// The union of class items immediately preceding this class.
        union: ast::ClassSetUnion,
        /// The class that has been opened. Typically this just corresponds
        /// to the `[`, but it can also include `[^` since `^` indicates
        /// negation of the class.
        set: ast::ClassBracketed,
    },
    /// This state is pushed when a operator is seen. When popped, the stored
    /// set becomes the left hand side of the operator.
    Op {
        /// The type of the operation, i.e., &&, -- or ~~.
        kind: ast::ClassSetBinaryOpKind,
        /// The left-hand side of the operator.
        lhs: ast::ClassSet,
    },
}

// slice item 469: clap-4.6.10 (MIT OR Apache-2.0) examples/git-derive.rs:17
#[derive(Debug, Subcommand)]
enum Commands {
    /// Clones repos
    #[command(arg_required_else_help = true)]
    Clone {
        /// The remote to clone
        remote: String,
    },
    /// Compare two commits
    Diff {
        #[arg(value_name = "COMMIT")]
        base: Option<OsString>,
        #[arg(value_name = "COMMIT")]
        head: Option<OsString>,
        #[arg(last = true)]
        path: Option<OsString>,
        #[arg(
            long,
            require_equals = true,
            value_name = "WHEN",
            num_args = 0..=1,
            default_value_t = ColorWhen::Auto,
            default_missing_value = "always",
            value_enum
        )]
        color: ColorWhen,
    },
    /// pushes things
    #[command(arg_required_else_help = true)]
    Push {
        /// The remote to target
        remote: String,
    },
    /// adds things
    #[command(arg_required_else_help = true)]
    Add {
        /// Stuff to add
        #[arg(required = true)]
        path: Vec<PathBuf>,
    },
    Stash(StashArgs),
    #[command(external_subcommand)]
    External(Vec<OsString>),
}

// slice item 470: quick-xml-0.37.5 (MIT) src/errors.rs:374
/// Serialization error
    #[derive(Clone, Debug)]
    pub enum SeError {
        /// Serde custom error
        Custom(String),
        /// XML document cannot be written to underlying source.
        ///
        /// Contains the reference-counted I/O error to make the error type `Clone`able.
        Io(Arc<IoError>),
        /// Some value could not be formatted
        Fmt(std::fmt::Error),
        /// Serialized type cannot be represented in an XML due to violation of the
        /// XML rules in the final XML document. For example, attempt to serialize
        /// a `HashMap<{integer}, ...>` would cause this error because [XML name]
        /// cannot start from a digit or a hyphen (minus sign). The same result
        /// would occur if map key is a complex type that cannot be serialized as
        /// a primitive type (i.e. string, char, bool, unit struct or unit variant).
        ///
        /// [XML name]: https://www.w3.org/TR/xml11/#sec-common-syn
        Unsupported(Cow<'static, str>),
        /// Some value could not be turned to UTF-8
        NonEncodable(Utf8Error),
    }

// slice item 471: rustix-0.38.44 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/backend/libc/thread/futex.rs:17
/// `FUTEX_*` operations for use with the futex syscall wrappers.
#[derive(Debug, Copy, Clone, Eq, PartialEq)]
#[repr(u32)]
pub(crate) enum Operation {
    /// `FUTEX_WAIT`
    Wait = bitcast!(c::FUTEX_WAIT),
    /// `FUTEX_WAKE`
    Wake = bitcast!(c::FUTEX_WAKE),
    /// `FUTEX_FD`
    Fd = bitcast!(c::FUTEX_FD),
    /// `FUTEX_REQUEUE`
    Requeue = bitcast!(c::FUTEX_REQUEUE),
    /// `FUTEX_CMP_REQUEUE`
    CmpRequeue = bitcast!(c::FUTEX_CMP_REQUEUE),
    /// `FUTEX_WAKE_OP`
    WakeOp = bitcast!(c::FUTEX_WAKE_OP),
    /// `FUTEX_LOCK_PI`
    LockPi = bitcast!(c::FUTEX_LOCK_PI),
    /// `FUTEX_UNLOCK_PI`
    UnlockPi = bitcast!(c::FUTEX_UNLOCK_PI),
    /// `FUTEX_TRYLOCK_PI`
    TrylockPi = bitcast!(c::FUTEX_TRYLOCK_PI),
    /// `FUTEX_WAIT_BITSET`
    WaitBitset = bitcast!(c::FUTEX_WAIT_BITSET),
    /// `FUTEX_WAKE_BITSET`
    WakeBitset = bitcast!(c::FUTEX_WAKE_BITSET),
    /// `FUTEX_WAIT_REQUEUE_PI`
    WaitRequeuePi = bitcast!(c::FUTEX_WAIT_REQUEUE_PI),
    /// `FUTEX_CMP_REQUEUE_PI`
    CmpRequeuePi = bitcast!(c::FUTEX_CMP_REQUEUE_PI),
    /// `FUTEX_LOCK_PI2`
    LockPi2 = bitcast!(c::FUTEX_LOCK_PI2),
}

// slice item 472: rustix-1.1.6 (Apache-2.0 WITH LLVM-exception OR Apache-2.0 OR MIT) src/backend/libc/thread/futex.rs:53
/// `FUTEX_*` operations for use with the futex syscall wrappers.
#[derive(Debug, Copy, Clone, Eq, PartialEq)]
#[repr(u32)]
pub(crate) enum Operation {
    /// `FUTEX_WAIT`
    Wait = bitcast!(c::FUTEX_WAIT),
    /// `FUTEX_WAKE`
    Wake = bitcast!(c::FUTEX_WAKE),
    /// `FUTEX_FD`
    Fd = bitcast!(c::FUTEX_FD),
    /// `FUTEX_REQUEUE`
    Requeue = bitcast!(c::FUTEX_REQUEUE),
    /// `FUTEX_CMP_REQUEUE`
    CmpRequeue = bitcast!(c::FUTEX_CMP_REQUEUE),
    /// `FUTEX_WAKE_OP`
    WakeOp = bitcast!(c::FUTEX_WAKE_OP),
    /// `FUTEX_LOCK_PI`
    LockPi = bitcast!(c::FUTEX_LOCK_PI),
    /// `FUTEX_UNLOCK_PI`
    UnlockPi = bitcast!(c::FUTEX_UNLOCK_PI),
    /// `FUTEX_TRYLOCK_PI`
    TrylockPi = bitcast!(c::FUTEX_TRYLOCK_PI),
    /// `FUTEX_WAIT_BITSET`
    WaitBitset = bitcast!(c::FUTEX_WAIT_BITSET),
    /// `FUTEX_WAKE_BITSET`
    WakeBitset = bitcast!(c::FUTEX_WAKE_BITSET),
    /// `FUTEX_WAIT_REQUEUE_PI`
    WaitRequeuePi = bitcast!(c::FUTEX_WAIT_REQUEUE_PI),
    /// `FUTEX_CMP_REQUEUE_PI`
    CmpRequeuePi = bitcast!(c::FUTEX_CMP_REQUEUE_PI),
    /// `FUTEX_LOCK_PI2`
    LockPi2 = bitcast!(c::FUTEX_LOCK_PI2),
}

// slice item 473: tar-0.4.47 (MIT OR Apache-2.0) src/entry_type.rs:2
/// Indicate the type of content described by a header.
///
/// This is returned by [`crate::Header::entry_type()`] and should be used to
/// distinguish between types of content.
#[derive(Clone, Copy, PartialEq, Eq, Debug)]
pub enum EntryType {
    /// Regular file
    Regular,
    /// Hard link
    Link,
    /// Symbolic link
    Symlink,
    /// Character device
    Char,
    /// Block device
    Block,
    /// Directory
    Directory,
    /// Named pipe (fifo)
    Fifo,
    /// Implementation-defined 'high-performance' type, treated as regular file
    Continuous,
    /// GNU extension - long file name
    GNULongName,
    /// GNU extension - long link name (link target)
    GNULongLink,
    /// GNU extension - sparse file
    GNUSparse,
    /// Global extended header
    XGlobalHeader,
    /// Extended Header
    XHeader,
    /// Hints that destructuring should not be exhaustive.
    ///
    /// This enum may grow additional variants, so this makes sure clients
    /// don't count on exhaustive matching. (Otherwise, adding a new variant
    /// could break existing code.)
    #[doc(hidden)]
    __Nonexhaustive(u8),
}

// slice item 474: compact_str-0.8.2 (MIT) src/repr/capacity.rs:35
/// An integer type that uses `core::mem::size_of::<usize>() - 1` bytes to store the capacity of
/// a heap buffer.
///
/// Assuming a 64-bit arch, a [`super::BoxString`] uses 8 bytes for a pointer, 8 bytes for a
/// length, and then needs 1 byte for a discriminant. We need to store the capacity somewhere, and
/// we could store it on the heap, but we also have 7 unused bytes. [`Capacity`] handles storing a
/// value in these 7 bytes, returning an error if it's not possible, at which point we'll store the
/// capacity on the heap.
///
/// # Max Values
/// * __64-bit:__ `(2 ^ (7 * 8)) - 2 = 72_057_594_037_927_934 ~= 64 petabytes`
/// * __32-bit:__ `(2 ^ (3 * 8)) - 2 = 16_777_214             ~= 16 megabytes`
///
/// Practically speaking, on a 64-bit architecture we'll never need to store the capacity on the
/// heap, because with it's impossible to create a string that is 64 petabytes or larger. But for
/// 32-bit architectures we need to be able to store a capacity larger than 16 megabytes, since a
/// string larger than 16 megabytes probably isn't that uncommon.
#[derive(Copy, Clone, PartialEq, Eq)]
#[repr(transparent)]
pub struct Capacity(usize);

// slice item 475: winnow-0.7.15 (MIT) src/combinator/expression.rs:471
/// Define an [`expression()`]'s infix operator
///
/// It requires an operator binding power, as well as a
/// fold function which applies the operator.
pub enum Infix<I, O, E> {
    /// Left-associative operator
    ///
    /// The operators will bind more tightly to their rightmost operands.
    ///
    /// e.g `A op B op C` -> `(A op B) op C`
    Left(
        /// Binding power
        i64,
        /// Binary operator
        fn(&mut I, O, O) -> Result<O, E>,
    ),
    /// Right-associative operator
    ///
    /// The operators will bind more tightly to their leftmost operands.
    ///
    /// e.g `A op B op C` -> `A op (B op C)`
    Right(
        /// Binding power
        i64,
        /// Binary operator
        fn(&mut I, O, O) -> Result<O, E>,
    ),
    /// Neither left or right associative
    ///
    /// `Infix::Neither` has similar associativity rules as `Assoc::Left`, but we stop
    /// parsing when the next operator is the same as the current one.
    ///
    /// e.g. `a == b == c` -> `(a == b)`, fail: `(== c)`
    Neither(
        /// Binding power
        i64,
        /// Binary operator
        fn(&mut I, O, O) -> Result<O, E>,
    ),
}

// slice item 476: rustls-0.23.49 (Apache-2.0 OR ISC OR MIT) src/quic.rs:970
/// Key material for use in QUIC packet spaces
///
/// QUIC uses 4 different sets of keys (and progressive key updates for long-running connections):
///
/// * Initial: these can be created from [`Keys::initial()`]
/// * 0-RTT keys: can be retrieved from [`ConnectionCommon::zero_rtt_keys()`]
/// * Handshake: these are returned from [`ConnectionCommon::write_hs()`] after `ClientHello` and
///   `ServerHello` messages have been exchanged
/// * 1-RTT keys: these are returned from [`ConnectionCommon::write_hs()`] after the handshake is done
///
/// Once the 1-RTT keys have been exchanged, either side may initiate a key update. Progressive
/// update keys can be obtained from the [`Secrets`] returned in [`KeyChange::OneRtt`]. Note that
/// only packet keys are updated by key updates; header protection keys remain the same.
pub enum KeyChange {
    /// Keys for the handshake space
    Handshake {
        /// Header and packet keys for the handshake space
        keys: Keys,
    },
    /// Keys for 1-RTT data
    OneRtt {
        /// Header and packet keys for 1-RTT data
        keys: Keys,
        /// Secrets to derive updated keys from
        next: Secrets,
    },
}

// slice item 477: aho-corasick-1.1.5 (Unlicense OR MIT) src/util/error.rs:194
/// The underlying kind of a [`MatchError`].
///
/// This is a **non-exhaustive** enum. That means new variants may be added in
/// a semver-compatible release.
#[non_exhaustive]
#[derive(Clone, Debug, Eq, PartialEq)]
pub enum MatchErrorKind {
    /// An error indicating that an anchored search was requested, but from a
    /// searcher that was built without anchored support.
    InvalidInputAnchored,
    /// An error indicating that an unanchored search was requested, but from a
    /// searcher that was built without unanchored support.
    InvalidInputUnanchored,
    /// An error indicating that a stream search was attempted on an
    /// Aho-Corasick automaton with an unsupported `MatchKind`.
    UnsupportedStream {
        /// The match semantics for the automaton that was used.
        got: MatchKind,
    },
    /// An error indicating that an overlapping search was attempted on an
    /// Aho-Corasick automaton with an unsupported `MatchKind`.
    UnsupportedOverlapping {
        /// The match semantics for the automaton that was used.
        got: MatchKind,
    },
    /// An error indicating that the operation requested doesn't support
    /// automatons that contain an empty pattern string.
    UnsupportedEmpty,
}

// slice item 478: slog-2.8.2 (MPL-2.0 OR MIT OR Apache-2.0) src/lib.rs:3473
/// Lazy `Value` that writes to Serializer
///
/// It's more ergonomic for closures used as lazy values to return type
/// implementing `Serialize`, but sometimes that forces an allocation (eg.
/// `String`s)
///
/// In some cases it might make sense for another closure form to be used - one
/// taking a serializer as an argument, which avoids lifetimes / allocation
/// issues.
///
/// Generally this method should be used if it avoids a big allocation of
/// `Serialize`-implementing type in performance-critical logging statement.
///
/// ```
/// use slog::{PushFnValue, Logger, Discard};
/// // Create a logger with a key-value printing
/// // `file:line` string value for every logging statement.
/// // `Discard` `Drain` used for brevity.
/// let root = Logger::root(Discard, slog::o!(
///     "source_location" => PushFnValue(|record , s| {
///         s.serialize(
///             format_args!(
///                 "{}:{}",
///                 record.file(),
///                 record.line(),
///             )
///         )
///     })
/// ));
/// ```
#[must_use = "must be passed to logger to actually log"]
pub struct PushFnValue<F>(pub F)
where
    F: 'static
        + for<'c, 'd> Fn(&'c Record<'d>, PushFnValueSerializer<'c>) -> Result;

// slice item 479: object-0.36.7 (Apache-2.0 OR MIT) src/common.rs:318
/// The operation used to calculate the result of the relocation.
///
/// The relocation descriptions use the following definitions. Note that
/// these definitions probably don't match any ELF ABI.
///
/// * A - The value of the addend.
/// * G - The address of the symbol's entry within the global offset table.
/// * L - The address of the symbol's entry within the procedure linkage table.
/// * P - The address of the place of the relocation.
/// * S - The address of the symbol.
/// * GotBase - The address of the global offset table.
/// * Image - The base address of the image.
/// * Section - The address of the section containing the symbol.
///
/// 'XxxRelative' means 'Xxx + A - P'.  'XxxOffset' means 'S + A - Xxx'.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
#[non_exhaustive]
pub enum RelocationKind {
    /// The operation is unknown.
    Unknown,
    /// S + A
    Absolute,
    /// S + A - P
    Relative,
    /// G + A - GotBase
    Got,
    /// G + A - P
    GotRelative,
    /// GotBase + A - P
    GotBaseRelative,
    /// S + A - GotBase
    GotBaseOffset,
    /// L + A - P
    PltRelative,
    /// S + A - Image
    ImageOffset,
    /// S + A - Section
    SectionOffset,
    /// The index of the section containing the symbol.
    SectionIndex,
}

// slice item 480: petgraph-0.6.5 (MIT OR Apache-2.0) src/graphmap.rs:42
/// `GraphMap<N, E, Ty>` is a graph datastructure using an associative array
/// of its node weights `N`.
///
/// It uses an combined adjacency list and sparse adjacency matrix
/// representation, using **O(|V| + |E|)** space, and allows testing for edge
/// existence in constant time.
///
/// `GraphMap` is parameterized over:
///
/// - Associated data `N` for nodes and `E` for edges, called *weights*.
/// - The node weight `N` must implement `Copy` and will be used as node
/// identifier, duplicated into several places in the data structure.
/// It must be suitable as a hash table key (implementing `Eq + Hash`).
/// The node type must also implement `Ord` so that the implementation can
/// order the pair (`a`, `b`) for an edge connecting any two nodes `a` and `b`.
/// - `E` can be of arbitrary type.
/// - Edge type `Ty` that determines whether the graph edges are directed or
/// undirected.
///
/// You can use the type aliases `UnGraphMap` and `DiGraphMap` for convenience.
///
/// `GraphMap` does not allow parallel edges, but self loops are allowed.
///
/// Depends on crate feature `graphmap` (default).
#[derive(Clone)]
pub struct GraphMap<N, E, Ty, S = RandomState>
where
    S: BuildHasher,
{
    nodes: IndexMap<N, Vec<(N, CompactDirection)>, S>,
    edges: IndexMap<(N, N), E, S>,
    ty: PhantomData<Ty>,
}

// slice item 481: unsafe-libyaml-0.2.11 (MIT) src/yaml.rs:591
/// The node structure.
#[derive(Copy, Clone)]
#[repr(C)]
#[non_exhaustive]
pub struct yaml_node_t {
    /// The node type.
    pub type_: yaml_node_type_t,
    /// The node tag.
    pub tag: *mut yaml_char_t,
    /// The node data.
    ///
    /// ```
    /// # const _: &str = stringify! {
    /// union {
    ///     /// The scalar parameters (for YAML_SCALAR_NODE).
    ///     scalar: struct {
    ///         /// The scalar value.
    ///         value: *mut u8,
    ///         /// The length of the scalar value.
    ///         length: u64,
    ///         /// The scalar style.
    ///         style: yaml_scalar_style_t,
    ///     },
    ///     /// The sequence parameters (for YAML_SEQUENCE_NODE).
    ///     sequence: struct {
    ///         /// The stack of sequence items.
    ///         items: yaml_stack_t<yaml_node_item_t>,
    ///         /// The sequence style.
    ///         style: yaml_sequence_style_t,
    ///     },
    ///     /// The mapping parameters (for YAML_MAPPING_NODE).
    ///     mapping: struct {
    ///         /// The stack of mapping pairs (key, value).
    ///         pairs: yaml_stack_t<yaml_node_pair_t>,
    ///         /// The mapping style.
    ///         style: yaml_mapping_style_t,
    ///     },
    /// }
    /// # };
    /// ```
    pub data: unnamed_yaml_node_t_data,
    /// The beginning of the node.
    pub start_mark: yaml_mark_t,
    /// The end of the node.
    pub end_mark: yaml_mark_t,
}

// slice item 482: quick-xml-0.37.5 (MIT) src/parser/pi.rs:6
/// A parser that search a `?>` sequence in the slice.
///
/// To use a parser create an instance of parser and [`feed`] data into it.
/// After successful search the parser will return [`Some`] with position where
/// processing instruction is ended (the position after `?>`). If search was
/// unsuccessful, a [`None`] will be returned. You typically would expect positive
/// result of search, so that you should feed new data until you get it.
///
/// NOTE: after successful match the parser does not returned to the initial
/// state and should not be used anymore. Create a new parser if you want to perform
/// new search.
///
/// # Example
///
/// ```
/// # use pretty_assertions::assert_eq;
/// use quick_xml::parser::{Parser, PiParser};
///
/// let mut parser = PiParser::default();
///
/// // Parse `<?instruction with = 'some > and ?' inside?>and the text follow...`
/// // splitted into three chunks
/// assert_eq!(parser.feed(b"<?instruction"), None);
/// // ...get new chunk of data
/// assert_eq!(parser.feed(b" with = 'some > and ?"), None);
/// // ...get another chunk of data
/// assert_eq!(parser.feed(b"' inside?>and the text follow..."), Some(9));
/// //                       ^        ^
/// //                       0        9
/// ```
///
/// [`feed`]: Self::feed()
#[derive(Clone, Copy, Debug, Default, Eq, PartialEq)]
pub struct PiParser(
    /// A flag that indicates was the `bytes` in the previous attempt to find the
    /// end ended with `?`.
    pub bool,
);

// slice item 483: miniz_oxide-0.9.1 (MIT OR Zlib OR Apache-2.0) src/deflate/core.rs:234
/// A list of deflate flush types.
#[derive(Debug, Copy, Clone, PartialEq, Eq, Hash)]
#[non_exhaustive]
pub enum TDEFLFlush {
    /// Normal operation.
    ///
    /// Compress as much as there is space for, and then return waiting for more input.
    None = 0,

    /// Try to flush all the current data and output an empty fixed
    /// block (10 bits) to synchonize the stream.
    Partial = 1,

    /// Try to flush all the current data and output an empty raw
    /// block (3-10 bits + 32 bits) to synchonize the stream.
    Sync = 2,

    /// Same as [`Sync`][Self::Sync], but reset the dictionary so that the following data does not
    /// depend on previous data.
    Full = 3,

    /// Try to flush everything and end the deflate stream.
    ///
    /// On success this will yield a [`TDEFLStatus::Done`] return status.
    Finish = 4,

    /// Try to flush all the current data and, if data is unaligned,
    /// output an empty fixed block (10 bits) to synchonize the
    /// stream.
    PartialOpt = 5,

    /// Try to flush all the current data and, if data is unaligned,
    /// output an empty raw block (3-10 bits + 32 bits) to synchonize
    /// the stream.
    SyncOpt = 6,

    /// Try to flush the current data but without any sync, which may
    /// leave up to 7 bits of data not output.  You can use
    /// `TDEFLFlush::PartialOpt` or `TDEFLFlush::SyncOpt` to add a
    /// sync sequence on a future call if you later decide that you
    /// have space downstream to forward that final byte.
    NoSync = 7,
}

// slice item 484: wasm-bindgen-macro-support-0.2.130 (MIT OR Apache-2.0) src/ast.rs:466
/// Information about a function being imported or exported
#[cfg_attr(feature = "extra-traits", derive(Debug))]
#[derive(Clone)]
pub struct Function {
    /// The exported name of the function
    pub name: String,
    /// The span of the function's name in Rust code
    pub name_span: Span,
    /// The span of the function's parenthesized argument list
    pub paren_span: Span,
    /// The arguments to the function
    pub arguments: Vec<FunctionArgumentData>,
    /// The data of return type of the function
    pub ret: Option<FunctionReturnData>,
    /// Any custom attributes being applied to the function
    pub rust_attrs: Vec<syn::Attribute>,
    /// The visibility of this function in Rust
    pub rust_vis: syn::Visibility,
    /// Whether this is an `unsafe` function
    pub r#unsafe: bool,
    /// Whether this is an `async` function
    pub r#async: bool,
    /// Whether this export should be wrapped with `WebAssembly.promising` so
    /// it returns a JS Promise and can suspend via JSPI.
    pub jspi: bool,
    /// Whether the `experimental_tokio` attribute was applied: drive the
    /// exported async function on tokio's emscripten event-loop runtime
    /// instead of `wasm-bindgen-futures`' executor.
    pub tokio: Option<TokioMode>,
    /// Whether to generate a typescript definition for this function
    pub generate_typescript: bool,
    /// Whether to generate jsdoc documentation for this function
    pub generate_jsdoc: bool,
    /// Whether this is a function with a variadict parameter
    pub variadic: bool,
}

// slice item 485: quick-xml-0.37.5 (MIT) src/reader/state.rs:12
/// A struct that holds a current reader state and a parser configuration.
/// It is independent on a way of reading data: the reader feed data into it and
/// get back produced [`Event`]s.
#[derive(Clone, Debug)]
pub(super) struct ReaderState {
    /// Number of bytes read from the source of data since the reader was created
    pub offset: u64,
    /// A snapshot of an `offset` of the last error returned. It can be less than
    /// `offset`, because some errors conveniently report at earlier position,
    /// and changing `offset` is not possible, because `Error::IllFormed` errors
    /// are recoverable.
    pub last_error_offset: u64,
    /// Defines how to process next byte
    pub state: ParseState,
    /// User-defined settings that affect parsing
    pub config: Config,
    /// All currently Started elements which didn't have a matching
    /// End element yet.
    ///
    /// For an XML
    ///
    /// ```xml
    /// <root><one/><inner attr="value">|<tag></inner></root>
    /// ```
    /// when cursor at the `|` position buffer contains:
    ///
    /// ```text
    /// rootinner
    /// ^   ^
    /// ```
    ///
    /// The `^` symbols shows which positions stored in the [`Self::opened_starts`]
    /// (0 and 4 in that case).
    opened_buffer: Vec<u8>,
    /// Opened name start indexes into [`Self::opened_buffer`]. See documentation
    /// for that field for details
    opened_starts: Vec<usize>,

    #[cfg(feature = "encoding")]
    /// Reference to the encoding used to read an XML
    pub encoding: EncodingRef,
}

// slice item 486: minijinja-2.24.0 (Apache-2.0) src/error.rs:90
/// An enum describing the error kind.
#[derive(Debug, Copy, Clone, PartialEq, Eq, Hash)]
#[non_exhaustive]
pub enum ErrorKind {
    /// A non primitive value was encountered where one was expected.
    NonPrimitive,
    /// A value is not valid for a key in a map.
    NonKey,
    /// An invalid operation was attempted.
    InvalidOperation,
    /// The template has a syntax error
    SyntaxError,
    /// A template was not found.
    TemplateNotFound,
    /// Too many arguments were passed to a function.
    TooManyArguments,
    /// A expected argument was missing
    MissingArgument,
    /// A filter is unknown
    UnknownFilter,
    /// A test is unknown
    UnknownTest,
    /// A function is unknown
    UnknownFunction,
    /// Un unknown method was called
    UnknownMethod,
    /// A bad escape sequence in a string was encountered.
    BadEscape,
    /// An operation on an undefined value was attempted.
    UndefinedError,
    /// Not able to serialize this value.
    BadSerialization,
    /// Not able to deserialize this value.
    #[cfg(feature = "deserialization")]
    CannotDeserialize,
    /// An error happened in an include.
    BadInclude,
    /// An error happened in a super block.
    EvalBlock,
    /// Unable to unpack a value.
    CannotUnpack,
    /// Failed writing output.
    WriteFailure,
    /// Engine ran out of fuel
    #[cfg(feature = "fuel")]
    OutOfFuel,
    #[cfg(feature = "custom_syntax")]
    /// Error creating aho-corasick delimiters
    InvalidDelimiter,
    /// An unknown block was called
    #[cfg(feature = "multi_template")]
    UnknownBlock,
}

// slice item 487: objc2-0.6.5 (MIT) src/rc/weak.rs:12
/// A weak pointer to an Objective-C reference counted object.
///
/// The object is allowed to be deallocated while the weak pointer is alive,
/// though the backing allocation for the object can only be released once all
/// weak pointers are gone.
///
/// Useful for breaking reference cycles and safely checking whether an
/// object has been deallocated.
///
///
/// # Comparison to `std` types
///
/// This is the Objective-C equivalent of [`sync::Weak`] from the standard
/// library, and hence is only usable on types where `Retained<T>` acts like
/// [`sync::Arc`], a.k.a. on non-mutable types.
///
/// [`sync::Weak`]: std::sync::Weak
/// [`sync::Arc`]: std::sync::Arc
#[repr(transparent)] // This is not a public guarantee
#[doc(alias = "WeakId")] // Previous name
pub struct Weak<T: ?Sized> {
    /// We give the runtime the address to this box, so that it can modify it
    /// even if the `Weak` is moved.
    ///
    /// Loading may modify the pointer through a shared reference, so we use
    /// an UnsafeCell to get a *mut without self being mutable.
    ///
    /// Remember that any thread may actually modify the inner value
    /// concurrently, but as long as we only use it through the `objc_XXXWeak`
    /// methods, all access is behind a lock.
    ///
    /// TODO: Verify the need for UnsafeCell?
    /// TODO: Investigate if we can avoid some allocations using `Pin`.
    /// TODO: Add derive(CoercePointee) once this doesn't Box internally.
    inner: Box<UnsafeCell<*mut AnyObject>>,
    /// Weak inherits variance, dropck and various marker traits from
    /// `Retained<T>`.
    item: PhantomData<Retained<T>>,
}

// slice item 488: tower-0.5.3 (MIT) src/util/boxed_clone.rs:10
/// A [`Clone`] + [`Send`] boxed [`Service`].
///
/// [`BoxCloneService`] turns a service into a trait object, allowing the
/// response future type to be dynamic, and allowing the service to be cloned.
///
/// This is similar to [`BoxService`](super::BoxService) except the resulting
/// service implements [`Clone`].
///
/// # Example
///
/// ```
/// use tower::{Service, ServiceBuilder, BoxError, util::BoxCloneService};
/// use std::time::Duration;
/// #
/// # struct Request;
/// # struct Response;
/// # impl Response {
/// #     fn new() -> Self { Self }
/// # }
///
/// // This service has a complex type that is hard to name
/// let service = ServiceBuilder::new()
///     .map_request(|req| {
///         println!("received request");
///         req
///     })
///     .map_response(|res| {
///         println!("response produced");
///         res
///     })
///     .load_shed()
///     .concurrency_limit(64)
///     .timeout(Duration::from_secs(10))
///     .service_fn(|req: Request| async {
///         Ok::<_, BoxError>(Response::new())
///     });
/// # let service = assert_service(service);
///
/// // `BoxCloneService` will erase the type so it's nameable
/// let service: BoxCloneService<Request, Response, BoxError> = BoxCloneService::new(service);
/// # let service = assert_service(service);
///
/// // And we can still clone the service
/// let cloned_service = service.clone();
/// #
/// # fn assert_service<S, R>(svc: S) -> S
/// # where S: Service<R> { svc }
/// ```
pub struct BoxCloneService<T, U, E>(
    Box<
        dyn CloneService<T, Response = U, Error = E, Future = BoxFuture<'static, Result<U, E>>>
            + Send,
    >,
);

// slice item 489: regex-automata-0.4.19 (MIT OR Apache-2.0) src/util/pool.rs:417
/// A thread safe pool utilizing std-only features.
    ///
    /// The main difference between this and the simplistic alloc-only pool is
    /// the use of std::sync::Mutex and an "owner thread" optimization that
    /// makes accesses by the owner of a pool faster than all other threads.
    /// This makes the common case of running a regex within a single thread
    /// faster by avoiding mutex unlocking.
    pub(super) struct Pool<T, F> {
        /// A function to create more T values when stack is empty and a caller
        /// has requested a T.
        create: F,
        /// Multiple stacks of T values to hand out. These are used when a Pool
        /// is accessed by a thread that didn't create it.
        ///
        /// Conceptually this is `Mutex<Vec<Box<T>>>`, but sharded out to make
        /// it scale better under high contention work-loads. We index into
        /// this sequence via `thread_id % stacks.len()`.
        stacks: Vec<CacheLine<Mutex<Vec<Box<T>>>>>,
        /// The ID of the thread that owns this pool. The owner is the thread
        /// that makes the first call to 'get'. When the owner calls 'get', it
        /// gets 'owner_val' directly instead of returning a T from 'stack'.
        /// See comments elsewhere for details, but this is intended to be an
        /// optimization for the common case that makes getting a T faster.
        ///
        /// It is initialized to a value of zero (an impossible thread ID) as a
        /// sentinel to indicate that it is unowned.
        owner: AtomicUsize,
        /// A value to return when the caller is in the same thread that
        /// first called `Pool::get`.
        ///
        /// This is set to None when a Pool is first created, and set to Some
        /// once the first thread calls Pool::get.
        owner_val: UnsafeCell<Option<T>>,
    }

// slice item 490: libc-0.2.191 (MIT OR Apache-2.0) build.rs:14
/// All possible cfgs that may be set. Used for check-cfg as well as self checks.
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
enum Cfg {
    LibcDenyWarnings,
    /// MSRV-friendly version of `target_abi = "elfv2"`.
    LibcElfv2,
    /// MSRV-friendly version of `target_abi = "pauthtest"`.
    LibcPauthtest,

    EmscriptenOldStatAbi,
    EmscriptenFsblkcntIs32bit,
    EmscriptenSigsetLarge,
    EmscriptenNfdsIsULong,

    /// Should be enabled by users if esp-idf (>=6.0) is build with picolibc instead of newlib. Not
    /// set by `libc` itself.
    EspidfPicolibc,
    /// Not set by `libc` itself.
    EspidfTime32,

    Freebsd10,
    Freebsd11,
    Freebsd12,
    Freebsd13,
    Freebsd14,
    Freebsd15,

    VxworksLt25_09,

    /// Corresponds to `__USE_TIME_BITS64` in UAPI. Implies Linux and 64-bit `time_t`, but is set
    /// on both 32-bit and 64-bit platforms.
    LinuxTimeBits64,
    /// Corresponds to `_FILE_OFFSET_BITS=64` in glibc. Implies 32-bit GNU target.
    GnuFileOffsetBits64,
    /// Corresponds to `_TIME_BITS=64` in glibc. Also used in x86 Windows with GNU to expose a
    /// 64-bit `time_t`. Implies 32-bit GNU target and, on platforms other than Windows, 64-bit
    /// `off_t`.
    GnuTimeBits64,
    /// Musl 1.2+. Implies `target_env = "musl"`
    MuslV1_2,
    /// musl v1.2.0+ && 32-bit: time_t is i64, struct layouts change. Implies `musl_v1_2` and
    /// 32-bit arch.
    Musl32Time64,
    /// Corresponds to `_REDIR_TIME64` in musl, i.e. 32-bit platforms that existed prior to the
    /// transition to 64-bit `time_t` and thus need `__*_time64` redirects. Implies `musl_v1_2`
    /// and 32-bit arch.
    MuslRedirTime64,
    /// Corresponds to the `UCLIBC_USE_TIME64` config / `__UCLIBC_USE_TIME64__` define. Indicates
    /// that `*time64` syscalls should be used. Implies 32-bit.
    Uclibc32Time64,
}
