/*
 * Tests the framework around the single widgets: camera letterboxing, context menus, tabs, the
 * atlas manager, the UI root with its render texture corner, the waiting panel, node tools and
 * data binding. Several of these are reached through a static Instance, so the tests build their
 * nodes first and then check or use that instance. The atlas tests share a fixture that installs
 * fake assets and clears the manager again afterwards. Routines that load or wait are driven by
 * stepping frames.
 */
#include "engine/assets/text_asset.h"
#include "engine/render/camera.h"
#include "engine/ui/toggle.h"
#include "presentation/fake_assets.h"
#include "presentation/ui/click_menu.h"
#include "presentation/ui/data_binding.h"
#include "presentation/ui/event_binding.h"
#include "presentation/ui/tab_view.h"
#include "presentation/ui/ui_atlas_manager.h"
#include "presentation/ui/ui_root.h"
#include "presentation/ui/ui_tool.h"
#include "presentation/ui/ui_wait.h"
#include "runtime/type_builder.h"
#include "support/captured_log.h"
#include "support/near.h"
#include "ui_board.h"

namespace Game::testing_support {
namespace {

using testing::ElementsAre;
using UiFramework = UiBoard;

TEST(ScreenAdaptors, LetterboxTheCameraOutsideTheTallAndTheWideAspects) {
    struct Case {
        engine::Vector2Int screen;
        engine::Vector4 viewport;
    };
    // Height over width decides. 1536 / 2048 = 0.75 lies above 0.61, so the view keeps the full
    // width and about 0.81 of the height, centred. 1080 / 2340 is about 0.46 and lies below 0.56,
    // so about 0.82 of the width remains. 1080 / 1920 = 0.5625 lies between the two limits and
    // fills the screen.
    const Case cases[] = {
        {{2048, 1536}, {0, (1 - 2048 * 0.61F / 1536) / 2, 1, 2048 * 0.61F / 1536}},
        {{2340, 1080}, {(1 - 1080 / 0.56F / 2340) / 2, 0, 1080 / 0.56F / 2340, 1}},
        {{1920, 1080}, {0, 0, 1, 1}},
    };
    for (const auto& [screen, expected] : cases) {
        engine::Screen().displaySize = screen;
        auto& node = *engine::Node::Create("Camera");
        const auto camera = node.AddComponent<engine::Camera>();
        node.AddComponent<UIScreenAdaptor>();
        support::StepFrames();
        const auto& view = camera->viewport;
        EXPECT_THAT(engine::Vector4(view.x, view.y, view.width, view.height), support::Near(expected)) << screen.x;
    }
}

TEST_F(UiFramework, PlacesAContextMenuWhereItFits) {
    auto& menuNode = *engine::Node::Create("ClickMenu");
    const auto menu = menuNode.AddComponent<ClickMenu>();
    support::StepFrames();
    ASSERT_EQ(ClickMenu::Instance(), menu.Get());

    // Near the lower right corner: neither to the right nor below, but to the left and above.
    auto& first = Box(root, {0, 0, 10, 10}, "Menu");
    // The screen is 400 wide. To the right the menu would reach 390 + 100 = 490, and below it
    // would end at 10 - 80 = -70. The pivot therefore becomes its lower right corner, and it opens
    // to the left and above.
    menu->CreateMenu({390, 10, 0}, &first, 100, 80);
    EXPECT_EQ(menu->CheckEdge(menu->mLocalPosition), 0);
    const auto& rect = *first.GetComponent<engine::UiRect>();
    EXPECT_EQ(rect.Pivot(), engine::Vector2(1, 0));
    EXPECT_EQ(rect.Size(), engine::Vector2(100, 80));
    // The local position counts from the middle of the screen: 390 - 200 = 190 and 10 - 150 =
    // -140.
    EXPECT_THAT(engine::Vector2(first.LocalPosition()), support::Near(engine::Vector2(190, -140)));

    // Near the upper left corner it opens to the right and below.
    menu->CreateMenu({10, 290, 0}, &first, 100, 80);
    EXPECT_EQ(rect.Pivot(), engine::Vector2(0, 1));

    // Another menu gets the placement itself, and the first stays where it was.
    auto& second = Box(root, {0, 0, 10, 10}, "Other");
    menu->CreateMenu({390, 10, 0}, &second, 50, 50);
    EXPECT_EQ(second.GetComponent<engine::UiRect>()->Pivot(), engine::Vector2(1, 0));
    EXPECT_EQ(rect.Pivot(), engine::Vector2(0, 1));
    // Placing a menu must not move it to another parent.
    EXPECT_EQ(second.Parent().Get(), &root);

    // Closes the menu that was opened last.
    menu->CloseMenu();
    EXPECT_FALSE(second.ActiveSelf());
}

TEST_F(UiFramework, TabsShowTheirContentsAndTellWhichCameOn) {
    auto& viewNode = *engine::Node::Create("Tabs");
    const auto view = viewNode.AddComponent<TabView>();
    std::vector<int> changes;
    view->OnTabChangedFunc += [&](int index) { changes.push_back(index); };
    std::vector<engine::Ref<engine::Node>> pages;
    for (int index = 0; index < 3; ++index) {
        auto& node = *engine::Node::Create("Tab", &viewNode);
        // The tab stays off while its index, group and contents are set and it is entered in the
        // view's list, so it finds them complete when it is switched on.
        node.SetActive(false);
        const auto tab = node.AddComponent<TabButton>();
        // The index differs from the position in the list on purpose. SetCurTabIndex(2) takes a
        // position, while the listener hears the tab's own index, 20.
        tab->TabIndex = index * 10;
        tab->group = view;
        pages.push_back(engine::Node::Create("Page"));
        tab->TabContents = {pages.back()};
        view->TabButtons.push_back(tab);
        node.SetActive(true);
    }
    EXPECT_EQ(view->CurTabIndex(), 0) << "No tab is on.";
    EXPECT_FALSE(pages[0]->ActiveSelf());

    view->SetCurTabIndex(2);
    EXPECT_EQ(view->CurTabIndex(), 2);
    EXPECT_THAT(changes, ElementsAre(20));
    EXPECT_TRUE(pages[2]->ActiveSelf());
    // Choosing another tab has to hide the page of the one before.
    view->SetCurTabIndex(1);
    EXPECT_FALSE(pages[2]->ActiveSelf());
    EXPECT_EQ(view->CurTabBtn, view->TabButtons[1]);
}

class Atlases : public UiBoard {
protected:
    // The table names two atlases: "Icons", which exists with one sprite, and "Gone", whose path
    // has no asset behind it. Together with a name missing from the table, this reaches the
    // different ways in which a lookup can fail.
    Atlases() {
        assets = FakeAssets::Install();
        auto texture = Plain(kRed);
        auto atlas = std::make_shared<engine::SpriteAtlas>();
        auto coin = std::make_shared<engine::Sprite>(texture);
        coin->SetName("coin");
        atlas->Add(coin);
        assets->Add("Atlases/Icons.spriteatlas", atlas);
        assets->Add("Textures/bg.png", texture);
        assets->Add(
            std::string(UIAtlasManager::kAtlasConfigPath),
            std::make_shared<engine::TextAsset>(
                "AtlasConfig", runtime::ToBytes(R"({"Icons": "Atlases/Icons.spriteatlas", "Gone": "Atlases/None"})")));
    }

