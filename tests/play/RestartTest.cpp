#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

using testing::HasSubstr;

namespace {

/// Plays `script` in a process of its own, from the lobby on. Every line that it prints must be an answer, and ok.
std::string Play(const TempFolder& folder, const std::vector<std::string>& script) {
    ChildProcess game({ChildProcess::Built("quillmoor-drive"), "--data-dir", folder.Path(), "--language", "en"},
                      ChildProcess::Hear::OutputAndErrors);
    std::vector<std::string> commands{"wait gamelogin", "run 4"};
    commands.insert(commands.end(), script.begin(), script.end());

    std::string answer;
    for (const std::string& command : commands) {
        game.WriteLine(command);
        answer = game.ReadLine();
        EXPECT_THAT(answer, HasSubstr(R"("ok":true)")) << command;
    }
    EXPECT_EQ(game.ReadAll(), "");
    return answer;
}

} // namespace

TEST(Restart, ASecondProcessLogsInToTheSameAccountWithItsGoldAndNeitherPrintsAnything) {
    const TempFolder folder;
    const std::string first =
        Play(folder, {"click Button_get", "run 6", "click AdvertDone", "run 1", "tree PlayerInfo"});
    EXPECT_THAT(first, HasSubstr("10001"));
    EXPECT_EQ(Play(folder, {"tree PlayerInfo"}), first);
    EXPECT_THAT(Play(folder, {"tree TopBar/Gold"}), HasSubstr(R"("text":"100")"));
}
