/*
 * Writes one line of the task list and keeps it current. `Init` loads the description and the
 * match's record, and `UpdateItem` builds the text from the record's current step. After that
 * `Update` runs each frame: it makes an emergency's line flicker and rewrites its countdown, while
 * an ordinary line keeps its text until it is redrawn, relabelled or finished. Without a record
 * the line counts as a task of one step at step 0.
 */
#include "tasks/framework/MissionItem.h"

#include "app/global/XGlobal.h"
#include "core/bus/MsgFacade.h"
#include "core/language/LanguageConfig.h"
#include "core/time/TimeManager.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "match/controller/GameController.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/sabotage/ScreenEffect.h"

namespace {

// `Init` starts the countdown from this, and it holds until `SyncRemainTime` is called with
// another value.
constexpr float kSecondsUntilSynced = 40;
constexpr float kFlickerSeconds = 0.58f;
constexpr int kFramesBetweenRefreshes = 16;
constexpr Color kPretendGrey = Color::Bytes(166, 166, 166);

struct Errand {
    const char* room;
    const char* action;

    // Has to match the first language of a description to the letter, full-width colon included;
    // otherwise `DescriptionAt` finds no later step.
    std::string Key() const { return std::string(room) + "：" + action; }
    /// Joined as the descriptions are: English takes a plain colon.
    std::string Text() const {
        return LanguageConfig::GetText(room) + LanguageConfig::Pick("：,：,: ,：") + LanguageConfig::GetText(action);
    }
};

/// A task that is listed as `first` leads elsewhere at a later step.
struct LaterStep {
    // Compared by its key only, so its words must be those of the description as listed.
    Errand first;
    int step;
    int stepCount;
    Errand errand;
};

constexpr Errand kFetchFuel{"储存室", "获取燃料"};
constexpr Errand kDownload{"管理室", "下载数据"};
constexpr Errand kDumpRubbish{"储存室", "倾倒垃圾"};
constexpr Errand kConnectDiodes{"通讯设施", "连接二极管"};

// The number of steps is part of the match because the same first errand can lead to different
// places: after fetching fuel, step 1 is the lower engine room in a task of 2 steps but the upper
// one in a task of 3.
constexpr LaterStep kLaterSteps[] = {
    {kFetchFuel, 1, 2, {"下方引擎室", "给引擎添加燃料"}},
    {kFetchFuel, 1, 3, {"上方引擎室", "给引擎添加燃料"}},
    {kFetchFuel, 2, 3, {"下方引擎室", "给引擎添加燃料"}},
    {kDownload, 1, 4, {"管理室", "上传数据"}},
    {kDownload, 2, 4, {"配电室", "下载数据"}},
    {kDownload, 3, 4, {"指挥室", "上传数据"}},
    {kDumpRubbish, 1, 3, {"餐厅", "倾倒垃圾"}},
    {kDumpRubbish, 2, 3, {"氧气室", "倾倒垃圾"}},
    {kConnectDiodes, 1, 4, {"武器室", "连接二极管"}},
    {kConnectDiodes, 2, 4, {"上方引擎室", "连接二极管"}},
    {kConnectDiodes, 3, 4, {"下方引擎室", "连接二极管"}},
};

/// `descriptions` has all languages; a task is known by the first, in which the keys are written.
std::string DescriptionAt(const std::string& descriptions, int step, int stepCount) {
    // Without a comma the whole string is the key.
    const std::string key = descriptions.substr(0, descriptions.find(','));
    for (const LaterStep& later : kLaterSteps) {
        if (later.step == step && later.stepCount == stepCount && later.first.Key() == key) return later.errand.Text();
    }
    // Step 0 has no entry in the table, so it ends here, as does a task that stays in one place.
    return LanguageConfig::Pick(descriptions);
}

// Steps count from 0, so the current step is also the number of steps done: at step 1 of 3 the
// line ends in "(1/3)". A task of one step gets no counter.
std::string StepCounter(int done, int stepCount) {
    return stepCount > 1 ? fmt::format("({}/{})", done, stepCount) : "";
}

void SetRedFlicker(bool on) {
    MsgFacade::SendMsg(on ? MsgType::ScreenEffectOn : MsgType::ScreenEffectOff,
                       static_cast<int>(ScreenEffect::ScreenEffectType::Redflicker));
}

} // namespace

