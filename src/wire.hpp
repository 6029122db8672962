// The flat form shared by the C++ core and the Rust host layer: one entry,
// plain records in, plain records out, nothing that can unwind across it.
// src/wire.rs is the Rust side; its tests check it against this file.
#ifndef ZARN_DERIVE_WIRE_HPP
#define ZARN_DERIVE_WIRE_HPP

#include <stddef.h>  // size_t, offsetof
#include <stdint.h>  // fixed-width record fields

#ifdef __cplusplus
#define ZD_NOEXCEPT noexcept
extern "C" {
#else
#define ZD_NOEXCEPT
#endif

// Input record kinds: the item's token trees in pre-order, a group as an
// open record, its contents, then a close record.
enum {
    ZD_IDENT = 0,
    ZD_RAW_IDENT = 1,  // text without the `r#` prefix
    ZD_PUNCT = 2,      // aux: the character; joint: spacing
    ZD_LITERAL = 3,    // text: the literal exactly as written
    ZD_OPEN = 4,       // aux: delimiter
    ZD_CLOSE = 5,      // aux: delimiter
};

enum { ZD_PAREN = 0, ZD_BRACE = 1, ZD_BRACKET = 2, ZD_NONE = 3 };

// The span of input record k is the host's span of that token tree, so an
// input record's index doubles as its span id.
typedef struct zd_token {
    uint8_t kind;
    uint8_t aux;
    uint8_t joint;
    uint8_t reserved;
    uint32_t text_off;  // into the input text blob
    uint32_t text_len;
} zd_token;

// Output record kinds.
enum {
    ZD_OUT_IDENT = 0,    // new identifier: text, span
    ZD_OUT_PUNCT = 1,    // new punctuation: aux character, joint, span
    ZD_OUT_LITERAL = 2,  // text handed to the host's tokenizer, span
    ZD_OUT_STRING = 3,   // a string literal whose value is text, span
    ZD_OUT_OPEN = 4,     // aux delimiter, span
    ZD_OUT_CLOSE = 5,
    ZD_OUT_COPY = 6,  // span field: input record whose whole tree is copied
    ZD_OUT_HOST = 7,  // span field: handle of a token the host made
};

#define ZD_CALL_SITE 0xFFFFFFFFu

typedef struct zd_out_token {
    uint8_t kind;
    uint8_t aux;
    uint8_t joint;
    uint8_t reserved;
    uint32_t span;  // ZD_CALL_SITE or an input record index (see kinds)
    uint32_t text_off;
    uint32_t text_len;
} zd_out_token;

typedef void (*zd_sink)(void *sink, const char *text, size_t len);

// Services of the host. A callback never unwinds: the host catches its own
// panics and reports them through `on_error`.
typedef struct zd_host {
    void *ctx;
    // Makes an identifier of `text` with the span of input record `span`
    // (or the call site) through the host's own constructor, its raw form
    // for a text that begins `r#` (the text after it). Returns 1 and a
    // handle for ZD_OUT_HOST, or 0 after passing the host's message to
    // on_error(error_sink, ...). `valid` is the core's own check of the text
    // (the compiler's rules): when it is 0 the host must not construct, only
    // report its message for the text, since some hosts accept any text and
    // a constructor that panics cannot be caught where panics abort.
    int (*make_ident)(void *ctx, const char *text, size_t len, uint32_t span, int valid,
                      uint32_t *handle, zd_sink on_error, void *error_sink);
} zd_host;

typedef struct zd_output {
    const zd_out_token *tokens;
    size_t count;
    const char *text;  // text blob of the records; the message on failure
    size_t text_len;
    void *owner;  // released by zd_output_free
} zd_output;

enum { ZD_OK = 0, ZD_FAILED = 1 };

// The derives, in the order of the derive table: X(id, name, expander).
// The ids, their count, the dispatch table and the names all come from this
// one list; src/wire.rs pins its `Derive` enum to it with a unit test.
#define ZD_DERIVES(X)                                               \
    X(ZD_FROM_PRIMITIVE, "FromPrimitive", derive_from_primitive)    \
    X(ZD_TO_PRIMITIVE, "ToPrimitive", derive_to_primitive)          \
    X(ZD_ZARN_OPS, "ZarnOps", derive_zarn_ops)                      \
    X(ZD_ZARN_CAST, "ZarnCast", derive_zarn_cast)                   \
    X(ZD_ZERO, "Zero", derive_zero)                                 \
    X(ZD_ONE, "One", derive_one)                                    \
    X(ZD_ZARN, "Zarn", derive_zarn)                                 \
    X(ZD_FLOAT, "Float", derive_float)                              \
    X(ZD_SIGNED, "Signed", derive_signed)                           \
    X(ZD_UNSIGNED, "Unsigned", derive_unsigned)                     \
    X(ZD_NEG, "Neg", derive_neg)                                    \
    X(ZD_NOT, "Not", derive_not)                                    \
    X(ZD_ZARN_BIT_OPS, "ZarnBitOps", derive_zarn_bit_ops)           \
    X(ZD_ZARN_ASSIGN_OPS, "ZarnAssignOps", derive_zarn_assign_ops)  \
    X(ZD_SUM, "Sum", derive_sum)                                    \
    X(ZD_PRODUCT, "Product", derive_product)                        \
    X(ZD_BOUNDED, "Bounded", derive_bounded)                        \
    X(ZD_CONST_ZERO, "ConstZero", derive_const_zero)                \
    X(ZD_CONST_ONE, "ConstOne", derive_const_one)                   \
    X(ZD_CHECKED_ADD, "CheckedAdd", derive_checked_add)             \
    X(ZD_CHECKED_SUB, "CheckedSub", derive_checked_sub)             \
    X(ZD_CHECKED_MUL, "CheckedMul", derive_checked_mul)             \
    X(ZD_CHECKED_DIV, "CheckedDiv", derive_checked_div)             \
    X(ZD_CHECKED_REM, "CheckedRem", derive_checked_rem)             \
    X(ZD_CHECKED_NEG, "CheckedNeg", derive_checked_neg)             \
    X(ZD_CHECKED_SHL, "CheckedShl", derive_checked_shl)             \
    X(ZD_CHECKED_SHR, "CheckedShr", derive_checked_shr)             \
    X(ZD_WRAPPING_ADD, "WrappingAdd", derive_wrapping_add)          \
    X(ZD_WRAPPING_SUB, "WrappingSub", derive_wrapping_sub)          \
    X(ZD_WRAPPING_MUL, "WrappingMul", derive_wrapping_mul)          \
    X(ZD_WRAPPING_NEG, "WrappingNeg", derive_wrapping_neg)          \
    X(ZD_WRAPPING_SHL, "WrappingShl", derive_wrapping_shl)          \
    X(ZD_WRAPPING_SHR, "WrappingShr", derive_wrapping_shr)          \
    X(ZD_SATURATING_ADD, "SaturatingAdd", derive_saturating_add)    \
    X(ZD_SATURATING_SUB, "SaturatingSub", derive_saturating_sub)    \
    X(ZD_SATURATING_MUL, "SaturatingMul", derive_saturating_mul)    \
    X(ZD_SATURATING, "Saturating", derive_saturating)               \
    X(ZD_OVERFLOWING_ADD, "OverflowingAdd", derive_overflowing_add) \
    X(ZD_OVERFLOWING_SUB, "OverflowingSub", derive_overflowing_sub) \
    X(ZD_OVERFLOWING_MUL, "OverflowingMul", derive_overflowing_mul) \
    X(ZD_EUCLID, "Euclid", derive_euclid)                           \
    X(ZD_CHECKED_EUCLID, "CheckedEuclid", derive_checked_euclid)    \
    X(ZD_INV, "Inv", derive_inv)                                    \
    X(ZD_MUL_ADD, "MulAdd", derive_mul_add)                         \
    X(ZD_MUL_ADD_ASSIGN, "MulAddAssign", derive_mul_add_assign)     \
    X(ZD_POW, "Pow", derive_pow)                                    \
    X(ZD_AS_PRIMITIVE, "AsPrimitive", derive_as_primitive)          \
    X(ZD_FLOAT_CONST, "FloatConst", derive_float_const)             \
    X(ZD_PRIM_INT, "PrimInt", derive_prim_int)                      \
    X(ZD_FLOAT_CORE, "FloatCore", derive_float_core)                \
    X(ZD_REAL, "Real", derive_real)

// Derive ids: 0, 1, ... in list order, then the count.
#define ZD_DERIVE_ID(id, name, expander) id,
enum { ZD_DERIVES(ZD_DERIVE_ID) ZD_DERIVE_COUNT };
#undef ZD_DERIVE_ID

// Expands one derive. On ZD_OK `out` holds the generated records; on
// ZD_FAILED `out->text` holds the failure message and there are no records.
// Always call zd_output_free afterwards.
int zd_expand(uint32_t derive, const zd_token *tokens, size_t count, const char *text,
              size_t text_len, const zd_host *host, zd_output *out) ZD_NOEXCEPT;

void zd_output_free(zd_output *out) ZD_NOEXCEPT;

#ifdef __cplusplus
}

