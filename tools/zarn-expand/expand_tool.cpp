// The command: options, input, one block of output per derive, and the
// compiler's rendering of every failure.
#include "expand_tool.hpp"

#include <errno.h>   // errno after a failed open
#include <stdio.h>   // reading the input file
#include <string.h>  // strerror

#include <algorithm>  // std::min, std::max

#ifndef ZD_TOOL_VERSION
// Used when the build does not define the macro. It must stay a string literal, because run()
// joins it to its neighbours by literal concatenation.
#define ZD_TOOL_VERSION "unknown"
#endif

namespace zd_tool {
namespace {

// ---------------------------------------------------------------------------
// Source lines and columns.

bool continuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// The code point at `p` (valid or not, one byte at least) and its length.
uint32_t code_point(std::string_view s, size_t p, size_t &len) {
    const unsigned char b = static_cast<unsigned char>(s[p]);
    // The lead byte alone gives the length: 0xE4 gives 3, while ASCII and a stray continuation
    // byte such as 0x85 give 1.
    len = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of `s` is taken as one byte, which keeps the reads of s[p + k]
    // below in range.
    if (p + len > s.size()) len = 1;
    // Setting `len` to 1 also ends this loop. A malformed sequence thus advances the caller by one
    // byte, and decoding resumes at the byte after it.
    for (size_t k = 1; k < len; ++k)
        if (!continuation(static_cast<unsigned char>(s[p + k]))) len = 1;
    if (len == 1) return b;
    // Keeps the payload bits of the lead byte, then six from each following byte. For C3 A9: 0xC3
    // & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
    uint32_t cp = b & (len == 4 ? 0x07 : len == 3 ? 0x0F : 0x1F);
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[p + k]) & 0x3F);
    return cp;
}

// Columns a character takes in the compiler's snippets: a tab four, East
// Asian wide characters and emoji two.
size_t display_width(uint32_t c) {
    // Must equal the number of spaces shown_line() puts for a tab, or the carets drift away from
    // the text above them.
    if (c == '\t') return 4;
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
        (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
        (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
        (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD))
        return 2;
    return 1;
}

// Maps byte offsets to lines and display columns. It keeps a view and no copy, so the source text
// must outlive it.
struct Lines {
    std::string_view source;
    // Ascending and never empty, since the first entry is 0. "a\nb" gives 0 and 2; a source ending
    // in a line break has one more, empty line after it.
    std::vector<size_t> starts;  // byte offset of each line

    explicit Lines(std::string_view s) : source(s) {
        starts.push_back(0);
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] == '\n') starts.push_back(i + 1);
    }
    size_t count() const { return starts.size(); }
    // 0-based line of a byte.
    size_t line_of(size_t byte) const {
        // Binary search that keeps starts[lo] <= byte, with `hi` either past the end or at a line
        // starting after `byte`. With starts 0, 4, 9 and byte 5, `lo` becomes 1, then `hi` becomes
        // 2, and the answer is 1.
        size_t lo = 0, hi = starts.size();
        while (hi - lo > 1) {
            const size_t mid = (lo + hi) / 2;
            if (starts[mid] <= byte)
                lo = mid;
            else
                hi = mid;
        }
        return lo;
    }
    // The text of 0-based line `l`, without its line break.
    std::string_view text(size_t l) const {
        const size_t b = starts[l];
        // The next line's start less one is the position of the line break; the last line has none
        // and runs to the end of the source.
        size_t e = l + 1 < starts.size() ? starts[l + 1] - 1 : source.size();
        if (e > b && source[e - 1] == '\r') --e;
        return source.substr(b, e - b);
    }
    // Display width of line `l` up to byte `byte` of the source.
    size_t display_col(size_t l, size_t byte) const {
        const std::string_view t = text(l);
        // `byte` must not lie before the start of line `l`, or the unsigned subtraction wraps. The
        // minimum holds offsets within the line break to the end of the visible text.
        const size_t upto = std::min(byte - starts[l], t.size());
        size_t w = 0, len = 1;
        // shown_line() drops the byte order mark, so its three bytes take no column here either.
        const size_t from = l == 0 && t.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
        // code_point() sets `len`, which is the step to the next character. An offset inside a
        // character counts that character in full.
        for (size_t p = from; p < upto; p += len) w += display_width(code_point(t, p, len));
        return w;
    }
};

