/*
 * Runs the lobby screen apart from the search itself. `Start` applies the configuration once,
 * while `Show` refreshes the name, the search text and the daily state at each opening. Most
 * buttons meet in `OnClick`, which goes by their node names and refuses while `isMatching` is set.
 * Messages from elsewhere update the purse, the dot and the name, and a name goes through
 * `SavePlayerName` whether it was typed, drawn or received.
 */
#include "lobby/home/UIGameLogin.h"

#include "ads/AdMgrHelper.h"
#include "app/config/ConfigDyncmicClient.h"
#include "app/global/XGlobal.h"
#include "app/player/PlayerDataManager.h"
#include "app/player/RandomNames.h"
#include "app/progress/DataPersist.h"
#include "app/progress/LocalDB.h"
#include "app/progress/ProgressKeys.h"
#include "app/progress/SaveData.h"
#include "core/language/LanguageManager.h"
#include "core/ports/Reporter.h"
#include "core/screens/Tips.h"
#include "core/screens/UIManager.h"
#include "core/time/LogicTime.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/io/Device.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "lobby/LobbyTexts.h"
#include "lobby/home/DailyReset.h"
#include "lobby/home/Feedback.h"
#include "lobby/home/UIJoinRoom.h"
#include "lobby/shop/Wardrobe.h"
#include "net/session/GlobalDefine.h"
#include "social/cards/OwnProfile.h"
#include "ui/activity/ActivityPopups.h"
#include "ui/rewards/Rewards.h"

using namespace engine;

namespace {

constexpr int kCouponsForBadge = 60;
constexpr int kLobbyOptions = 0;

/// The values of `HideAndSeekOpen`.
enum RariredoEntry { kNoEntry, kDirectEntry, kEntryThroughPage };

// Buttons that do no more than open a screen. The keys must equal the node names given in the
// lobby's layout.
const std::map<std::string, std::string> kScreenOfButton = {
    {"BTN_PET", "PetEvent"},
    {"BTN_SUIT", "Suit"},
    {"BTN_TEACH", "Teaching"},
    {"BTN_WHEEL", "GoldWheel"},
};

void OpenScreen(const std::string& name) {
    UIManager::Instance->ShowUI(UiType::Screen, name);
}

// A limit lowered during the day leaves the count above it: the day's videos are used up then too.
bool HasFreeGoldLeft() {
    return LocalDB::GetGoldAwardNum() < ConfigDyncmicClient::ins.ADGoldNumber;
}

/// False when the day's videos are used up. The count and the gold are saved together.
bool PayFreeGold() {
    // Tested again at payment, because the count may have moved since the offer was shown.
    if (!HasFreeGoldLeft()) return false;
    // Needs a name to live until the return and so span both writes; an unnamed temporary would
    // end on this line.
    const DataPersist::Batch together;
    LocalDB::SetGoldAwardNum(LocalDB::GetGoldAwardNum() + 1);
    Rewards::AddGold(ConfigDyncmicClient::ins.ADGoldPrice);
    return true;
}

} // namespace

void UIGameLogin::Show(const Payload& data, Action showAction, Action onHide) {
    BaseActivity::Show(data, std::move(showAction), std::move(onHide));
    // A placeholder that an earlier version kept is no name: the player draws one at once, not when the gate answers.
    nameInput->SetText(PlayerDataManager::StoredName());
    if (nameInput->Text().empty()) OnClickRandName();
    // A stored name skips the draw above, so the start buttons and the note are brought up to date
    // here.
    OnNameChanged();
    verTxt->SetText(fmt::format("Ver:{}", Model::DevConfig::Version));
    ShowSearch();

    XGlobal::SetGameState(GameState::GameLogin);
    taskUI->SetActive(ConfigDyncmicClient::ins.DailyMissionOpen && !XGlobal::Instance->weekendDataBases.empty());
    DailyReset::ResetCounters();
    Wardrobe::TakeOffExpired();
    Advertisement();
}