// The record layouts, one fact a line; src/wire.rs lays its records out the
// same way and its tests read these lines. Pointer-sized fields count in
// sizeof(void *), which is also the size of size_t.
static_assert(sizeof(size_t) == sizeof(void *), "size_t is pointer-sized");
static_assert(sizeof(zd_token) == 12, "zd_token");
static_assert(alignof(zd_token) == 4, "zd_token");
static_assert(offsetof(zd_token, kind) == 0, "zd_token");
static_assert(offsetof(zd_token, aux) == 1, "zd_token");
static_assert(offsetof(zd_token, joint) == 2, "zd_token");
static_assert(offsetof(zd_token, reserved) == 3, "zd_token");
static_assert(offsetof(zd_token, text_off) == 4, "zd_token");
static_assert(offsetof(zd_token, text_len) == 8, "zd_token");
static_assert(sizeof(zd_out_token) == 16, "zd_out_token");
static_assert(alignof(zd_out_token) == 4, "zd_out_token");
static_assert(offsetof(zd_out_token, kind) == 0, "zd_out_token");
static_assert(offsetof(zd_out_token, aux) == 1, "zd_out_token");
static_assert(offsetof(zd_out_token, joint) == 2, "zd_out_token");
static_assert(offsetof(zd_out_token, reserved) == 3, "zd_out_token");
static_assert(offsetof(zd_out_token, span) == 4, "zd_out_token");
static_assert(offsetof(zd_out_token, text_off) == 8, "zd_out_token");
static_assert(offsetof(zd_out_token, text_len) == 12, "zd_out_token");
static_assert(sizeof(zd_host) == 2 * sizeof(void *), "zd_host");
static_assert(alignof(zd_host) == sizeof(void *), "zd_host");
static_assert(offsetof(zd_host, ctx) == 0, "zd_host");
static_assert(offsetof(zd_host, make_ident) == sizeof(void *), "zd_host");
static_assert(sizeof(zd_output) == 5 * sizeof(void *), "zd_output");
static_assert(alignof(zd_output) == sizeof(void *), "zd_output");
static_assert(offsetof(zd_output, tokens) == 0, "zd_output");
static_assert(offsetof(zd_output, count) == sizeof(void *), "zd_output");
static_assert(offsetof(zd_output, text) == 2 * sizeof(void *), "zd_output");
static_assert(offsetof(zd_output, text_len) == 3 * sizeof(void *), "zd_output");
static_assert(offsetof(zd_output, owner) == 4 * sizeof(void *), "zd_output");

namespace zd {
// The derive names by id, for the core's tools and tests.
#define ZD_DERIVE_NAME(id, name, expander) name,
inline constexpr const char *derive_names[] = {ZD_DERIVES(ZD_DERIVE_NAME)};
#undef ZD_DERIVE_NAME
static_assert(sizeof derive_names / sizeof derive_names[0] == ZD_DERIVE_COUNT,
              "one name per derive");
}  // namespace zd
#endif

#endif