bool starts_with_bom(std::string_view s) { return s.substr(0, 3) == "\xEF\xBB\xBF"; }

// The line as the compiler shows it: tabs as four spaces, no BOM.
std::string shown_line(const Lines &lines, size_t l) {
    std::string_view t = lines.text(l);
    if (l == 0 && starts_with_bom(t)) t.remove_prefix(3);
    std::string s;
    for (char c : t) {
        if (c == '\t')
            s += "    ";
        else
            s += c;
    }
    return s;
}

// Lets diagnostic() build each line with fixed margins and strip the blanks left over when the
// source line is empty.
std::string trim_right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// right_aligned(7, 3) gives two spaces and `7`. The comparison comes before the subtraction
// because the sizes are unsigned; a number wider than `width` is left as it is.
std::string right_aligned(size_t n, size_t width) {
    std::string s = std::to_string(n);
    return std::string(width > s.size() ? width - s.size() : 0, ' ') + s;
}

// A line that carries nothing to show in a long multi-line span: blank,
// a lone delimiter or a plain comment.
bool shows_nothing(std::string_view line) {
    size_t b = 0, e = line.size();
    while (b < e && (line[b] == ' ' || line[b] == '\t')) ++b;
    while (e > b && (line[e - 1] == ' ' || line[e - 1] == '\t' || line[e - 1] == '\r')) --e;
    const std::string_view s = line.substr(b, e - b);
    // Doc comments, `///` and `//!`, are part of the item in Rust, so they count as something to
    // show.
    if (s.substr(0, 2) == "//" && s.substr(0, 3) != "///" && s.substr(0, 3) != "//!") return true;
    return s.empty() || s == "{" || s == "}" || s == "(" || s == ")" || s == "[" || s == "]";
}

// ---------------------------------------------------------------------------
// Options.

const char usage_text[] =
    "Usage: zarn-expand [OPTIONS] [FILE]\n"
    "\n"
    "Prints the code that the derives of zarn-derive generate for a Rust source\n"
    "file: every struct, enum and union whose #[derive(...)] names one of its\n"
    "derives (FromPrimitive, ToPrimitive, ZarnOps, ZarnCast, Zero, One, Zarn,\n"
    "Float, Signed, Unsigned, Neg, Not, ZarnBitOps, ZarnAssignOps, Sum, Product,\n"
    "and one for each further trait of the trait crate: Bounded, CheckedAdd,\n"
    "WrappingAdd, Pow, PrimInt, FloatCore, Real, ...; the crate's docs list them)\n"
    "or a path ending in one of them, in modules, function bodies and blocks at\n"
    "any depth. Each derive's output is one block, in source order, headed by a\n"
    "comment such as `// Meters: #[derive(Float)]`. Failures go to standard error\n"
    "as the compiler reports them. FILE `-` or no FILE reads standard input.\n"
    "The bodies of macros are not read.\n"
    "\n"
    "Conditional compilation is applied as the compiler does before a derive\n"
    "runs: #[cfg_attr(pred, ...)] becomes its attributes or nothing, and items,\n"
    "variants and fields whose #[cfg(pred)] does not hold are gone. Predicates\n"
    "are names, name = \"value\" pairs, all(), any(), not(), true and false; one\n"
    "the tool cannot read counts as false. The options that hold are those that\n"
    "`rustc --print cfg` prints for the host (run when the file uses cfg), plus\n"
    "each --cfg; cargo's own (features, `test`) hold only when given.\n"
    "\n"
    "Options:\n"
    "  --cfg SPEC         an option that holds, as rustc takes it: `name` or\n"
    "                     `name=\"value\"`, e.g. --cfg 'feature=\"wide\"' (repeatable)\n"
    "  --rustc PROGRAM    read the host's options from `PROGRAM --print cfg`\n"
    "  --derive NAME      print only this derive (repeatable)\n"
    "  --item NAME        print only the item of this name (repeatable)\n"
    "  --no-rustfmt       lay the code out without rustfmt\n"
    "  --rustfmt PROGRAM  format with PROGRAM instead of `rustfmt`\n"
    "  -h, --help         print this help and exit\n"
    "  -V, --version      print the version and exit\n"
    "\n"
    "The code is formatted by `rustfmt --edition 2021 --emit stdout`; when rustfmt\n"
    "is missing or fails, the tool's own layout is used.\n"
    "\n"
    "Exit status:\n"
    "  0  every derive succeeded\n"
    "  1  a derive failed or generated a compile error\n"
    "  2  usage error, unreadable input, or input that does not lex\n";

