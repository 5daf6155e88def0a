#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/Geometry.h"
#include "tools/drive/Script.h"

namespace stage {
class Node;
}

namespace drive {

// Something on screen that a step names: a point, a text, a picture or a class of node, and which of several.
class Target {
public:
    explicit Target(Arguments& arguments);

    // The nodes on show that fit, in drawing order.
    std::vector<stage::Node*> matches() const;
    // Where to touch; nothing while it is not on show.
    std::optional<stage::Vec2> locate() const;
    const std::string& name() const { return m_word.text; }

private:
    explicit Target(Word word);
    bool fits(const stage::Node& node) const;
    stage::Node* choose() const;

    Word m_word;
    std::optional<stage::Vec2> m_point;
    std::unique_ptr<Target> m_within;
    std::unique_ptr<Target> m_near;
    size_t m_nth = 0;  // from 1; 0 for the frontmost
};

// Whether a label holds a text target, anywhere, but so that a figure at either end of the text stands whole: "5" is
// not in "4150", nor "2/3" in "2/30".
bool showsText(const std::string& label, const std::string& text);
// "X,Y"
std::optional<stage::Vec2> parsePoint(const Word& word);
// Without its namespace.
const std::string& classOf(const stage::Node& node);
stage::Vec2 centreOf(const stage::Node& node);
// Visible, not transparent, and with its centre on screen and unclipped.
bool isOnShow(const stage::Node& node);
std::vector<stage::Node*> nodesOfRunningScene();
// The visible nodes of the running scene, a line each.
std::string describeScene();

}  // namespace drive
