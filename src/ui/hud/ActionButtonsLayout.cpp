/*
 * Builds the action buttons of a match and hands them to one InputContent, whose OnClick receives
 * every click bound here. They lie in the groups Common, Bad and Rariredo under one root. At the
 * start only the use button shows among those made here, and it cannot be pressed yet.
 */
#include "core/kit/Node.h"
#include "engine/resources/Resources.h"
#include "match/roles/UIPlayerInfo.h"
#include "ui/hud/HudLayout.h"
#include "ui/hud/InputContent.h"
#include "ui/widgets/UIButton.h"

// Leaves the click unbound; the caller adds its own.
Widget<Button> BuildAction(Node parent, std::string name, std::string_view face, std::string caption, Vec2 at) {
    const auto button = parent.PictureButton(std::move(name), face, HudPlaces::ActionButton(at));
    button.Label("Text", {Anchor::Bottom, {0, -4}, {124, 32}},
                 {.text = std::move(caption), .size = 22, .outlined = true});
    return button;
}

Ref<InputContent> BuildActionButtons(Node parent) {
    using namespace HudPlaces;
    const Node root = parent.Group("InputContent");
    const auto hud = root.Add<InputContent>();
    const auto action = [&](Node group, std::string name, std::string_view face, std::string caption, Vec2 at) {
        return BuildAction(group, std::move(name), face, std::move(caption), at).OnClick(hud, &InputContent::OnClick);
    };

    const Node common = root.Group("Common");
    hud->common = common;
    hud->btnUse = action(common, "BtnUse", "hud/actions/use", "使用", kUse);
    hud->btnReport = action(common, "BtnReport", "hud/actions/report", "报警", kReport).Hidden();
    hud->btnUse->SetInteractable(false);
    // The same face that BtnUse was just built with.
    hud->useImg = engine::Resources::LoadSprite("hud/actions/use");
    hud->mapImg = engine::Resources::LoadSprite("hud/actions/map");
    hud->securityImg = engine::Resources::LoadSprite("hud/actions/camera");

    const Node bad = root.Group("Bad");
    hud->bad = bad;
    // Shares the place kUse with BtnUse and BtnVent, so they would cover one another if shown
    // together.
    hud->btnDestroy = action(bad, "BtnDestroy", "hud/actions/sabotage", "破坏", kUse).Hidden();
    hud->btnVent = action(bad, "BtnVent", "hud/actions/vent", "钻管道", kUse).Hidden();
    // The count lies beside the button, not in it, so that it stays bright while the button is greyed out.
    const Node kill = bad.Group("Kill").Hidden();
    hud->btnKill = kill.Add<UIButton>();
    hud->btnKill->btn = action(kill, "BtnKIll", "hud/actions/kill", "击杀", kKill);
    // Hidden apart from its group: showing the group brings up the button, but the count has to be
    // shown by itself.
    hud->btnKill->coolDownTxt =
        kill.Label("CoolDown", ActionButton(kKill + Vec2(0, 4)), {.size = 58, .outlined = true}).Hidden();

    hud->rariredo = root.Group("Rariredo").Hidden();
    // The group has to be assigned first, since it is passed on as the parent.
    BuildRariredoControls(hud->rariredo, hud);
    hud->PlayerInfo = BuildPlayerInfo(root);
    return hud;
}
