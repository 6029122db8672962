// The core under pressure: inputs far past what anyone writes (100,000-deep
// nesting, 100,000 variants, 1 MiB identifiers and literals, 10,000
// attributes), every derive on many threads at once, and failures inside
// the core (an allocation that throws, a host that refuses an identifier)
// that must come out of the C entry as ordinary expansion failures.
//
// Growth is shown by counting output records and allocated bytes, never by
// timing. The allocation counts come from this binary's replacement of the
// global operator new, which can also be armed to throw.
#include <stdint.h>
#include <stdlib.h>  // malloc and free behind the replaced operator new

#include <new>        // std::bad_alloc, std::nothrow_t
#include <stdexcept>  // sources that do not lex
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "lexer.hpp"
#include "testing/host.hpp"
#include "testing/messages.hpp"
#include "wire.hpp"

// ---------------------------------------------------------------------------
// Allocation accounting for the thread that asks for it.

namespace {

// An exception that is not std::bad_alloc, for the core's catch-all.
struct Injected {};

struct AllocState {
    bool counting = false;
    size_t allocs = 0;
    size_t frees = 0;
    size_t bytes = 0;
    // Armed when >= 0: the allocation that many allocations from now throws
    // (once), as std::bad_alloc or, with `throw_other`, as Injected.
    long countdown = -1;
    bool throw_other = false;
};

thread_local AllocState alloc_state;

void *allocate(size_t n) {
    AllocState &s = alloc_state;
    if (s.countdown >= 0 && s.countdown-- == 0) {
        if (s.throw_other) throw Injected{};
        throw std::bad_alloc();
    }
    if (s.counting) {
        ++s.allocs;
        s.bytes += n;
    }
    void *p = malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void release(void *p) noexcept {
    if (!p) return;
    if (alloc_state.counting) ++alloc_state.frees;
    free(p);
}

}  // namespace

void *operator new(size_t n) { return allocate(n); }
void *operator new[](size_t n) { return allocate(n); }
void *operator new(size_t n, const std::nothrow_t &) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void *operator new[](size_t n, const std::nothrow_t &) noexcept {
    try {
        return allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void *p) noexcept { release(p); }
void operator delete[](void *p) noexcept { release(p); }
void operator delete(void *p, size_t) noexcept { release(p); }
void operator delete[](void *p, size_t) noexcept { release(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { release(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { release(p); }

namespace {

// Counts the allocations of one region of this thread. One region counts
// at a time: a new one starts again from zero.
class Counting {
public:
    Counting() {
        alloc_state.allocs = alloc_state.frees = alloc_state.bytes = 0;
        alloc_state.counting = true;
    }
    ~Counting() { stop(); }
    void stop() { alloc_state.counting = false; }
    void resume() { alloc_state.counting = true; }
    size_t allocs() const { return alloc_state.allocs; }
    size_t frees() const { return alloc_state.frees; }
    size_t bytes() const { return alloc_state.bytes; }
};

using zd::derive_names;

const char *const oom_message = zd_testing::out_of_memory_message;
const char *const internal_message = zd_testing::internal_error_message;
const char *const malformed_message = zd_testing::malformed_input_message;
const char *const newtype_only = zd_testing::newtype_only_message;
const char *const not_a_str = zd_testing::not_a_str_message;

std::string repeat(std::string_view s, size_t n) {
    std::string r;
    r.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) r.append(s);
    return r;
}

// ---------------------------------------------------------------------------
// Input records, lexed or built by hand.

struct Records {
    std::vector<zd_token> tokens;
    std::string text;

    static Records lex(std::string_view source) {
        Records r;
        r.source(source);
        return r;
    }
    // Appends the records of a piece of source, which must lex.
    Records &source(std::string_view src) {
        const zd::Lexed l = zd::lex(src);
        if (!l.ok()) throw std::runtime_error("test source does not lex: " + l.error);
        const uint32_t shift = static_cast<uint32_t>(text.size());
        text += l.text;
        for (zd_token t : l.tokens) {
            t.text_off += shift;
            tokens.push_back(t);
        }
        return *this;
    }
    Records &leaf(uint8_t kind, std::string_view s, uint8_t aux = 0) {
        zd_token t{};
        t.kind = kind;
        t.aux = aux;
        t.text_off = static_cast<uint32_t>(text.size());
        t.text_len = static_cast<uint32_t>(s.size());
        text.append(s);
        tokens.push_back(t);
        return *this;
    }
    Records &open(uint8_t delim, size_t n = 1) {
        for (size_t i = 0; i < n; ++i) leaf(ZD_OPEN, {}, delim);
        return *this;
    }
    Records &close(uint8_t delim, size_t n = 1) {
        for (size_t i = 0; i < n; ++i) leaf(ZD_CLOSE, {}, delim);
        return *this;
    }
    uint32_t size() const { return static_cast<uint32_t>(tokens.size()); }
    std::string_view text_of(uint32_t i) const {
        return std::string_view(text).substr(tokens[i].text_off, tokens[i].text_len);
    }
    // The first record from `from` that is an identifier or literal `s`.
    uint32_t find(std::string_view s, uint32_t from = 0) const {
        for (uint32_t i = from; i < size(); ++i)
            if ((tokens[i].kind == ZD_IDENT || tokens[i].kind == ZD_LITERAL) && text_of(i) == s)
                return i;
        throw std::runtime_error("no record " + std::string(s));
    }
};

// ---------------------------------------------------------------------------
// The stand-in host, recording nothing: it makes no allocation of its own,
// so that allocation counts and injected failures belong to the core alone.

using zd_testing::HostMode;
using Outcome = zd_testing::Output;

struct Host : zd_testing::Host {
    Host() { record = false; }
};

size_t copies_of(const Outcome &r, uint32_t record) {
    size_t n = 0;
    for (const zd_out_token &t : r.records) n += t.kind == ZD_OUT_COPY && t.span == record;
    return n;
}

// Everything, as one string, for exact comparisons.
std::string serialized(const Outcome &r) {
    std::string s = std::to_string(r.status) + "|" + r.message + "|" + r.text + "|";
    s.append(reinterpret_cast<const char *>(r.records.data()),
             r.records.size() * sizeof(zd_out_token));
    return s;
}

Outcome run(uint32_t derive, const Records &in, Host &host) {
    return zd_testing::run(derive, in.tokens.data(), in.tokens.size(), in.text.data(),
                           in.text.size(), host);
}

Outcome run(uint32_t derive, const Records &in) {
    Host host;
    return run(derive, in, host);
}

// The output with input indices replaced by what they point at, so that
// outputs over inputs whose records sit at other indices compare: a copy
// shows the copied record's kind and text (a group its delimiter only).
std::string shape(const Outcome &r, const Records &in) {
    if (!r.ok()) return "failed: " + r.message;
    std::string s;
    for (const zd_out_token &t : r.records) {
        s += std::to_string(t.kind) + "," + std::to_string(t.aux) + "," + std::to_string(t.joint) +
             ",";
        s.append(r.text, t.text_off, t.text_len);
        if (t.kind == ZD_OUT_COPY || (t.kind != ZD_OUT_HOST && t.span != ZD_CALL_SITE)) {
            const zd_token &src = in.tokens.at(t.span);
            s += "@" + std::to_string(src.kind) + ":" + std::string(in.text_of(t.span)) + ":" +
                 std::to_string(src.kind == ZD_OPEN ? src.aux : 0);
        } else if (t.kind == ZD_OUT_HOST) {
            s += "@host" + std::to_string(t.span);
        }
        s += '\n';
    }
    return s;
}

// ---------------------------------------------------------------------------
// Nesting 100,000 deep.

constexpr size_t deep = 100000;

TEST(Limits, ParenthesesNestedDeepInAFieldTypeAreOneCopy) {
    // The field type is one tree, copied as one record whatever its depth,
    // so the output at depth 100,000 is the output at depth 1, record for
    // record: the type's outer parenthesis is record 3 in both.
    auto source = [](size_t depth) {
        return "struct S(" + repeat("(", depth) + "u8" + repeat(")", depth) + ");";
    };
    const Records shallow = Records::lex(source(1));
    const Records nested = Records::lex(source(deep));
    ASSERT_EQ(nested.size(), 2 * deep + 6);
    for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
        SCOPED_TRACE(derive_names[d]);
        const Outcome a = run(d, shallow), b = run(d, nested);
        ASSERT_TRUE(b.ok()) << b.message;
        EXPECT_EQ(serialized(b), serialized(a));
        // Every derive but the marker Unsigned writes the type.
        EXPECT_EQ(copies_of(b, 3) > 0, d != ZD_UNSIGNED);
    }
}

TEST(Limits, AngleBracketsNestedDeepInAFieldTypeCopyEveryTreeOnce) {
    // `Vec<Vec<...u8...>>` is 3 * depth + 1 sibling trees (records 3 ...),
    // copied one record per tree wherever the derive writes the type. The
    // output is the output for `u8` with each copy of `u8` replaced by the
    // run 3, 4, ..., 3 * depth + 3: linear in the depth, checked record by
    // record while streaming, without holding the large outputs.
    auto source = [](size_t depth) {
        return "struct S(" + repeat("Vec<", depth) + "u8" + repeat(">", depth) + ");";
    };
    const Records plain = Records::lex(source(0));
    const Records nested = Records::lex(source(deep));
    const uint32_t trees = 3 * deep + 1;
    ASSERT_EQ(nested.size(), trees + 5);
    for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
        SCOPED_TRACE(derive_names[d]);
        const Outcome base = run(d, plain);
        ASSERT_TRUE(base.ok()) << base.message;
        const size_t uses = copies_of(base, 3);
        ASSERT_EQ(uses > 0, d != ZD_UNSIGNED);

        Host host;
        const zd_host table = host.table();
        zd_output out{};
        ASSERT_EQ(zd_expand(d, nested.tokens.data(), nested.tokens.size(), nested.text.data(),
                            nested.text.size(), &table, &out),
                  ZD_OK)
            << std::string(out.text, out.text_len);
        EXPECT_EQ(out.count, base.records.size() + uses * (trees - 1));
        size_t in_type = 0, rest = 0, mismatches = 0;
        const size_t plain_count = base.records.size();
        for (size_t i = 0; i < out.count; ++i) {
            const zd_out_token &t = out.tokens[i];
            if (t.kind == ZD_OUT_COPY && t.span >= 3 && t.span < 3 + trees) {
                // A run of the type's trees starts where the plain output
                // copies `u8`.
                if (in_type % trees == 0) {
                    const bool at_use = rest < plain_count &&
                                        base.records[rest].kind == ZD_OUT_COPY &&
                                        base.records[rest].span == 3;
                    mismatches += !at_use;
                    rest += at_use;
                }
                mismatches += t.span != 3 + in_type % trees;
                ++in_type;
                continue;
            }
            // Every other record is the plain output's next one.
            if (rest == plain_count) {
                ++mismatches;
                continue;
            }
            zd_out_token want = base.records[rest++];
            if (want.kind == ZD_OUT_COPY && want.span > 3) want.span += trees - 1;  // `)` `;`
            mismatches += want.kind != t.kind || want.aux != t.aux || want.joint != t.joint ||
                          want.span != t.span || want.text_len != t.text_len;
        }
        EXPECT_EQ(rest, plain_count);
        EXPECT_EQ(in_type, uses * trees);
        EXPECT_EQ(mismatches, 0u);
        zd_output_free(&out);
    }
}

struct DeepCase {
    const char *name;
    Records item;
};

// An enum whose first discriminant nests 100,000 deep, next to the same
// enum with a shallow expression, `A = X`: both are expressions that the
// derives do not evaluate, and must give outputs of one shape.
std::vector<DeepCase> deep_discriminants() {
    auto with = [](std::string_view discriminant) {
        return Records::lex("enum E { A = " + std::string(discriminant) + ", B }");
    };
    std::vector<DeepCase> cases;
    cases.push_back({"parentheses", with(repeat("(", deep) + "1" + repeat(")", deep))});
    cases.push_back(
        {"brackets and braces", with(repeat("[{", deep / 2) + "1" + repeat("}][0]", deep / 2))});
    cases.push_back(
        {"qualified paths", with(repeat("<", deep) + "u8" + repeat(" as T>::C", deep))});
    cases.push_back(
        {"generic arguments", with("f::" + repeat("<Vec", deep) + repeat(">", deep) + "()")});
    cases.push_back({"unary operators", with(repeat("- ! ", deep) + "1")});
    cases.push_back({"closures", with(repeat("|x| ", deep) + "x")});
    Records none = Records::lex("enum E");
    none.open(ZD_BRACE)
        .source("A =")
        .open(ZD_NONE, deep)
        .source("1")
        .close(ZD_NONE, deep)
        .source(", B")
        .close(ZD_BRACE);
    cases.push_back({"None groups", std::move(none)});
    return cases;
}

TEST(Limits, DeepDiscriminantsExpandLikeShallowOnes) {
    const Records shallow = Records::lex("enum E { A = X, B }");
    for (const DeepCase &c : deep_discriminants()) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.item.size(), deep);
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            SCOPED_TRACE(derive_names[d]);
            const Outcome r = run(d, c.item);
            EXPECT_EQ(shape(r, c.item), shape(run(d, shallow), shallow));
            if (d == ZD_FROM_PRIMITIVE || d == ZD_TO_PRIMITIVE || d == ZD_UNSIGNED)
                EXPECT_TRUE(r.ok()) << r.message;
            else
                EXPECT_EQ(r.message, newtype_only);
        }
    }
}

TEST(Limits, DeepAttributesAreReadWithoutRecursion) {
    struct Case {
        const char *name;
        Records item;
        const char *expect;  // the same shape as this item's output
    };
    const std::string plain = "struct S(u8);";
    const std::string parens = repeat("(", deep) + repeat(")", deep);
    std::vector<Case> cases;
    cases.push_back(
        {"nested list", Records::lex("#[foo" + parens + "] " + plain), "struct S(u8);"});
    cases.push_back(
        {"nested value",
         Records::lex("#[doc = " + repeat("(", deep) + "1" + repeat(")", deep) + "] " + plain),
         "struct S(u8);"});
    cases.push_back({"nested zarn_traits list",
                     Records::lex("#[zarn_traits" + parens + "] " + plain),
                     "#[zarn_traits(x)] struct S(u8);"});
    Records path_none = Records::lex("#");
    path_none.open(ZD_BRACKET)
        .open(ZD_NONE, deep)
        .source("zarn_traits")
        .close(ZD_NONE, deep)
        .source("= \"zt\"")
        .close(ZD_BRACKET)
        .source(plain);
    cases.push_back(
        {"path in None groups", std::move(path_none), "#[zarn_traits = \"zt\"] struct S(u8);"});
    Records body_none = Records::lex("#");
    body_none.open(ZD_BRACKET)
        .open(ZD_NONE, deep)
        .source("zarn_traits = \"zt\"")
        .close(ZD_NONE, deep)
        .close(ZD_BRACKET)
        .source(plain);
    cases.push_back(
        {"body in None groups", std::move(body_none), "#[zarn_traits = \"zt\"] struct S(u8);"});
    Records value_none = Records::lex("#");
    value_none.open(ZD_BRACKET)
        .source("zarn_traits =")
        .open(ZD_NONE, deep)
        .source("\"zt\"")
        .close(ZD_NONE, deep)
        .close(ZD_BRACKET)
        .source(plain);
    cases.push_back(
        {"value in None groups", std::move(value_none), "#[zarn_traits = \"zt\"] struct S(u8);"});
    Records item_none;
    item_none.open(ZD_NONE, deep).source(plain).close(ZD_NONE, deep);
    cases.push_back({"whole item in None groups", std::move(item_none), "struct S(u8);"});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Records expect = Records::lex(c.expect);
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            SCOPED_TRACE(derive_names[d]);
            const Outcome r = run(d, c.item), want = run(d, expect);
            // Host handles count calls, so the shapes match only if the
            // host was asked exactly as often.
            EXPECT_EQ(shape(r, c.item), shape(want, expect));
        }
    }
    // The nested zarn_traits list is the malformed attribute, reported by
    // every derive that reads it.
    for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
        const Outcome r = run(d, cases[2].item);
        if (!zd_testing::reads_trait_path(d))
            EXPECT_TRUE(r.ok());
        else
            EXPECT_EQ(r.message, not_a_str) << derive_names[d];
    }
}

