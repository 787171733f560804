/*
 * Runs small development behaviours inside a test runtime and checks what each leaves behind: a
 * picture, an animation state, a partly typed text, or analytics records and log lines. Key
 * presses are pushed into the runtime's input queue and show their effect after the next Step. The
 * analytics test reads its evidence back from the file that Analytics writes, one JSON object to a
 * line.
 */
#include <nlohmann/json.hpp>

#include "ads/dev/TestCase.h"
#include "core/dev/TestBehaviours.h"
#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/input/InputQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "platform/analytics/Analytics.h"
#include "support/LogCapture.h"
#include "support/RuntimeTest.h"

using namespace engine;
using testing::Contains, testing::ElementsAre;
using DevBehavioursTest = RuntimeTest;

namespace {

// A looping clip of one frame, whose sprite has nothing but a path; the animation test looks only
// at the state's name.
AnimationClip Still(const std::string& name) {
    return {.frames = {std::make_shared<Sprite>(Sprite{.path = name})}, .seconds = 1, .loop = true};
}

void PressKeys(std::initializer_list<Key> keys) {
    for (const Key key : keys) Runtime::Current().Inputs().Push({.kind = InputEvent::Kind::KeyDown, .key = key});
}

/// The kind of each analytics record written so far, with its channel or user where it has one.
std::vector<std::string> AnalyticsRecords() {
    std::vector<std::string> records;
    // A file that does not exist yet counts as empty text and gives no records.
    for (const std::string& line : Split(ReadFile(Analytics::File()).value_or(""), "\n")) {
        if (line.empty()) continue;
        const auto record = nlohmann::json::parse(line);
        std::string text = record["kind"];
        // The order of these names fixes the order in the text: a start record with a channel
        // becomes "start App Store", and a record with neither field stays a bare kind.
        for (const char* field : {"channel", "user"}) {
            if (record.contains(field)) text += " " + record[field].get<std::string>();
        }
        records.push_back(text);
    }
    return records;
}

} // namespace

TEST_F(DevBehavioursTest, TheCameraCheckShowsATextureOnlyWhenItHasACamera) {
    const auto check = Spawn<Image>()->Object().Add<Dev::CameraTest>();
    check->img = check->Object().Get<Image>();
    EXPECT_FALSE(check->img->GetSprite());

    check->cam = Spawn<Camera>();
    // The component was first enabled without a camera and showed nothing. Switching it off and on
    // makes it look again, now that cam is set.
    check->SetEnabled(false);
    check->SetEnabled(true);
    ASSERT_TRUE(check->img->GetSprite());
    EXPECT_EQ(check->img->GetSprite()->size, Vec2(256, 256));
}

TEST_F(DevBehavioursTest, TheLastKeyOfAFramePicksTheAnimation) {
    const auto renderer = Spawn<SpriteRenderer>();
    renderer->Object().Add<Animator>(std::make_shared<AnimatorController>(AnimatorController{
        .states = {
            {"Idle", Still("idle")}, {"Walk", Still("walk")}, {"Scared", Still("scared")}, {"Sad", Still("sad")}}}));
    renderer->Object().Add<Dev::CustomAnimationController>();

    // Both presses fall into one frame, and D wins because it came last; A leaves no trace in the
    // state.
    PressKeys({Key::A, Key::D});
    Step();
    EXPECT_EQ(renderer->Object().Get<Animator>()->StateName(), "Sad");
    PressKeys({Key::S});
    Step();
    EXPECT_EQ(renderer->Object().Get<Animator>()->StateName(), "Scared");
}

TEST_F(DevBehavioursTest, TheTextCheckTypesItsTextOverTenSeconds) {
    const auto label = Spawn<Label>();
    label->Object().Add<Dev::DoText>()->text = label;
    RunFor(5);
    EXPECT_EQ(label->Text().size(), 7u);
    // The extra tenth of a second carries the run safely past the ten-second end, so rounding in
    // the frame times cannot leave a character out.
    RunFor(5.1);
    EXPECT_EQ(label->Text(), "666666666666666");
}

TEST_F(DevBehavioursTest, TheAnalyticsCheckSignsTwoProfilesInAndKeepsItsKeyToItself) {
    EXPECT_EQ(Settings::Shipped().Get("testAnalyticsAppKey"), "");
    constexpr const char* kKey = "0123456789abcdef01234567";
    options.settings.Set("testAnalyticsAppKey", kKey);
    // The option has to be set before the restart, so that the new run starts with it.
    Restart();

    // Capturing starts before the behaviour is spawned, so the lines it logs are caught.
    const LogCapture log;
    Spawn<Dev::TestCase>();
    Step();
    EXPECT_THAT(AnalyticsRecords(),
                ElementsAre("start App Store", "signIn fkdafjadklfjdklf", "signIn jfkdajfdakfj", "signOff"));
    EXPECT_THAT(log.Lines(), Contains("GA.ProfileSignOff();"));
    EXPECT_EQ(ReadFile(Analytics::File())->find(kKey), std::string::npos);
}
