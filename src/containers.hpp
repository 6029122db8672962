// The core's own containers: a view of text, a growable text buffer and a
// growable array, in place of std::string_view, std::string and
// std::vector. The standard headers cost every translation unit of the core
// about 0.2 s to parse (<string> alone most of it), as much as some units'
// own code, and every build of the crate pays for them; these need only
// <new> and <string.h>. They allocate through ::operator new, so a failed
// allocation is the std::bad_alloc that the C entry turns into its "out of
// memory" failure.
//
// TextView and Text convert to and from any string type that has data()
// and size() or is made from a pointer and a length, so the tests and tools
// that hold std::string and std::string_view use them as before.
#ifndef ZARN_DERIVE_CONTAINERS_HPP
#define ZARN_DERIVE_CONTAINERS_HPP

#include <stddef.h>  // size_t
#include <string.h>  // memcpy

#include <new>  // ::operator new, placement new, std::bad_alloc

// Small accessors that are inlined even when the core is compiled without
// optimisation, as it is by default for the build's speed: unoptimised, each
// would be a call, and these calls were a third or more of the core's run
// time.
#if defined(__GNUC__)
#define ZD_INLINE __attribute__((always_inline)) inline
#else
#define ZD_INLINE inline
#endif

namespace zd {

// std::move, without <utility>.
template <class T>
struct without_reference {
    using type = T;
};
template <class T>
struct without_reference<T &> {
    using type = T;
};
template <class T>
struct without_reference<T &&> {
    using type = T;
};
template <class T>
ZD_INLINE constexpr typename without_reference<T>::type &&move(T &&value) noexcept {
    return static_cast<typename without_reference<T>::type &&>(value);
}

// A value of type T in an unevaluated operand (std::declval).
template <class T>
T &&declared() noexcept;

class TextView;
class Text;

// Whether S is a string type from outside the core, which the core's own
// texts convert to: not TextView or Text, which convert by construction.
template <class S>
struct foreign_text {
    static constexpr bool value = true;
};
template <>
struct foreign_text<TextView> {
    static constexpr bool value = false;
};
template <>
struct foreign_text<Text> {
    static constexpr bool value = false;
};
template <bool condition>
struct only_if {};
template <>
struct only_if<true> {
    using type = void;
};

// The type of a conversion to S made from a pointer and a length, for
// foreign string types only.
template <class S>
using foreign_text_from_parts = decltype(typename only_if<foreign_text<S>::value>::type(),
                                         S(declared<const char *>(), declared<size_t>()));

// A view of text that it does not own, as std::string_view; constexpr, so
// that the core's templates and tables are checked when it is compiled.
class TextView {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    ZD_INLINE constexpr TextView() {}
    ZD_INLINE constexpr TextView(const char *text) : data_(text), size_(length(text)) {}
    ZD_INLINE constexpr TextView(const char *data, size_t size) : data_(data), size_(size) {}
    // From any string type with data() and size(), Text included.
    template <class S, class = decltype(static_cast<const char *>(declared<const S &>().data()),
                                        static_cast<size_t>(declared<const S &>().size()))>
    ZD_INLINE constexpr TextView(const S &text) : data_(text.data()), size_(text.size()) {}

    // To std::string, std::string_view and the like.
    template <class S, class = foreign_text_from_parts<S>>
    operator S() const {
        return S(data_, size_);
    }

    ZD_INLINE constexpr const char *data() const { return data_; }
    ZD_INLINE constexpr size_t size() const { return size_; }
    ZD_INLINE constexpr bool empty() const { return size_ == 0; }
    ZD_INLINE constexpr char operator[](size_t i) const { return data_[i]; }
    ZD_INLINE constexpr char front() const { return data_[0]; }
    ZD_INLINE constexpr char back() const { return data_[size_ - 1]; }
    ZD_INLINE constexpr const char *begin() const { return data_; }
    ZD_INLINE constexpr const char *end() const { return data_ + size_; }

