// The configuration database: creates, drops, writes and reads its tables. Operations return 0 on success and
// otherwise log the reason; a failed write leaves the table as it was. Without a usable file every read is empty.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/database/Tables.h"

// The declaration is enough for the unique_ptr member because the constructor and destructor are
// defined in the .cpp file, where Database is complete. Defaulting the destructor in this header
// would not compile for files that only include this one.
class Database;

// Each table has a create, a delete, a set and a get function, thin typed covers over a few
// private helpers that work from the table's description. What a table looks like, and whether a
// write replaces one row or all of them, is decided in that description and not here.
class ResManage {
public:
    // Owns the records, so the list can be moved but not copied. A pointer to a record stays valid
    // while the list grows, but not after the list is gone.
    template <class Record>
    using Records = std::vector<std::unique_ptr<Record>>;
    using NumberPairs = std::vector<std::pair<uint32_t, uint32_t>>;

    // Opens the shared instance, on res.db in the writable folder or on the given file, and adds the missing tables.
    // Does nothing while one is open. The instance exists afterwards even when this fails.
    static int init();
    // A second call does not switch files: after init("a.db"), init("b.db") keeps a.db open and
    // tells whether a.db is usable. To change the file, call destroy() first.
    static int init(const std::string& path);
    // With 0 the tables stay in the file; with another value they are dropped before it is closed.
    // Does nothing without an instance. Pointers obtained from getResManage() are invalid
    // afterwards.
    static void destroy(int dropAll);
    // Null before init() and after destroy(). Since a failed init() leaves an instance too, a
    // non-null pointer does not show success; isUsable() does.
    static ResManage* getResManage() { return sm_resManage.get(); }

    // A manager of one's own, apart from the shared one. An empty path gives a database in memory.
    explicit ResManage(const std::string& path);
    ~ResManage();

    // Whether the file could be opened and has all its tables.
    bool isUsable() const { return m_isUsable; }

    // Groups the writes that follow into one transaction. 500 set calls on their own mean 500
    // commits, between begin() and commit() just one. SQLite does not nest BEGIN, so a second call
    // before commit() or rollback() returns 1.
    int begin();
    // Returns 1 when no transaction is open. If SQLite refuses the commit because the file is
    // busy, the transaction stays open and can be committed again or rolled back.
    int commit();
    // Undoes everything since begin(), including writes that returned 0 and tables created or
    // dropped in between.
    int rollback();

    // Any table by its description. Both add the folders of file names, as the named operations do.
    int writeRow(const tables::Table& table, const tables::Row& row);
    // The order of the rows is not fixed, because the query has no ORDER BY. Rows are not meant to
    // be written straight back: with "x/" as the folder on reading, a stored "a.png" is read as
    // "x/a.png", and if that is stored, the next read gives "x/x/a.png".
    std::vector<tables::Row> readRows(const tables::Table& table);

    // Lists as the JSON text that their columns hold. A decoder returns 1, and an empty list, unless the text is an
    // array with elements of the right kind only.
    static int getArrayString(const tables::Numbers& list, std::string& text);
    // ColumnWriter picks this overload or the one for Numbers by the element type of the list.
    static int getArrayString(const tables::Texts& list, std::string& text);
    // Pairs and nested lists are not among the values that ColumnReader builds, so readRows()
    // cannot return them as such.
    static int getArrayString(const NumberPairs& list, std::string& text);
    static int getArrayString(const std::vector<tables::Numbers>& list, std::string& text);
    // Another name for the Texts overload, with the same result.
    static int getStrArrayString(const tables::Texts& list, std::string& text) { return getArrayString(list, text); }
    static int getArrayList(const std::string& text, tables::Numbers& list);
    static int getArrayList(const std::string& text, tables::Texts& list);
    static int getArrayList(const std::string& text, NumberPairs& list);
    static int getArrayList(const std::string& text, std::vector<tables::Numbers>& list);
    // Fills and reports exactly as getArrayList() does for Texts.
    static int getStrArrayList(const std::string& text, tables::Texts& list) { return getArrayList(text, list); }