    // The manager and the loader are shared between tests. A table left in the cache would break
    // the next test that expects the manager not to be initialised.
    ~Atlases() override {
        UIAtlasManager::Instance().ClearConfigCache();
        Zorn::Core::AssetLoader::Instance = nullptr;
    }

    std::shared_ptr<FakeAssets> assets;
};

TEST_F(Atlases, FindSpritesThroughTheirTableOnceItIsLoaded) {
    auto& manager = UIAtlasManager::Instance();
    support::CapturedLog log;
    // Before the table is loaded, a lookup returns null and logs two errors: one for the missing
    // table and one for the path that could not be found.
    EXPECT_EQ(manager.LoadSprite("Icons", "coin"), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("AtlasConfig has not initialized!"),
                                          testing::HasSubstr("atlas full path is null! atlasName:Icons")));

    const auto loading = engine::RunRoutine(manager.LoadAtlasConfig());
    ASSERT_TRUE(support::StepUntil([&] { return !loading.IsRunning(); }));
    EXPECT_TRUE(manager.AtlasConfigIsLoad());
    EXPECT_EQ(manager.LoadSprite("Icons", "coin")->Name(), "coin");
    // The atlas is found but has no such sprite, and the result is null as well.
    EXPECT_EQ(manager.LoadSprite("Icons", "ruby"), nullptr);

