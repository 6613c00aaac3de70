/*
 * Checks when triggers report that a collider has entered or left them. A journal listens to
 * chosen colliders and writes a line for each event; Take returns the lines and empties it, so
 * each check sees what happened since the last one. Enters are raised by a world step, while exits
 * can also come between steps, when a collider is switched off or its destroyed node is removed.
 * The fixture's Step runs the physics first and then ends the scene's frame, which is when
 * destroyed nodes go.
 */
#include "physics_fixture.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Lines = std::vector<std::string>;

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, EntersWhenSpawnedOverlappingExitsOnLeavingAndEntersAgain) {
    ContactJournal journal;
    Collider& arrow = Spawn("Arrow", {0, 0, 0}, "PlayerUnit", true, 0.2f);
    Collider& orc = Spawn("Orc", {0.3f, 0, 0}, "EnemyUnit", false, 0.3f);
    journal.Watch(arrow);
    journal.Watch(orc);

    Step();
    EXPECT_EQ(journal.Take(), (Lines{"Arrow+Orc", "Orc+Arrow"}));
    Step();
    EXPECT_EQ(journal.Take(), Lines{}) << "a contact that goes on raises nothing";

    orc.GetNode().SetLocalPosition({5, 0, 0});
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"Arrow-Orc", "Orc-Arrow"}));

    // Now 0.4 apart with radii that add up to 0.5, so they overlap again. The earlier exit must
    // have forgotten the contact for a new enter to be raised.
    orc.GetNode().SetLocalPosition({0, 0, 0.4f});
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"Arrow+Orc", "Orc+Arrow"}));
}

TEST_F(TriggerTest, SwitchingOffEitherSideEndsTheContactAtOnce) {
    struct Case {
        const char* what;
        void (*switchOff)(Collider& trigger, Collider& unit);
        Lines exits;
    };
    const Case cases[] = {
        {"trigger disabled", [](Collider& t, Collider&) { t.SetEnabled(false); }, {"Aura-Orc", "Orc-Aura"}},
        {"unit deactivated",
         [](Collider&, Collider& u) { u.GetNode().SetActive(false); },
         {"Aura-Orc", "Orc-Aura"}},
        {"trigger's parent deactivated",
         [](Collider& t, Collider&) { t.GetNode().Parent()->SetActive(false); },
         {"Aura-Orc", "Orc-Aura"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own scene and world, because switching things off would carry over
        // into the next.
        Scene local("Battle");
        PhysicsWorld localWorld(local, BattleLayers());
        Node& caster = local.CreateNode("Caster");
        Node& auraNode = caster.AddChild("Aura");
        auto& aura = auraNode.AddComponent<SphereCollider>(1.0f);
        // Layers are given by number here, in the order BattleLayers adds them: 1 is PlayerUnit
        // and 2 is EnemyUnit, two layers that meet.
        aura.SetLayer(1);
        aura.SetTrigger(true);
        Node& orcNode = local.CreateNode("Orc");
        auto& orc = orcNode.AddComponent<SphereCollider>(0.3f);
        orc.SetLayer(2);
        ContactJournal journal;
        journal.Watch(aura);
        journal.Watch(orc);
        localWorld.Step();
        // Proves that there is a contact to end, and empties the journal so that the next Take
        // holds the exits alone.
        ASSERT_EQ(journal.Take(), (Lines{"Aura+Orc", "Orc+Aura"}));

        c.switchOff(aura, orc);
        // No step has run since the switch, so the exits must come from within the call itself, to
        // both sides.
        EXPECT_EQ(journal.Take(), c.exits);
        EXPECT_EQ(localWorld.ContactCount(), 0u);
        localWorld.Step();
        EXPECT_EQ(journal.Take(), Lines{}) << "nothing more at the next step";
    }
}

TEST_F(TriggerTest, SwitchedBackOnAndStillOverlappingEntersAgain) {
    ContactJournal journal;
    Collider& aura = Spawn("Aura", {0, 0, 0}, "PlayerUnit", true, 1.0f);
    Spawn("Orc", {0.5f, 0, 0}, "EnemyUnit", false, 0.3f);
    journal.Watch(aura);
    Step();
    aura.GetNode().SetActive(false);
    aura.GetNode().SetActive(true);
    Step();
    // The exit is raised on switching off and the new enter waits for the next step. Without the
    // exit the step would take the contact for one that goes on.
    EXPECT_EQ(journal.Take(), (Lines{"Aura+Orc", "Aura-Orc", "Aura+Orc"}));
}

TEST_F(TriggerTest, DestroyedUnitGivesExitWhenTheFrameEnds) {
    ContactJournal journal;
    Collider& aura = Spawn("Aura", {0, 0, 0}, "PlayerUnit", true, 1.0f);
    Collider& orc = Spawn("Orc", {0.5f, 0, 0}, "EnemyUnit", false, 0.3f);
    journal.Watch(aura);
    Step();
    journal.Take();
    orc.GetNode().Destroy();
    // Destroy only marks the node; the contact lasts until the scene's step removes it.
    EXPECT_EQ(journal.Take(), Lines{});
    scene.Step(0.02f);
    EXPECT_EQ(journal.Take(), Lines{"Aura-Orc"});
    Step();
    EXPECT_EQ(world.ColliderCount(), 1u);
}

TEST_F(TriggerTest, OnlyLayersThatMeetMakeContact) {
    ContactJournal journal;
    Collider& arrow = Spawn("Arrow", {0, 0, 0}, "PlayerUnit", true, 0.5f);
    Spawn("Knight", {0.2f, 0, 0}, "PlayerUnit", false, 0.3f);
    Spawn("Orc", {-0.2f, 0, 0}, "EnemyUnit", false, 0.3f);
    Spawn("OtherOrc", {0, 0, 0.2f}, "EnemyUnit", false, 0.3f);
    journal.Watch(arrow);
    Step();
    EXPECT_EQ(journal.Take(), (Lines{"Arrow+Orc", "Arrow+OtherOrc"}));
    // Knight shares the arrow's layer, so they do not meet. Knight and Orc are on layers that do
    // and they overlap, but neither is a trigger. A contact counts once, though both sides can
    // hear of it.
    EXPECT_EQ(world.ContactCount(), 2u) << "two solid colliders touching make no contact";
}

TEST_F(TriggerTest, FastTriggerFindsWhatItPassedThroughBetweenSteps) {
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "box" : "sphere");
        Scene local("Battle");
        PhysicsWorld localWorld(local, BattleLayers());
        Node& arrowNode = local.CreateNode("Arrow");
        // The cast gives both branches of the conditional a common type; pointers to two different
        // derived classes have none.
        Collider* arrow = box ? static_cast<Collider*>(&arrowNode.AddComponent<BoxCollider>(glm::vec3(0.2f)))
                              : &arrowNode.AddComponent<SphereCollider>(0.1f);
        arrow->SetLayer(1);
        arrow->SetTrigger(true);
        Node& orcNode = local.CreateNode("Orc");
        orcNode.SetLocalPosition({5, 0, 0});
        orcNode.AddComponent<SphereCollider>(0.3f).SetLayer(2);
        ContactJournal journal;
        journal.Watch(*arrow);

        // Sets the position from which the next step sweeps. Without it there would be no path
        // from 0 to 10 to test.
        localWorld.Step();
        arrowNode.SetLocalPosition({10, 0, 0});  // one step of a very fast arrow, right through the orc
        localWorld.Step();
        // At neither end does the arrow touch the orc at x = 5; the swept path makes the contact.
        // It lasts for that step, and the exit follows at the next, whose path from 10 to 20 is
        // clear.
        EXPECT_EQ(journal.Take(), Lines{"Arrow+Orc"});
        arrowNode.SetLocalPosition({20, 0, 0});
        localWorld.Step();
        EXPECT_EQ(journal.Take(), Lines{"Arrow-Orc"});
    }
}

