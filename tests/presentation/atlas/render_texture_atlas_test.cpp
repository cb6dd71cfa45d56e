/*
 * Checks that a render-texture atlas gives icons fixed cells, counts their users and reuses or
 * redraws cells, and that UIIcon widgets take and return those cells. Make builds an atlas whose
 * loader belongs to the fixture: it notes the path in loads, then answers at once, stores the
 * answer in held, or stays silent for an unknown path. Tests act through Get and ReleaseIcon and
 * judge by FindInUse, FindUnused, loads and pixels read back. IconWidgets puts two such atlases
 * behind the static loading hook of UIIcon, so the same rules show from the widget side.
 */
#include "engine/render/blit.h"
#include "presentation/atlas/render_texture_atlas.h"
#include "presentation/atlas/ui_icon.h"
#include "presentation/ui/object_common.h"
#include "presentation/ui/ui_board.h"
#include "support/frames.h"

namespace Game::testing_support {
namespace {

using testing::ElementsAre;

/// Icons in the colours of their names, answered at once as final, unless `finalAnswers` is off.
class IconAtlases : public UiBoard {
protected:
    // The loader captures the fixture, so the atlas must not request icons once the fixture is
    // gone. It reads holdAnswers and finalAnswers at each request, so a test may switch them after
    // Make.
    std::unique_ptr<RenderTextureAtlas> Make(int width, int height, int icon, int padding) {
        return std::make_unique<RenderTextureAtlas>(
            width, height, engine::RenderTextureFormat::RGBA32, icon, icon, padding,
            [this](const std::string& path, const auto& answer) {
                loads.push_back(path);
                const auto found = colors.find(path);
                // An unknown path gets no answer, yet its request still takes a cell; the
                // cell-order test relies on this for its made-up names.
                if (found == colors.end()) return;
                if (holdAnswers) {
                    // The closure owns copies of the answer and its texture, so it can run long
                    // after this callback has returned. A held answer is final whatever
                    // finalAnswers says.
                    held.emplace_back([answer, texture = Plain(found->second)] { answer(texture, true); });
                } else {
                    answer(Plain(found->second), finalAnswers);
                }
            });
    }

    struct Icon {
        bool shown = false;
        std::shared_ptr<engine::Material> material;
        engine::Rect uv;
    };

    // Each call that shows the icon adds a user, so the cell becomes unused only after as many
    // releases.
    static Icon Get(RenderTextureAtlas& atlas, const std::string& path, bool gray = false) {
        Icon icon;
        icon.shown = atlas.GetIcon(path, "", gray, icon.material, icon.uv);
        return icon;
    }

    /// The colour at the middle of the icon's cell.
    static engine::Color32 Middle(const RenderTextureAtlas& atlas, const engine::Rect& uv) {
        const auto picture = engine::ReadBack(*atlas.Texture());
        const auto centre = uv.Center();
        // UV times size gives the pixel: a 30-pixel cell at x = 1 in a width of 64 has its centre
        // at 16/64, so pixel 16.
        return picture.At(static_cast<int>(centre.x * static_cast<float>(picture.Width())),
                          static_cast<int>(centre.y * static_cast<float>(picture.Height())));
    }

