/*
 * Edits one string by keyboard, input method and pointer. Typed text goes through `Insert`, which
 * filters it with `Admit` and stores it with `Replace`; keys come through `Press`, and text still
 * being composed is kept apart from the string. `Arrange` later copies text, caret and selection
 * to the widgets. The cursor is a byte offset into UTF-8 text and must stay on a character
 * boundary, while length is limited in UTF-16 units.
 */
#include "engine/widgets/InputField.h"

#include "engine/base/Checked.h"
#include "engine/base/Strings.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;
/// Bounds a paste into a field that has no limit of its own.
constexpr int kLongestText = 4096;

bool IsContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextSilently(text);
    // The signal gets a copy, so a handler that sets the text again does not change what later
    // handlers receive.
    if (text_ != before) changed.Emit(std::string(text_));
}

void InputField::SetTextSilently(std::string_view text) {
    allSelected_ = false;
    if (text == text_) return;
    text_ = Admit(text, 0);
    cursor_ = text_.size();
    label->SetText(text_);
}

void InputField::Unfocus() {
    if (HasFocus()) UiSystem::Current().SetFocus(nullptr);
}

void InputField::Arrange() {
    // What an input method composes over a selection stands in its place, as it will once committed.
    const bool composingOverAll = allSelected_ && !composition_.empty();
    label->SetText(composingOverAll ? composition_ : std::string(text_).insert(cursor_, composition_));
    if (placeholder) placeholder->SetEnabled(label->Text().empty());
    const bool showsSelection = allSelected_ && !composingOverAll;
    // Lit for the first half of each period; a key or click restarts the period, so the caret
    // shows at once.
    caret->Object().SetActive(HasFocus() && !showsSelection &&
                              std::fmod(Time::RealNow() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2);
    if (selection) selection->Object().SetActive(HasFocus() && showsSelection);
    if (!HasFocus()) return label->Frame().SetAnchoredPosition({});

    const TextLayout& layout = label->Layout();
    const size_t caretAt = composingOverAll ? composition_.size() : cursor_ + composition_.size();
    const Vec2 foot = layout.CaretPosition(static_cast<int>(caretAt));
    const Rect window = label->Frame().LocalBounds();
    // Slides left just enough to fit the caret: with the right edge at 50, a caret 2 wide and its
    // foot at 70, by 22. While the caret fits, the slide is 0.
    const Vec2 slide{std::min(window.max.x - caret->Size().x - foot.x, 0.0f),
                     multiline ? std::max(window.min.y - foot.y, 0.0f) : 0};
    label->Frame().SetAnchoredPosition(slide);
    // The label's position now includes the slide, so this must come after it.
    caret->Object().SetLocalPosition(label->Object().LocalPosition() + foot +
                                     Vec2{caret->Size().x, layout.lineHeight} / 2.0f);
    if (selection && showsSelection) ShowSelection(layout);
}

// Draws one box around all the caret places, even over several lines. A place marks the foot of
// its line, hence the line height added at the top.
void InputField::ShowSelection(const TextLayout& layout) {
    Rect span{layout.CaretPosition(0), layout.CaretPosition(0)};
    for (const Caret& place : layout.carets) {
        span.min = glm::min(span.min, place.position);
        span.max = glm::max(span.max, place.position);
    }
    span.max.y += layout.lineHeight;
    selection->SetSize(span.max - span.min);
    selection->Object().SetLocalPosition(label->Object().LocalPosition() + span.Centre());
}

void InputField::Awake() {
    shadesItself = false;
    Control::Awake();
    UiSystem::Current().AddArranger(this, *this);
    onDown.Add(this, [this](const PointerEvent& event) {
        Focus();
        PlaceCaretAt(event.position);
    });
}

void InputField::Insert(std::string_view typed) {
    composition_.clear();
    // The old text is about to go, so it does not count towards the limit.
    if (std::exchange(allSelected_, false)) return Replace(0, text_.size(), Admit(typed, 0));
    Replace(cursor_, cursor_, Admit(typed, Utf16Length(text_)));
}

void InputField::Compose(std::string_view composition) {
    composition_ = ValidUtf8(composition);
}

void InputField::Press(Key key) {
    if (!composition_.empty()) return; // The input method has the keys.
    blinkStart_ = Time::RealNow();
    if (key == Key::A && Input::IsKeyDown(Key::Control)) {
        allSelected_ = !text_.empty();
        cursor_ = text_.size();
        return;
    }
    // Control on its own must not drop a selection.
    if (key == Key::Control) return;
    if (allSelected_) {
        // A keyboard sends a letter's press before its text: the text, when it comes, replaces the selection.
        if (TypesText(key)) return;
        allSelected_ = false;
        if (key == Key::Backspace || key == Key::Delete) return Replace(0, text_.size(), {});
    }
    switch (key) {
        case Key::Left: cursor_ = Neighbour(-1); break;
        case Key::Right: cursor_ = Neighbour(+1); break;
        case Key::Home: cursor_ = 0; break;
        case Key::End: cursor_ = text_.size(); break;
        case Key::Backspace: return Replace(Neighbour(-1), cursor_, {});
        case Key::Delete: return Replace(cursor_, Neighbour(+1), {});
        case Key::Escape: return Unfocus();
        case Key::Enter:
            if (multiline) return Insert("\n");
            Unfocus();
            return submitted.Emit(std::string(text_));
        default: break;
    }
}

void InputField::EndEdit() {
    composition_.clear();
    allSelected_ = false;
    editEnded.Emit(std::string(text_));
}

// Filters by character, then cuts to the room left: with a limit of 10 and 8 units present, at
// most 2 get in. A line break needs a multiline field and must also pass `accepts`.
std::string InputField::Admit(std::string_view typed, int lengthSoFar) const {
    std::u32string characters = Decode(typed);
    std::erase_if(characters, [this](char32_t character) {
        const bool isControl = character < U' ' || character == U'\x7F';
        return (isControl && !(multiline && character == U'\n')) || (accepts && !accepts(character));
    });
    return Utf16Slice(Encode(characters), 0, (maxLength > 0 ? maxLength : kLongestText) - lengthSoFar);
}

void InputField::Replace(size_t from, size_t to, std::string_view text) {
    // Backspace at the start and Delete at the end arrive as an empty range, and must not emit a
    // change.
    if (from == to && text.empty()) return;
    text_.replace(from, to - from, text);
    cursor_ = from + text.size();
    changed.Emit(std::string(text_));
}

// Steps over whole characters: from just after a two-byte letter, -1 lands on its second byte and
// goes on to its first. At either end of the text the clamp keeps the cursor in place.
size_t InputField::Neighbour(int direction) const {
    auto place = static_cast<int64_t>(cursor_) + direction;
    while (HasIndex(text_, place) && IsContinuationByte(text_[place])) place += direction;
    return std::clamp<int64_t>(place, 0, std::ssize(text_));
}

void InputField::PlaceCaretAt(Vec2 screenPoint) {
    composition_.clear();
    allSelected_ = false;
    // The label may still show a composition, and the offset must be measured on the bare text.
    label->SetText(text_);
    cursor_ = std::min<size_t>(label->Layout().OffsetAt(label->Frame().ToLocal(screenPoint)), text_.size());
    blinkStart_ = Time::RealNow();
}

} // namespace engine
