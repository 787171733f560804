/*
 * Builds the panels of two timed tasks and gives the tasks references to the parts they change.
 * Motion that does not depend on progress, such as the scanner beam and the courier's waddle, is
 * left to looping animators, whose poses come from Swing. The tasks themselves move the slider,
 * the bar, the texts and the courier's position.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/pieces/Fittings.h"
#include "tasks/planet/timed/DownloadData.h"
#include "tasks/planet/timed/MedScan.h"

using namespace engine;

namespace {

// One full wave between -1 and 1 as `progress` goes from 0 to 1. It ends where it began, so a
// looping clip has no jump at the seam.
float Swing(float progress) {
    return DirectionOf(360 * progress).y;
}

void BuildScannerBeam(Node booth) {
    // Moves the beam up to 112 units above and below the middle of the booth, once in each 2.5
    // seconds.
    const auto sweep = [](SceneObject& beam, float progress) { beam.SetLocalPosition({0, 112 * Swing(progress)}); };
    const Node beam = booth.Image("Beam", "tasks/planet/scanner/beam");
    beam.Add<Animator>(AnimationClip{.seconds = 2.5f, .loop = true, .pose = sweep});
    beam.Add<AudioSource>("task/scan", kWhileShown);
}

// Returns the label and not the folder, since the text is all that the task changes.
Ref<Label> BuildFolder(Node machine, std::string name, float x) {
    const Node folder = machine.Image(std::move(name), "tasks/planet/terminal/folder", {.at = {x, 92}});
    return folder.Label("Text", {.at = {0, -76}, .size = {170, 32}}, {.size = 22});
}

} // namespace

void BuildMedScan(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<MedScan>(parent, type, {"tasks/planet/scanner/booth", "别走开，等扫描结束"});

    const Node booth = machine.Group("Booth", {.at = {-196, 4}, .size = {260, 300}});
    task->patient =
        booth.Image("Patient", "figure/whole/goose", {.at = {0, -4}, .size = {250, 290}}, {.keepAspect = true});
    BuildScannerBeam(booth);

    // So narrow that each finding wraps on to a line of its own.
    task->text_Top =
        machine.Label("Findings", {.at = {130, 74}, .size = {220, 210}},
                      {.size = 33, .color = Palette::Leaf, .align = Align::TopLeft, .wrap = true, .shrink = false});
    // MedScan::ShowText plays and stops this source itself to make the bursts, so unlike the
    // scanner's hum it is not tied to being shown.
    task->audioSource = task->text_Top->Object().Add<AudioSource>("match/type");
    task->text_Bot2 =
        machine.Label("Countdown", {.at = {286, -132}, .size = {76, 64}}, {.size = 46, .color = Palette::Sun});

    const Node track = machine.Group("Progress", {.at = {116, -132}, .size = {212, 28}});
    task->_slider = track.Add<Slider>();
    task->_slider->fill = track.Solid("Fill", Palette::Leaf).Frame();
    // The slider only displays progress. Without this a player could drag it, though
    // MedScan::Update would set it back on the next frame.
    track.Add<CanvasGroup>()->catchesPointer = false;
}

void BuildDownloadData(Node parent, MissionType type) {
    constexpr Vec2 kButtonAt{0, -62};
    const auto [task, machine] =
        BuildPanel<DownloadData>(parent, type, {"tasks/planet/terminal/monitor", "按下按钮，等数据传完"});

    task->folder01Text = BuildFolder(machine, "Source", -238);
    task->folder02Text = BuildFolder(machine, "Destination", 238);
    // Built visible; DownloadData::OnInit hides it and Transition shows it. Its sound is tied to
    // its being shown, and so is heard from the start of the transfer.
    task->Tower = machine.Image("Tower", "tasks/planet/terminal/tower_0", {.at = {0, 142}, .size = {96, 62}});
    task->Tower->Add<Animator>(AnimationClip::Loop("tasks/planet/terminal/tower", 5));
    task->Tower->Add<AudioSource>("task/data", kWhileShown);

    // The x given here is only a placeholder, since OnInit moves the figure to its starting point.
    // The y is kept.
    task->villain =
        machine.Image("Courier", "figure/whole/goose", {.at = {0, 72}, .size = {78, 88}}, {.keepAspect = true});
    // Sets only the angle, by up to 6 degrees either way, so it does not disturb the position that
    // Transition changes.
    const auto waddle = [](SceneObject& courier, float progress) { courier.SetLocalAngle(6 * Swing(progress)); };
    task->villain->Object().Add<Animator>(AnimationClip{.seconds = 0.5f, .loop = true, .pose = waddle});
    // A child of the courier, so that it travels and tilts along with it.
    Node(task->villain->Object()).Image("Letter", "tasks/planet/terminal/letter", {.at = {40, -2}});

    task->barImage = machine.Bar("Bar", {.at = {0, -44}, .size = {540, 40}});
    // The call above returns the image that is filled. The whole bar has to be looked up by the
    // name it was given there, so the two names must match.
    task->bar = Node(machine.Object().FindChild("Bar")).Hidden();
    task->downText = machine.Label("Message", {.at = {0, -92}, .size = {620, 40}}, {.size = 25, .outlined = true});
    task->text = machine.Label("Percent", {.at = {0, -130}, .size = {300, 32}}, {.size = 24});
    task->button =
        machine.Button("BtnStart", {.at = kButtonAt, .size = {260, 76}}, {.text = "开始传输", .textSize = 30})
            .OnClick(task, &DownloadData::OnClick);
    // Comes to (96, -72), on the right half of the button, clear of the middle of its text.
    BuildTapCue(machine, kButtonAt + Vec2(96, -10));
}
