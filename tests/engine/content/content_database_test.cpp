/*
 * Loads small folders of JSON content and compares the errors, the records found by guid and the
 * references between them with what each folder should give. The fixture registers the test kinds
 * first, then a test builds a ContentDatabase on them, calls Load and asks for errors or records.
 * Errors are compared as whole lines of text, so file, field path, wording and mostly order are
 * fixed. CheckContent runs over the same folders and adds findings about pictures and unused
 * kinds.
 */
#include "engine/content/content_database.h"
#include "engine/content/check_content.h"
#include "engine/content/kind_registry.h"
#include "engine/platform/temp_folder.h"
#include "fixtures.h"
#include "test_records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace quorvane::test {
namespace {

using ::testing::ElementsAre;

// Keeps the order in which the errors were reported, so an ElementsAre on the result checks the
// order as well as the wording.
std::vector<std::string> Lines(const std::vector<ContentError>& errors) {
    std::vector<std::string> lines;
    for (const ContentError& error : errors)
        lines.push_back(error.ToString());
    return lines;
}

class ContentDatabaseTest : public ::testing::Test {
  protected:
    // Runs before the test body, so the kinds and their folders are known by the time a database
    // loads.
    ContentDatabaseTest() { RegisterTestKinds(kinds); }
    KindRegistry kinds;
};

TEST_F(ContentDatabaseTest, OneRunReportsEveryErrorWithFileAndFieldPath) {
    ContentDatabase database(kinds);
    EXPECT_FALSE(database.Load(Fixture("three_errors")));
    // The dangling reference in abilities[0] comes after the error in abilities[1], because
    // references are resolved once the reading is done.
    EXPECT_THAT(
        Lines(database.Errors()),
        ElementsAre("units/knight.json: speeed: unknown key",
                    "units/knight.json: abilities[1].cooldown: expected number, found string \"fast\"",
                    "units/knight.json: abilities[0].ability: no content has the guid \"ability.nothing\""));
    // The rest of the file still loaded, and the good reference resolved.
    const UnitDef* knight = database.Find<UnitDef>("unit.knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Title(), "Knight");
    EXPECT_EQ(knight->Abilities()[1].ability.Get(), database.Find<AbilityDef>("ability.slash"));
}

TEST_F(ContentDatabaseTest, LoadsFindsAndResolvesInFileNameOrder) {
    ContentDatabase database(kinds);
    ASSERT_TRUE(database.Load(Fixture("good"))) << ToString(database.Errors());

    std::vector<std::string> units;
    for (const UnitDef* unit : database.All<UnitDef>())
        units.push_back(unit->Guid());
    // The order follows the file names, archer before knight, and not the references: knight's
    // first target is archer, and archer's second is archer itself.
    EXPECT_THAT(units, ElementsAre("unit.archer", "unit.knight"));

    const UnitDef* knight = database.Find<UnitDef>("unit.knight");
    const UnitDef* archer = database.Find<UnitDef>("unit.archer");
    ASSERT_TRUE(knight && archer);
    EXPECT_EQ(knight->GetRarity(), Rarity::RARE);
    EXPECT_EQ(knight->Power(), 100);  // missing keys keep defaults
    EXPECT_EQ(archer->Power(), 80);
    // References may point forwards, backwards and at the record itself.
    EXPECT_EQ(knight->TargetPriorityOrder()[0].Get(), archer);
    EXPECT_EQ(archer->TargetPriorityOrder()[1].Get(), archer);
    EXPECT_EQ(knight->Abilities()[0].ability->title, "Slash");
    EXPECT_EQ(database.Find<AbilityDef>("unit.knight"), nullptr);  // of another class
    EXPECT_EQ(database.Find<UnitDef>("unit.nobody"), nullptr);
    EXPECT_EQ(database.GuidOf(knight), "unit.knight");
    EXPECT_EQ(database.FileOf(knight), "units/knight.json");
    // A null pointer gives no class to deduce, so the class is spelled out; the answer is an empty
    // path.
    EXPECT_EQ(database.FileOf<UnitDef>(nullptr), "");
}

TEST_F(ContentDatabaseTest, RepeatedGuidsMissingGuidsAndReferencesOfTheWrongClass) {
    ContentDatabase database(kinds);
    database.Load(Fixture("repeated"));
    // d.json is listed before c.json for the same reason: its error arises while reading, the one
    // in c.json only when the reference is resolved.
    EXPECT_THAT(
        Lines(database.Errors()),
        ElementsAre("units/b.json: guid: repeated guid \"unit.twin\", first in units/a.json",
                    "units/d.json: expected a top-level \"guid\" string",
                    "units/c.json: abilities[0].ability: \"unit.twin\" is a UnitDef, expected a AbilityDef"));
    // The first file keeps a repeated guid, so the record from units/a.json is the one found.
    EXPECT_EQ(database.Find<UnitDef>("unit.twin")->Title(), "First");
}

// A pipe in a content file's place would block the start and a link to a device would read without end;
// these, and a folder, are reported by name instead of being opened or skipped.
TEST_F(ContentDatabaseTest, WhatIsNoRegularFileInAContentFilesPlaceIsReported) {
    TempFolder folder;
    // The changes below are made in a copy, which leaves the shared fixture as it was. The archer
    // file has to go first, since mkfifo fails on a name that exists.
    std::filesystem::copy(Fixture("good"), folder.Path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder.Path("units/archer.json"));
    ASSERT_EQ(::mkfifo(folder.Path("units/archer.json").c_str(), 0644), 0);
    std::filesystem::create_directory(folder.Path("units/folder.json"));
    std::filesystem::create_symlink("/dev/zero", folder.Path("units/zero.json"));
    ContentDatabase database(kinds);
    EXPECT_FALSE(database.Load(folder.Path()));
    // A superset, because further errors may follow: knight refers to the archer, whose file is
    // now a pipe.
    EXPECT_THAT(Lines(database.Errors()), ::testing::IsSupersetOf({"units/archer.json: not a regular file",
                                                                   "units/folder.json: not a regular file",
                                                                   "units/zero.json: not a regular file"}));
}

TEST_F(ContentDatabaseTest, CheckAddsMissingPicturesAndListsUnusedKinds) {
    const ContentReport good = CheckContent(Fixture("good"), kinds);
    EXPECT_TRUE(good.Ok()) << good.ToString();
    // Slow is registered but no file names it.
    EXPECT_THAT(good.unusedKinds, ElementsAre("Slow"));

    const ContentReport repeated = CheckContent(Fixture("repeated"), kinds);
    // Load alone reports three errors for this folder, as tested above, so index 3 is the one that
    // the check adds.
    ASSERT_EQ(repeated.errors.size(), 4u);
    EXPECT_EQ(repeated.errors[3].kind, ContentErrorKind::MissingPicture);
    EXPECT_EQ(repeated.errors[3].ToString(), "units/c.json: icon: no picture art/icons/none.svg");
    // The names come in the order of registration. AbilityDef counts as unused although a field in
    // c.json is meant to refer to one.
    EXPECT_THAT(repeated.ToString(),
                ::testing::HasSubstr("kinds that no content uses: Burn Stun Slow AbilityDef"));
}

TEST(ContentCheck, FindsPicturesAndSoundsByName) {
    const auto folder = Fixture("good");
    EXPECT_TRUE(PictureExists(folder, "icons/knight"));
    // The part from the question mark on does not hinder the search: the file for icons/knight is
    // still found.
    EXPECT_TRUE(PictureExists(folder, "icons/knight?3d9bff=f0484f"));
    EXPECT_FALSE(PictureExists(folder, "icons/castle"));
    EXPECT_TRUE(SoundExists(folder, "hit"));
    // The whole name has to match; "hi" is only the start of "hit".
    EXPECT_FALSE(SoundExists(folder, "hi"));
}

}  // namespace
}  // namespace quorvane::test
