/*
 * Brings the controls in line with the current state whenever the screen is enabled, passes on a
 * chosen language, and handles leaving. Click hands over to Leave, which picks a path by game
 * state. Each path that is not refused ends in BackToGameLogin, at once or after a delay.
 */
#include "ui/options/UIOption.h"

#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/progress/LocalDB.h"
#include "core/language/LanguageManager.h"
#include "core/ports/AdRequests.h"
#include "core/screens/UIManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "match/actor/Actor.h"

namespace {

constexpr int kOnlyWhenOutText = 10094;
// How long a full-screen advert has to cover the scene before it changes.
constexpr float kMatchAdvertSeconds = 1;
constexpr float kRoomAdvertSeconds = 1.5f;

} // namespace

void UIOption::OnEnable() {
    // Silent, so that merely showing the current language does not run ChangeLanguage.
    dropdown->SetValueSilently(static_cast<int>(LanguageManager::Current()));
    // A hidden slider would leave its icon and caption behind, so the whole row is switched with
    // it.
    for (const Ref<Slider>& slider : {musicSlider, soundSlider})
        slider->Object().Parent()->SetActive(slider->Object().IsActive());
}

void UIOption::ChangeLanguage() {
    LanguageManager::instance->CallLanguageChanged(static_cast<E_LanguageType>(dropdown->Value()));
}

void UIOption::Click(SceneObject& go) {
    if (go.Name() == "BTN_CLOSE") OnBack();
    if (go.Name() == "BTN_TEACH") UIManager::Instance->ShowUI(UiType::Screen, "Teaching");
    if (go.Name() == "BTN_BACK") Leave();
}

void UIOption::Leave() {
    switch (XGlobal::gameState) {
        case GameState::InGame: return LeaveMatch();
        case GameState::Wait:
            return LeaveBehindAdvert(ConfigDyncmicClient::ins.EnableReturnButtonAD, kRoomAdvertSeconds);
        default: return BackToGameLogin();
    }
}

void UIOption::LeaveMatch() {
    // Checked before anything is changed, so a refused player keeps the trials and the skill
    // trail.
    if (Actor::Local()->curliveState == ActorLiveState::Normal) {
        MsgFacade::SendMsg(MsgType::ShowTip, LanguageManager::GetLanguageText(kOnlyWhenOutText, "出局方可退出"));
        return;
    }
    if (XGlobal::gameMode == GameMode::Rariredo) LocalDB::SetSkillTrail(false);
    XGlobal::EndTrials();
    LeaveBehindAdvert(ConfigDyncmicClient::ins.EnableReturnGameLoginAD, kMatchAdvertSeconds);
}

void UIOption::LeaveBehindAdvert(int advert, float seconds) {
    AdRequests::ShowAD(advert);
    // Only a full-screen advert delays the return: by 1 second from a match, by 1.5 from the
    // waiting room.
    if (advert != ADKind::FullScreen) return BackToGameLogin();
    After(seconds, &UIOption::BackToGameLogin);
}

void UIOption::BackToGameLogin() {
    PlayerDataManager::ins->ExitGame();
    engine::Scenes::Load("GameLogin");
}
