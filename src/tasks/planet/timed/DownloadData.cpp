/*
 * Plays out a transfer with coroutines. OnClick starts Transition, which counts `time` down and
 * moves the figure, and which starts a separate Pulse on each tick. Pulse fills the bar and brings
 * up the next message when it is due, then waits a tick and hands over to DoPercent, which writes
 * the percentage and finishes the task once the bar is full. OnInit puts all of this back to its
 * start.
 */
#include "tasks/planet/timed/DownloadData.h"

#include <array>

#include <fmt/core.h>

#include "core/kit/Palette.h"
#include "core/language/LanguageConfig.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "tasks/framework/MissionCell.h"
#include "tasks/pieces/Fittings.h"

using namespace engine;

namespace {

constexpr float kTransferSeconds = 4.5f;
/// A tick lasts at least a frame, so the transfer takes longer than it counts.
constexpr float kTickSeconds = 0.01f;
constexpr float kFullBarSeconds = 0.5f;
constexpr float kStartX = -100;
// The 4.5 seconds make about 450 ticks, which carry the figure some 191 units, from -100 to about
// 91.
constexpr float kStridePerTick = 0.425f;

struct Folders {
    const char* from;
    const char* to;
};

constexpr const char* kDesktop = "我的桌面";
// Indexed by the mission's current step, one pair for each terminal.
constexpr std::array<Folders, 4> kFolders{
    {{"管理室", kDesktop}, {kDesktop, "餐厅"}, {"配电室", kDesktop}, {kDesktop, "指挥室"}}};

// A stage's message appears once the bar has passed `fill`.
struct Stage {
    float fill;
    const char* message;
    Color color;
    Color outline = Palette::Ink;
};

const std::array<Stage, 4> kStages{{{0.001f, "数据玩命准备中,请稍候...", Color::Bytes(22, 7, 201), Palette::Cream},
                                    {0.2f, "数据正在加载中，奔跑吧进度条君！", Color::Yellow},
                                    {0.8f, "嘘~数据已经开始安装了哦,小心鸭子...", Color::Red, Palette::Cream},
                                    {1, "酷毙了!你成功的得到了飞船的加密数据！", Color::Green}}};
constexpr size_t kWarningStage = 2;
const Stage kDuckWarning{0.8f, "嘿嘿，快要成功窃取到飞船的机密数据了...", Color::Yellow};

} // namespace

void DownloadData::OnSetup() {
    villain->material = LocalPlumage();
}

void DownloadData::OnInit() {
    // Only x goes back to the start; y stays where the layout put it.
    villain->Object().SetLocalPosition({kStartX, villain->Object().LocalPosition().y});
    button->SetActive(true);
    Tower->SetActive(false);
    downText->Object().SetActive(false);
    barImage->SetFill(0);
    time = kTransferSeconds;
    fillLoca = 0;
    ShowPercent();
    ShowFolders();
}

void DownloadData::OnClick() {
    bar->SetActive(true);
    StartRoutine(Transition());
}

Routine DownloadData::Transition() {
    button->SetActive(false);
    Tower->SetActive(true);
    while (time > 0) {
        co_await Seconds(kTickSeconds);
        villain->Object().SetLocalPosition(villain->Object().LocalPosition() + Vec2(kStridePerTick, 0));
        time -= kTickSeconds;
        StartRoutine(Pulse());
    }
}

Routine DownloadData::Pulse() {
    // The last tick can leave `time` slightly below 0. The tests for exactly 1, here and in
    // DoPercent, therefore count on the image to hold its fill at 1.
    barImage->SetFill(1 - time / kTransferSeconds);
    const float fill = barImage->Fill();
    // At most one stage a tick. The first tick fills 0.01 / 4.5, about 0.002, which already passes
    // the first threshold of 0.001. The last threshold is 1, which the fill cannot exceed, hence
    // the second test.
    if (fillLoca < kStages.size() && (fill > kStages[fillLoca].fill || fill == 1)) ShowStage(fillLoca++);
    co_await Seconds(kTickSeconds);
    co_await DoPercent();
}

Routine DownloadData::DoPercent() {
    ShowPercent();
    if (barImage->Fill() != 1) co_return;
    co_await Seconds(kFullBarSeconds);
    Finish();
}

void DownloadData::ShowFolders() {
    // Without a mission cell the first pair is shown. Past the last pair the labels keep their
    // text.
    const size_t step = missionCell ? missionCell->curStep : 0;
    if (step >= kFolders.size()) return;
    folder01Text->SetText(LanguageConfig::GetText(kFolders[step].from));
    folder02Text->SetText(LanguageConfig::GetText(kFolders[step].to));
}

void DownloadData::ShowPercent() {
    // The cast cuts off the fraction, so 99.9 still reads as 99.
    text->SetText(fmt::format("{}:{}%", LanguageConfig::GetText("已完成"), static_cast<int>(barImage->Fill() * 100)));
}

void DownloadData::ShowStage(size_t stage) {
    // One stage has a second wording, which only a local player of the killer type gets to see.
    const Stage& shown = stage == kWarningStage && Actor::LocalIs(ActorType::Killer) ? kDuckWarning : kStages[stage];
    downText->Object().SetActive(true);
    downText->SetText(LanguageConfig::GetText(shown.message));
    downText->SetColor(shown.color);
    downText->style.outlineColor = shown.outline;
}
