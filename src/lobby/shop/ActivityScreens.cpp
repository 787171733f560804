/*
 * Gathers the activity screens under one parent, for the lobby and for after a match.
 */
#include "lobby/shop/ActivityScreens.h"

#include "core/kit/Node.h"
#include "lobby/events/UIPetEvent.h"
#include "lobby/pass/UIGataPass.h"
#include "lobby/suits/UISuit.h"
#include "lobby/wheels/GoldWheel.h"
#include "lobby/wheels/UIWeekendActivity.h"
#include "ui/activity/WindowTeaser.h"

void BuildActivityScreens(Node ui) {
    BuildGataPass(ui);
    BuildGoldWheel(ui);
    BuildWeekendActivity(ui);
    BuildPetEvent(ui);
    BuildSuitScreen(ui);
}

void BuildActivityScreensAfterMatch(Node ui) {
    BuildActivityScreens(ui);
    // The teasers look their screens up by name, so the screens must be built first and keep these
    // names.
    AddTeaser(ui.Object().FindChild("GataPass"), "icons/pass", "每日通行证");
    AddTeaser(ui.Object().FindChild("PetEvent"), "icons/paw", "宠物活动");
}
