// Microbenchmarks of the core through its C entry, with a stand-in for the
// compiler's services: parse and expand per derive on a typical newtype and
// enum, growth with the number of variants and with the size of the field
// type, and the bytes the core allocates per input token.
//
// Inputs are lexed once, outside the timed loops. The stand-in host records
// nothing, so the figures are the core's own.
#include <benchmark/benchmark.h>

#include <stdint.h>
#include <stdlib.h>

#include <atomic>
#include <map>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "item.hpp"
#include "lexer.hpp"
#include "testing/host.hpp"
#include "wire.hpp"

#ifndef ZD_BENCH_OPT_LEVEL
#define ZD_BENCH_OPT_LEVEL "unknown"
#endif

// ---------------------------------------------------------------------------
// Allocation counting: every global operator new of this binary goes
// through here, so a loop's allocations are the difference of two readings.

namespace {
std::atomic<uint64_t> alloc_bytes{0};
std::atomic<uint64_t> alloc_calls{0};

void *counted_alloc(size_t n) {
    alloc_bytes.fetch_add(n, std::memory_order_relaxed);
    alloc_calls.fetch_add(1, std::memory_order_relaxed);
    return malloc(n ? n : 1);
}
void *counted_aligned_alloc(size_t n, std::align_val_t al) {
    alloc_bytes.fetch_add(n, std::memory_order_relaxed);
    alloc_calls.fetch_add(1, std::memory_order_relaxed);
    const size_t a = static_cast<size_t>(al);
    return aligned_alloc(a, (n + a - 1) / a * a);
}
// Out of line, so that the compiler does not pair an inlined `free` with
// the `new` expressions it sees and warn about a mismatch that is not one.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
void counted_free(void *p) noexcept {
    free(p);
}
}  // namespace

