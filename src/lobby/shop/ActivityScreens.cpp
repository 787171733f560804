#include "lobby/shop/ActivityScreens.h"

#include "lobby/events/UIPetEvent.h"
#include "lobby/pass/UIGataPass.h"
#include "lobby/suits/UISuit.h"
#include "lobby/wheels/GoldWheel.h"
#include "lobby/wheels/UIWeekendActivity.h"
#include "ui/kit/Node.h"

void BuildActivityScreens(Node ui) {
    BuildGataPass(ui);
    BuildGoldWheel(ui);
    BuildWeekendActivity(ui);
    BuildPetEvent(ui);
    BuildSuitScreen(ui);
}
