/*
 * Takes records through JSON and back, and checks how unfit input is reported. ReadRecord fills an
 * existing record and collects its errors in a ReadContext; WriteRecord returns text in the style
 * of the given options. ProfileSave is the sample throughout, since it has numbers of several
 * widths, dates, dictionaries, optionals, vectors and a colour. A test typically uses a fresh
 * record and context, because a reading leaves untouched what the text does not name and errors
 * add up in the context.
 */
#include "engine/content/record.h"
#include "engine/base/clock.h"
#include "test_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::HasSubstr;

// Sets every field except claimed and noStage, whose defaults show how a date that never was and
// an empty optional are written.
ProfileSave FullProfile() {
    ProfileSave save;
    save.name = "Ava \"the\" Brave";
    save.stage = -3;
    // Above the signed 32-bit limit of 2147483647 but within the unsigned one of 4294967295, so
    // reading it as a signed integer would fail.
    save.seed = 4'000'000'000u;
    // Passing through a double would turn the final 993 into 992.
    save.coins = 9'007'199'254'740'993;  // beyond a double's integers
    save.castleHealth = 0.1f;
    save.patrolSeconds = 72'000.125;
    save.tutorialDone = true;
    save.bestRarity = Rarity::RARE;
    // The 4567 ticks of 100 nanoseconds add 0.0004567 seconds to 58.123, which gives the
    // 58.1234567 expected in the text. All seven decimals have to survive.
    save.lastLogin = *DateTime::FromDate(2024, 2, 29, 23, 59, 58, 123, DateTimeKind::Utc) + TimeSpan(4567);
    // Neither dictionary is in sorted order, so a container that sorted its keys would not
    // reproduce the text.
    save.statsByKey = {{50, 2.5f}, {0, 100.0f}, {20, 1.0f}};
    save.counters = {{"zeta", 3}, {"alpha", 1}};
    save.slots = {{"unit.knight", 3, Rarity::EPIC}, {"unit.archer", 1, Rarity::COMMON}};
    // Zero is a value here and must not come back as an empty optional.
    save.pendingStage = 0;
    save.camera = {1.5f, -2.25f};
    save.spawn = {0.1f, 0.2f, 12.0f};
    save.tint = *Color::Parse("#3d9bff80");
    return save;
}

TEST(Record, SaveIsWrittenAndReadBackUnchanged) {
    const ProfileSave save = FullProfile();
    const std::string text = WriteRecord(save, {EnumStyle::Integers});
    ProfileSave loaded;
    ReadContext context("ProfileSave.json");
    ASSERT_TRUE(ReadRecord(text, loaded, context)) << ToString(context.Errors());
    EXPECT_EQ(loaded, save);
    // Equal records could still be written differently, so the text is compared as well.
    EXPECT_EQ(WriteRecord(loaded, {EnumStyle::Integers}), text);

    // Indented, in declaration order, enums as integers, dates in ISO 8601, floats at their shortest.
    EXPECT_THAT(text, HasSubstr("{\n  \"name\": \"Ava \\\"the\\\" Brave\",\n  \"stage\": -3,"));
    // The number is the enumerator's value, not its position: RARE is the second one but has the
    // value 5, and EPIC follows with 6.
    EXPECT_THAT(text, HasSubstr("\"bestRarity\": 5,"));
    // Widened to a double, 0.1f would print as 0.10000000149011612.
    EXPECT_THAT(text, HasSubstr("\"castleHealth\": 0.1,"));
    EXPECT_THAT(text, HasSubstr("\"lastLogin\": \"2024-02-29T23:59:58.1234567Z\""));
    EXPECT_THAT(text, HasSubstr("\"claimed\": \"0001-01-01T00:00:00.0000000Z\""));
    EXPECT_THAT(text, HasSubstr("\"noStage\": null"));
    EXPECT_THAT(text, HasSubstr("\"rarity\": 6"));
}

TEST(Record, EnumsAreWrittenAsTheWriterChoosesAndReadEitherWay) {
    ProfileSave save;
    save.bestRarity = Rarity::EPIC;
    EXPECT_THAT(WriteRecord(save, {EnumStyle::Names}), HasSubstr("\"bestRarity\": \"EPIC\""));
    // The reader needs no setting for this: it takes the name and the number alike, whichever
    // style wrote them.
    for (const char* text : {R"({"bestRarity": "EPIC"})", R"({"bestRarity": 6})"}) {
        ProfileSave loaded;
        ReadContext context;
        EXPECT_TRUE(ReadRecord(text, loaded, context)) << text;
        EXPECT_EQ(loaded.bestRarity, Rarity::EPIC) << text;
    }
}

