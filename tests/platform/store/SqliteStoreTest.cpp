/*
 * Holds the in-memory store and the SQLite store to one shared contract, then checks what only a
 * store on disk can promise. The contract tests run once per store kind through a factory and see
 * just the KeyValueStore interface. The SQLite tests reopen the file, use two connections at once
 * and write texts full of SQL syntax. Both groups write through put() and check with
 * expectReads(), which tries all three getters, so a value leaking into another type is noticed.
 */
#include "platform/store/SqliteStore.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/store/MemoryStore.h"
#include "support/TempDir.h"

namespace turf {
namespace {

using Type = KeyValueStore::Type;
using Value = std::variant<int, float, std::string>;

// Picks the setter from the alternative the variant holds, so one table can mix types.
void put(KeyValueStore& store, const std::string& key, const Value& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Only the branch for the held type is compiled; with a plain if, the string case
            // would also have to compile setInt(key, v). The decay above is needed because v is a
            // const reference.
            if constexpr (std::is_same_v<T, int>) {
                store.setInt(key, v);
            } else if constexpr (std::is_same_v<T, float>) {
                store.setFloat(key, v);
            } else {
                store.setString(key, v);
            }
        },
        value);
}

// Every read of `key` must see `value` through its own getter and the default through the others.
void expectReads(const KeyValueStore& store, const std::string& key, const Value& value) {
    SCOPED_TRACE("key \"" + key + "\"");
    EXPECT_TRUE(store.hasKey(key));
    // For 12.5f this expects getInt 0, getFloat 12.5 and getString "". A stored 0 or empty string
    // looks like the default, which is why hasKey is checked first.
    EXPECT_EQ(store.getInt(key), std::holds_alternative<int>(value) ? std::get<int>(value) : 0);
    EXPECT_EQ(store.getFloat(key), std::holds_alternative<float>(value) ? std::get<float>(value) : 0.0f);
    EXPECT_EQ(store.getString(key),
              std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "");
}

// Keeps the order entries() returns, so callers can check sorting as well as content.
std::vector<std::string> keysOf(const KeyValueStore& store) {
    std::vector<std::string> keys;
    for (const auto& e : store.entries()) {
        keys.push_back(e.key);
    }
    return keys;
}

// The rules every store follows, checked on the in-memory reference and on SQLite alike.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path&)> open;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the object's
// raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class StoreContractTest : public ::testing::TestWithParam<StoreKind> {
protected:
    test::TempDir dir;
    // Depends on dir being declared first: the directory exists before the store opens, and the
    // store closes before the directory goes. GetParam() already works here because GoogleTest
    // sets the parameter before it constructs the fixture.
    std::unique_ptr<KeyValueStore> store = GetParam().open(dir.path());
};

TEST_P(StoreContractTest, EachValueReadsOnlyThroughItsOwnType) {
    const std::vector<std::pair<std::string, Value>> cases = {
        {"Money", 12.5f},
        {"AlliasBuyed", 3},
        {"Language", std::string("en")},
        // Text that looks like a number stays text.
        {"Digits", std::string("12")},
        // The counter rule with a missing name counts under the empty key.
        {"", 1},
    };
    // Everything is written before anything is read, so a write that disturbed another key would
    // show up.
    for (const auto& [key, value] : cases) {
        put(*store, key, value);
    }
    for (const auto& [key, value] : cases) {
        expectReads(*store, key, value);
    }

    EXPECT_FALSE(store->hasKey("Absent"));
    EXPECT_EQ(store->getInt("Absent"), 0);
    EXPECT_EQ(store->getFloat("Absent"), 0.0f);
    EXPECT_EQ(store->getString("Absent"), "");
}

TEST_P(StoreContractTest, WritingAnotherTypeReplacesTheValueAndItsType) {
    store->setInt("Key", 5);
    store->setString("Key", "five");
    expectReads(*store, "Key", std::string("five"));
    store->setFloat("Key", 0.25f);
    expectReads(*store, "Key", 0.25f);

    const auto entries = store->entries();
    // A single entry proves that the old typed value was replaced and not kept beside the new one.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, Type::Float);
    EXPECT_EQ(entries[0].value, Value(0.25f));
}

TEST_P(StoreContractTest, EntriesAreSortedByKeyBytes) {
    // Inserted out of order on purpose. By bytes the empty key comes first, capitals precede small
    // letters, and "a" precedes its extension "ab".
    for (const char* key : {"b", "ab", "B", "a", "", "CatchedHoodWest", "CatchedHoodEast"}) {
        store->setInt(key, 1);
    }
    EXPECT_EQ(keysOf(*store),
              (std::vector<std::string>{"", "B", "CatchedHoodEast", "CatchedHoodWest", "a", "ab", "b"}));
}

TEST_P(StoreContractTest, DeleteKeyRemovesOnlyThatKey) {
    store->setInt("Keep", 1);
    store->setString("Drop", "x");
    store->deleteKey("Drop");
    // Deleting an absent key must be harmless and leave the other entries alone.
    store->deleteKey("NeverThere");
    EXPECT_FALSE(store->hasKey("Drop"));
    EXPECT_EQ(keysOf(*store), std::vector<std::string>{"Keep"});
}

TEST_P(StoreContractTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    store->setInt("DeathCounter", 4);
    store->setFloat("Money", 10.0f);
    store->setString("Language", "de");
    store->deleteAll();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(store->hasKey("Money"));
    EXPECT_EQ(store->getInt("DeathCounter"), 0);

    store->setInt("DeathCounter", 1);
    EXPECT_EQ(store->getInt("DeathCounter"), 1);
}

