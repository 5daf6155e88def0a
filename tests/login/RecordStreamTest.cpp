/*
 * Feeds hand-made and server-made byte streams to the resource reply handler and checks what is
 * stored and announced. A stream holds a result, a count of items and then the items, each opening
 * with its type and id. wire() builds such bytes, receive() runs them through the handler and
 * keeps the ids that the listeners are told, and contentOf() reads a table back as text. The
 * handler writes to the shared ResManage, so rows stay from one receive() to the next within a
 * test. The last two tests take their items from the server's RecordEncoder, so that both ends are
 * held to one format.
 */
#include "config/database/ResManage.h"
#include "config/media/AnimationRes.h"
#include "config/player/ResCfg.h"
#include "control/MainControl.h"
#include "framework/notify/ModelListener.h"
#include "io/RZDataReader.h"
#include "model/Model.h"
#include "server/resource/RecordEncoder.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/SampleRows.h"

using namespace tables;
using server::Bytes;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A word, a text, or that many words counting up from 1.
struct Words {
    int count;
};
using Piece = std::variant<int, const char*, Words>;

// Takes the left side by value, so a chain of pieces can be joined without changing them.
Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// A number takes four bytes, highest first; a text takes a two-byte length and then its bytes with
// no terminator. {13, "ab"} gives 00 00 00 0D 00 02 61 62, and -1 gives FF FF FF FF.
Bytes wire(const std::vector<Piece>& pieces) {
    Bytes bytes;
    const auto putBigEndian = [&](uint32_t value, int size) {
        while (size-- > 0) bytes.push_back(static_cast<uint8_t>(value >> (8 * size)));
    };
    for (const Piece& piece : pieces) {
        if (const auto* word = std::get_if<int>(&piece)) {
            putBigEndian(*word, 4);
        } else if (const auto* words = std::get_if<Words>(&piece)) {
            for (int i = 1; i <= words->count; ++i) putBigEndian(i, 4);
        } else {
            const std::string_view text = std::get<const char*>(piece);
            // Only the low 16 bits of the length are written, so a text has to stay below 65536
            // bytes.
            putBigEndian(text.size(), 2);
            bytes.insert(bytes.end(), text.begin(), text.end());
        }
    }
    return bytes;
}

// contentOf() visits each field with these overloads, so every type that a Value can hold needs
// one that fits.
std::string shown(uint32_t number) {
    return std::to_string(number);
}

std::string shown(const std::string& text) {
    return text;
}

template <class Element>
std::string shown(const std::vector<Element>& list) {
    std::string text;
    ResManage::getArrayString(list, text);
    return text;
}

// The rows of a table as text, with a blank after each field.
std::string contentOf(const Table& table) {
    std::string text;
    for (const Row& row : ResManage::getResManage()->readRows(table)) {
        // An empty text leaves only its blank, which is why expected rows can have two blanks in a
        // row. A table without rows gives an empty string.
        for (const Value& value : row) text += std::visit([](const auto& field) { return shown(field); }, value) + ' ';
    }
    return text;
}

// Owns the model and the database for one test and listens to the model itself, to compare what is
// announced with what the handler returns.
class RecordStream : public testing::Test, public ModelListener {
protected:
    RecordStream() {
        Model::init();
        Model::getModel()->addListener(this);
        ResManage::init("");
    }

    ~RecordStream() override {
        // One test has closed the database already, so this can be the second call.
        ResManage::destroy(0);
        Model::destroy();
    }

    // The result that the model's listeners were told.
    uint32_t receive(const Bytes& payload) {
        // Emptied first, so that a reply without any notice fails the comparison below and does
        // not pass on the old result.
        m_result.reset();
        rzio::RZDataReader reader(payload);
        const int returned = MainControl::handleGetResItem(&reader);
        EXPECT_EQ(m_result, static_cast<uint32_t>(returned));
        m_unread = reader.getRemaining();
        return returned;
    }

    void updateForCommand(uint32_t code, uint32_t result, const void* data) override {
        EXPECT_EQ(code, 20002U);
        m_result = result;
        // Copied, as the list is only borrowed for the call. A notice without data would break
        // this line, so failures have to bring a list as well.
        m_ids = *static_cast<const Numbers*>(data);
    }

    // Type 13 with an id, a name, an empty text and a list of no entries, read back as "7 first
    // [] " for id 7.
    static Bytes story(int id, const char* name) { return wire({13, id, name, "", 0}); }

    CapturedLog m_log;
    std::optional<uint32_t> m_result;
    Numbers m_ids;
    int m_unread = 0;
};

