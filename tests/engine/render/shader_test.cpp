/*
 * Compiles shaders from text and checks which values, keywords and settings reach the drawn pixel.
 * Faults in a text show up at one of two moments: Compile throws at once, whereas a registered
 * shader is refused only when something is drawn with it, with one logged error however many
 * frames follow.
 */
#include "engine/render/builtin_shaders.h"
#include "engine/render/quality.h"
#include "stage.h"
#include "support/captured_log.h"

namespace engine::stage {
namespace {
using support::Shows;

TEST(Shader, EveryBuiltInOneCompilesInEveryVariant) {
    const support::CapturedLog log;
    for (const std::string_view text : BuiltinShaders()) {
        const Shader shader(ParseShader(text));
        EXPECT_TRUE(shader.ProgramFor({}));
        // The other end from the plain variant above: two keywords and three of the four switches
        // on.
        EXPECT_TRUE(shader.ProgramFor({"CUTOUT GLOSSY", true, true, true, false}));
    }
    EXPECT_THAT(log.All(), testing::IsEmpty());
    EXPECT_FALSE(Shader::Find("Nothing"));
}

TEST(Shader, TakesValuesFromBlockThenMaterialThenDefaultAndHonoursKeywords) {
    FlatCamera();
    const auto material = std::make_shared<Material>(Shader::Register(R"(
        #pragma name "Probe"
        #pragma detail 300
        #pragma fragment
        uniform float _Red = 0.25;  // a = b
        uniform vec2 _Green = vec2(0.0, 0.25);
        uniform int _Blue = 1;
        void main() {
            fragColor = vec4(_Red, _Green.y, float(_Blue) / 4.0, 1.0);
        #if defined(INVERT) != defined(LOW_DETAIL)
            fragColor.rgb = 1.0 - fragColor.rgb;
        #endif
        })"));
    material->SetVector("_Green", {0, 0.5F, 0, 0});
    material->SetInt("_Blue", 2);
    // The block's 4 beats the material's 2, so blue is 4 / 4 = 1, while red stays at its default
    // 0.25 and green takes the material's 0.5.
    Square({25, 50, 0}, 10, material)->propertyBlock.SetInt("_Blue", 4);
    const auto other = Square({75, 50, 0}, 10, material);
    // OwnMaterial gives this square a material of its own, so the keyword leaves the first square
    // alone: 1 - 0.25, 1 - 0.5 and 1 - 2 / 4.
    other->OwnMaterial()->SetKeyword("INVERT", true);
    EXPECT_EQ(other->OwnMaterial(), other->SharedMaterial());

    EXPECT_THAT(CaptureScreen().At(25, 50), Shows(Color{0.25F, 0.5F, 1, 1}));
    EXPECT_THAT(CaptureScreen().At(75, 50), Shows(Color{0.75F, 0.5F, 0.5F, 1}));
    // The shader's detail of 300 is now above the limit, so LOW_DETAIL is defined and the square
    // without INVERT turns inverted.
    RenderQuality().maxShaderDetail = 200;
    EXPECT_THAT(CaptureScreen().At(25, 50), Shows(Color{0.75F, 0.5F, 0, 1}));
    // Keywords end up in the shader's text, where a line break would let one add a line of its
    // own.
    EXPECT_THROW(material->SetKeyword("A\n#error", true), runtime::ArgumentError);
}

TEST(Shader, ADamagedOneIsRefusedOrLoggedOnce) {
    for (const std::string line : {"#pragma blend sideways", "#include \"none\"", "uniform vec4 _C = vec4(x);", "?"}) {
        const auto text = "#pragma name \"Bad\"\n#pragma fragment\n" + line + "\nvoid main() {}";
        EXPECT_THROW(Shader::Compile(text), runtime::FormatError) << line;
    }
    EXPECT_FALSE(Shader::Find("Bad"));

    FlatCamera();
    Square({50, 50, 0}, 10, std::make_shared<Material>(Shader::Register("#pragma name \"Bad\"\n#pragma fragment\n?")));
    const support::CapturedLog log;
    // A second frame shows that the failure is remembered and not logged again. The square is left
    // out, so the black background remains.
    for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(CaptureScreen().At(50, 50), Shows(kBlack));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("\"Bad\" does not compile")));
}

TEST(Shader, OncePerPixelKeepsOverlapsFromDarkeningTwice) {
    FlatCamera()->background = kWhite;
    Shader::Register(R"(
        #pragma name "Shade"
        #include "transparent"
        #pragma once_per_pixel on
        #pragma fragment
        void main() { fragColor = TintedColor(); })");
    // The squares span x 35 to 55 and 45 to 65, 30 pixels together. Drawn twice, the overlap would
    // be 0.25 instead of 0.5. The second frame shows that the marks of the first do not linger.
    Square({45, 50, 0}, 20, Paint({0, 0, 0, 0.5F}, "Shade"));
    Square({55, 50, 0}, 20, Paint({0, 0, 0, 0.5F}, "Shade"));
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(support::CountPixels(CaptureScreen(), {0.5F, 0.5F, 0.5F, 1}), 30 * 20);
}

}  // namespace
}  // namespace engine::stage
