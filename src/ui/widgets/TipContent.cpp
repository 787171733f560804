#include "ui/widgets/TipContent.h"

#include <algorithm>
#include <cmath>

#include "app/global/XGlobal.h"
#include "app/progress/DataPersist.h"
#include "core/kit/Palette.h"
#include "core/language/LanguageConfig.h"
#include "engine/text/Markup.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"

using namespace engine;

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Vec2 kRise{0, 50};
constexpr float kRiseSeconds = 1;
constexpr Color kDarkPlate = Color::Hex(0x0d0a1c);
constexpr float kPlatePadding = 56;
constexpr float kWidestPlate = 1000;
/// A stroke of the text's own colour around its letters, as a share of its size: thin strokes of a saturated colour
/// flicker on a dark ground.
constexpr float kStrokeShare = 0.045f;

/// The share of light that a colour sends to the eye, from 0 for black to 1 for white, as contrast is measured.
float Luminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float Contrast(Color a, Color b) {
    // By value: std::minmax of two temporaries would hand back references to them.
    const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});
    return (lighter + 0.05f) / (darker + 0.05f);
}

bool IsDuckInMatch() {
    return XGlobal::gameState != GameState::GameLogin && Actor::LocalIs(ActorType::Killer);
}

} // namespace

void TipContent::ShowTip(std::string text) {
    ShowTipNew({std::move(text), IsDuckInMatch() ? Color::Red : kGreen});
}

void TipContent::ShowTipNew(const TipData& data) {
    rect->Object().SetActive(true);
    Write(data);

    Tween::KillAll(rect);
    rect->SetAnchoredPosition(originPos);
    Tween::Property(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, originPos + kRise, kRiseSeconds)
        .OnComplete({this, &TipContent::HideLine});
}

void TipContent::HandMsg(MsgType msg, const Payload& body) {
    if (msg == MsgType::ShowTip) ShowTip(MsgFacade::Read<MsgType::ShowTip>(body));
    if (msg == MsgType::ShowTipNew) ShowTipNew(MsgFacade::Read<MsgType::ShowTipNew>(body));
}

void TipContent::Update() {
    if (const auto notice = DataPersist::TakeNotice())
        ShowTipNew({LanguageConfig::GetText(*notice), Color::Red, FontStyle::Bold});
}

void TipContent::Awake() {
    originPos = rect->AnchoredPosition();
    MsgFacade::Register(this);
}

void TipContent::Write(const TipData& data) {
    const bool italic = data.tipStyle == FontStyle::Italic || data.tipStyle == FontStyle::BoldAndItalic;
    txt->style.bold = data.tipStyle == FontStyle::Bold || data.tipStyle == FontStyle::BoldAndItalic;
    txt->style.markup = italic;
    txt->SetText(italic ? "<i>" + EscapeMarkup(data.tip) + "</i>" : data.tip);
    txt->SetColor(data.color);
    txt->style.outlineColor = data.color;
    txt->style.outlineWidth = txt->style.size * kStrokeShare;
    // Whichever ground the text stands out on more.
    plate->SetColor(Contrast(data.color, Palette::Cream) > Contrast(data.color, kDarkPlate) ? Palette::Cream
                                                                                            : kDarkPlate);
    rim->SetColor(data.color.WithAlpha(1));
    rect->SetWidth(std::min(txt->PreferredSize().x + kPlatePadding, kWidestPlate));
}

void TipContent::HideLine() {
    rect->Object().SetActive(false);
}
