/*
 * Moves boxes onto shelves under two rules. A press selects a box, the shelves report when the
 * pointer enters them, and a drop clears the selection. Crates are shelved on the drop and may be
 * moved again; chips snap in when they touch the right gap, and then stay.
 */
#include "tasks/spaceship/SortingPanels.h"

#include <numeric>

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Checked.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "tasks/pieces/DragPiece.h"
#include "tasks/pieces/Effects.h"

using namespace engine;

namespace {

constexpr int kChipsNeeded = 4;

} // namespace

void SortingPanel::OnInit() {
    // Named in full to run the base version: an override could try to shelve a box while the panel
    // is being reset.
    SortingPanel::OnDrop();
    for (const auto& box : boxs) box->GoHome();
}

void SortingPanel::OnTouchDownItem(int id) {
    selectItemId = id;
    boxs.at(id)->Grab();
    boxGroup->catchesPointer = false;
}

void SortingPanel::OnDrop() {
    selectItemId = kNone;
    boxGroup->catchesPointer = true;
}

void SortingPanel::PutHeldBoxOn(int shelf) {
    DragPiece& box = *boxs.at(selectItemId);
    box.LetGo();
    // Copies a local position, so the box group and the shelves must share one origin.
    box.Object().SetLocalPosition(shelfs.at(shelf)->Object().LocalPosition());
    Audio::Play("task/drop");
}

void Task_OrganizeBoxes::OnInit() {
    SortingPanel::OnInit();
    shelved.assign(shelfs.size(), kNone);
}

void Task_OrganizeBoxes::OnTouchDownItem(int id) {
    SortingPanel::OnTouchDownItem(id);
    shelfId = kNone;
    // Takes the crate off its former shelf; otherwise it would stand in the list twice after a
    // move.
    std::ranges::replace(shelved, id, kNone);
}

void Task_OrganizeBoxes::OnDrop() {
    // Must come first, as the base OnDrop forgets which box was held.
    if (shelfId != kNone) Shelve();
    SortingPanel::OnDrop();
}

void Task_OrganizeBoxes::Shelve() {
    PutHeldBoxOn(shelfId);
    // Crate 2 dropped on shelf 1, where crate 3 lies, leaves 2 in the list and sends 3 home.
    if (const int displaced = std::exchange(shelved.at(shelfId), selectItemId); displaced != kNone)
        boxs[displaced]->GoHome();
    if (selectItemId != shelfId) return Audio::Play("ui/error");

    Effects::Burst(boxs[selectItemId]->Object());
    int shelf = 0;
    // An empty shelf holds -1, which equals no shelf number, so gaps fail the test too.
    if (std::ranges::all_of(shelved, [&](int box) { return box == shelf++; })) OnComplete(true);
}

void Task_RecalculateTrajectory::OnInit() {
    SortingPanel::OnInit();
    signTimes = 0;
    rightIds.clear();

    std::vector<int> pool(boxs.size());
    std::iota(pool.begin(), pool.end(), 0);
    for (const auto& shelf : shelfs) {
        const auto drawn = pool.begin() + Random().Range(0, Count(pool));
        const auto box = boxs[*drawn]->Picture();
        shelf->Frame().SetSize(box->Frame().Size());
        shelf->SetColor(box->GetColor());
        rightIds.push_back(*drawn);
        // Removing the drawn chip keeps two gaps from asking for the same one. There must be at
        // least as many boxes as shelves.
        pool.erase(drawn);
    }
}

void Task_RecalculateTrajectory::OnTouchEnterShelf(int id) {
    // With nothing held the selection is -1, which matches no chip, so a bare pointer passes
    // without effect.
    if (selectItemId != rightIds.at(id)) return;

    PutHeldBoxOn(id);
    boxs[selectItemId]->Picture()->catchesPointer = false; // For good.
    Effects::Burst(boxs[selectItemId]->Object());
    OnDrop();
    if (++signTimes == kChipsNeeded) OnComplete(true);
}
