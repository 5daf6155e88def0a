// What the text field and the edit box share: a UTF-8 text with a placeholder, typed at its end. A tap takes the
// keyboard; the return key, a touch elsewhere or leaving the scene gives it up. What an input method composes is shown
// underlined after the text until it is committed.
#pragma once

#include <string>

#include "stage/input/TextInput.h"
#include "stage/widget/Widget.h"

namespace stage {

class ColorLayer;
class Label;

class TextEntry : public Widget, public TextInputClient {
public:
    ~TextEntry() override;

    // Cut to the maximum length. Fires no event.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    // In characters; 0, as at first, is no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    void setPasswordEnabled(bool enabled);

    void setFont(const std::string& fontFile, float fontSize);
    // White, and grey.
    void setTextColor(const Color3& color);
    void setPlaceHolderColor(const Color3& color);
    // The width of the text as shown, with the composition; 0 while the placeholder stands in for it.
    float getTextWidth() const;

    void beginEditing();
    void endEditing();
    bool isEditing() const { return m_outsideListener != nullptr; }

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    // Not part of the string, so the maximum length does not cut it; it ends with the editing.
    void setComposition(const std::string& text, size_t cursor) override;
    const std::string& getComposition() const { return m_composition; }
    // The field's touch area, which stays where it is while the text grows.
    Rect getInputRect() const override;
    void onKeyboardAttached() override;
    void onKeyboardDetached() override;
    void onExit() override;

protected:
    enum class Change { Attached, Detached, Inserted, Deleted, Composed };

    TextEntry();

    Label* getLabel() const { return m_label; }
    bool showsPlaceholder() const { return m_text.empty() && m_composition.empty(); }
    // Where the typing goes, in the label's space: the end of the text, or the input method's cursor.
    float getCaretOffset() const;
    void refresh();
    void onTapped() override { beginEditing(); }
    // Places the label after its text has changed.
    virtual void arrangeLabel() = 0;
    virtual void report(Change change) = 0;
    virtual bool acceptsLineBreaks() const { return false; }

private:
    std::string shownText() const;
    std::string shown(const std::string& text) const;
    void underlineComposition();
    std::string accepted(const std::string& text) const;
    void watchTouchesOutside();
    void stopWatchingTouches();

    RefPtr<Label> m_label;
    RefPtr<ColorLayer> m_underline;
    RefPtr<TouchListener> m_outsideListener;
    std::string m_text;
    std::string m_placeholder;
    std::string m_composition;
    size_t m_compositionCursor = 0;
    Color3 m_textColor = color::kWhite;
    Color3 m_placeholderColor = color::kGray;
    int m_maxLength = 0;
    bool m_isPassword = false;
};

}  // namespace stage
