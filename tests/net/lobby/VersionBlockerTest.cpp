/*
 * Checks when the blocking notice appears, what it says and whether its buttons quit, open a link
 * or close it. The static flags of RunForever and the client config decide this, so tests set them
 * and let half a second pass before they look.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "app/startup/RunForever.h"
#include "core/language/LanguageConfig.h"
#include "net/lobby/VersionBlocker.h"
#include "support/UiTest.h"

using testing::ElementsAre;

namespace {

class VersionBlockerTest : public UiTest {
protected:
    VersionBlockerTest() {
        // Links are noted instead of opened. Restart follows so that the runtime runs with this
        // option.
        options.openLink = [this](const std::string& url) { opened.push_back(url); };
        Restart();
    }

    void Show() {
        blocker = engine::Instantiate(BuildVersionBlocker);
        RunFor(0.5);
    }

    ConfigDyncmicClient& config = ConfigDyncmicClient::ins;
    Ref<VersionBlocker> blocker;
    std::vector<std::string> opened;
};

TEST_F(VersionBlockerTest, StaysHiddenUntilANetworkErrorAndThenOnlyQuits) {
    Show();
    EXPECT_FALSE(Driver::FindShown("Notice"));

    // Set only after the notice was built, so it has to pick up the flag while running.
    RunForever::NetError = true;
    RunFor(0.5);
    EXPECT_EQ(blocker->txt->Text(), LanguageConfig::GetText("网络错误,请检查后重启游戏"));
    EXPECT_FALSE(Driver::FindShown("Close"));
    driver.Click("BtnIcon");
    EXPECT_FALSE(runtime->QuitRequested());
    driver.Click("BtnGo");
    EXPECT_TRUE(runtime->QuitRequested());
}

TEST_F(VersionBlockerTest, AnUpdateNoticeOpensItsPageAndMayBeClosable) {
    RunForever::VersionOut = true;
    config.version_msg = "Fresh geese";
    config.url = "https://example.org/update";
    Show();
    EXPECT_EQ(blocker->txt->Text(), "Fresh geese");
    driver.Click("BtnGo");
    EXPECT_THAT(opened, ElementsAre(config.url));
    EXPECT_FALSE(runtime->QuitRequested());

    // Called directly while show_close is still false, this must do nothing, or there would be no
    // Close button left to click below.
    blocker->OnClickClose();
    config.show_close = true;
    RunFor(0.5);
    driver.Click("Close");
    Step();
    EXPECT_FALSE(blocker);
}

TEST_F(VersionBlockerTest, WithoutAWebAddressTheUpdateNoticeQuits) {
    // Restart gives each address its own runtime, so the quit from the first round cannot pass for
    // the second.
    for (const char* url : {"", "file:///etc/passwd"}) {
        Restart();
        RunForever::VersionOut = true;
        config.url = url;
        Show();
        driver.Click("BtnGo");
        EXPECT_TRUE(runtime->QuitRequested()) << url;
    }
    EXPECT_THAT(opened, ElementsAre());
}

} // namespace