    // The read of a one-record table gives its first row, or null when it is empty; only getResCfg() is never null.

    // The data version, id ranges, the player, unlocks, sounds and notices.
    int createResCfgTable() { return createTable(tables::resCfg()); }
    // The delete functions drop the table itself and not merely its rows. Until the matching
    // create function is called, writes to it return 1, and so does a second delete. isUsable()
    // keeps its earlier answer.
    int deleteResCfgTable() { return dropTable(tables::resCfg()); }
    // The set functions return 1 for a null record, without logging and without touching the
    // table. The record stays the caller's and is not deleted here.
    int setResCfg(const ResCfg* record) { return write(tables::resCfg(), record); }
    // The caller owns the result. Changing it does not change the database; that takes a call of
    // setResCfg().
    std::unique_ptr<ResCfg> getResCfg();

    int createPlayerResCfgTable() { return createTable(tables::playerResCfg()); }
    int deletePlayerResCfgTable() { return dropTable(tables::playerResCfg()); }
    int setPlayerResCfg(const PlayerResCfg* record) { return write(tables::playerResCfg(), record); }
    std::unique_ptr<PlayerResCfg> getPlayerResCfg();

    int createResIdCfgTable() { return createTable(tables::resIdCfg()); }
    int deleteResIdCfgTable() { return dropTable(tables::resIdCfg()); }
    int setResIdCfg(const ResIdCfg* record) { return write(tables::resIdCfg(), record); }
    // Cfg in a name does not imply a single record: this function, getAllOfficalCfg() and
    // getAllHeroEvolveRes() return lists.
    Records<ResIdCfg> getAllResIdCfg();

    int createPlayerLevelResTable() { return createTable(tables::playerLevelRes()); }
    int deletePlayerLevelResTable() { return dropTable(tables::playerLevelRes()); }
    int setPlayerLevelRes(const PlayerLevelRes* record) { return write(tables::playerLevelRes(), record); }
    Records<PlayerLevelRes> getAllPlayerLevelRes();

    int createUnlockResTable() { return createTable(tables::unlockRes()); }
    int deleteUnlockResTable() { return dropTable(tables::unlockRes()); }
    // The record type is UnlockFunctionRes, while the table and its functions go by unlockRes.
    int setUnlockRes(const UnlockFunctionRes* record) { return write(tables::unlockRes(), record); }
    Records<UnlockFunctionRes> getAllUnlockRes();

    int createSoundResTable() { return createTable(tables::soundRes()); }
    int deleteSoundResTable() { return dropTable(tables::soundRes()); }
    int setSoundRes(const SoundRes* record) { return write(tables::soundRes(), record); }
    Records<SoundRes> getAllSoundRes();

    int createNoticeResCfgTable() { return createTable(tables::noticeResCfg()); }
    int deleteNoticeResCfgTable() { return dropTable(tables::noticeResCfg()); }
    int setNoticeResCfg(const NoticeResCfg* record) { return write(tables::noticeResCfg(), record); }
    std::unique_ptr<NoticeResCfg> getNoticeResCfg();

    // Heroes, their bonds, titles, formulas and evolution.
    int createHeroResTable() { return createTable(tables::heroRes()); }
    int deleteHeroResTable() { return dropTable(tables::heroRes()); }
    int setHeroRes(const HeroRes* record) { return write(tables::heroRes(), record); }
    Records<HeroRes> getAllHeroRes();

    int createOfficalDesTable() { return createTable(tables::officalDes()); }
    int deleteOfficalDesTable() { return dropTable(tables::officalDes()); }
    // Writes to the table that createOfficalDesTable() makes, which the name of this function does
    // not show.
    int setOfficalCfg(const OfficalCfg* record) { return write(tables::officalDes(), record); }
    Records<OfficalCfg> getAllOfficalCfg();

