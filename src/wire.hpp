// The flat form shared by the C++ core and the Rust host layer: one entry,
// plain records in, plain records out, nothing that can unwind across it.
// Keep this file and the declarations in src/host.rs in step.
#ifndef ZARN_DERIVE_WIRE_HPP
#define ZARN_DERIVE_WIRE_HPP

#include <stddef.h>  // size_t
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
    ZD_OUT_COPY = 6,     // span field: input record whose whole tree is copied
    ZD_OUT_HOST = 7,     // span field: handle of a token the host made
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
    // (or the call site) through the host's own constructor. Returns 1 and a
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
// one list; src/host.rs pins its `Derive` enum to it with a unit test.
#define ZD_DERIVES(X)                                      \
    X(ZD_FROM_PRIMITIVE, "FromPrimitive", from_primitive) \
    X(ZD_TO_PRIMITIVE, "ToPrimitive", to_primitive)       \
    X(ZD_ZARN_OPS, "ZarnOps", zarn_ops)                   \
    X(ZD_ZARN_CAST, "ZarnCast", zarn_cast)                \
    X(ZD_ZERO, "Zero", zero)                              \
    X(ZD_ONE, "One", one)                                 \
    X(ZD_ZARN, "Zarn", zarn)                              \
    X(ZD_FLOAT, "Float", float_)                          \
    X(ZD_SIGNED, "Signed", signed_)                       \
    X(ZD_UNSIGNED, "Unsigned", unsigned_)

// Derive ids: 0, 1, ... in list order, then the count.
#define ZD_DERIVE_ID(id, name, expander) id,
enum { ZD_DERIVES(ZD_DERIVE_ID) ZD_DERIVE_COUNT };
#undef ZD_DERIVE_ID

// Expands one derive. On ZD_OK `out` holds the generated records; on
// ZD_FAILED `out->text` holds the failure message and there are no records.
// Always call zd_output_free afterwards.
int zd_expand(uint32_t derive, const zd_token *tokens, size_t count,
              const char *text, size_t text_len, const zd_host *host,
              zd_output *out) ZD_NOEXCEPT;

void zd_output_free(zd_output *out) ZD_NOEXCEPT;

#ifdef __cplusplus
}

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