// ---------------------------------------------------------------------------
// 100,000 variants.

// How the variants of `variants_enum` are written.
enum class Written { Implicit, Literals, Expressions };

std::string variants_enum(size_t n, Written written = Written::Implicit) {
    std::string s = written == Written::Literals ? "#[repr(u32)] enum Big {" : "enum Big {";
    for (size_t i = 0; i < n; ++i) {
        s += " V" + std::to_string(i);
        if (written == Written::Literals) s += " = " + std::to_string(i * 3);
        if (written == Written::Expressions) s += " = C + " + std::to_string(i * 3);
        s += ",";
    }
    return s + " }";
}

TEST(Limits, HundredThousandVariantsGrowLinearly) {
    constexpr size_t many = 100000;
    for (Written written : {Written::Implicit, Written::Literals, Written::Expressions}) {
        SCOPED_TRACE(written == Written::Implicit   ? "implicit"
                     : written == Written::Literals ? "literals"
                                                    : "expressions");
        for (uint32_t d : {uint32_t{ZD_FROM_PRIMITIVE}, uint32_t{ZD_TO_PRIMITIVE}}) {
            SCOPED_TRACE(derive_names[d]);
            // Records per variant and fixed records, from one and two variants.
            const size_t one = run(d, Records::lex(variants_enum(1, written))).records.size();
            const size_t two = run(d, Records::lex(variants_enum(2, written))).records.size();
            const size_t per_variant = two - one, fixed = one - per_variant;

            const Records half = Records::lex(variants_enum(many / 2, written));
            const Records big = Records::lex(variants_enum(many, written));
            Counting half_count;
            const Outcome h = run(d, half);
            half_count.stop();
            const size_t half_bytes = half_count.bytes();
            Counting big_count;
            const Outcome r = run(d, big);
            big_count.stop();
            ASSERT_TRUE(r.ok()) << r.message;
            ASSERT_TRUE(h.ok()) << h.message;
            EXPECT_EQ(r.records.size(), fixed + per_variant * many);
            // Twice the variants cost at most a little over twice the
            // memory: no step copies what came before it per variant.
            EXPECT_LT(big_count.bytes(), half_bytes * 9 / 4)
                << half_bytes << " bytes for " << many / 2 << " variants, " << big_count.bytes()
                << " for " << many;
            // Each variant's name is copied where it is produced or matched,
            // and again where a cast takes a discriminant the derives do not
            // read: in FromPrimitive's constant, in ToPrimitive's value, and
            // once more in FromPrimitive's `from_u8`, whose constant array
            // tells whether a discriminant fits a byte.
            const uint32_t expected = written != Written::Expressions ? 1
                                      : d == ZD_FROM_PRIMITIVE        ? 3
                                                                      : 2;
            size_t wrong = 0;
            std::vector<uint32_t> copies(big.size(), 0);
            for (const zd_out_token &t : r.records)
                if (t.kind == ZD_OUT_COPY) ++copies[t.span];
            for (size_t i = 0, at = 0; i < many; ++i) {
                at = big.find("V" + std::to_string(i), static_cast<uint32_t>(at));
                wrong += copies[at] != expected;
            }
            EXPECT_EQ(wrong, 0u);
        }
    }
    // The newtype derives turn the enum down at once; Unsigned does not
    // look at the variants.
    const Records big = Records::lex(variants_enum(many));
    const Records small = Records::lex(variants_enum(1));
    for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
        if (d == ZD_FROM_PRIMITIVE || d == ZD_TO_PRIMITIVE) continue;
        SCOPED_TRACE(derive_names[d]);
        EXPECT_EQ(shape(run(d, big), big), shape(run(d, small), small));
    }
}

