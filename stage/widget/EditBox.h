// A framed box for typed text, with a caret. Text that is too long for it slides left to keep its end in view.
#pragma once

#include <string>

#include "stage/widget/TextEntry.h"

namespace stage {

class EditBox;
class NineSlice;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    // Follows editBoxEditingDidEnd, whether the return key or a touch elsewhere ended the editing.
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

class EditBox : public TextEntry {
public:
    // Any keeps the line breaks of inserted text. The return key ends the editing in both modes.
    enum class InputMode { Any = 0, SingleLine = 6 };

    // The background is stretched to the size, and may be null.
    static EditBox* create(const Size& size, NineSlice* background);
    EditBox();

    void setText(const std::string& text) { setString(text); }
    const std::string& getText() const { return getString(); }
    void setInputMode(InputMode mode) { m_mode = mode; }
    // Borrowed; usually the screen that holds the box. It is not called once the box has left the scene.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    void setContentSize(const Size& size) override;
    void update(float dt) override;

protected:
    void arrangeLabel() override;
    void report(Change change) override;
    bool acceptsLineBreaks() const override { return m_mode == InputMode::Any; }

private:
    void tellDelegate(Change change);

    NineSlice* m_background = nullptr;
    Node* m_window;
    Node* m_caret;
    EditBoxDelegate* m_delegate = nullptr;
    InputMode m_mode = InputMode::SingleLine;
    float m_blinkTime = 0;
};

}  // namespace stage
