/*
 * Checks the word filter on small lists made for each case, then on the list that the game ships.
 * A `WordsLibrary` is built from the words, and `ContentCheck` either masks its matches in a text
 * or lists them.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "social/filter/ContentCheck.h"
#include "social/filter/SensitiveCfg.h"

using namespace ContentSafe::SensitiveWord;

TEST(WordFilter, MasksTheLongestListedWordFromTheLeft) {
    // Matching goes from the left, takes the longest word it can and goes on after it, so "abcd"
    // with abc and bcd gives "***d". When a longer word breaks off, the shorter one already found
    // counts: "abcx" with ab and abcd gives "**cx". Case matters.
    const struct {
        const char *words, *text, *masked;
    } cases[] = {
        {"ab,abc", "abd abcab", "**d *****"},
        {"abc,bcd", "abcd", "***d"},
        {"aab", "aaab", "a***"},
        {"ab,abcd", "abcx", "**cx"},
        {"ab,abcd", "abc", "**c"},
        {"abcd,bc", "abc", "a**"},
        {"ab", "AB a b", "AB a b"},
        {"x, y", "y y", "y**"},
        {",,", "anything", "anything"},
        {"😀,坏蛋", "好😀😁坏蛋", "好**😁**"},
    };
    for (const auto& [words, text, masked] : cases) {
        // The words are split at commas and not trimmed, so "x, y" lists " y" with its space.
        // Empty words match nothing.
        const WordsLibrary library(engine::Split(words, ","));
        EXPECT_EQ(ContentCheck::SensitiveWordsReplace(library, text, '*'), masked) << words << " in " << text;
    }
}

TEST(WordFilter, ListsEachMatchedStretchOnce) {
    const WordsLibrary library({"ab", "😀"});
    // Words that touch make one stretch, "😀ab", and the second "ab" is not listed again.
    EXPECT_THAT(ContentCheck::FindSensitiveWords(library, "ab 😀ab ab"), testing::ElementsAre("ab", "😀ab"));
}

TEST(WordFilter, TheShippedListWorksToItsLastWord) {
    SensitiveCfg::Init();
    EXPECT_EQ(SensitiveCfg::SensitiveCheck("你这个白痴, キチガイ"), "你这个**, ****");
    EXPECT_EQ(SensitiveCfg::SensitiveCheck("I pass, the assassin is a duck"), "I pass, the assassin is a duck");
}
