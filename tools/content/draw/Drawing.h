// Expands templates into one plain SVG document. docs/content.md describes the language.
#pragma once

#include "tools/content/draw/ArtLibrary.h"
#include "tools/content/draw/Expression.h"

namespace content {

struct Variable {
    std::string name;
    Value value;
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

class Drawing : public Environment {
public:
    /// `globals` are seen by every template: the member of the family and the frame that are being drawn.
    Drawing(ArtLibrary& library, std::vector<Variable> globals);

    /// The size that a template chooses for itself.
    PictureSize naturalSize(const Element& layer);
    /// Draws template calls over one another.
    std::string document(const std::vector<Element>& layers, PictureSize size);
    /// The first thing that went wrong; empty when nothing did.
    const std::string& error() const { return m_error; }

    Value variable(std::string_view name) override;
    Value call(std::string_view name, const std::vector<Value>& arguments) override;
    void fail(const std::string& message) override;

    ArtLibrary& library() { return m_library; }
    /// Puts an element among the document's definitions, once, and returns its id.
    std::string define(std::string_view tag, const std::string& attributes, const std::string& children);

private:
    struct Scope {
        std::string templateName;
        std::vector<Variable> variables;
    };

    std::string expand(const std::vector<Element>& elements);
    std::string expandShape(const Element& shape);
    std::string expandLoop(const Element& loop);
    std::string expandCall(const Element& call);
    const Element* enterTemplate(const Element& call);
    std::string placement(double outerWidth, double outerHeight);
    const Value* local(std::string_view name) const;
    double localNumber(std::string_view name, double fallback);
    void set(std::string name, Value value);

    ArtLibrary& m_library;
    std::vector<Variable> m_globals;
    std::vector<Scope> m_scopes;
    std::map<std::string, std::string> m_definitionIds;
    std::string m_definitions;
    std::string m_error;
    int m_callCount = 0;
};

}  // namespace content
