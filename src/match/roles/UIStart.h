#pragma once

#include <vector>

#include "core/screens/BaseUI.h"

class Actor;
class ComponentEnd;

/// The reveal at the start of a match: the local player's role, among the players whom it may know as its own.
class UIStart : public BaseUI {
public:
    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void Hide() override;

    Ref<SceneObject> opAnimation;
    Ref<SceneObject> CampPanel;
    Ref<Label> CampName, CampDescription;
    Ref<Image> CampBack, CampBadge;
    /// Pictures on pages that nothing else draws, which go when the reveal hides.
    std::vector<Ref<Image>> ownPictures;
    Ref<SceneObject> PlayerContent;
    Ref<ComponentEnd> myCard;
    Ref<AudioSource> audioSource;

protected:
    void mHandMsg(MsgType msg, const Payload& body) override;

private:
    void ShowUI();
    void ShowTeam(const Ref<Actor>& me);
    void Close();

    bool isShow = false;
};

Ref<UIStart> BuildStart(Node parent);
/// One player of the reveal, who pops up after `delay` seconds.
Ref<ComponentEnd> BuildStartCard(Node parent, float delay);
