/*
 * Tests how the texture and atlas widgets ask for pictures by name, what they show in the meantime
 * and what they give back. The fixture replaces the static load and recycle hooks of both widget
 * classes with ones that note the names and can hold an answer back. A test then releases the
 * answers in an order of its choice, which makes late and crossed answers repeatable. The last
 * test leaves those hooks aside and lets an engine image find its atlas by tag through a listener
 * and a shelf of assets.
 */
#include "presentation/images/ui_atlas_image.h"
#include "presentation/images/ui_texture.h"
#include "presentation/support/asset_shelf.h"
#include "presentation/ui/gray_graphics.h"
#include "presentation/ui/object_common.h"
#include "presentation/ui/ui_board.h"
#include "support/frames.h"

namespace Game::testing_support {
namespace {

using testing::ElementsAre;

/// Hooks that hold each answer until the test gives it, and note what is given back.
class ImageWidgets : public UiBoard {
protected:
    ImageWidgets() {
        UITexture::loadTextureRes = [this](const std::string& name, const UITexture::TextureCallback& answer,
                                           bool /*syn*/) {
            asked.push_back(name);
            const auto found = textures.find(name);
            // The texture is looked up when it is asked for, so a held answer keeps what the map
            // had at that moment. Atlases are looked up only when the answer is released.
            auto texture = found == textures.end() ? nullptr : found->second;
            if (answerAtOnce) {
                answer(texture);
            } else {
                pending.emplace_back([answer, texture] { answer(texture); });
            }
        };
        UITexture::recycleTextureRes = [this](const std::string& name, const UITexture::TextureCallback&) {
            recycled.push_back(name);
        };
        UIAtlasImage::loadAtlasRes = [this](const std::string& name, const UIAtlasImage::AtlasCallback& answer) {
            asked.push_back(name);
            // Atlas answers wait whatever answerAtOnce says. A name without an atlas answers null,
            // since the index operator adds an empty entry for it.
            pending.emplace_back([this, name, answer] { answer(atlases[name]); });
        };
        UIAtlasImage::recycleAtlasRes = [this](const std::string& name, const UIAtlasImage::AtlasCallback&) {
            recycled.push_back(name);
        };
    }

    ~ImageWidgets() override {
        // The hooks are static and hold this fixture's address, so they are emptied before its
        // members are destroyed. A hook called later would write to lists that no longer exist.
        UITexture::loadTextureRes = nullptr;
        UITexture::recycleTextureRes = nullptr;
        UIAtlasImage::loadAtlasRes = nullptr;
        UIAtlasImage::recycleAtlasRes = nullptr;
    }

    // Counts in the order of asking, from 0, with textures and atlases in one list. Answers stay
    // in the list after use, so the later indexes do not shift.
    void Answer(std::size_t index) { pending.at(index)(); }

    std::shared_ptr<engine::SpriteAtlas> Atlas(const std::string& name, const std::vector<std::string>& sprites) {
        auto atlas = std::make_shared<engine::SpriteAtlas>();
        atlas->SetName(name);
        for (const auto& sprite : sprites) {
            auto made = std::make_shared<engine::Sprite>(Plain(kRed, 16));
            made->SetName(sprite);
            atlas->Add(made);
        }
        atlases[name] = atlas;
        return atlas;
    }

