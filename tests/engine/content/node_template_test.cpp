/*
 * Reads a node template from JSON, builds scene nodes from it and writes it back as text. The
 * fixture registers two components and the template kinds in one registry, which the ReadContext
 * and the writer then share. Mover notes what it sees in its creation hook, and so the tests can
 * tell whether Instantiate set the fields and attached the neighbouring components before that
 * hook ran. The last test covers the round trip and the errors for kinds that do not belong in a
 * component list.
 */
#include "engine/content/node_template.h"
#include "engine/content/component_binding.h"
#include "engine/content/record.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

class Tag : public Component {
  public:
    std::vector<std::string> tags;
    BOOST_DESCRIBE_CLASS(Tag, (Component), (tags), (), ())
};

// Records the state of its node at the moment of creation. The private fields are described in the
// last list of the macro and appear in JSON without the underscore, so "speed" fills _speed.
class Mover : public Component {
  public:
    float Speed() const { return _speed; }
    const std::string& Label() const { return _label; }
    void OnCreated() override {
        speedWhenCreated = _speed;
        // Tag stands after Mover in the template, so this is true only if both components were
        // attached before the first hook ran.
        sawTag = GetNode().GetComponent<Tag>() != nullptr;
    }

    // A value that the template never gives, so a remaining -1 means that OnCreated has not run.
    float speedWhenCreated = -1;
    bool sawTag = false;

  private:
    float _speed = 1;
    std::string _label = "none";
    BOOST_DESCRIBE_CLASS(Mover, (Component), (), (), (_speed, _label))
};

// Rotation appears in both accepted forms: one number, a yaw in degrees, on the root, and four
// numbers on Tip. Trail is inactive, which delays its creation hook.
constexpr const char* ArrowTemplate = R"({
  "guid": "template.arrow",
  "name": "Arrow",
  "position": [1, 0, 2],
  "rotation": 90,
  "scale": [2, 2, 2],
  "components": [{"$type": "Mover", "speed": 12}, {"$type": "Tag", "tags": ["projectile"]}],
  "children": [
    {"name": "Trail", "active": false, "components": [{"$type": "Mover", "label": "trail"}]},
    {"name": "Tip", "rotation": [0, 0, 0, 1], "position": [0, 0, 0.5]}
  ]
})";

class NodeTemplateTest : public ::testing::Test {
  protected:
    NodeTemplateTest() : components(kinds) {
        components.Register<Mover>().Register<Tag>();
        RegisterNodeTemplates(kinds);
    }

    NodeTemplate Read(const char* text, ReadContext& context) {
        NodeTemplate node;
        ReadRecord(text, node, context);
        return node;
    }

    // The component registry is constructed from this one, and members are made in the order of
    // declaration, so kinds has to stay first.
    KindRegistry kinds;
    ComponentRegistry components;
};

TEST_F(NodeTemplateTest, InstantiateBuildsTheTreeWithFieldsInPlaceBeforeTheFirstHook) {
    ReadContext context("templates/arrow.json", &kinds);
    const NodeTemplate arrow = Read(ArrowTemplate, context);
    ASSERT_FALSE(context.HasErrors()) << ToString(context.Errors());

    Scene scene("Test");
    Node& holder = scene.CreateNode("Holder");
    Node& root = Instantiate(arrow, scene, &holder);
    EXPECT_EQ(root.Path(), "Holder/Arrow");
    EXPECT_EQ(root.LocalPosition(), glm::vec3(1, 0, 2));
    EXPECT_EQ(root.LocalScale(), glm::vec3(2));
    // A yaw of 90 degrees turns +z onto +x.
    const glm::vec3 forward = root.LocalRotation() * glm::vec3(0, 0, 1);
    // The turn is computed in floats, so the result is compared with a small tolerance and not for
    // equality.
    EXPECT_NEAR(forward.x, 1.0f, 1e-6f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-6f);

    const Mover* mover = root.GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->Speed(), 12.0f);
    EXPECT_EQ(mover->Label(), "none");
    EXPECT_EQ(mover->speedWhenCreated, 12.0f);
    EXPECT_TRUE(mover->sawTag);
    EXPECT_EQ(root.GetComponent<Tag>()->tags, (std::vector<std::string>{"projectile"}));

    ASSERT_EQ(root.ChildCount(), 2u);
    Node& trail = root.Child(0);
    EXPECT_FALSE(trail.IsActiveSelf());
    EXPECT_EQ(trail.GetComponent<Mover>()->Label(), "trail");
    EXPECT_EQ(trail.GetComponent<Mover>()->speedWhenCreated, -1.0f);  // inactive: not created yet
    EXPECT_EQ(root.Child(1).LocalPosition(), glm::vec3(0, 0, 0.5f));

    // Two instances share nothing.
    Node& second = Instantiate(arrow, scene);
    EXPECT_NE(second.GetComponent<Mover>(), mover);
    EXPECT_EQ(second.GetComponent<Mover>()->Speed(), 12.0f);
}

TEST_F(NodeTemplateTest, WritesComponentsByClassNameAndReportsUnknownOnes) {
    ReadContext context("templates/arrow.json", &kinds);
    const NodeTemplate arrow = Read(ArrowTemplate, context);
    const std::string text = WriteRecord(arrow, {EnumStyle::Names, &kinds});
    // The template gives Mover no label, yet the text has one: defaults are written out too. A
    // whole float keeps its decimal, 12.0.
    EXPECT_THAT(text, ::testing::HasSubstr(
                          "\"$type\": \"Mover\",\n      \"speed\": 12.0,\n      \"label\": \"none\""));
    ReadContext again("templates/arrow.json", &kinds);
    // Compares text with text: a field that the reader dropped or changed would show in the second
    // writing.
    EXPECT_EQ(WriteRecord(Read(text.c_str(), again), {EnumStyle::Names, &kinds}), text);

    ReadContext bad("templates/bad.json", &kinds);
    // Rocket is not registered at all, while NodeTemplate is registered but is no Component, so
    // the two entries give different errors.
    Read(R"({"name": "Bad", "children": [{"components": [{"$type": "Rocket"}, {"$type": "NodeTemplate"}]}]})",
         bad);
    ASSERT_EQ(bad.Errors().size(), 2u) << ToString(bad.Errors());
    EXPECT_EQ(bad.Errors()[0].ToString(),
              "templates/bad.json: children[0].components[0].$type: unknown kind \"Rocket\"");
    EXPECT_EQ(bad.Errors()[1].message, "expected a kind of Component, found NodeTemplate");
}

}  // namespace
}  // namespace quorvane
