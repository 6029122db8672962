// zarn-expand: shows what the derives of zarn-derive generate for the items
// of a Rust source file. The stages, each usable on its own: find the items
// that derive one of ours, hand each derive the item's records as the
// compiler would, render the output records as Rust text, format that text
// (rustfmt or the tool's own layout) and report failures as the compiler
// does.
#ifndef ZARN_DERIVE_TOOLS_EXPAND_TOOL_HPP
#define ZARN_DERIVE_TOOLS_EXPAND_TOOL_HPP

#include <stdint.h>

#include <functional>   // the stdin reader handed to run()
#include <string>       // texts, messages
#include <string_view>  // source text, names
#include <utility>      // name-value pairs of the configuration
#include <vector>       // records, items, tokens

#include "lexer.hpp"
#include "testing/host.hpp"
#include "testing/tokens.hpp"
#include "wire.hpp"

namespace zd_tool {

constexpr uint32_t no_record = UINT32_MAX;

// The name of derive `id` (ZD_FROM_PRIMITIVE ... ZD_UNSIGNED).
const char *derive_name(uint32_t id);
// The id of one of our derives by its name; false for any other name.
using zd_testing::derive_by_name;

// ---------------------------------------------------------------------------
// Conditional compilation.

// The active configuration options: names (`unix`) and name-value pairs
// (`feature = "wide"`).
struct CfgSet {
    std::vector<std::string> names;
    std::vector<std::pair<std::string, std::string>> pairs;
    bool has(std::string_view name) const;
    bool has(std::string_view name, std::string_view value) const;
};

// Adds one option written as rustc's `--cfg` takes it: `name` or
// `name="value"`. False when `spec` has neither shape.
bool add_cfg(CfgSet &set, std::string_view spec);
// Adds the options that `program --print cfg` prints (the host target's);
// false when it cannot be run or prints something else.
bool rustc_cfg(const std::string &program, CfgSet &set);
// Whether the source mentions `cfg` or `cfg_attr` at all.
bool uses_cfg(const zd::Lexed &lexed);

// The source as the compiler configures it before any derive runs: every
// `#[cfg_attr(pred, attrs...)]` outside macro bodies replaced by its
// attributes when `pred` holds and removed otherwise (nested ones too);
// items, enum variants and fields carrying a `#[cfg(pred)]` that does not
// hold removed; an item's own `cfg` attributes that hold removed, those of
// variants and fields kept (the compiler hands them on). Predicates: names,
// `name = "value"`, `all`, `any`, `not`, `true`, `false`; one it cannot read
// counts as false. Records keep their source spans.
zd::Lexed configure(const zd::Lexed &lexed, const CfgSet &cfg);

// ---------------------------------------------------------------------------
// Finding items.

// One `#[derive(...)]` attribute of an item: source records [begin, end),
// from the `#` to the closing bracket.
struct DeriveAttr {
    uint32_t begin = 0;
    uint32_t end = 0;
};

// One of our derives named in a derive attribute.
struct DeriveUse {
    uint32_t id = 0;
    uint32_t attr = 0;        // index into FoundItem::derive_attrs
    uint32_t path_begin = 0;  // source records [path_begin, path_end) of the path
    uint32_t path_end = 0;    // as written, e.g. `zarn_derive :: Zero`
};

// A struct, enum or union that derives at least one of ours.
struct FoundItem {
    std::string name;  // as written, `r#` kept
    uint32_t name_record = 0;
    uint32_t begin = 0;  // source records [begin, end): attributes to the end
    uint32_t end = 0;
    std::vector<DeriveAttr> derive_attrs;  // every derive attribute, in order
    std::vector<DeriveUse> derives;        // ours, in source order
};

// Every item of the source that derives one of ours, in source order, at
// any depth: modules, function bodies, blocks and the bodies of other
// items. Bodies of macro invocations and macro definitions are not
// searched: their contents are not items until the macro expands.
std::vector<FoundItem> find_items(const zd::Lexed &lexed);

// The records a derive of attribute `attr` receives: the item without its
// derive attributes up to and including that one. Like the compiler, a
// derive still sees the derive attributes written after its own.
struct ItemInput {
    std::vector<zd_token> tokens;  // text offsets into lexed.text
    std::vector<uint32_t> source;  // source record of each input record
};
ItemInput item_input(const zd::Lexed &lexed, const FoundItem &item, uint32_t attr);

// ---------------------------------------------------------------------------
// Expanding.

// One output token, with copies of input spelled out.
using zd_testing::Token;

// A `compile_error!` in the output, from a parse error of the item: source
// records of its start and end, or no_record for the call site.
struct CompileError {
    std::string message;
    uint32_t start = no_record;
    uint32_t end = no_record;
};

struct Expansion {
    bool ok = false;      // the derive produced tokens
    std::string message;  // why not
    std::vector<Token> tokens;
    std::vector<CompileError> errors;
};

// Runs one derive of `item` through the core, with the stand-in for the
// compiler's identifier constructor.
Expansion expand(const zd::Lexed &lexed, const FoundItem &item, const DeriveUse &use);

// ---------------------------------------------------------------------------
// Rendering and formatting.

// The tokens as Rust text in the tool's own layout: joint punctuation
// glued, spaces where Rust style puts them, a line break after `{`, `}`,
// `;` and attributes in blocks, four spaces per brace level.
std::string render(const std::vector<Token> &tokens);

enum class Format { Done, Failed, Unavailable };
// Formats `text` with `program --edition 2021 --emit stdout` in a child
// process. Unavailable when the program cannot be started, Failed when it
// exits with an error or prints nothing.
Format rustfmt(const std::string &program, std::string_view text, std::string &formatted);

// ---------------------------------------------------------------------------
// Reporting.

// The compiler's rendering of an error at source bytes [lo, hi): message,
// location (line and column in characters, 1-based), the source line with
// carets under the span, and an optional `= help:` note; a blank line ends
// it.
std::string diagnostic(std::string_view source, std::string_view path, std::string_view message,
                       uint32_t lo, uint32_t hi, std::string_view help = {});

// Line and column (in characters), both 1-based, of a source byte.
struct Location {
    uint32_t line = 1;
    uint32_t col = 1;
};
Location locate(std::string_view source, uint32_t byte);

// ---------------------------------------------------------------------------
// The command.

enum Exit { exit_ok = 0, exit_failed = 1, exit_usage = 2 };

// Runs the command with `args` (without the program name). `read_stdin`
// supplies standard input when the path is `-` or absent; it returns false
// when the input cannot be read. Returns the exit status.
int run(const std::vector<std::string> &args, const std::function<bool(std::string &)> &read_stdin,
        std::string &out, std::string &err);

}  // namespace zd_tool

#endif
