/*
 * Builds the small parts that several social menus use: head buttons, presence labels, buttons
 * with states and the recruit button. Each builder creates the widgets, attaches the component
 * that drives them and fills in its references.
 */
#include "social/widgets/SocialLayout.h"

#include "app/config/ServerGameConfig.h"
#include "core/language/LanguageConfig.h"
#include "engine/resources/Resources.h"
#include "social/widgets/UIButtonScale.h"

Widget<Button> BuildHeadButton(Node parent, const Place& place) {
    const auto head = parent.PictureButton("Head", "heads/head_0", place);
    head.Add<UIButtonScale>();
    return head;
}

Ref<PresenceText> BuildPresence(Node parent, const Place& place, Align align) {
    const auto label = parent.Label("Online", place, {.size = 20, .align = align});
    const auto presence = label.Add<PresenceText>();
    presence->text = label;
    // In the order of PresenceText's colour indices: away, online, playing.
    presence->color = {Palette::Faded, Color::Hex(0x469c48), Color::Hex(0xd97726)};
    return presence;
}

Ref<UISelectButton> AddStates(Node button, std::initializer_list<std::string_view> backgrounds) {
    const auto states = button.Add<UISelectButton>();
    states->bg = button.Object().Get<Image>();
    states->text = button.Part<Label>("Text");
    states->images = {states->bg};
    // Position in the list is the state number. With a single image, state 1 shows the second
    // background. The tint and text colour are alike in every state, so only the picture changes.
    for (const std::string_view path : backgrounds) {
        states->sprites.push_back(engine::Resources::LoadSprite(path));
        states->colorBg.push_back(Color::White);
        states->colorText.push_back(states->text->GetColor());
    }
    return states;
}

Node BuildRecruitButton(Node parent, const Place& place) {
    return parent.Button("RecruitButton", place, {.tone = Tone::Amber, .textSize = 22}).Hidden();
}

// A hidden button is left untouched. Above zero the fraction is cut off, so 12.9 reads "12s";
// otherwise the recruit caption returns.
void ShowRecruitTime(SceneObject& recruitButton) {
    if (!recruitButton.IsActive()) return;
    const float seconds = ServerGameConfig::ins.mRecruitTime;
    Node(recruitButton)
        .Part<Label>("Text")
        ->SetText(seconds > 0 ? std::to_string(static_cast<int>(seconds)) + "s" : LanguageConfig::GetText("招募"));
}
