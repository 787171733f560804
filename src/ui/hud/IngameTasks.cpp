/*
 * Keeps the task list and its sliding drawer. Each added task gets a new line in `missionItems`,
 * and later messages find their lines there by type, some of them passing over lines that are not
 * active.
 */
#include "core/kit/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "tasks/framework/MissionItem.h"
#include "ui/hud/IngameContent.h"

using engine::Tween;

namespace {

constexpr float kDrawerSeconds = 0.3f;

} // namespace

void IngameContent::AddMission(MissionType type) {
    const bool emergency = IsEmergency(type);
    // The new line is counted too: with a task, the spacer and the new line, the count is 3, so
    // index 1 puts it just above the spacer.
    const Ref<MissionItem> line = engine::Instantiate(BuildMissionItem, Node(missionLines), emergency);
    // The list ends in a spacer or an emergency, and tasks stay above it.
    if (!emergency) line->Object().SetSiblingIndex(missionLines->ChildCount() - 2);
    missionItems.push_back(line);
    line->Init(type);
    line->SetEnable(true);
}

void IngameContent::MissionSuccess(MissionType type) {
    // An emergency finishes its first active line and switches it off. Ordinary tasks, and an
    // emergency with no active line, mark every line of the type.
    if (const Ref<MissionItem> running = IsEmergency(type) ? FirstShownLine(type) : nullptr) {
        running->MissionSuccess();
        running->SetEnable(false);
        return;
    }
    for (const Ref<MissionItem>& line : missionItems) {
        if (line->type == type) line->MissionSuccess();
    }
}

void IngameContent::MissionNext(MissionType type) {
    if (const Ref<MissionItem> line = FirstShownLine(type)) line->UpdateItem();
}

void IngameContent::SyncRemainTime(float remain) {
    for (const Ref<MissionItem>& line : missionItems) {
        if (line->Object().IsActive() && line->data.BigType == MissionBigType::Major) line->SyncRemainTime(remain);
    }
}

void IngameContent::FlipDrawer() {
    isExtend = !isExtend;
    // Stops a slide still under way, so two tweens don't pull the drawer in opposite directions
    // after quick clicks.
    Tween::KillAll(missionContent);
    Tween::Property(missionContent, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition,
                    isExtend ? Vec2{0, originAnchor.y} : originAnchor, kDrawerSeconds);
}

Ref<MissionItem> IngameContent::FirstShownLine(MissionType type) const {
    for (const Ref<MissionItem>& line : missionItems) {
        if (line->type == type && line->Object().IsActive()) return line;
    }
    return nullptr;
}
