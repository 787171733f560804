#pragma once

#include "ui/activity/BaseActivity.h"

class PrizeReveal;
struct Place;

/// The lobby's card for the pet that is won by playing on the planet. It decides when it wakes whether to show itself,
/// to hand out the pet or to hide, so it must be active when the lobby loads.
class UIPetActivity : public BaseActivity {
public:
    static inline Ref<UIPetActivity> instance;

    /// Counts one match, with or without a card to show it on.
    static void PetUnlock();

    Ref<Image> PetImage, PetSlider;
    Ref<Label> ActivityTimeText, GameNumText;
    Ref<PrizeReveal> GetPetTip;

    void TipBack();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool HandOutPet();
    void TimeTextUpdate();
    void GameNumUpdate();
};

/// The card needs about 264×88 at `place`; its reward tip covers all of `screen`.
Ref<UIPetActivity> BuildPetActivity(Node screen, const Place& place);