    int createHeroRelationTable() { return createTable(tables::heroRelation()); }
    int deleteHeroRelationTable() { return dropTable(tables::heroRelation()); }
    // Belongs to the heroRelation table, like createHeroRelationTable() and
    // deleteHeroRelationTable().
    int setRelationRes(const HeroRelation* record) { return write(tables::heroRelation(), record); }
    Records<HeroRelation> getAllRelationRes();

    int createHeroResCfgTable() { return createTable(tables::heroResCfg()); }
    int deleteHeroResCfgTable() { return dropTable(tables::heroResCfg()); }
    // The only set function whose INSERT text is logged even on success; writeRow() singles this
    // table out.
    int setHeroResCfg(const HeroResCfg* record) { return write(tables::heroResCfg(), record); }
    std::unique_ptr<HeroResCfg> getHeroResCfg();

    int createHeroEvolveCfgTable() { return createTable(tables::heroEvolveCfg()); }
    int deleteHeroEvolveCfgTable() { return dropTable(tables::heroEvolveCfg()); }
    int setHeroEvolveCfg(const HeroEvolveCfg* record) { return write(tables::heroEvolveCfg(), record); }
    // Returns the type that setHeroEvolveCfg() takes; there is no separate set function under this
    // name.
    Records<HeroEvolveCfg> getAllHeroEvolveRes();

    // Skills and their effects.
    int createSkillResTable() { return createTable(tables::skillRes()); }
    int deleteSkillResTable() { return dropTable(tables::skillRes()); }
    int setSkillRes(const SkillRes* record) { return write(tables::skillRes(), record); }
    Records<SkillRes> getAllSkillRes();

    int createSkillResCfgTable() { return createTable(tables::skillResCfg()); }
    // Names that differ only by Cfg stand for separate tables. Dropping this one leaves skillRes
    // and its rows in place.
    int deleteSkillResCfgTable() { return dropTable(tables::skillResCfg()); }
    int setSkillResCfg(const SkillResCfg* record) { return write(tables::skillResCfg(), record); }
    std::unique_ptr<SkillResCfg> getSkillResCfg();

    int createSkillEffectResTable() { return createTable(tables::skillEffectRes()); }
    int deleteSkillEffectResTable() { return dropTable(tables::skillEffectRes()); }
    int setSkillEffectRes(const SkillEffectRes* record) { return write(tables::skillEffectRes(), record); }
    Records<SkillEffectRes> getAllSkillEffectRes();

    int createKeepEffectResTable() { return createTable(tables::keepEffectRes()); }
    int deleteKeepEffectResTable() { return dropTable(tables::keepEffectRes()); }
    int setKeepEffectRes(const KeepEffectRes* record) { return write(tables::keepEffectRes(), record); }
    Records<KeepEffectRes> getAllKeepEffectRes();

    // Equipment and the heroes' weapons.
    int createEquResTable() { return createTable(tables::equRes()); }
    int deleteEquResTable() { return dropTable(tables::equRes()); }
    int setEquRes(const EquRes* record) { return write(tables::equRes(), record); }
    Records<EquRes> getAllEquRes();

    int createSancResTable() { return createTable(tables::sancRes()); }
    int deleteSancResTable() { return dropTable(tables::sancRes()); }
    int setSancRes(const SancRes* record) { return write(tables::sancRes(), record); }
    Records<SancRes> getAllSancRes();

    int createEquResCfgTable() { return createTable(tables::equResCfg()); }
    int deleteEquResCfgTable() { return dropTable(tables::equResCfg()); }
    // Atomic on its own only. To change equResCfg together with equRes, put both set calls between
    // begin() and commit(), and call rollback() if either returns 1.
    int setEquResCfg(const EquResCfg* record) { return write(tables::equResCfg(), record); }
    std::unique_ptr<EquResCfg> getEquResCfg();

    int createSancResCfgTable() { return createTable(tables::sancResCfg()); }
    int deleteSancResCfgTable() { return dropTable(tables::sancResCfg()); }
    int setSancResCfg(const SancResCfg* record) { return write(tables::sancResCfg(), record); }
    std::unique_ptr<SancResCfg> getSancResCfg();

