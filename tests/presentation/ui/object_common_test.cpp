/*
 * Checks the static helpers of ObjectCommon for finding, switching, layering, cloning and
 * destroying nodes against one small tree. Two nodes in it share the name "b", one under "a" and
 * one under the root, so a lookup by path can be told from a lookup by name. Witness components
 * record the order in which nodes are disabled. The last two tests cover the helpers for toggles
 * and for texts that are too long for their label.
 */
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene.h"
#include "engine/ui/toggle.h"
#include "presentation/ui/object_common.h"
#include "ui_board.h"

namespace Game::testing_support {
namespace {

using engine::Node;
using engine::Ref;
using testing::ElementsAre;

/// Writes what happens to its node into a shared list.
class Witness : public engine::Component {
public:
    // The list may be null because AddChildComponent creates a witness without arguments. Such a
    // witness records nothing.
    explicit Witness(std::vector<std::string>* seen = nullptr) : mSeen(seen) {}

protected:
    void OnDisabled() override {
        if (mSeen) mSeen->push_back("off " + GetNode().Name());
    }

private:
    std::vector<std::string>* mSeen;
};

/// root
///   a
///     b
///       c
///   b
class SceneObjects : public UiBoard {
protected:
    // The witnesses write into `seen` until their nodes go.
    ~SceneObjects() override { engine::DestroyNow(top); }

