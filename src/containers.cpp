// Text's members, compiled once here rather than in every unit that uses
// them (see containers.hpp).
#include <string.h>  // memcpy, memmove

#include "containers.hpp"

namespace zd {

// Text keeps its characters in one heap buffer, and everything that adds characters goes through
// append. Once a buffer exists, size_ never exceeds capacity_ and a NUL stands at data_[size_], in
// the extra byte each allocation adds.
Text::Text(TextView text) { append(text); }

Text::Text(Text &&other) noexcept
    : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
    other.data_ = nullptr;
    other.size_ = other.capacity_ = 0;
}

Text &Text::operator=(const Text &other) {
    // Assigning to itself must stop here, since clear() would empty the source too.
    if (this != &other) {
        clear();
        append(other);
    }
    return *this;
}

Text &Text::operator=(Text &&other) noexcept {
    if (this != &other) {
        ::operator delete(data_);
        data_ = other.data_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    return *this;
}

Text::~Text() { ::operator delete(data_); }

void Text::reserve(size_t capacity) {
    if (capacity <= capacity_) return;
    // This bound keeps capacity + 1 from wrapping, and 2 * capacity_ in append.
    if (capacity >= static_cast<size_t>(-1) / 2) throw std::bad_alloc();
    char *fresh = static_cast<char *>(::operator new(capacity + 1));
    if (size_ > 0) memcpy(fresh, data_, size_);
    fresh[size_] = '\0';
    ::operator delete(data_);
    data_ = fresh;
    capacity_ = capacity;
}

void Text::append(TextView text) {
    if (text.empty()) return;
    const size_t needed = size_ + text.size();
    if (needed > capacity_) {
        // Grown geometrically, so that appends one by one cost linear time.
        if (needed >= static_cast<size_t>(-1) / 2) throw std::bad_alloc();
        // With capacity_ 10 and size_ 10, one more character gives 20, while 15 more need 25 and
        // get exactly that.
        const size_t capacity = needed > 2 * capacity_ ? needed : 2 * capacity_;
        char *fresh = static_cast<char *>(::operator new(capacity + 1));
        if (size_ > 0) memcpy(fresh, data_, size_);
        // Before the old buffer goes: `text` may view this text itself.
        memcpy(fresh + size_, text.data(), text.size());
        ::operator delete(data_);
        data_ = fresh;
        capacity_ = capacity;
    } else {
        memmove(data_ + size_, text.data(), text.size());
    }
    size_ = needed;
    data_[size_] = '\0';
}

void Text::push_back(char c) { append(TextView(&c, 1)); }

void Text::clear() {
    size_ = 0;
    // The buffer stays for reuse; before the first allocation there is none to terminate.
    if (data_) data_[0] = '\0';
}

Text operator+(TextView a, TextView b) {
    Text text;
    // Sized once, so neither append reallocates.
    text.reserve(a.size() + b.size());
    text.append(a);
    text.append(b);
    return text;
}

TextView decimal(size_t value, char (&buffer)[24]) {
    size_t start = sizeof buffer;
    // Digits fill the buffer from its end: 507 puts 7, 0 and 5 at 23, 22 and 21. Testing last lets
    // 0 yield one digit.
    do {
        buffer[--start] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    return TextView(buffer + start, sizeof buffer - start);
}

Text decimal(size_t value) {
    char digits[24];
    return Text(decimal(value, digits));
}

}  // namespace zd
