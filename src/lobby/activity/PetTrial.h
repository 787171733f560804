#pragma once

#include <memory>
#include <string>

#include "core/Prelude.h"

struct PetData;

/// The queued window "PetTry", which lends a recommended pet for a rewarded video.
class PetTrial : public Component {
public:
    /// The first recommended pet that the player does not own; none when the pet table lacks that one.
    static std::shared_ptr<PetData> Offered();
    static bool IsRunning();
    /// Remembers the player's own pet, unless a trial already has.
    static void Begin(const std::string& petName);
    /// Brings the player's own pet back, if a trial runs.
    static void End();

    Ref<SceneObject> offer, getTrailPet;
    Ref<Image> petTryImg, lentPetImg;
    Ref<Label> petNameTxt;

    void OnClickTry();

private:
    void OnEnable() override;
    void ShowLent(bool lent);
};

/// `parent` must stand under "BaseUI".
Ref<PetTrial> BuildPetTrial(Node parent);
