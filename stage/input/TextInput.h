// Routes typing to the one text field that has the keyboard.
#pragma once

#include <cstddef>
#include <string>

#include "stage/base/Geometry.h"

namespace stage {

// A client that is also a node is kept alive, with its ancestors, during each call.
class TextInputClient {
public:
    // Gives the keyboard up, without a call to onKeyboardDetached.
    virtual ~TextInputClient();

    // UTF-8, without control characters.
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    // What the input method has composed and not yet committed, with its cursor in characters. It comes again with
    // each change, an empty text ends it, and a commit arrives through insertText.
    virtual void setComposition(const std::string& /*text*/, size_t /*cursor*/) {}
    // By default gives the keyboard up.
    virtual void onReturnKey();
    virtual void onKeyboardAttached() {}
    virtual void onKeyboardDetached() {}
    // Where the input method shows its candidates, in window points. By default a node's own rectangle.
    virtual Rect getInputRect() const;
};

class TextInput {
public:
    // Detaches the earlier client first.
    void attach(TextInputClient* client);
    // Does nothing unless the client has the keyboard.
    void detach(TextInputClient* client);
    TextInputClient* getClient() const { return m_client; }

    // The way in for the keyboard and for tests alike. In typed text '\n' is the return key and '\b' the backspace.
    void type(const std::string& text);
    void pressBackspace();
    void pressReturn();
    // Control characters are dropped; a cursor past the end stands at the end.
    void compose(const std::string& text, size_t cursor);

private:
    friend class TextInputClient;

    TextInputClient* m_client = nullptr;
};

}  // namespace stage
