/*
 * Checks how textures are packed into shared atlas pages and how their space is given back. A
 * texture is placed under its name, the answer is a page and a rectangle, and a reference count
 * decides when the slot is discarded. A discarded slot can be taken back by its key or overwritten
 * by a texture of its size. When nothing fits, the pictures in use are repacked into a fresh page
 * and the old one is retired until nothing holds its texture. The last test follows the same path
 * from image widgets to the screen.
 */
#include "boot/services/config/game_consts.h"
#include "engine/render/blit.h"
#include "presentation/atlas/dynamic_atlas.h"
#include "presentation/atlas/dynamic_atlas_mgr.h"
#include "presentation/atlas/dynamic_image.h"
#include "presentation/support/asset_shelf.h"
#include "presentation/ui/ui_board.h"
#include "support/allocations.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace Game::testing_support {
namespace {

using testing::ElementsAre;

// Holds the page by shared pointer, which keeps a retired page from being used again. A null page
// means that the texture was not placed.
struct Answer {
    std::shared_ptr<engine::Texture2D> page;
    engine::Rect rect;
};

/// A texture of one colour, named for its key.
std::shared_ptr<engine::Texture2D> Named(const std::string& name, int width, int height, const engine::Color& color) {
    auto texture = std::make_shared<engine::Texture2D>(engine::Bitmap(width, height, engine::Color32::From(color)));
    texture->SetName(name);
    return texture;
}

class DynamicAtlases : public UiBoard {
protected:
    /// Places the texture and gives the answer, which comes within the call.
    static Answer Place(DynamicAtlas& atlas, const std::shared_ptr<engine::Texture>& texture) {
        Answer answer;
        atlas.SetTexture(texture, [&answer](const std::shared_ptr<engine::Texture2D>& page, const engine::Rect& rect) {
            answer = {page, rect};
        });
        return answer;
    }

