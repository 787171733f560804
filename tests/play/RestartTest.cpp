#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

using testing::HasSubstr;

namespace {

/// The save files log what they write, at error level.
bool IsSaveFileLine(const std::string& line) {
    return testing::Value(line, testing::ContainsRegex(R"(^[0-9:.]+ E \{"Account":)"));
}

/// Skips the lines of the save files.
std::string ReadAnswer(ChildProcess& game) {
    std::string line = game.ReadLine();
    while (IsSaveFileLine(line)) line = game.ReadLine();
    return line;
}

/// Plays `script` in a process of its own, from the lobby on. Every line that it prints, but for what it saves, must
/// be an answer, and ok.
std::string Play(const TempFolder& folder, const std::vector<std::string>& script) {
    ChildProcess game({ChildProcess::Built("quillmoor-drive"), "--data-dir", folder.Path(), "--language", "en"},
                      ChildProcess::Hear::OutputAndErrors);
    std::vector<std::string> commands{"wait gamelogin", "run 4"};
    commands.insert(commands.end(), script.begin(), script.end());

    std::string answer;
    for (const std::string& command : commands) {
        game.WriteLine(command);
        answer = ReadAnswer(game);
        EXPECT_THAT(answer, HasSubstr(R"("ok":true)")) << command;
    }
    EXPECT_EQ(game.ReadAll(), "");
    return answer;
}

} // namespace

TEST(Restart, ASecondProcessLogsInToTheSameAccountWithItsGoldAndNeitherPrintsMoreThanItSaves) {
    const TempFolder folder;
    const std::string first =
        Play(folder, {"click Button_get", "run 6", "click AdvertDone", "run 1", "tree PlayerInfo"});
    EXPECT_THAT(first, HasSubstr("10001"));
    EXPECT_EQ(Play(folder, {"tree PlayerInfo"}), first);
    EXPECT_THAT(Play(folder, {"tree TopBar/Gold"}), HasSubstr(R"("text":"100")"));
}
