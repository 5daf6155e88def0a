// Writes one flat, compact JSON object: `JsonObject().put("acc", account).put("swV", 1).finish()`.
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>
#include <string>

class JsonObject {
public:
    JsonObject() { m_writer.StartObject(); }

    JsonObject& put(const char* key, int64_t number) {
        m_writer.Key(key);
        m_writer.Int64(number);
        return *this;
    }
    JsonObject& put(const char* key, const std::string& text) {
        m_writer.Key(key);
        m_writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        return *this;
    }
    std::string finish() {
        m_writer.EndObject();
        return m_buffer.GetString();
    }

private:
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};
