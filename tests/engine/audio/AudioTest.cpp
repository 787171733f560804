/*
 * Plays clips over simulated time and checks their duration, loudness and failures, with no need
 * of a sound device. Sources are spawned into the runtime, while the listener and the effects
 * volume are set through static calls on Audio. The last test reads the sound files directly
 * instead of playing them.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Files.h"
#include "engine/resources/Resources.h"
#include "support/RuntimeTest.h"

namespace engine {
namespace {

using AudioTest = RuntimeTest;

constexpr char kOneSecond[] = "task/motor";

TEST_F(AudioTest, ClipsTakeTheirTimeWithoutADevice) {
    // Pitch 2 halves the playing time to 0.5 seconds but leaves the reported length at 1.
    const auto source = Spawn<AudioSource>(kOneSecond, AudioOptions{.playOnEnable = true, .pitch = 2});
    EXPECT_FLOAT_EQ(Audio::Length(kOneSecond), 1);
    RunFor(0.45);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // Six rounds of 0.5 seconds and 0.1 of the seventh, which then runs on to its end although
    // looping is off.
    RunFor(3.1);
    source->SetLoop(false);
    RunFor(0.3);
    EXPECT_TRUE(source->IsPlaying()) << "the last round plays out";
    RunFor(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->Object().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsSilentAndCounted) {
    const int before = Resources::MissingCount();
    const auto source = Spawn<AudioSource>();
    for (const char* clip : {"", "ui/absent", "ui/absent", "../../assets/sound/ui/click"}) {
        source->Play(clip);
        EXPECT_FALSE(source->IsPlaying()) << clip;
    }
    EXPECT_EQ(Resources::MissingCount() - before, 2);
}

TEST_F(AudioTest, LoudnessFollowsTheSettingAndTheDistance) {
    const auto source = Spawn<AudioSource>(kOneSecond, AudioOptions{.volume = 0.5f, .range = 10});
    const auto ear = SceneObject::Create("Ear");
    ear->SetPosition({3, 4});
    Audio::SetListener(ear);
    Audio::SetEffectsVolume(0.4f);
    // Volume 0.5, times 0.5 for distance 5 in a range of 10, times the effects volume 0.4, makes
    // 0.1. The setting made on the source then takes the place of the 0.4.
    EXPECT_FLOAT_EQ(source->Loudness(), 0.1f);
    source->SetVolumeSetting(1);
    EXPECT_FLOAT_EQ(source->Loudness(), 0.25f);
    ear->SetPosition({30, 0});
    EXPECT_EQ(source->Loudness(), 0);
}

TEST_F(AudioTest, EverySoundIsAudibleAndNoneClips) {
    constexpr size_t kHeaderBytes = 44;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetRoot() / "sound")) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = ReadFile(entry).value().substr(kHeaderBytes);
        const auto* samples = reinterpret_cast<const int16_t*>(bytes.data());
        const auto [low, high] = std::minmax_element(samples, samples + bytes.size() / 2);
        // Negation and the unary plus promote both samples to int, so -32768 can be negated
        // without overflow and std::max gets one type.
        EXPECT_THAT(std::max(-*low, +*high), testing::AllOf(testing::Gt(1000), testing::Lt(30000))) << entry;
        ++count;
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace engine
