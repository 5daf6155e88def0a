// The desktop or off-screen window with its GL context. It turns the mouse into touches and the keyboard into text.
#pragma once

#include <memory>

#include "stage/app/WindowOptions.h"

struct SDL_Window;
union SDL_Event;

namespace stage {

class TextInputClient;

class Window {
public:
    // Null on failure, which is logged.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The pixels that show the scene: as large as fits, in the middle.
    Rect getViewport() const;
    void present();

    // Feeds the waiting input to the director, and ends the director when the window is closed.
    void pollEvents();
    bool isMinimized() const { return m_minimized; }

private:
    explicit Window(Size size) : m_size(size) {}

    bool create(const WindowOptions& options);
    Rect fitInto(Size area) const;
    // The window's own coordinates run from its top left corner.
    Rect getViewportInWindow() const;
    Vec2 toScenePoint(int x, int y) const;
    void handle(const SDL_Event& event);
    void handleWindowChange(int change);
    void followTextInput();
    void compose(const char* text, int cursor);

    Size m_size;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_minimized = false;
    bool m_composing = false;
    // Only compared, to notice that the keyboard has moved to another field.
    const TextInputClient* m_client = nullptr;
    Rect m_inputRect;
};

}  // namespace stage
