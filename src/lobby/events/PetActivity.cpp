/*
 * Opens the pools that are due, builds one draw page and one dot for each, and turns the pages.
 * Arrows and drags both end in ShowPage, which clamps the page, scrolls to it, recolours the dots
 * and updates the arrows. Awake has to set the page count before Start builds from it.
 */
#include "lobby/events/PetActivity.h"

#include <algorithm>
#include <cmath>

#include "core/kit/Node.h"
#include "engine/scene/Scenes.h"
#include "lobby/events/ActivityItem.h"

using namespace engine;

void PetActivity::Awake() {
    pageCount_ = PrizePool::OpenDuePools();
    scrollRect->onEndDrag.Add(this, &PetActivity::OnEndDrag);
}

void PetActivity::Start() {
    for (int page = 0; page < pageCount_; ++page) {
        Instantiate(BuildActivityItem, scrollRect->content->Object())->Refresh(page);
        coordinateBtns.push_back(
            Instantiate([&] { return Node(coordinate).Image("Dot", "kit/disc", {.size = {14, 14}}); }));
    }
    emptyNote->SetActive(pageCount_ == 0);
    ShowPage(pageCount_ - 1);
}

void PetActivity::SetLocked(bool locked) {
    locked_ = locked;
    scrollRect->horizontal = !locked;
    ButtonController();
}

// Exactly half way goes to the earlier page.
void PetActivity::OnEndDrag() {
    // With three pages, a position of 0.25 gives 0.5 and stays on page 0, while 0.3 gives 0.6 and
    // goes to page 1.
    const float pages = scrollRect->NormalisedPosition().x * static_cast<float>(pageCount_ - 1);
    ShowPage(static_cast<int>(std::ceil(pages - 0.5f)));
}

void PetActivity::ShowPage(int page) {
    const int last = std::max(pageCount_ - 1, 0);
    curCoordinate = std::clamp(page, 0, last);
    // A single page leaves no range to divide by, so its position is simply 0.
    scrollRect->SetNormalisedPosition({last > 0 ? static_cast<float>(curCoordinate) / static_cast<float>(last) : 0, 0});
    for (int i = 0; i < pageCount_; ++i)
        coordinateBtns[i]->SetColor(i == curCoordinate ? Palette::Sun : Palette::Faded);
    ButtonController();
}

void PetActivity::ButtonController() {
    leftBtn->SetInteractable(!locked_ && curCoordinate > 0);
    rightBtn->SetInteractable(!locked_ && curCoordinate < pageCount_ - 1);
}
