#pragma once

// What reply handlers hand to the screens with a notification. It lives only during the call: copy what you keep.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum GainedItemKind : uint32_t { kGainedHero, kGainedFragment, kGainedEquipment, kGainedProps };

// An opened gift bag or a redeemed code: {picture name: text} to its GainedItemKind. Equal entries show once.
using GainedItemMap = std::map<std::map<std::string, std::string>, uint32_t>;

// A spin of the prize wheel: name to amount.
using RotaryItemMap = std::map<std::string, uint32_t>;

// The ids that the server gave to the heroes and equipment of a reward that the configuration describes.
using NewItemIdList = std::vector<uint16_t>;

// The same in one entry: the hero ids are its key, the equipment ids its value.
using NewItemIdLists = std::map<NewItemIdList, NewItemIdList>;

// A summon: a hero's or a piece's item id, or a fragment's hero kind (once per unit), to one of the values below.
using SummonResultMap = std::multimap<uint32_t, uint32_t>;
constexpr uint32_t kSummonedHero = 0;
constexpr uint32_t kSummonedEquipment = 2;
constexpr uint32_t kSummonedFragment = 10;  // plus the fragment's quality