TEST_F(RecordStream, ListsTheStoredIdsInStreamOrder) {
    // Written out byte by byte, to check the byte order without relying on wire(). The id is 0, 0,
    // 1, 2, which is 256 + 2 = 258. The text is three bytes long with a zero in the middle, and is
    // stored only up to that zero, as "a".
    const Bytes literalItem = {0, 0, 0, 11, 0, 0, 1, 2, 0, 0, 0, 9, 0, 3, 'a', 0, 'b'};
    EXPECT_EQ(receive(wire({0, 3}) + story(7, "first") + literalItem + story(7, "second")), 0U);
    // Id 7 comes twice and is listed twice, but the table keeps one row, the later one.
    EXPECT_THAT(m_ids, ElementsAre(7, 258, 7));
    EXPECT_EQ(contentOf(storyRes()), "7 second  [] ");
    EXPECT_EQ(contentOf(officalDes()), "258 9 a ");

    // A reply without items is a success and still tells the listeners, with an empty list.
    EXPECT_EQ(receive(wire({0, 0})), 0U);
    EXPECT_THAT(m_ids, ElementsAre());
}

TEST_F(RecordStream, PassesOnTheServersFailureAndReadsNothingMore) {
    // The first word is the server's own result. When it is not 0 it is returned as it is, and the
    // item behind it is not stored.
    EXPECT_EQ(receive(wire({7, 1}) + story(1, "ignored")), 7U);
    EXPECT_THAT(m_ids, ElementsAre());
    EXPECT_EQ(contentOf(storyRes()), "");
}

// Each item starts with its type and the id 50; the rest shows how the stream differs from the
// row. Some pictures gain a folder, even when the name is empty. The skill effect's 30 and 40 are
// stored before its 1 and 2. An animation's count of 2 is followed by two groups of three, 1 2 3
// and 4 5 6, which become the lists [1,4], [2,5] and [3,6]. A lineup's count of 2 covers four
// words, two for each entry.
TEST_F(RecordStream, DecodesEachFormOfBody) {
    const struct {
        const Table& table;
        std::vector<Piece> item;
        const char* stored;
    } cases[] = {
        {heroRes(),
         {1, 50, "n", "d", "a", "b", "c", "", Words{21}, "e", "f", "g", "h", Words{7}},
         R"(50 n d ["resUpdate/a","resUpdate/b","resUpdate/c","resUpdate/"] [1,2,3,4] 5 6 7 8 9 10 11 12 13 )"
         R"([14,15,16,17] [18,19,20,21] ["resUpdate/e","resUpdate/f","resUpdate/g","resUpdate/h"] 1 2 3 4 5 6 7 )"},
        {skillRes(),
         {6, 50, "n", "i", "a", "b", "c", "d", "e", Words{11}, 0, 2, 8, 9},
         R"(50 n resUpdate/i ["a","b","c","d","e"] 1 [2,3,4,5,6] [7,8,9,10,11] [] [8,9] )"},
        {skillEffectRes(),
         {16, 50, 8, 9, 1, 2, 30, 40, Words{10}, 1, 77},
         "50 8 9 30 40 1 2 [1,2,3,4,5] 6 7 8 9 10 [77] "},
        {lineupRes(),
         {17, 50, "n", "d", 2, Words{4}, 1, Words{8}, 1, 0, 2, 1, 5, 0, 6, 7},
         "50 n d [1,2,3,4] [1,2,3,4,5,6,7,8] [0,2] [5] [] 6 7 "},
        {monsterRes(),
         {25, 50, 9, 8, 3, 2, 70, 71, 1, 5, 0, Words{13}},
         "50 9 8 3 [70,71] [5] [] [1,2,3,4,5,6,7,8,9,10,11,12,13] "},
        {sceneRes(), {33, 50, 1, 2, 2, "a", "b"}, R"(50 1 2 ["Scence/a","Scence/b"] )"},
        {animationRes(),
         {34, 50, 1, 2, Words{6}, 1, 7, 8, 9, 10, 1, 11, 12, 13, 14, 15},
         "50 1 [1,4] [2,5] [3,6] [7] [8] 9 10 [11] [12] [13] 14 15 "},
        {presentRes(), {40, 50, "n", "i", 3, 7, 8, 9, 4, "d"}, "50 n resUpdate/i 3 [7,8,9] 4 d "},
        {soundRes(), {46, 50, "s", 3, 2}, "50 music/s 3 1 "},
        {rotaryTableRes(), {53, 50, "name", "i", 4}, "50 UIRotaryTable/i 4 "},
        {unlockRes(), {57, 50, 3, 2, 0, 10, 1, 5, "d"}, "50 3 2 [0,10,1,5] d "},
    };
    for (const auto& [table, item, stored] : cases) {
        SCOPED_TRACE(table.name);
        EXPECT_EQ(receive(wire({0, 1}) + wire(item)), 0U);
        // Nothing may be left over, since the next item would otherwise be read from the wrong
        // place.
        EXPECT_EQ(m_unread, 0);
        EXPECT_EQ(contentOf(table), stored);
    }
}

