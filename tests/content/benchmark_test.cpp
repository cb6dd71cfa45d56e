/*
 * Drives the benchmark page on a node tree built by hand, over three text files packed into the
 * local package, so no server takes part. The fixture builds the tree, hands the widgets to the
 * page and runs frames until the page has listed its items. Each test then acts through the
 * widgets or the page's own calls and looks at the item labels, the reference counts and the asset
 * cache.
 */
#include <gmock/gmock.h>

#include "content/benchmark.h"
#include "content/loading/asset.h"
#include "content/versions/versions.h"
#include "content_fixture.h"
#include "engine/scene/node.h"
#include "support/frames.h"

namespace zorn::asset {
namespace {

using testing::ElementsAre;

/// The scene that the page expects: a drop-down, a filter field and one item with its "Time".
class BenchmarkPage : public ContentTest {
protected:
    BenchmarkPage() {
        PackPackage({Text("Assets/A/icon.txt", "i"), Text("Assets/A/menu.txt", "m"), Text("Assets/B/iconic.txt", "c")},
                    {.timestamp = 1, .ship = {"*"}});
        const auto root = engine::Node::Create("Page");
        const auto item = engine::Node::Create("Item", root);
        item->AddComponent<engine::Button>();
        item->AddComponent<engine::Text>();
        engine::Node::Create("Time", item)->AddComponent<engine::Text>();
        page = root->AddComponent<Benchmark>();
        page->dropdown = engine::Node::Create("Choice", root)->AddComponent<engine::DropDown>();
        page->inputField = engine::Node::Create("Filter", root)->AddComponent<engine::TextField>();
        page->loadItemTemplate = item;
        // The list is filled in frames, so a test may take the first item only after this wait.
        EXPECT_TRUE(support::RunUntil([this] { return !page->loadItems().empty(); }));
    }

    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& item : page->loadItems()) {
            // An item hidden by the filter stays in the list but is inactive, so it is left out
            // here.
            if (item->go->ActiveSelf()) shown.push_back(item->name->GetText() + " " + item->time->GetText());
        }
        return shown;
    }

    engine::Ref<Benchmark> page;
};

TEST_F(BenchmarkPage, ListsTheAssetsOfTheChosenManifest) {
    EXPECT_THAT(page->dropdown->Options(), ElementsAre("Main"));
    EXPECT_THAT(Shown(), ElementsAre("Assets/A/icon.txt Click to load.", "Assets/A/menu.txt Click to load.",
                                     "Assets/B/iconic.txt Click to load."));
}

TEST_F(BenchmarkPage, LoadsOnceForTwoPressesAndShowsTheTimeTaken) {
    const auto& item = page->loadItems().front();
    item->button->Press();
    // No frame runs between the presses, so the first load is still under way and the second must
    // add neither an entry nor a reference.
    item->button->Press();
    EXPECT_EQ(page->loadingItems().size(), 1U);
    EXPECT_EQ(item->loadable->referenceCount(), 1);
    ASSERT_TRUE(support::RunUntil([&] { return page->loadingItems().empty(); }));
    EXPECT_THAT(item->time->GetText(), testing::MatchesRegex(R"([0-9.]+/[0-9]+)"));
}

TEST_F(BenchmarkPage, FiltersThePathsAndKeepsTheHiddenItemsLoaded) {
    page->LoadAll();
    page->inputField->SetText("icon");
    // The filter matches anywhere in the path, so "icon" also finds "iconic".
    EXPECT_THAT(Shown(), ElementsAre("Assets/A/icon.txt Click to load.", "Assets/B/iconic.txt Click to load."));
    EXPECT_NE(page->loadItems()[2]->loadable, nullptr);
}

TEST_F(BenchmarkPage, GivesEveryReferenceBackOnceEvenWhileLoading) {
    page->LoadAll();
    // The test holds the asset itself, to read its count after the page has let go.
    const auto first = page->loadItems().front()->loadable;
    page->UnloadAll();
    EXPECT_TRUE(page->loadingItems().empty());
    EXPECT_EQ(first->referenceCount(), 0);
    EXPECT_TRUE(support::RunUntil([] { return Asset::Cache().empty(); }));
    EXPECT_THAT(Shown(), testing::Each(testing::EndsWith("Click to load.")));
}

TEST_F(BenchmarkPage, LeavesItsWidgetsHarmlessOnceItIsGone) {
    // These are copied first, since the page cannot be asked for them once it is destroyed.
    const auto dropdown = page->dropdown;
    const auto filter = page->inputField;
    const auto button = page->loadItems().front()->button;
    engine::DestroyNow(page);
    support::StepFrames();
    filter->SetText("menu");
    dropdown->SetValue(0);
    button->Press();
    // A press that still reached the page's handler would have put an asset in the cache.
    EXPECT_TRUE(Asset::Cache().empty());
}

}  // namespace
}  // namespace zorn::asset
