/*
 * Covers texts with links and inline sprites, vertex gradients, and buttons with sound, long
 * presses and a grey look. The link tests replace a static sprite loader with one that records
 * names and returns a red sprite, so pictures can be checked by name and by counting red pixels.
 * The button tests drive real pointer input, and the long presses are timed on the test clock.
 * Colours are checked either on mesh vertices or on a captured screen.
 */
#include "core/device/sound_player.h"
#include "presentation/ui/button_assist.h"
#include "presentation/ui/gray_graphics.h"
#include "presentation/ui/link_sprite_text.h"
#include "presentation/ui/text_effects.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "ui_board.h"

namespace Game::testing_support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RichText = UiBoard;
using Buttons = UiBoard;
constexpr engine::Color kOrange{1, 0.5F, 0, 1};

/// The link's first and last vertex and its target.
struct LinkSpan {
    std::int32_t start;
    std::int32_t end;
    std::string name;
    friend bool operator==(const LinkSpan&, const LinkSpan&) = default;
    // Lets a failed comparison print its spans in readable form, such as "mail 8..23".
    friend std::ostream& operator<<(std::ostream& out, const LinkSpan& span) {
        return out << span.name << " " << span.start << ".." << span.end;
    }
};

// Copies the links into plain values that can be compared as a whole, leaving out their boxes.
std::vector<LinkSpan> Spans(const LinkSpriteText& text) {
    std::vector<LinkSpan> spans;
    for (const auto& link : text.LinkInfos()) spans.push_back({link.StartIndex, link.EndIndex, link.Name});
    return spans;
}

class LinkText : public UiBoard {
protected:
    // FunLoadSprite is static and shared by all labels, and the function stored here captures this
    // fixture. The destructor has to put the default back, or a later label would call into a
    // destroyed fixture.
    LinkText() {
        LinkSpriteText::FunLoadSprite = [this](const std::string& name) {
            loaded.push_back(name);
            return std::make_shared<engine::Sprite>(Plain(kRed));
        };
        label = &Widget<LinkSpriteText>(root, {20, 100, 360, 100}, "Label");
        label->SetFontSize(20);
    }

    ~LinkText() override { LinkSpriteText::FunLoadSprite = &LinkSpriteText::DefaultLoadSprite; }

    LinkSpriteText* label;
    std::vector<std::string> loaded;
};

TEST_F(LinkText, PlacesEachLinkOnTheQuadsOfItsOwnWords) {
    struct Case {
        std::string text;
        std::vector<LinkSpan> links;
    };
    // Each visible character takes four vertices and white space takes none. In the first case
    // "Go" fills 0 to 7, so the four letters of "Open" run from 8 to 23. In the last case the line
    // break adds no quad, and the 3 + 5 letters give 0 to 31.
    const Case cases[] = {
        {"Go <a link=mail>Open</a> now", {{8, 23, "mail"}}},
        // White space after an "a" or before "link" has no quad either.
        {"a <a link=x>b</a> link", {{4, 7, "x"}}},
        // The same tag twice is two links, each over its own words.
        {"<a link=x>ab</a> <a link=x>ab</a>", {{0, 7, "x"}, {8, 15, "x"}}},
        {"<color=#ff0000>red</color> <a link=y>l i</a>", {{12, 19, "y"}}},
        {"<a link=z>two\nlines</a>", {{0, 31, "z"}}},
    };
    for (const auto& [text, links] : cases) {
        label->SetText(text);
        // The text as it was set, tags included, has to remain readable beside the form that is
        // drawn.
        EXPECT_EQ(label->OriginText(), text);
        EXPECT_THAT(Spans(*label), testing::ElementsAreArray(links)) << text;
    }
}

TEST_F(LinkText, AClickInsideALinkRaisesItsTarget) {
    std::vector<std::string> clicks;
    std::vector<std::string> downs;
    label->onLinkClick += [&](const std::string& target) { clicks.push_back(target); };
    label->onLinkDown += [&](const std::string& target) { downs.push_back(target); };
    label->SetText("Go <a link=mail>Open</a> now <a link=web>here</a>");
    // A frame has to pass before the boxes of the links are read.
    support::StepFrames();

    const auto& box = label->LinkInfos()[1].Boxes.at(0);
    const auto corners = label->GetRect().WorldCorners();
    // The boxes are relative to the label's node. Adding the node's position turns them into the
    // screen points that the pointer helpers take.
    const engine::Vector2 origin = engine::Vector2(label->GetNode().Position());
    support::Click(origin + box.Center());
    support::Click(origin + label->LinkInfos()[0].Boxes.at(0).Center());
    // The third click falls just inside the label's corner, away from both links, and must raise
    // nothing. Clicking the second link before the first shows that the target follows the point
    // that was hit.
    support::Click(engine::Vector2(corners[0]) + engine::Vector2(2, 2));
    EXPECT_THAT(clicks, ElementsAre("web", "mail"));
    EXPECT_THAT(downs, ElementsAre("web", "mail"));
}

