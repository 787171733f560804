/*
 * Lays out the four panels that are worked by tapping. Three are checklists, whose fields all come
 * from AddField: it numbers them in the order of the calls and stores their marks under the same
 * number, which Sign later uses as index. The pillow has a single target and a progress bar
 * instead. Two small pose functions move the pillow and the gauge needles.
 */
#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "tasks/framework/PanelLayout.h"
#include "tasks/spaceship/ChecklistPanels.h"
#include "tasks/spaceship/Task_FluffPillows.h"

using namespace engine;

namespace {

/// A field that shows `mark` at `markAt` once `tap` has signed it.
template <class T>
Node AddField(const BuiltPanel<T>& panel, void (T::*tap)(int), PointerTarget::Event PointerTarget::* event,
              const std::string& sprite, Vec2 at, std::string_view mark, Vec2 markAt) {
    // A copy of the Ref, for the handler to capture: the panel belongs to the calling builder and
    // is gone by the time of a tap.
    const Ref<T> task = panel.task;
    const int id = static_cast<int>(task->signs.size());
    const Node field = panel.machine.Image(fmt::format("Field{}", id), sprite, {.at = at});
    ((*field.Pointer()).*event).Add(task, [=] { ((*task).*tap)(id); });
    // The mark is a child of the field, so markAt counts from the field's centre. The push must
    // stay in step with the id taken above.
    task->signs.push_back(field.Image("Sign", mark, {.at = markAt}));
    return field;
}

void Squash(SceneObject& pillow, float progress) {
    // A swing that dies away: at progress 0 the pillow is 1.08 wide and 0.84 high, near 0.45 it is
    // narrower and taller than normal, and at 1 the factor is 0, so it ends at its true size.
    const float wobble = 0.16f * (1 - progress) * std::cos(Radians(400 * progress));
    pillow.SetLocalScale({1 + wobble / 2, 1 - wobble});
}

void Tremble(SceneObject& needle, float progress) {
    // Both waves make whole turns in one pass, one and five, so the angle is 0 at either end and
    // the loop doesn't jump. It stays within 29 degrees.
    needle.SetLocalAngle(24 * std::sin(Radians(360 * progress)) + 5 * std::sin(Radians(1800 * progress)));
}

} // namespace

void BuildFluffPillows(Node parent, MissionType type) {
    const auto [task, machine] =
        BuildPanel<Task_FluffPillows>(parent, type, {"tasks/pillow/bed", "连续点击枕头，把它拍松"});

    // Squash overwrites the pillow's own scale on each frame it plays, so a lasting change of size
    // has to go on the group around it.
    const Node pillow = machine.Group("Swell", {.at = {0, 20}}).Image("Pillow", "tasks/pillow/pillow");
    pillow.Pointer()->onClick.Add(task, &Task_FluffPillows::OnPointerClick);
    task->fluffAnim = pillow.Add<Animator>(AnimatorController{{{"Pillow", {.seconds = 0.3f, .pose = Squash}}}});
    task->progress = machine.Bar("Progress", {.at = {0, -186}, .size = {420, 32}}, Palette::Sun);
    BuildTapCue(machine, {60, 20});
}

void BuildMedicalReport(Node parent, MissionType type) {
    constexpr const char* kChecks[] = {"心跳平稳", "羽毛光亮", "视力良好", "脚蹼完好", "叫声洪亮"};
    const auto panel = BuildPanel<Task_MedicalReport>(parent, type, {"tasks/checkup/desk", "点击勾选每一项检查"});

    for (int row = 0; const char* check : kChecks) {
        // Rows step down by 56, from y 126 to -98.
        const Node field =
            AddField(panel, &Task_MedicalReport::OnPointerClick, &PointerTarget::onClick,
                     fmt::format("tasks/checkup/row_{}", row), Vec2(0, 126 - 56 * row), "icons/tick", {152, 5});
        field.Label("Text", Place::Filling({64, 0, 64, 4}), {.text = check, .align = Align::Left});
        ++row;
    }
    panel.task->signature = panel.machine.Image("Signature", "tasks/checkup/signature", {.at = {70, -158}});
    BuildTapCue(panel.machine, {148, 126});
}

void BuildReactorStatusCheck(Node parent, MissionType type) {
    const auto panel =
        BuildPanel<Task_ReactorStatusCheck>(parent, type, {"tasks/reactor/board", "点击每一个仪表进行确认"});

    for (int id = 0; id < 6; ++id) {
        // Three columns and two rows: gauge 4 has column 1 and row 1, and lands at (104, -96).
        const Node gauge =
            AddField(panel, &Task_ReactorStatusCheck::OnPointerClick, &PointerTarget::onClick, "tasks/reactor/gauge",
                     Vec2(-56 + 160 * (id % 3), 104 - 200 * (id / 3)), "tasks/reactor/passed", {0, -62});
        const Node needle = gauge.Image("Needle", "tasks/reactor/needle", {.at = {0, 22}});
        // Periods run from 2 to 3.85 seconds, so the needles drift apart and don't swing as one.
        needle.Add<Animator>(
            AnimationClip{.seconds = 2 + 0.37f * static_cast<float>(id), .loop = true, .pose = Tremble});
    }
    BuildTapCue(panel.machine, {-56, 112});
}

void BuildSubmitDailyReport(Node parent, MissionType type) {
    const auto panel =
        BuildPanel<Task_SubmitDailyReport>(parent, type, {"tasks/report/terminal", "点击每一栏签名，然后发送"});
    const auto& [task, machine] = panel;

    machine.Label("Title", {.at = {-112, 172}, .size = {320, 44}}, {.text = "每日报告", .size = 30});
    for (int id = 0; id < 8; ++id) {
        // Fields fill two columns row by row: number 7 lands at (-10, -124). They sign on the
        // press, not on the full click. Three scrawls take turns, so field 7 shows scrawl_1.
        AddField(panel, &Task_SubmitDailyReport::OnPointerDown, &PointerTarget::onDown,
                 fmt::format("tasks/report/field_{}", id), Vec2(-214 + 204 * (id % 2), 104 - 76 * (id / 2)),
                 fmt::format("tasks/report/scrawl_{}", id % 3), {26, 2});
    }
    // Kept by the task, whose OnInit locks the button until all eight fields are signed.
    task->submitBtn =
        machine.Button("BtnSubmit", {.at = {238, -136}, .size = {190, 76}}, {.text = "发送", .icon = "icons/send"})
            .OnClick(task, &Task_SubmitDailyReport::OnClickBtn);
    BuildTapCue(machine, {-190, 104});
}
