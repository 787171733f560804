/*
 * Loads the input as the progress file, reads a few values, then changes the gold and takes the
 * file through a save, a load and another save, whose texts must agree.
 */
#include "app/progress/LocalDB.h"
#include "fuzz/harness/FixtureTarget.h"
#include "fuzz/harness/ProgressFile.h"
#include "support/AppTest.h"

namespace {

/// The progress file. Whatever it holds, it is not lost and the game goes on saving.
class ProgressTarget final : public FixtureTarget<AppTest> {
    void Run(std::string_view input) override {
        ProgressFile::Load(input);
        // `Load` empties the folder before it writes, so whatever is found here stems from this
        // input.
        Require(!std::filesystem::is_empty(ProgressFile::Path().parent_path()), "an unreadable file is kept");
        engine::Guard("reading progress", [] {
            LocalDB::GetLanguage();
            LocalDB::GetSelectEquip(EquipType::Hat);
            DataPersist::GetFloat("Volume");
        });

        // The amount grows with each input, so one left from an earlier input cannot pass for it.
        LocalDB::SetGold(++gold_);
        const std::string saved = ProgressFile::Saved();
        DataPersist::LoadPlayerJson();
        Require(ProgressFile::Saved() == saved, "what is saved loads again");
        Require(LocalDB::GetGold() == gold_, "new progress is kept");
    }

    int gold_ = 0;
};

const bool registered = FuzzTarget::Register<ProgressTarget>("progress");

} // namespace
