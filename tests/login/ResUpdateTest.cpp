/*
 * Plays the server's side of a resource update against the running scene: a loopback peer answers
 * the id list, the file list and then the records batch by batch, while the files come over HTTP.
 * After enterScene(), a test calls answerLists() and then pairs askedIds() with an answer, because
 * a request must be read off the connection before the next one can be. Results are read back from
 * the progress bar, the log, the writable folder and res.db. Some tests go without the peer and
 * hand download bodies straight to MainControl::resCallback().
 */
#include <numeric>

#include "config/database/ResManage.h"
#include "config/player/ResCfg.h"
#include "framework/http/RZHttpParam.h"
#include "login/LoginControl.h"
#include "login/resource/ResProgressBar.h"
#include "server/resource/RecordEncoder.h"
#include "server/wire/WireReader.h"
#include "server/wire/WireWriter.h"
#include "stage/base/UserSettings.h"
#include "tests/login/FixedReplyServer.h"
#include "tests/login/LoginFixture.h"

using server::Bytes;
using server::WireWriter;
using stage::Files;
using testing::ElementsAre;
using namespace std::string_literals;

namespace {

using Ids = std::vector<uint32_t>;

// The version in res.db when a test begins. storedVersion() goes on giving it until an update is
// committed, which tells an undone update from a finished one.
constexpr uint32_t kShippedVersion = 1;
constexpr uint32_t kNewVersion = 2;
// Counted apart from the records' version: it travels with the file list and is compared with the
// device's image version.
constexpr uint32_t kImageVersion = 5;

Ids countUpTo(uint32_t last) {
    Ids ids(last);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

// The layout is the name's length in two bytes, low byte first, the name, the contents' length in
// four bytes, and the contents. Only the low byte of a length is filled in, so neither part may be
// longer than 255 bytes. bundleEntry("cut", "xy") gives 2 + 3 + 4 + 2 = 11 bytes.
std::string bundleEntry(const std::string& name, const std::string& contents) {
    // The s suffix keeps the zero bytes. As plain C strings these literals would end at their
    // first zero and add nothing.
    return static_cast<char>(name.size()) + "\0"s + name + static_cast<char>(contents.size()) + "\0\0\0"s + contents;
}

// The peer plays the resource server, one request at a time.
class ResUpdate : public LoginFixture {
protected:
    void enterScene() {
        MainControl::start();
        PartInfo::setSelectPart(addPart("zone"));
        MainControl::switchToResScene();
        director().step();
    }

    // The payload of the next request, which must have this code.
    Bytes expectRequest(uint32_t code) {
        // A request opens with its length and its code, four bytes each, and the length counts
        // these eight too, so length - 8 bytes of payload remain. A head that cannot be read in
        // full yields an empty payload.
        const Bytes head = m_peer.receive(8);
        server::WireReader in(head);
        const uint32_t length = in.u32();
        EXPECT_EQ(in.u32(), code);
        return in.ok() ? m_peer.receive(length - head.size()) : Bytes();
    }

    // Returns in the frame that handles the reply.
    void answer(uint32_t code, const WireWriter& payload) {
        // A reply's head has 12 bytes, as a third number follows the length and the code. The
        // length includes them: a payload of 8 bytes is sent with the length 20.
        const auto length = static_cast<uint32_t>(12 + payload.bytes().size());
        // Marks the end of the log before sending, so that the line logged for an earlier reply
        // cannot end the wait below.
        const size_t logged = m_log.text().size();
        m_peer.send(WireWriter().u32(length).u32(code).u32(0).append(payload.bytes()).bytes());
        ASSERT_TRUE(eventually([&] {
            director().step(0);
            return m_log.text().find("test11_rec:", logged) != std::string::npos;
        }));
    }

    // Each call accepts a new connection, so it belongs after enterScene() or after a failed
    // attempt. The file list is requested and answered even when there are no files. A failed
    // ASSERT_TRUE leaves only this function, not the test that called it.
    void answerLists(uint32_t version, const Ids& ids, const std::vector<std::string>& files = {}) {
        ASSERT_TRUE(m_peer.accept());
        expectRequest(kCmdGetResList);
        answer(kCmdGetResList, WireWriter().u32(version).u32List(ids));
        expectRequest(kCmdGetFileList);
        WireWriter list;
        list.u32(1).u32(kImageVersion).list(files, [&](const std::string& name) { list.string(name); });
        answer(kCmdGetFileList, list);
    }

    Ids askedIds() {
        const Bytes payload = expectRequest(kCmdGetResItem);
        return server::WireReader(payload).u32List();
    }

    // The ids need not be the ones asked for, nor as many, which lets a test send duplicates,
    // unknown ids or an empty batch.
    void answerStories(const Ids& ids) {
        WireWriter batch;
        batch.list(ids, [&](uint32_t id) { batch.u32(13).u32(id).string("story").string("").u32(0); });
        answer(kCmdGetResItem, batch);
    }

    std::string storedPath(const std::string& name) const { return m_folders.path("writable/" + name); }
    // Through a connection of its own, which sees only what was committed.
    uint32_t storedVersion() const { return ResManage(storedPath("res.db")).getResCfg()->getResVersion(); }
    // Asks the shared ResManage, whereas storedVersion() opens one of its own, so rows that a
    // broken attempt left behind would show up here.
    static size_t storyCount() { return ResManage::getResManage()->readRows(tables::storyRes()).size(); }
    // The bar is the parent of the diceng.png node, which must be on show. The cast to a reference
    // throws std::bad_cast if the parent is of another type.
    static int percent() { return dynamic_cast<ResProgressBar&>(*find("diceng.png")->getParent()).getPercent(); }

    // Every file in the writable folder, with its contents.
    std::map<std::string, std::string> storedFiles() const {
        // Names are taken relative to this folder, so two snapshots are equal only if no file was
        // added, removed or altered in between.
        const std::filesystem::path folder = storedPath("");
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = *Files::read(entry.path());
        }
        return files;
    }

    // A single file, or else a bundle that holds it.
    static int download(const std::string& name, bool inBundle) {
        // Calls the completion handler directly with status 200, without any HTTP. The tests
        // expect 0 for a stored file and 1 for a refused one.
        RZHttpParam param;
        param.setType(MainControl::kHttpResFile);
        param.setStringParam(inBundle ? "pack" : name);
        const std::string contents = inBundle ? bundleEntry(name, "x") : "x";
        std::vector<char> body(contents.begin(), contents.end());
        return MainControl::resCallback(200, &param, &body);
    }
};

// The list runs from 250 down to 1, so the first ids 1, 101 and 201 show that the lowest are asked
// for first. Progress is the share of records received: 100 of 250 is 40, and 200 is 80. The
// stored version is read before each answer, where a commit made too early would show.
TEST_F(ResUpdate, FetchesTheLowestIdsInHundredsAndCommitsAfterTheLast) {
    Ids ids = countUpTo(250);
    std::ranges::reverse(ids);
    enterScene();
    answerLists(kNewVersion, ids);

    // The first tuple is spelled out because the element type is deduced from it; the bare braces
    // after it give nothing to deduce from.
    for (const auto& [first, size, progress] : {std::tuple(1U, 100U, 40), {101, 100, 80}, {201, 50, 100}}) {
        EXPECT_EQ(storedVersion(), kShippedVersion);
        const Ids asked = askedIds();
        ASSERT_EQ(asked.size(), size);
        EXPECT_EQ(asked.front(), first);
        answerStories(asked);
        EXPECT_EQ(percent(), progress);
    }
    EXPECT_EQ(storedVersion(), kNewVersion);
}

TEST_F(ResUpdate, BringsEveryKindOfRecordIntoAnEmptyDatabase) {
    ResManage shipped(Files::fullPath("InitFile/res.db"));
    const std::map<uint32_t, Bytes> records = server::RecordEncoder(shipped).items();
    Ids ids;
    for (const auto& [id, record] : records) ids.push_back(id);

    Files::remove(storedPath("res.db"));
    enterScene();
    answerLists(kShippedVersion, ids);
    // HasFailure() ends the loop when a request fails to come. askedIds() would then give no ids,
    // and sent would never reach the end.
    for (size_t sent = 0; sent < ids.size() && !HasFailure();) {
        const Ids asked = askedIds();
        WireWriter batch;
        answer(kCmdGetResItem, batch.list(asked, [&](uint32_t id) { batch.append(records.at(id)); }));
        sent += asked.size();
    }

    ResManage stored(storedPath("res.db"));
    for (const tables::Table* table : tables::all()) {
        const auto rows = shipped.readRows(*table);
        // Two empty tables would match and prove nothing. The comparison below ignores the order
        // of the rows.
        EXPECT_FALSE(rows.empty()) << table->name;
        const auto storedRows = stored.readRows(*table);
        EXPECT_TRUE(std::ranges::is_permutation(storedRows, rows)) << table->name;
    }
}

// Three ids are pending, as the second 2 is dropped. Of the four records that arrive, only the
// first 1 counts; counting all four would pass the total and commit too early. The next request
// therefore still asks for 2 and 3.
TEST_F(ResUpdate, CountsOnlyTheRecordsThatWerePending) {
    enterScene();
    answerLists(kNewVersion, {1, 2, 2, 3});
    askedIds();
    answerStories({1, 1, 9, 8});
    EXPECT_EQ(storedVersion(), kShippedVersion);
    EXPECT_THAT(askedIds(), ElementsAre(2, 3));
    answerStories({2, 3});
    EXPECT_EQ(storedVersion(), kNewVersion);
}

TEST_F(ResUpdate, UndoesEachBrokenAttemptAndThenReturnsToTheLogin) {
    const std::function<void()> breakages[] = {
        [&] { answerStories({}); },
        [&] { answer(kCmdGetResItem, WireWriter().u32(1).u32(13).u32(2)); },
        [&] {
            // A hang-up brings no reply for answer() to wait for, so frames run until the label of
            // the failed update is found.
            m_peer.hangUp();
            eventually([] { return director().step(0), find("资源更新失败，请稍后重试") != nullptr; });
        },
    };
    enterScene();
    const size_t shippedStories = storyCount();
    for (const auto& breakage : breakages) {
        answerLists(kNewVersion, {1, 2});
        askedIds();
        // Record 1 is taken in before the break, so each attempt has something to undo.
        answerStories({1});
        askedIds();
        breakage();
        EXPECT_EQ(storyCount(), shippedStories);
        // A new attempt starts only after a pause, which 1.1 seconds gets past. After the third
        // failure the same step still leaves the login closed, and it takes one more second to
        // open.
        director().advance(1.1f);
    }
    EXPECT_EQ(storedVersion(), kShippedVersion);
    EXPECT_EQ(LoginControl::getControl(), nullptr);
    director().advance(1);
    EXPECT_NE(LoginControl::getControl(), nullptr);
}

TEST_F(ResUpdate, TellsOfTheLastFailureClearOfTheLogo) {
    // The lowest point of the crest drawn on the backdrop, in design coordinates.
    constexpr float kLogoFoot = 1280 - 395;
    enterScene();
    for (int attempt = 0; attempt < 3; ++attempt) {
        director().advance(1.1f);
        answerLists(kNewVersion, {1});
        askedIds();
        answerStories({});
    }
    const stage::Node* label = find("资源更新失败，请稍后重试");
    ASSERT_NE(label, nullptr);
    // The band is measured in every frame in case it moves, until the label is gone. The search
    // comes before each use of the band, so the band is not touched once its label has left the
    // scene.
    for (const stage::Node* band = label->getParent(); find("资源更新失败，请稍后重试") == label; director().step()) {
        const float top = band->convertToWorldSpace({0, band->getContentSize().height}).y;
        ASSERT_LT(top, kLogoFoot);
    }
}

TEST_F(ResUpdate, DoesNotHangOnAnUnreachableServerOrAnUnusableDatabase) {
    // The comma runs one frame before each look, so the scene goes on working while the test
    // waits.
    const auto isBackAtLogin = [] { return director().step(), LoginControl::getControl() != nullptr; };
    m_peer.stopListening();
    enterScene();
    EXPECT_TRUE(eventually(isBackAtLogin));

    // This peer listens but neither accepts nor answers, and res.db is overwritten with 4096 bytes
    // that form no database. The scene must find its way back to the login all the same.
    const LoopbackPeer silent;
    const char* address = LoopbackPeer::kAddress;
    PartInfo zone(1, "", "", 0, 0, address, silent.port(), "", 0, "");
    PartInfo::setSelectPart(&zone);
    Files::write(storedPath("res.db"), std::string(4096, 'x'));
    MainControl::switchToResScene();
    EXPECT_TRUE(eventually(isBackAtLogin));
}

TEST_F(ResUpdate, RefusesAListThatIsCutShort) {
    enterScene();
    ASSERT_TRUE(m_peer.accept());
    expectRequest(kCmdGetResList);
    // The list announces 4294967295 ids and a single one follows, so the count must not be
    // believed before the bytes are there.
    answer(kCmdGetResList, WireWriter().u32(kNewVersion).u32(0xFFFFFFFF).u32(1));
    EXPECT_THAT(m_log.text(), testing::HasSubstr("resource update failed: 20000"));
}

// known.png already has the listed version and is never requested. The others follow in list order
// once the records are in, and late.png, which is not served at first, stops the run before
// last.png. The second attempt lists no records and requests only the two files still lacking.
TEST_F(ResUpdate, DownloadsAfterTheRecordsAndResumesAtTheFileThatFailed) {
    const std::vector<std::string> files = {"known.png", "resUpdate/a #1.png", "pack1", "late.png", "last.png"};
    device().setImageVersion("known.png", kImageVersion);
    serve("/packs/resUpdate/a #1.png", "A");
    serve("/packs/pack1", bundleEntry("resUpdate/b.png", "B") + bundleEntry("empty.png", ""));
    enterScene();
    answerLists(kNewVersion, countUpTo(120), files);
    askedIds();
    answerStories(countUpTo(37));
    // The records weigh as much as one of the four files to fetch, so 37 of 120 records are 31% of
    // a fifth, or 6. Later the records and two files make three fifths, or 60.
    EXPECT_EQ(percent(), 6);
    EXPECT_THAT(finishHttp(), ElementsAre());

    answerStories(askedIds());
    EXPECT_THAT(finishHttp(), ElementsAre("/packs/resUpdate/a #1.png", "/packs/pack1", "/packs/late.png"));
    EXPECT_EQ(percent(), 60);
    EXPECT_EQ(Files::read(storedPath("resUpdate/a #1.png")), "A");
    EXPECT_EQ(Files::read(storedPath("resUpdate/b.png")), "B");
    EXPECT_EQ(Files::read(storedPath("empty.png")), "");
    EXPECT_FALSE(Files::exists(storedPath("late.png")));
    // The version for the whole set must wait for the last file, or the next attempt would take
    // the set for complete.
    EXPECT_NE(device().getImageVersion(), kImageVersion);

    serve("/packs/late.png", "C");
    serve("/packs/last.png", "D");
    director().advance(1.1f);
    answerLists(kNewVersion, {}, files);
    EXPECT_THAT(finishHttp(), ElementsAre("/packs/late.png", "/packs/last.png"));
    EXPECT_EQ(device().getImageVersion(), kImageVersion);
}

TEST_F(ResUpdate, StoresNoDownloadThatIsCutOrReachesBeyondItsPlace) {
    const std::string outside = m_folders.path("outside");
    // The paths leave the folder or name a database file, plainly or inside a bundle. The name
    // with a zero byte would become "cut" if taken as a C string. The rest are cut short: 10 of 11
    // bytes, contents of 4294967295 bytes with one present, a name of 65535 bytes with three
    // present, and half a length. That long name's literal is split because "\xFFc" would be read
    // as one escape.
    const std::pair<std::string, std::string> downloads[] = {
        {"../outside", "x"},
        {outside, "x"},
        {"./res.db", "x"},
        {"res.db-journal", "x"},
        {"pack", bundleEntry("../outside", "x")},
        {"pack", bundleEntry("deviceInfo.db", "x")},
        {"pack", bundleEntry("cut\0.png"s, "x")},
        {"pack", bundleEntry("cut", "xy").substr(0, 10)},
        {"pack", "\3\0cut\xFF\xFF\xFF\xFFx"s},
        {"pack",
         "\xFF\xFF"
         "cut"},
        {"pack", "\3"},
    };
    for (const auto& [name, contents] : downloads) {
        RZHttpParam param;
        param.setType(MainControl::kHttpResFile);
        param.setStringParam(name);
        std::vector<char> body(contents.begin(), contents.end());
        EXPECT_EQ(MainControl::resCallback(200, &param, &body), 1) << name << ' ' << contents;
    }
    EXPECT_FALSE(Files::exists(outside));
    EXPECT_FALSE(Files::exists(storedPath("cut")));
    EXPECT_EQ(storedVersion(), kShippedVersion);
}

TEST_F(ResUpdate, StoresNoDownloadThatTheHostRefuses) {
    // The refusal has a body of its own, which must not be stored as if it were the picture.
    const FixedReplyServer host(404, "not here");
    LaunchSettings::current().packageHost = host.host();
    MainControl::resRequestData(MainControl::kHttpResFile, 0, "resUpdate/a.png");
    finishHttp();
    EXPECT_FALSE(Files::exists(storedPath("resUpdate/a.png")));
}

TEST_F(ResUpdate, ReplacesNoFileThatTheGameKeepsWhateverTheFormOfItsName) {
    enterScene();
    // Saving a setting makes sure that settings.txt exists before the snapshot is taken.
    stage::UserSettings::getInstance()->setBool("m_bgMusic", false);
    const auto kept = storedFiles();
    for (const char* name : {"device-id", "settings.txt", "res.db", "deviceInfo.db"}) ASSERT_TRUE(kept.contains(name));

    std::vector<std::string> names = {"res.db-journal", "deviceInfo.db-wal", "settings.txt.aB3dE9", "device-id/inside",
                                      "storage.key",    "selftest.db",       "Settings.Txt"};
    for (const auto& [name, contents] : kept) {
        std::string upper = name;
        // Upper case matters where the file system ignores case and both spellings reach the same
        // file. The parameter is an unsigned char because std::toupper is undefined for negative
        // values.
        std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
        names.insert(names.end(), {name, upper, "./" + name, ".//" + name, "resUpdate/../" + name});
    }
    for (const std::string& name : names) {
        for (const bool inBundle : {false, true}) EXPECT_EQ(download(name, inBundle), 1) << name << ' ' << inBundle;
    }
    // Comparing the whole folder also reveals a refused download that left a new file behind.
    EXPECT_EQ(storedFiles(), kept);
    EXPECT_THAT(m_log.text(), testing::HasSubstr("refused download: ./device-id"));

    // Names that merely resemble a kept one must pass: the same name inside a subfolder, and a
    // longer name that starts alike.
    for (const char* name : {"resUpdate/device-id", "device-ids.png"}) {
        EXPECT_EQ(download(name, false), 0) << name;
        EXPECT_EQ(Files::read(storedPath(name)), "x");
    }
}

}  // namespace
