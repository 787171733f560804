/*
 * Runs one advert from `Play` to `Close` and sends its slot's messages on the way. `Update` adds
 * up real time until the format's length is reached; a banner then closes itself, and a card
 * completes. Closing hides and destroys the object, then plays `next`.
 */
#include "platform/adverts/AdvertView.h"

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.25f;

float SecondsOf(AdvertFormat format) {
    switch (format) {
        case AdvertFormat::Banner: return 8;
        case AdvertFormat::Rewarded: return 5;
        case AdvertFormat::Video: return 3;
        case AdvertFormat::Still: return 0;
    }
    return 0;
}

void Pop(Ref<SceneObject> object, float from) {
    object->SetLocalScale(from);
    Tween::Scale(object, 1, kPopSeconds).Ease(Ease::OutBack).RealTime();
}

} // namespace

void AdvertView::Play() {
    Object().SetActive(true);
    Pop(panel, 0.7f);
    // From -4 the swing of 8 goes to 4 and back.
    picture->SetLocalAngle(-4);
    Tween::RotateBy(picture, 8, 0.6f).Ease(Ease::InOutSine).PingPong().RealTime();
    if (!IsBanner()) Audio::Play(advert_.sound);
    slot_.Send(slot_.messages.shown);
}

void AdvertView::Update() {
    if (completed_ || closed_) return;
    const float length = SecondsOf(slot_.format);
    elapsed_ += Time::RealDelta();
    // Checked before the division below: a `Still` has length 0 and completes in its first update.
    if (elapsed_ >= length) return IsBanner() ? Close() : Complete();
    if (IsBanner()) return;
    progress->SetFill(elapsed_ / length);
    // Rounded up, so 0.2 seconds left still read 1, and 0 is never shown.
    secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(length - elapsed_))));
}

void AdvertView::Complete() {
    completed_ = true;
    countdown->SetActive(false);
    done->SetActive(true);
    slot_.Send(slot_.messages.completed);
}

void AdvertView::OnPicturePressed() {
    Pop(picture, 1.2f);
    Audio::Play(advert_.sound);
    slot_.Send(slot_.messages.clicked);
}

void AdvertView::Close() {
    // A second call finds the flag set and sends nothing more.
    if (std::exchange(closed_, true)) return;
    // Some adapters count a skip as a completion, so a rewarded video never reports one.
    if (!completed_ && slot_.format == AdvertFormat::Video) slot_.Send(slot_.messages.skipped);
    slot_.Send(slot_.messages.closed);
    Object().SetActive(false);
    Object().Destroy();
    if (next) next->Play();
}