struct Options {
    bool help = false;
    bool version = false;
    bool use_rustfmt = true;
    std::string rustfmt_program = "rustfmt";
    std::string path = "-";
    // Tells a `-` given by the user from the default `-`, so that `- a.rs` is reported as two
    // input files.
    bool have_path = false;
    // An empty list here or in `items` means no filter, not that nothing is selected.
    std::vector<uint32_t> derives;
    std::vector<std::string> items;
    CfgSet cfg;  // the --cfg options
    std::string rustc_program = "rustc";
};

std::string all_derive_names() {
    std::string s;
    for (uint32_t k = 0; k < ZD_DERIVE_COUNT; ++k) {
        if (k) s += ", ";
        s += derive_name(k);
    }
    return s;
}

// Fills `o` from `args`; on a usage error returns false with the message.
bool parse_options(const std::vector<std::string> &args, Options &o, std::string &error) {
    bool options_done = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // A lone `-` and an empty argument count as file names. After `--`, so does everything
        // else, even when it begins with a dash.
        if (options_done || a == "-" || a.empty() || a[0] != '-') {
            if (o.have_path) {
                error = "more than one input file: `" + o.path + "` and `" + a + "`";
                return false;
            }
            o.path = a;
            o.have_path = true;
            continue;
        }
        if (a == "--") {
            options_done = true;
            continue;
        }
        // Parsing goes on after this flag and after --version, so a wrong option later on the line
        // is still a usage error.
        if (a == "-h" || a == "--help") {
            o.help = true;
            continue;
        }
        if (a == "-V" || a == "--version") {
            o.version = true;
            continue;
        }
        if (a == "--no-rustfmt") {
            o.use_rustfmt = false;
            continue;
        }
        // Options with a value, as `--opt VALUE` or `--opt=VALUE`.
        std::string name = a, value;
        bool has_value = false;
        // The split is at the first `=`, so `--cfg=feature="wide"` gives the name `--cfg` and the
        // value `feature="wide"` with its own `=` intact.
        const size_t eq = a.find('=');
        if (eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            has_value = true;
        }
        // Checked before a value is fetched, so an unknown last option is reported as unknown and
        // not as lacking a value. A new option with a value has to be added here and given a
        // branch below.
        if (name != "--derive" && name != "--item" && name != "--rustfmt" && name != "--cfg" &&
            name != "--rustc") {
            error = "unknown option `" + a + "`";
            return false;
        }
        if (!has_value) {
            if (i + 1 == args.size()) {
                error = "`" + name + "` needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like: in `--item --derive`, the item
            // name is `--derive`. Advancing `i` keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (name == "--derive") {
            uint32_t id = 0;
            if (!derive_by_name(value, id)) {
                error =
                    "`" + value + "` is not a derive of zarn-derive (" + all_derive_names() + ")";
                return false;
            }
            o.derives.push_back(id);
        } else if (name == "--item") {
            o.items.push_back(value);
        } else if (name == "--cfg") {
            if (!add_cfg(o.cfg, value)) {
                error = "`--cfg " + value + "` is not `name` or `name=\"value\"`";
                return false;
            }
        } else if (name == "--rustc") {
            if (value.empty()) {
                error = "`--rustc` needs a program";
                return false;
            }
            o.rustc_program = value;
        } else {
            // Just `--rustfmt` can reach this branch, since the name check above let through five
            // names and the other four are handled.
            if (value.empty()) {
                error = "`--rustfmt` needs a program";
                return false;
            }
            o.rustfmt_program = value;
        }
    }
    return true;
}

