// The core's own containers where they differ from a naive buffer: an
// argument that lives in the container being grown (element by element or
// as bytes), a copy that throws
// half-way, and the bounds of substr and find.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "containers.hpp"

namespace {

using zd::Array;
using zd::Text;
using zd::TextView;

// Appending a view of the text itself, or pushing an element of the array
// itself, must read the value before the buffer moves.
TEST(Containers, GrowingFromTheirOwnElements) {
    Text text("abc");
    for (int i = 0; i < 6; ++i) text.append(TextView(text));  // doubles, reallocating
    EXPECT_EQ(text.size(), 3u << 6);
    EXPECT_EQ(TextView(text).substr(0, 6), TextView("abcabc"));
    EXPECT_EQ(text.data()[text.size()], '\0');

    Array<Text> words;
    words.push_back(Text("first"));
    for (int i = 0; i < 40; ++i) words.push_back(words.front());
    ASSERT_EQ(words.size(), 41u);
    for (const Text &word : words) EXPECT_EQ(TextView(word), TextView("first"));

    // Plain records are appended as bytes, from the array itself too.
    Array<int> numbers;
    numbers.append(nullptr, 0);
    const int first[] = {1, 2, 3};
    numbers.append(first, 3);
    for (int i = 0; i < 5; ++i) numbers.append(numbers.data(), numbers.size());
    ASSERT_EQ(numbers.size(), 3u << 5);
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], first[i % 3]) << i;
    numbers.append(numbers.data() + 1, 1);  // with room to spare: no reallocation
    EXPECT_EQ(numbers.back(), 2);
    numbers.clear();
    EXPECT_TRUE(numbers.empty());
}

// A copy that throws part-way leaves nothing behind and the source whole.
struct Fragile {
    static int live;
    static int copies_left;
    int value = 0;
    Fragile() { ++live; }
    explicit Fragile(int v) : value(v) { ++live; }
    Fragile(const Fragile &other) : value(other.value) {
        if (copies_left-- == 0) throw std::runtime_error("copy");
        ++live;
    }
    Fragile(Fragile &&other) noexcept : value(other.value) { ++live; }
    ~Fragile() { --live; }
};
int Fragile::live = 0;
int Fragile::copies_left = 0;

TEST(Containers, ThrowingCopyLeaksNothing) {
    {
        Array<Fragile> values;
        for (int i = 0; i < 10; ++i) values.push_back(Fragile(i));
        Fragile::copies_left = 5;
        EXPECT_THROW(Array<Fragile> copy(values), std::runtime_error);
        EXPECT_EQ(Fragile::live, 10);
        Fragile::copies_left = 100;
        Array<Fragile> copy(values);
        copy.resize(3);
        EXPECT_EQ(copy.back().value, 2);
        copy.resize(5);
        EXPECT_EQ(copy.back().value, 0);  // new elements are value-initialised
        EXPECT_EQ(Fragile::live, 15);
    }
    EXPECT_EQ(Fragile::live, 0);
}

TEST(Containers, ViewBoundsAndConversions) {
    const TextView view("a::b::c");
    EXPECT_EQ(view.substr(99), TextView(""));
    EXPECT_EQ(view.substr(6, 99), TextView("c"));
    EXPECT_EQ(view.find("::"), 1u);
    EXPECT_EQ(view.find("::", 2), 4u);
    EXPECT_EQ(view.find("::", 5), TextView::npos);
    EXPECT_EQ(view.find(""), 0u);
    EXPECT_EQ(view.find("c::"), TextView::npos);
    EXPECT_EQ(TextView().find('a'), TextView::npos);

    // Empty Text still has a readable, terminated buffer.
    const Text empty;
    EXPECT_STREQ(empty.data(), "");
    // Round trips with the standard strings that tests and tools hold.
    const std::string round = Text(std::string("x\0y", 3));
    EXPECT_EQ(round, std::string("x\0y", 3));
    EXPECT_EQ(std::string(Text("n") + "=" + zd::decimal(18446744073709551615u)),
              "n=18446744073709551615");
    EXPECT_EQ(std::string(zd::decimal(0)), "0");
}

}  // namespace