    std::vector<std::string> seen;
    // Members are initialised in the order of their declaration, so each parent has to stand above
    // its children.
    Ref<Node> top = Node::Create("root");
    Ref<Node> a = Node::Create("a", top);
    Ref<Node> ab = Node::Create("b", a);
    Ref<Node> abc = Node::Create("c", ab);
    Ref<Node> b = Node::Create("b", top);
};

TEST_F(SceneObjects, FindsChildrenByNameOrPathAndAncestorsAboveTheNode) {
    // An empty name means the node itself to GetChild, while GetTransChild finds nothing for it.
    EXPECT_EQ(ObjectCommon::GetChild(top, "", false), top);
    EXPECT_EQ(ObjectCommon::GetTransChild(top, "", false), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(top, "a/b"), ab);
    // GetDirectChild compares names of immediate children and does not follow a path, so "a/b"
    // fails where GetChild succeeds.
    EXPECT_EQ(ObjectCommon::GetDirectChild(top, "a/b"), nullptr);
    EXPECT_EQ(ObjectCommon::GetDirectChild(top, "b"), b);
    // The last argument decides whether the starting node may be the match itself.
    EXPECT_EQ(ObjectCommon::GetChild(top, "root", true), top);
    EXPECT_EQ(ObjectCommon::GetChild(top, "root", false), nullptr);
    EXPECT_EQ(ObjectCommon::GetChild(nullptr, "a"), nullptr);

    // The search begins above the node. `ab` is itself called "b", but its ancestors are "a" and
    // "root", so nothing matches.
    EXPECT_EQ(ObjectCommon::GetParentSceneNode(ab, "b"), nullptr);
    EXPECT_EQ(ObjectCommon::GetParentSceneNode(abc, "b"), ab);
    EXPECT_EQ(ObjectCommon::GetParentSceneNode(abc, "root"), top);

    EXPECT_EQ(ObjectCommon::GetTransFullName(abc), "root/a/b/c");
    EXPECT_EQ(ObjectCommon::GetTransFullName(nullptr), "tran is null");

    const auto text = abc->AddComponent<engine::Text>();
    EXPECT_EQ(ObjectCommon::GetChildText(top, "a/b/c"), text);
    EXPECT_EQ(ObjectCommon::GetChildText(top, "a/b"), nullptr);
    EXPECT_EQ(ObjectCommon::GetChildText(top, ""), nullptr);
    // The empty path stands for `abc`, which already has a text, so the existing component comes
    // back and no second one is added.
    EXPECT_EQ(ObjectCommon::GetChildComponentAddIfNotExist<engine::Text>(abc, ""), text);
    // A missing child is not created on the way: the result is null and the tree stays as it was.
    EXPECT_EQ(ObjectCommon::AddChildComponent<Witness>(top, "nowhere"), nullptr);
    EXPECT_TRUE(ObjectCommon::AddChildComponent<Witness>(top, "a"));
    EXPECT_FALSE(ObjectCommon::GetComponents<Witness>(top, "nowhere"));
    EXPECT_EQ(ObjectCommon::GetComponents<Witness>(top, "a")->size(), 1U);
}

TEST_F(SceneObjects, SwitchesChildrenBeforeTheirParent) {
    for (const auto& node : {top, a, ab, abc, b}) node->AddComponent<Witness>(&seen);
    ObjectCommon::SetActive(top, false);
    // Children go off before their parent, branch by branch: c, then the b above it, then a, then
    // the other b, and the root last. Switching the root off first would disable the tree in a
    // different order.
    EXPECT_THAT(seen, ElementsAre("off c", "off b", "off a", "off b", "off root"));
    // Each node's own flag is cleared too. Had the root alone been switched off, these nodes would
    // still report themselves as active.
    EXPECT_FALSE(abc->ActiveSelf());
    EXPECT_FALSE(ab->ActiveSelf());

    ObjectCommon::SetActive(top, true);
    seen.clear();
    // SetChildActive treats the children as alternatives: the named one goes on and its siblings
    // go off. A name that matches none therefore leaves them all off.
    ObjectCommon::SetChildActive(top, "nobody", true);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    ObjectCommon::SetChildActive(top, "b", true);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(SceneObjects, LayersReachInactiveNodesAndRenderersComeParentsFirst) {
    // `ab` is switched off so that the layer has to pass through an inactive node to reach `abc`.
    ab->SetActive(false);
    ObjectCommon::SetObjectAndChildrenLayer(a, 5);
    EXPECT_EQ(abc->Layer(), 5);
    EXPECT_EQ(top->Layer(), 0);
    // With false the layer stops at the node itself, so `a` keeps the 5 it was given above.
    ObjectCommon::SetObjLayer(top, 7, false);
    EXPECT_EQ(top->Layer(), 7);
    EXPECT_EQ(a->Layer(), 5);
    EXPECT_FALSE(ObjectCommon::SetObjAllChildLayer(nullptr, 1));

    const auto material = engine::Material::Of("Unlit");
    std::vector<Ref<engine::Renderer>> renderers;
    // The renderers are added in the order c, a, b, while the result is expected as a, c, b. The
    // order must come from the tree and not from when a component was added.
    for (const auto& node : {abc, a, b}) node->AddComponent<engine::MeshRenderer>()->materials = {material};
    // This renderer has been given no materials and is not among the three that are expected.
    top->AddComponent<engine::MeshRenderer>();
    ObjectCommon::GetRenderComponent(top, renderers);
    ASSERT_EQ(renderers.size(), 3U);
    EXPECT_EQ(&renderers[0]->GetNode(), a.Get());
    EXPECT_EQ(&renderers[1]->GetNode(), abc.Get());
    EXPECT_EQ(&renderers[2]->GetNode(), b.Get());
}

TEST_F(SceneObjects, DestroysEveryDescendantWithinTheCall) {
    ObjectCommon::DestoryChildren(top);
    EXPECT_EQ(top->ChildCount(), 0);
    // A Ref turns false once its node is destroyed. Checking without stepping a frame proves that
    // the nodes are gone when the call returns and not at the end of the frame.
    for (const auto& node : {a, ab, abc, b}) EXPECT_FALSE(node);
    EXPECT_TRUE(top);
}

TEST_F(SceneObjects, AClonesIsOnAtScaleOneWhereItsLocalPlacementPutsIt) {
    abc->SetActive(false);
    abc->SetLocalPosition({1, 2, 3});
    abc->SetLocalScale(engine::Vector3(4));
    // The source is inactive and scaled by 4. The clone keeps the local position but is switched
    // on and set to scale 1.
    const auto clone = ObjectCommon::Instantiate(abc, b);
    EXPECT_EQ(clone->Parent(), b);
    EXPECT_TRUE(clone->ActiveSelf());
    EXPECT_EQ(clone->LocalPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(clone->LocalScale(), engine::Vector3(1));
    EXPECT_FALSE(ObjectCommon::Instantiate(nullptr, b));

    // `b` and the root have not been moved, so the clone's world position equals its local one,
    // and just y changes from 2 to 10.
    ObjectCommon::SetPositionY(clone, 10);
    EXPECT_EQ(clone->Position(), engine::Vector3(1, 10, 3));
}

TEST_F(SceneObjects, ATogglesListenersRunEvenWhenItsStateStaysTheSame) {
    const auto toggle = a->AddComponent<engine::Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged += [&heard](bool on) { heard.push_back(on); };
    ObjectCommon::InitToggleIsOn(toggle, false);
    ObjectCommon::InitToggleIsOn(a, true);
    ObjectCommon::InitToggleIsOn(toggle, true);
    // The third call sets true on a toggle that is already on, and the listener is still told.
    EXPECT_THAT(heard, ElementsAre(false, true, true));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(SceneObjects, AnEllipsisTakesThePlaceOfTheLastCharacterThatFits) {
    auto& label = Widget<engine::Text>(root, {0, 0, 10, 20});
    ASSERT_TRUE(label.GetFont());
    float width = 0;
    // Adds up the advances of "abcde" so that the label holds exactly these five characters in
    // whatever font is loaded. The extra half unit keeps rounding from pushing out the last one.
    for (const char32_t character : std::u32string_view(U"abcde"))
        width += label.GetFont()->Advance(character, label.FontSize());
    label.GetRect().SetSize({width + 0.5F, 20});

    for (const auto& [value, shown] : std::vector<std::pair<std::string, std::string>>{
             {"abcde", "abcde"}, {"abcdef", "abcd..."}, {"", ""}, {"日本語日本語日本語", "..."}}) {
        SCOPED_TRACE(value);
        // At a width of 1 not even one character fits, so the ellipsis stands alone.
        if (value.starts_with("日")) label.GetRect().SetSize({1, 20});
        ObjectCommon::SetTextWithEllipsis(&label, value);
        EXPECT_EQ(label.GetText(), shown);
    }
}

}  // namespace
}  // namespace Game::testing_support