// ---------------------------------------------------------------------------
// Identifiers and literals of 1 MiB.

constexpr size_t mib = size_t{1} << 20;

// 100,000 generic parameters, named `T`, `T1`, ... so that `ZarnCast`'s own
// parameter is the first name after all of them; every parameter's name is
// copied twice per impl (declared and applied), its bound once.
TEST(Limits, HundredThousandGenericParameters) {
    constexpr size_t many = 100000;
    std::string src = "struct G<T: Copy";
    for (size_t i = 1; i < many; ++i) src += ", T" + std::to_string(i) + ": Copy";
    src += ">(T);";
    const Records in = Records::lex(src);
    const Outcome r = run(ZD_ZARN_CAST, in);
    ASSERT_TRUE(r.ok()) << r.message;
    const std::string fresh = "T" + std::to_string(many);
    size_t fresh_seen = 0;
    for (const zd_out_token &t : r.records)
        fresh_seen += t.kind == ZD_OUT_IDENT && r.text.compare(t.text_off, t.text_len, fresh) == 0;
    EXPECT_EQ(fresh_seen, 2u);  // `fn from < T100000 : ... > ( n : T100000 )`
    std::vector<uint32_t> copies(in.size(), 0);
    for (const zd_out_token &t : r.records)
        if (t.kind == ZD_OUT_COPY) ++copies[t.span];
    size_t wrong = 0;
    for (size_t i = 0, at = 0; i < many; ++i) {
        at = in.find(i == 0 ? "T" : "T" + std::to_string(i), static_cast<uint32_t>(at));
        wrong += copies[at] != 2 || copies[at + 2] != 1;  // the name, `Copy`
        ++at;
    }
    EXPECT_EQ(wrong, 0u);
}

