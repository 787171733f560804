#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UiSystem.h"

namespace engine {

class Label;
struct TextLayout;

/// Takes typed, composed and pasted text while it has the focus.
class InputField final : public Control, public Arranger {
public:
    /// Shows the text. It fills a mask, inside which the field slides it to keep the caret in view.
    Ref<Label> label;
    /// Shown while there is no text. May be empty.
    Ref<Label> placeholder;
    /// A sibling of the label.
    Ref<UiRect> caret;
    /// Behind the label, over the text while all of it is selected (Ctrl+A). May be empty.
    Ref<UiRect> selection;
    /// In UTF-16 units; 0 for no limit.
    int maxLength = 0;
    bool multiline = false;
    /// Which characters it takes; all, when empty.
    std::function<bool(char32_t)> accepts;

    Signal<const std::string&> changed;
    /// When the focus leaves: on Enter or Escape, on being hidden, or just before a click elsewhere takes effect.
    Signal<const std::string&> editEnded;
    /// After `editEnded`, when Enter caused it.
    Signal<const std::string&> submitted;

    const std::string& Text() const { return text_; }
    /// Drops what the field does not take, and emits `changed` when it is a change.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    /// By Ctrl+A: what is typed next replaces the whole text, and Backspace or Delete clears it.
    bool IsAllSelected() const { return allSelected_; }

    bool HasFocus() const { return UiSystem::Current().Focus() == this; }
    void Focus() { UiSystem::Current().SetFocus(this); }
    void Unfocus();

    void Arrange() override;

private:
    friend class UiSystem;

    void Awake() override;
    void OnDisable() override { Unfocus(); }

    void Insert(std::string_view typed);
    void Compose(std::string_view composition);
    void Press(Key key);
    void EndEdit();

    std::string Admit(std::string_view typed, int lengthSoFar) const;
    void Replace(size_t from, size_t to, std::string_view text);
    size_t Neighbour(int direction) const;
    void PlaceCaretAt(Vec2 screenPoint);
    void ShowSelection(const TextLayout& layout);

    std::string text_;
    std::string composition_;
    size_t cursor_ = 0;
    bool allSelected_ = false;
    double blinkStart_ = 0;
};

} // namespace engine
