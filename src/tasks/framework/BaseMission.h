#pragma once

#include <memory>

#include "core/Prelude.h"
#include "protocol/MissionType.h"

class MissionCell;

/// The panel on which one task or repair is played. `BuildPanel` makes one.
///
/// A panel draws what holds for the whole match in `Reset` and lays its puzzle out in `Init`. Once solved it calls
/// `OnComplete`, which lingers before it closes, or `MissionComplete`, which closes at once. Either only reports: a
/// task is done when the server says so.
class BaseMission : public Component {
public:
    /// After `OnComplete` a panel stays so long, and then takes so long to close.
    static constexpr float kLingerSeconds = 1, kCloseSeconds = 0.6f;

    /// At every opening: takes this match's record of the task, then lays the puzzle out in `OnInit`.
    void Init();
    /// Once a match, before the panel has woken.
    virtual void Reset(std::shared_ptr<MissionCell> /*missionCell*/) {}
    virtual void StartMission();
    virtual void EndMission();
    /// One step is done. It counts once for each opening.
    virtual void MissionComplete();
    /// The server has confirmed the whole task.
    virtual void MissionSuccess();
    /// The task is dealt to this player, or its sabotage starts. The panel may not have woken yet.
    virtual void ActiveMission() {}
    /// Once, at the first opening: finds the machine's animator and sound, then lets `OnSetup` find the rest.
    void Setup();

    /// Shows the outcome, reports a success, and closes. It counts once for each opening.
    void OnComplete(bool isSuc);
    /// Slides the panel away.
    void closeDelay();
    void UIResponse_Close() { closeDelay(); }
    /// A window of this size in pixels, centred, spans this many touch units a pixel; the middle is at `kTouchMiddle`.
    static constexpr Vec2 kTouchWindow{1280, 720};
    static constexpr float kTouchScale = 1.34f;
    static constexpr Vec2 kTouchMiddle{0, 50};

    /// From the screen's pixels to the touch space, which is the space of a machine that `BuildTouchPanel` lays out
    /// in any 16:9 window. Halves of the window are whole pixels.
    Vec2 ScreenToUIPos(Vec2 screenpos) const;
    /// True once it is on its way to close by itself.
    bool IsClosing() const { return closing_; }

    MissionType missionType = MissionType::None;
    std::shared_ptr<MissionCell> missionCell;
    Ref<Animator> uiAnim;
    Ref<AudioSource> audioSrc; ///< Holds the sound of success.
    Ref<Image> verdict;        ///< The tick or cross that `OnComplete` stamps on the machine.
    Signal<> ended;

protected:
    SceneObject& Machine() const { return Object().Child(0); }
    virtual void OnInit() {}
    virtual void OnSetup() {}

private:
    void Awake() final { Setup(); }

    void SetClosing(bool closing);
    void ShowVerdict(bool isSuc);
    /// For a success that is about to close the panel at once.
    void LeaveAfterimage();

    bool closing_ = false;
    bool stepReported_ = false;
};

class BaseEmergencyMission : public BaseMission {};

/// A panel that shows a state which the server keeps.
class ISyncableMission {
public:
    virtual void Sync(int data) = 0;

protected:
    ~ISyncableMission() = default;
};
