/*
 * Turns arbitrary bytes into a list of token records, and writes given records back as such bytes.
 * The first byte holds flags; after it, each step reads an operation byte and its operands until
 * the input ends. Operations share the growing records, their text and a stack of groups still
 * open, and nearly all append through one function that keeps the stack in line with the records.
 * Table and operation indices are taken modulo their counts, so every byte selects something. The
 * encoder must keep to the operand layout that the reader expects.
 */
#include "records_program.hpp"

#include <string_view>  // table entries

namespace zd_fuzz {
namespace {

// Entries are picked by position, modulo the table's length, so byte 50 selects entry 2, `union`,
// of these 48. Reordering, inserting or appending changes what stored inputs build; the same holds
// for the tables below.
constexpr const char *words[] = {
    "struct", "enum",   "union",       "pub",    "crate",  "self",   "super",       "in",
    "where",  "as",     "zarn_traits", "doc",    "repr",   "u8",     "i32",         "f64",
    "Vec",    "Option", "T",           "U",      "Self",   "S",      "E",           "A",
    "B",      "_",      "mut",         "const",  "dyn",    "fn",     "impl",        "for",
    "move",   "if",     "else",        "match",  "return", "while",  "r",           "cfg",
    "allow",  "type",   "unsafe",      "extern", "Box",    "static", "macro_rules", "a",
};
constexpr size_t word_count = sizeof words / sizeof words[0];

constexpr char punct_chars[] = "=<>!~+-*/%^&|@.,;:#$?'";
// Leaves out the terminating NUL, giving 22 characters. The operand has five bits for the index,
// so entries past the 32nd could not be reached.
constexpr size_t punct_count = sizeof punct_chars - 1;

// Includes texts that are not valid Rust literals, such as an unterminated string or an escape
// naming a surrogate. They are stored as literal records without being lexed.
constexpr const char *literals[] = {
    "1",
    "0",
    "-1",
    "1u8",
    "0x1F",
    "1.5",
    "1e3",
    "\"f64\"",
    "\"zarn_traits\"",
    "\"a::b\"",
    "\"x y\"",
    "\"\"",
    "r\"t\"",
    "r#\"t\"#",
    "b\"t\"",
    "c\"t\"",
    "\"t\"suffix",
    "'c'",
    "b'c'",
    "\"\\u{41}\"",
    "\"\\x41\"",
    "\"\\q\"",
    "\"\\\n  t\"",
    "\"t",
    "r#\"t\"",
    "\"\xC3\xA9\"",
    "\"\\u{D800}\"",
    "\"t\r\n\"",
    "\"\\x80\"",
    "r##\"a\"#\"##",
    "\"\\u{_1}\"",
    "\"\\u{1_0}\"",
    "\"\\u{1F600}\"",
    "\"\\x7a\"",
    "r\"a\r\nb\"",
    "r\"a\rb\"",
};
constexpr size_t literal_count = sizeof literals / sizeof literals[0];

constexpr const char *snippets[] = {
    "struct S(u8);",
    "struct S { x: u8 }",
    "enum E { A, B = 1, C }",
    "union U { a: u8 }",
    "#[zarn_traits = \"zt\"]",
    "#[zarn_traits]",
    "#[doc = \"d\"]",
    "pub(crate)",
    "pub(in a::b)",
    "where T: Clone + 'a,",
    "<T: Copy, 'a, const N: usize = 3>",
    "-> u8",
    "::<A, B>",
    "as u8",
    "|a, b| a + b",
    "Vec<Vec<u8>>",
    "&'a mut [u8; 4]",
    "fn(u8) -> u8",
    "dyn Fn(u8) -> Box<dyn Any>",
    "1 << 3 >> 2",
    "X::<A, B>::Y",
    "<T as Trait>::C",
    "T::Assoc: Clone",
    "r#struct",
    "#[repr(u8)]",
    "= -1",
    "pub",
    "#[cfg_attr(x, y)]",
    "impl<T> S<T>",
    "'a: 'b",
    "{ let x = 1; x }",
    "match x { _ => 1 }",
    "if a { 1 } else { 2 }",
    "[0; 4]",
    "#[zarn_traits = \"a::b\"]",
    "#[zarn_traits = 5]",
    "struct",
    "enum",
};
constexpr size_t snippet_count = sizeof snippets / sizeof snippets[0];

// Lexed on first use and kept, one result per snippet in table order, so an index below
// snippet_count is valid here as well.
const std::vector<zd::Lexed> &lexed_snippets() {
    static const std::vector<zd::Lexed> all = [] {
        std::vector<zd::Lexed> v;
        for (const char *s : snippets) v.push_back(zd::lex(s));
        return v;
    }();
    return all;
}

// Meant for a single run: the result is moved out at the end. The input bytes are borrowed and
// must outlive the builder.
class Builder {
public:
    explicit Builder(const uint8_t *data, size_t size) : data_(data), size_(size) {}

