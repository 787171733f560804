/*
 * Checks music, effects and sound zones by reading loudness and clips from the audio sources.
 * EnterMatch builds the match's sound objects and hands them sliders and hidden screens of its
 * own, then steps once; tests go on to show screens, change the game state or move a visitor and
 * let time run. Volumes are shared between the lobby and the match through DataPersist, while the
 * served music switch lives in a global that has to be set before the sound is built.
 */
#include "app/config/ConfigDyncmicClient.h"
#include "core/kit/Node.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/resources/Resources.h"
#include "match/sound/LoginMusic.h"
#include "match/sound/MatchMusic.h"
#include "match/sound/SoundLayout.h"
#include "match/sound/SoundManager.h"
#include "match/sound/SoundZones.h"
#include "match/sound/VoiceManager.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

class SoundTest : public AppTest {
protected:
    SoundTest() { ServeMusic(); }
    // Runs after every test of this fixture, so a clip name that can't be found fails the test
    // that used it.
    ~SoundTest() override { EXPECT_EQ(Resources::MissingCount(), 0); }

    /// As the served configuration does, in every run of the game.
    static void ServeMusic() { ConfigDyncmicClient::ins.MusicOpen = 1; }
    static Ref<Slider> NewSlider() { return Node::Canvas("Options").Slider("Volume", {}); }
    // Screens start hidden because showing one is the event under test: it lowers the music or
    // sets off a cue.
    static Ref<SceneObject> HiddenScreen() {
        const auto screen = SceneObject::Create("Screen");
        screen->SetActive(false);
        return screen;
    }

    void EnterMatch() {
        match = BuildMatchSound();
        // The objects must be wired up before the Step below, which gives the components their
        // first run with these references.
        match.music->slider = NewSlider();
        match.music->musicSlider = match.music->slider->Object();
        match.music->disscuss = HiddenScreen();
        match.music->endUI = HiddenScreen();
        match.effects->slider = NewSlider();
        match.effects->soundTriggers = {HiddenScreen(), HiddenScreen(), HiddenScreen()};
        // Only the third screen brings a source of its own; the other two cues sound through the
        // source shared by the effects.
        match.effects->soundTriggers[2]->Add<AudioSource>("match/killed");
        Step();
    }
    float Music() const { return match.tunes->theme->Loudness(); }

    MatchSound match;
};

TEST_F(SoundTest, TheLobbysVolumesStartFullAndCarryIntoTheMatch) {
    const auto lobby = BuildLobbySound();
    lobby->musicSlider = NewSlider();
    lobby->soundSlider = NewSlider();
    Step();
    EXPECT_EQ(lobby->musicSlider->Value(), 1);
    EXPECT_EQ(lobby->soundSlider->Value(), 1);
    lobby->musicSlider->SetValue(0.25f);
    lobby->soundSlider->SetValue(0.75f);
    Step();
    EXPECT_EQ(lobby->gm1->Get<AudioSource>()->Loudness(), 0.25f);

    Reboot();
    // The reboot drops the served switch but keeps the stored volumes, so the switch has to be
    // served again before the match is built.
    ServeMusic();
    EnterMatch();
    EXPECT_EQ(match.music->slider->Value(), 0.25f);
    EXPECT_EQ(Music(), 0.25f);
    EXPECT_EQ(Spawn<AudioSource>("figure/walk")->Loudness(), 0.75f);
}

TEST_F(SoundTest, AMeetingLowersTheMusicButNotTheSetting) {
    DataPersist::SetFloat("本地音量", 0.6f);
    EnterMatch();
    for (const double pause : {3.0, 7.0}) {
        match.music->disscuss->SetActive(true);
        RunFor(1);
        EXPECT_EQ(Music(), 0);
        EXPECT_EQ(DataPersist::GetFloat("本地音量"), 0.6f);
        match.music->disscuss->SetActive(false);
        RunFor(pause);
        // After a meeting the music rises by 0.1 a second up to the setting: 3 seconds give 0.3,
        // while 7 would give 0.7 and are capped at 0.6.
        EXPECT_NEAR(Music(), std::min(pause / 10, 0.6), 0.001);
    }
}

