/*
 * Fills the local player's role caption, shows timed tips and runs the frame-by-frame work of the
 * skill, the countdown and the arrow. `Init` has to come first, because it sets `MyActor`; until
 * then `Update`, `HandMsg` and `Relabel` return at once. Messages and language changes arrive
 * while the component is enabled, and a language change redraws the caption and the skill's name
 * from their untranslated keys.
 */
#include "match/roles/UIPlayerInfo.h"

#include "app/global/Catalog.h"
#include "core/kit/Palette.h"
#include "core/language/LanguageConfig.h"
#include "core/language/LanguageManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/roles/RoleLook.h"

using namespace engine;
using EnumType::OccupationType;
using enum OccupationType;

namespace {

constexpr float kTipTime = 3;
constexpr float kTipFadeTime = 0.15f;

// A side and an occupation are joined by a hyphen. An actor that is neither Killer nor Astronaut
// has an empty side, so its occupation stands alone without a leading hyphen.
std::string CaptionOf(const Actor& actor) {
    const std::string side = actor.type == ActorType::Killer      ? LanguageConfig::GetText("鸭")
                             : actor.type == ActorType::Astronaut ? LanguageConfig::GetText("鹅")
                                                                  : "";
    if (!RoleLook::HasOccupation(actor)) return side;
    return side + (side.empty() ? "" : "-") + UIPlayerInfo::NameOf(actor.OccupationType);
}

} // namespace

// clang-format off
const std::map<OccupationType, std::string> UIPlayerInfo::OccupationName = {
    {NoOccupation, "无"}, {Imitate, "模仿"}, {Psychic, "通灵"}, {Justice, "正义使者"}, {Sheriff, "警长"},
    {Dorado, "加拿大"}, {Detective, "侦探"}, {Star, "网红"}, {Exequy, "殡仪员"},

    {EatBirdDuck, "食鸟鸭"}, {Mute, "静音"}, {Killer, "专业杀手"}, {Espionage, "间谍"}, {Assassin, "刺客"},
    {Thief, "窃贼"}, {SerialKiller, "连环杀手"},

    {GoofyBird, "呆呆鸟"}, {DuelGoofyBird, "决斗呆呆鸟"}, {Dove, "鸽子"}, {Zavodar, "鹈鹕"}, {Vulture, "秃鹫"},
};
// clang-format on

std::string UIPlayerInfo::NameOf(OccupationType occupation) {
    // `at` throws on a missing key, so the table must keep its `NoOccupation` entry: unknown
    // values fall back to it.
    return LanguageConfig::GetText(OccupationName.at(OccupationName.contains(occupation) ? occupation : NoOccupation));
}

void UIPlayerInfo::Init() {
    // Has to precede `ShowCaption`, which dereferences `MyActor` unchecked.
    MyActor = Actor::Local();
    ShowCaption();
    TipGroup->Object().SetActive(false);
    InitSkill();
    // The arrow is set up only when the draw found somebody.
    if (Is(SerialKiller) && GetRandomTargetActor(nullptr)) PointAtTarget();
}

// Stops the previous tip's routine and its fade before starting anew. Otherwise a tip shown at 0 s
// would begin fading at 3 s and take down one that replaced it at 2 s.
void UIPlayerInfo::SetTipGroupTxt(std::string text) {
    tip_.Stop();
    Tween::KillAll(TipGroup);
    tip_ = StartRoutine(SetTipGroup(std::move(text)));
}

void UIPlayerInfo::OnEnable() {
    MsgFacade::Register(this);
    LanguageManager::LanguageChangedEvent.Add(this, &UIPlayerInfo::Relabel);
}

void UIPlayerInfo::OnDisable() {
    MsgFacade::DeRegister(this);
    LanguageManager::LanguageChangedEvent.Remove(this, &UIPlayerInfo::Relabel);
}

void UIPlayerInfo::Relabel() {
    // The language may change before `Init`, when there is no actor to describe.
    if (!MyActor) return;
    ShowCaption();
    if (!skillNameKey.empty()) ShowSkillName(skillNameKey);
}

void UIPlayerInfo::ShowSkillName(std::string_view key) {
    // The key is kept, not the translated text, so that `Relabel` can translate it again.
    skillNameKey = key;
    SkillName->SetText(LanguageConfig::GetText(key));
}

void UIPlayerInfo::HandMsg(MsgType msg, const Payload& body) {
    if (!MyActor) return;
    // An eaten player comes without a victim to pass on; a death hands over the actor read from
    // the message.
    if (msg == MsgType::ZavodarEat) ChecktZavodarTime(nullptr);
    if (msg == MsgType::ActorDie) ChecktZavodarTime(MsgFacade::Read<MsgType::ActorDie>(body));
}

void UIPlayerInfo::Update() {
    if (!MyActor) return;
    TickSkill();
    TickZavodarTime();
    FollowTarget();
}

bool UIPlayerInfo::Is(OccupationType occupation) const {
    return MyActor && MyActor->OccupationType == occupation;
}

void UIPlayerInfo::ShowCaption() {
    const bool classic = MyActor->type != ActorType::Disguiser && MyActor->type != ActorType::Searcher;
    ImgBg->Object().SetActive(classic);
    // For a Disguiser or a Searcher the background is hidden and the texts, icon and colour keep
    // what they held.
    if (!classic) return;

    const CampPanelData& panel = RoleLook::PanelOf(*MyActor);
    ImgBg->SetColor(MyActor->type == ActorType::Astronaut ? Color::White
                    : MyActor->type == ActorType::Killer  ? Palette::Coral
                                                          : panel.CampBackColor);
    ImgIcon->SetSprite(RoleLook::BadgeOf(*MyActor));
    Name->SetText(CaptionOf(*MyActor));
    Description->SetText(LanguageConfig::GetText(panel.CampState));
}

Routine UIPlayerInfo::SetTipGroup(std::string text) {
    // Drops one trailing line break, not several.
    if (text.ends_with('\n')) text.pop_back();
    TxtTip->SetText(text);
    // The previous tip's fade leaves the group transparent, or partly so if it was cut short.
    TipGroup->SetAlpha(1);
    TipGroup->Object().SetActive(true);
    co_await Seconds(kTipTime);
    Tween::Fade(TipGroup, 0, kTipFadeTime);
    // Waits out the fade, so the group is switched off 3.15 s after the tip appears.
    co_await Seconds(kTipFadeTime);
    TipGroup->Object().SetActive(false);
}
