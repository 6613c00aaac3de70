/*
 * These tests build small scenes and check two things: when components get their hooks, and where
 * nodes end up in the world. For the hooks, Recorder components append tagged lines to one shared
 * journal, and the whole journal is compared, so a missing, extra or misplaced call fails the
 * test. Scene::Step drives start, update and the deferred destruction. The position tests never
 * step: they move, turn, scale and reparent nodes and read world positions straight afterwards.
 */
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <functional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Writes every hook it receives into a shared journal.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}
    void OnCreated() override { Log("created"); }
    void OnEnabled() override { Log("enabled"); }
    void OnDisabled() override { Log("disabled"); }
    void Start() override { Log("start"); }
    void Update(float) override {
        Log("update");
        if (auto call = onUpdate)
            call();  // a copy: the callback may replace itself
    }
    void OnDestroyed() override { Log("destroyed"); }

    std::function<void()> onUpdate;

  private:
    void Log(const char* what) { _journal.push_back(_tag + ":" + what); }
    // Held by reference, so the journal must outlive its components. The tests declare it before
    // the scene, which is therefore destroyed first.
    std::vector<std::string>& _journal;
    std::string _tag;
};

class Quiet : public Component {};

TEST(Node, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    std::vector<std::string> journal;
    Scene scene("Test");
    Node& root = scene.CreateNode("Root");
    root.AddComponent<Recorder>(journal, "a");
    root.AddChild("Child").AddComponent<Recorder>(journal, "b");
    scene.Step(0.1f);
    // Created and enabled run inside AddComponent, before any step. Within the step every start
    // comes before the first update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:created", "a:enabled", "b:created", "b:enabled",
                                                 "a:start", "b:start", "a:update", "b:update"}));

    journal.clear();
    // Switching off the root disables the child's component too, and the step in between adds no
    // update to the journal.
    root.SetActive(false);
    scene.Step(0.1f);
    root.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:disabled", "b:disabled", "a:enabled", "b:enabled"}));
}

TEST(Node, OnlyComponentsThatUpdatePayForIt) {
    std::vector<std::string> journal;
    Scene scene("Test");
    Node& node = scene.CreateNode("Node");
    node.AddComponent<Quiet>();
    node.AddComponent<Recorder>(journal, "a");
    // Of the two components only the Recorder overrides Update, and neither overrides LateUpdate,
    // so the counts are 1 and 0.
    EXPECT_EQ(scene.LiveComponentCount(Hook::Update), 1u);
    EXPECT_EQ(scene.LiveComponentCount(Hook::LateUpdate), 0u);
}

TEST(Node, ComponentAddedDuringUpdateWaitsForTheNextFrame) {
    std::vector<std::string> journal;
    Scene scene("Test");
    Node& node = scene.CreateNode("Node");
    auto& first = node.AddComponent<Recorder>(journal, "a");
    scene.Step(0.1f);
    first.onUpdate = [&] {
        // Clearing the callback makes it add only one component. The closure goes on running after
        // this because Update calls a copy of it.
        first.onUpdate = nullptr;
        node.AddComponent<Recorder>(journal, "b");
    };
    journal.clear();
    scene.Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "b:created", "b:enabled"}));
    journal.clear();
    scene.Step(0.1f);
    // The late component starts before a updates, since the starts of a frame come ahead of all
    // its updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:start", "a:update", "b:update"}));
}

TEST(Node, DestroyingItsOwnParentDuringUpdateIsDeferredAndHandlesGoStale) {
    std::vector<std::string> journal;
    Scene scene("Test");
    Node& parent = scene.CreateNode("Parent");
    Node& child = parent.AddChild("Child");
    auto& recorder = child.AddComponent<Recorder>(journal, "c");
    parent.AddChild("Sibling").AddComponent<Recorder>(journal, "s");
    // A handle can be asked whether its node is alive. After the step the plain references to
    // parent, child and recorder dangle and must not be used.
    Handle<Node> childHandle(child);
    recorder.onUpdate = [&] { parent.Destroy(); };
    scene.Step(0.1f);
    EXPECT_FALSE(childHandle.IsAlive());
    EXPECT_EQ(scene.RootCount(), 0u);
    // The sibling still updated in the frame its parent was destroyed, then both were torn down.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:created", "c:enabled", "s:created", "s:enabled",
                                                 "c:start", "s:start", "c:update", "s:update", "c:disabled",
                                                 "c:destroyed", "s:disabled", "s:destroyed"}));
}