    // Drops the earlier messages, so that the list below holds exactly one error for each of the
    // three failing calls.
    log.Clear();
    EXPECT_EQ(manager.LoadSprite("", "coin"), nullptr);
    EXPECT_EQ(manager.LoadSprite("Gone", "coin"), nullptr);
    EXPECT_EQ(manager.LoadSprite("Nothing", "coin"), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("atlasName or rSpriteName is null!"),
                                          testing::HasSubstr("atlas load failed!Atlases/None"),
                                          testing::HasSubstr("atlas full path is null! atlasName:Nothing")));

    // With a single argument the name is the path of a whole picture. The sprite then covers all
    // of the texture, 8 x 8 here.
    const auto whole = manager.LoadSprite("Textures/bg.png");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->TexelRect(), (engine::Rect{0, 0, 8, 8}));
    EXPECT_EQ(whole->Border(), manager.mTempBorder);
}

TEST_F(Atlases, GiveBackWhatTheirSpritesTook) {
    auto& manager = UIAtlasManager::Instance();
    const auto loading = engine::RunRoutine(manager.ReloadAtlasConfig());
    ASSERT_TRUE(support::StepUntil([&] { return !loading.IsRunning(); }));
    support::CapturedLog log;
    // The part before the slash is looked up in the table, so the loader is told to unload the
    // atlas's full path and not the sprite's name. The next name has no slash, which gives an
    // error and unloads nothing. A full background is unloaded by its own path.
    manager.UnloadSprite("Icons/coin", Zorn::Core::UIAtlasMode::Atlas);
    manager.UnloadSprite("coin", Zorn::Core::UIAtlasMode::Atlas);
    manager.UnloadSprite("Textures/bg.png", Zorn::Core::UIAtlasMode::FullBG);
    EXPECT_THAT(assets->unloads, ElementsAre("Atlases/Icons.spriteatlas", "Textures/bg.png"));
    EXPECT_THAT(log.Errors(),
                ElementsAre(testing::HasSubstr("Sprite name format is not valid, must atlas_name/sprite_name!")));
}

TEST_F(Atlases, WaitForTheLoaderAndTheTable) {
    // Takes away the loader that the fixture installed, so the routine has to start with none at
    // all.
    Zorn::Core::AssetLoader::Instance = nullptr;
    auto& manager = UIAtlasManager::Instance();
    const auto loading = engine::RunRoutine(manager.LoadAtlasConfig());
    support::StepSeconds(1);
    EXPECT_TRUE(loading.IsRunning());
    auto late = std::make_shared<FakeAssets>();
    // Now there is a loader but still no table in it. The routine has to ask again after a failed
    // load instead of giving up, or it would miss the table that is added later.
    Zorn::Core::AssetLoader::Instance = late;
    support::StepSeconds(0.5);
    EXPECT_TRUE(loading.IsRunning()) << "The table is not there yet.";
    late->Add(std::string(UIAtlasManager::kAtlasConfigPath),
              std::make_shared<engine::TextAsset>("AtlasConfig", runtime::ToBytes(R"({"A": "a"})")));
    ASSERT_TRUE(support::StepUntil([&] { return !loading.IsRunning(); }));
    EXPECT_EQ(manager.GetAtlasFullPath("A"), "a");
}

TEST_F(Atlases, LoadTheAtlasRecordsOfABundle) {
    auto first = std::make_shared<Zorn::Core::UIAtlas>();
    first->ABName = "icons";
    // The bundle also holds a text asset, which has to be passed over: just the atlas record may
    // end up in the list.
    assets->Add("ui/atlases", engine::AssetObjects{std::make_shared<engine::TextAsset>("x", runtime::Bytes()), first});
    const auto task = UIAtlasManager::Instance().Load("ui/atlases");
    support::Await(task);
    ASSERT_EQ(UIAtlasManager::Instance().Atlases.size(), 1U);
    EXPECT_EQ(UIAtlasManager::Instance().Atlases[0]->ABName, "icons");
}

