#pragma once

#include "core/screens/BaseUI.h"

/// The options screen "Option": language, volumes and the tutorial, and in a match the way back to the lobby.
class UIOption : public BaseUI {
public:
    void Click(SceneObject& go);
    void ChangeLanguage();

    Ref<Dropdown> dropdown; ///< In the order of `E_LanguageType`.
    /// The scene's sound follows these, and hides them while sound is switched off.
    Ref<Slider> musicSlider, soundSlider;

private:
    void OnEnable() override;

    void Leave();
    void LeaveMatch();
    void LeaveBehindAdvert(int advert, float seconds);
    void BackToGameLogin();
};

enum class OptionsPlace { Lobby, Match };

Ref<UIOption> BuildOptions(Node parent, OptionsPlace place);