    // Stories, formations and enemies.
    int createSectionResTable() { return createTable(tables::sectionRes()); }
    // No function removes a single row. In a Keyed table holding IDs 1, 2 and 3, writing 1 and 3
    // again leaves 2 as it was; to get rid of it, drop the table, create it and write the records
    // to keep.
    int deleteSectionResTable() { return dropTable(tables::sectionRes()); }
    int setSectionRes(const SectionRes* record) { return write(tables::sectionRes(), record); }
    Records<SectionRes> getAllSectionRes();

    int createStoryResTable() { return createTable(tables::storyRes()); }
    int deleteStoryResTable() { return dropTable(tables::storyRes()); }
    int setStoryRes(const StoryRes* record) { return write(tables::storyRes(), record); }
    Records<StoryRes> getAllStoryRes();

    int createStoryResCfgTable() { return createTable(tables::storyResCfg()); }
    int deleteStoryResCfgTable() { return dropTable(tables::storyResCfg()); }
    int setStoryResCfg(const StoryResCfg* record) { return write(tables::storyResCfg(), record); }
    std::unique_ptr<StoryResCfg> getStoryResCfg();

    int createLineupResTable() { return createTable(tables::lineupRes()); }
    int deleteLineupResTable() { return dropTable(tables::lineupRes()); }
    int setLineupRes(const LineupRes* record) { return write(tables::lineupRes(), record); }
    Records<LineupRes> getAllLineupRes();

    int createLineupResCfgTable() { return createTable(tables::lineupResCfg()); }
    int deleteLineupResCfgTable() { return dropTable(tables::lineupResCfg()); }
    int setLineupResCfg(const LineupResCfg* record) { return write(tables::lineupResCfg(), record); }
    std::unique_ptr<LineupResCfg> getLineupResCfg();

    int createTroopResTable() { return createTable(tables::troopRes()); }
    int deleteTroopResTable() { return dropTable(tables::troopRes()); }
    // A write replaces the whole row, never single fields, so the record has to be complete,
    // including the fields that did not change.
    int setTroopRes(const TroopRes* record) { return write(tables::troopRes(), record); }
    Records<TroopRes> getAllTroopRes();

    int createMonsterResTable() { return createTable(tables::monsterRes()); }
    int deleteMonsterResTable() { return dropTable(tables::monsterRes()); }
    int setMonsterRes(const MonsterRes* record) { return write(tables::monsterRes(), record); }
    Records<MonsterRes> getAllMonsterRes();

    // Battle scenes and animations.
    int createSceneResTable() { return createTable(tables::sceneRes()); }
    int deleteSceneResTable() { return dropTable(tables::sceneRes()); }
    int setSceneRes(const SceneRes* record) { return write(tables::sceneRes(), record); }
    Records<SceneRes> getAllSceneRes();

    int createAnimationResTable() { return createTable(tables::animationRes()); }
    int deleteAnimationResTable() { return dropTable(tables::animationRes()); }
    int setAnimationRes(const AnimationRes* record) { return write(tables::animationRes(), record); }
    Records<AnimationRes> getAllAnimationRes();

    int createSubAnimationResTable() { return createTable(tables::subAnimationRes()); }
    int deleteSubAnimationResTable() { return dropTable(tables::subAnimationRes()); }
    // Touches subAnimationRes alone; a matching change to animationRes is a separate call.
    int setSubAnimationRes(const SubAnimationRes* record) { return write(tables::subAnimationRes(), record); }
    Records<SubAnimationRes> getAllSubAnimationRes();

    // Drops.
    int createDropHeroResTable() { return createTable(tables::dropHeroRes()); }
    // Drop is part of the table's name here. The SQL DROP is done by the functions that start with
    // delete.
    int deleteDropHeroResTable() { return dropTable(tables::dropHeroRes()); }
    int setDropHeroRes(const DropHeroRes* record) { return write(tables::dropHeroRes(), record); }
    Records<DropHeroRes> getAllDropHeroRes();