TEST(Limits, MebibyteIdentifiersAreCopiedNotRewritten) {
    const std::string name(mib, 'N');
    for (const std::string &spelled : {name, "r#" + name}) {
        const Records item = Records::lex("struct " + spelled + "(u8);");
        const Records small = Records::lex("struct N(u8);");
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            SCOPED_TRACE(derive_names[d]);
            const Outcome r = run(d, item);
            ASSERT_TRUE(r.ok()) << r.message.substr(0, 200);
            // The name travels as a copy of record 1; the output text does
            // not grow with it.
            EXPECT_GT(copies_of(r, 1), 0u);
            EXPECT_EQ(r.text.size(), run(d, small).text.size());
        }
    }
    // A message that names the item carries the whole name.
    const Outcome unit = run(ZD_FROM_PRIMITIVE, Records::lex("struct " + name + ";"));
    EXPECT_EQ(unit.message, zd_testing::neither_message("FromPrimitive", name));
    const Outcome variant = run(ZD_TO_PRIMITIVE, Records::lex("enum E { " + name + "(u8) }"));
    EXPECT_EQ(variant.message, zd_testing::not_unitary_message("ToPrimitive", "E::" + name));
}

TEST(Limits, MebibyteLiterals) {
    const std::string digits(mib, '7');
    const std::string ident(mib, 'z');
    struct Case {
        const char *name;
        std::string source;
        bool enum_item;
        size_t host_length;  // of the trait crate's name the host is asked for; 0: not asked
    };
    const Case cases[] = {
        {"discriminant", "enum E { A = " + digits + " }", true, 0},
        {"doc attribute", "#[doc = \"" + ident + "\"] struct S(u8);", false, 0},
        {"zarn_traits string", "#[zarn_traits = \"" + ident + "\"] struct S(u8);", false, mib},
        {"zarn_traits raw string", "#[zarn_traits = r##\"" + ident + "\"##] struct S(u8);", false,
         mib},
        {"zarn_traits escapes",
         "#[zarn_traits = \"" + repeat("\\x41", mib / 4) + "\"] struct S(u8);", false, mib / 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Records item = Records::lex(c.source);
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            SCOPED_TRACE(derive_names[d]);
            Host host;
            const Outcome r = run(d, item, host);
            const bool enum_derive = d == ZD_FROM_PRIMITIVE || d == ZD_TO_PRIMITIVE;
            if (c.enum_item && !enum_derive && d != ZD_UNSIGNED) {
                EXPECT_EQ(r.message, newtype_only);
                continue;
            }
            ASSERT_TRUE(r.ok()) << r.message.substr(0, 200);
            const bool reads = c.host_length > 0 && zd_testing::reads_trait_path(d);
            EXPECT_EQ(host.calls, reads ? 1u : 0u);
            if (reads) {
                EXPECT_EQ(host.last_len, c.host_length);
                EXPECT_EQ(host.first_byte, c.host_length == mib ? 'z' : 'A');
                EXPECT_GT(r.count(ZD_OUT_HOST), 0u);
            }
            EXPECT_LT(r.text.size(), size_t{64} << 10);
        }
    }
    // A 1 MiB string that is not an identifier: the host's message, whole.
    const std::string bad = repeat("a::", mib / 3);
    const std::string message = zd_testing::invalid_ident_message(bad);
    Host host;
    host.message = message;
    const Records item = Records::lex("#[zarn_traits = \"" + bad + "\"] struct S(u8);");
    const Outcome r = run(ZD_ZERO, item, host);
    EXPECT_EQ(r.status, ZD_FAILED);
    EXPECT_EQ(r.message.size(), message.size());
    EXPECT_TRUE(r.message == message);
}

