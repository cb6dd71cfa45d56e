/*
 * Exercises the graph behind the notification badges and the Reddot components that display it.
 * Tests mark leaves with a state or a count under a tag, and the manager carries the change up to
 * the ancestors, where GetKeyState, GetKeyNum and live badges show it. Further tests cover refused
 * input, leaves added at run time, and loading the graph and the badge template through the asset
 * loader. The manager is a singleton, so the fixture installs the same graph before each test.
 */
#include <gmock/gmock.h>

#include "engine/assets/text_asset.h"
#include "presentation/badges/reddot.h"
#include "presentation/badges/reddot_manager.h"
#include "presentation/fake_assets.h"
#include "presentation/register_types.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// B, L and M have no entry of their own and exist only because P or Q names them as children. L
// has two parents, so G reaches it by two paths.
constexpr std::string_view kGraph = R"([
    {"key": "P", "children": ["A", "B", "L", "M"]},
    {"key": "Q", "children": ["L"]},
    {"key": "G", "children": ["P", "Q"]},
    {"key": "A"}
])";

class Badges : public testing::Test {
protected:
    Badges() {
        RegisterPresentationTypes();
        manager.Init(kGraph);
    }

    /// A badge on the key, with its graphic and count label.
    engine::Ref<Reddot> Badge(const std::string& key) {
        auto& node = *engine::Node::Create("Badge " + key);
        // The node stays inactive while key, target and label are set, so the component does not
        // become active half configured. The frame after activation lets it register with the
        // manager.
        node.SetActive(false);
        const auto reddot = node.AddComponent<Reddot>();
        reddot->key = key;
        reddot->target = engine::Node::Create("Dot", &node);
        reddot->label = engine::Node::Create("Count", &node)->AddComponent<engine::Text>();
        node.SetActive(true);
        support::StepFrames();
        return reddot;
    }

    ReddotManager& manager = ReddotManager::Instance();
};

// A key's state is derived from below: turning A off leaves P on while B is on. A leaf in turn
// keeps a separate mark for each tag and is on while one of them is.
TEST_F(Badges, AParentIsOnWhileAnyOfItsChildrenIs) {
    manager.MarkReddot("A", true, "mail");
    manager.MarkReddot("B", true, "mail");
    manager.MarkReddot("A", false, "mail");
    EXPECT_TRUE(manager.GetKeyState("P"));
    manager.MarkReddot("B", false, "mail");
    EXPECT_FALSE(manager.GetKeyState("P"));

    // L lies under P and Q; P stays on through M.
    manager.MarkReddot("M", true, "x");
    manager.MarkReddot("L", true, "x");
    EXPECT_TRUE(manager.GetKeyState("Q"));
    manager.MarkReddot("L", false, "x");
    EXPECT_TRUE(manager.GetKeyState("P"));
    EXPECT_FALSE(manager.GetKeyState("Q"));
    EXPECT_TRUE(manager.GetKeyState("G"));

    // One tag on and another off leave a leaf on; the same tag on and then off leaves it off.
    manager.MarkReddot("A", true, "one");
    manager.MarkReddot("A", false, "two");
    EXPECT_TRUE(manager.GetKeyState("A"));
    manager.MarkReddot("A", false, "one");
    EXPECT_FALSE(manager.GetKeyState("A"));
}

// A parent's count is the sum over its links, not over distinct leaves. With A at 0, B at 3 and L
// at 4, P has 7 and Q has 4, so G has 11 and includes L twice.
TEST_F(Badges, AncestorsAddUpTheCountsOfEveryPathBelowThem) {
    manager.MarkReddot("A", 2, "t");
    manager.MarkReddot("B", 3, "t");
    EXPECT_EQ(manager.GetKeyNum("P"), 5);
    manager.MarkReddot("A", 0, "t");
    EXPECT_EQ(manager.GetKeyNum("P"), 3);
    EXPECT_TRUE(manager.GetKeyState("A")) << "A count of 0 leaves the state as it was.";

    manager.MarkReddot("L", 4, "t");
    EXPECT_EQ(manager.GetKeyNum("P"), 7);
    EXPECT_EQ(manager.GetKeyNum("Q"), 4);
    EXPECT_EQ(manager.GetKeyNum("G"), 11) << "G is reached through both P and Q.";

    // A negative count is ignored and leaves both count and state alone.
    manager.MarkReddot("L", -1, "t");
    EXPECT_EQ(manager.GetKeyNum("L"), 4);
    EXPECT_TRUE(manager.GetKeyState("L"));

    manager.Init(R"([{"key": "P", "children": ["C", "C"]}])");
    manager.MarkReddot("C", 2, "t");
    EXPECT_EQ(manager.GetKeyNum("P"), 4) << "A child linked twice counts twice.";
}

// A badge follows whichever update came last, state or count. Setting B to 0 therefore hides the
// badge on P and empties its label, although the state of P is still on.
TEST_F(Badges, ShowTheirNodesStateAndCount) {
    manager.MarkReddot("A", true, "t");
    const auto onNode = Badge("A");
    EXPECT_FALSE(onNode->target->ActiveSelf()) << "Registered on a count of 0, a badge ends hidden.";

    const auto parent = Badge("P");
    manager.MarkReddot("B", 3, "t");
    EXPECT_TRUE(parent->target->ActiveSelf());
    EXPECT_EQ(parent->label->GetText(), "3");
    manager.MarkReddot("B", 0, "t");
    EXPECT_FALSE(parent->target->ActiveSelf());
    EXPECT_EQ(parent->label->GetText(), "");
    EXPECT_TRUE(manager.GetKeyState("P"));

    parent->RefreshKey("Q");
    manager.MarkReddot("L", 1, "t");
    EXPECT_EQ(parent->label->GetText(), "1");
    engine::DestroyNow(&parent->GetNode());
    // The badge is destroyed by now, so this mark must get through without reaching it.
    manager.MarkReddot("L", 2, "t");
}