void *operator new(size_t n) {
    if (void *p = counted_alloc(n)) return p;
    throw std::bad_alloc();
}
void *operator new[](size_t n) {
    if (void *p = counted_alloc(n)) return p;
    throw std::bad_alloc();
}
void *operator new(size_t n, const std::nothrow_t &) noexcept { return counted_alloc(n); }
void *operator new[](size_t n, const std::nothrow_t &) noexcept { return counted_alloc(n); }
void *operator new(size_t n, std::align_val_t al) {
    if (void *p = counted_aligned_alloc(n, al)) return p;
    throw std::bad_alloc();
}
void *operator new[](size_t n, std::align_val_t al) {
    if (void *p = counted_aligned_alloc(n, al)) return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { counted_free(p); }
void operator delete[](void *p) noexcept { counted_free(p); }
void operator delete(void *p, size_t) noexcept { counted_free(p); }
void operator delete[](void *p, size_t) noexcept { counted_free(p); }
void operator delete(void *p, std::align_val_t) noexcept { counted_free(p); }
void operator delete[](void *p, std::align_val_t) noexcept { counted_free(p); }
void operator delete(void *p, size_t, std::align_val_t) noexcept { counted_free(p); }
void operator delete[](void *p, size_t, std::align_val_t) noexcept { counted_free(p); }

namespace {

struct AllocReading {
    uint64_t bytes;
    uint64_t calls;
    static AllocReading now() {
        return {alloc_bytes.load(std::memory_order_relaxed),
                alloc_calls.load(std::memory_order_relaxed)};
    }
};

using zd::derive_names;

// ---------------------------------------------------------------------------
// Inputs, lexed once and kept for the whole run.

const zd::Lexed &lexed(const std::string &source) {
    static std::map<std::string, zd::Lexed> cache;
    auto it = cache.find(source);
    if (it == cache.end()) {
        zd::Lexed l = zd::lex(source);
        if (!l.ok()) {
            fprintf(stderr, "benchmark input does not lex: %s\n", l.error.c_str());
            abort();
        }
        it = cache.emplace(source, std::move(l)).first;
    }
    return it->second;
}

// What the compiler hands a derive for these items: the item without its
// `#[derive]` attribute, a doc comment as `#[doc = "..."]`.
const std::string typical_newtype = "/// A length in meters.\npub struct Meters(pub f64);\n";
const std::string typical_enum =
    "/// The colours of a palette.\n"
    "pub enum Colour { Red = 1, Green, Blue = 10, Cyan, Magenta, Yellow, Black, White }\n";

std::string enum_of(int64_t variants) {
    std::string s = "pub enum Big {\n";
    for (int64_t v = 0; v < variants; ++v) {
        s += "    V" + std::to_string(v);
        if (v % 16 == 0) s += " = " + std::to_string(v * 3);
        s += ",\n";
    }
    s += "}\n";
    return s;
}

// `Vec<Vec<...<u8>...>>` with `depth` levels of `Vec`.
std::string nested_newtype(int64_t depth) {
    std::string ty;
    for (int64_t i = 0; i < depth; ++i) ty += "Vec<";
    ty += "u8";
    for (int64_t i = 0; i < depth; ++i) ty += ">";
    return "pub struct Wrapped(pub " + ty + ");\n";
}

// `seg0::seg1::...::Last` with `segments` path segments before the last.
std::string path_newtype(int64_t segments) {
    std::string ty;
    for (int64_t i = 0; i < segments; ++i) ty += "seg" + std::to_string(i) + "::";
    ty += "Last";
    return "pub struct Wrapped(pub " + ty + ");\n";
}

// Tokens of the field type: every record inside the tuple struct's
// parentheses after `pub`, for the inputs built above.
uint32_t field_type_tokens(const zd::Lexed &l) {
    uint32_t open = 0;
    while (open < l.tokens.size() && l.tokens[open].kind != ZD_OPEN) ++open;
    uint32_t depth = 0, count = 0;
    for (uint32_t i = open; i < l.tokens.size(); ++i) {
        if (l.tokens[i].kind == ZD_OPEN) ++depth;
        if (l.tokens[i].kind == ZD_CLOSE && --depth == 0) break;
        ++count;
    }
    return count > 2 ? count - 2 : 0;  // minus the open record and `pub`
}

// ---------------------------------------------------------------------------
// The timed loops.

void expand_loop(benchmark::State &state, uint32_t derive, const zd::Lexed &in,
                 int64_t complexity_n) {
    // The stand-in host as the compiler, recording nothing, so that the
    // allocations counted are the core's.
    zd_testing::Host stand_in;
    stand_in.record = false;
    const zd_host host = stand_in.table();
    // One untimed run: the derive must succeed on this input.
    zd_output out{};
    int status = zd_expand(derive, in.tokens.data(), in.tokens.size(), in.text.data(),
                           in.text.size(), &host, &out);
    const size_t out_records = out.count;
    if (status != ZD_OK) {
        std::string message(out.text, out.text_len);
        zd_output_free(&out);
        state.SkipWithError(message.c_str());
        return;
    }
    zd_output_free(&out);

    const AllocReading before = AllocReading::now();
    for (auto _ : state) {
        zd_output o{};
        int st = zd_expand(derive, in.tokens.data(), in.tokens.size(), in.text.data(),
                           in.text.size(), &host, &o);
        benchmark::DoNotOptimize(st);
        benchmark::DoNotOptimize(o.count);
        zd_output_free(&o);
    }
    const AllocReading after = AllocReading::now();
    const double iters = static_cast<double>(state.iterations());
    const double in_tokens = static_cast<double>(in.tokens.size());
    const double bytes = static_cast<double>(after.bytes - before.bytes) / iters;
    state.counters["in_tokens"] = in_tokens;
    state.counters["out_records"] = static_cast<double>(out_records);
    state.counters["alloc_bytes"] = bytes;
    state.counters["allocs"] = static_cast<double>(after.calls - before.calls) / iters;
    state.counters["bytes_per_in_token"] = bytes / in_tokens;
    state.counters["bytes_per_out_record"] = out_records ? bytes / out_records : 0.0;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(in.tokens.size()));
    if (complexity_n > 0) state.SetComplexityN(complexity_n);
}

void parse_loop(benchmark::State &state, const zd::Lexed &in) {
    const AllocReading before = AllocReading::now();
    for (auto _ : state) {
        zd::Input input(in.tokens.data(), in.tokens.size(), in.text.data(), in.text.size());
        zd::Parsed parsed = zd::parse_item(input);
        benchmark::DoNotOptimize(parsed.errors.size());
        benchmark::DoNotOptimize(parsed.item.name);
    }
    const AllocReading after = AllocReading::now();
    const double iters = static_cast<double>(state.iterations());
    const double bytes = static_cast<double>(after.bytes - before.bytes) / iters;
    state.counters["in_tokens"] = static_cast<double>(in.tokens.size());
    state.counters["alloc_bytes"] = bytes;
    state.counters["allocs"] = static_cast<double>(after.calls - before.calls) / iters;
    state.counters["bytes_per_in_token"] = bytes / static_cast<double>(in.tokens.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(in.tokens.size()));
}

void register_all() {
    // Parse alone, then parse and expand per derive on the typical items.
    benchmark::RegisterBenchmark(
        "parse/newtype", [](benchmark::State &s) { parse_loop(s, lexed(typical_newtype)); });
    benchmark::RegisterBenchmark("parse/enum",
                                 [](benchmark::State &s) { parse_loop(s, lexed(typical_enum)); });
    for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
        benchmark::RegisterBenchmark(
            (std::string("expand/newtype/") + derive_names[d]).c_str(),
            [d](benchmark::State &s) { expand_loop(s, d, lexed(typical_newtype), 0); });
    }
    for (uint32_t d : {ZD_FROM_PRIMITIVE, ZD_TO_PRIMITIVE, ZD_UNSIGNED}) {
        benchmark::RegisterBenchmark(
            (std::string("expand/enum/") + derive_names[d]).c_str(),
            [d](benchmark::State &s) { expand_loop(s, d, lexed(typical_enum), 0); });
    }

    // Growth with the number of variants: N is the variant count.
    for (uint32_t d : {ZD_FROM_PRIMITIVE, ZD_TO_PRIMITIVE}) {
        benchmark::RegisterBenchmark(
            (std::string("variants/") + derive_names[d]).c_str(),
            [d](benchmark::State &s) { expand_loop(s, d, lexed(enum_of(s.range(0))), s.range(0)); })
            ->RangeMultiplier(10)
            ->Range(10, 100000)
            ->Unit(benchmark::kMicrosecond)
            ->Complexity(benchmark::oN);
    }

    // Growth with the size of the field type: N is the type's token count.
    for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
        benchmark::RegisterBenchmark((std::string("inner_nest/") + derive_names[d]).c_str(),
                                     [d](benchmark::State &s) {
                                         const zd::Lexed &in = lexed(nested_newtype(s.range(0)));
                                         expand_loop(s, d, in, field_type_tokens(in));
                                     })
            ->RangeMultiplier(4)
            ->Range(1, 1024)
            ->Unit(benchmark::kMicrosecond)
            ->Complexity(benchmark::oN);
        benchmark::RegisterBenchmark((std::string("inner_path/") + derive_names[d]).c_str(),
                                     [d](benchmark::State &s) {
                                         const zd::Lexed &in = lexed(path_newtype(s.range(0)));
                                         expand_loop(s, d, in, field_type_tokens(in));
                                     })
            ->RangeMultiplier(4)
            ->Range(1, 1024)
            ->Unit(benchmark::kMicrosecond)
            ->Complexity(benchmark::oN);
    }
}

}  // namespace

int main(int argc, char **argv) {
    register_all();
    benchmark::AddCustomContext("core_opt_level", ZD_BENCH_OPT_LEVEL);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