TEST(Record, OrderedDictionariesKeepInsertionOrder) {
    ProfileSave loaded;
    ReadContext context;
    // JSON keys are strings, so the integer keys of statsByKey arrive as "50" and "0" and are
    // converted. Sorting by value would put 0 first, which the check on the first key rules out.
    ASSERT_TRUE(
        ReadRecord(R"({"counters": {"zeta": 1, "alpha": 2, "mid": 3}, "statsByKey": {"50": 1, "0": 2}})",
                   loaded, context));
    std::vector<std::string> keys;
    for (const auto& [key, value] : loaded.counters)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(loaded.statsByKey.begin()->first, 50);
    EXPECT_THAT(WriteRecord(loaded, {EnumStyle::Names}),
                HasSubstr("\"counters\": {\n    \"zeta\": 1,\n    \"alpha\": 2,\n    \"mid\": 3\n  }"));
}

TEST(Record, MissingKeysKeepDefaultsAndSavesMaySkipUnknownKeys) {
    ProfileSave loaded;
    // Set before reading, to show that an absent key leaves the present value alone and does not
    // bring back the default of 0.
    loaded.stage = 7;
    ReadContext context;
    // Without this, SaveSlotVersion would be an error, as "levle" is in the table of cases below.
    context.SetIgnoreUnknownKeys(true);
    ASSERT_TRUE(ReadRecord(R"({"coins": 5, "SaveSlotVersion": 3})", loaded, context));
    EXPECT_EQ(loaded.coins, 5);
    EXPECT_EQ(loaded.stage, 7);
    EXPECT_TRUE(loaded.claimed.IsNever());
}

