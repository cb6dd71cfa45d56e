/*
 * Tests rotations, the tree of nodes and the search for nodes in scenes. Rotations are pinned down
 * by what they do to the axes. For the tree, a few worked cases come first, and then a long random
 * run compares the nodes with a simple model that works everything out from the local placements.
 * The last test searches by name and path and then opens another scene.
 */
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/near.h"

namespace engine {
namespace {
using support::Near;

TEST(Rotations, TurnAboutZThenXThenY) {
    EXPECT_THAT(Euler({0, 90, 0}) * kForward, Near(kRight));
    // Tells the order of the turns: right goes to up about Z, up to forward about X, and forward
    // back to right about Y. In the order X, Y, Z it would end as backward.
    EXPECT_THAT(Euler({90, 90, 90}) * kRight, Near(kRight));
    // Angles come back between 0 and 360, so -20 reads as 340.
    EXPECT_THAT(EulerAngles(Euler({-20, 200, 35})), Near(Vector3(340, 200, 35), 1e-3F));
    // With a pitch of 90 the other two turns share one axis and only their difference counts: 50 -
    // 20 = 30, all of it reported about Y.
    EXPECT_THAT(EulerAngles(Euler({90, 50, 20})), Near(Vector3(90, 30, 0), 1e-2F));
    EXPECT_THAT(LookRotation({1, 0, 0}) * kRight, Near(-kForward));
    EXPECT_THAT(LookRotation(kUp) * kForward, Near(kUp));
}

TEST(Node, KeepsItsWorldPlacementUnderAMirroredParent) {
    const auto parent = Node::Create();
    parent->SetLocalPlacement({1, 2, 3}, Euler({10, 70, 0}), {-2, 2, 2});
    const auto node = Node::Create();
    node->SetLocalPlacement({4, 5, 6}, Euler({0, 30, 40}), {1, 2, 3});
    const auto corner = node->TransformPoint({1, 1, 1});

    // Keeps the world placement by default, so the local scale has to make up for the parent's:
    // (1, 2, 3) / (-2, 2, 2) = (-0.5, 1, 1.5).
    node->SetParent(parent);
    EXPECT_THAT(node->TransformPoint({1, 1, 1}), Near(corner));
    EXPECT_THAT(node->EulerAngles(), Near(Vector3(0, 30, 40), 1e-3F));
    EXPECT_THAT(node->LocalScale(), Near(Vector3(-0.5F, 1, 1.5F)));
    EXPECT_THAT(node->WorldScale(), Near(Vector3(1, 2, 3)));

    node->LookAt({4, 5, 9});
    EXPECT_THAT(node->Forward(), Near(kForward));
    // The parent would end up below its own child, a circle that is refused.
    EXPECT_THROW(parent->SetParent(node), runtime::ArgumentError);
}

TEST(Node, SeesEveryMoveOfAnAncestorAndNoOther) {
    const auto top = Node::Create();
    const auto middle = Node::Create("middle", top);
    const auto leaf = Node::Create("leaf", middle);
    const auto sibling = Node::Create("sibling", middle);
    // The second round shows that a flag, once cleared, is raised again by the next move.
    for (const float x : {1.0F, 2.0F}) {
        leaf->ClearChanged();
        sibling->SetLocalPosition({x, 0, 0});
        EXPECT_FALSE(leaf->HasChanged());
        top->SetLocalPosition({x, 0, 0});
        EXPECT_TRUE(leaf->HasChanged());
        // Its own x and that of `top` add up, as `middle` stays at zero.
        EXPECT_EQ(sibling->Position().x, 2 * x);
    }
    EXPECT_EQ(leaf->Position().x, 2);
    leaf->SetParent(nullptr, Keep::LocalPlacement);
    EXPECT_EQ(leaf->Position().x, 0);
}

/// Moves the children of its node to the top when the node is destroyed.
struct Rescuer : Component {
    Keep keep = Keep::LocalPlacement;