    // The face is made with a side of 32 so that a widget taking its native size can be told from
    // the 10 by 10 box it starts with.
    std::map<std::string, std::shared_ptr<engine::Texture>> textures{
        {"default_icon", Plain(kBlue)}, {"face", Plain(kRed, 32)}, {"kit", Plain(kGreen)}};
    std::map<std::string, std::shared_ptr<engine::SpriteAtlas>> atlases;
    bool answerAtOnce = true;
    std::vector<std::function<void()>> pending;
    std::vector<std::string> asked;
    std::vector<std::string> recycled;
};

TEST_F(ImageWidgets, ATextureThatLoadsAsNothingShowsTheDefaultIcon) {
    auto& widget = Widget<UITexture>(root, {0, 0, 10, 10});
    int finished = 0;
    widget.OnLoadFinished = [&finished](UITexture&) { ++finished; };
    widget.mSetNative = true;

    widget.SetTexture("face");
    EXPECT_EQ(widget.GetTexture(), textures["face"]);
    EXPECT_EQ(widget.GetRect().Size(), engine::Vector2(32, 32));
    EXPECT_TRUE(widget.HasTex());

    // An empty name is not passed to the load hook: the widget goes straight to the default icon.
    // HasTex stays false even though that icon is showing.
    widget.SetTexture("");
    EXPECT_EQ(widget.GetTexture(), textures["default_icon"]);
    EXPECT_FALSE(widget.HasTex());
    widget.SetTexture("missing");
    EXPECT_EQ(widget.GetTexture(), textures["default_icon"]);

    // With the default icon gone as well there is nothing left to fall back to. The widget must
    // stop asking, hold no texture and build no mesh.
    textures.erase("default_icon");
    widget.SetTexture("missing");
    EXPECT_FALSE(widget.GetTexture());
    engine::Graphic::RebuildDirty();
    EXPECT_TRUE(widget.BuiltMesh().vertices.empty());
    EXPECT_THAT(asked, ElementsAre("face", "default_icon", "missing", "default_icon", "missing", "default_icon"));
    // A name is given back once another takes its place, even one that loaded as nothing. The last
    // default_icon is still the current name, so it is missing here.
    EXPECT_THAT(recycled, ElementsAre("face", "default_icon", "missing", "default_icon", "missing"));
    // One more than the six names asked for, which fits the empty name counting as a finished load
    // of its own.
    EXPECT_EQ(finished, 7);
}

TEST_F(ImageWidgets, ALateAnswerForAnEarlierTextureIsDropped) {
    answerAtOnce = false;
    auto& widget = Widget<UITexture>(root, {0, 0, 10, 10});
    widget.SetTexture("face");
    widget.SetTexture("kit");
    // The answers arrive in reverse: kit first, then face. Without a check against the current
    // name, the second answer would put face over kit.
    Answer(1);
    Answer(0);
    EXPECT_EQ(widget.GetTexture(), textures["kit"]);
    EXPECT_EQ(widget.mTexName, "kit");
    // The dropped texture is given back exactly once, or its loader would count one use too many
    // or too few.
    EXPECT_THAT(recycled, ElementsAre("face"));

    engine::DestroyNow(&widget.GetNode());
    EXPECT_THAT(recycled, ElementsAre("face", "kit"));
}

TEST_F(ImageWidgets, ANameGivenInTheSceneIsAskedForWhenTheWidgetIsEnabled) {
    auto& node = Box(root, {0, 0, 10, 10});
    // The component is added while the node is inactive, so that the name is in place before the
    // widget is first enabled.
    node.SetActive(false);
    auto& widget = *node.AddComponent<UITexture>();
    widget.mTexName = "kit";
    node.SetActive(true);
    EXPECT_EQ(widget.GetTexture(), textures["kit"]);
    EXPECT_EQ(ObjectCommon::GetChildUITexture(&root, "Box"), &widget);
}

TEST_F(ImageWidgets, ForcingGreyKeepsAGreyTextureGrey) {
    auto& widget = Widget<UITexture>(root, {0, 0, 10, 10});
    widget.SetTextureEx("kit", false, true);
    EXPECT_EQ(widget.material, UIShaderEffect::GetGrayMat());
    // The second argument is the force. With it, a wish for no grey leaves the grey material on;
    // without it, the same call below takes the material off.
    widget.SetGray(false, true);
    EXPECT_TRUE(widget.IsGray());
    EXPECT_EQ(widget.material, UIShaderEffect::GetGrayMat());
    widget.SetGray(false, false);
    EXPECT_FALSE(widget.IsGray());
    EXPECT_FALSE(widget.material);
}

TEST_F(ImageWidgets, AnAtlasIsAskedForOnceAndShowsTheSpriteNamedLast) {
    Atlas("Common", {"star", "ball"});
    Atlas("Other", {"star"});
    auto& image = Widget<UIAtlasImage>(root, {0, 0, 10, 10});
    image.SetAtlasSprite("Common", "star");
    // The atlas is still on its way, so the second call only changes the sprite that is wanted and
    // does not ask again.
    image.SetAtlasSprite("Common", "ball");
    EXPECT_THAT(asked, ElementsAre("Common"));
    engine::Graphic::RebuildDirty();
    // No quad may be drawn while the atlas is missing, or the box would show as a plain rectangle.
    EXPECT_TRUE(image.BuiltMesh().vertices.empty());

    Answer(0);
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->Name(), "ball");
    // With the atlas at hand, a change of sprite takes effect within the call and needs no new
    // request.
    image.SetAtlasSprite("Common", "star");
    EXPECT_EQ(image.GetSprite()->Name(), "star");
    EXPECT_THAT(asked, ElementsAre("Common"));

    image.setNative(true);
    EXPECT_EQ(image.GetRect().Size(), engine::Vector2(16, 16));
    image.isGray(true);
    EXPECT_EQ(image.material, UIShaderEffect::GetGrayMat());
    image.isGray(false);
    EXPECT_FALSE(image.material);
}

TEST_F(ImageWidgets, ALateAnswerForAnEarlierAtlasIsDropped) {
    Atlas("Common", {"star"});
    Atlas("Other", {"star"});
    auto& image = Widget<UIAtlasImage>(root, {0, 0, 10, 10});
    image.SetAtlasSprite("Common", "star");
    image.SetAtlasSprite("Other", "star");
    // The first atlas is given back at the switch, before its answer has come. The late answer
    // must not give it back again, as the list at the end confirms.
    EXPECT_THAT(recycled, ElementsAre("Common"));
    Answer(1);
    Answer(0);
    EXPECT_EQ(image.Atlas(), atlases["Other"]);

    engine::DestroyNow(&image.GetNode());
    EXPECT_THAT(recycled, ElementsAre("Common", "Other"));
}

TEST_F(ImageWidgets, AnAtlasNamedByItsTagAloneComesFromTheInterfaceFolder) {
    const auto shelf = support::AssetShelf::Install();
    shelf->framesToLoad = 0;
    // The tag serves as both folder and file name: Icons leads to GameUI/Icons/Icons.
    shelf->Put("GameUI/Icons/Icons", Atlas("Icons", {"coin"}));
    engine::Node::Create("Listener")->AddComponent<AtlasLoadListener>();
    ASSERT_TRUE(AtlasLoadListener::Instance());

    auto& node = Box(root, {0, 0, 10, 10});
    // Tag and sprite name are set while the node is inactive, because the image looks for its
    // atlas once it is enabled.
    node.SetActive(false);
    auto& image = *node.AddComponent<engine::Image>();
    image.atlasTag = "Icons";
    image.spriteName = "coin";
    node.SetActive(true);
    support::StepFrames();
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->Name(), "coin");
}

}  // namespace
}  // namespace Game::testing_support