    Program run();

private:
    const uint8_t *data_;
    size_t size_;
    size_t pos_ = 0;
    Program p_;
    // Indices into the records, in increasing order, so the last is the innermost group. Anything
    // inserted at or before one of them would make it stale.
    std::vector<uint32_t> open_;  // pending open records
    int insertions_ = 0;          // None wraps done, each costs a shift of the records

    bool more() const { return pos_ < size_; }
    // Reads past the end give 0 without advancing, so a program cut off in the middle of an
    // operation still completes it with zero operands.
    uint8_t u8() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint16_t u16() {
        // The high byte is read in its own statement to fix the order: bytes 01 02 give 258.
        const uint16_t hi = u8();
        return static_cast<uint16_t>(hi << 8 | u8());
    }
    std::string_view bytes(size_t n) {
        // Shortened to what is left; pos_ never passes size_, so the subtraction cannot wrap. The
        // view points into the input, and leaf copies it.
        if (n > size_ - pos_) n = size_ - pos_;
        std::string_view s(reinterpret_cast<const char *>(data_ + pos_), n);
        pos_ += n;
        return s;
    }
    // Room is kept for the close of every open group, so that closing
    // always succeeds.
    bool full() const { return p_.tokens.size() + open_.size() >= max_records; }

    // Appends a record, tracking open groups as the core will read them.
    void record(zd_token t) {
        // Only a close that matches the innermost open group ends it. Such a close skips the room
        // check, because its place was reserved when the group opened; any other close is an
        // ordinary record that leaves the stack alone.
        const bool closes =
            t.kind == ZD_CLOSE && !open_.empty() && p_.tokens[open_.back()].aux == t.aux;
        if (closes) {
            open_.pop_back();
        } else {
            if (full()) return;
            // An open with a delimiter beyond ZD_NONE is still appended but not tracked, so no
            // close is produced for it later.
            if (t.kind == ZD_OPEN && t.aux <= ZD_NONE)
                open_.push_back(static_cast<uint32_t>(p_.tokens.size()));
        }
        p_.tokens.push_back(t);
    }
    void leaf(uint8_t kind, std::string_view text, uint8_t aux = 0, bool joint = false) {
        // Checked before the text is touched, so a refused leaf leaves neither stray text nor a
        // record behind.
        if (full() || p_.text.size() + text.size() > max_text) return;
        zd_token t{};
        t.kind = kind;
        t.aux = aux;
        t.joint = joint ? 1 : 0;
        t.text_off = static_cast<uint32_t>(p_.text.size());
        t.text_len = static_cast<uint32_t>(text.size());
        p_.text.append(text);
        record(t);
    }
    void open(uint8_t delim) {
        zd_token t{};
        t.kind = ZD_OPEN;
        t.aux = delim;
        record(t);
    }
    void close() {
        if (open_.empty()) return;
        zd_token t{};
        t.kind = ZD_CLOSE;
        // Takes the delimiter of the innermost group, so record sees a match and pops it. Loops
        // that close until the stack is empty depend on this.
        t.aux = p_.tokens[open_.back()].aux;
        record(t);
    }
    void append_lexed(const zd::Lexed &l) {
        const uint32_t shift = static_cast<uint32_t>(p_.text.size());
        if (p_.text.size() + l.text.size() > max_text) return;
        p_.text.append(l.text);
        for (zd_token t : l.tokens) {
            // Offsets in a snippet count from its own text. With 10 bytes already present, offset
            // 3 becomes 13. The loop variable is a copy, so the cached snippet stays unchanged.
            t.text_off += shift;
            record(t);
        }
    }
    void huge(uint8_t shape, uint8_t steps);
    void repeat(uint8_t n, uint8_t times);
    void none_wrap();
    void step();
};

void Builder::huge(uint8_t shape, uint8_t steps) {
    // Mostly up to 256 KiB; 1 MiB for the top step, which is rarer.
    const size_t len = (steps == 255 ? 256 : size_t{steps} % 64 + 1) * 4096;
    // The remainder by 6 picks the fill and the quotient the form: shape 14 gives `Z` and case 2,
    // a string literal.
    const char fill = "azZ_9\xC3"[shape % 6];
    std::string s;
    switch (shape / 6 % 4) {
    case 0:  // an identifier
        // A digit cannot start an identifier and a lone 0xC3 byte is not UTF-8, so both fall back
        // to `x`.
        s.assign(len, fill == '9' || fill == '\xC3' ? 'x' : fill);
        leaf(shape & 0x80 ? ZD_RAW_IDENT : ZD_IDENT, s);
        break;
    case 1:  // an integer literal
        s.assign(len, '7');
        leaf(ZD_LITERAL, s);
        break;
    case 2:  // a string literal, which the attribute reader decodes
        s = "\"";
        // In place of 0xC3 the string is filled with backslashes. The length is a multiple of 4096
        // and so even: they pair up as escapes and the final quote still closes the literal.
        s.append(len, fill == '\xC3' ? '\\' : fill);
        s += '"';
        leaf(ZD_LITERAL, s);
        break;
    default:  // a raw string literal with many hashes
        s = "r";
        s.append(200, '#');
        s += '"';
        s.append(len, fill);
        s += '"';
        s.append(200, '#');
        leaf(ZD_LITERAL, s);
        break;
    }
}

void Builder::repeat(uint8_t n, uint8_t times) {
    // Fixed before appending, so every round copies the original tail, not the copies. With 5
    // records, n = 1 and times = 2, records 3 and 4 are appended three times.
    const size_t count = p_.tokens.size();
    // Limited to the records there are; with none, k is 0 and nothing is appended.
    const size_t k = n + size_t{1} > count ? count : n + size_t{1};
    for (int r = 0; r <= times && !full(); ++r)
        for (size_t i = count - k; i < count && !full(); ++i) record(p_.tokens[i]);
}

// The last complete tree at the current level, wrapped the way a
// declarative macro's fragment arrives.
void Builder::none_wrap() {
    // The counter is the last operand, so it advances only when there is something to wrap and
    // room for it, and also when the attempt is given up below.
    if (p_.tokens.empty() || full() || ++insertions_ > 64) return;
    size_t start = p_.tokens.size() - 1;
    if (p_.tokens[start].kind == ZD_CLOSE) {
        // Walks back to the open that balances the last close. For `a ( b )`, records 0 to 3,
        // depth is 1 at record 3 and returns to 0 at record 1, where the wrap will start.
        size_t depth = 0;
        for (size_t i = start + 1; i-- > 0;) {
            const uint8_t k = p_.tokens[i].kind;
            if (k == ZD_CLOSE)
                ++depth;
            else if (k == ZD_OPEN && --depth == 0) {
                start = i;
                break;
            }
            if (i == 0) return;  // no matching open
        }
    } else if (p_.tokens[start].kind == ZD_OPEN) {
        return;  // an empty group still being filled
    }
    // Inserting shifts every later record by one. Giving up when the innermost open group is at or
    // after the insertion point keeps all indices in open_ correct.
    if (!open_.empty() && open_.back() >= start) return;
    zd_token o{};
    o.kind = ZD_OPEN;
    o.aux = ZD_NONE;
    p_.tokens.insert(p_.tokens.begin() + static_cast<ptrdiff_t>(start), o);
    zd_token c{};
    c.kind = ZD_CLOSE;
    c.aux = ZD_NONE;
    // Added directly, not through record: the pair is complete, so it must not touch the stack.
    p_.tokens.push_back(c);
}

void Builder::step() {
    // Consumes at least one byte whenever input is left, which is what ends the loop in run.
    switch (u8() % op_count) {
    case op_word: leaf(ZD_IDENT, words[u8() % word_count]); break;
    case op_raw_word: leaf(ZD_RAW_IDENT, words[u8() % word_count]); break;
    case op_punct: {
        const uint8_t b = u8();
        // The low five bits choose the character and the top bit sets joint: 0x97 gives 23, modulo
        // 22 is 1, a joint `<`.
        leaf(ZD_PUNCT, {}, static_cast<uint8_t>(punct_chars[(b & 0x1F) % punct_count]),
             (b & 0x80) != 0);
        break;
    }
    case op_literal: leaf(ZD_LITERAL, literals[u8() % literal_count]); break;
    case op_open: open(u8() % 4); break;
    case op_close: close(); break;
    case op_ident_text: leaf(ZD_IDENT, bytes(u8())); break;
    case op_raw_text: leaf(ZD_RAW_IDENT, bytes(u8())); break;
    case op_literal_text: leaf(ZD_LITERAL, bytes(u8())); break;
    case op_huge: {
        // Read into a variable first, since the order in which function arguments are evaluated is
        // unspecified and two reads in one call could swap. The same applies to op_repeat.
        const uint8_t shape = u8();
        huge(shape, u8());
        break;
    }
    case op_deep: {
        const uint8_t delim = u8() % 4;
        // Up to 65535 nested groups from three operand bytes, cut off when the records are full.
        for (uint16_t n = u16(); n > 0 && !full(); --n) open(delim);
        break;
    }
    case op_close_many:
        for (uint16_t n = u16(); n > 0 && !open_.empty(); --n) close();
        break;
    case op_repeat: {
        const uint8_t n = u8();
        repeat(n, u8());
        break;
    }
    case op_snippet: append_lexed(lexed_snippets()[u8() % snippet_count]); break;
    case op_none_wrap: none_wrap(); break;
    case op_raw_record: {
        zd_token t{};
        // Fields are taken as they come: the kind may be unknown and the text range may lie
        // outside the text. This lets malformed records reach the checks.
        t.kind = u8() % 8;
        t.aux = u8();
        t.joint = u8() & 1;
        t.text_off = u16();
        t.text_len = u16();
        record(t);
        break;
    }
    case op_stray_close: {
        zd_token t{};
        t.kind = ZD_CLOSE;
        // If the delimiter happens to match the innermost group, record treats this as its proper
        // close; otherwise it stays in the list as a mismatched one.
        t.aux = u8() % 5;
        record(t);
        break;
    }
    case op_toggle_joint:
        if (!p_.tokens.empty()) p_.tokens.back().joint ^= 1;
        break;
    }
}

Program Builder::run() {
    // The low three bits choose the host mode, 8 leaves groups open, and 16 wraps the whole list
    // in a None group. A flags byte of 0x13 selects mode 3 modulo the mode count, closes
    // everything and wraps.
    const uint8_t flags = u8();
    p_.mode = static_cast<HostMode>((flags & 7) % host_mode_count);
    while (more()) step();
    if (!(flags & 8))
        while (!open_.empty()) close();
    // Comes after closing, because the insertion at the front shifts every record and the indices
    // in open_ are not used again.
    if (flags & 16) {
        zd_token o{};
        o.kind = ZD_OPEN;
        o.aux = ZD_NONE;
        p_.tokens.insert(p_.tokens.begin(), o);
        zd_token c{};
        c.kind = ZD_CLOSE;
        c.aux = ZD_NONE;
        p_.tokens.push_back(c);
    }
    // A member is not moved implicitly on return, so without std::move the records and text would
    // be copied.
    return std::move(p_);
}

}  // namespace

Program run_program(const uint8_t *data, size_t size) { return Builder(data, size).run(); }

// Writes one operation per record. Records rebuilt by run_program have the same kinds and order
// for balanced input within the size limits, but joint is kept only for punctuation.
std::string encode_program(const std::vector<zd_token> &tokens, const std::string &text,
                           uint8_t flags) {
    std::string p(1, static_cast<char>(flags));
    auto with_text = [&](Op op, const zd_token &t) {
        // The length operand is one byte, so longer text is cut to its first 255 bytes.
        const size_t len = t.text_len > 255 ? 255 : t.text_len;
        p.push_back(static_cast<char>(op));
        p.push_back(static_cast<char>(len));
        p.append(text, t.text_off, len);
    };
    for (const zd_token &t : tokens) {
        switch (t.kind) {
        case ZD_IDENT: with_text(op_ident_text, t); break;
        case ZD_RAW_IDENT: with_text(op_raw_text, t); break;
        case ZD_LITERAL: with_text(op_literal_text, t); break;
        case ZD_PUNCT: {
            size_t k = 0;
            while (k < punct_count && punct_chars[k] != static_cast<char>(t.aux)) ++k;
            p.push_back(static_cast<char>(op_punct));
            // The index goes in the low bits and joint in the top one: a joint `+`, entry 5,
            // becomes 0x85, which step reads back as the same record.
            p.push_back(static_cast<char>(k | (t.joint ? 0x80 : 0)));
            break;
        }
        case ZD_OPEN:
            p.push_back(static_cast<char>(op_open));
            p.push_back(static_cast<char>(t.aux));
            break;
        // Carries no delimiter, since the reader takes it from the innermost open group; the
        // records must therefore be balanced.
        case ZD_CLOSE: p.push_back(static_cast<char>(op_close)); break;
        }
    }
    return p;
}

}  // namespace zd_fuzz