    std::map<std::string, engine::Color> colors{{"red", kRed}, {"green", kGreen}, {"blue", kBlue}};
    std::vector<std::string> loads;
    bool finalAnswers = true;
    bool holdAnswers = false;
    std::vector<std::function<void()>> held;
};

// Cells lie 140 + 2 = 142 pixels apart, starting at 2. The eighth would start at 996 and end at
// 1136, past the width of 1024, so it wraps to x = 2 in the row at y = 2 + 142 = 144.
TEST_F(IconAtlases, HandsOutCellsRowByRowWithPaddingBeforeEach) {
    const auto atlas = Make(1024, 512, 140, 2);
    std::vector<int> xs;
    for (int i = 0; i < 8; ++i) {
        ASSERT_TRUE(Get(*atlas, "icon" + std::to_string(i)).shown);
        xs.push_back(atlas->FindInUse("icon" + std::to_string(i))->mX);
    }
    EXPECT_THAT(xs, ElementsAre(2, 144, 286, 428, 570, 712, 854, 2));
    EXPECT_EQ(atlas->FindInUse("icon7")->mY, 144);
    EXPECT_EQ(atlas->FindInUse("icon1")->mUV, (engine::Rect{144.F / 1024, 2.F / 512, 140.F / 1024, 140.F / 512}));
}

// The grey variant is stored under the path with "#" in front but keeps the plain path for
// loading. A 64 by 32 atlas with 30-pixel icons and padding 1 has just two cells, at x = 1 and x =
// 32.
TEST_F(IconAtlases, DrawsAnIconAndItsGreyVariantInTwoCells) {
    const auto atlas = Make(64, 32, 30, 1);
    const auto normal = Get(*atlas, "red");
    const auto grey = Get(*atlas, "red", true);
    ASSERT_TRUE(normal.shown && grey.shown);
    EXPECT_NE(normal.uv, grey.uv);
    ASSERT_TRUE(atlas->FindInUse("#red"));
    EXPECT_EQ(atlas->FindInUse("#red")->mPath, "red");
    EXPECT_EQ(normal.material->MainTexture(), atlas->Texture());

    support::WritePicture("icon_atlas", engine::ReadBack(*atlas->Texture()));
    EXPECT_THAT(Middle(*atlas, normal.uv), support::Shows(kRed));
    // Red has the weight 0.299 in the usual luma sum, so pure red turns into that grey in all
    // three channels.
    EXPECT_THAT(Middle(*atlas, grey.uv), support::Shows(engine::Color(0.299F, 0.299F, 0.299F, 1)));
    // The padding stays clear.
    EXPECT_EQ(engine::ReadBack(*atlas->Texture()).At(0, 0), engine::Color32{});
}

// Two gets need two releases; the third release finds no user and returns false. The cell and its
// picture survive, so getting "red" again costs no load, whereas "green", answered as not final,
// is requested a second time.
TEST_F(IconAtlases, AnIconWithoutUsersKeepsItsCellAndIsLoadedAgainOnlyIfItWasNotFinished) {
    const auto atlas = Make(64, 32, 30, 1);
    const auto first = Get(*atlas, "red");
    Get(*atlas, "red");
    EXPECT_TRUE(atlas->ReleaseIcon("red", false));
    EXPECT_TRUE(atlas->ReleaseIcon("red", false));
    EXPECT_TRUE(atlas->FindUnused("red"));
    EXPECT_FALSE(atlas->ReleaseIcon("red", false));
    EXPECT_EQ(Get(*atlas, "red").uv, first.uv);
    EXPECT_THAT(loads, ElementsAre("red"));

    finalAnswers = false;
    Get(*atlas, "green");
    atlas->ReleaseIcon("green", false);
    Get(*atlas, "green");
    EXPECT_THAT(loads, ElementsAre("red", "green", "green"));
}

TEST_F(IconAtlases, AFullGridGivesTheFirstUnusedCellAwayAndDropsItsLateAnswer) {
    const auto atlas = Make(64, 32, 30, 1);
    holdAnswers = true;
    const auto red = Get(*atlas, "red");
    Get(*atlas, "green");
    // Both cells have users, so there is nothing to give away and the request is refused.
    EXPECT_FALSE(Get(*atlas, "blue").shown);

    atlas->ReleaseIcon("red", false);
    const auto blue = Get(*atlas, "blue");
    ASSERT_TRUE(blue.shown);
    EXPECT_EQ(blue.uv, red.uv);
    EXPECT_FALSE(atlas->FindUnused("red"));

    // The answer for blue comes first and the older one for red last. If the late one were still
    // drawn, it would paint red over the cell that blue now holds.
    held[2]();
    held[0]();
    EXPECT_THAT(Middle(*atlas, blue.uv), support::Shows(kBlue));
}

// After the texture is lost, only icons with users are loaded again. Green had none, so its cell
// stays clear and is free for the next icon.
TEST_F(IconAtlases, ALostTextureIsDrawnAgainAndItsUnusedCellsServeFirst) {
    const auto atlas = Make(64, 32, 30, 1);
    const auto red = Get(*atlas, "red");
    const auto green = Get(*atlas, "green");
    atlas->ReleaseIcon("green", false);
    loads.clear();

    atlas->Texture()->Release();
    support::StepFrames();
    EXPECT_TRUE(atlas->Texture()->IsCreated());
    EXPECT_THAT(loads, ElementsAre("red"));
    EXPECT_THAT(Middle(*atlas, red.uv), support::Shows(kRed));
    EXPECT_THAT(Middle(*atlas, green.uv), support::Shows(engine::kClear));

    // The grid has no fresh cell left, yet the freed one serves.
    EXPECT_EQ(Get(*atlas, "blue").uv, green.uv);
    EXPECT_THAT(Middle(*atlas, green.uv), support::Shows(kBlue));
}

class IconWidgets : public IconAtlases {
protected:
    IconWidgets() {
        atlases["common140"] = Make(64, 32, 30, 1);
        atlases["other"] = Make(64, 32, 30, 1);
        // The hook is static and captures this fixture, so the destructor has to clear it before
        // the atlases go away.
        UIIcon::loadRenderTextureAtlas = [this](const std::string& group, bool) { return atlases[group]; };
    }
    ~IconWidgets() override { UIIcon::loadRenderTextureAtlas = nullptr; }