// Only leaves may be marked, because a parent's value comes from its children. An unknown key
// raises a KeyError, as does a former key once Clear has emptied the graph.
TEST_F(Badges, RefuseMisuseWithTheirMessages) {
    const std::string nodeMissing =
        "[Reddot System] there is no node which key is 'X' in reddot tree，please add node to reddot tree or modify "
        "key";
    EXPECT_THAT([&] { manager.MarkReddot("X", true, "t"); },
                testing::ThrowsMessage<runtime::KeyError>(HasSubstr(nodeMissing)));
    EXPECT_THAT([&] { manager.MarkReddot("P", 1, "t"); },
                testing::ThrowsMessage<runtime::Error>(HasSubstr("[红点系统] 不允许标记非叶子节点 节点key为[P]")));
    manager.Clear();
    EXPECT_THROW((void)manager.GetKeyState("P"), runtime::KeyError);

    auto& node = *engine::Node::Create("Bare");
    // A component without a target reports it in the log once a frame has run instead of throwing.
    node.AddComponent<Reddot>();
    support::CapturedLog log;
    support::StepFrames();
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("请设置target")));
}

// A failed Init must not leave a half-built graph, so the leaves are compared with the old ones
// after each refusal. The same holds for a new link: G already lies above A, so putting G under A
// would close a loop.
TEST_F(Badges, RefuseACycleAndKeepTheGraphTheyHad) {
    EXPECT_THROW(manager.Init(R"([{"key": "A", "children": ["B"]}, {"key": "B", "children": ["A"]}])"),
                 runtime::ArgumentError);
    EXPECT_THROW(manager.Init(R"([{"key": "S", "children": ["S"]}])"), runtime::ArgumentError);
    EXPECT_THAT(manager.GetLeafKeys(), ElementsAre("A", "B", "L", "M"));
    EXPECT_THROW(manager.RegisterNewLeafCode("A", "G"), runtime::ArgumentError);
    EXPECT_THROW(manager.RegisterNewLeafCode("L", "L"), runtime::ArgumentError);
    EXPECT_THAT(manager.GetLeafKeys(), ElementsAre("A", "B", "L", "M"));

    // An unknown parent is no error; N still becomes a leaf.
    manager.RegisterNewLeafCode("nobody", "N");
    manager.RegisterNewLeafCode("B", "O");
    // Registering the same link twice adds it once, as the count of 2 on B shows below. B itself
    // stops being a leaf as soon as it has a child.
    manager.RegisterNewLeafCode("B", "O");
    EXPECT_THAT(manager.GetLeafKeys(), ElementsAre("A", "L", "M", "N", "O"));
    manager.MarkReddot("O", 2, "t");
    EXPECT_EQ(manager.GetKeyNum("B"), 2);
    // The damaged graphs are an object in place of the array, a misspelt field, a key that is a
    // number and a child that is a number.
    for (const char* damaged : {"{}", R"([{"kee": "A"}])", R"([{"key": 1}])", R"([{"key": "A", "children": [2]}])"}) {
        EXPECT_THROW(manager.Init(damaged), runtime::FormatError) << damaged;
    }
}

TEST_F(Badges, LoadTheirGraphAndTemplateThroughTheAssetLoader) {
    const auto assets = testing_support::FakeAssets::Install();
    // No graph is installed with the loader yet, so loading fails with an IoError; the same
    // manager can be initialized afterwards.
    EXPECT_THROW(support::Await(manager.Initialize()), runtime::IoError);
    assets->Add(std::string(ReddotManager::kConfigPath),
                std::make_shared<engine::TextAsset>("ReddotData", runtime::ToBytes(R"([{"key": "Shop"}])")));
    support::Await(manager.Initialize());
    EXPECT_THAT(manager.GetLeafKeys(), ElementsAre("Shop"));

    auto model = engine::Node::CreateDetached("Reddot");
    auto& dot = *engine::Node::Create("Dot", model);
    model->AddComponent<Reddot>()->target = &dot;
    // The asset shares ownership of the detached template with the node itself.
    assets->Add(std::string(ReddotManager::reddotPath), std::shared_ptr<engine::Object>(model->shared_from_this()));
    auto& parent = *engine::Node::Create("Button");
    // An unknown key gives no badge and a null result, not an exception.
    EXPECT_EQ(manager.CreateReddotSceneNode("Nope", &parent), nullptr);
    const auto badge = manager.CreateReddotSceneNode("Shop", &parent);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->GetNode().Name(), "Reddot");
    EXPECT_EQ(badge->GetNode().Parent().Get(), &parent);
    // The new badge needs a frame to register before a mark can reach it.
    support::StepFrames();
    manager.MarkReddot("Shop", 1, "t");
    EXPECT_TRUE(badge->target->ActiveSelf());

    support::CapturedLog log;
    manager.DebugState();
    EXPECT_THAT(log.All(), ElementsAre(HasSubstr("key:Shop, state:True\n")));
    Zorn::Core::AssetLoader::Instance = nullptr;
    // A template in no scene owns itself until it is destroyed.
    engine::DestroyNow(model);
    support::StepFrames();
}

}  // namespace
}  // namespace Game
