// A row of a list. Its contents go on the body, which has the row's picture and size and slides in from the right,
// the later the further down the row stands.
#pragma once

#include <functional>
#include <string>

#include "stage/widget/Layout.h"

class ListRow : public stage::Layout {
public:
    // For a row that is simply there.
    static constexpr int kNoSlide = -1;

    // `place` counts the rows above this one on its page.
    static ListRow* create(const std::string& picture, int place);
    // The body is a button.
    static ListRow* create(const std::string& normal, const std::string& pressed, int place,
                           std::function<void()> onTap);
    ListRow(stage::Widget* body, int place);

    stage::Widget* getBody() const { return m_body; }

    void onExit() override;

private:
    stage::Widget* m_body;
};