TEST_F(UiFramework, KeepsTheModelsOfTheRenderTextureCorner) {
    auto& rootNode = *engine::Node::Create("UIRoot");
    // Off while the container, the corner and the camera are assigned, so the root does not wake
    // without them.
    rootNode.SetActive(false);
    const auto ui = rootNode.AddComponent<UIRoot>();
    ui->ModelsContainer = engine::Node::Create("Models", &rootNode);
    ui->ModelsContainer->SetLayer(7);
    ui->GUi3D2RT = engine::Node::Create("Corner", &rootNode);
    ui->RTOrthCamera = engine::Node::Create("Camera", ui->GUi3D2RT)->AddComponent<engine::Camera>();
    // The values checked below follow from this size: half of it is (960, 540), and 1920 over the
    // screen's width of 400 is 4.8.
    engine::UiRect::Create("RootCanvas", rootNode).SetSize({1920, 1080});
    rootNode.SetActive(true);
    ui->Initialize();
    ASSERT_EQ(UIRoot::Instance(), ui.Get());
    EXPECT_EQ(ui->UICanvasCentenPos(), engine::Vector2(960, 540));
    EXPECT_FLOAT_EQ(ui->ScreenWidth2UIWidth_Ratio(), 1920.0F / 400);

    // The model is added under its clone name but looked up as "Hero", so the suffix must not
    // count. "Her" shows that the start of a name is not enough.
    auto& hero = *engine::Node::Create("Hero(Clone)");
    engine::Node::Create("Arm", &hero);
    hero.SetLocalScale(engine::Vector3(3));
    // The model moves into the container, goes back from scale 3 to 1, and its children take over
    // the container's layer 7.
    ui->Add3DModel2RT(&hero);
    EXPECT_EQ(hero.Parent(), ui->ModelsContainer);
    EXPECT_EQ(hero.LocalScale(), engine::Vector3(1));
    EXPECT_EQ(hero.Child(0)->Layer(), 7);
    EXPECT_EQ(ui->Get3D2RTModel("Hero").Get(), &hero);
    EXPECT_EQ(ui->Get3D2RTModel("Her"), nullptr);

    auto texture = std::make_shared<engine::RenderTexture>(engine::RenderTextureSpec{.width = 8, .height = 8});
    ui->SetRenderTexture(texture, true);
    EXPECT_EQ(ui->RTOrthCamera->targetTexture, texture);
    // Closing releases the texture, empties the container and switches the corner off, all before
    // the call returns.
    ui->CloseRTCamera();
    EXPECT_EQ(ui->RTOrthCamera->targetTexture, nullptr);
    EXPECT_EQ(ui->ModelsContainer->ChildCount(), 0);
    EXPECT_FALSE(ui->GUi3D2RT->ActiveSelf());
}

TEST_F(UiFramework, ShowsTheWaitingPanelOnlyWhenAWaitLasts) {
    auto& node = *engine::Node::Create("Wait");
    node.SetActive(false);
    const auto wait = node.AddComponent<UIWait>();
    wait->WaitPanelGO = engine::Node::Create("Panel", &node);
    node.SetActive(true);
    // The component switches its own node off when it first wakes. The second SetActive therefore
    // has to follow before a wait can be started.
    EXPECT_FALSE(node.ActiveSelf());
    node.SetActive(true);

    wait->StartWait("login", false);
    // A second wait under the same name joins the first, so a single EndWait is enough to finish
    // it.
    wait->StartWait("login", false);
    EXPECT_EQ(wait->WaitItems.size(), 1U);
    // The panel is still hidden after 0.9 seconds and visible after 1.1, so the delay lies between
    // the two and short waits do not make it flicker.
    support::StepSeconds(0.9);
    EXPECT_FALSE(wait->WaitPanelGO->ActiveSelf());
    support::StepSeconds(0.2);
    EXPECT_TRUE(wait->WaitPanelGO->ActiveSelf());
    wait->EndWait("login");
    // The panel goes off in the next frame, not within EndWait.
    support::StepFrames();
    EXPECT_FALSE(wait->WaitPanelGO->ActiveSelf());
    // With true the panel appears at once, without the delay.
    wait->StartWait("shop", true);
    EXPECT_TRUE(wait->WaitPanelGO->ActiveSelf());
}

