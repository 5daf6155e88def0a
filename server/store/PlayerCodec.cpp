/*
 * Turns a player into JSON text and back. Each record has a describe that hands its members, by
 * name, to a visitor, and write and read both recurse through it, choosing by type at compile
 * time. Records become objects, while containers and map entries become arrays. A member that the
 * text lacks keeps its default, but one of the wrong type or range fails the whole decode.
 */
#include "server/store/PlayerCodec.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <concepts>
#include <utility>

namespace server {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
using rapidjson::Value;

// One list of members for each record serves both directions.
#define DESCRIBE(Type)                                       \
    template <class Record, class Visit>                     \
    requires std::same_as<std::remove_const_t<Record>, Type> \
    void describe(Record& record, Visit visit)
// The member's name is also its key in the store, so a renamed member finds no value in older rows
// and starts from its default.
#define FIELD(name) visit(#name, record.name)

DESCRIBE(OwnedHero) {
    FIELD(kind);
    FIELD(quality);
    FIELD(level);
    FIELD(exceed);
    FIELD(exp);
    FIELD(isProtected);
    FIELD(worn);
    FIELD(skillLevels);
    FIELD(weaponForm);
    FIELD(weaponLevel);
}

DESCRIBE(OwnedEquipment) {
    FIELD(kind);
    FIELD(level);
    FIELD(baseValue);
    FIELD(aptitude);
    FIELD(exp);
    FIELD(extras);
}

DESCRIBE(Placement) {
    FIELD(formation);
    FIELD(team);
    FIELD(bench);
}

DESCRIBE(Battle) {
    FIELD(id);
    FIELD(isOpen);
    FIELD(story);
    FIELD(section);
    FIELD(assist);
    FIELD(isAssistOffered);
    FIELD(assistLent);
    FIELD(standIn);
}

DESCRIBE(StaminaMail) {
    FIELD(sender);
    FIELD(stamina);
    FIELD(sentAt);
    FIELD(expiresAt);
}

DESCRIBE(SystemMail) {
    FIELD(title);
    FIELD(content);
    FIELD(attachment);
    FIELD(status);
    FIELD(sentAt);
    FIELD(expiresAt);
}

DESCRIBE(Today) {
    FIELD(day);
    FIELD(signedIn);
    FIELD(freeSweeps);
    FIELD(freeSpins);
    FIELD(sectionRuns);
    FIELD(gifted);
}

DESCRIBE(SignInMonth) {
    FIELD(month);
    FIELD(count);
    FIELD(claimedTiers);
}

// The order matters only for the output, since reading looks members up by name. A member that is
// not listed here is not stored.
DESCRIBE(Player) {
    FIELD(id);
    FIELD(name);
    FIELD(signature);
    FIELD(guideStep);
    FIELD(level);
    FIELD(exp);
    FIELD(vipExp);
    FIELD(friendPoints);
    FIELD(souls);
    FIELD(isResident);
    FIELD(idleMinutes);
    FIELD(seenAt);
    FIELD(loginDays);
    FIELD(loginStreak);
    FIELD(today);
    FIELD(heroes);
    FIELD(equipment);
    FIELD(lastHeroId);
    FIELD(lastEquipmentId);
    FIELD(heroFragments);
    FIELD(universalFragments);
    FIELD(equipmentFragments);
    FIELD(props);
    FIELD(staminaAt);
    FIELD(purchases);
    FIELD(giftCodes);
    FIELD(team);
    FIELD(bench);
    FIELD(placement);
    FIELD(formationLevels);
    FIELD(stars);
    FIELD(openNormalStories);
    FIELD(openExpertStories);
    FIELD(battle);
    FIELD(missionCounts);
    FIELD(claimedMissions);
    FIELD(rareSummonFreeAt);
    FIELD(praySummonFreeAt);
    FIELD(summonsToPurple);
    FIELD(signIn);
    FIELD(claimedPresents);
    FIELD(spinFreeAt);
    FIELD(hasWheelPrize);
    FIELD(wheelSlot);
    FIELD(friends);
    FIELD(applicants);
    FIELD(wasApproached);
    FIELD(offeredStrangers);
    FIELD(inviter);
    FIELD(invitees);
    FIELD(claimedInviteAwards);
    FIELD(lastMailId);
    FIELD(staminaMails);
    FIELD(systemMails);
}

#undef FIELD
#undef DESCRIBE

// Recognises a map entry by its member `second`; a record with a member of that name would be
// taken for one.
template <class T>
concept Pair = requires(T pair) {
    pair.second;
};

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

// Tells containers that can grow from fixed arrays, which have no clear.
template <class T>
concept Growable = requires(T container) {
    container.clear();
};

// Containers are arrays, and so are the pairs in a map.
template <class T>
void write(Writer& writer, const T& value) {
    // The order of the tests counts: bool is also integral, and a string is also a range, so each
    // must be caught before the wider case.
    if constexpr (std::same_as<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::integral<T>) {
        // Integers travel as signed 64-bit values, so an unsigned field must stay below 2^63 to be
        // read again.
        writer.Int64(value);
    } else if constexpr (std::same_as<T, std::string>) {
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    } else if constexpr (Pair<T>) {
        // An entry with key 7 and value 2 becomes [7,2], which allows keys that are not strings,
        // such as a pair of kind and quality.
        writer.StartArray();
        write(writer, value.first);
        write(writer, value.second);
        writer.EndArray();
    } else if constexpr (std::ranges::range<T>) {
        writer.StartArray();
        for (const auto& element : value) write(writer, element);
        writer.EndArray();
    } else {
        writer.StartObject();
        describe(value, [&](const char* name, const auto& field) {
            writer.Key(name);
            write(writer, field);
        });
        writer.EndObject();
    }
}

// Declared ahead because the container readers below call it for their elements, which may be
// containers or records themselves.
template <class T>
bool read(const Value& json, T& value);

template <class Element, class Container>
bool readElements(const Value& json, Container& container) {
    for (const Value& item : json.GetArray()) {
        Element element{};
        if (!read(item, element)) return false;
        // Inserting at the end suits vectors, sets and maps alike. In a map a repeated key keeps
        // its first value: [[7,1],[7,2]] leaves 7 with 1.
        container.insert(container.end(), std::move(element));
    }
    return true;
}

template <class T>
bool readContainer(const Value& json, T& container) {
    if constexpr (Map<T>) {
        // Maps are tested first because they can grow too, but their own value_type has a const
        // key that could not be read into.
        return readElements<std::pair<typename T::key_type, typename T::mapped_type>>(json, container);
    } else if constexpr (Growable<T>) {
        return readElements<typename T::value_type>(json, container);
    } else {
        // A fixed array must match in length: four stored values do not fit five places. Changing
        // such a length therefore refuses the rows already stored.
        bool ok = json.Size() == container.size();
        for (rapidjson::SizeType i = 0; ok && i < json.Size(); ++i) ok = read(json[i], container[i]);
        return ok;
    }
}

// What a record stored by an earlier version meant by a member that it lacks, where the default says otherwise.
template <class T>
void readMissing(const Value&, T&) {}

// That version lent the assist of an open battle again to the one that replaced it. One who is no friend was lent as a
// stranger whom it offered, and his offer stands until the next login, as it does for one lent by this version.
void readMissing(const Value& json, Player& player) {
    const auto battle = json.FindMember("battle");
    // Without a battle there is nothing to settle, and a stored isAssistOffered already says what
    // holds. HasMember needs an object, which the successful read before this call has ensured.
    if (battle == json.MemberEnd() || battle->value.HasMember("isAssistOffered")) return;
    const UserId assist = player.battle.assist;
    // An assist of 12 counts as offered unless 12 is a friend, and 0 means that nobody was lent.
    // The friends must have been read by now.
    player.battle.isAssistOffered = assist != 0 && !player.friends.contains(assist);
}

template <class T>
bool readRecord(const Value& json, T& record) {
    bool ok = true;
    describe(record, [&](const char* name, auto& field) {
        auto member = json.FindMember(name);
        // A failure does not stop the visit, but it stays recorded and the caller discards the
        // record. Unknown members in the text are ignored.
        if (member != json.MemberEnd() && !read(member->value, field)) ok = false;
    });
    // Only after all members are read, because the defaults may depend on several of them.
    if (ok) readMissing(json, record);
    return ok;
}

template <class T>
bool read(const Value& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.IsTrue();
        return json.IsBool();
    } else if constexpr (std::integral<T>) {
        // Checked against the field's own type, so -1 or 5000000000 is refused for a uint32_t
        // rather than cut down.
        if (!json.IsInt64() || !std::in_range<T>(json.GetInt64())) return false;
        value = static_cast<T>(json.GetInt64());
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        // Taken with its length, so a zero character inside the string does not end it.
        if (json.IsString()) value.assign(json.GetString(), json.GetStringLength());
        return json.IsString();
    } else if constexpr (Pair<T>) {
        // The size is tested before the elements are touched, as rapidjson requires an index
        // within the array.
        return json.IsArray() && json.Size() == 2 && read(json[0], value.first) && read(json[1], value.second);
    } else if constexpr (std::ranges::range<T>) {
        return json.IsArray() && readContainer(json, value);
    } else {
        return json.IsObject() && readRecord(json, value);
    }
}

}  // namespace

std::string encodePlayer(const Player& player) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, player);
    return {buffer.GetString(), buffer.GetSize()};
}

std::optional<Player> decodePlayer(const std::string& text) {
    rapidjson::Document json;
    // Starts from the defaults, which is what members missing from the text keep.
    Player player;
    // Not recursive, since a stored row may have been tampered with; the reading below follows the record's own shape.
    if (json.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError() || !read(json, player)) {
        // A player read only in part is not handed out.
        return std::nullopt;
    }
    return player;
}

}  // namespace server