// The last argument turns the kind's name into the test name's suffix, so names must be unique and
// made of letters and digits. The memory factory ignores the directory it is given.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContractTest,
                         ::testing::Values(StoreKind{"Memory",
                                                     [](const auto&) {
                                                         return std::make_unique<MemoryStore>();
                                                     }},
                                           StoreKind{"Sqlite",
                                                     [](const auto& d) {
                                                         return std::make_unique<SqliteStore>(d);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.name); });

class SqliteStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
};

TEST_F(SqliteStoreTest, ValuesAndTypesSurviveClosingAndReopening) {
    // Must stay sorted by key bytes, because the loop at the end walks it in step with entries().
    // The UTF-8 literal is split since the "e" would otherwise be read as another digit of the hex
    // escape before it.
    const std::vector<std::pair<std::string, Value>> written = {
        {"FloatMax", std::numeric_limits<float>::max()},
        {"FloatTenth", 0.1f},
        {"FloatTiny", -1e-30f},
        {"IntMax", std::numeric_limits<int>::max()},
        {"IntMin", std::numeric_limits<int>::min()},
        {"LastCatchedHoodTime", std::string("2024-05-01 12:30:00Z")},
        {"StringEmpty", std::string()},
        {"StringLines", std::string("first\nsecond\ttab")},
        {"StringUtf8", std::string("Stra\xc3\x9f"
                                   "e \xe2\x9c\x93")},
    };
    {
        SqliteStore store(dir.path());
        for (const auto& [key, value] : written) {
            put(store, key, value);
        }
        // Kept out of the table because NaN is unequal to itself and would fail the equality
        // checks in expectReads().
        store.setFloat("FloatNaN", std::numeric_limits<float>::quiet_NaN());
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "store.sqlite"));

    SqliteStore reopened(dir.path());
    for (const auto& [key, value] : written) {
        expectReads(reopened, key, value);
    }
    EXPECT_TRUE(std::isnan(reopened.getFloat("FloatNaN")));

    const auto entries = reopened.entries();
    ASSERT_EQ(entries.size(), written.size() + 1);
    // "FloatNaN" sorts between "FloatMax" and "FloatTenth".
    EXPECT_EQ(entries[1].key, "FloatNaN");
    EXPECT_EQ(entries[1].type, Type::Float);
    // Index into the table, which has no NaN row: i = 0 pairs with w = 0, i = 1 is skipped, and i
    // = 2 pairs with w = 1.
    std::size_t w = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == 1) {
            continue;
        }
        SCOPED_TRACE(entries[i].key);
        EXPECT_EQ(entries[i].key, written[w].first);
        // The cast relies on Type listing its values in the order of the variant's alternatives:
        // int 0, float 1, string 2.
        EXPECT_EQ(entries[i].type, static_cast<Type>(written[w].second.index()));
        EXPECT_EQ(entries[i].value, written[w].second);
        ++w;
    }
}

TEST_F(SqliteStoreTest, EveryWriteIsVisibleToAnotherConnectionAtOnce) {
    SqliteStore writer(dir.path());
    // Both connections stay open throughout, so a write held back until the writer closes would
    // not be seen by these reads.
    SqliteStore reader(dir.path());

    writer.setFloat("Money", 250.0f);
    writer.setInt("TutorialDone", 1);
    EXPECT_EQ(reader.getFloat("Money"), 250.0f);
    EXPECT_EQ(reader.getInt("TutorialDone"), 1);

    writer.deleteKey("Money");
    EXPECT_FALSE(reader.hasKey("Money"));
    writer.deleteAll();
    EXPECT_TRUE(reader.entries().empty());
}

TEST_F(SqliteStoreTest, QuotesAndSqlTextInKeysAndValuesAreStoredVerbatim) {
    // Each text serves as both key and value. The last one needs its explicit length of 10, as a
    // plain C string would end at the embedded nul after three characters.
    const std::vector<std::string> texts = {
        "it's",
        "\"double\" quoted",
        "'); DROP TABLE entries; --",
        "x' OR '1'='1",
        "?1 ?2 :name @p $v",
        "100% _wild_ *",
        std::string("nul\0inside", 10),
    };
    {
        SqliteStore store(dir.path());
        // An unrelated row that would vanish if any of the texts ran as SQL and dropped or emptied
        // the table.
        store.setInt("Sentinel", 7);
        for (const auto& text : texts) {
            store.setString(text, text);
        }
        for (const auto& text : texts) {
            expectReads(store, text, text);
        }
        // Deleting one of them must not match any other row.
        store.deleteKey("x' OR '1'='1");
        // Seven texts and the sentinel make eight rows; one deletion leaves seven, which equals
        // texts.size().
        EXPECT_EQ(store.entries().size(), texts.size());
    }

    // Repeats the checks on a fresh connection, so the values have to come from the file.
    SqliteStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("Sentinel"), 7);
    EXPECT_FALSE(reopened.hasKey("x' OR '1'='1"));
    for (const auto& text : texts) {
        if (text != "x' OR '1'='1") {
            expectReads(reopened, text, text);
        }
    }
}

TEST_F(SqliteStoreTest, OpeningFailureNamesTheFile) {
    const std::filesystem::path missing = dir.path() / "no-such-dir";
    try {
        SqliteStore store(missing);
        // Records a failure without throwing, so the handler below does not swallow it.
        ADD_FAILURE() << "opened a store in " << missing;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((missing / "store.sqlite").string()), std::string::npos)
            << e.what();
    }
}

} // namespace
} // namespace turf
