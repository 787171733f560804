#pragma once

#include <vector>

#include "core/screens/BaseUI.h"

class MapManager;
class MapPointAvatar;
class MapPointMission;

/// The screen "Map": the floor plan with the player and their tasks, or everybody at the admin table. Ducks and seekers
/// can lay the sabotage buttons over it. The player can walk while it is open.
class UIMap : public BaseUI {
public:
    /// What `Show` takes, as an int. Nothing means `Tasks`.
    enum class Mode { Tasks, Search, Table };

    static constexpr char kName[] = "Map";
    /// The name of a map's child in each layer.
    static const char* ChildName(int mapIndex);

    void Show(const Payload& data, Action showAction, Action hideAction) override;
    void Hide() override;
    /// Ends the table view's hold on the markers.
    void OnClick();
    void ToggleSabotage();
    void ToggleCameras();

    // The layers, each with one child for each map.
    Ref<SceneObject> missionContent, destroyContent, monitorContent;
    /// Those children.
    std::vector<Ref<SceneObject>> allMaps;
    /// Shown over the plans while the radio is out.
    std::vector<Ref<SceneObject>> greyPlans;
    /// By `E_MapType`, in layout units.
    std::vector<Vec2> MapsSize;
    int CurMapIndex = 0;

    Ref<SceneObject> markers;
    std::vector<Ref<MapPointAvatar>> avatars;
    std::vector<Ref<MapPointMission>> missionPoints;
    Ref<SceneObject> sabotageButton;
    Ref<Label> hint;

private:
    void ShowAvatars();
    void ShowMissionPoints(bool shown);
    void ShowHint();

    Mode mode_ = Mode::Tasks;
};

/// `maps` has been built; the door buttons are bound to its rooms.
Ref<UIMap> BuildMinimap(Node parent, const MapManager& maps);