    static engine::Color32 PixelOf(const engine::Texture& page, float x, float y) {
        return engine::ReadBack(page).At(static_cast<int>(x), static_cast<int>(y));
    }
};

TEST_F(DynamicAtlases, PlacesTexturesUpTheLeftColumnFirst) {
    DynamicAtlas atlas(DynamicAtlasGroup::Size_1024);
    std::vector<engine::Vector2> places;
    for (int i = 0; i < 10; ++i) {
        places.push_back(Place(atlas, Named("t" + std::to_string(i), 100, 100, kRed)).rect.Min());
        if (i == 0) {
            // A texture of 100 takes 104 with its padding, which leaves 1024 - 104 = 920. The two
            // free areas overlap beyond (104, 104), as each is as large as it can be.
            EXPECT_THAT(atlas.UsingPage().freeAreasList(),
                        ElementsAre(IntegerRectangle{0, 104, 1024, 920}, IntegerRectangle{104, 0, 920, 1024}));
        }
    }
    std::vector<engine::Vector2> expected;
    // The ninth texture starts at 832. A tenth in this column would run from 936 to 1036, beyond
    // the page's 1024, so it opens the next column at x = 104.
    for (int i = 0; i < 9; ++i) expected.emplace_back(0, 104 * i);
    expected.emplace_back(104, 0);
    EXPECT_EQ(places, expected);
}

TEST_F(DynamicAtlases, ATextureAsLargeAsThePageFillsItWithOrWithoutPadding) {
    DynamicAtlas atlas(DynamicAtlasGroup::Size_256);
    // With padding of 4 it would need 260, so a texture of the full page size has to go in without
    // it.
    EXPECT_EQ(Place(atlas, Named("whole", 256, 256, kRed)).rect, (engine::Rect{0, 0, 256, 256}));
    EXPECT_TRUE(atlas.UsingPage().freeAreasList().empty());

    auto& remote = DynamicAtlasMgr::Instance().RemoteAssetAtlasMap();
    EXPECT_EQ(remote.Padding(), 0);
    EXPECT_EQ(remote.UsingPage().texture()->Format(), engine::TextureFormat::ARGB32);
    EXPECT_EQ(Place(remote, Named("portrait", 2048, 2048, kRed)).rect, (engine::Rect{0, 0, 2048, 2048}));
    EXPECT_TRUE(remote.UsingPage().freeAreasList().empty());

    const support::CapturedLog log;
    // One texel too many is enough for a refusal. Both refusals are logged as information, not as
    // errors.
    EXPECT_FALSE(Place(atlas, Named("huge", 257, 10, kRed)).page);
    EXPECT_FALSE(Place(atlas, nullptr).page);
    EXPECT_THAT(log.At(runtime::LogLevel::Info), ElementsAre("Texture is too big", "Texture is Null"));
}

TEST_F(DynamicAtlases, AReleasedKeyTakesItsTexelsBackWithoutACopy) {
    DynamicAtlas atlas(DynamicAtlasGroup::Size_256);
    const auto first = Place(atlas, Named("badge", 20, 20, kRed));
    // Placing the same key again only adds a reference, so the first removal below leaves the slot
    // in use.
    Place(atlas, Named("badge", 20, 20, kRed));
    atlas.RemoveTexture("badge");
    ASSERT_TRUE(atlas.FindTexture("badge"));
    EXPECT_EQ(atlas.FindTexture("badge")->referenceCount, 1);

    atlas.RemoveTexture("badge");
    EXPECT_FALSE(atlas.FindTexture("badge"));
    ASSERT_TRUE(atlas.FindDiscarded("badge"));

    // A green texture under the same key: the red texels come back as they are.
    const auto again = Place(atlas, Named("badge", 20, 20, kGreen));
    // The key alone stands for the picture, which is why two different pictures must not share a
    // name.
    EXPECT_EQ(again.rect, first.rect);
    EXPECT_EQ(atlas.FindTexture("badge")->referenceCount, 1);
    EXPECT_THAT(PixelOf(*again.page, 5, 5), support::Shows(kRed));

    const support::CapturedLog log;
    atlas.RemoveTexture("nothing");
    EXPECT_THAT(log.Errors(), ElementsAre(std::string(GameConsts::LogInfo::UnexpectedError)));
}

/// Four cells of 120 on a page of 256, of which two are given back: nothing of another size fits any more.
class FullPage : public DynamicAtlases {
protected:
    // With padding a cell takes 124, two of them 248, so only strips of 8 are left at the edges.
    // The stored answers keep holding the page.
    FullPage() {
        for (const auto& [name, color] :
             {std::pair{"a", kRed}, std::pair{"b", kGreen}, std::pair{"c", kBlue}, std::pair{"d", engine::kWhite}}) {
            answers[name] = Place(atlas, Named(name, 120, 120, color));
        }
        atlas.RemoveTexture("b");
        atlas.RemoveTexture("c");
    }