TEST(Record, ReportsEachErrorWithItsPathAndGoesOn) {
    // One input with the single error it must give. The kind and path are compared exactly, the
    // message only by a part it has to contain.
    struct Case {
        const char* json;
        ContentErrorKind kind;
        const char* path;
        const char* message;
    };
    // A number is no Rarity merely by lying within the range: 2 falls between COMMON, 0, and RARE,
    // 5, and is refused. Errors of the parser, such as the closing brace at column 13 or 1e309,
    // have an empty path because no field was reached. In contrast, 1e39 fits a double, passes the
    // parser and fails only at the float field, which ends near 3.4e38.
    const Case cases[] = {
        {R"({"stage": "three"})", ContentErrorKind::WrongType, "stage",
         "expected integer, found string \"three\""},
        {R"({"stage": 1.5})", ContentErrorKind::WrongType, "stage", "expected integer, found number 1.5"},
        {R"({"stage": 3000000000})", ContentErrorKind::OutOfRange, "stage", "expected at most 2147483647"},
        {R"({"seed": -1})", ContentErrorKind::OutOfRange, "seed", "expected an integer from 0 to"},
        {R"({"tutorialDone": 1})", ContentErrorKind::WrongType, "tutorialDone",
         "expected true or false, found number 1"},
        {R"({"bestRarity": "LEGENDARY"})", ContentErrorKind::OutOfRange, "bestRarity",
         "expected one of COMMON, RARE, EPIC, found string \"LEGENDARY\""},
        {R"({"bestRarity": 2})", ContentErrorKind::OutOfRange, "bestRarity", "found number 2"},
        {R"({"slots": [{}, {"levle": 2}]})", ContentErrorKind::UnknownKey, "slots[1].levle", "unknown key"},
        {R"({"slots": {"level": 2}})", ContentErrorKind::WrongType, "slots", "expected array, found object"},
        {R"({"statsByKey": {"HP": 1}})", ContentErrorKind::WrongType, "statsByKey[\"HP\"]", "integer key"},
        {R"({"camera": [1]})", ContentErrorKind::WrongType, "camera", "expected array of 2, found array"},
        {R"({"spawn": [1, "up", 3]})", ContentErrorKind::WrongType, "spawn[1]", "expected number"},
        {R"({"tint": "blue"})", ContentErrorKind::WrongType, "tint", "expected colour"},
        {R"({"lastLogin": "2023-02-29T00:00:00Z"})", ContentErrorKind::WrongType, "lastLogin", "ISO 8601"},
        {R"({"stage": 1,})", ContentErrorKind::Syntax, "", "invalid JSON: parse error at line 1, column 13"},
        // Numbers that a field cannot hold: beyond a double already in the text, beyond a float in a float.
        {R"({"patrolSeconds": 1e309})", ContentErrorKind::Syntax, "", "invalid JSON: number overflow"},
        {R"({"castleHealth": 1e39})", ContentErrorKind::OutOfRange, "castleHealth", "expected a number from"},
        {R"({"statsByKey": {"1": -3.5e38}})", ContentErrorKind::OutOfRange, "statsByKey[\"1\"]",
         "found -3.5e+38"},
        {R"({"camera": [1, 1e300]})", ContentErrorKind::OutOfRange, "camera[1]", "expected a number from"},
    };
    // Each case gets its own record and context; a shared context would carry errors over and
    // break the count of one.
    for (const Case& c : cases) {
        ProfileSave loaded;
        ReadContext context("save.json");
        EXPECT_FALSE(ReadRecord(c.json, loaded, context)) << c.json;
        // Stops the test when there is no error, since the next line takes the first one.
        ASSERT_EQ(context.Errors().size(), 1u) << c.json << "\n" << ToString(context.Errors());
        const ContentError& error = context.Errors()[0];
        EXPECT_EQ(error.kind, c.kind) << c.json;
        EXPECT_EQ(error.path, c.path) << c.json;
        EXPECT_THAT(error.message, HasSubstr(c.message)) << c.json;
    }

    // Nesting is bounded before the parse: a hundred thousand levels would otherwise overflow the stack
    // while the value is copied or freed. Brackets inside strings do not count.
    for (const std::size_t depth : {std::size_t{257}, std::size_t{100000}}) {
        ProfileSave loaded;
        ReadContext context("save.json");
        // The outer object adds one level to the arrays, so a depth of 257 makes 258 levels, over
        // the bound even without the brackets in the name.
        const std::string text =
            R"({"name": "[[[[", "slots": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
        EXPECT_FALSE(ReadRecord(text, loaded, context)) << depth;
        ASSERT_EQ(context.Errors().size(), 1u) << depth;
        EXPECT_THAT(context.Errors()[0].message, HasSubstr("nested deeper than 256 levels at line 1"));
    }
    {
        ProfileSave loaded;
        ReadContext context("save.json");
        // One object and 250 arrays make 251 levels. Counting the six brackets in the name would
        // give 257 and trip the bound, so the escaped quote must not end the string early. The one
        // error left is the array where a dictionary belongs.
        const std::string text =
            R"({"name": "[[[[\"[[", "statsByKey": )" + std::string(250, '[') + std::string(250, ']') + "}";
        ReadRecord(text, loaded, context);
        ASSERT_EQ(context.Errors().size(), 1u);
        EXPECT_EQ(context.Errors()[0].kind, ContentErrorKind::WrongType) << "within the bound it parses";
    }

    // Errors do not stop the reading: the good fields around them still arrive.
    ProfileSave loaded;
    ReadContext context("save.json");
    ReadRecord(R"({"stage": "x", "coins": 4, "slots": [{"level": true}, {"level": 9}], "name": 1})", loaded,
               context);
    // The three are stage, slots[0].level and name.
    EXPECT_EQ(context.Errors().size(), 3u);
    EXPECT_EQ(loaded.coins, 4);
    // The slot with the bad level still takes its place in the vector, so the good one stays at
    // index 1.
    EXPECT_EQ(loaded.slots.at(1).level, 9);
}

TEST(Record, LocalDatesKeepTheirOffset) {
    const FixedTimeZone zone(TimeSpan(2, 0, 0));
    ProfileSave save;
    save.lastLogin = DateTime::FromDate(2024, 7, 1, 9, 30, 0, 0, DateTimeKind::Local).value();
    // The zone supplies the offset in the text: a local 09:30 is written with +02:00.
    const std::string text = WriteRecord(save, {EnumStyle::Names, nullptr, &zone});
    EXPECT_THAT(text, HasSubstr("\"lastLogin\": \"2024-07-01T09:30:00.0000000+02:00\""));
    ProfileSave loaded;
    ReadContext context;
    // The reader is given the same zone, and the date then comes back as a local one with the same
    // clock time.
    context.SetZone(&zone);
    ASSERT_TRUE(ReadRecord(text, loaded, context));
    EXPECT_EQ(loaded.lastLogin, save.lastLogin);
    EXPECT_EQ(loaded.lastLogin.Kind(), DateTimeKind::Local);
}

}  // namespace
}  // namespace quorvane::test