// ---------------------------------------------------------------------------
// 10,000 attributes.

TEST(Limits, TenThousandAttributes) {
    constexpr size_t many = 10000;
    auto docs = [](size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s += "#[doc = \"line " + std::to_string(i) + "\"] ";
        return s;
    };
    const Records plain = Records::lex("struct S(u8);");
    const Records with_traits = Records::lex("#[zarn_traits = \"zt\"] struct S(u8);");
    struct Case {
        const char *name;
        std::string source;
        const Records &expect;
    };
    const Case cases[] = {
        {"on the item", docs(many) + "struct S(u8);", plain},
        {"on the field", "struct S(" + docs(many) + "u8);", plain},
        {"zarn_traits first",
         "#[zarn_traits = \"zt\"] " + repeat("#[zarn_traits = \"other\"] ", many - 1) +
             "struct S(u8);",
         with_traits},
        {"zarn_traits last", docs(many - 1) + "#[zarn_traits = \"zt\"] struct S(u8);", with_traits},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Records item = Records::lex(c.source);
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            SCOPED_TRACE(derive_names[d]);
            Host host;
            const Outcome r = run(d, item, host);
            EXPECT_EQ(shape(r, item), shape(run(d, c.expect), c.expect));
            EXPECT_LE(host.calls, 1u);
            if (host.calls == 1) {
                EXPECT_EQ(std::string(item.text_of(host.last_span)), "\"zt\"");
            }
        }
    }
    // On variants, and the cost of reading them: twice the attributes, at
    // most a little over twice the memory.
    const Records half = Records::lex("enum E { " + docs(many / 2) + "A, B }");
    const Records full = Records::lex("enum E { " + docs(many) + "A, B }");
    const Records bare = Records::lex("enum E { A, B }");
    for (uint32_t d : {uint32_t{ZD_FROM_PRIMITIVE}, uint32_t{ZD_TO_PRIMITIVE}}) {
        SCOPED_TRACE(derive_names[d]);
        Counting a;
        const Outcome h = run(d, half);
        a.stop();
        const size_t half_bytes = a.bytes();
        Counting b;
        const Outcome f = run(d, full);
        b.stop();
        EXPECT_EQ(shape(f, full), shape(run(d, bare), bare));
        EXPECT_TRUE(h.ok());
        EXPECT_LT(b.bytes(), half_bytes * 9 / 4);
    }
}