TEST(Node, FindsByPathAndKeepsWorldPositionWhenReparented) {
    Scene scene("Test");
    Node& a = scene.CreateNode("A");
    a.SetLocalPosition({1, 0, 0});
    Node& b = a.AddChild("B");
    b.SetLocalPosition({0, 0, 2});
    EXPECT_EQ(scene.Find("A/B"), &b);
    EXPECT_EQ(scene.Find("A/C"), nullptr);
    // The world x is A's 1 plus B's own 0.
    EXPECT_FLOAT_EQ(b.WorldPosition().x, 1.0f);

    Node& c = scene.CreateNode("C");
    c.SetLocalPosition({5, 0, 0});
    c.SetLocalScale(2.0f);
    // Passing true keeps the world position (1, 0, 2), so the local one is recomputed: x is (1 -
    // 5) / 2 = -2 under a parent at 5 with scale 2.
    b.SetParent(&c, true);
    EXPECT_NEAR(b.WorldPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.WorldPosition().z, 2.0f, 1e-5f);
    EXPECT_NEAR(b.LocalPosition().x, -2.0f, 1e-5f);
}

// A parent that only moves its children takes the short way; a turned or scaled one the inverse.
TEST(Node, AWorldPositionIsReachedUnderAMovedATurnedAndAScaledParent) {
    Scene scene("Test");
    Node& parent = scene.CreateNode("Parent");
    Node& child = parent.AddChild("Child");
    parent.SetLocalPosition({3, 1, -2});
    child.SetWorldPosition({1, 0, 4});
    // With the parent only moved, the local position is a plain subtraction, (1, 0, 4) - (3, 1,
    // -2), so exact comparison works.
    EXPECT_EQ(child.LocalPosition(), glm::vec3(-2, -1, 6));
    EXPECT_EQ(child.WorldPosition(), glm::vec3(1, 0, 4));
    parent.SetLocalYaw(90);
    parent.SetLocalScale(2.0f);
    child.SetWorldPosition({1, 0, 4});
    EXPECT_NEAR(glm::distance(child.WorldPosition(), glm::vec3(1, 0, 4)), 0.0f, 1e-5f);
    // Turning keeps a length and a scale of 2 halves it, so the offset shrinks from the square
    // root of 41, about 6.4, to about 3.2.
    EXPECT_NEAR(glm::length(child.LocalPosition()), glm::length(glm::vec3(-2, -1, 6)) / 2, 1e-5f);
}

// A move marks the parts below only when one of them was read since the last move, so each read must
// still see every move above it, however the reads and moves interleave.
TEST(Node, EveryPartSeesEveryMoveAboveItWhateverWasReadBetween) {
    Scene scene("Test");
    Node& root = scene.CreateNode("Root");
    Node& body = root.AddChild("Body");
    Node& hand = body.AddChild("Hand");
    Node& foot = body.AddChild("Foot");
    hand.SetLocalPosition({0, 1, 0});
    foot.SetLocalPosition({0, -1, 0});
    // This first read leaves a computed position behind, which the moves below must make stale.
    EXPECT_FLOAT_EQ(hand.WorldPosition().y, 1.0f);
    root.SetLocalPosition({1, 0, 0});
    root.SetLocalPosition({2, 0, 0});  // nothing read between the moves
    EXPECT_FLOAT_EQ(foot.WorldPosition().x, 2.0f);
    body.SetLocalPosition({0, 0, 3});
    EXPECT_FLOAT_EQ(body.WorldPosition().z, 3.0f);  // the body read, its parts not
    // The body was just read but its parts were not, so this move must still reach them through
    // it.
    root.SetLocalPosition({4, 0, 0});
    EXPECT_FLOAT_EQ(hand.WorldPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(hand.WorldPosition().z, 3.0f);
    EXPECT_FLOAT_EQ(foot.WorldPosition().x, 4.0f);
    // A part moved in under a parent whose parts were all waiting is marked with them.
    Node& other = scene.CreateNode("Other");
    EXPECT_FLOAT_EQ(other.WorldPosition().x, 0.0f);
    Node& held = other.AddChild("Held");
    EXPECT_FLOAT_EQ(held.WorldPosition().x, 0.0f);
    // Without the second argument the local position is kept, here zero, so held now sits exactly
    // on the body and follows the root to x = 5.
    held.SetParent(&body);
    root.SetLocalPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(held.WorldPosition().x, 5.0f);
    root.SetLocalPosition({6, 0, 0});
    EXPECT_FLOAT_EQ(held.WorldPosition().x, 6.0f);
    // The foot was not read while the root stood at 5, though its sibling held was, and must still
    // arrive at 6.
    EXPECT_FLOAT_EQ(foot.WorldPosition().x, 6.0f);
}

TEST(Node, PositiveYawTurnsForwardTowardsPlusX) {
    Scene scene("Test");
    Node& n = scene.CreateNode("N");
    n.SetLocalYaw(90.0f);
    // The fourth component is 0, which makes this a direction: the matrix turns it but does not
    // move it.
    const glm::vec3 forward = glm::vec3(n.WorldMatrix() * glm::vec4(0, 0, 1, 0));
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace quorvane