    int createDropFragResTable() { return createTable(tables::dropFragRes()); }
    int deleteDropFragResTable() { return dropTable(tables::dropFragRes()); }
    int setDropFragRes(const DropFragRes* record) { return write(tables::dropFragRes(), record); }
    Records<DropFragRes> getAllDropFragRes();

    int createDropEquResTable() { return createTable(tables::dropEquRes()); }
    int deleteDropEquResTable() { return dropTable(tables::dropEquRes()); }
    int setDropEquRes(const DropEquRes* record) { return write(tables::dropEquRes(), record); }
    Records<DropEquRes> getAllDropEquRes();

    int createDropConsumeResTable() { return createTable(tables::dropConsumeRes()); }
    int deleteDropConsumeResTable() { return dropTable(tables::dropConsumeRes()); }
    int setDropConsumeRes(const DropConsumeRes* record) { return write(tables::dropConsumeRes(), record); }
    Records<DropConsumeRes> getAllDropConsumeRes();

    int createDropListResTable() { return createTable(tables::dropListRes()); }
    int deleteDropListResTable() { return dropTable(tables::dropListRes()); }
    int setDropListRes(const DropListRes* record) { return write(tables::dropListRes(), record); }
    Records<DropListRes> getAllDropListRes();

    int createDropEquFragResTable() { return createTable(tables::dropEquFragRes()); }
    int deleteDropEquFragResTable() { return dropTable(tables::dropEquFragRes()); }
    // Three tables have similar names: dropFragRes, dropEquRes and dropEquFragRes. Each takes its
    // own record type.
    int setDropEquFragRes(const DropEquFragRes* record) { return write(tables::dropEquFragRes(), record); }
    Records<DropEquFragRes> getAllDropEquFragRes();

    // Items, the shop, recharge offers and VIP levels.
    int createConsumeResTable() { return createTable(tables::consumeRes()); }
    int deleteConsumeResTable() { return dropTable(tables::consumeRes()); }
    int setConsumeRes(const ConsumeRes* record) { return write(tables::consumeRes(), record); }
    Records<ConsumeRes> getAllConsumeRes();

    int createGifBagResTable() { return createTable(tables::gifBagRes()); }
    int deleteGifBagResTable() { return dropTable(tables::gifBagRes()); }
    int setGifBagRes(const GifBagRes* record) { return write(tables::gifBagRes(), record); }
    Records<GifBagRes> getAllGifBagRes();

    int createMallResTable() { return createTable(tables::mallRes()); }
    int deleteMallResTable() { return dropTable(tables::mallRes()); }
    int setMallRes(const MallRes* record) { return write(tables::mallRes(), record); }
    Records<MallRes> getAllMallRes();

    int createPresentResTable() { return createTable(tables::presentRes()); }
    int deletePresentResTable() { return dropTable(tables::presentRes()); }
    int setPresentRes(const PresentRes* record) { return write(tables::presentRes(), record); }
    Records<PresentRes> getAllPresentRes();

    int createRechargeResTable() { return createTable(tables::rechargeRes()); }
    int deleteRechargeResTable() { return dropTable(tables::rechargeRes()); }
    int setRechargeRes(const RechargeRes* record) { return write(tables::rechargeRes(), record); }
    Records<RechargeRes> getAllRechargeRes();

    int createVIPResTable() { return createTable(tables::vipRes()); }
    int deleteVIPResTable() { return dropTable(tables::vipRes()); }
    int setVIPRes(const VIPRes* record) { return write(tables::vipRes(), record); }
    Records<VIPRes> getAllVIPRes();

    // Missions, mail attachments and welfare rewards.
    int createMissionResTable() { return createTable(tables::missionRes()); }
    int deleteMissionResTable() { return dropTable(tables::missionRes()); }
    int setMissionRes(const MissionRes* record) { return write(tables::missionRes(), record); }
    Records<MissionRes> getAllMissionRes();

