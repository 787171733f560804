#pragma once

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"
#include "protocol/MissionType.h"

class Room;

/// A button of the minimap's sabotage layer. It looks now and then whether it may be pressed.
class MapPointDestroy : public Component {
public:
    virtual void OnClick() {}
    virtual void UpdateState() {}

    Ref<Button> btn;

private:
    void Awake() override;
    void Update() override;

    int skip = 0;
};

/// Shuts one room's doors. Rariredo has none.
class MapPointDestroyDoor : public MapPointDestroy, public MsgRegister {
public:
    void OnClick() override;
    void UpdateState() override;
    void HandMsg(MsgType msg, const Payload& body) override;

    Ref<Room> room;

private:
    void OnEnable() override;
    void OnDestroy() override { MsgFacade::DeRegister(this); }
};

/// Starts an emergency. Rariredo has only the one for the lights.
class MapPointDestroyMission : public MapPointDestroy {
public:
    void OnClick() override;
    void UpdateState() override;

    MissionType missionType = MissionType::FixLights;

private:
    void OnEnable() override;
};
