// What the text field and the edit box share: a UTF-8 text with a placeholder, typed at its end. A tap takes the
// keyboard; the return key, a touch elsewhere or leaving the scene gives it up.
#pragma once

#include <string>

#include "stage/input/TextInput.h"
#include "stage/widget/Widget.h"

namespace stage {

class Label;

class TextEntry : public Widget, public TextInputClient {
public:
    ~TextEntry() override;

    // Cut to the maximum length. Fires no event.
    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    // In characters; 0, as at first, is no limit.
    void setMaxLength(int characters) { m_maxLength = characters; }
    int getMaxLength() const { return m_maxLength; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return m_isPassword; }

    void setFont(const std::string& fontFile, float fontSize);
    // White, and grey.
    void setTextColor(const Color3& color);
    void setPlaceHolderColor(const Color3& color);
    // The width of the text as shown; 0 while the placeholder stands in for it.
    float getTextWidth() const;

    void beginEditing();
    void endEditing();
    bool isEditing() const { return m_outsideListener != nullptr; }

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void onKeyboardAttached() override;
    void onKeyboardDetached() override;
    void onExit() override;

protected:
    enum class Change { Attached, Detached, Inserted, Deleted };

    TextEntry();

    Label* getLabel() const { return m_label; }
    void refresh();
    void onTapped() override { beginEditing(); }
    // Places the label after its text has changed.
    virtual void arrangeLabel() = 0;
    virtual void report(Change change) = 0;
    virtual bool acceptsLineBreaks() const { return false; }

private:
    std::string shownText() const;
    std::string accepted(const std::string& text) const;
    void watchTouchesOutside();
    void stopWatchingTouches();

    RefPtr<Label> m_label;
    RefPtr<TouchListener> m_outsideListener;
    std::string m_text;
    std::string m_placeholder;
    Color3 m_textColor = color::kWhite;
    Color3 m_placeholderColor = color::kGray;
    int m_maxLength = 0;
    bool m_isPassword = false;
};

}  // namespace stage