    void OnDestroyed() override {
        const auto children = GetNode().Children();
        // Copied first, because SetParent takes the child out of the very list that is being
        // walked.
        for (auto* child : std::vector(children.begin(), children.end())) child->SetParent(nullptr, keep);
    }
};

TEST(Node, KeepsEveryWorldMatrixAndChangeFlagCurrentThroughAnyOrderOfMovesAndQuestions) {
    // A world matrix or a flag that a change fails to reach shows as soon as it is asked for: each answer is checked
    // against the local placements multiplied out from the top, and against which nodes were moved under which.
    std::mt19937 random(7);
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto keep = [&] { return pick(2) == 0 ? Keep::LocalPlacement : Keep::WorldPlacement; };
    std::vector<Ref<Node>> nodes;
    // Each node after the first gets an earlier one as its parent, so the run starts with one tree
    // and no circles.
    for (std::size_t i = 0; i < 24; ++i) nodes.push_back(Node::Create("node", i == 0 ? nullptr : nodes[pick(i)]));
    std::vector<bool> changed(nodes.size(), true);
    // The model's rule for a move: the node and all below it are marked, and a mark stays until it
    // is cleared.
    const auto moved = [&](const Node& top) {
        for (std::size_t i = 0; i < nodes.size(); ++i) changed[i] = changed[i] || nodes[i]->IsWithin(top);
    };
    const auto multipliedOut = [](const Node& node) {
        Matrix4 world(1);
        for (const auto* above = &node; above; above = above->Parent().Get()) {
            // Going upward, each ancestor is multiplied on from the left, which gives top * ... *
            // node.
            world = Compose(above->LocalPosition(), above->LocalRotation(), above->LocalScale()) * world;
        }
        return world;
    };
    const auto expectCurrent = [&](const Node& node) {
        const auto expected = multipliedOut(node);
        for (int column = 0; column < 4; ++column) {
            ASSERT_THAT(node.LocalToWorld()[column], Near(expected[column], 1e-3F));
        }
    };
    // Those below it go with it, unless a hook moves them away first. Until the frame ends, their components can still
    // ask where they are, which is now their own placement alone; each is then replaced by a new node.
    const auto destroy = [&](std::size_t index) {
        if (pick(2) == 0) nodes[index]->AddComponent<Rescuer>()->keep = keep();
        std::vector<Node*> within;
        // Plain pointers are noted beforehand, because the references in `nodes` turn null when
        // their nodes are destroyed.
        for (const auto& node : nodes) within.push_back(node->IsWithin(*nodes[index]) ? node.Get() : nullptr);
        DestroyNow(nodes[index]);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // Was below the node and is gone. Children that the hook moved away are still there
            // and keep their place in the list, but count as changed.
            if (within[i] && !nodes[i]) {
                expectCurrent(*within[i]);
                // The slot picked may itself still be empty, which puts the new node at the top as
                // well.
                nodes[i] = Node::Create("node", pick(4) == 0 ? nullptr : nodes[pick(nodes.size())]);
            }
            changed[i] = changed[i] || within[i];
        }
    };

    for (int step = 0; step < 4000; ++step) {
        SCOPED_TRACE(step);
        const auto index = pick(nodes.size());
        auto& node = *nodes[index];
        switch (pick(6)) {
            case 0:
                // The Z scale is always negative, so each placement made here mirrors, and no
                // scale comes near zero, where a world placement could not be undone.
                node.SetLocalPlacement({uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)},
                                       Euler({uniform(0, 360), uniform(0, 360), uniform(0, 360)}),
                                       {uniform(0.5F, 1.5F), uniform(0.5F, 1.5F), uniform(-1.5F, -0.5F)});
                moved(node);
                break;
            case 1:
                if (const auto parent = pick(4) == 0 ? nullptr : nodes[pick(nodes.size())];
                    parent != node.Parent() && !(parent && parent->IsWithin(node))) {
                    node.SetParent(parent, keep());
                    moved(node);
                }
                break;
            case 2:
                node.ClearChanged();
                changed[index] = false;
                break;
            case 3: ASSERT_EQ(node.HasChanged(), changed[index]); break;
            case 4:
                // About one step in 6 * 8 = 48 destroys a node, some 80 times in the whole run.
                if (pick(8) == 0) destroy(index);
                break;
            default: expectCurrent(node);
        }
        // A failed ASSERT inside a lambda leaves only that lambda, so the run has to be ended
        // here.
        if (HasFatalFailure()) return;
    }
}

TEST(Scene, FindsActiveNodesAndKeepsPersistentOnes) {
    const auto top = Node::Create("top");
    const auto hidden = Node::Create("arm", top);
    const auto arm = Node::Create("arm", top);
    const auto hand = Node::Create("hand", arm);
    const auto other = Node::Create("other");
    hidden->SetActive(false);

    EXPECT_EQ(top->Find("arm"), hidden);
    // The first "arm" has no hand, so the search must go on to the second one of that name. Unlike
    // FindNode, Find also sees inactive nodes, as the line above shows.
    EXPECT_EQ(top->Find("arm/hand"), hand);
    EXPECT_EQ(FindNode("arm"), arm);
    EXPECT_EQ(FindNode("/top/arm/hand"), hand);
    // A leading slash binds the path to the top of the scene, and names have to match whole, not
    // by their ends.
    EXPECT_FALSE(FindNode("/arm") || FindNode("rm/hand") || FindNode("forearm"));

    KeepAcrossScenes(*top);
    // Opening the scene destroys `other`, whose reference turns null, while `top` stays together
    // with everything below it.
    Scene::Open("next", SceneMode::Single);
    EXPECT_EQ(FindNode("hand"), hand);
    EXPECT_FALSE(other);
    EXPECT_EQ(Node::Create()->GetScene()->Name(), "next");
}

}  // namespace
}  // namespace engine