// ---------------------------------------------------------------------------
// Past the record format: record indices are 32 bits wide.

TEST(Limits, TooManyRecordsFailWithTheLimitAndReadNothing) {
    // The count alone decides; no record may be read (there are none).
    Host host;
    const zd_host table = host.table();
    for (size_t count : {size_t{UINT32_MAX}, size_t{UINT32_MAX} + 1, SIZE_MAX}) {
        SCOPED_TRACE(count);
        zd_output out{};
        ASSERT_EQ(zd_expand(ZD_ZERO, nullptr, count, nullptr, 0, &table, &out), ZD_FAILED);
        const std::string message(out.text, out.text_len);
        zd_output_free(&out);
        EXPECT_EQ(host.calls, 0u);
        // The input is not malformed, only too large: the message says so
        // and states the limit, a number.
        EXPECT_NE(message, malformed_message);
        EXPECT_NE(message.find_first_of("0123456789"), std::string::npos) << message;
    }
}

// ---------------------------------------------------------------------------
// Threads.

const char *const thread_sources[] = {
    "pub struct Meters(f64);",
    "#[zarn_traits = \"zt\"] struct Speed(u32);",
    "#[zarn_traits = \"a::b\"] struct Bad(i8);",
    "#[zarn_traits = 5] enum E { A }",
    "struct Celsius { value: f32 }",
    "struct Marker;",
    "enum Shade { Light, Dark = 3, Grey = 1 << 2 }",
    "enum Value { Int(i64), Nothing }",
    "pub enum Never {}",
    "union Bits { i: u32, f: f32 }",
    "struct Wrap<T: Copy>(pub T) where T: Default;",
    "struct G<'a, T: ?Sized + 'a, const N: usize = 3>(&'a T) where T: Sync;",
    "enum Mode<const N: usize> { Off, On = 2 }",
    "struct F(fn(u8, &str) -> Result<Box<dyn Fn(u8) -> u8 + Send>, ()>);",
    "struct S(u8)",
    "enum P { A = <u8 as Trait>::C as isize, B = X::<A, B>::Y }",
};

TEST(Threads, EveryDeriveOnManyThreadsMatchesOneThread) {
    std::vector<Records> inputs;
    for (const char *s : thread_sources) inputs.push_back(Records::lex(s));
    inputs.push_back(Records::lex(variants_enum(2000, Written::Literals)));
    inputs.push_back(Records::lex(variants_enum(2000, Written::Expressions)));
    const size_t pairs = inputs.size() * ZD_DERIVE_COUNT;
    std::vector<std::string> expected(pairs);
    for (size_t p = 0; p < pairs; ++p)
        expected[p] = serialized(
            run(static_cast<uint32_t>(p % ZD_DERIVE_COUNT), inputs[p / ZD_DERIVE_COUNT]));

    constexpr size_t threads = 16, rounds = 8;
    std::vector<size_t> done(threads, 0), wrong(threads, 0);
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            // Each thread walks the pairs in its own order, so that different
            // derives and inputs overlap in time.
            for (size_t round = 0; round < rounds; ++round) {
                for (size_t k = 0; k < pairs; ++k) {
                    const size_t p = (k * (2 * t + 1) + round * 7 + t) % pairs;
                    const Outcome r = run(static_cast<uint32_t>(p % ZD_DERIVE_COUNT),
                                          inputs[p / ZD_DERIVE_COUNT]);
                    wrong[t] += serialized(r) != expected[p];
                    ++done[t];
                }
            }
        });
    }
    for (std::thread &th : pool) th.join();
    for (size_t t = 0; t < threads; ++t) {
        EXPECT_EQ(done[t], rounds * pairs);
        EXPECT_EQ(wrong[t], 0u) << "thread " << t;
    }
}

