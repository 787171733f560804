#pragma once

#include "tasks/planet/PlanetPanel.h"

/// Start a transfer and wait for it, at each of four terminals.
class DownloadData final : public PlanetPanel {
public:
    void OnSetup() override;
    void OnInit() override;
    void OnClick();

    Routine Transition();
    Routine Pulse();
    Routine DoPercent();

    Ref<SceneObject> button, bar, Tower;
    Ref<Image> barImage;
    Ref<Label> text;     ///< The percentage.
    Ref<Label> downText; ///< The message of each stage.
    Ref<Label> folder01Text, folder02Text;
    /// The player's figure, which carries the data from one folder to the other.
    Ref<Image> villain;

private:
    void OnDisable() override { bar->SetActive(false); }

    void ShowFolders();
    void ShowPercent();
    void ShowStage(size_t stage);

    float time = 0;
    size_t fillLoca = 0; ///< The next stage.
};

void BuildDownloadData(Node parent, MissionType type);