TEST_F(LinkText, DrawsEachSpriteOverTheRoomThatItsTagLeaves) {
    support::CapturedLog log;
    // One tag gives a whole number as its size, and the other two give 12.5 and 50%. Those two end
    // up with pictures of 16 and account for the two warnings.
    label->SetText(
        "Pay & <quad name=Icons/coin size=32 width=1 /> or <quad name=gem size=12.5 width=1 />"
        "<quad name=ruby size=50% width=1 />");
    ASSERT_EQ(label->Images().size(), 3U);
    EXPECT_THAT(loaded, ElementsAre("Icons/coin", "gem", "ruby"));
    EXPECT_EQ(label->Images()[0]->GetRect().Size(), engine::Vector2(32));
    EXPECT_EQ(label->Images()[1]->GetRect().Size(), engine::Vector2(16));
    EXPECT_EQ(label->Images()[2]->GetRect().Size(), engine::Vector2(16));
    EXPECT_EQ(log.At(runtime::LogLevel::Warning).size(), 2U);

    engine::OpenHeadlessDisplay();
    const auto picture = engine::CaptureScreen();
    // The coin stands after "Pay &": to the right of the ampersand, not over it.
    const auto& coin = *label->Images()[0];
    const engine::Vector2 middle = engine::Vector2(coin.GetNode().Position());
    EXPECT_THAT(picture.At(static_cast<int>(middle.x), static_cast<int>(middle.y)), support::Shows(kRed));
    // The label is 360 wide, so its left edge lies 180 to the left of its node. The coin's middle
    // must be more than 40 beyond that edge.
    EXPECT_GT(middle.x, label->GetNode().Position().x - 180 + 40);
    // The last two overlap, since their tags leave less room than the pictures take.
    EXPECT_GT(support::CountPixels(picture, kRed), 32 * 32 + 16 * 16);

    // A text without pictures, or none at all, leaves none behind.
    label->SetText("plain");
    // The image objects are kept when the text no longer needs them and are just disabled, so the
    // check reads the flag and not the size of the list.
    EXPECT_FALSE(label->Images()[0]->Enabled());
    label->SetText("<quad name=gem size=20 width=1 />");
    // The empty text follows one with a picture, so clearing has to work even when there is
    // nothing left to lay out.
    label->SetText("");
    EXPECT_TRUE(std::ranges::none_of(label->Images(), [](const auto& image) { return image->Enabled(); }));
    EXPECT_EQ(support::CountPixels(engine::CaptureScreen(), kRed), 0);
}