TEST_F(UiFramework, ToolsSetLayersAndDeleteChildren) {
    auto& parent = *engine::Node::Create("Parent");
    auto& model = *engine::Node::Create("Model");
    // The inner node is inactive, so its layer shows whether AddChild reaches inactive children as
    // well.
    engine::Node::Create("Inner", &model)->SetActive(false);
    model.SetLocalScale(engine::Vector3(2));
    const auto child = UITool::AddChild(&parent, &model, "UI");
    EXPECT_EQ(child->Name(), "Model");
    EXPECT_EQ(child->LocalScale(), engine::Vector3(1));
    EXPECT_EQ(child->Child(0)->Layer(), 5);
    // This variant keeps the model's scale of 2. The layer name is unknown, and the child is still
    // added.
    EXPECT_EQ(UITool::AddChildNoScale(&parent, &model, "Nothing")->LocalScale(), engine::Vector3(2));

    parent.Child(1)->SetActive(false);
    // One child is active and the other is not. With true one of them stays, and with false the
    // remaining one goes as well.
    UITool::DeleteChildren(&parent, true);
    EXPECT_EQ(parent.ChildCount(), 1);
    UITool::DeleteChildren(&parent, false);
    EXPECT_EQ(parent.ChildCount(), 0);
}

struct Model {
    // Registers the field under a name, which the data binding below uses to find it at run time.
    static void Describe(runtime::TypeBuilder<Model>& type) { type.Field("Score", &Model::Score); }
    int Score = 3;
};

TEST(EventBinding, BindsEventsOfNoneOrOneArgument) {
    runtime::Delegate<void()> clicked;
    runtime::Delegate<void(float)> moved;
    runtime::Delegate<void(int, int)> paired;
    std::vector<std::string> seen;
    // Writes the number of arguments and the first of them, so an event without arguments gives
    // "0:" and moved(0.5F) gives "1:0.5".
    const auto record = [&](const Zorn::Core::EventArg& argument) {
        seen.push_back(std::to_string(argument.Args.size()) + ":" +
                       (argument.Args.empty() ? std::string() : argument.Args[0].ToString()));
    };
    {
        const auto onClick = AnvilEventBinderFactory::Create(clicked, record);
        const auto onMove = AnvilEventBinderFactory::Create(moved, record);
        clicked();
        moved(0.5F);
        // Disposing ends the binding while the binder still exists, so moved(1) is not recorded.
        // The binder is then destroyed at the end of the block, after it has already been
        // disposed.
        onMove->Dispose();
        moved(1);
    }
    // Both binders are gone by now, and with them their subscriptions, so this call leaves no
    // entry.
    clicked();
    EXPECT_THAT(seen, ElementsAre("0:", "1:0.5"));
    // Two arguments are more than a binder can pass on, and the factory reports this when it is
    // created and not when the event fires.
    EXPECT_THROW((void)AnvilEventBinderFactory::Create(paired, record), runtime::ArgumentError);
    DataBindingAOTHelper::EnsureGenericTypes();
}

TEST(DataBinding, ReadsAndWritesAPropertyByName) {
    // The type has to be registered before a property of it can be found by name.
    runtime::OpenModule("Tests").Add<Model>();
    auto model = std::make_shared<Model>();
    const DataBindingProperty score(runtime::Value(model), "Score");
    EXPECT_EQ(score.GetValue().As<int>(), 3);
    score.SetValue(7);
    // The property writes through to the shared object and does not work on a copy of it.
    EXPECT_EQ(model->Score, 7);
    // An unknown name reads as a null value and does not throw.
    EXPECT_TRUE(DataBindingProperty(runtime::Value(model), "Missing").GetValue().IsNull());

    int changes = 0;
    const DataBindingPropertyWatcher watcher(runtime::Value(model), "Score", [&] { ++changes; });
    // The watcher is told of changes by name, and the callback runs just for the name it watches.
    watcher.PropertyChanged("Other");
    watcher.PropertyChanged("Score");
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Game::testing_support
