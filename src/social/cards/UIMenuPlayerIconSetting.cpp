/*
 * Fills a grid with one cell per head and sends the chosen one through OwnProfile. A click on a
 * cell only selects it; the change goes out when OnClickToChoisePlayerIcon runs, which also closes
 * the menu.
 */
#include "social/cards/UIMenuPlayerIconSetting.h"

#include "core/kit/Node.h"
#include "engine/scene/Scenes.h"
#include "social/cards/CardsLayout.h"
#include "social/cards/OwnProfile.h"
#include "social/menus/UIManager.h"

namespace ZORP {

void UIMenuPlayerIconSetting::OnClickToChoisePlayerIcon() {
    OwnProfile::ChangeHead(iconIndex);
    UIResponse_Quit();
}

void UIMenuPlayerIconSetting::Start() {
    for (int index = 0; const auto& head : UIManager::Instance()->heads) {
        const auto cell = engine::Instantiate(BuildPlayerIcon, content, "Head" + std::to_string(index));
        cell->playerIcon->SetSprite(head);
        cell->Object().Get<Button>()->clicked.Add(this, [this, index] { OnClickToSelect(index); });
        // Cells are kept in the order of `heads`, so a cell's position is the head index that is
        // sent.
        playerIcons.push_back(cell);
        ++index;
    }
}

void UIMenuPlayerIconSetting::OnClickToSelect(int headIndex) {
    const Ref<PlayerIcon> chosen = playerIcons.at(headIndex);
    if (chosen->isLocked) return;
    iconIndex = headIndex;
    okBtn->SetActive(true);
    for (const auto& cell : playerIcons) cell->selectCircle->SetActive(cell == chosen);
}

} // namespace ZORP
