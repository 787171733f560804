#pragma once

#include <vector>

#include "tasks/framework/BaseMission.h"

class DragPiece;

/// Drag boxes to the places where they belong.
class SortingPanel : public BaseMission {
public:
    void OnInit() override;
    virtual void OnTouchDownItem(int id);
    virtual void OnTouchEnterShelf(int id) = 0;
    virtual void OnDrop();

    std::vector<Ref<DragPiece>> boxs;
    std::vector<Ref<Image>> shelfs;
    /// Over all the boxes: while one is held, none hides a shelf from the pointer.
    Ref<CanvasGroup> boxGroup;

protected:
    static constexpr int kNone = -1;

    void PutHeldBoxOn(int shelf);

    int selectItemId = kNone;
};

/// Each crate goes on the shelf of its own number.
class Task_OrganizeBoxes final : public SortingPanel {
public:
    void OnInit() override;
    void OnTouchDownItem(int id) override;
    void OnTouchEnterShelf(int id) override { shelfId = id; }
    void OnDrop() override;

private:
    void Shelve();

    std::vector<int> shelved; ///< The box on each shelf.
    int shelfId = kNone;      ///< The last one that the held box has crossed.
};

/// Each gap in the course takes the one chip of its size, as soon as that reaches it.
class Task_RecalculateTrajectory final : public SortingPanel {
public:
    void OnInit() override;
    void OnTouchEnterShelf(int id) override;

private:
    std::vector<int> rightIds; ///< The box that fits each shelf.
    int signTimes = 0;
};

void BuildOrganizeBoxes(Node parent, MissionType type);
void BuildRecalculateTrajectory(Node parent, MissionType type);
