/*
 * Covers lists whose entries may be of different classes derived from one base. The writer puts
 * the class name under "$type", and the reader looks that name up in the KindRegistry, makes the
 * object and fills its fields. Both sides therefore need the same registered kinds, which the
 * fixture supplies. Names that do not fit are reported in the ReadContext, and the last test looks
 * at the registry by itself.
 */
#include "engine/content/kind_registry.h"
#include "engine/content/record.h"
#include "test_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using ::testing::HasSubstr;

class PolymorphicTest : public ::testing::Test {
  protected:
    PolymorphicTest() { RegisterTestKinds(kinds); }

    AbilityDef Read(const char* text, ReadContext& context) {
        AbilityDef ability;
        ReadRecord(text, ability, context);
        return ability;
    }

    KindRegistry kinds;
};

TEST_F(PolymorphicTest, ListOfKindsRoundTrips) {
    AbilityDef ability;
    ability.guid = "ability.slash";
    auto burn = std::make_shared<Burn>();
    burn->damagePerTick = 2.5f;
    burn->chance = 0.75f;
    auto stun = std::make_shared<Stun>();
    stun->duration = 1.5f;
    // Four cases in one list: two derived kinds, the plain base, which RegisterTestKinds does not
    // register, and a null entry that has to keep its place.
    ability.effects = {burn, stun, std::make_shared<Effect>(), nullptr};

    const std::string text = WriteRecord(ability, {EnumStyle::Names, &kinds});
    // The field inherited from Effect, chance, comes before Burn's own fields.
    EXPECT_THAT(
        text,
        HasSubstr("{\n      \"$type\": \"Burn\",\n      \"chance\": 0.75,\n      \"damagePerTick\": 2.5,"));

    ReadContext context("abilities/slash.json", &kinds);
    const AbilityDef loaded = Read(text.c_str(), context);
    ASSERT_FALSE(context.HasErrors()) << ToString(context.Errors());
    ASSERT_EQ(loaded.effects.size(), 4u);
    const auto* readBurn = dynamic_cast<const Burn*>(loaded.effects[0].get());
    const auto* readStun = dynamic_cast<const Stun*>(loaded.effects[1].get());
    ASSERT_TRUE(readBurn && readStun);
    EXPECT_EQ(readBurn->damagePerTick, 2.5f);
    EXPECT_EQ(readBurn->chance, 0.75f);
    EXPECT_EQ(readBurn->ticks, 3);
    EXPECT_EQ(readStun->duration, 1.5f);
    // A dynamic_cast would also accept a derived class; comparing type ids proves that the object
    // is exactly an Effect.
    EXPECT_EQ(typeid(*loaded.effects[2]), typeid(Effect));
    EXPECT_EQ(loaded.effects[3], nullptr);
    EXPECT_EQ(WriteRecord(loaded, {EnumStyle::Names, &kinds}), text);
    // Neither the plain Effect nor the null entry counts as a used kind.
    EXPECT_EQ(context.UsedKinds(), (std::vector<std::string>{"Burn", "Stun"}));
}

TEST_F(PolymorphicTest, KindsThatDoNotFitAreErrors) {
    ReadContext context("abilities/bad.json", &kinds);
    // One bad entry does not stop the list, so four entries give four errors. UnitDef is
    // registered but not derived from Effect, and power is a field of Slow, which Stun does not
    // have.
    Read(
        R"({"effects": [{"$type": "Poison"}, {"$type": "UnitDef"}, {"$type": 3}, {"$type": "Stun", "power": 1}]})",
        context);
    ASSERT_EQ(context.Errors().size(), 4u) << ToString(context.Errors());
    EXPECT_EQ(context.Errors()[0].ToString(),
              "abilities/bad.json: effects[0].$type: unknown kind \"Poison\"");
    EXPECT_EQ(context.Errors()[1].message, "expected a kind of Effect, found UnitDef");
    EXPECT_EQ(context.Errors()[2].kind, ContentErrorKind::WrongType);
    EXPECT_EQ(context.Errors()[3].path, "effects[3].power");  // the fields of the kind, not of the base
}

TEST(KindRegistry, NamesKindsByTheirClassAndSeesTheirBases) {
    KindRegistry kinds;
    RegisterTestKinds(kinds);
    const Kind* burn = kinds.Find("Burn");
    ASSERT_NE(burn, nullptr);
    EXPECT_EQ(kinds.Find(typeid(Burn)), burn);
    EXPECT_TRUE(burn->IsA(typeid(Effect)));
    EXPECT_FALSE(burn->IsA(typeid(Stun)));
    // The name carries no namespaces. Only the first 25 characters are compared, which end within
    // "float", so further template arguments do not matter.
    EXPECT_EQ(ShortTypeName(typeid(OrderedMap<StatType, float>)).substr(0, 25), "ordered_map<StatType, flo");
}

}  // namespace
}  // namespace quorvane::test
