/*
 * Follows pixels between image files, textures in memory and the graphics card. Pixel and Pixels
 * ask the texture itself, whereas ReadBack fetches what the card holds, so comparing them shows
 * whether both sides agree after writes, copies and clears. Later tests sample single mipmaps and
 * cube faces through small shaders, and check when render textures lose their picture or are
 * handed out again.
 */
#include "engine/render/blit.h"
#include "engine/render/gpu/context.h"
#include "stage.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace engine::stage {
namespace {
using support::CountPixels;
using support::Shows;

/// Red and green below, blue and white above.
Bitmap FourColors() {
    return {2, 2, {Color32::From(kRed), Color32::From(kGreen), Color32::From(kBlue), Color32::From(kWhite)}};
}

TEST(Drawing, LogicAloneMakesNoContext) {
    FlatCamera();
    Texture2D texture(FourColors());
    texture.SetPixels(1, 1, Bitmap(1, 1));
    Square({}, 1, Paint(kRed));
    // Frames run without an open display or a capture, so nothing asks for pixels and no context
    // may be made.
    support::StepFrames(2);
    EXPECT_THAT(texture.Pixel(1, 1), Shows(kClear));
    EXPECT_FALSE(gpu::HasContext());
}

TEST(Texture, ImageFilesKeepTheirTopRowFirst) {
    // One column: red above blue.
    const runtime::Bytes png{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
                             0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00,
                             0x00, 0x16, 0xE3, 0x21, 0x70, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
                             0x9C, 0x63, 0xF8, 0xCF, 0x00, 0x02, 0xFF, 0x01, 0x08, 0x00, 0x01, 0xFF, 0xD9, 0x90,
                             0xBB, 0x35, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // Begins at another size to show that loading takes on the size of the image.
    Texture2D texture(8, 8);
    ASSERT_TRUE(texture.LoadImage(png));
    EXPECT_EQ(texture.Height(), 2);
    // Row 1 is the upper one here, though the file stores it first.
    EXPECT_THAT(texture.Pixel(0, 1), Shows(kRed));
    EXPECT_THAT(DecodeImage(EncodePng(texture.Pixels())).At(0, 0), Shows(kBlue));

    const support::CapturedLog log;
    // Cuts the file off within its image data. A failed load reports one error and leaves the
    // earlier picture in place.
    EXPECT_FALSE(texture.LoadImage(runtime::ByteView(png).first(45)));
    EXPECT_EQ(log.Errors().size(), 1U);
    EXPECT_THAT(texture.Pixel(0, 1), Shows(kRed));
}

TEST(Texture, AChunkThatClaimsMoreBytesThanTheFileHasIsRefusedBeforeAnyIsSetAside) {
    // A whole picture and then the head of a second data chunk that claims almost a gigabyte: read as it stands,
    // the decoder would first make room for all of it.
    auto png = EncodePng(Bitmap(2, 1));
    // The end chunk of a PNG carries no data: four bytes each for length, type and checksum make
    // 12.
    png.resize(png.size() - 12);  // its end marker
    for (const std::uint8_t byte : {0x3F, 0xFF, 0xFF, 0x00, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C}) png.push_back(byte);
    EXPECT_THAT([&] { (void)DecodeImage(png); },
                testing::ThrowsMessage<runtime::FormatError>(testing::HasSubstr("a chunk runs past its end")));
}

TEST(Texture, TakesCopiesAtAnyPositionAndKeepsThemWhenEditedLater) {
    // This format stores blocks of 4 by 4 pixels. The positions 5, 7 and 15 do not start a block,
    // so a copy has to change parts of blocks and leave the rest clear.
    Texture2D page(16, 16, TextureFormat::ETC2_RGBA8);
    const Texture2D source(FourColors());
    CopyTexture(source, {0, 0, 2, 2}, page, 5, 7);
    CopyTexture(source, {1, 0, 1, 1}, page, 15, 15);
    page.SetPixels(0, 0, Bitmap(1, 1, Color32::From(kRed)));

    EXPECT_THAT(page.Pixel(5, 7), Shows(kRed));
    EXPECT_THAT(page.Pixel(5, 8), Shows(kBlue));
    EXPECT_THAT(page.Pixel(15, 15), Shows(kGreen));
    // Four pixels from the first copy, one from the second and one from SetPixels.
    EXPECT_EQ(CountPixels(page.Pixels(), kClear), 16 * 16 - 6);
    // Two columns from x = 15 would end at 17, beyond the width of 16.
    EXPECT_THROW(CopyTexture(source, {0, 0, 2, 2}, page, 15, 0), runtime::RangeError);

    page.Clear();
    EXPECT_EQ(CountPixels(ReadBack(page), kClear), 16 * 16);
}

TEST(Texture, OneThatKeepsItsPixelsTakesWritesWhileDrawnAndKeepsWhatWasDrawnIntoIt) {
    Texture2D page(4, 4);
    page.KeepPixels();
    const Texture2D source(FourColors());
    CopyTexture(source, {0, 0, 2, 2}, page, 2, 2);
    page.SetPixels(0, 0, Bitmap(1, 1, Color32::From(kRed)));
    // Reading back brings the texture to the graphics card, so the next write comes after it has
    // been in use there.
    EXPECT_THAT(ReadBack(page).At(0, 0), Shows(kRed));
    page.SetPixels(1, 0, Bitmap(1, 1, Color32::From(kGreen)));

    // The kept pixels and those on the card must agree. Blue lies at (0, 1) in the source and so
    // at (2, 3) after the copy to (2, 2).
    for (const auto& pixels : {page.Pixels(), ReadBack(page)}) {
        EXPECT_THAT(pixels.At(0, 0), Shows(kRed));
        EXPECT_THAT(pixels.At(1, 0), Shows(kGreen));
        EXPECT_THAT(pixels.At(2, 3), Shows(kBlue));
        EXPECT_EQ(CountPixels(pixels, kClear), 16 - 6);
    }
}

TEST(Texture, RawDataIsReadInTheTexturesFormat) {
    Texture2D argb(1, 1, TextureFormat::ARGB32);
    // The bytes go alpha, red, green, blue, so only green and alpha are full. Read as RGBA this
    // would be a transparent magenta.
    argb.LoadRawData(runtime::Bytes{255, 0, 255, 0});
    EXPECT_THAT(argb.Pixel(0, 0), Shows(kGreen));

    // A block of one colour, with 16 bits to a channel.
    const runtime::Bytes block{0xFC, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    // 5 by 6 pixels fit into one block of 6 by 6, which takes 16 bytes; the 7 columns tried below
    // need two blocks, so the same bytes are too few.
    Texture2D astc(5, 6, TextureFormat::ASTC_6x6);
    astc.LoadRawData(block);
    EXPECT_EQ(CountPixels(astc.Pixels(), kBlue), 30);
    EXPECT_THROW(Texture2D(7, 6, TextureFormat::ASTC_6x6).LoadRawData(block), runtime::ArgumentError);

    astc.MakeUnreadable();
    EXPECT_THROW((void)astc.Pixels(), runtime::InvalidOperationError);
    EXPECT_THROW(Texture2D(0, 4), runtime::ArgumentError);
}

TEST(Texture, ConversionScalesAndRefreshesMipmaps) {
    Texture2D source(FourColors());
    // Without blending between pixels, each of the four colours fills a clean 4 by 4 square of the
    // large texture.
    source.SetFilter(FilterMode::Point);
    Texture2D large(8, 8, TextureFormat::RGBA32, Mipmaps::Yes);
    ConvertTexture(source, large);
    EXPECT_EQ(CountPixels(large.Pixels().Crop({4, 0, 4, 4}), kGreen), 16);

    Texture2D tiny(1, 1);
    // Shrinking to one pixel gives the mean of the four colours, two of which are full in each
    // channel, hence 0.5. That holds only if the mipmaps were renewed by the conversion before.
    ConvertTexture(large, tiny);
    EXPECT_THAT(tiny.Pixel(0, 0), Shows(Color{0.5F, 0.5F, 0.5F, 1}));
}

TEST(Texture, EachMipmapIsTheMeanOfWhatItCoversAfterAnyChange) {
    // Red on the left, blue on the right; the top row of the right half is dimmed.
    const auto red = Color32::From(kRed);
    const auto blue = Color32::From(kBlue);
    const auto dim = Color32::From({0, 0, 0.5F, 1});
    Texture2D texture(Bitmap(4, 2, {red, red, blue, blue, red, red, dim, dim}), Mipmaps::Yes);
    Material material(Shader::Register(R"(
        #pragma name "Level"
        #pragma fragment
        uniform sampler2D _MainTex;
        uniform float _Level;
        void main() { fragColor = textureLod(_MainTex, vUv, _Level); })"));
    // Draws one mipmap into a target as wide as that mipmap, so a target pixel shows exactly one
    // texel: 4 by 2 shrinks to 2 by 1 and then 1 by 1.
    const auto level = [&](float index, int width) {
        material.SetFloat("_Level", index);
        RenderTexture target({width, 1});
        Blit(texture, target, &material);
        return ReadBack(target);
    };

    EXPECT_THAT(level(1, 2).At(0, 0), Shows(kRed));
    // The right half averages blue 1 and 0.5 to 0.75; one level further, with the red half, that
    // becomes 0.375 beside a red of 0.5.
    EXPECT_THAT(level(1, 2).At(1, 0), Shows(Color{0, 0, 0.75F, 1}));
    EXPECT_THAT(level(2, 1).At(0, 0), Shows(Color{0.5F, 0, 0.375F, 1}));

    // Written after it was drawn, so only on the graphics card.
    texture.SetPixels(0, 0, Bitmap(2, 2, Color32::From(kGreen)));
    EXPECT_THAT(level(1, 2).At(0, 0), Shows(kGreen));
    // The parentheses make eight blue pixels, the whole 4 by 2 picture, so the smallest mipmap
    // must turn blue as well.
    texture.SetPixels(std::vector(8, blue));
    EXPECT_THAT(level(2, 1).At(0, 0), Shows(kBlue));
}

TEST(RenderTexture, LosesItsPictureAndSaysSoUntilItIsCreatedAgain) {
    const auto target = std::make_shared<RenderTexture>(RenderTextureSpec{2, 2});
    Blit(Texture2D(FourColors()), *target, Paint({0, 1, 1, 1}).get());
    RenderTexture::SetActive(target);
    Texture2D top(2, 1);
    // Reads the upper row of the active target, so (1, 0) in `top` is (1, 1) there, where the
    // source is white and the tint gives cyan.
    top.ReadFromActive({0, 1, 2, 1});
    EXPECT_THAT(top.Pixel(1, 0), Shows(Color{0, 1, 1, 1}));
    EXPECT_TRUE(target->IsCreated());

    target->Release();
    // Reading a released target gives clear pixels and must not create it again, which the next
    // check confirms.
    EXPECT_EQ(CountPixels(ReadBack(*target), kClear), 4);
    EXPECT_FALSE(target->IsCreated());
}

TEST(RenderTexture, TemporariesAreReusedOnlyOnceDropped) {
    auto first = RenderTexture::Temporary({4, 4});
    // Noted now, because `first` is dropped before the number is compared.
    const auto id = first->InstanceId();
    const auto second = RenderTexture::Temporary({4, 4});
    EXPECT_NE(second->InstanceId(), id);
    first.reset();
    // With `first` given up, its texture is free for the next request of the same size; `second`
    // is still held and must not be handed out.
    EXPECT_EQ(RenderTexture::Temporary({4, 4})->InstanceId(), id);
}

TEST(CubeMap, IsSampledByDirectionWithItsFacesUpright) {
    const auto plain = [] { return Bitmap(2, 2, Color32::From(kBlack)); };
    // Only the fifth face has colours. It is the one along +z, which the shader looks at.
    const auto cube = std::make_shared<CubeMap>(std::array{plain(), plain(), plain(), plain(), FourColors(), plain()});
    cube->SetFilter(FilterMode::Point);
    Material material(Shader::Register(R"(
        #pragma name "Sky"
        #pragma fragment
        uniform samplerCube _Sky;
        void main() { fragColor = textureLod(_Sky, vec3(vUv * 2.0 - 1.0, 1.0), 0.0); })"));
    material.SetTexture("_Sky", cube);

    RenderTexture target({2, 2});
    Blit(*Texture2D::White(), target, &material);
    // The pixel centres at 0.25 and 0.75 become directions of -0.5 and 0.5. Lower right must be
    // green and upper left blue; a mirrored or upside-down face would show other colours there.
    EXPECT_THAT(ReadBack(target).At(1, 0), Shows(kGreen));
    EXPECT_THAT(ReadBack(target).At(0, 1), Shows(kBlue));
}

}  // namespace
}  // namespace engine::stage
