#include "stage/app/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "stage/input/TextInput.h"
#include "stage/input/TouchDispatcher.h"

namespace stage {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

Size sizeOnDesktop(Size size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return size * std::min({1.0f, desktop.w * kShareOfDesktop / size.width, desktop.h * kShareOfDesktop / size.height});
}

// Without a display the library picks this driver by itself, and the game would run unseen.
bool hasFallenOffScreen() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

constexpr const char* kNoDisplay =
    "Cannot open a window: there is no display; start from a desktop, or set DISPLAY or WAYLAND_DISPLAY";
constexpr const char* kNoGraphicsDriver = "install a graphics driver with OpenGL ES 2, such as Mesa";

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Without these there is nothing to connect to, and asking the library would only add the display servers' own
// complaints to the line that says what to do.
bool cannotHaveDisplay() {
    return !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("XDG_RUNTIME_DIR") && !isSet("SDL_VIDEODRIVER");
}

// Nor is there a Wayland display to try after X, and its library would complain on a line of its own.
bool canOnlyBeX() {
    return isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("XDG_RUNTIME_DIR");
}

// The displays that the environment names were tried and failed, so setting one is no advice.
std::string noDisplay() {
    std::vector<std::string> named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (isSet(variable)) named.emplace_back(std::getenv(variable));
    }
    if (named.empty()) return kNoDisplay;
    const std::string failure = named.size() == 1
                                    ? "the display " + named[0] + " cannot be opened"
                                    : "neither display " + named[0] + " nor " + named[1] + " can be opened";
    return "Cannot open a window: " + failure + "; check that the display server runs and lets you in";
}

// Some drivers end the process on their own when they find no renderer. It still exits, so it can say why last.
bool isCreatingContext = false;

void explainAnExitDuringCreation() {
    if (isCreatingContext) log("Cannot open a window (the graphics driver ended the game); %s", kNoGraphicsDriver);
}

void requestGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// Graphics drivers lose their tables when they are unloaded with a window, and are slow to load again.
void keepLibrariesLoaded() {
    using Names = std::vector<std::string>;
    const auto collect = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<Names*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    Names names;
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (options.mode == DisplayMode::Window && cannotHaveDisplay()) {
        log("%s", kNoDisplay);
        return nullptr;
    }
    if (options.mode == DisplayMode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing polls the events that the library would turn signals into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Otherwise a composition longer than a short event is cut, or comes in pieces.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (options.mode == DisplayMode::Window && canOnlyBeX()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    std::unique_ptr<Window> window(hasVideo ? new Window(options.size) : nullptr);
    if (!window || (options.mode == DisplayMode::Window && hasFallenOffScreen())) {
        log("%s", noDisplay().c_str());
        return nullptr;
    }
    if (window->create(options)) return window;
    log("Cannot open a window (%s); %s", SDL_GetError(), kNoGraphicsDriver);
    return nullptr;
}

bool Window::create(const WindowOptions& options) {
    const bool onDesktop = options.mode == DisplayMode::Window;
    const Size size = onDesktop ? sizeOnDesktop(m_size) : m_size;
    const Uint32 flags = onDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    requestGles2();
    static const bool isExplained = std::atexit(explainAnExitDuringCreation) == 0;
    isCreatingContext = isExplained;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)),
                                SDL_WINDOW_OPENGL | flags);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    isCreatingContext = false;
    if (!m_context) return false;
    keepLibrariesLoaded();
    // The main loop keeps its own pace, whatever the display's.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    return true;
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Window::fitInto(Size area) const {
    const Size fitted = m_size * std::min(area.width / m_size.width, area.height / m_size.height);
    const Size size{std::max(std::round(fitted.width), 1.0f), std::max(std::round(fitted.height), 1.0f)};
    const Vec2 corner = (area - size).center();
    return {{std::floor(corner.x), std::floor(corner.y)}, size};
}

Rect Window::getViewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return fitInto({width, height});
}

Rect Window::getViewportInWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    return fitInto({width, height});
}

Vec2 Window::toScenePoint(int x, int y) const {
    const Rect viewport = getViewportInWindow();
    const Vec2 inViewport = Vec2(x + 0.5f, y + 0.5f) - viewport.origin;
    return {inViewport.x * m_size.width / viewport.size.width,
            m_size.height * (1 - inViewport.y / viewport.size.height)};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

void Window::pollEvents() {
    followTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event);
        followTextInput();
    }
}

void Window::handle(const SDL_Event& event) {
    Director* director = Director::getInstance();
    TouchDispatcher* touches = director->getTouchDispatcher();
    TextInput* typing = director->getTextInput();
    switch (event.type) {
        case SDL_QUIT: director->end(); break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN: {
            const Vec2 point = toScenePoint(event.button.x, event.button.y);
            // Nodes reach into the bars beside the scene, where they cannot be seen.
            const bool onScene = Rect(Vec2(), m_size).containsPoint(point);
            if (event.button.button == SDL_BUTTON_LEFT && onScene) touches->dispatch(TouchPhase::Began, point);
            break;
        }
        case SDL_MOUSEMOTION: touches->dispatch(TouchPhase::Moved, toScenePoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touches->dispatch(TouchPhase::Ended, toScenePoint(event.button.x, event.button.y));
            break;
        case SDL_TEXTEDITING: compose(event.edit.text, event.edit.start); break;
        case SDL_TEXTEDITING_EXT:
            compose(event.editExt.text ? event.editExt.text : "", event.editExt.start);
            SDL_free(event.editExt.text);
            break;
        case SDL_TEXTINPUT:
            // A commit ends the composition, whether or not the input method says so.
            if (std::exchange(m_composing, false)) typing->compose({}, 0);
            typing->type(event.text.text);
            break;
        case SDL_KEYDOWN:
            // While the input method composes, these keys are its own.
            if (m_composing) break;
            if (event.key.keysym.sym == SDLK_BACKSPACE) typing->pressBackspace();
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) typing->pressReturn();
            break;
        default: break;
    }
}

void Window::handleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: m_minimized = true; [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: Director::getInstance()->getTouchDispatcher()->cancelTouch(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: m_minimized = false; break;
        default: break;
    }
}

void Window::compose(const char* text, int cursor) {
    m_composing = text[0] != '\0';
    const size_t position = cursor >= 0 ? static_cast<size_t>(cursor) : std::string::npos;
    Director::getInstance()->getTextInput()->compose(text, position);
}

void Window::followTextInput() {
    const TextInputClient* client = Director::getInstance()->getTextInput()->getClient();
    const bool isAnotherClient = std::exchange(m_client, client) != client;
    if (!client) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        m_composing = false;
        return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    // What was composed for one field is not typed into another.
    if (isAnotherClient && std::exchange(m_composing, false)) SDL_ClearComposition();

    const Rect viewport = getViewportInWindow();
    const float scale = viewport.size.height / m_size.height;
    const Rect field = client->getInputRect();
    const Rect inWindow{viewport.origin + Vec2(field.getMinX(), m_size.height - field.getMaxY()) * scale,
                        field.size * scale};
    if (std::exchange(m_inputRect, inWindow) == inWindow) return;
    const SDL_Rect rect{static_cast<int>(inWindow.origin.x), static_cast<int>(inWindow.origin.y),
                        static_cast<int>(inWindow.size.width), static_cast<int>(inWindow.size.height)};
    SDL_SetTextInputRect(&rect);
}

}  // namespace stage
