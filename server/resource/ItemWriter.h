// Writes the fields of a configuration record in the forms of the resource server's record stream.
#pragma once

#include <array>
#include <string>

#include "config/pool/BaseRes.h"
#include "server/wire/WireWriter.h"

namespace server {

class ItemWriter : public WireWriter {
public:
    // Each by its type: a number or enumeration as a word, a text, an array without a count, a list with one.
    template <class... Fields>
    void put(const Fields&... fields) {
        (putField(fields), ...);
    }

    // One count, then an element of every list in turn. The first list gives the count; a shorter one is filled with 0.
    template <class... Lists>
    void sideBySide(const IdList& first, const Lists&... others) {
        u32(static_cast<uint32_t>(first.size()));
        for (size_t i = 0; i < first.size(); ++i) put(first[i], entryAt(others, i)...);
    }

private:
    void putField(uint32_t number) { u32(number); }
    void putField(const std::string& text) { string(text); }

    template <class Element, size_t N>
    void putField(const std::array<Element, N>& elements) {
        for (const Element& element : elements) putField(element);
    }

    template <class Element>
    void putField(const std::vector<Element>& elements) {
        list(elements, [this](const Element& element) { putField(element); });
    }
};

}  // namespace server