void UIGameLogin::OnClick(SceneObject& clicked) {
    // Stands before every branch, so even the closing buttons that come through here wait until
    // the search is cancelled.
    if (isMatching) return MsgFacade::SendMsg(MsgType::ShowTip, LobbyTexts::kCancelMatching.Get());

    const std::string& name = clicked.Name();
    if (kScreenOfButton.contains(name)) return OpenScreen(kScreenOfButton.at(name));
    if (name == "BtnOption") return UIManager::Instance->ShowUI(UiType::Screen, "Option", kLobbyOptions);
    if (name == "BTN_SHOP") return OpenShop();
    if (name == "BTN_WEEKEND") return OpenWeekendWheel();
    if (name == "BTN_PASS") return OnClickStartMatch("Classic");
    if (name == "BTN_NET") return UI_Net->SetActive(false);
    if (name == "BTN_CREATE") return createRoom->SetActive(true);
    if (name == "BTN_JOIN") return OnClickJoinRoom();
    if (name == "Join") return JointRoom();
    if (name == "JoinRoomClose") return joinRoom->OnBack();
    if (name == "Button_get") return AskForFreeGold();
    if (name == "ButtonClose") return UI_ADGold->SetActive(false);
    if (name == "CloseButton") return UI_GetGold->SetActive(false);
}

void UIGameLogin::OnClickRandName() {
    // The name stays as it is while a search runs.
    if (isMatching) return;
    nameInput->SetText(RandomNames::Draw());
    SavePlayerName();
}

// The profile badge shows the same name: what is saved here is the player's name everywhere.
void UIGameLogin::SavePlayerName() {
    const std::string name = OwnProfile::Fit(nameInput->Text());
    nameInput->SetText(name);
    OnNameChanged();
    // An empty name is not saved. An unchanged one stops here too, so a message that repeats the
    // saved name causes no further rename.
    if (!name.empty() && name != ProgressKeys::kPlayerName.Get()) OwnProfile::Rename(name);
}

void UIGameLogin::OnNameChanged() {
    const bool named = !nameInput->Text().empty();
    // This covers the pass door too, which the layout adds to the same list.
    for (const Ref<Button>& button : startButtons) button->SetInteractable(named);
    nameNeeded->SetActive(!named);
}

void UIGameLogin::OnClickPrivacy() {
    Device::OpenLink(ConfigDyncmicClient::ins.PrivacyURL);
}

void UIGameLogin::OnClickagreement() {
    Device::OpenLink(ConfigDyncmicClient::ins.AgreementURL);
}

void UIGameLogin::OnClickQuit() {
    Application::Quit();
}

void UIGameLogin::OnClickFeedback() {
    feedback->SetActive(true);
    // Clearing happens on opening, not on closing: `OnClickSendFeedback` closes the dialog first
    // and reads both fields afterwards.
    feedbackContent->SetText("");
    feedbackContact->SetText("");
}

void UIGameLogin::OnClickSendFeedback() {
    // With both fields empty, only the notice about the contact appears.
    if (feedbackContact->Text().empty()) return Tips::Notice("联系方式不能为空(,,#ﾟДﾟ) ");
    if (feedbackContent->Text().empty()) return Tips::Notice("信息内容不能为空(｡ŏ_ŏ)");
    OnClickCloseFeedback();
    const bool sent = Feedback::FromThisDevice(feedbackContact->Text(), feedbackContent->Text()).SendOrKeep();
    Tips::Notice(sent ? "发送成功，感谢您的宝贵意见( ˘ ³˘)" : "暂时无法发送，下次匹配时会自动发出");
}

void UIGameLogin::Awake() {
    Account();
    XGlobal::gameMode = GameMode::Classic;
    LanguageManager::LanguageChangedEvent.Add(this, &UIGameLogin::ShowSearch);
}

void UIGameLogin::Start() {
    ShowPurse();
    // Has to precede `UIController`, which reads the count of free gold to decide whether the
    // offer is shown.
    DailyReset::ResetFreeGold();
    UIController();
}

void UIGameLogin::mHandMsg(MsgType msg, const Payload& body) {
    BaseActivity::mHandMsg(msg, body);
    if (msg == MsgType::GoldBuy || msg == MsgType::CouponNum) ShowPurse();
    if (msg == MsgType::CouponNum) {
        // The payload may carry no value for the dot, which then stays as it was while the purse
        // is still refreshed.
        if (const auto showDot = MsgFacade::Read<MsgType::CouponNum>(body)) dot->SetActive(*showDot);
    }
    if (msg == MsgType::ChangePlayerName) {
        // No name, or the placeholder, leaves the one shown: the field is never left empty.
        const std::string& name = MsgFacade::Read<MsgType::ChangePlayerName>(body);
        if (name.empty() || PlayerDataManager::IsPlaceholderName(name)) return;
        nameInput->SetText(name);
        SavePlayerName();
    }
}

