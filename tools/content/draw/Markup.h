// The element tree of a template. The syntax is XML's, except that attribute values may hold '<' and '&'.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct Attribute {
    std::string name;
    std::string value;
};

/// An element, or a run of text when the name is empty.
struct Element {
    std::string name;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    const std::string* attribute(std::string_view wanted) const;
};

/// The document's one root element; comments are dropped.
std::optional<Element> parseMarkup(std::string_view source, std::string& error);

}  // namespace content