TEST_F(SoundTest, TheTuneFollowsTheMatchToItsEnd) {
    EnterMatch();
    EXPECT_EQ(match.tunes->theme->GetClip(), "music/waiting");
    // The tune is chosen from the global game state, so changing that state and stepping once is
    // enough to switch it.
    XGlobal::gameState = GameState::InGame;
    Step();
    EXPECT_EQ(match.tunes->theme->GetClip(), "music/match");
    EXPECT_TRUE(match.tunes->theme->IsPlaying());

    match.music->endUI->SetActive(true);
    match.tunes->PlayResult(true);
    Step(2);
    EXPECT_FALSE(match.tunes->theme->IsPlaying());
    EXPECT_TRUE(match.tunes->win->IsPlaying());
}

TEST_F(SoundTest, ACueSoundsOnceForEachShowing) {
    EnterMatch();
    // Cues 0 and 2 are shown twice in a row to prove that hiding a screen arms its cue again.
    for (const int cue : {0, 0, 1, 2, 2}) {
        const auto screen = match.effects->soundTriggers[cue];
        const auto source = cue == 2 ? screen->Get<AudioSource>() : match.effects->audioSource;
        screen->SetActive(true);
        Step();
        EXPECT_TRUE(source->IsPlaying()) << cue;
        // The screen remains visible during these 5 seconds, so a cue that repeated while shown
        // would still be playing at the check.
        RunFor(5);
        EXPECT_FALSE(source->IsPlaying()) << cue;
        screen->SetActive(false);
        Step();
    }
}

TEST_F(SoundTest, TheServersSwitchSilencesEverything) {
    ConfigDyncmicClient::ins.MusicOpen = 0;
    EnterMatch();
    EXPECT_EQ(Music(), 0);
    EXPECT_EQ(Audio::EffectsVolume(), 0);
    EXPECT_FALSE(match.music->musicSlider->IsActive());
    // Silence imposed by the server must not be stored as the player's own volume, or it would
    // outlast the switch.
    EXPECT_FALSE(DataPersist::HasKey("本地音量"));
}

TEST_F(SoundTest, ZonesAnswerTheirOwnVisitors) {
    const auto zone = Instantiate(BuildSoundZone, nullptr, Rect::Around({}, {2, 2}), "ambience/machine");
    const auto hum = zone->Get<AudioSource>();
    const auto doorway = SceneObject::Create("Doorway");
    const auto chime = doorway->Add<AudioSource>();
    doorway->Add<Collider>(Shape::Box{}, ColliderOptions{.trigger = true});
    // The first clip belongs to entering and the second to leaving; both are checked through the
    // chime further down.
    doorway->Add<audioManager>()->audioClip1 = "music/waiting";
    doorway->Get<audioManager>()->audioClip2 = "music/chase";

    const Ref<SceneObject> visitor = Spawn<Body>()->Object();
    visitor->Add<Collider>(Shape::Circle{});
    visitor->SetTag("Player");
    // Puts the visitor at x, lets the time pass and returns the hum's volume. The zone reaches
    // from -1 to 1, so 0 is inside and 9 is well outside.
    const auto stay = [&](float x, double seconds) {
        visitor->SetPosition({x, 0});
        RunFor(seconds);
        return hum->Volume();
    };
    // The hum answers the listener alone, and the visitor isn't that yet. The doorway has no such
    // condition and chimes for this visitor.
    EXPECT_EQ(stay(0, 2), 0) << "another player";
    EXPECT_TRUE(chime->IsPlaying());
    stay(9, 0.1);
    EXPECT_EQ(chime->GetClip(), "music/chase");

    Audio::SetListener(visitor);
    EXPECT_GT(stay(0, 0.2), 0);
    // Leaving in the middle of the fade in must turn it around; a fade that simply ran on would be
    // audible after 2 seconds.
    EXPECT_EQ(stay(9, 2), 0) << "leaving ends the fade in";
    EXPECT_EQ(stay(0, 1.6), 1);
}

} // namespace
