/*
 * Keeps the stack of scenes apart from the scene that is running. Pushing, popping and replacing
 * edit just the stack and note which scenes left it; applySceneChange(), called at the start of a
 * step and by shutdown(), then brings the running scene into line. This way a scene is not torn
 * down in the middle of its own callback. The window and renderer are opened together and dropped
 * together, either by open() or by the first drawing that needs them.
 */
#include "stage/app/Director.h"

#include <cmath>
#include <utility>

#include "stage/action/Scheduler.h"
#include "stage/app/MainThread.h"
#include "stage/app/Window.h"
#include "stage/input/TextInput.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/service/HttpClient.h"
#include "stage/text/Font.h"

namespace stage {

Director* Director::getInstance() {
    // Never destroyed, so that nodes which outlive main() can still reach it; shutdown() frees what it holds.
    static Director* const instance = new Director();
    return instance;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_touchDispatcher(std::make_unique<TouchDispatcher>()),
      m_textInput(std::make_unique<TextInput>()),
      m_textureCache(std::make_unique<TextureCache>()) {}

// Defined here because the header only declares the types that the unique_ptr members delete.
Director::~Director() = default;

bool Director::open(const WindowOptions& options) {
    closeWindow();
    m_options = options;
    // Modes other than Window succeed without opening anything; drawScene() opens what it needs
    // later.
    return options.mode != DisplayMode::Window || openWindow();
}

bool Director::openWindow() {
    m_window = Window::open(m_options);
    if (m_window) {
        m_renderer = std::make_unique<Renderer>();
    } else {
        // Keeps drawScene() from trying to open the window again each frame.
        m_options.mode = DisplayMode::None;
    }
    return m_window != nullptr;
}

void Director::closeWindow() {
    // The renderer goes before the window that it draws to.
    m_renderer.reset();
    Texture::forgetContext();
    m_window.reset();
}

void Director::shutdown() {
    m_textInput->detach(m_textInput->getClient());
    while (!m_scenes.empty()) leaveStack();
    // With the stack empty, this exits the running scene and cleans up those that left. It comes
    // before the discarding and clearing below, so that tasks posted and objects released during
    // the cleanup are caught too.
    applySceneChange();
    m_touchDispatcher->reset();
    MainThread::discardPosted();
    drainAutoreleasePool();
    m_textureCache->clear();
    Font::clearCache();
    closeWindow();

    m_options = {DisplayMode::None};
    m_totalFrames = 0;
    m_animating = true;
    m_ended = false;
}

void Director::pushScene(Scene* scene) {
    if (scene) m_scenes.push_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    leaveStack();
    pushScene(scene);
}

void Director::popScene() {
    leaveStack();
    // The scene itself goes later, with the next step or in shutdown().
    if (m_scenes.empty()) end();
}

int Director::getSceneCount() const {
    return static_cast<int>(m_scenes.size());
}

void Director::leaveStack() {
    if (m_scenes.empty()) return;
    m_leftScenes.push_back(m_scenes.back());
    m_scenes.pop_back();
}

void Director::applySceneChange() {
    // Null when the stack is empty.
    const RefPtr<Scene> next = m_scenes.back();
    const bool changes = next != m_runningScene;
    if (changes && m_runningScene) m_runningScene->exitScene();
    // The list is emptied before the loop, so scenes that leave during a cleanup are kept for the
    // next change. A scene that is still in the stack, because it was pushed twice or pushed
    // again, is not cleaned up.
    for (Scene* scene : std::exchange(m_leftScenes, {})) {
        if (!m_scenes.contains(scene)) scene->cleanup();
    }
    if (!changes) return;

    m_runningScene = next;
    // Comes after the old scene is let go, so that its pictures can be freed, and before the new
    // one enters and may load more.
    m_textureCache->removeUnused();
    if (next) next->enterScene();
}

void Director::step(float dt, bool draw) {
    if (!m_animating) return;
    applySceneChange();
    MainThread::runPosted();
    HttpClient::deliverReplies();
    m_scheduler->tick(dt);
    if (m_runningScene) m_runningScene->layoutTree();
    // A scene on its way out may be half torn down, so the last picture stays until the next one runs.
    if (draw && m_runningScene == m_scenes.back() && drawScene()) m_window->present();
    drainAutoreleasePool();
    ++m_totalFrames;
}

void Director::advance(float seconds) {
    // Rounds because the quotient may fall just short of a whole number: 0.1 seconds must give 6
    // frames, not 5. Zero or negative time gives none.
    for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames) step();
}

bool Director::drawScene() {
    if (m_options.mode == DisplayMode::None || (!m_window && !openWindow())) return false;
    m_renderer->beginFrame(m_options.size, m_window->getViewport());
    if (m_runningScene) m_runningScene->drawTree(*m_renderer, {}, color::kWhite);
    m_renderer->endFrame();
    return true;
}

std::optional<Image> Director::captureFrame() {
    // Twice, because text sharpens once it is drawn at the same scale again.
    if (!drawScene() || !drawScene()) return std::nullopt;
    return m_renderer->readFrame();
}

bool Director::saveScreenshot(const std::string& pngPath) {
    const std::optional<Image> image = captureFrame();
    return image && image->savePng(pngPath);
}

}  // namespace stage