    DynamicAtlas atlas{DynamicAtlasGroup::Size_256};
    std::map<std::string, Answer> answers;
};

TEST_F(FullPage, ANewTextureOfADiscardedSlotsSizeOverwritesIt) {
    const auto placed = Place(atlas, Named("e", 120, 120, kBlue));
    // Both discarded slots have the right size and b's is taken. Its key goes too, or a later
    // request for b would get e's picture.
    EXPECT_EQ(placed.rect, answers["b"].rect);
    EXPECT_FALSE(atlas.FindDiscarded("b"));
    EXPECT_TRUE(atlas.FindDiscarded("c"));
    EXPECT_THAT(PixelOf(*placed.page, placed.rect.x + 60, placed.rect.y + 60), support::Shows(kBlue));
}

TEST_F(FullPage, RepacksIntoAFreshPageAndKeepsThePicturesAndCounts) {
    const auto old = atlas.UsingPage().texture();
    // No discarded slot has this size and no free strip can hold it, so room comes only from
    // dropping b and c.
    const auto placed = Place(atlas, Named("tall", 100, 240, kGreen));
    ASSERT_TRUE(placed.page);
    EXPECT_NE(placed.page, old);
    EXPECT_FALSE(atlas.FindDiscarded("b"));

    const auto picture = engine::ReadBack(*placed.page);
    support::WritePicture("atlas_repack", picture);
    for (const auto& [name, color] :
         {std::pair{"a", kRed}, std::pair{"d", engine::kWhite}, std::pair{"tall", kGreen}}) {
        SCOPED_TRACE(name);
        const auto* data = atlas.FindTexture(name);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->referenceCount, 1);
        const auto& rect = data->rect;
        // The first and the last texel of each rectangle, so that a copy shifted or cut by one
        // texel is noticed.
        for (const auto& [x, y] :
             {std::pair{rect.x, rect.y}, std::pair{rect.x + rect.width - 1, rect.y + rect.height - 1}}) {
            EXPECT_THAT(picture.At(static_cast<int>(x), static_cast<int>(y)), support::Shows(color));
        }
    }
    EXPECT_EQ(atlas.FindTexture("a")->rect, (engine::Rect{0, 0, 120, 120}));
    EXPECT_EQ(atlas.FindTexture("d")->rect, (engine::Rect{0, 124, 120, 120}));
    // The second column starts at 124, and 124 + 100 = 224 still fits the page.
    EXPECT_EQ(atlas.FindTexture("tall")->rect, (engine::Rect{124, 0, 100, 240}));
    // The answers given before still draw the retired page, which keeps its picture.
    EXPECT_THAT(PixelOf(*old, 1, 1), support::Shows(kRed));
}

TEST_F(FullPage, ARetiredPageServesAgainOnlyOnceNothingDrawsItAndThenEmpty) {
    auto& manager = DynamicAtlasMgr::Instance();
    // The manager is shared between tests, so it is emptied first to make the count of one retired
    // page exact.
    manager.ClearAllCache();
    // Taken before the answers are dropped, so that this pointer alone decides when the page
    // becomes free.
    auto old = answers["a"].page;
    answers.clear();
    ASSERT_TRUE(Place(atlas, Named("tall", 100, 240, kGreen)).page);
    ASSERT_EQ(manager.RetiredPageCount(), 1U);

    const auto fresh = manager.AllocateDynamicAtlasPage(256, 256);
    EXPECT_NE(fresh->texture(), old);
    EXPECT_THAT(PixelOf(*old, 1, 1), support::Shows(kRed));

    // A raw pointer remembers the address without holding the texture; a shared one would prevent
    // the reuse tested here.
    const auto* retired = old.get();
    old.reset();
    const auto reused = manager.AllocateDynamicAtlasPage(256, 256);
    EXPECT_EQ(reused->texture().get(), retired);
    EXPECT_THAT(reused->freeAreasList(), ElementsAre(IntegerRectangle{0, 0, 256, 256}));
    EXPECT_THAT(PixelOf(*reused->texture(), 1, 1), support::Shows(engine::kClear));
}

TEST_F(FullPage, FailsWithoutChangingWhenEvenARepackHasNoRoom) {
    const support::CapturedLog log;
    const auto old = atlas.UsingPage().texture();
    // More than the free area, and then less that a repack still cannot place.
    EXPECT_FALSE(Place(atlas, Named("big", 250, 160, kGreen)).page);
    // Of 65,536 texels a and d use 28,800, which leaves 36,736: big needs 40,000, wide only
    // 25,000. But with a and d stacked up the left column, 256 - 124 = 132 remain beside them, too
    // narrow for 250.
    EXPECT_FALSE(Place(atlas, Named("wide", 250, 100, kGreen)).page);
    EXPECT_EQ(log.Errors().size(), 2U);
    // The failed attempt must leave the same page, the discarded slots and the counts as they
    // were.
    EXPECT_EQ(atlas.UsingPage().texture(), old);
    EXPECT_TRUE(atlas.FindDiscarded("b"));
    EXPECT_EQ(atlas.FindTexture("a")->referenceCount, 1);
}