    int createMissionResCfgTable() { return createTable(tables::missionResCfg()); }
    int deleteMissionResCfgTable() { return dropTable(tables::missionResCfg()); }
    int setMissionResCfg(const MissionResCfg* record) { return write(tables::missionResCfg(), record); }
    std::unique_ptr<MissionResCfg> getMissionResCfg();

    int createAttachmentResTable() { return createTable(tables::attachmentRes()); }
    int deleteAttachmentResTable() { return dropTable(tables::attachmentRes()); }
    int setAttachmentRes(const AttachmentRes* record) { return write(tables::attachmentRes(), record); }
    Records<AttachmentRes> getAllAttachmentRes();

    int createSignResTable() { return createTable(tables::signRes()); }
    int deleteSignResTable() { return dropTable(tables::signRes()); }
    int setSignRes(const SignRes* record) { return write(tables::signRes(), record); }
    Records<SignRes> getAllSignRes();

    int createOpenPresentResTable() { return createTable(tables::openPresentRes()); }
    int deleteOpenPresentResTable() { return dropTable(tables::openPresentRes()); }
    int setOpenPresentRes(const OpenPresentRes* record) { return write(tables::openPresentRes(), record); }
    Records<OpenPresentRes> getAllOpenPresentRes();

    int createRotaryTableResTable() { return createTable(tables::rotaryTableRes()); }
    int deleteRotaryTableResTable() { return dropTable(tables::rotaryTableRes()); }
    int setRotaryTableRes(const RotaryTableRes* record) { return write(tables::rotaryTableRes(), record); }
    Records<RotaryTableRes> getAllRotaryTableRes();

    int createFriendAwardResTable() { return createTable(tables::friendAwardRes()); }
    int deleteFriendAwardResTable() { return dropTable(tables::friendAwardRes()); }
    int setFriendAwardRes(const FriendAwardRes* record) { return write(tables::friendAwardRes(), record); }
    // A further table needs its description listed in all() besides functions like these, because
    // the constructor creates tables, and destroy() drops them, by walking that list.
    Records<FriendAwardRes> getAllFriendAwardRes();

private:
    // Returns 0 for a table that already exists, whatever its columns. After a change to a
    // description, an older file takes on the new columns only when the table is dropped and
    // created again.
    int createTable(const tables::Table& table);
    int dropTable(const tables::Table& table);

    // Record is deduced from the description and from the pointer, and the two must agree, so a
    // record paired with the wrong table does not compile.
    template <class Record>
    int write(const tables::RecordTable<Record>& table, const Record* record) {
        return record ? writeRow(table, table.toRow(*record)) : 1;
    }

    // Rows are decoded completely before the first record is made, so for a while both forms of
    // the table are in memory. An empty table gives an empty list.
    template <class Record>
    Records<Record> readAll(const tables::RecordTable<Record>& table) {
        Records<Record> records;
        for (const tables::Row& row : readRows(table)) records.push_back(table.toRecord(row));
        return records;
    }

    // Decodes the whole table and then uses one row, which suits tables that hold a single record.
    // With several rows, which one comes first is not fixed.
    template <class Record>
    std::unique_ptr<Record> readFirst(const tables::RecordTable<Record>& table) {
        const std::vector<tables::Row> rows = readRows(table);
        return rows.empty() ? nullptr : table.toRecord(rows.front());
    }

    // Owns the shared instance. init() and destroy() change it without a lock, so they must not
    // run while another thread uses the instance.
    static std::unique_ptr<ResManage> sm_resManage;

    // Set by the constructor and never replaced, so the methods use it without a null check, even
    // when the file could not be opened.
    std::unique_ptr<Database> m_database;
    // Has to start as true: the constructor combines it with each result through &&, so false
    // would skip every createTable() call. Once false, it stays false for the life of the
    // instance.
    bool m_isUsable = true;
};