bool read_file(const std::string &path, std::string &text, std::string &error) {
    // Binary mode keeps the bytes as they are in the file, on which the byte offsets of the spans
    // depend.
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) {
        error = strerror(errno);
        return false;
    }
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    // fread() returns 0 both at the end of the file and on an error; ferror() tells them apart.
    // `errno` is saved next because fclose() may change it.
    const bool bad = ferror(f) != 0;
    const int e = errno;
    fclose(f);
    if (bad) {
        error = strerror(e);
        return false;
    }
    return true;
}

bool contains(const std::vector<uint32_t> &v, uint32_t x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Accepts either the item's recorded name or the text of its name token. run() makes the same
// comparison when it looks for unknown names, so the two must change together.
bool item_selected(const Options &o, const FoundItem &item, const zd::Lexed &lexed) {
    if (o.items.empty()) return true;
    const std::string bare(lexed.input().text(item.name_record));
    for (const std::string &n : o.items)
        if (n == item.name || n == bare) return true;
    return false;
}

// One block of output: the header comment and the code in the tool's own
// layout.
struct Block {
    // Has to end in a line break, because join() puts the code right after it and the header is a
    // `//` comment.
    std::string header;
    std::string code;
};

std::string join(const std::vector<Block> &blocks) {
    std::string s;
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i) s += '\n';
        s += blocks[i].header;
        s += blocks[i].code;
    }
    return s;
}

// The blocks through rustfmt: all at once, and block by block when that
// fails, so one block it rejects keeps the tool's layout alone.
std::string format_blocks(const Options &o, std::vector<Block> blocks) {
    if (!o.use_rustfmt || blocks.empty()) return join(blocks);
    std::string formatted;
    const Format all = rustfmt(o.rustfmt_program, join(blocks), formatted);
    if (all == Format::Done) return formatted;
    // Another result than Failed is not retried, and neither is a single block, for which the
    // second attempt would have the same input.
    if (all == Format::Failed && blocks.size() > 1) {
        for (Block &b : blocks) {
            if (rustfmt(o.rustfmt_program, b.header + b.code, formatted) == Format::Done) {
                // The formatted text already contains the header, so join() would print it twice
                // if it stayed here.
                b.header.clear();
                b.code = formatted;
            }
        }
    }
    return join(blocks);
}

}  // namespace

// Gives a line and column that both start at 1, the column counted in characters and not in bytes
// or display width. An offset past the end is treated as the end.
Location locate(std::string_view source, uint32_t byte) {
    const Lines lines(source);
    const size_t at = std::min<size_t>(byte, source.size());
    const size_t l = lines.line_of(at);
    Location loc;
    loc.line = static_cast<uint32_t>(l + 1);
    size_t chars = 0;
    // Counting the bytes that are not continuation bytes counts characters. In "aé b" the `b` is
    // at byte 4; three characters come before it, so its column is 4.
    for (size_t p = lines.starts[l]; p < at; ++p)
        if (!continuation(static_cast<unsigned char>(source[p]))) ++chars;
    // The compiler drops a byte order mark before counting.
    if (l == 0 && starts_with_bom(source) && at >= 3) --chars;
    loc.col = static_cast<uint32_t>(chars + 1);
    return loc;
}

