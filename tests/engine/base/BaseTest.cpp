/*
 * Pins the exact results of the base helpers for random numbers, text, parsing, colours and paths,
 * with no runtime or shared fixture behind the tests.
 */
#include <gmock/gmock.h>

#include "engine/base/Checked.h"
#include "engine/base/Color.h"
#include "engine/base/Files.h"
#include "engine/base/RandomGenerator.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

TEST(RandomGenerator, GivesTheSameSequenceOnEveryMachine) {
    RandomGenerator random(0);
    // The values depend on the seed and on the order of calls, so an extra draw before one of them
    // would change it.
    EXPECT_EQ(random.Next(), 0xE220A839u);
    EXPECT_EQ(random.Next(), 0x6E789E6Au);
    EXPECT_EQ(random.Range(0, 1000), 26);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.Range(7, 3), 7);
}

TEST(Strings, CountsUtf16UnitsAndNeverCutsACharacter) {
    EXPECT_EQ(Utf16Length("a鹅🦆"), 4);
    // The duck takes units 2 and 3. An end at 3 would keep half of it, so it is dropped whole; a
    // start at 3 skips its other half as well.
    EXPECT_EQ(Utf16Slice("a鹅🦆b", 0, 3), "a鹅");
    EXPECT_EQ(Utf16Slice("a鹅🦆b", 3, 9), "b");
    EXPECT_EQ(ValidUtf8("a\xE9\xB9"), "a\uFFFD");
}

TEST(Checked, ParsesOnlyWholeNumbers) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    for (const char* bad : {"", "12x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(TryParse<int>(bad)) << bad;
    EXPECT_FALSE(TryParse<float>("nan"));
    EXPECT_THROW(Parse<int>("x"), std::invalid_argument);
    EXPECT_THROW(At(std::vector{1}, -1), std::out_of_range);
}

TEST(Color, ReadsAndPrintsHtml) {
    // The short form doubles each digit: f80 becomes FF8800.
    EXPECT_EQ(Color::Parse("#f80")->ToHex(), "FF8800");
    EXPECT_EQ(Color::Parse("#10203040")->ToHex(true), "10203040");
    EXPECT_FALSE(Color::Parse("#12345"));
    EXPECT_FALSE(Color::Parse("#12345g"));
}

TEST(Files, APathCannotLeaveItsRoot) {
    // Going up is allowed as long as the result stays below the root; a/../../b climbs one level
    // above it.
    EXPECT_EQ(PathInside("/root", "a/../b"), "/root/b");
    for (const char* bad : {"", "..", "a/../../b", "/etc/passwd"}) EXPECT_FALSE(PathInside("/root", bad)) << bad;
}

} // namespace
} // namespace engine
