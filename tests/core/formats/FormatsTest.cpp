/*
 * Checks the text formats that the game reads and writes: pair texts, typed tables, frame data,
 * commands, and text files with their cache. Most tests decode a literal text and compare the
 * values, or the text encoded again. For malformed input they fix whether it is dropped, read as
 * zero or refused with an error.
 */
#include <gmock/gmock.h>

#include "core/formats/FileCache.h"
#include "core/formats/FrameData.h"
#include "core/formats/Json.h"
#include "core/formats/TranslateDataPack.h"
#include "engine/base/Files.h"
#include "support/LogCapture.h"

using testing::ElementsAre, testing::StartsWith;

TEST(FormatsTest, PairTextsDecodeLeniently) {
    // Each entry is an input and its text after decoding and encoding. A last pair without its
    // comma is dropped, and a value without a key goes under the key before it, or under 0 if
    // there is none.
    const std::pair<const char*, const char*> kTexts[] = {{"a:1,b:2,", "a:1,b:2,"}, {"a:1,b:2", "a:1,"}, {"5,", "0:5,"},
                                                          {"a:1,2,", "a:2,"},       {"a:b:c,", "b:c,"},  {"", ""}};
    for (const auto& [text, encoded] : kTexts) EXPECT_EQ(Json::Decode(text).ToJson(), encoded);

    // The stray closing brace yields an empty third table, while a brace that is never closed
    // makes the whole text invalid.
    EXPECT_EQ(Json::MultiEncode(Json::MultiDecode("{a:1,}{b:2,}}").value()), "{a:1,}{b:2,}{}");
    EXPECT_FALSE(Json::MultiDecode("{a:1,"));

    const auto table = HashTableBase::CreateWithJson("big:18446744073709551615,word:x,");
    EXPECT_EQ(table.GetUlong("big"), UINT64_MAX);
    // A number too big for int, a word and a missing key all read as 0, with no error.
    for (const char* key : {"big", "word", "absent"}) EXPECT_EQ(table.GetInt(key), 0);
}

TEST(FormatsTest, ATypedTableChecksItsValues) {
    HashTable<int> table;
    table.Set("number", 1);
    table.Set("word", "x");
    EXPECT_EQ(table.GetAs("number"), 1);
    EXPECT_FALSE(table.GetAs("absent"));
    EXPECT_THROW(table.GetAs("word"), BadPayload);
}

TEST(FormatsTest, FramesHaveAFullAndTwoUploadTexts) {
    // A plus ends a frame and a comma ends a field. So dir:2 is dropped and dir stays -1, and the
    // unfinished left:1 makes no third frame.
    const auto frames = FrameData::CreateWithMultiJson("no:4,jump:1,other:x,opt:-1,dir:2+fps:9,+left:1,");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].toUploadJson(true), "dir:-1,jump:1,");
    EXPECT_EQ(frames[0].toUploadJson(false), "dir:-1,no:4,left:0,right:0,jump:1,atk:0,s1:0,stand:0,revive:0,opt:-1,");
    EXPECT_EQ(frames[1].toJson(), "no:0,fps:9,dir:-1,left:0,right:0,jump:0,atk:0,s1:0,stand:0,revive:0,opt:0,");
    EXPECT_THROW(FrameData::CreateWithJson("left:x,"), std::invalid_argument);
}

TEST(FormatsTest, CommandsAreToldFromPlainData) {
    const auto command = TranslateDataPack::Decode("cmd:12:ab:3.5").value();
    EXPECT_EQ(command.GetInt(0), 12);
    EXPECT_EQ(command.GetFloat(2), 3.5f);
    EXPECT_THROW(command.GetInt(1), std::invalid_argument);
    EXPECT_THROW(command.GetString(3), std::out_of_range);
    // An empty argument is still an argument, whereas a bare "cmd" does not decode at all.
    EXPECT_THAT(TranslateDataPack::Decode("cmd鹅")->customs, ElementsAre(""));
    EXPECT_EQ(TranslateDataPack::Decode("text")->data, "text");
    EXPECT_FALSE(TranslateDataPack::Decode("cmd"));
}

TEST(FormatsTest, TextFilesSplitAtAnyLineEndInAnyMarkedEncoding) {
    using namespace std::string_view_literals;
    // The same three lines, the middle one empty, as plain text, marked UTF-8 and UTF-16 in both
    // byte orders. The sv suffix keeps the zero bytes, at which a C string would end.
    for (const auto bytes :
         {"x\r\n\ry\n"sv, "\xEF\xBB\xBFx\n\ny"sv, "\xFF\xFEx\0\n\0\n\0y\0"sv, "\xFE\xFF\0x\0\n\0\n\0y"sv}) {
        const Files file(bytes);
        EXPECT_EQ(file.GetLineCount(), 3);
        EXPECT_EQ(file.GetString(), "xy");
    }
}

TEST(FormatsTest, TheCacheReadsAFileOnceAndRewindsIt) {
    const LogCapture log;
    const auto cache = FileCache::ins();
    const auto path = engine::AssetRoot() / "Resources/cached.txt";
    engine::WriteFile(path, "鹅b");
    // With false the cache is only searched, and the file on disk is neither opened nor reported.
    EXPECT_FALSE(cache->GetFiles("cached.txt", false));
    const auto file = cache->GetFiles("cached.txt", true);
    remove(path);
    EXPECT_EQ(file->GetNextLine(), "鹅b");
    EXPECT_FALSE(file->GetNextLine());
    // The file is already deleted, so this comes from the cache, and reading starts at the first
    // line again.
    EXPECT_EQ(cache->GetFiles("cached.txt", true)->GetNextLine(), "鹅b");

    EXPECT_FALSE(cache->GetFiles("missing.txt", true));
    EXPECT_TRUE(cache->AddFiles("empty", file));
    // False means the name was taken, yet the new file replaces the old one: the status below
    // lists it with size 0, not 4.
    EXPECT_FALSE(cache->AddFiles("empty", std::make_shared<Files>("")));
    FileCache::PrintCacheStatus();
    EXPECT_THAT(log.Lines(), ElementsAre(StartsWith("open file error "), "FileCache: 2 in Cache",
                                         "FileCache: cached.txt Size=4", "FileCache: empty Size=0"));
}