// Renders the bytes from `lo` up to but not including `hi` as one error with its source excerpt.
// Offsets past the end are clamped, and a `hi` below `lo` makes an empty span at `lo`.
std::string diagnostic(std::string_view source, std::string_view path, std::string_view message,
                       uint32_t lo, uint32_t hi, std::string_view help) {
    const Lines lines(source);
    const size_t size = source.size();
    size_t b = std::min<size_t>(lo, size);
    size_t e = std::min<size_t>(std::max(hi, lo), size);
    // The line break ending a span belongs to the line it ends.
    while (e > b && (source[e - 1] == '\n' || source[e - 1] == '\r')) --e;
    const size_t first = lines.line_of(b);
    // `e` is exclusive, so the last byte of the span is e - 1. An empty span has no such byte and
    // stays on its first line.
    const size_t last = e > b ? lines.line_of(e - 1) : first;
    const size_t width = std::to_string(last + 1).size();
    const std::string pad(width, ' ');
    const Location at = locate(source, static_cast<uint32_t>(b));

    std::vector<std::string> out;
    out.push_back("error: " + std::string(message));
    out.push_back(pad + "--> " + std::string(path) + ":" + std::to_string(at.line) + ":" +
                  std::to_string(at.col));
    out.push_back(pad + " |");
    const auto numbered = [&](size_t l, const std::string &mark) {
        return right_aligned(l + 1, width) + " | " + mark + shown_line(lines, l);
    };
    // A display column from 0, unlike the column in the `-->` line: after one leading tab this is
    // 4, while that one says 2.
    const size_t start_col = lines.display_col(first, b);
    if (first == last) {
        // An empty span is given one column, so that there is still a caret to show where it is.
        const size_t end_col = e > b ? lines.display_col(last, e) : start_col + 1;
        out.push_back(numbered(first, ""));
        out.push_back(pad + " | " + std::string(start_col, ' ') +
                      std::string(std::max<size_t>(end_col - start_col, 1), '^'));
    } else {
        // A span over several lines: a bar in the margin from its start to
        // its end, the first four lines and the last two, `...` for a gap.
        size_t last_char = e - 1;
        // Steps back to the lead byte of the last character. From a later byte of it,
        // display_col() would count the whole character and put the closing caret one character
        // too far right.
        while (last_char > lines.starts[last] &&
               continuation(static_cast<unsigned char>(source[last_char])))
            --last_char;
        const size_t end_col = lines.display_col(last, last_char);  // its last character
        std::string head = shown_line(lines, first);
        // True when just blanks come before the span on its first line; the bar can then start
        // with `/` in the margin, without an underscore line. Leading blanks take one byte per
        // column in `head`, which makes the two numbers comparable.
        const bool slash = head.find_first_not_of(" \t") >= start_col;
        std::vector<size_t> shown;
        shown.push_back(first);
        const size_t middle = std::min(first + 4, last);
        size_t until = first + 1;
        // Goes back from the line before `middle` to the last line with something to show, so
        // blank or lone-delimiter lines before a gap are dropped. With `first` 10 and `middle` 14,
        // if 13 and 12 show nothing and 11 does, `until` is 12 and just 11 is added. The test
        // comes before the decrement, so the body never sees a line below `first`.
        for (size_t l = middle; l-- > first;) {
            if (!shows_nothing(lines.text(l))) {
                until = l + 1;
                break;
            }
        }
        for (size_t l = first + 1; l < until; ++l) shown.push_back(l);
        const size_t before_last = last - 1;
        // When `middle` equals this line it is not added here; the gap rule below still prints it
        // if the line before it is shown.
        if (middle < before_last && !shows_nothing(lines.text(before_last)))
            shown.push_back(before_last);
        // With `first` 10, `last` 20 and text on each line, `shown` is 10, 11, 12, 13, 19, 20. It
        // must stay ascending without duplicates for the gap subtraction below.
        shown.push_back(last);

        if (slash) {
            out.push_back(numbered(first, "/ "));
        } else {
            out.push_back(numbered(first, "  "));
            // The source text begins five columns after the number. The four characters of margin
            // and start_col + 1 underscores put the caret right under the first character of the
            // span.
            out.push_back(pad + " |  " + std::string(start_col + 1, '_') + "^");
        }
        for (size_t k = 1; k < shown.size(); ++k) {
            // A gap of 1 means neighbouring lines. A gap of 2 hides a single line, which is
            // printed since `...` would take as much room; larger gaps become `...`.
            const size_t gap = shown[k] - shown[k - 1];
            if (gap > 2)
                out.push_back("..." + std::string(width, ' ') + "|");
            else if (gap == 2)
                out.push_back(numbered(shown[k] - 1, "| "));
            out.push_back(numbered(shown[k], "| "));
        }
        out.push_back(pad + " | |" + std::string(end_col + 1, '_') + "^");
    }
    if (!help.empty()) {
        out.push_back(pad + " |");
        out.push_back(pad + " = help: " + std::string(help));
    }
    std::string s;
    for (const std::string &line : out) s += trim_right(line) + "\n";
    // The extra line break leaves a blank line between diagnostics that run() appends one after
    // another.
    return s + "\n";
}

