// Runs the show: keeps the stack of scenes, the window and the input, and advances them frame by frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "stage/app/WindowOptions.h"
#include "stage/base/RefPtr.h"
#include "stage/base/RefVector.h"

namespace stage {

class Image;
class Renderer;
class Scene;
class Scheduler;
class TextInput;
class TextureCache;
class TouchDispatcher;
class Window;

// Usable without open(): it then has 720 by 1280 points and draws nothing, which is all that a logic test needs.
class Director {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    static Director* getInstance();

    // False when the window cannot be had; the log says why.
    bool open(const WindowOptions& options);
    // Cleans up and releases every scene, listener, posted task, texture and font, and closes the window. The
    // director is then as new, but for the handler of missing pictures.
    void shutdown();
    Size getWinSize() const { return m_options.size; }

    // The stack changes at once; its top starts running with the next frame. A scene is cleaned up when it has left
    // the stack altogether, and popping the last one ends the program.
    void runWithScene(Scene* scene) { pushScene(scene); }
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return m_runningScene; }
    int getSceneCount() const;

    // Asks the main loop to end after this frame.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    // While the animation is stopped, step() does nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }

    // One frame: scene change, posted tasks, actions, updates, timers, layout, drawing, the autorelease pool.
    // The game cannot tell whether a frame was drawn.
    void step(float dt = kFrameTime, bool draw = false);
    // Undrawn frames of kFrameTime, as many as come nearest to the time.
    void advance(float seconds);
    uint64_t getTotalFrames() const { return m_totalFrames; }

    // These draw the running scene as it is now; no time passes. They fail in DisplayMode::None.
    std::optional<Image> captureFrame();
    bool saveScreenshot(const std::string& pngPath);

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher.get(); }
    TextInput* getTextInput() const { return m_textInput.get(); }
    TextureCache* getTextureCache() const { return m_textureCache.get(); }
    // Null until there is something to draw on.
    Window* getWindow() const { return m_window.get(); }
    Renderer* getRenderer() const { return m_renderer.get(); }

private:
    Director();
    ~Director();

    void leaveStack();
    void applySceneChange();
    bool openWindow();
    void closeWindow();
    bool drawScene();

    WindowOptions m_options{DisplayMode::None};
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<TouchDispatcher> m_touchDispatcher;
    std::unique_ptr<TextInput> m_textInput;
    std::unique_ptr<TextureCache> m_textureCache;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<Renderer> m_renderer;

    RefVector<Scene> m_scenes;
    RefVector<Scene> m_leftScenes;
    RefPtr<Scene> m_runningScene;
    uint64_t m_totalFrames = 0;
    bool m_animating = true;
    bool m_ended = false;
};

}  // namespace stage
