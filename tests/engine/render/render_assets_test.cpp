/*
 * Writes asset files into the package folder and loads them by name, as a game would. One test
 * follows a chain from a prefab over mesh, material and shader to an image and checks the drawn
 * colour, another reads images as sprites, an atlas and a cube map. The last feeds in damaged
 * files, which must give no asset and one logged error that names the file.
 */
#include "engine/assets/asset_kinds.h"
#include "engine/device/application.h"
#include "engine/render/mesh_file.h"
#include "engine/render/sprite.h"
#include "engine/scene/clone.h"
#include "runtime/files.h"
#include "stage.h"
#include "support/captured_log.h"

namespace engine::stage {
namespace {

// Puts the content under Resources in the package folder, so that FindAsset can then be asked for
// the same `name`. An existing file of that name is replaced.
template <class Content>
void Ship(const std::string& name, const Content& content) {
    runtime::ReplaceFile(Application().packagePath + "/Resources/" + name, content);
}

TEST(RenderAssets, ATemplateDrawsWithTheMeshMaterialShaderAndImageThatItNames) {
    // Yellow (1, 1, 0) times the material's _Color (0, 1, 1) is green (0, 1, 0), so the picture is
    // right only if both the image and the value arrive.
    Ship("yellow.png", EncodePng(Bitmap(4, 4, Color32{255, 255, 0, 255})));
    Ship("quad.mesh", WriteMeshFile(shapes::Quad()));
    Ship("paint.shader", std::string_view("#pragma name \"Paint\"\n#include \"tinted\"\n#pragma fragment\n"
                                          "void main() { fragColor = TintedColor(); }"));
    Ship("paint.material",
         std::string_view(R"({"shader": {"$asset": "paint.shader"}, "queue": 2450, "keywords": ["CUTOUT"],
        "values": {"_Color": [0, 1, 1], "_Cutoff": 0.9, "_MainTex": {"$asset": "yellow.png", "repeat": true}}})"));
    Ship("sign.prefab",
         std::string_view(R"({"name": "Sign", "position": [50, 50, 0], "scale": [10, 10, 1], "components": [
        {"type": "engine.MeshRenderer", "mesh": {"$asset": "quad.mesh"}, "materials": [{"$asset": "paint.material"}]}]})"));

    FlatCamera();
    Instantiate(FindAsset<Node>("sign.prefab"));
    EXPECT_EQ(support::CountPixels(CaptureScreen(), kGreen), 100);
    EXPECT_TRUE(Shader::Find("Paint"));
    EXPECT_EQ(FindAsset<Material>("paint.material")->RenderQueue(), 2450);
}

TEST(RenderAssets, ImagesServeAsSpritesAtlasesAndCubeMaps) {
    // The same 24 by 4 picture serves both ways. As a cube map it is a strip of six faces, 24 / 6
    // = 4 pixels wide.
    for (const char* name : {"strip.png", "sky.cubemap"}) Ship(name, EncodePng(Bitmap(24, 4)));
    Ship("menu.atlas", std::string_view(R"({"texture": "strip.png", "sprites": {"ball": {"rect": [6, 0, 12, 2]}}})"));

    EXPECT_EQ(FindAsset<Sprite>("strip.png#strip")->TexelRect().width, 24);
    // Texels become shares of the whole image: 6 / 24 = 0.25 and 12 / 24 = 0.5 across, 2 / 4 = 0.5
    // up.
    EXPECT_EQ(FindAsset<SpriteAtlas>("menu.atlas")->GetSprite("ball")->UvRect(), (Rect{0.25F, 0, 0.5F, 0.5F}));
    EXPECT_EQ(FindAsset<CubeMap>("sky.cubemap")->Width(), 4);
}

TEST(RenderAssets, ADamagedFileGivesNoneAndOneReason) {
    // Wrapped to 32 bits, 4294967297 would be a width of 1 and 4294969296 a queue of 2000, both
    // plausible, so they have to be refused before any narrowing. 3.7e27 does not even fit into 64
    // bits.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, std::string_view>>{
             {"a.png", "\x89PNG\r\n"},
             {"b.jpg", "GIF89a"},
             {"c.cubemap", ""},
             {"d.mesh", "ZMSH\xFF\xFF\xFF\xFF"},
             {"e.shader", "#pragma name \"E\"\n#pragma fragment\nnonsense"},
             {"f.material", R"({"shader": "Nothing"})"},
             {"g.material", R"({"shader": "Lit", "values": {"_Color": [1, 2, 3, 4, 5]}})"},
             {"h.atlas", R"({"texture": "none.png", "sprites": {}})"},
             {"i.rendertexture", R"({"width": 1000000, "height": 1})"},
             {"j.ttf", "not a font"},
             // Numbers that the integers asked for cannot hold, which were cast: a wrapped size is a small one.
             {"k.rendertexture", R"({"width": 4294967297, "height": 1})"},
             {"l.rendertexture", R"({"width": 4, "height": 3.7e27})"},
             {"m.material", R"({"shader": "Lit", "queue": 3.7e27})"},
             {"n.material", R"({"shader": "Lit", "queue": 4294969296})"}}) {
        // Made inside the loop, so that the one error expected below is this file's own.
        const support::CapturedLog log;
        Ship(name, text);
        EXPECT_FALSE(FindAsset(name)) << name;
        EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace engine::stage