// ---------------------------------------------------------------------------
// The C boundary.

const std::string invalid_ident = zd_testing::invalid_ident_message("a::b");

struct SweepCase {
    const char *name;
    const char *source;
};

// The allocations of one expansion, from the entry to the output's release.
size_t core_allocations(uint32_t derive, const Records &in) {
    Host host;
    host.message = invalid_ident;
    const zd_host table = host.table();
    zd_output out{};
    Counting counting;
    zd_expand(derive, in.tokens.data(), in.tokens.size(), in.text.data(), in.text.size(), &table,
              &out);
    zd_output_free(&out);
    counting.stop();
    return counting.allocs();
}

const SweepCase sweep_cases[] = {
    {"newtype", "pub struct Meters(f64);"},
    {"newtype with zarn_traits", "#[zarn_traits = \"zt\"] struct Speed(u32);"},
    {"refused zarn_traits", "#[zarn_traits = \"a::b\"] struct Bad(i8);"},
    {"enum", "#[doc = \"d\"] enum Shade { Light, Dark = 3, Grey = -(1 << 2) }"},
    {"named field", "struct Celsius { value: f32 }"},
    {"generic newtype", "struct G<'a, T: Copy = u8, const N: usize>(&'a [T; N]) where T: Default;"},
    {"generic enum", "enum Mode<const N: usize> { Off, On }"},
    {"parse error", "struct S(u8)"},
};

TEST(Boundary, AnAllocationFailureAnywhereIsAnOrdinaryFailure) {
    for (const SweepCase &c : sweep_cases) {
        SCOPED_TRACE(c.name);
        const Records in = Records::lex(c.source);
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            SCOPED_TRACE(derive_names[d]);
            Host reference_host;
            reference_host.message = invalid_ident;
            const Outcome reference = run(d, in, reference_host);
            const size_t total = core_allocations(d, in);
            ASSERT_GT(total, 0u);

            // Allocation k of the expansion throws, for every k; the run
            // must end in the out-of-memory failure with every allocation
            // released once the output is freed.
            size_t wrong = 0, leaked = 0, escaped = 0;
            std::string first_wrong;
            for (size_t k = 0; k <= total; ++k) {
                Host host;
                host.message = invalid_ident;
                const zd_host table = host.table();
                zd_output out{};
                Counting window;
                alloc_state.countdown = static_cast<long>(k);
                Outcome r;
                r.status = zd_expand(d, in.tokens.data(), in.tokens.size(), in.text.data(),
                                     in.text.size(), &table, &out);
                alloc_state.countdown = -1;
                window.stop();
                if (r.status == ZD_OK) {
                    r.records.assign(out.tokens, out.tokens + out.count);
                    r.text.assign(out.text, out.text_len);
                } else {
                    r.message.assign(out.text, out.text_len);
                }
                const size_t count = out.count;
                window.resume();
                zd_output_free(&out);
                window.stop();
                leaked += window.allocs() != window.frees();
                escaped += host.sink_threw;
                // Allocation `total` does not exist: that run must end as
                // the reference did.
                const bool right =
                    k < total ? r.status == ZD_FAILED && r.message == oom_message && count == 0
                              : serialized(r) == serialized(reference);
                if (!right && first_wrong.empty())
                    first_wrong = "allocation " + std::to_string(k) + " of " +
                                  std::to_string(total) + ": status " + std::to_string(r.status) +
                                  ", \"" + r.message + "\"";
                wrong += !right;
            }
            EXPECT_EQ(wrong, 0u) << first_wrong;
            EXPECT_EQ(leaked, 0u);
            EXPECT_EQ(escaped, 0u) << "an exception left the core's error sink into the host";
        }
    }
}

TEST(Boundary, AnyOtherExceptionIsTheInternalErrorFailure) {
    const Records in = Records::lex("#[zarn_traits = \"zt\"] struct Speed(u32);");
    for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
        SCOPED_TRACE(derive_names[d]);
        const size_t total = core_allocations(d, in);
        for (size_t k : {size_t{0}, total / 2, total - 1}) {
            SCOPED_TRACE(k);
            Host host;
            const zd_host table = host.table();
            zd_output out{};
            alloc_state.throw_other = true;
            alloc_state.countdown = static_cast<long>(k);
            const int status = zd_expand(d, in.tokens.data(), in.tokens.size(), in.text.data(),
                                         in.text.size(), &table, &out);
            alloc_state.countdown = -1;
            alloc_state.throw_other = false;
            EXPECT_EQ(status, ZD_FAILED);
            EXPECT_EQ(std::string(out.text, out.text_len), internal_message);
            EXPECT_EQ(out.count, 0u);
            zd_output_free(&out);
        }
    }
}