TEST_F(RecordStream, StopsAtTheFirstItemItCannotUse) {
    const std::pair<const char*, Bytes> badItems[] = {
        {"a type without a table", wire({19})},
        {"an unknown type", wire({60})},
        {"id 0", wire({28, 0, 1, 1})},
        {"a list longer than the reply", wire({38, 5, -1})},
        {"an entry count whose word count wraps to 0", wire({17, 5, "", "", INT32_MIN, 0, 0, 0, 0, 0, 0})},
        {"too many texts", wire({33, 5, 1, 1, INT32_MAX})},
        {"too many conditions", wire({57, 5, 1, INT32_MAX})},
    };
    for (const auto& [what, item] : badItems) {
        SCOPED_TRACE(what);
        // The reply announces three items. The first stays stored and listed, the bad one ends the
        // reading with result 1, and the third is not reached.
        EXPECT_EQ(receive(wire({0, 3}) + story(1, "before") + item + story(2, "after")), 1U);
        EXPECT_THAT(m_ids, ElementsAre(1));
        EXPECT_EQ(contentOf(storyRes()), "1 before  [] ");
    }
    EXPECT_THAT(m_log.text(), HasSubstr("ERROR, 60"));
    // Type 19 stops the reading too, but unlike the unknown 60 it is not logged as an error.
    EXPECT_THAT(m_log.text(), testing::Not(HasSubstr("ERROR, 19")));
}

TEST_F(RecordStream, FailsAndStoresNothingWhereverTheReplyIsCut) {
    const Bytes whole = wire({0, 1, 40, 5, "name", "image", 2, 7, 8, 1, "text"});
    // Tries each length from 0 to 50 of the 51 bytes, so the cut falls inside numbers, texts and
    // the list as well as between them. No cut may leave half a row behind.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        EXPECT_EQ(receive(Bytes(whole.begin(), end)), 1U) << end - whole.begin();
        EXPECT_EQ(contentOf(presentRes()) + contentOf(playerResCfg()), "");
    }
}

TEST_F(RecordStream, FailsWhenTheDatabaseRefusesARecordOrIsClosed) {
    // With its table gone the insert fails; after destroy() there is no database at all. Both have
    // to end as result 1 with no id listed.
    ResManage::getResManage()->deleteStoryResTable();
    EXPECT_EQ(receive(wire({0, 1}) + story(1, "refused")), 1U);
    ResManage::destroy(0);
    EXPECT_EQ(receive(wire({0, 1}) + story(1, "refused")), 1U);
    EXPECT_THAT(m_ids, ElementsAre());
}

TEST_F(RecordStream, EveryKindOfRecordArrivesFromTheServerUnchanged) {
    // A second database beside the shared one plays the server, so rows can only reach the other
    // side through the stream.
    ResManage source("");
    SampleRows samples;
    for (const Table* table : all()) source.writeRow(*table, samples.next(*table));
    const server::RecordEncoder encoder(source);
    EXPECT_EQ(encoder.version(), source.getResCfg()->getResVersion());

    // The version is the one table that is not in the stream.
    const int kinds = static_cast<int>(all().size()) - 1;
    Bytes reply = wire({0, kinds});
    Numbers ids;
    // The items are keyed by id, so each sample needs an id that no other table uses. Otherwise
    // there would be fewer items than the count announces and the reply would end too early.
    for (const auto& [id, item] : encoder.items()) {
        reply = reply + item;
        ids.push_back(id);
    }
    ASSERT_EQ(receive(reply), 0U);
    EXPECT_EQ(m_unread, 0);
    EXPECT_EQ(m_ids, ids);
    for (const Table* table : all()) {
        if (table == &resCfg()) continue;
        EXPECT_EQ(ResManage::getResManage()->readRows(*table), source.readRows(*table)) << table->name;
    }
}

TEST_F(RecordStream, TheServerEvensOutListsThatShareACount) {
    ResManage source("");
    const AnimationRes animation({.id = 1, .playSubAni = {7, 8}, .playPlayTime = {5}, .flyDelayTime = {9}});
    source.setAnimationRes(&animation);
    // The lists of a group go out as one count and then entry by entry, so all must be equally
    // long. Two sub-animations set the count to 2 and the play times are filled up with 0, giving
    // 7 5 0 and 8 0 0. The delay of 9 belongs to a group whose count is 0, so it is not sent.
    EXPECT_EQ(server::RecordEncoder(source).items().at(1), wire({34, 1, 0, 2, 7, 5, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
