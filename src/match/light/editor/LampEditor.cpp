/*
 * Copies the selected lamp's state into the panel's controls and their changes back onto the lamp.
 */
#include "match/light/editor/LampEditor.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "match/light/LightSource.h"

void LampEditor::setSelected(Ref<LightSource> lamp) {
    // Assigned before the controls are filled, so any change they report lands on the new lamp.
    sel = lamp;
    if (!sel) return;
    selectLabel->SetText(sel->Object().Name());
    onoff->SetOn(sel->on);
    cone->SetValue(sel->angle);
    rotation->SetValue(sel->Object().Angle());
}

void LampEditor::OnOff(bool val) {
    if (sel) sel->on = val;
}

void LampEditor::SetCone(float val) {
    if (sel) sel->angle = val;
}

void LampEditor::SetRot(float val) {
    if (sel) sel->Object().SetAngle(val);
}