TEST_F(DynamicAtlases, AnEmptyFreeListHasNoPlaceAndSaysNothing) {
    DynamicAtlasPage page(0, 64, 64);
    page.freeAreasList().clear();
    const support::CapturedLog log;
    EXPECT_EQ(page.GetFreeAreaIndex(8, 8, 4), -1);
    EXPECT_TRUE(log.All().empty());
    // A full page is an ordinary case and stays silent, but 65 exceeds the page's width of 64, and
    // that is an error.
    EXPECT_EQ(page.GetFreeAreaIndex(65, 8, 4), -1);
    EXPECT_THAT(log.Errors(), ElementsAre("To Large Texture for atlas"));
    EXPECT_EQ(page.texture()->Name(), "DynamicAtlas-64*64-0");
    // The top is y + height (2 + 4 = 6), the right x + width (1 + 3 = 4). The text is compared
    // exactly, uneven colons included.
    EXPECT_EQ((IntegerRectangle{1, 2, 3, 4}).ToString(), "x1_y:2_width:3_height4_top:6_right4");
}

TEST_F(DynamicAtlases, ImagesShowTheirTexturesFromOnePage) {
    const auto shelf = support::AssetShelf::Install();
    // Loads take no frames, so the textures are there when SetImage returns and can be checked
    // without a step.
    shelf->framesToLoad = 0;
    shelf->Put("Icons/Red", Named("Red", 16, 16, kRed));
    shelf->Put("Icons/Blue", Named("Blue", 16, 16, kBlue));

    auto& red = Widget<DynamicImage>(root, {100, 100, 50, 50});
    auto& blue = Widget<DynamicImage>(root, {200, 100, 50, 50});
    red.atlasGroup = blue.atlasGroup = DynamicAtlasGroup::Size_256;
    red.SetImage("Icons/Red");
    blue.SetImage("Icons/Blue");
    EXPECT_EQ(red.GetTexture(), blue.GetTexture());
    EXPECT_EQ(red.SpriteName(), "Red");
    EXPECT_EQ(red.material, DynamicAtlasMgr::Instance().GetDynamicAtlas(DynamicAtlasGroup::Size_256).GetMaterial());
    // Red takes 16 texels and 4 of padding, so blue starts at 20; dividing by the page size of 256
    // gives the UV range.
    EXPECT_EQ(blue.UvRect(), (engine::Rect{0, 20.F / 256, 16.F / 256, 16.F / 256}));

    support::StepFrames();
    const auto picture = engine::CaptureScreen();
    support::WritePicture("dynamic_images", picture);
    EXPECT_THAT(picture.At(125, 125), support::Shows(kRed));
    EXPECT_THAT(picture.At(225, 125), support::Shows(kBlue));
    EXPECT_THAT(picture.At(175, 125), support::Shows(engine::kBlack));

    // A registered key costs a look-up, and nothing is copied or made.
    auto& atlas = DynamicAtlasMgr::Instance().GetDynamicAtlas(DynamicAtlasGroup::Size_256);
    // Built outside the measured call, so that making the function object is not counted.
    const OnCallBackTexRect ignore = [](const std::shared_ptr<engine::Texture2D>&, const engine::Rect&) {};
    EXPECT_EQ(support::AllocationsOf([&] { atlas.GetTeture("Icons/Red", ignore); }), 0U);
    // The look-up by path added a reference to the entry named "Red". It is given back below, or
    // RemoveImage at the end would not be the last release and the slot would not be discarded.
    EXPECT_EQ(atlas.FindTexture("Red")->referenceCount, 2);
    atlas.RemoveTexture("Red");

    // A failed request leaves no key behind, so the same name is asked for again.
    const support::CapturedLog log;
    auto& missing = Widget<DynamicImage>(root, {0, 0, 10, 10});
    missing.SetImage("Icons/Missing");
    missing.SetImage("Icons/Missing");
    EXPECT_EQ(shelf->Loads("Icons/Missing"), 2);
    EXPECT_TRUE(missing.SpriteName().empty());

    red.RemoveImage();
    EXPECT_TRUE(DynamicAtlasMgr::Instance().GetDynamicAtlas(DynamicAtlasGroup::Size_256).FindDiscarded("Red"));
}

}  // namespace
}  // namespace Game::testing_support
