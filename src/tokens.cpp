#include "tokens.hpp"

namespace zd {

Input::Input(const zd_token *tokens, size_t count, const char *text, size_t text_len)
    : tokens_(tokens), count_(count), text_(text) {
    if (count >= UINT32_MAX) return;
    match_.resize(count);
    Array<uint32_t> open;  // explicit stack: nesting depth is unbounded
    for (uint32_t i = 0; i < count; ++i) {
        const zd_token &t = tokens[i];
        if (t.kind > ZD_CLOSE) return;
        if (static_cast<uint64_t>(t.text_off) + t.text_len > text_len) return;
        switch (t.kind) {
        case ZD_IDENT:
        case ZD_RAW_IDENT:
        case ZD_LITERAL:
            if (t.text_len == 0) return;
            break;
        case ZD_PUNCT:
            if (t.aux == 0 || t.aux > 0x7f) return;
            break;
        case ZD_OPEN:
            if (t.aux > ZD_NONE) return;
            open.push_back(i);
            break;
        case ZD_CLOSE:
            if (open.empty() || tokens[open.back()].aux != t.aux) return;
            match_[open.back()] = i;
            match_[i] = open.back();
            open.pop_back();
            break;
        }
    }
    valid_ = open.empty();
}

Text Input::display_ident(uint32_t i) const {
    Text s;
    if (kind(i) == Kind::RawIdent) s = "r#";
    s.append(text(i));
    return s;
}

TokenStream::TokenStream(const TokenStream &other) = default;
TokenStream::TokenStream(TokenStream &&other) noexcept = default;
TokenStream &TokenStream::operator=(const TokenStream &other) = default;
TokenStream &TokenStream::operator=(TokenStream &&other) noexcept = default;
TokenStream::~TokenStream() = default;

// Every output record passes through here, and the core may be compiled
// unoptimised: always inlined into the builders and the template engine, the
// record written in place, the text appended only when there is one.
ZD_INLINE void TokenStream::push(uint8_t kind, uint8_t aux, bool joint, Span span, TextView text) {
    const uint32_t off = static_cast<uint32_t>(text_.size());
    if (!text.empty()) text_.append(text);
    zd_out_token &t = records_.append_slot();
    t.kind = kind;
    t.aux = aux;
    t.joint = joint ? 1 : 0;
    t.reserved = 0;
    t.span = span;
    t.text_off = off;
    t.text_len = static_cast<uint32_t>(text.size());
}

void TokenStream::ident(TextView text, Span span) { push(ZD_OUT_IDENT, 0, false, span, text); }
void TokenStream::punct(char c, bool joint, Span span) {
    push(ZD_OUT_PUNCT, static_cast<uint8_t>(c), joint, span, {});
}
void TokenStream::literal(TextView text, Span span) { push(ZD_OUT_LITERAL, 0, false, span, text); }
void TokenStream::string(TextView value, Span span) { push(ZD_OUT_STRING, 0, false, span, value); }
void TokenStream::open(Delim delim, Span span) {
    push(ZD_OUT_OPEN, static_cast<uint8_t>(delim), false, span, {});
}
void TokenStream::close() { push(ZD_OUT_CLOSE, 0, false, call_site, {}); }
void TokenStream::copy(uint32_t record) { push(ZD_OUT_COPY, 0, false, record, {}); }
void TokenStream::copy(const Input &input, Range range) {
    for (uint32_t i = range.begin; i < range.end; i = input.next(i)) copy(i);
}
void TokenStream::host(uint32_t handle) { push(ZD_OUT_HOST, 0, false, handle, {}); }

void TokenStream::append(const TokenStream &other) {
    // Most holes are empty (a plain item's generics) or one token (a name,
    // a type, a copied identifier): nothing to do, or one record written in
    // place, without the copy and the shift loop.
    const size_t count = other.records_.size();
    if (count == 0) return;
    if (count == 1) {
        const zd_out_token &r = other.records_[0];
        zd_out_token &t = records_.append_slot();
        t = r;
        t.text_off = static_cast<uint32_t>(text_.size());
        if (r.text_len != 0) text_.append(TextView(other.text_.data() + r.text_off, r.text_len));
        return;
    }
    const uint32_t shift = static_cast<uint32_t>(text_.size());
    text_.append(other.text_);
    const size_t first = records_.size();
    records_.append(other.records_.data(), other.records_.size());
    if (shift == 0) return;
    for (zd_out_token *t = records_.begin() + first, *end = records_.end(); t != end; ++t)
        t->text_off += shift;
}

void TokenStream::append(TokenStream &&other) {
    if (records_.empty() && text_.empty()) {
        *this = move(other);
    } else {
        append(static_cast<const TokenStream &>(other));
    }
}

TokenStream copy_of(uint32_t record) {
    TokenStream s;
    s.copy(record);
    return s;
}

namespace {

Delim delim_of(char c) {
    switch (c) {
    case '(':
    case ')': return Delim::Paren;
    case '[':
    case ']': return Delim::Bracket;
    default: return Delim::Brace;
    }
}

}  // namespace

// The template checker, case by case, where templates are checked (see
// ZD_TEMPLATE): words it takes, and the words and shapes it refuses that
// would otherwise become identifier records or broken groups at expansion
// time.
#ifdef ZD_CHECK_TEMPLATES
static_assert(template_valid("impl $impl_generics $traits :: Zero for $name { }"));
static_assert(template_valid("# [ inline ] fn f ( self , a : & Self ) -> bool { a . 0 == 1 }"));
static_assert(template_valid("match x { _ => y , } ; z ? ! * | @"));
static_assert(template_valid(""));
static_assert(!template_valid("a <= b"));  // an operator the engine cannot glue
static_assert(!template_valid("a && b"));
static_assert(!template_valid("x ..= y"));
static_assert(!template_valid("& 'static str"));  // a lifetime
static_assert(!template_valid("' a"));
static_assert(!template_valid("{# inline ] }"));  // a missing space
static_assert(!template_valid("f ( x )y"));
static_assert(!template_valid("$ name"));  // a hole without a name
static_assert(!template_valid("$1"));
static_assert(!template_valid("\"text\""));  // a string literal
static_assert(!template_valid("r#type"));    // a raw identifier
static_assert(!template_valid("( ]"));       // unbalanced or crossed groups
static_assert(!template_valid("( [ ) ]"));
static_assert(!template_valid("{"));
static_assert(!template_valid("}"));
#endif

void emit(TokenStream &out, Template tpl, const Hole *holes, size_t count) {
    // Word by word, with pointers rather than find and substr: this loop is
    // most of an expansion's time, and the core may be compiled unoptimised.
    // The words are found with memchr, a library call that is fast
    // whatever the level, rather than a loop per character.
    const char *pos = tpl.text.begin();
    const char *const end = tpl.text.end();
    while (pos < end) {
        if (*pos == ' ') {
            ++pos;
            continue;
        }
        const char *const start = pos;
        const void *space = memchr(pos, ' ', static_cast<size_t>(end - pos));
        pos = space ? static_cast<const char *>(space) : end;
        const TextView word(start, static_cast<size_t>(pos - start));
        // Past the single space between words.
        if (pos < end) ++pos;
        const char c = word[0];
        // The records are pushed here directly rather than through the
        // public builders, which would be one more call per word unoptimised.
        if (c == '$') {
            // Names are compared by length and first letter before their
            // text; the first hole of the name fills it.
            const char *const name = start + 1;
            const size_t length = word.size() - 1;
            for (const Hole *h = holes, *last = holes + count; h != last; ++h) {
                if (h->name.size() != length ||
                    (length != 0 &&
                     (h->name[0] != name[0] || memcmp(h->name.data(), name, length) != 0)))
                    continue;
                fill(*h, out);
                break;
            }
        } else if (word.size() == 1 && (c == '(' || c == '[' || c == '{')) {
            out.push(ZD_OUT_OPEN, static_cast<uint8_t>(delim_of(c)), false, call_site, {});
        } else if (word.size() == 1 && (c == ')' || c == ']' || c == '}')) {
            out.push(ZD_OUT_CLOSE, 0, false, call_site, {});
        } else if (c >= '0' && c <= '9') {
            out.push(ZD_OUT_LITERAL, 0, false, call_site, word);
        } else if (word.size() == 2 && is_joint_pair(c, word[1])) {
            out.push(ZD_OUT_PUNCT, static_cast<uint8_t>(c), true, call_site, {});
            out.push(ZD_OUT_PUNCT, static_cast<uint8_t>(word[1]), false, call_site, {});
        } else if (word.size() == 1 &&
                   !(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            out.push(ZD_OUT_PUNCT, static_cast<uint8_t>(c), false, call_site, {});
        } else {
            out.push(ZD_OUT_IDENT, 0, false, call_site, word);
        }
    }
}

// The record kind of a mark in a repeated template's pattern; never output.
constexpr uint8_t mark_kind = 0xff;
// The mark of a run that no mark follows.
constexpr uint32_t no_mark = UINT32_MAX;

RepeatedTemplate::RepeatedTemplate(TokenStream &out, Template tpl,
                                   std::initializer_list<Hole> holes,
                                   std::initializer_list<TextView> marks)
    : out_(out) {
    Array<TokenStream> mark_streams;
    mark_streams.resize(marks.size());
    Array<Hole> all;
    for (const Hole &h : holes) all.push_back(h);
    uint32_t k = 0;
    for (TextView name : marks) {
        mark_streams[k].push(mark_kind, 0, false, k, {});
        all.push_back(Hole{name, &mark_streams[k]});
        ++k;
    }
    emit(pattern_, tpl, all.data(), all.size());
    // The text goes to the output once, and the records point into it
    // there; the runs between the marks are found once too.
    const uint32_t text_base = static_cast<uint32_t>(out_.text().size());
    out_.text_.append(pattern_.text_);
    uint32_t first = 0;
    const uint32_t count = static_cast<uint32_t>(pattern_.records_.size());
    for (uint32_t i = 0; i < count; ++i) {
        zd_out_token &r = pattern_.records_[i];
        if (r.kind != mark_kind) {
            r.text_off += text_base;
            continue;
        }
        runs_.push_back(first);
        runs_.push_back(i - first);
        runs_.push_back(r.span);
        first = i + 1;
    }
    runs_.push_back(first);
    runs_.push_back(count - first);
    runs_.push_back(no_mark);
}

void RepeatedTemplate::append(std::initializer_list<const TokenStream *> fills) {
    const TokenStream *const *fill = fills.begin();
    const size_t fill_count = fills.size();
    const zd_out_token *const records = pattern_.records_.data();
    for (const uint32_t *run = runs_.begin(), *end = runs_.end(); run != end; run += 3) {
        out_.records_.append(records + run[0], run[1]);
        if (run[2] < fill_count && fill[run[2]]) out_.append(*fill[run[2]]);
    }
}

}  // namespace zd