TEST(Gradients, SpreadTheirColoursOverTheMeshHeight) {
    Gradient gradient;
    // A mesh without vertices has no lowest or highest point, and the effect has to leave it
    // alone.
    engine::UiMesh empty;
    gradient.ModifyMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());

    auto& node = *engine::Node::Create("Graded");
    auto& effect = *node.AddComponent<Gradient>();
    effect.TopColor = {255, 0, 0, 255};
    effect.BottomColor = {0, 0, 255, 255};
    engine::UiMesh mesh;
    mesh.AddQuad({0, 0, 10, 10}, {0, 0, 1, 1}, engine::kWhite);
    // Moves one corner to the middle of a mesh that reaches from 0 to 10. Its colour is then half
    // red and half blue: 255 / 2 = 127.5, which ends up as 127.
    mesh.vertices[0].position.y = 5;
    effect.ModifyMesh(mesh);
    EXPECT_EQ(engine::Color32::From(mesh.vertices[0].color), (engine::Color32{127, 0, 127, 255}));
    EXPECT_EQ(engine::Color32::From(mesh.vertices[2].color), (engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(engine::Color32::From(mesh.vertices[1].color), (engine::Color32{255, 0, 0, 255}));

    // Flat, it has no height to spread over, and takes the bottom colour.
    for (auto& vertex : mesh.vertices) vertex.position.y = 3;
    // The lowest and the highest point are both 3, so a vertex's share of the height would be 0 /
    // 0.
    effect.ModifyMesh(mesh);
    for (const auto& vertex : mesh.vertices) EXPECT_EQ(engine::Color32::From(vertex.color), effect.BottomColor);
}

class RecordingPlayer final : public Zorn::Core::ISoundPlayer {
public:
    void Initialize() override {}
    void PlaySingle(std::string_view /*name*/) override {}
    void PlaySingle(std::string_view /*name*/, bool /*override*/) override {}
    // Just the sounds played through PlayMulti are recorded. A button that used PlaySingle would
    // leave the list empty and fail the comparison.
    void PlayMulti(std::string_view name) override { played.emplace_back(name); }

    std::vector<std::string> played;
};

TEST_F(Buttons, ClickWithTheirSoundAndRefuseWhileInvalid) {
    const auto player = std::make_shared<RecordingPlayer>();
    // The player is a global that outlives the test, so it is set back to null at the end.
    Zorn::Core::SoundPlayer::Instance = player;
    auto& assist = Widget<ButtonAssist>(root, {100, 100, 100, 50});
    Widget<engine::Graphic>(assist.GetNode(), {0, 0, 100, 50});
    int clicks = 0;
    assist.onClick += [&] { ++clicks; };
    ASSERT_TRUE(assist.Button);
    EXPECT_EQ(assist.Button->transition, engine::Transition::None);

    support::Click(assist.GetNode());
    assist.IsInValid = true;
    support::Click(assist.GetNode());
    assist.PlayAudio = false;
    support::Click(assist.GetNode());
    // The three clicks come on a valid button, on an invalid one, and on the same invalid one
    // without audio. They add up to two counted clicks and two sounds. The invalid mark is not
    // cleared between the second and the third.
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(player->played, ElementsAre("UI/click", "click_invalid"));
    Zorn::Core::SoundPlayer::Instance = nullptr;
}

TEST_F(Buttons, ShrinkWhilePressedAndComeBackAtOnce) {
    auto& assist = Widget<ButtonAssist>(root, {100, 100, 100, 50});
    Widget<engine::Graphic>(assist.GetNode(), {0, 0, 100, 50});
    support::MoveMouse(support::MiddleOf(assist.GetNode()));
    support::SetMouseButton(true);
    support::StepSeconds(0.2);
    EXPECT_NEAR(assist.GetNode().LocalScale().x, 0.95F, 1e-4F);
    support::SetMouseButton(false);
    // No time is stepped after the release, so the scale must jump back to 1 instead of easing
    // there.
    EXPECT_EQ(assist.GetNode().LocalScale(), engine::Vector3(1));
}

TEST_F(Buttons, TellLongPressesFromShortOnes) {
    auto& button = Widget<DelayClickEvent>(root, {100, 100, 100, 50});
    Widget<engine::Graphic>(button.GetNode(), {0, 0, 100, 50});
    button.SetLongClickLimitTime(0.5F);
    std::vector<bool> presses;
    button.OnLongClick += [&](bool isLong) { presses.push_back(isLong); };

    const auto middle = support::MiddleOf(button.GetNode());
    // The two times lie on either side of the limit of 0.5: exactly 0.5 already counts as long,
    // and 0.499 is still short.
    for (const double held : {0.5, 0.499}) {
        support::MoveMouse(middle);
        support::SetMouseButton(true);
        // The clock moves one frame less than the time to be held, because the pointer calls
        // account for the remaining frame.
        support::TestClock().Advance(std::chrono::duration<double>(held - support::kFrameSeconds));
        support::SetMouseButton(false);
    }
    support::SetMouseButton(true);
    // The pointer leaves the button before the release, so this press counts neither as long nor
    // as short.
    support::MoveMouse({5, 5});
    support::SetMouseButton(false);
    EXPECT_THAT(presses, ElementsAre(true, false));
}

TEST_F(Buttons, ShowGreyThroughTheirOwnMaterial) {
    engine::OpenHeadlessDisplay();
    auto& icon = Widget<engine::Image>(root, {50, 50, 100, 100}, "Icon");
    icon.SetSprite(std::make_shared<engine::Sprite>(Plain(kOrange)));
    auto& assist = *icon.GetNode().AddComponent<ButtonAssist>();
    auto& plain = Widget<engine::RawImage>(root, {250, 50, 100, 100}, "Plain");
    plain.SetTexture(Plain({0, 0, 1, 1}));

    EXPECT_THAT(engine::CaptureScreen().At(100, 100), support::Shows(kOrange));
    assist.SetGray(true);
    // This is the usual brightness weighting of red and green. Orange has no blue, so 0.299 +
    // 0.587 * 0.5 gives about 0.59 in all three channels.
    const auto grey = 0.299F + 0.587F * 0.5F;
    auto picture = engine::CaptureScreen();
    EXPECT_TRUE(support::IsNear(picture.At(100, 100), {grey, grey, grey, 1}, 2));
    // The darkness is set on the effect and the grey is then switched off and on. The value has to
    // survive that switch and halves the grey to about 0.30.
    icon.GetNode().GetComponent<GrayGraphics>()->SetDarkNessValue(0.5F);
    assist.SetGray(false);
    assist.SetGray(true);
    EXPECT_TRUE(support::IsNear(engine::CaptureScreen().At(100, 100), {grey / 2, grey / 2, grey / 2, 1}, 2));
    assist.SetGray(false);
    EXPECT_THAT(engine::CaptureScreen().At(100, 100), support::Shows(kOrange));

    UIShaderEffect::SetUIGray(plain);
    // Pure blue keeps just its own weight of 0.114, which makes a very dark grey.
    EXPECT_TRUE(support::IsNear(engine::CaptureScreen().At(300, 100), {0.114F, 0.114F, 0.114F, 1}, 2));
    EXPECT_EQ(UIShaderEffect::GetGrayMat(), plain.material);
}

}  // namespace
}  // namespace Game::testing_support
