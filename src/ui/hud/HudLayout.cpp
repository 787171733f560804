/*
 * Assembles the HUD's parts under one group. The buttons must be built before the coach, because
 * `BuildCoach` takes the `InputContent` that `BuildActionButtons` returns; the other parts pass
 * nothing on here.
 */
#include "ui/hud/HudLayout.h"

#include "core/kit/Node.h"
#include "match/rariredo/RariredoSkillManage.h"
#include "ui/hud/IngameContent.h"
#include "ui/hud/InputContent.h"
#include "ui/hud/TipServer.h"
#include "ui/hud/TopBar.h"
#include "ui/tutorial/TeachController.h"
#include "ui/widgets/WidgetsLayout.h"

void BuildHud(Node parent) {
    const Node hud = parent.Group("Hud");
    BuildActionBars(hud, Place::Filling());
    BuildMatchStatus(hud);
    const Ref<InputContent> actions = BuildActionButtons(hud);
    BuildSkillButtons(hud);
    BuildTopBar(hud);
    BuildMarquee(hud);
    BuildCoach(hud, actions);
}
