/*
 * Sends typed text, key presses and compositions to the client that holds the keyboard. Calls to
 * it go through notify(), which does nothing without a client and holds a client that is a node.
 * Each step reads m_client anew, because a client may give up or pass on the keyboard during a
 * call.
 */
#include "stage/input/TextInput.h"

#include <utility>

#include "stage/app/Director.h"
#include "stage/base/Utf8.h"
#include "stage/scene/Node.h"

namespace stage {
namespace {

constexpr char32_t kDelete = 0x7F;

bool isPrintable(char32_t character) {
    return character >= U' ' && character != kDelete;
}

template <class Method, class... Args>
void notify(TextInputClient* client, Method method, const Args&... args) {
    if (!client) return;
    const auto held = holdWithAncestors(dynamic_cast<Node*>(client));
    (client->*method)(args...);
}

}  // namespace

TextInputClient::~TextInputClient() {
    TextInput* input = Director::getInstance()->getTextInput();
    // Cleared directly, since the derived part is already destroyed and a virtual call would no
    // longer reach it.
    if (input->m_client == this) input->m_client = nullptr;
}

void TextInputClient::onReturnKey() {
    Director::getInstance()->getTextInput()->detach(this);
}

Rect TextInputClient::getInputRect() const {
    const auto* node = dynamic_cast<const Node*>(this);
    return node ? node->getWorldBoundingBox() : Rect();
}

void TextInput::attach(TextInputClient* client) {
    if (client == m_client) return;
    // Held before the earlier client is told, because its handler may drop the last reference to
    // the new one.
    const auto held = holdWithAncestors(dynamic_cast<Node*>(client));
    detach(m_client);
    m_client = client;
    notify(client, &TextInputClient::onKeyboardAttached);
}

void TextInput::detach(TextInputClient* client) {
    // The member is emptied before the call, so a handler that detaches again finds nothing to do.
    if (client == m_client) notify(std::exchange(m_client, nullptr), &TextInputClient::onKeyboardDetached);
}

void TextInput::type(const std::string& text) {
    std::string run;
    const auto insertRun = [&] {
        // The run is emptied as it is handed over, so nothing is inserted twice.
        if (!run.empty()) notify(m_client, &TextInputClient::insertText, std::exchange(run, {}));
    };
    for (const char32_t character : utf8::decode(text)) {
        if (isPrintable(character)) {
            run += utf8::encode(character);
            continue;
        }
        // Keeps the order of typing: "ab\ncd" inserts "ab", presses return, then inserts "cd" for
        // whoever has the keyboard by then. Other control characters are dropped but also end the
        // run.
        insertRun();
        if (character == U'\n') pressReturn();
        if (character == U'\b') pressBackspace();
    }
    insertRun();
}

void TextInput::pressBackspace() {
    notify(m_client, &TextInputClient::deleteBackward);
}

void TextInput::pressReturn() {
    notify(m_client, &TextInputClient::onReturnKey);
}

void TextInput::compose(const std::string& text, size_t cursor) {
    const std::u32string characters = utf8::decode(text);
    std::string kept;
    size_t keptBeforeCursor = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (!isPrintable(characters[i])) continue;
        kept += utf8::encode(characters[i]);
        // Dropped characters must not count: "a\tb" with the cursor at 2 becomes "ab" with the
        // cursor at 1.
        if (i < cursor) ++keptBeforeCursor;
    }
    notify(m_client, &TextInputClient::setComposition, kept, keptBeforeCursor);
}

}  // namespace stage