    UIIcon& Icon(const engine::Rect& area) {
        auto& node = Box(root, area, "Icon");
        node.AddComponent<engine::RawImage>();
        return *node.AddComponent<UIIcon>();
    }

    std::map<std::string, std::shared_ptr<RenderTextureAtlas>> atlases;
};

TEST_F(IconWidgets, ShowTheirIconFromTheAtlasTexture) {
    auto& icon = Icon({100, 100, 60, 60});
    icon.SetIcon("green");
    support::StepFrames();
    const auto picture = engine::CaptureScreen();
    support::WritePicture("ui_icon", picture);
    EXPECT_THAT(picture.At(130, 130), support::Shows(kGreen));
    EXPECT_THAT(picture.At(95, 130), support::Shows(engine::kBlack));
    EXPECT_EQ(ObjectCommon::GetRenderTextureAtlasIcon(&root, "Icon"), &icon);
}

// Changing the group, disabling and changing the grey flag must each release the old cell and take
// a new one under the right key; otherwise the old atlas would count a user that no longer exists.
TEST_F(IconWidgets, AGreyIconStaysGreyInAnotherGroupAndGoesBackWhenDisabled) {
    auto& icon = Icon({0, 0, 30, 30});
    icon.SetIcon("red", true);
    ASSERT_TRUE(atlases["common140"]->FindInUse("#red"));

    icon.SetGroup("other");
    EXPECT_TRUE(atlases["common140"]->FindUnused("#red"));
    ASSERT_TRUE(atlases["other"]->FindInUse("#red"));
    EXPECT_TRUE(icon.IsGray());
    EXPECT_EQ(icon.GetRawImage()->material->MainTexture(), atlases["other"]->Texture());

    icon.SetEnabled(false);
    EXPECT_TRUE(atlases["other"]->FindUnused("#red"));
    icon.SetEnabled(true);
    EXPECT_TRUE(atlases["other"]->FindInUse("#red"));

    icon.SetGray(false);
    EXPECT_TRUE(atlases["other"]->FindInUse("red"));
    EXPECT_TRUE(atlases["other"]->FindUnused("#red"));
}

// Two icons fill the two cells, so the third gets none and its image is switched off.
TEST_F(IconWidgets, HideTheirImageWhenTheAtlasHasNoRoom) {
    Icon({0, 0, 30, 30}).SetIcon("red");
    Icon({0, 0, 30, 30}).SetIcon("green");
    auto& third = Icon({0, 0, 30, 30});
    third.SetIcon("blue");
    EXPECT_FALSE(third.GetRawImage()->Enabled());
}

}  // namespace
}  // namespace Game::testing_support
