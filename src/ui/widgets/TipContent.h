#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "core/screens/Tips.h"

/// The scene's one floating tip, shown for `ShowTip` and `ShowTipNew`. A new tip replaces the one that is rising.
class TipContent : public Component, public MsgRegister {
public:
    using TipData = ::TipData;

    /// Between the rim's edge and the plate's.
    static constexpr float kRimWidth = 3;

    Ref<Label> txt;
    /// The rim around the plate, which is what moves.
    Ref<UiRect> rect;
    /// The rim takes the text's colour and the plate behind the text a dark or light ground, so that a tip stands
    /// out over the world and over any screen.
    Ref<Image> rim, plate;

    /// Red for a duck in a match, otherwise green.
    void ShowTip(std::string text);
    void ShowTipNew(const TipData& data);
    void HandMsg(MsgType msg, const Payload& body) override;

private:
    void Awake() override;
    /// Shows what the progress store has to tell.
    void Update() override;
    void OnDestroy() override { MsgFacade::DeRegister(this); }
    void Write(const TipData& data);
    void HideLine();

    Vec2 originPos;
};
