// A box with a tick that a tap turns on and off. It takes the size of its box picture.
#pragma once

#include <functional>
#include <string>

#include "stage/widget/Widget.h"

namespace stage {

class WidgetPicture;

class CheckBox : public Widget {
public:
    enum class EventType { Selected = 0, Unselected = 1 };
    using Callback = std::function<void(CheckBox* sender, EventType event)>;

    // Never null. The pressed and disabled pictures may be empty.
    static CheckBox* create(const std::string& box, const std::string& tick);
    static CheckBox* create(const std::string& box, const std::string& boxPressed, const std::string& tick,
                            const std::string& boxDisabled, const std::string& tickDisabled);
    CheckBox();

    void loadTextures(const std::string& box, const std::string& boxPressed, const std::string& tick,
                      const std::string& boxDisabled, const std::string& tickDisabled);

    // Fires no event.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // Does what a tap does, event included.
    void toggle();
    void addEventListener(Callback callback) { m_callback = std::move(callback); }

    void setContentSize(const Size& size) override;

protected:
    void updateLook() override;
    void onTapped() override { toggle(); }

private:
    WidgetPicture* m_box;
    WidgetPicture* m_boxPressed;
    WidgetPicture* m_boxDisabled;
    WidgetPicture* m_tick;
    WidgetPicture* m_tickDisabled;
    Callback m_callback;
    bool m_selected = false;
};

}  // namespace stage