// Runs the whole command and returns its exit status. Text is appended to `out` and `err`, and
// standard input comes through `read_stdin`, which is called just when the path is `-`.
int run(const std::vector<std::string> &args, const std::function<bool(std::string &)> &read_stdin,
        std::string &out, std::string &err) {
    Options o;
    std::string error;
    if (!parse_options(args, o, error)) {
        err += "zarn-expand: " + error + "\nTry `zarn-expand --help`.\n";
        return exit_usage;
    }
    if (o.help) {
        out += usage_text;
        return exit_ok;
    }
    if (o.version) {
        out += "zarn-expand " ZD_TOOL_VERSION "\n";
        return exit_ok;
    }

    std::string source;
    const bool from_stdin = o.path == "-";
    const std::string shown_path = from_stdin ? "<stdin>" : o.path;
    // parse_options() left `error` empty on success, so a failed read of standard input is
    // reported without a reason.
    if (from_stdin ? !read_stdin(source) : !read_file(o.path, source, error)) {
        err += "zarn-expand: cannot read " +
               (from_stdin ? std::string("standard input") : "`" + o.path + "`") +
               (error.empty() ? "" : ": " + error) + "\n";
        return exit_usage;
    }
    const zd::Lexed written = zd::lex(source);
    if (!written.ok()) {
        err += diagnostic(source, shown_path, written.error, written.error_byte,
                          written.error_byte + 1);
        return exit_usage;
    }
    // What the derives see: the source after conditional compilation. Its
    // records keep the written source's spans.
    const bool cfg = uses_cfg(written);
    CfgSet active = o.cfg;
    // A failure here is a warning and the run goes on; it does not change the exit status.
    if (cfg && !rustc_cfg(o.rustc_program, active))
        err += "zarn-expand: warning: cannot run `" + o.rustc_program +
               " --print cfg`; only the --cfg options hold\n";
    const zd::Lexed lexed = cfg ? configure(written, active) : written;

    const std::vector<FoundItem> items = find_items(lexed);
    // Each --item name is checked before the first expansion, so a misspelt one ends the run
    // without generated code. An item removed by its `cfg` counts as not found, because the search
    // is over the configured source.
    for (const std::string &name : o.items) {
        bool found = false;
        for (const FoundItem &item : items)
            found = found || name == item.name || name == lexed.input().text(item.name_record);
        if (!found) {
            err += "zarn-expand: no item named `" + name + "` derives one of " +
                   all_derive_names() + " in " + shown_path + "\n";
            return exit_usage;
        }
    }

    // Set instead of returning at once, so that the remaining derives still run and their failures
    // are reported too.
    bool failed = false;
    std::vector<Block> blocks;
    for (const FoundItem &item : items) {
        if (!item_selected(o, item, lexed)) continue;
        for (const DeriveUse &use : item.derives) {
            if (!o.derives.empty() && !contains(o.derives, use.id)) continue;
            // `path_end` is exclusive, hence the - 1. The spans are byte offsets into the written
            // source even after configuration, so diagnostic() is given `source`.
            const uint32_t path_lo = lexed.spans[use.path_begin].lo;
            const uint32_t path_hi = lexed.spans[use.path_end - 1].hi;
            const Expansion ex = expand(lexed, item, use);
            if (!ex.ok) {
                err += diagnostic(source, shown_path, "proc-macro derive panicked", path_lo,
                                  path_hi, "message: " + ex.message);
                failed = true;
                continue;
            }
            for (const CompileError &e : ex.errors) {
                // The call site of a derive is its name in the attribute.
                uint32_t lo = path_lo, hi = path_hi;
                // Without a start record the error points at the derive's name; without an end
                // record, at the start record alone. The maximum keeps the span from ending before
                // it begins.
                if (e.start != no_record) {
                    lo = lexed.spans[e.start].lo;
                    hi = e.end != no_record ? std::max(lexed.spans[e.end].hi, lo)
                                            : lexed.spans[e.start].hi;
                }
                err += diagnostic(source, shown_path, e.message, lo, hi);
                failed = true;
            }
            Block b;
            b.header = "// " + item.name + ": #[derive(" + derive_name(use.id) + ")]\n";
            b.code = render(ex.tokens);
            blocks.push_back(std::move(b));
        }
    }
    // Blocks are printed even when some derive failed. One that generated compile errors keeps its
    // block; one that panicked has none.
    out += format_blocks(o, std::move(blocks));
    return failed ? exit_failed : exit_ok;
}

}  // namespace zd_tool
