/*
 * Checks text at three depths: the vertices that TextGenerator emits, the pixels that labels leave
 * in a captured screen, and a TextMesh seen by a camera in the world. The generator tests need no
 * scene and read the vertices in runs of four, one run a quad. The board tests put labels under
 * the fixture's root, then capture the screen or step frames before they look at a result.
 */
#include "board.h"
#include "engine/ui/text_mesh.h"
#include "runtime/text.h"

namespace engine::board {
namespace {
using support::CountPixels;
using UiText = Board;

std::vector<UiVertex> Generate(std::string_view text, float width = 1000) {
    TextGenerator generator;
    generator.Generate(text, {.font = Font::Default(), .style = {.size = 20}, .area = {0, -500, width, 500}});
    // Copied out, since the generator that holds the vertices ends with this call.
    return {generator.Vertices().begin(), generator.Vertices().end()};
}

/// How many visible characters each line has.
std::vector<int> LineLengths(std::string_view text, float width) {
    const auto vertices = Generate(text, width);
    std::vector<int> lengths;
    // The bound leaves out the last quad, which stands for no character. "nnnnn" gives 24
    // vertices, so i stops at 16 and five quads are counted; an empty text gives 4 and so no lines
    // at all.
    for (std::size_t i = 0; i + 4 < vertices.size(); i += 4) {
        // A quad that does not start to the right of the one before it opens a new line. Equal
        // counts as well: at width 0 each line holds one letter, and all start at the same x.
        if (i == 0 || vertices[i].position.x <= vertices[i - 4].position.x) lengths.push_back(0);
        ++lengths.back();
    }
    return lengths;
}

// White space, the wide Chinese space included, and known tags give no quad, while a quad tag
// gives one. Tags that cannot be read stay as text: 3 characters for 1<2, 10 for the unknown tag
// and 12 for the bad colour make 25.
TEST(TextGenerator, EmitsAQuadForEachVisibleCharacterAndOneMore) {
    for (const auto& [text, visible] : std::initializer_list<std::pair<const char*, std::size_t>>{
             {"", 0},
             {"Go \t\r\n射门　!", 5},
             {"<color=#f00>a<b>b</b></color><size=40><i>c</i></size>", 3},
             {"Go <a link=mail>Open</a> now", 9},
             {"a<quad name=ui/ball size=32 width=1 />b", 3},
             {"1<2 <nonsense> <color=what>", 25},
             {"\xFF", 1}}) {
        EXPECT_EQ(Generate(text).size(), 4 * (visible + 1)) << text;
    }
}

TEST(TextGenerator, QuadsStartAtTheUpperLeftAndTakeTheirTags) {
    // Vertices 0, 4 and 8 start a, b and c, 12 starts the quad tag, and 16 the extra quad at the
    // end. The tag is 32 high and 32 * 1.5 = 48 wide.
    const auto vertices = Generate("<color=red>a<color=#00FF0080>b</color>c</color><quad name=x size=32 width=1.5 />");
    EXPECT_EQ(vertices[0].color, kRed);
    EXPECT_EQ(Color32::From(vertices[4].color), (Color32{0, 255, 0, 128}));
    EXPECT_EQ(vertices[8].color, kRed);
    EXPECT_EQ(vertices[13].position - vertices[12].position, Vector3(48, 0, 0));
    EXPECT_EQ(vertices[14].position - vertices[13].position, Vector3(0, -32, 0));
    EXPECT_EQ(vertices[16].position.x - vertices[12].position.x, 48);
}

TEST(TextGenerator, WrapsAtWordsBetweenChineseCharactersAndElseInsideAWord) {
    const float letter = Font::Default()->Advance(U'n', 20);
    EXPECT_EQ(Font::Default()->Advance(U'球', 20), 20);
    EXPECT_THAT(LineLengths("nn nn nnn", letter * 6), testing::ElementsAre(4, 3));
    EXPECT_THAT(LineLengths("nnnnn", letter * 3), testing::ElementsAre(3, 2));
    EXPECT_THAT(LineLengths("足球世界杯", 60), testing::ElementsAre(3, 2));
    // Three characters would fit in 60, but the full stop may not open a line, so the character
    // before it moves down too.
    EXPECT_THAT(LineLengths("足球场。好", 60), testing::ElementsAre(2, 3));
    EXPECT_THAT(LineLengths("nn\nn", 0), testing::ElementsAre(1, 1, 1));
}

TEST_F(UiText, DrawsLatinAndChineseWhereItIsAligned) {
    Label(root, {0, 0, 400, 300}, "L", 100).SetColor(kRed);
    Text& chinese = Label(root, {0, 0, 400, 300}, "一", 100);
    chinese.SetAlignment(TextAlignment::LowerRight);
    const Bitmap picture = CaptureScreen();
    support::WritePicture("latin_and_chinese", picture);

    // The letter's foot is at its bottom, and the character is one stroke across its square.
    EXPECT_GT(CountPixels(picture.Crop({25, 200, 40, 30}), kRed), 100);
    EXPECT_EQ(CountPixels(picture.Crop({25, 240, 40, 60}), kRed), 0);
    const int stroke = CountPixels(picture.Crop({300, 45, 100, 30}), kWhite);
    EXPECT_GT(stroke, 400);
    // The whole picture has no more white than the strip, so nothing of the character lies outside
    // it.
    EXPECT_EQ(CountPixels(picture, kWhite), stroke);
}

TEST_F(UiText, StaysAsItWasWhenAnotherFillsTheFontsTexture) {
    Label(root, {0, 0, 400, 300}, "进球 Goal", 60);
    const Bitmap before = CaptureScreen();
    support::WritePicture("goal_in_two_scripts", before);
    const auto firstTexture = Font::Default()->GetTexture();

    std::string many;
    for (char32_t c = U'一'; c < U'一' + 200; ++c) runtime::AppendCodePoint(many, c);
    const Text& large = Label(root, {1000, 0, 400, 300}, many, 120);
    // The large label stands at x 1000 and must add nothing to the picture, so equal pixels mean
    // that the first label still draws its own glyphs.
    EXPECT_TRUE(std::ranges::equal(CaptureScreen().Pixels(), before.Pixels()));
    EXPECT_NE(large.MainTexture(), firstTexture.get());
    EXPECT_EQ(large.MainTexture(), Font::Default()->GetTexture().get());
}

TEST_F(UiText, FitsItsWidthOrTruncatesItsLines) {
    Text& fitting = Label(root, {0, 0, 10, 30}, "足球世界");
    fitting.SetFitsWidth(true);
    Text& truncated = Label(root, {0, 0, 40, 30}, "足球世界");
    truncated.SetTruncates(true);
    support::StepFrames();
    EXPECT_EQ(fitting.GetRect().Size().x, 80);
    // Two characters of 20 fill the width of 40, and only one line is kept: two quads, eight
    // vertices.
    EXPECT_EQ(truncated.BuiltMesh().vertices.size(), 8U);
}

TEST(TextMesh, IsDrawnInTheWorldAndFollowsItsText) {
    Screen().displaySize = {200, 100};
    Node::Create()->AddComponent<Camera>()->GetNode().SetPosition({0, 0, -2});
    const auto sign = Node::Create()->AddComponent<TextMesh>();
    sign->text = "主场";
    EXPECT_GT(CountPixels(CaptureScreen(), kWhite, 60), 200);
    // The same component is drawn again, so the mesh has to be rebuilt from the changed text.
    sign->text = "";
    EXPECT_EQ(CountPixels(CaptureScreen(), kWhite, 60), 0);
}

}  // namespace
}  // namespace engine::board