TEST_F(TriggerTest, TriggerSwitchedOnElsewhereDoesNotSweepFromWhereItWas) {
    ContactJournal journal;
    Collider& arrow = Spawn("Arrow", {0, 0, 0}, "PlayerUnit", true, 0.1f);
    Spawn("Orc", {5, 0, 0}, "EnemyUnit", false, 0.3f);
    journal.Watch(arrow);
    Step();
    // Back to its pool, and out again at the far side: a new flight, not a pass through the orc.
    arrow.GetNode().SetActive(false);
    arrow.GetNode().SetLocalPosition({10, 0, 0});
    arrow.GetNode().SetActive(true);
    Step();
    arrow.GetNode().SetLocalPosition({20, 0, 0});
    arrow.ResetSweep();
    Step();
    EXPECT_EQ(journal.Take(), Lines{});
}

TEST_F(TriggerTest, ReleasingTheTriggerInAHandlerStopsItsOtherContacts) {
    Collider& arrow = Spawn("Arrow", {0, 0, 0}, "PlayerUnit", true, 0.5f);
    Collider& first = Spawn("Orc", {0.2f, 0, 0}, "EnemyUnit", false, 0.3f);
    Collider& second = Spawn("Goblin", {-0.2f, 0, 0}, "EnemyUnit", false, 0.3f);
    ContactJournal journal;
    journal.Watch(arrow);
    journal.Watch(first);
    journal.Watch(second);
    int hits = 0;
    Connection hit = arrow.TriggerEntered.Connect([&](Collider& target) {
        ++hits;
        // The node stays alive until the frame ends, so the remaining code of the handler and the
        // journal can still use the target.
        target.GetNode().Destroy();
        arrow.GetNode().SetActive(false);  // hit once, then back to the pool
    });
    Step();
    EXPECT_EQ(hits, 1);
    // Switching the arrow off ends the contact before the orc has heard its enter, so the orc gets
    // no exit either. The goblin's contact is never announced.
    EXPECT_EQ(journal.Take(), (Lines{"Arrow+Orc", "Arrow-Orc"}))
        << "an exit only for an enter that was heard";
    EXPECT_EQ(world.ContactCount(), 0u);
    // The goblin alone is left: the orc was removed at the end of the frame, and a switched-off
    // collider such as the arrow's is not counted.
    EXPECT_EQ(world.ColliderCount(), 1u);
}

}  // namespace
}  // namespace quorvane
