// One music or sound file, and the key by which the game asks for it.
#pragma once

#include "config/pool/BaseRes.h"

class SoundRes : public BaseRes {
public:
    // The keys that are played by name. The hit sounds are picked by number, from kSoundFirstHit to 23.
    enum MusicType : uint32_t {
        kSoundButton = 0,
        kSoundWin = 2,
        kSoundLose = 3,
        kSoundHeroGrowth = 7,
        kSoundSale = 9,
        kSoundEquStrong = 12,
        kSoundEquBaptize = 13,
        kSoundFirstHit = 15,
        kSoundUltimate = 26,
        kMusicBattle = 29,
        kMusicHall = 32,
        kSoundWheel = 33,
    };

    struct Row {
        uint32_t id = 0;
        std::string fileName;
        MusicType musicType{};
        bool isRound = false;  // loops
    };

    explicit SoundRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    const Row& row() const { return m_row; }

    const std::string& getFileName() const { return m_row.fileName; }
    MusicType getMusicType() const { return m_row.musicType; }
    bool getIsRound() const { return m_row.isRound; }

private:
    Row m_row;
};
