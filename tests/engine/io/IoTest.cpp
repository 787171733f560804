/*
 * Checks saved preferences, the device id, link opening and downloads, using the fixture's folder
 * for the files. Restart stands for quitting and starting again, so preferences read after it must
 * have come from disk. Damaged files are expected to be set aside under a new name rather than
 * overwritten. HttpTest runs a local server on its own thread, and its downloads are handed over
 * during a frame step.
 */
#include <httplib.h>

#include "engine/base/Files.h"
#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using IoTest = RuntimeTest;

TEST_F(IoTest, PreferencesKeepTheirKindsAcrossARestart) {
    Preferences::SetInt("gold", -7);
    // A whole number saved as a float must come back as a float, which is why GetInt falls back to
    // 5 below.
    Preferences::SetFloat("音量", 1);
    Preferences::SetString("name", "鹅 \"one\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("gold"), -7);
    EXPECT_EQ(Preferences::GetFloat("音量"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "鹅 \"one\"");
    EXPECT_EQ(Preferences::GetInt("音量", 5), 5);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(IoTest, PreferencesReachTheDiskWithoutAQuit) {
    Preferences::SetInt("gold", 1);
    Step();
    // The first value may be saved in the first frame; this later one must reach the disk within
    // the 1.1 seconds that follow.
    Preferences::SetInt("gold", 4321);
    RunFor(1.1);
    EXPECT_THAT(ReadFile(folder.Path() / "preferences.json").value(), testing::HasSubstr("4321"));
}

TEST_F(IoTest, PreferencesOfTheWrongKindAreDroppedAndTheFileKeptAsideFirst) {
    const std::string text =
        R"({"gold": 9, "name": true, "list": [1], "huge": 1e99, "far": 99999999999, "all": 18446744073709551615})";
    WriteFile(folder.Path() / "preferences.json", text);
    Restart();
    EXPECT_EQ(Preferences::GetInt("gold"), 9);
    for (const char* dropped : {"name", "list", "huge", "far", "all"})
        EXPECT_FALSE(Preferences::HasKey(dropped)) << dropped;
    // By now the file has been rewritten without the dropped keys, so reading it again sets
    // nothing aside.
    Restart();
    EXPECT_EQ(ReadFile(folder.Path() / "preferences.json.damaged1"), text);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "preferences.json.damaged2")) << "kept aside once";
    EXPECT_THAT(ReadFile(folder.Path() / "preferences.json").value(), testing::Not(testing::HasSubstr("name")));
}

TEST_F(IoTest, UnreadablePreferencesAreKeptAside) {
    WriteFile(folder.Path() / "preferences.json", "{\"gold\": 9");
    Restart();
    // Saving a new value must not write over the text that could not be parsed.
    Preferences::SetInt("gold", 1);
    Restart();

    EXPECT_EQ(Preferences::GetInt("gold"), 1);
    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) contents.push_back(*ReadFile(file));
    EXPECT_THAT(contents, testing::Contains("{\"gold\": 9"));
}

TEST_F(IoTest, EachDataFolderKeepsItsOwnDeviceId) {
    const std::string id = Device::LoadOrCreateId(folder.Path() / "a");
    EXPECT_EQ(Device::LoadOrCreateId(folder.Path() / "a"), id);
    EXPECT_NE(Device::LoadOrCreateId(folder.Path() / "b"), id);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.Path() / "a" / "device-id").permissions() & perms::all,
              perms::owner_read | perms::owner_write);
}

TEST_F(IoTest, ADeviceIdThatNoServerTakesIsKeptAsideAndReplaced) {
    for (const std::string& bad : {std::string(100'000, 'a'), std::string("two words"), std::string("\x01\x02")}) {
        const auto kept = folder.Path() / "c";
        // Each round starts with an empty folder, so the file set aside is numbered 1 every time.
        std::filesystem::remove_all(kept);
        WriteFile(kept / "device-id", bad);
        LogCapture log;
        const std::string id = Device::LoadOrCreateId(kept);
        EXPECT_TRUE(Device::IsValidId(id)) << bad.size();
        EXPECT_EQ(Device::LoadOrCreateId(kept), id) << "the new id is kept";
        EXPECT_EQ(ReadFile(kept / "device-id.unreadable1"), bad);
        EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("A new one replaces it")));
    }
    // One that cannot be read at all is not written over either.
    const auto unreadable = folder.Path() / "d";
    // A folder in place of the file makes reading impossible, and it is moved aside with its
    // contents.
    WriteFile(unreadable / "device-id" / "inside", "x");
    EXPECT_TRUE(Device::IsValidId(Device::LoadOrCreateId(unreadable)));
    EXPECT_EQ(ReadFile(unreadable / "device-id.unreadable1" / "inside"), "x");

    EXPECT_TRUE(Device::IsValidId(std::string(Device::kMaxIdBytes, 'z')));
    EXPECT_FALSE(Device::IsValidId(std::string(Device::kMaxIdBytes + 1, 'z')));
}

TEST_F(IoTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    options.openLink = [&](const std::string& url) { opened.push_back(url); };
    Restart();
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://", "http:///x", "http://a b", "http://a\nb"}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
    EXPECT_TRUE(Device::OpenLink("https://example.org/?a=1&b=2"));
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=1&b=2"));
}

class HttpTest : public RuntimeTest {
protected:
    HttpTest() {
        server_.Get("/echo", [](const auto& request, auto& response) {
            response.set_content(request.get_param_value("text"), "text/plain");
        });
        // Holds the request open until the destructor sets the flag, which gives tests a download
        // that does not finish.
        server_.Get("/never", [this](const auto&, auto&) { testOver_.wait(false); });
        origin = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        serving_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        // The waiting handler must be released before the server stops, or its thread would never
        // finish.
        testOver_ = true;
        testOver_.notify_all();
        server_.stop();
    }

    HttpResponse Fetch(const std::string& url, float timeout = 30) {
        const Future<HttpResponse> download = Http::Get(url, timeout);
        Http::WaitUntilIdle();
        // The transfer is over, yet the future stays open until a step delivers the result, so its
        // state changes at a known point in the frame.
        EXPECT_FALSE(download.IsDone()) << "answers arrive inside a frame";
        Step();
        return download.Result();
    }

    std::string origin;

private:
    // Members are destroyed in reverse order, so serving_ is joined while the server and the flag
    // still exist.
    std::atomic<bool> testOver_ = false;
    httplib::Server server_;
    std::jthread serving_;
};

TEST_F(HttpTest, GivesTheBodyOrSaysWhyNot) {
    const HttpResponse page = Fetch(origin + "/echo?text=honk#ignored");
    EXPECT_TRUE(page.Ok());
    EXPECT_EQ(page.body, "honk");

    EXPECT_EQ(Fetch(origin + "/absent").error, "HTTP status 404");
    EXPECT_FALSE(Fetch(origin + "/never", 0.05f).Ok());
    for (const char* url : {"", "ftp://127.0.0.1/", "http://127.0.0.1:1/", "http://127.0.0.1:99999999999999/"}) {
        EXPECT_FALSE(Fetch(url).Ok()) << url;
    }
}

TEST_F(HttpTest, QuittingBreaksOffADownload) {
    const Future<HttpResponse> download = Http::Get(origin + "/never", 3600);
    // Destroying the runtime must not wait for the 3600 second timeout, and the future is left
    // unfinished.
    runtime.reset();
    EXPECT_FALSE(download.IsDone());
}

} // namespace
} // namespace engine
