#pragma once

#include <string>

#include "core/Prelude.h"

struct PetData;

/// The queued window "PetTry", which lends a recommended pet for a rewarded video.
class PetTrial : public Component {
public:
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