void UIGameLogin::Account() {
    SaveData saveData;
    if (std::string text; SaveData::LoadFromFile(text, SaveData::kAccountFile)) saveData.LoadFromJson(text);
    // An existing value is kept, so the time is written once. When no file can be read the field
    // is still empty, and a new time is noted.
    if (saveData.Account) return;
    saveData.Account = std::to_string(Logic::Utils::GetTimestampSeconds());
    SaveData::WriteToFile(saveData.ToJson(), SaveData::kAccountFile);
}

void UIGameLogin::UIController() {
    const auto& config = ConfigDyncmicClient::ins;
    UI_ADGold->SetActive(config.ADGold && HasFreeGoldLeft());
    offeredGold->SetText(fmt::format("+{}", config.ADGoldPrice));
    UI_Net->SetActive(false);
    weekendBtn->SetActive(config.WeekendDrawOpen);
    // A value of zero hides the suit door; any other shows it.
    suitButton->SetActive(config.ProbabilityDay != 0);
    passBtn->SetActive(HasPass());
    petEventBtn->SetActive(config.CouponOpen && !OnNewYearActivity());
    dot->SetActive(LocalDB::GetCouponNum() >= kCouponsForBadge);

    const int entry = config.HideAndSeekOpen;
    // Values outside 0 to 2 leave the buttons as the layout made them. This must stay the last
    // step, since the return would skip whatever followed.
    if (entry < kNoEntry || entry > kEntryThroughPage) return;
    btn_IOSpeekaboo->SetActive(entry == kDirectEntry);
    btn_ModeSwitch->SetActive(entry == kEntryThroughPage);
    dmmBtn->Object().SetActive(entry != kNoEntry);
}

void UIGameLogin::Advertisement() {
    // The flag is used up here even if the roll below fails, so another opening of the lobby does
    // not roll again.
    if (!std::exchange(XGlobal::Instance->firstOpen, false)) return;
    if (!ActivityPopups::Roll(ActivityPopups::Occasion::LobbyOpened, *this)) return;
    AddFinishCallback(nullptr);
    uIItmes.Show();
}

void UIGameLogin::ShowPurse() {
    goldText->SetText(std::to_string(LocalDB::GetGold()));
    couponTxt->SetText(std::to_string(LocalDB::GetCouponNum()));
}

void UIGameLogin::OpenShop() {
    OpenScreen("shop");
    AdMgrHelper::ShowAD(ConfigDyncmicClient::ins.EnableShopAD);
    Reporter::Event("ShopOpen");
}

void UIGameLogin::OpenWeekendWheel() {
    // The door's visibility follows the configuration alone, so it can be pressed on a day when
    // the activity is closed.
    if (!OnWeekendActivity().activitySwitchOn) return Tips::Notice("周末及节假日限定开启");
    OpenScreen("WeekendActivity");
}

void UIGameLogin::AskForFreeGold() {
    // The lobby may be gone by the time this runs. The gold is paid in either case; only the
    // display needs the screen.
    const auto pay = [lobby = Ref(this)] {
        const bool paid = PayFreeGold();
        if (lobby) lobby->OnFreeGoldPaid(paid);
    };
    Rewards::OfferVideo("FreeGold", pay, [] { Reporter::Event("FreeGoldSkip"); });
}

void UIGameLogin::OnFreeGoldPaid(bool paid) {
    // Comes before the check of `paid`, so a refused payment removes the offer as well. With a
    // limit of 3 and a count of 2, this payment makes it 3 and the offer goes.
    if (!HasFreeGoldLeft()) UI_ADGold->SetActive(false);
    if (!paid) return;
    UI_GetGold->SetActive(true);
    receivedGold->SetText(std::to_string(ConfigDyncmicClient::ins.ADGoldPrice));
    Audio::Play("ui/coin");
}
