/*
 * Replays each registered target's saved inputs as an ordinary test. One target takes all the
 * files of its folder in turn, so what an earlier file leaves behind can bear on a later one.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "fuzz/harness/FuzzTarget.h"

namespace {

class Corpus : public testing::TestWithParam<std::string> {};

TEST_P(Corpus, BreaksNothing) {
    const auto files = engine::FilesIn(std::filesystem::path(CORPUS) / GetParam(), "");
    // A target without saved inputs fails here instead of passing unnoticed.
    ASSERT_FALSE(files.empty());
    const auto target = FuzzTarget::All().at(GetParam())();
    for (const auto& file : files) EXPECT_NO_THROW(target->Run(engine::ReadFile(file).value())) << file;
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const auto& [name, make] : FuzzTarget::All()) names.push_back(name);
    return names;
}

// GoogleTest asks for the names while it initializes, after static registration has filled the
// map.
INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(TargetNames()), [](const auto& info) { return info.param; });

} // namespace