TEST(Boundary, AHostRefusalIsTheFailureMessageExactly) {
    // The host's message as data, whatever it holds: joined from pieces,
    // with a NUL byte and bytes that are not UTF-8 kept.
    static const char with_nul[] = "refused\0 \xFF\xFE text";
    struct Case {
        const char *name;
        HostMode mode;
        std::string message;  // what the host says
        std::string expect;   // what the derive fails with
    };
    const Case cases[] = {
        {"one piece", HostMode::Refusing, invalid_ident, invalid_ident},
        {"three pieces", HostMode::Chunked, invalid_ident, invalid_ident},
        {"NUL and non-UTF-8", HostMode::Refusing, std::string(with_nul, sizeof with_nul - 1),
         std::string(with_nul, sizeof with_nul - 1)},
        // A host that says nothing still fails the derive with a message.
        {"no message", HostMode::Silent, "", zd_testing::refused_ident_message("zt")},
    };
    const Records newtype = Records::lex("#[zarn_traits = \"zt\"] struct S(f64);");
    const Records enumeration = Records::lex("#[zarn_traits = \"zt\"] enum E { A }");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            SCOPED_TRACE(derive_names[d]);
            for (const Records *in : {&newtype, &enumeration}) {
                const bool enum_item = in == &enumeration;
                const bool reads =
                    zd_testing::reads_trait_path(d) && (!enum_item || d == ZD_FROM_PRIMITIVE ||
                                                        d == ZD_TO_PRIMITIVE || d == ZD_UNSIGNED);
                Host host;
                host.mode = c.mode;
                host.message = c.message;
                const Outcome r = run(d, *in, host);
                if (!reads) {
                    EXPECT_EQ(host.calls, 0u);
                    continue;
                }
                EXPECT_EQ(host.calls, 1u);
                EXPECT_EQ(host.last_span, in->find("\"zt\""));
                EXPECT_EQ(r.status, ZD_FAILED);
                EXPECT_EQ(r.message, c.expect);
            }
        }
    }
}

TEST(Boundary, MalformedRecordsAreRejectedBeforeAnyWork) {
    auto record = [](uint8_t kind, uint8_t aux, uint32_t off, uint32_t len) {
        zd_token t{};
        t.kind = kind;
        t.aux = aux;
        t.text_off = off;
        t.text_len = len;
        return t;
    };
    const Records good = Records::lex("#[zarn_traits = \"zt\"] struct S(u8);");
    struct Case {
        const char *name;
        size_t at;  // the record replaced
        zd_token with;
    };
    const uint32_t text_end = static_cast<uint32_t>(good.text.size());
    const Case cases[] = {
        {"unknown kind", 7, record(6, 0, 0, 0)},
        {"kind 255", 7, record(255, 0, 0, 0)},
        {"text past the blob", 7, record(ZD_IDENT, 0, text_end, 1)},
        {"text offset overflow", 7, record(ZD_IDENT, 0, UINT32_MAX, 2)},
        {"empty identifier", 7, record(ZD_IDENT, 0, 0, 0)},
        {"empty literal", 4, record(ZD_LITERAL, 0, 0, 0)},
        {"punctuation NUL", 0, record(ZD_PUNCT, 0, 0, 0)},
        {"punctuation not ASCII", 0, record(ZD_PUNCT, 0x80, 0, 0)},
        {"unknown delimiter", 8, record(ZD_OPEN, 4, 0, 0)},
        {"mismatched close", 10, record(ZD_CLOSE, ZD_BRACE, 0, 0)},
        {"close for open", 8, record(ZD_CLOSE, ZD_PAREN, 0, 0)},
        {"open for close", 10, record(ZD_OPEN, ZD_PAREN, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Records bad = good;
        bad.tokens.at(c.at) = c.with;
        for (uint32_t d = 0; d < ZD_DERIVE_COUNT; ++d) {
            Host host;
            const Outcome r = run(d, bad, host);
            EXPECT_EQ(r.message, malformed_message) << derive_names[d];
            EXPECT_EQ(host.calls, 0u);
        }
    }
    // Records that end inside a group, and an unknown derive.
    Records truncated = good;
    truncated.tokens.resize(9);  // just after the parenthesis opens
    EXPECT_EQ(run(ZD_ZERO, truncated).message, malformed_message);
    EXPECT_EQ(run(ZD_DERIVE_COUNT, good).message, "unknown derive");
    EXPECT_EQ(run(UINT32_MAX, good).message, "unknown derive");

    // No records at all is well formed: a parse error, as compile_error!.
    Host host;
    const zd_host table = host.table();
    zd_output out{};
    ASSERT_EQ(zd_expand(ZD_ZERO, nullptr, 0, nullptr, 0, &table, &out), ZD_OK);
    size_t strings = 0;
    for (size_t i = 0; i < out.count; ++i) strings += out.tokens[i].kind == ZD_OUT_STRING;
    EXPECT_EQ(strings, 1u);
    zd_output_free(&out);
}

}  // namespace
