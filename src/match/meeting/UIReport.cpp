/*
 * Selects the first complaint type at each opening and handles clicks by the clicked object's
 * name: both buttons close the form, but only Submit shows the thanks.
 */
#include "match/meeting/UIReport.h"

#include "core/screens/Tips.h"
#include "engine/widgets/Toggle.h"

void UIReport::Show(const Payload& data, Action showAction, Action onHide) {
    BaseUI::Show(data, std::move(showAction), std::move(onHide));
    Init();
}

void UIReport::Init() {
    reportTypeToggleList.at(0)->SetOn(true);
}

void UIReport::OnClick(SceneObject& go) {
    const bool submits = go.Name() == "Submit";
    if (submits || go.Name() == "CloseButton") OnBack();
    if (submits) Tips::Stress("举报已经提交，我们会尽快处理！");
}
