// An action that takes no time and calls a function, with or without the node that runs it.
#pragma once

#include <functional>

#include "stage/action/Action.h"

namespace stage {

class Callback : public Action {
public:
    static Callback* create(std::function<void()> function);
    static Callback* create(std::function<void(Node*)> function);
    Action* clone() const override { return autoreleased(new Callback(*this)); }

private:
    explicit Callback(std::function<void(Node*)> function) : Action(0), m_function(std::move(function)) {}
    void onFinish() override;

    std::function<void(Node*)> m_function;
};

}  // namespace stage
