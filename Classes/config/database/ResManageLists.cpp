/*
 * Turns lists of numbers and texts into JSON array text and back. The ResManage overloads only
 * pick the list type; encode and decode do the work through writeJson and readJson overloads,
 * which call themselves again for a list inside a list. Encoding returns 0, while decoding returns
 * 1 and leaves an empty list when the text does not parse or an element has the wrong type. Pairs
 * travel as one flat array of numbers.
 */
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "config/database/ResManage.h"

using tables::Numbers;
using tables::Texts;

namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void writeJson(JsonWriter& writer, uint32_t number) {
    writer.Uint(number);
}

void writeJson(JsonWriter& writer, const std::string& text) {
    writer.String(text.c_str());
}

template <class Element>
void writeJson(JsonWriter& writer, const std::vector<Element>& list) {
    writer.StartArray();
    for (const Element& element : list) writeJson(writer, element);
    writer.EndArray();
}

bool readJson(const rapidjson::Value& json, uint32_t& number) {
    // Negative integers are accepted and wrap: -1 passes IsInt and becomes 4294967295. A fraction
    // such as 1.5, or 4294967296, passes neither test and makes the whole list fail.
    if (!json.IsUint() && !json.IsInt()) return false;
    number = static_cast<uint32_t>(json.GetInt64());
    return true;
}

bool readJson(const rapidjson::Value& json, std::string& text) {
    if (json.IsString()) text = json.GetString();
    return json.IsString();
}

template <class Element>
bool readJson(const rapidjson::Value& json, std::vector<Element>& list) {
    if (!json.IsArray()) return false;
    for (const rapidjson::Value& element : json.GetArray()) {
        if (!readJson(element, list.emplace_back())) return false;
    }
    return true;
}

template <class List>
int encode(const List& list, std::string& text) {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writeJson(writer, list);
    text = buffer.GetString();
    return 0;
}

// Lists are read by position, so skipping a bad element would give those after it another meaning.
template <class List>
int decode(const std::string& text, List& list) {
    list.clear();
    rapidjson::Document json;
    // The iterative parser keeps its state off the call stack, so deeply nested text cannot
    // exhaust it.
    json.Parse<rapidjson::kParseIterativeFlag>(text.c_str());
    if (!json.HasParseError() && readJson(json, list)) return 0;
    list.clear();
    return 1;
}

}  // namespace

int ResManage::getArrayString(const Numbers& list, std::string& text) {
    return encode(list, text);
}

int ResManage::getArrayString(const Texts& list, std::string& text) {
    return encode(list, text);
}

int ResManage::getArrayString(const std::vector<Numbers>& list, std::string& text) {
    return encode(list, text);
}

int ResManage::getArrayString(const NumberPairs& list, std::string& text) {
    Numbers flat;
    for (const auto& [first, second] : list) flat.insert(flat.end(), {first, second});
    return encode(flat, text);
}

int ResManage::getArrayList(const std::string& text, Numbers& list) {
    return decode(text, list);
}

int ResManage::getArrayList(const std::string& text, Texts& list) {
    return decode(text, list);
}

int ResManage::getArrayList(const std::string& text, std::vector<Numbers>& list) {
    return decode(text, list);
}

int ResManage::getArrayList(const std::string& text, NumberPairs& list) {
    Numbers flat;
    const int result = decode(text, flat);
    list.clear();
    // Writing i + 1 < size, not i < size - 1, keeps an empty list from underflowing. [5,6,7] gives
    // the one pair (5,6): the unpaired 7 is dropped and the result is still 0.
    for (size_t i = 0; i + 1 < flat.size(); i += 2) list.emplace_back(flat[i], flat[i + 1]);
    return result;
}
