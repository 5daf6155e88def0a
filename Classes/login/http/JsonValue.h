// A checked view of a value in a parsed JSON document: a member of the wrong type counts as missing.
#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class JsonValue {
public:
    // Null stands for a missing value. The document must outlive the view.
    explicit JsonValue(const rapidjson::Value* value) : m_value(value) {}

    bool exists() const { return m_value != nullptr; }
    bool isArray() const;

    JsonValue member(const char* key) const;
    // A negative number keeps its 32 bits.
    std::optional<uint32_t> number(const char* key) const;
    std::optional<std::string> text(const char* key) const;
    // Empty for anything but an array.
    std::vector<JsonValue> elements() const;

private:
    const rapidjson::Value* m_value;
};
