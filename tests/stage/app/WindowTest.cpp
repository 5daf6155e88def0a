/*
 * Feeds a window with SDL events as an input method would send them and checks what two edit boxes
 * hold, show and underline. A focused field receives editing text, which is shown but not yet part
 * of its text, until a commit types it or an empty editing cancels it. Events are pushed and
 * polled in one go, so their effect can be checked straight after a helper returns.
 */
#include <SDL.h>

#include "stage/app/Window.h"
#include "stage/input/TextInput.h"
#include "stage/render/Image.h"
#include "stage/text/Label.h"
#include "stage/widget/EditBox.h"
#include "tests/support/RunningScene.h"

using namespace stage;

namespace {

constexpr Size kScreen{200, 100};
constexpr Vec2 kUpper{100, 75};
constexpr Vec2 kLower{100, 25};

// Edit boxes in an off-screen window, fed with the events that an input method sends.
class Composing : public RunningScene {
protected:
    Composing() : RunningScene({DisplayMode::Offscreen, kScreen}) {
        upper = box(kUpper);
        lower = box(kLower);
        director->captureFrame();
        window = director->getWindow();
    }

    EditBox* box(Vec2 position) {
        EditBox* result = add(EditBox::create({180, 40}, nullptr));
        result->setPosition(position);
        result->setFont("", 20);
        // The colour that isUnderlined() looks for in the captured frame.
        result->setTextColor(color::kYellow);
        return result;
    }

    // Lets the window notice the field that has the keyboard before the input method speaks.
    void focus(EditBox* field) {
        field->beginEditing();
        window->pollEvents();
    }

    void edit(const char* text, int cursor = 0) {
        SDL_Event event{};
        event.edit.type = SDL_TEXTEDITING;
        event.edit.start = cursor;
        // The event has a buffer of fixed size; this copy cuts a longer text between characters,
        // never inside one.
        SDL_utf8strlcpy(event.edit.text, text, sizeof(event.edit.text));
        push(event);
    }
    void editAtLength(const char* text, int cursor) {
        SDL_Event event{};
        event.editExt.type = SDL_TEXTEDITING_EXT;
        // An extended event carries a pointer, and by SDL's rule the receiver frees the text, so
        // it needs a copy from SDL's own allocator.
        event.editExt.text = SDL_strdup(text);
        event.editExt.start = cursor;
        push(event);
    }
    void commit(const char* text) {
        SDL_Event event{};
        event.text.type = SDL_TEXTINPUT;
        SDL_utf8strlcpy(event.text.text, text, sizeof(event.text.text));
        push(event);
    }
    void pressBackspace() {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_BACKSPACE;
        push(event);
    }
    void push(SDL_Event& event) {
        // SDL returns 1 for a queued event, 0 for a filtered one and a negative number for an
        // error.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window->pollEvents();
    }

    static Label* labelOf(EditBox* field) {
        // Takes the first label in draw order, or null if the field has none.
        for (Node* node : field->listInDrawOrder()) {
            if (auto* label = dynamic_cast<Label*>(node)) return label;
        }
        return nullptr;
    }
    static std::string shown(EditBox* field) { return labelOf(field)->getShownText(); }

    // Whether some row of the frame is of one colour all the way under the given part of the field's text.
    bool isUnderlined(EditBox* field, int firstLetter, int lastLetter) {
        const Image frame = director->captureFrame().value();
        const Label* label = labelOf(field);
        const auto& letters = label->getTextLayout().letters;
        // One pixel further in, since the letter's edge may cover its first column only in part.
        const int left = static_cast<int>(label->convertToWorldSpace(letters.at(firstLetter).cell.origin).x) + 1;
        const int right = static_cast<int>(label->convertToWorldSpace({letters.at(lastLetter).cell.getMaxX(), 0}).x);
        const Rect box = field->getWorldBoundingBox();
        for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y) {
            int lit = 0;
            for (int x = left; x < right; ++x) {
                // World heights count from the bottom and image rows from the top: at a height of
                // 100, y = 0 is row 99.
                lit += frame.getPixel(x, static_cast<int>(kScreen.height) - 1 - y).rgb() == color::kYellow;
            }
            // Letters leave gaps in a row, so a row lit over the full width is taken for the
            // underline.
            if (lit == right - left) return true;
        }
        return false;
    }

    EditBox* upper = nullptr;
    EditBox* lower = nullptr;
    Window* window = nullptr;
};

}  // namespace

TEST_F(Composing, ShowsTheEditingUnderlinedAndTypesOnlyTheCommit) {
    focus(lower);
    commit("a");
    edit("ni", 2);
    EXPECT_EQ(lower->getText(), "a");
    EXPECT_EQ(shown(lower), "ani");
    // In "ani" the letters 1 and 2 are still being composed; letter 0 is typed already and stays
    // plain.
    EXPECT_TRUE(isUnderlined(lower, 1, 2));
    EXPECT_FALSE(isUnderlined(lower, 0, 0));

    // Until the commit, the keys are the input method's own.
    pressBackspace();
    EXPECT_EQ(lower->getText(), "a");
    commit("你");
    EXPECT_EQ(lower->getText(), "a你");
    EXPECT_EQ(shown(lower), "a你");
    EXPECT_FALSE(isUnderlined(lower, 1, 1));
    // With nothing being composed the key belongs to the field again, and it removes the whole
    // character, not one of its three bytes.
    pressBackspace();
    EXPECT_EQ(lower->getText(), "a");
}

TEST_F(Composing, EndsWhenCancelledAndStaysWithItsField) {
    focus(lower);
    edit("zhong");
    // An empty editing event is how the input method reports a cancel.
    edit("");
    EXPECT_EQ(lower->getComposition(), "");
    EXPECT_EQ(shown(lower), "");

    upper->setText("x");
    edit("wen");
    // Moving the focus in the middle of a composition drops it; it must not pass to the other
    // field.
    focus(upper);
    EXPECT_EQ(lower->getComposition(), "");
    EXPECT_EQ(upper->getComposition(), "");
    // Deletes the "x", which shows that no leftover composition still claims the key.
    pressBackspace();
    EXPECT_EQ(upper->getText(), "");
}

TEST_F(Composing, ALongCompositionArrivesWhole) {
    // Twelve characters of three bytes make 36, more than the 32 bytes that an ordinary editing
    // event holds.
    const std::string phrase = "中华人民共和国万岁万万岁";
    focus(lower);
    editAtLength(phrase.c_str(), 3);
    EXPECT_EQ(lower->getComposition(), phrase);
    edit("");
    EXPECT_EQ(lower->getComposition(), "");
}
