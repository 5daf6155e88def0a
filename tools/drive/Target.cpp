/*
 * Finds the nodes of the running scene that a step's words mean, and the point at which to touch
 * them. A Target is parsed from the step's Arguments, and holds further Targets for its "in" and
 * "near" parts. locate() answers with a given point at once; otherwise choose() takes the nodes
 * from matches(), which filters the scene in drawing order, and settles on one of them. The scene
 * is searched anew at each call, so no node is kept between frames.
 */
#include "tools/drive/Target.h"

#include <cxxabi.h>
#include <fnmatch.h>

#include <cmath>

#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "stage/scene/Scene.h"
#include "stage/widget/Widget.h"
#include "tools/drive/Failure.h"

namespace drive {

using namespace stage;

namespace {

// Centres this close in height count as one row.
constexpr float kRowTolerance = 20;

// A star at the end stands in for the rest of the name, file ending included.
bool isPictureName(const std::string& text) {
    return text.ends_with(".png") || text.ends_with(".jpg") || text.ends_with('*');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits, perhaps after a sign.
bool isNumber(const std::string& text) {
    const size_t sign = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    return text.size() > sign && std::all_of(text.begin() + sign, text.end(), isDigit);
}

// The character at a place of the text, or none outside it, where a place before the first wraps round.
char charAt(const std::string& text, size_t at) {
    return at < text.size() ? text[at] : '\0';
}

// A figure goes on from `next` with a digit there, or with a decimal point there and a digit at `beyond`.
bool figureGoesOn(const std::string& text, size_t next, size_t beyond) {
    return isDigit(charAt(text, next)) || (charAt(text, next) == '.' && isDigit(charAt(text, beyond)));
}

// A figure that begins or ends the text stands whole where no digit goes on beyond it, nor a decimal point between
// digits, nor a minus before one that has no sign of its own.
bool holdsWholeFigures(const std::string& label, const std::string& text) {
    // The text must not be empty here, which showsText sees to before it calls.
    const bool isUnsigned = isDigit(text.front());
    const bool beginsWithFigure = isUnsigned || (text.size() > 1 && text.find_first_of("+-") == 0 && isDigit(text[1]));
    const bool endsWithFigure = isDigit(text.back());
    // One bad place does not rule out a later one. Looking for "5" in "1.5 / 5", the hit at 2
    // fails, as a point and a digit stand before it, but the hit at 6 follows a space and ends the
    // label, so it counts.
    for (size_t at = label.find(text); at != std::string::npos; at = label.find(text, at + 1)) {
        const size_t end = at + text.size();
        const bool startsWhole = !beginsWithFigure || (!figureGoesOn(label, at - 1, at - 2) &&
                                                       !(isUnsigned && charAt(label, at - 1) == '-'));
        const bool endsWhole = !endsWithFigure || !figureGoesOn(label, end, end + 1);
        if (startsWhole && endsWhole) return true;
    }
    return false;
}

// A node counts as below itself, so "in" can also find the very node that it names.
bool isBelow(const Node* node, const std::vector<Node*>& ancestors) {
    for (; node; node = node->getParent()) {
        if (std::ranges::count(ancestors, node) > 0) return true;
    }
    return false;
}

void sortInReadingOrder(std::vector<Node*>& nodes) {
    std::ranges::stable_sort(nodes, std::greater(), [](const Node* node) { return centreOf(*node).y; });
    for (auto row = nodes.begin(); row != nodes.end();) {
        // A row is measured from its highest centre, not from neighbour to neighbour. With centres
        // at 100, 85 and 75 the limit is 80, so the first two share a row and 75 begins the next.
        // The highest node is within its own limit, so each pass moves on by at least one.
        const float lowest = centreOf(**row).y - kRowTolerance;
        const auto end = std::find_if(row, nodes.end(), [&](const Node* node) { return centreOf(*node).y < lowest; });
        std::ranges::stable_sort(row, end, {}, [](const Node* node) { return centreOf(*node).x; });
        row = end;
    }
}

void describe(const Node& node, int depth, std::string& out) {
    // A hidden node takes everything below it out of the listing too.
    if (!node.isVisible()) return;
    const Rect box = node.getWorldBoundingBox();
    const Vec2 centre = centreOf(node);
    out += format("%*s%s %.0f,%.0f %.0fx%.0f", depth, "", classOf(node).c_str(), centre.x, centre.y, box.size.width,
                  box.size.height);
    if (const auto text = node.getShownText(); !text.empty()) out += " \"" + text + "\"";
    if (const auto picture = node.getShownPicture(); !picture.empty()) out += " " + picture;
    if (node.getTag() != Node::kNoTag) out += format(" tag=%d", node.getTag());
    if (const auto* widget = dynamic_cast<const Widget*>(&node); widget && widget->acceptsTouches()) out += " touch";
    out += '\n';
    for (const Node* part : node.getParts()) describe(*part, depth + 1, out);
    for (const Node* child : node.getChildren()) {
        // A scrolling view's children belong to its container, which is among its parts.
        if (child->getParent() == &node) describe(*child, depth + 1, out);
    }
}

}  // namespace

// The point is parsed from m_word, not from the moved-from parameter, and this relies on m_word
// being declared before m_point.
Target::Target(Word word) : m_word(std::move(word)), m_point(parsePoint(m_word)) {
    if (!m_point && !m_word.quoted && !name().starts_with('@') && !isPictureName(name())) {
        throw Failure(name() + " is no point, \"text\", picture or @Class");
    }
}

// Takes qualifiers until a word is none, and leaves that word for the caller. A "near" reads a
// whole target of its own, so what follows it belongs to the anchor: in "OK" near "Sound" nth 2,
// it is the second "Sound" that is meant. "in" takes a single word.
Target::Target(Arguments& arguments) : Target(arguments.take()) {
    while (true) {
        if (arguments.accept("in")) {
            // The constructor from a Word is private, out of reach of std::make_unique.
            m_within.reset(new Target(arguments.take()));
        } else if (arguments.accept("nth")) {
            m_nth = static_cast<size_t>(arguments.takeNumber());
        } else if (arguments.accept("near")) {
            m_near = std::make_unique<Target>(arguments);
        } else {
            return;
        }
    }
}

bool Target::fits(const Node& node) const {
    if (m_word.quoted) return showsText(node.getShownText(), name()) && isOnShow(node);
    // A class need only be visible, not have its centre on screen, so a large container can still
    // serve as a scope for "in".
    if (name().starts_with('@')) return classOf(node) == name().substr(1) && node.isVisibleInTree();
    const std::string picture = node.getShownPicture();
    // The slash put before both sides makes the name match from the start of a path part: ok.png
    // fits ui/ok.png but not ui/book.png.
    return !picture.empty() && fnmatch(("*/" + name()).c_str(), ("/" + picture).c_str(), 0) == 0 && isOnShow(node);
}

std::vector<Node*> Target::matches() const {
    std::vector<Node*> nodes = nodesOfRunningScene();
    std::erase_if(nodes, [&](const Node* node) { return !fits(*node); });
    if (m_within) {
        const auto scopes = m_within->matches();
        std::erase_if(nodes, [&](const Node* node) { return !isBelow(node, scopes); });
    }
    // A whole text is meant rather than a longer one that contains it.
    const auto isWholeText = [&](const Node* node) { return node->getShownText() == name(); };
    // This comes after the scope is applied, so a whole text elsewhere on screen does not push out
    // a longer one inside it.
    if (m_word.quoted && std::ranges::any_of(nodes, isWholeText)) std::erase_if(nodes, std::not_fn(isWholeText));
    return nodes;
}

Node* Target::choose() const {
    std::vector<Node*> nodes = matches();
    if (nodes.empty() || m_nth > nodes.size()) return nullptr;
    if (m_near) {
        const Node* anchorNode = m_near->m_point ? nullptr : m_near->choose();
        // Without its anchor a "near" target is not found at all, rather than falling back to some
        // other match.
        if (!m_near->m_point && !anchorNode) return nullptr;
        const Vec2 anchor = anchorNode ? centreOf(*anchorNode) : *m_near->m_point;
        // Things that belong together usually share a row, so height counts for much more.
        const auto distance = [&](const Node* node) {
            const Vec2 offset = centreOf(*node) - anchor;
            // A node 30 to the side in the same row is at distance 30, while one 10 straight above
            // is at 50 and loses.
            return std::hypot(offset.x, 5 * offset.y);
        };
        if (!isNumber(name()) || !m_word.quoted) return std::ranges::min(nodes, {}, distance);
        // A figure beside something is the label beside it, lest the same figure elsewhere pass for another one there.
        const std::vector<Node*> scopes = m_within ? m_within->matches() : std::vector<Node*>();
        std::vector<Node*> labels = nodesOfRunningScene();
        // The anchor is at distance 0 from itself and would beat each neighbour, so it stays out
        // unless it fits the figure too.
        std::erase_if(labels, [&](const Node* node) {
            return node->getShownText().empty() || !isOnShow(*node) || (node == anchorNode && !fits(*node)) ||
                   (m_within && !isBelow(node, scopes));
        });
        // There is a label to choose from: each node in `nodes` shows the figure, is on show and
        // lies in the scope, so it passes this filter as well.
        Node* beside = std::ranges::min(labels, {}, distance);
        // With "5" near "Level", a nearest label of "4" gives nothing, even if a "5" stands
        // further off.
        return fits(*beside) ? beside : nullptr;
    }
    if (m_nth == 0) return nodes.back();
    sortInReadingOrder(nodes);
    return nodes[m_nth - 1];
}

std::optional<Vec2> Target::locate() const {
    if (m_point) return m_point;
    const Node* node = choose();
    return node ? std::optional(centreOf(*node)) : std::nullopt;
}

bool showsText(const std::string& label, const std::string& text) {
    return text.empty() || holdsWholeFigures(label, text);
}

std::optional<Vec2> parsePoint(const Word& word) {
    Vec2 point;
    char rest = 0;
    // The %c catches anything left over: "10,20" converts two items, "10,20x" three, and only
    // exactly two make a point.
    if (word.quoted || std::sscanf(word.text.c_str(), "%f,%f%c", &point.x, &point.y, &rest) != 2) return std::nullopt;
    return point;
}

const std::string& classOf(const Node& node) {
    static std::map<const char*, std::string> names;
    // Entries of a std::map stay where they are as others are added, so the returned reference
    // remains valid.
    std::string& name = names[typeid(node).name()];
    if (name.empty()) {
        char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
        name = readable;
        // __cxa_demangle allocates its result with malloc and leaves it to the caller to free.
        std::free(readable);
        if (const size_t scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    }
    return name;
}

Vec2 centreOf(const Node& node) {
    const Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

bool isOnShow(const Node& node) {
    if (!node.isVisibleInTree() || node.getDisplayedOpacity() == 0) return false;
    const Vec2 centre = centreOf(node);
    const Size screen = Director::getInstance()->getWinSize();
    return centre.x >= 0 && centre.y >= 0 && centre.x <= screen.width && centre.y <= screen.height &&
           !node.isClippedAt(centre);
}

std::vector<Node*> nodesOfRunningScene() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // Between scenes the list is empty, so a target is simply not found yet.
    return scene ? scene->listInDrawOrder() : std::vector<Node*>();
}

std::string describeScene() {
    std::string out;
    if (const Scene* scene = Director::getInstance()->getRunningScene()) describe(*scene, 0, out);
    return out;
}

}  // namespace drive