void MissionItem::Init(MissionType missionType) {
    type = missionType;
    timer = 0;
    // Sets `expire` before the first `Update`, which would otherwise count down to 0 at once.
    SyncRemainTime(kSecondsUntilSynced);
    data = XGlobal::Instance->GetMissionData(type);
    if (GameController::Instance) missionCell = GameController::Instance->GetMissionCell(type);
    UpdateItem();
}

void MissionItem::UpdateItem() {
    missionDescription = LanguageConfig::Pick(data.description);
    isEmgency = IsEmergency(type);
    // Stays on until `MissionSuccess` sends the opposite message.
    if (isEmgency) SetRedFlicker(true);

    const int step = missionCell ? missionCell->curStep : 0;
    txt->SetText(DescriptionAt(data.description, step, StepCount()) + StepCounter(step, StepCount()));
    txt->SetColor(StepCount() > 1 && step > 0 ? Color::Yellow : OpenColor());
}

void MissionItem::Relabel() {
    missionDescription = LanguageConfig::Pick(data.description);
    const int count = StepCount();
    if (missionCell && missionCell->success) return txt->SetText(missionDescription + StepCounter(count, count));
    // An emergency's countdown rewrites its line from the description at the next refresh.
    const int step = missionCell ? missionCell->curStep : 0;
    txt->SetText(DescriptionAt(data.description, step, count) + StepCounter(step, count));
}

void MissionItem::MissionSuccess() {
    txt->SetColor(Color::Green);
    txt->SetText(missionDescription + StepCounter(StepCount(), StepCount()));
    if (isEmgency) SetRedFlicker(false);
}

void MissionItem::SyncRemainTime(float remain) {
    // Stored as a moment, not a duration, so the countdown doesn't depend on the frame rate.
    expire = TimeManager::GetServerTime() + remain;
}

void MissionItem::TextFlicker() {
    if (!isEmgency) return;
    // Adds up frame times until they pass the limit, then swaps the colour and starts again, so
    // red and yellow each last a little over 0.58 seconds.
    if (skipFlickerTimer <= kFlickerSeconds) {
        skipFlickerTimer += engine::Time::Delta();
        return;
    }
    skipFlickerTimer = 0;
    txt->SetColor(txt->GetColor() == Color::Red ? Color::Yellow : Color::Red);
}

void MissionItem::Update() {
    TextFlicker();
    // The seconds shown stand still during a vote, and otherwise never fall below 0.
    if (!XGlobal::Instance->isVoting) timer = std::max(0.0f, expire - TimeManager::GetServerTime());
    // 16 frames pass by and the 17th rewrites the text.
    if (skip++ < kFramesBetweenRefreshes) return;
    skip = 0;
    // The cast cuts off the fraction, so 12.9 seconds show as 12. The lights' line has no
    // countdown and keeps the text from `UpdateItem`.
    if (isEmgency && type != MissionType::FixLights)
        txt->SetText(fmt::format("{}  :{}s", missionDescription, static_cast<int>(timer)));
}

int MissionItem::StepCount() const {
    return missionCell ? missionCell->StepCount() : 1;
}

Color MissionItem::OpenColor() const {
    // Comes before the killer's grey, so an emergency is red for everyone.
    if (isEmgency) return Color::Red;
    const auto player = Actor::Local();
    const bool pretend = player && player->type == ActorType::Killer && data.BigType == MissionBigType::Normal;
    return pretend ? kPretendGrey : Color::White;
}
