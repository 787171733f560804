#pragma once

#include <vector>

#include "core/Prelude.h"

/// The coupon event's pages, one for each period that has begun. Arrows and drags turn them, a whole page at a time.
class PetActivity : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Button> leftBtn, rightBtn;
    Ref<SceneObject> coordinate; ///< Holds a dot for each page.
    Ref<SceneObject> emptyNote;

    void OnClick(bool isLeftBtn) { ShowPage(curCoordinate + (isLeftBtn ? -1 : 1)); }
    /// The page stays while a draw runs on it.
    void SetLocked(bool locked);

private:
    void Awake() override;
    void Start() override;
    void OnEndDrag();
    void ShowPage(int page);
    void ButtonController();

    std::vector<Ref<Image>> coordinateBtns;
    int pageCount_ = 0;
    int curCoordinate = 0;
    bool locked_ = false;
};
