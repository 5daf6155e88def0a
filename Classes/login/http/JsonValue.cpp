#include "login/http/JsonValue.h"

#include <rapidjson/document.h>

bool JsonValue::isArray() const {
    return m_value && m_value->IsArray();
}

JsonValue JsonValue::member(const char* key) const {
    if (!m_value || !m_value->IsObject()) return JsonValue(nullptr);
    const auto found = m_value->FindMember(key);
    return JsonValue(found == m_value->MemberEnd() ? nullptr : &found->value);
}

std::optional<uint32_t> JsonValue::number(const char* key) const {
    const rapidjson::Value* value = member(key).m_value;
    if (!value || !(value->IsInt() || value->IsUint())) return std::nullopt;
    return static_cast<uint32_t>(value->GetInt64());
}

std::optional<std::string> JsonValue::text(const char* key) const {
    const rapidjson::Value* value = member(key).m_value;
    if (!value || !value->IsString()) return std::nullopt;
    return std::string(value->GetString(), value->GetStringLength());
}

std::vector<JsonValue> JsonValue::elements() const {
    std::vector<JsonValue> views;
    if (!isArray()) return views;
    for (const rapidjson::Value& element : m_value->GetArray()) views.emplace_back(&element);
    return views;
}
