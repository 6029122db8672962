// UTF-8 both ways, for the core and the test lexer: one code point written
// (the string-literal reader; any output with push_back(char), so the core's
// Text and the lexer's std::string share it) and one read from any bytes
// (the identifier check, the lexer, the escapes of messages).
#ifndef ZARN_DERIVE_UTF8_HPP
#define ZARN_DERIVE_UTF8_HPP

#include <stddef.h>
#include <stdint.h>

namespace zd {

constexpr uint32_t replacement_character = 0xFFFD;

// The code point that starts at byte `p` of the `size` bytes at `s`
// (`p < size`), with its length in bytes in `*len`, at least 1. Bytes that
// are not UTF-8 read as one U+FFFD each for the longest start of a valid
// sequence they hold, as Rust's `String::from_utf8_lossy` reads them: a
// byte that starts no sequence (a continuation byte, 0xC0, 0xC1, 0xF5 and
// up) alone, a sequence cut short by the end or by a byte that does not
// continue it up to that byte. The second byte's range rules out overlong
// forms, surrogates and code points past U+10FFFF. Nothing at or past
// `size` is read.
inline uint32_t decode_utf8(const char *s, size_t size, size_t p, size_t *len) {
    const unsigned char b = static_cast<unsigned char>(s[p]);
    *len = 1;
    if (b < 0x80) return b;
    size_t n;
    uint32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the next byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0F;
        if (b == 0xE0) lo = 0xA0;  // below: overlong
        if (b == 0xED) hi = 0x9F;  // above: a surrogate
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07;
        if (b == 0xF0) lo = 0x90;  // below: overlong
        if (b == 0xF4) hi = 0x8F;  // above: past U+10FFFF
    } else {
        return replacement_character;
    }
    for (size_t k = 1; k < n; ++k) {
        if (p + k >= size) return replacement_character;
        const unsigned char c = static_cast<unsigned char>(s[p + k]);
        if (c < lo || c > hi) return replacement_character;
        lo = 0x80;
        hi = 0xBF;
        cp = (cp << 6) | (c & 0x3F);
        *len = k + 1;
    }
    return cp;
}

template <class Out>
void append_utf8(Out &out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace zd

#endif
