/*
 * Parses a small subset of XML into a tree of elements by recursive descent. The reader consumes
 * the source from the front, and a failed step leaves the rest where it stopped, which gives the
 * error its line number. Text and attribute values are kept as written, with no entities decoded.
 * The result must be a single root, which is moved out of a nameless holder.
 */
#include "tools/content/draw/Markup.h"

#include <algorithm>

namespace content {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

class MarkupReader {
public:
    explicit MarkupReader(std::string_view source) : m_source(source), m_rest(source) {}

    // Children also end at a closing tag, so anything left over here is one that nothing opened.
    bool readDocument(Element& document) { return readChildren(document) && m_rest.empty(); }

    long line() const { return 1 + std::count(m_source.begin(), m_source.end() - m_rest.size(), '\n'); }

private:
    /// Reads up to the parent's closing tag or the end.
    bool readChildren(Element& parent) {
        while (!m_rest.empty() && !m_rest.starts_with("</")) {
            // Comments must be tried first, as they begin like an element.
            if (accept("<!--")) {
                take(m_rest.find("-->"));
                if (!accept("-->")) return false;
            } else if (accept("<")) {
                if (!readElement(parent.children.emplace_back())) return false;
            } else if (const auto text = take(m_rest.find('<')); text.find_first_not_of(kBlanks) != text.npos) {
                // Text becomes a child without a name and keeps its outer blanks.
                parent.children.emplace_back().text = text;
            }
        }
        return true;
    }

    bool readElement(Element& element) {
        element.name = readName();
        if (element.name.empty()) return false;
        while (true) {
            take(m_rest.find_first_not_of(kBlanks));
            if (accept("/>")) return true;
            // The closing tag must match exactly, with no blanks inside it.
            if (accept(">")) return readChildren(element) && accept("</" + element.name + ">");
            Attribute& attribute = element.attributes.emplace_back();
            attribute.name = readName();
            if (!accept("=\"")) return false;
            attribute.value = take(m_rest.find('"'));
            if (!accept("\"")) return false;
        }
    }

    std::string_view readName() { return take(m_rest.find_first_of(" \t\r\n=/>")); }

    // A search that finds nothing passes npos, which takes all the rest; after an unclosed quote
    // or comment the next accept then fails.
    std::string_view take(size_t length) {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    bool accept(std::string_view text) {
        if (!m_rest.starts_with(text)) return false;
        m_rest.remove_prefix(text.size());
        return true;
    }

    std::string_view m_source;
    std::string_view m_rest;
};

}  // namespace

const std::string* Element::attribute(std::string_view wanted) const {
    // Among duplicates the first wins. The pointer holds only while the element's attributes stay
    // unchanged.
    const auto found = std::ranges::find(attributes, wanted, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::optional<Element> parseMarkup(std::string_view source, std::string& error) {
    MarkupReader reader(source);
    Element document;
    if (!reader.readDocument(document)) {
        error = "malformed markup in line " + std::to_string(reader.line());
        return std::nullopt;
    }
    if (document.children.size() != 1) {
        error = "there must be one root element";
        return std::nullopt;
    }
    return std::move(document.children.front());
}

}  // namespace content
