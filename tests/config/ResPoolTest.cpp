/*
 * Exercises the record pools, the id ranges and the checks that run over loaded tables, with a few
 * hand-made rows in place of shipped data. The first tests fill a pool directly through add and
 * read it back. Those on Registry go through ConfigFixture instead: they leave the database empty
 * or write rows into it, then let ResPool::init load them. ResPool is reached through static
 * calls, so its pools are shared state that init sets up and destroy clears. Reports are compared
 * as literal log text, which makes their wording and order part of what is tested.
 */
#include "config/drop/DropHeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/player/ResCfg.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/pool/ResValidator.h"
#include "config/story/SceneRes.h"
#include "tests/config/ConfigFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Res is deduced from the pool alone, because Res::Row is a non-deduced context. That is what lets
// callers pass a bare braced row such as {.id = 7}.
template <class Res>
void add(ResPoolTemplate<Res>& pool, typename Res::Row row) {
    // The pool receives the record as a unique_ptr and owns it from here on.
    pool.addRes(std::make_unique<Res>(std::move(row)));
}

// Lookup and count go by distinct id, while the listings keep one entry per successful add, in the
// order of adding. After 7, 3, 7 the count is 2, getRes(7) finds the row with 300, and getCallId
// still lists the replaced 100 first.
TEST(RecordPool, ALaterRecordReplacesAnEarlierOneButBothStayListed) {
    ResPoolTemplate<DropHeroRes> pool;
    // A null record is refused with 1 and leaves no trace: the lists below hold just the three
    // real rows.
    EXPECT_EQ(pool.addRes(nullptr), 1);
    add(pool, {.id = 7, .heroResId = 100});
    add(pool, {.id = 3, .heroResId = 200});
    add(pool, {.id = 7, .heroResId = 300});

    EXPECT_EQ(pool.getRes(7)->getHeroResId(), 300u);
    EXPECT_EQ(pool.getResCount(), 2);
    EXPECT_THAT(pool.getKey(), ElementsAre(7, 3, 7));
    EXPECT_THAT(pool.getCallId(), ElementsAre(100, 200, 300));
}

// deleteRes hands the removed record back, and gives null for an id the pool does not hold.
TEST(RecordPool, ARemovedRecordPassesToTheCaller) {
    ResPoolTemplate<DropHeroRes> pool;
    add(pool, {.id = 7});

    EXPECT_EQ(pool.deleteRes(8), nullptr);
    EXPECT_EQ(pool.deleteRes(7)->getResId(), 7u);
    EXPECT_EQ(pool.getRes(7), nullptr);
    EXPECT_TRUE(pool.getAll().empty());
    // The key list still names 7 after the removal, so it cannot be used to tell which records are
    // present.
    EXPECT_THAT(pool.getKey(), ElementsAre(7));
}

// A row reads as record id, type, first id, count, and the end is exclusive: 100 with count 100
// covers 100 to 199. Id 150 lies in the ranges of records 9 and 5, and 5 wins as the smaller
// record id. Record 1 is smaller still, but its count of 0 covers nothing.
TEST(IdRanges, TheRangeWithTheSmallestRecordIdDecides) {
    ResIdCfgPool ranges;
    add(ranges, {9, kResConsume, 100, 100});
    add(ranges, {5, kResDropHero, 150, 10});
    add(ranges, {1, kResPresent, 150, 0});

    // The ids sit on the edges: 99 and 200 are just outside the wide range, 150 is the first of
    // the narrow one, and 160 is one past its end and so falls back to the wide one.
    const std::tuple<uint32_t, ResItemType, DropItemType> cases[] = {
        {99, kResNone, kDropUnknown}, {100, kResConsume, kDropBox},  {150, kResDropHero, kDropCard},
        {160, kResConsume, kDropBox}, {200, kResNone, kDropUnknown},
    };
    for (const auto& [id, type, dropType] : cases) {
        EXPECT_EQ(ranges.getResType(id), type) << id;
        EXPECT_EQ(ranges.getDropType(id), dropType) << id;
    }
}

using Registry = ConfigFixture;

// After a failed init the getters differ: the hero pool exists but is empty, getHeroResCfg gives
// null, and getResCfg gives an object with version 0. A caller therefore has to check the
// single-row configuration for null even though the pool is there.
TEST_F(Registry, ReportsAnEmptyDatabaseAsUnusableAndClosesIt) {
    EXPECT_FALSE(ResPool::init());

    EXPECT_EQ(ResManage::getResManage(), nullptr);
    EXPECT_EQ(ResPool::getDropHeroResPool()->getResCount(), 0);
    EXPECT_EQ(ResPool::getHeroResCfg(), nullptr);
    EXPECT_EQ(ResPool::getResCfg()->getResVersion(), 0u);

    // Destroying has to turn the getters that still returned objects above into null ones.
    ResPool::destroy();
    EXPECT_EQ(ResPool::getDropHeroResPool(), nullptr);
    EXPECT_EQ(ResPool::getResCfg(), nullptr);
}

// Id 41 is used in two tables and is reported first, with its count of 2. Hero 5 does not exist,
// so its report follows with the rows that point to it. Rows 40 and 41 both name hero 5, yet of
// these two only 40 is listed.
TEST_F(Registry, ReportsRepeatedIdsAndThenEachDanglingReferenceWithItsReferrers) {
    writeRow(&ResManage::setDropHeroRes, {.id = 40, .heroResId = 5});
    writeRow(&ResManage::setDropHeroRes, {.id = 41, .heroResId = 5});
    writeRow(&ResManage::setSceneRes, {.id = 41});
    writeRow(&ResManage::setHeroResCfg, {.id = 50, .universalResId = 5});
    ResPool::init();

    // The expected text is one unbroken piece, so an extra line between these reports would fail
    // the test as surely as a missing one.
    EXPECT_THAT(m_log.text(), HasSubstr("[checkId][556]RES_ERROR, 41, 2\n"
                                        "[checkId][589]RES_ERROR, 5, 1\n"
                                        "5, 9, 40\n"
                                        "5, 1, 50\n"
                                        "[checkId][589]RES_ERROR, 13991000, 1\n"));
}

// A name counts as found in the package, under its full path in the writable folder, or there
// without its folder: a/unpacked.png is satisfied by writable/unpacked.png. The name a/no.png is
// missing twice but gives one log line, with the count 2.
TEST_F(Registry, FindsFilesInThePackageAndAmongTheDownloads) {
    m_folders.useEmptyPackage();
    for (const char* path : {"package/a/shipped.png", "writable/a/updated.png", "writable/unpacked.png"}) {
        // Empty files are enough, since the check asks whether a file exists and not what it
        // holds.
        stage::Files::write(m_folders.path(path), "");
    }
    const SceneRes scene(
        {.id = 1, .imageName = {"a/shipped.png", "a/updated.png", "a/unpacked.png", "a/no.png", "a/no.png"}});
    ResValidator validator;
    validator.insertRes(&scene);

    // Capturing starts after the records are inserted, so the exact comparison below sees just
    // what checkString writes.
    const CapturedLog log;
    EXPECT_EQ(validator.checkString(), 1);
    EXPECT_EQ(log.text(), "[checkString][605]RES_ERROR, a/no.png, 2\n");
}

}  // namespace