    // The text from `pos`, at most `count` characters of it.
    ZD_INLINE constexpr TextView substr(size_t pos, size_t count = npos) const {
        if (pos > size_) pos = size_;
        const size_t rest = size_ - pos;
        return TextView(data_ + pos, count < rest ? count : rest);
    }
    // The first position from `pos` where `c` or `text` stands, else npos.
    constexpr size_t find(char c, size_t pos = 0) const {
        for (size_t i = pos; i < size_; ++i)
            if (data_[i] == c) return i;
        return npos;
    }
    constexpr size_t find(TextView text, size_t pos = 0) const {
        for (size_t i = pos; i + text.size_ <= size_; ++i) {
            size_t k = 0;
            while (k < text.size_ && data_[i + k] == text.data_[k]) ++k;
            if (k == text.size_) return i;
        }
        return npos;
    }

private:
    ZD_INLINE static constexpr size_t length(const char *text) {
        size_t n = 0;
        while (text[n]) ++n;
        return n;
    }

    const char *data_ = nullptr;
    size_t size_ = 0;
};

// Free functions, not friends, so that comparing a Text finds them too.
ZD_INLINE constexpr bool operator==(TextView a, TextView b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
ZD_INLINE constexpr bool operator!=(TextView a, TextView b) { return !(a == b); }

// Growable text that owns its characters, as std::string: always followed
// by a NUL, and data() is never null.
class Text {
public:
    Text() = default;
    Text(TextView text);
    Text(const char *text) : Text(TextView(text)) {}
    Text(const Text &other) : Text(TextView(other)) {}
    Text(Text &&other) noexcept;
    Text &operator=(const Text &other);
    Text &operator=(Text &&other) noexcept;
    ~Text();

    // To std::string, std::string_view and the like.
    template <class S, class = foreign_text_from_parts<S>>
    operator S() const {
        return S(data(), size_);
    }

    ZD_INLINE const char *data() const { return data_ ? data_ : ""; }
    ZD_INLINE size_t size() const { return size_; }
    ZD_INLINE bool empty() const { return size_ == 0; }
    ZD_INLINE char operator[](size_t i) const { return data_[i]; }
    ZD_INLINE char &operator[](size_t i) { return data_[i]; }
    ZD_INLINE char back() const { return data_[size_ - 1]; }
    ZD_INLINE const char *begin() const { return data(); }
    ZD_INLINE const char *end() const { return data() + size_; }

    void append(TextView text);
    void push_back(char c);
    Text &operator+=(TextView text) {
        append(text);
        return *this;
    }
    Text &operator+=(char c) {
        push_back(c);
        return *this;
    }
    // A temporary text grows in place: `Text(a) + b + c` allocates as one
    // text does.
    Text operator+(TextView text) && {
        append(text);
        return move(*this);
    }
    void clear();
    void reserve(size_t capacity);

private:
    char *data_ = nullptr;  // capacity_ + 1 characters, null until the first append
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// The two texts one after the other.
Text operator+(TextView a, TextView b);

// `value` in decimal, as std::to_string.
Text decimal(size_t value);
// The same written into `buffer`, for a caller that makes many and keeps
// none: the view points into the buffer.
TextView decimal(size_t value, char (&buffer)[24]);

// For the streams of the tests and tools: `stream << text`.
template <class Stream>
auto operator<<(Stream &out, TextView text) -> decltype(out.write(text.data(), 0)) {
    return out.write(text.data(), static_cast<long>(text.size()));
}

// A growable array, as std::vector, for elements whose move never throws.
// It grows geometrically; a copy that throws leaves no element behind.
template <class T>
class Array {
public:
    Array() = default;
    // Delegating, so that the destructor frees what a throwing copy left.
    Array(const Array &other) : Array() {
        reserve(other.size_);
        for (const T &value : other) push_back(value);
    }
    Array(Array &&other) noexcept
        : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    Array &operator=(const Array &other) {
        if (this != &other) Array(other).swap(*this);
        return *this;
    }
    Array &operator=(Array &&other) noexcept {
        if (this != &other) Array(move(other)).swap(*this);
        return *this;
    }
    ~Array() {
        clear();
        ::operator delete(data_);
    }

    ZD_INLINE size_t size() const { return size_; }
    ZD_INLINE size_t capacity() const { return capacity_; }
    ZD_INLINE bool empty() const { return size_ == 0; }
    ZD_INLINE T *data() { return data_; }
    ZD_INLINE const T *data() const { return data_; }
    ZD_INLINE T *begin() { return data_; }
    ZD_INLINE T *end() { return data_ + size_; }
    ZD_INLINE const T *begin() const { return data_; }
    ZD_INLINE const T *end() const { return data_ + size_; }
    ZD_INLINE T &operator[](size_t i) { return data_[i]; }
    ZD_INLINE const T &operator[](size_t i) const { return data_[i]; }
    ZD_INLINE T &front() { return data_[0]; }
    ZD_INLINE const T &front() const { return data_[0]; }
    ZD_INLINE T &back() { return data_[size_ - 1]; }
    ZD_INLINE const T &back() const { return data_[size_ - 1]; }

    // The value may be an element of this array: it is copied or moved
    // before the elements move to a larger buffer.
    void push_back(const T &value) {
        if (size_ == capacity_) {
            T copy(value);
            grow();
            new (data_ + size_) T(move(copy));
        } else {
            new (data_ + size_) T(value);
        }
        ++size_;
    }
    void push_back(T &&value) {
        if (size_ == capacity_) {
            T moved(move(value));
            grow();
            new (data_ + size_) T(move(moved));
        } else {
            new (data_ + size_) T(move(value));
        }
        ++size_;
    }
    // A value-initialised element at the end.
    // Room for one more element of a trivially copyable type, left
    // uninitialised for the caller to write: push_back without the copy,
    // always inlined, for the token streams' per-record path.
    ZD_INLINE T &append_slot() {
        static_assert(trivial, "elements that copy as bytes");
        if (size_ == capacity_) grow();
        return data_[size_++];
    }
    T &emplace_back() {
        if (size_ == capacity_) grow();
        new (data_ + size_) T();
        return data_[size_++];
    }
    void pop_back() { data_[--size_].~T(); }
    void clear() {
        if constexpr (trivial) {
            size_ = 0;
        } else {
            while (size_ > 0) pop_back();
        }
    }
    // Copies of `count` elements from `first`, which may be in this array,
    // for elements that copy as bytes (such as the output records). Grown
    // geometrically, as push_back grows.
    void append(const T *first, size_t count) {
        static_assert(trivial, "elements that copy as bytes");
        if (count == 0) return;
        if (count > capacity_ - size_) {
            if (count > static_cast<size_t>(-1) / sizeof(T) - size_) throw std::bad_alloc();
            const size_t needed = size_ + count;
            const size_t doubled = capacity_ ? 2 * capacity_ : 4;
            const size_t capacity = needed > doubled ? needed : doubled;
            T *fresh = allocate(capacity);
            if (size_ > 0) memcpy(static_cast<void *>(fresh), data_, size_ * sizeof(T));
            // Before the old buffer goes: `first` may point into it.
            memcpy(static_cast<void *>(fresh + size_), first, count * sizeof(T));
            ::operator delete(data_);
            data_ = fresh;
            capacity_ = capacity;
        } else {
            memcpy(static_cast<void *>(data_ + size_), first, count * sizeof(T));
        }
        size_ += count;
    }
    // `size` elements: the first ones kept, new ones value-initialised.
    void resize(size_t size) {
        reserve(size);
        while (size_ < size) emplace_back();
        while (size_ > size) pop_back();
    }
    void reserve(size_t capacity) {
        if (capacity > capacity_) relocate(capacity);
    }
    void swap(Array &other) noexcept {
        T *data = data_;
        const size_t size = size_, capacity = capacity_;
        data_ = other.data_;
        size_ = other.size_;
        capacity_ = other.capacity_;
        other.data_ = data;
        other.size_ = size;
        other.capacity_ = capacity;
    }

private:
    // Elements that are copied as bytes and need no destructor, such as the
    // output records: a loop of element moves and destructor calls would be
    // most of the time spent growing and freeing them.
    static constexpr bool trivial = __is_trivially_copyable(T);

    void grow() { relocate(capacity_ ? 2 * capacity_ : 4); }
    static T *allocate(size_t capacity) {
        if (capacity > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T *>(::operator new(capacity * sizeof(T)));
    }
    void relocate(size_t capacity) {
        static_assert(noexcept(T(declared<T &&>())), "elements move without throwing");
        T *fresh = allocate(capacity);
        if constexpr (trivial) {
            if (size_ > 0) memcpy(static_cast<void *>(fresh), data_, size_ * sizeof(T));
        } else {
            for (size_t i = 0; i < size_; ++i) {
                new (fresh + i) T(move(data_[i]));
                data_[i].~T();
            }
        }
        ::operator delete(data_);
        data_ = fresh;
        capacity_ = capacity;
    }

    T *data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace zd

#endif
