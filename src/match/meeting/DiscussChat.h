#pragma once

#include <string>

#include "core/Prelude.h"
#include "protocol/MatchRules.h"

class Actor;
class ActorAvatarView;
struct ChatParam;

/// One line of the chat. Its look is fixed when it is made.
class ComponentChat : public Component {
public:
    void Report();

    Ref<ActorAvatarView> playerImg;
    Ref<Label> nameTxt, contentTxt;
};

/// The chat panel of the meeting and of the waiting room: typed lines, and the button for voice messages.
class DiscussChat : public Component {
public:
    static constexpr int kMaxLength = MatchRules::kChatLength;

    /// Sets the controls up for the configured voice mode.
    void Init();
    void Close();
    void Clear();
    void Add(Ref<Actor> actor, const std::string& content);
    /// Adds the line and answers true, unless it has no speaker or the living would hear the dead.
    bool Receive(const ChatParam& line);

    void OnClickSend();
    void OnValueChangedChat();
    void OnClickTextChat() { ShowTalkButton(false); }
    void OnClickVoiceChat();
    void OnPointerDownVoiceChat();
    void OnPointerUpVoiceChat();

    Ref<ScrollView> scroll;
    Ref<InputField> contentInput;
    Ref<Label> wordLimitTxt;
    Ref<SceneObject> textControls; ///< The field, its counter and the send button.
    Ref<Button> voiceChatBtn, chatSwitchBtn;
    Ref<Label> voiceChatTxt;
    Ref<Image> micImg; ///< Its fill is the microphone's level.
    bool isSpeak = false;

private:
    void OnEnable() override { Bottom(); }
    void Update() override;
    void ShowTalkButton(bool shown);
    void Bottom();
};

/// Fills `parent`.
Ref<DiscussChat> BuildDiscussChat(Node parent);
Ref<ComponentChat> BuildChatLine(Node parent, bool mine, bool dead);
