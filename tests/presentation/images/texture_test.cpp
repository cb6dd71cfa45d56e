/*
 * Tests the way from raw bytes to textures: telling formats apart, reading sizes, decoding,
 * copying and cropping, taking textures from assets, and storing downloads on disk. Small builders
 * write image files in memory, so a test can damage or shorten one part and leave the rest valid.
 * Bad input is answered in different ways, by an empty result, a logged message or an exception,
 * and the tests fix which one applies where. The last test lowers a limit of the whole process and
 * must put it back.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/assets/text_asset.h"
#include "engine/net/web_request.h"
#include "engine/render/blit.h"
#include "engine/render/render_texture.h"
#include "presentation/images/file_load_image.h"
#include "presentation/images/texture_manager.h"
#include "presentation/support/asset_shelf.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "support/captured_log.h"
#include "support/pixels.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using engine::Color32;
using runtime::Bytes;

/// A file header of the given block size and picture size, followed by `blocks` blocks of 16 bytes.
Bytes Astc(std::uint8_t blockX, std::uint8_t blockY, int width, int height, std::size_t blocks) {
    // The number of blocks is given apart from the picture's size, so that a test can build a file
    // with too few of them.
    Bytes file{0x13, 0xAB, 0xA1, 0x5C, blockX, blockY, 1};
    for (const auto side : {width, height}) {
        // Each side takes three bytes, lowest first: 300 becomes 0x2C 0x01 0x00, and 70000 becomes
        // 0x70 0x11 0x01.
        for (int shift = 0; shift < 24; shift += 8) file.push_back(static_cast<std::uint8_t>(side >> shift));
    }
    file.push_back(1);
    file.resize(16 + blocks * 16, 0x55);
    return file;
}

/// A header of an uncompressed true-colour image, followed by `pixels` as they are.
Bytes Tga(std::int16_t width, std::int16_t height, std::uint8_t depth, Bytes pixels) {
    // The 18 bytes of the header start as zeros, so the fields not set below read as 0.
    Bytes file(18 + pixels.size(), 0);
    std::ranges::copy(pixels, file.begin() + 18);
    file[2] = 2;
    file[12] = static_cast<std::uint8_t>(width);
    // A negative side is stored as its 16-bit pattern: -2 is 0xFFFE and becomes 0xFE, then 0xFF.
    file[13] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(width) >> 8);
    file[14] = static_cast<std::uint8_t>(height);
    file[15] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(height) >> 8);
    file[16] = depth;
    return file;
}

Bytes Png(int width, int height) { return engine::EncodePng(engine::Bitmap(width, height, Color32{10, 20, 30, 255})); }

TEST(ImageBytes, AreRecognisedByTheBytesAtTheirEndsAndNeverReadPastThem) {
    const auto png = Png(3, 2);
    auto swapped = png;
    // The start of the file stays intact, so only a check of its last bytes can refuse this one.
    std::swap(swapped[swapped.size() - 1], swapped[swapped.size() - 2]);
    const Bytes jpg{255, 216, 1, 2, 255, 217};
    auto notAstc = Astc(4, 4, 4, 4, 1);
    // Only the first two bytes change; block size, picture size and data remain those of a valid
    // file.
    notAstc[0] = 191;
    notAstc[1] = 71;
    auto shortAstc = Astc(4, 4, 4, 4, 0);
    // The signature is right, but the 16-byte header is one byte short.
    shortAstc.pop_back();

    struct Case {
        const char* name;
        Bytes data;
        bool astc, png, jpg;
    };
    // The shortest inputs guard the bounds. In the two-byte case the start of a JPG is there, but
    // no end, and one byte of 137 begins like a PNG and then stops.
    for (const auto& [name, data, astc, isPng, isJpg] : std::vector<Case>{
             {"ASTC", Astc(4, 4, 4, 4, 1), true, false, false},
             {"an ASTC header of 15 bytes", shortAstc, false, false, false},
             {"bytes 191 and 71", notAstc, false, false, false},
             {"PNG", png, false, true, false},
             {"PNG with its last two bytes swapped", swapped, false, false, false},
             {"JPG", jpg, false, false, true},
             {"the two bytes of a JPG start", {255, 216}, false, false, false},
             {"one byte", {137}, false, false, false},
             {"nothing", {}, false, false, false},
         }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(TextureManager::IsAstcFormatTexture(data), astc);
        EXPECT_EQ(TextureManager::IsPNGFormatTexture(data), isPng);
        EXPECT_EQ(TextureManager::IsJPGFormatTexture(data), isJpg);
    }
    EXPECT_EQ(TextureManager::GetSizeOfPNGTexture(png), std::pair(3, 2));
    EXPECT_FALSE(TextureManager::GetSizeOfPNGTexture(jpg));
    // The second side is above 65535, so it comes out right only if the third byte is read. No
    // blocks follow, since the size is read from the header alone.
    EXPECT_EQ(TextureManager::GetSizeOfAstcTexture(Astc(8, 8, 300, 70000, 0)), std::pair(300, 70000));
    EXPECT_FALSE(TextureManager::GetSizeOfAstcTexture(Bytes(15, 0)));
}

TEST(ImageBytes, BecomeTexturesOnlyWhenTheyHoldAWholePicture) {
    auto& manager = TextureManager::Instance();
    struct Case {
        std::uint8_t x, y;
        engine::TextureFormat format;
    };
    for (const auto& [x, y, format] :
         {Case{8, 8, engine::TextureFormat::ASTC_8x8}, Case{12, 12, engine::TextureFormat::ASTC_12x12},
          Case{4, 4, engine::TextureFormat::ASTC_4x4}, Case{7, 3, engine::TextureFormat::ASTC_4x4}}) {
        // Names the case by its block size: 8 by 8 shows as 808, and 7 by 3 as 703.
        SCOPED_TRACE(x * 100 + y);
        // Blocks of 7 by 3 have no format of their own here and are taken as 4 by 4, so their
        // picture is measured in blocks of 4.
        const auto side = format == engine::TextureFormat::ASTC_4x4 ? 4 : x;
        // Two blocks side by side fill the picture exactly: 16 by 8 pixels for blocks of 8.
        const auto texture = manager.GenerateTextureByBytes(Astc(x, y, 2 * side, side, 2));
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Format(), format);
        EXPECT_EQ(texture->Width(), 2 * side);
        EXPECT_EQ(texture->Wrap(), engine::WrapMode::Repeat);
        EXPECT_EQ(texture->Filter(), engine::FilterMode::Point);
        // One more pixel of width needs a third block. With blocks of 8, a width of 17 takes three
        // columns, but the file holds only two blocks.
        EXPECT_FALSE(manager.GenerateTextureByBytes(Astc(x, y, 2 * side + 1, side, 2)));
    }
    EXPECT_FALSE(manager.GenerateTextureByBytes(Astc(4, 4, 0, 4, 1)));

    const auto png = manager.GenerateTextureByBytes(Png(3, 2));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), 3);
    EXPECT_EQ(png->Height(), 2);
    EXPECT_FALSE(png->IsReadable());

    auto damaged = Png(3, 2);
    // A PNG opens with 8 bytes of signature and 25 of header chunk, 33 together, and closes with a
    // 12-byte end chunk. Clearing what lies between keeps both ends recognisable but leaves no
    // picture to decode.
    std::fill(damaged.begin() + 33, damaged.end() - 12, 0);
    EXPECT_FALSE(manager.GenerateTextureByBytes(damaged));
    // These bytes pass as a JPG in the test above, yet hold no picture, so recognition alone must
    // not yield a texture.
    EXPECT_FALSE(manager.GenerateTextureByBytes(Bytes{255, 216, 1, 2, 255, 217}));
}

TEST(Tga, PutsTheFilesFirstRowOnTopAndGivesTwentyFourBitPixelsAnAlphaOfOne) {
    // Blue, green, red: P and Q on the first row of the file, R and S on the second.
    const auto texture = FileLoadImage::LoadTga(Tga(2, 2, 24, {1, 2, 3, /**/ 4, 5, 6, /**/ 7, 8, 9, /**/ 10, 11, 12}));
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->HasMipmaps());
    // Row 0 of the texture is its bottom row, so it holds R, from the file's second row. The bytes
    // 7, 8, 9 are blue, green, red and come out as 9, 8, 7. The alpha is the byte 1, not 255.
    EXPECT_EQ(texture->Pixel(0, 0), (Color32{9, 8, 7, 1}));
    EXPECT_EQ(texture->Pixel(1, 0), (Color32{12, 11, 10, 1}));
    EXPECT_EQ(texture->Pixel(0, 1), (Color32{3, 2, 1, 1}));
    EXPECT_EQ(texture->Pixel(1, 1), (Color32{6, 5, 4, 1}));

    const auto withAlpha = FileLoadImage::LoadTga(Tga(1, 1, 32, {1, 2, 3, 200}));
    ASSERT_TRUE(withAlpha);
    // With 32 bits the fourth byte is the alpha and is kept as it is.
    EXPECT_EQ(withAlpha->Pixel(0, 0), (Color32{3, 2, 1, 200}));
    // No file at all gives no texture, whereas a file with a cut header throws in the next test.
    EXPECT_FALSE(FileLoadImage::LoadTga(std::nullopt));
}

TEST(Tga, RefusesOtherDepthsAndFailsBeforeAllocatingForSidesThatItsBytesCannotHold) {
    const support::CapturedLog log;
    // An unsupported depth is a warning and an empty result; the sizes below are errors that
    // throw.
    EXPECT_FALSE(FileLoadImage::LoadTga(Tga(1, 1, 16, {1, 2})));
    EXPECT_THAT(log.At(runtime::LogLevel::Warning), testing::ElementsAre("TGA texture had non 32/24 bit depth."));

    // Most cases break one rule by the least amount. 20000 by 1 at 3 bytes a pixel has its full
    // 60000 bytes, so only the limit on a side refuses it. 2 by 2 at 4 bytes needs 16 and gets 15.
    // 8192 by 8192 at 4 bytes would need 268435456 bytes and brings 4, so the comparison has to
    // come before the allocation. A header of 17 bytes is one short.
    for (const auto& [name, file] : std::vector<std::pair<const char*, Bytes>>{
             {"a negative width", Tga(-2, 2, 32, Bytes(16))},
             {"a height of 0", Tga(2, 0, 32, Bytes(16))},
             {"a side above the largest texture", Tga(20000, 1, 24, Bytes(60000))},
             {"too few pixels", Tga(2, 2, 32, Bytes(15))},
             {"the largest picture, with one pixel", Tga(8192, 8192, 32, Bytes(4))},
             {"a short header", Bytes(17)},
         }) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)FileLoadImage::LoadTga(file), runtime::FormatError);
    }
}

TEST(TextureCopies, ReuseATargetOfTheSizeAndCropThroughARenderTexture) {
    engine::Bitmap picture(4, 4, Color32{0, 0, 255, 255});
    // A single red pixel in the far corner shows whether a copy is flipped or a crop is taken from
    // the wrong place.
    picture.At(3, 3) = {255, 0, 0, 255};
    const auto source = std::make_shared<engine::Texture2D>(picture);

    auto target = std::make_shared<engine::Texture2D>(4, 4);
    const auto whole = FileLoadImage::TextureToTexture2D(target, source);
    EXPECT_EQ(whole, target);
    EXPECT_EQ(whole->Filter(), engine::FilterMode::Point);
    EXPECT_EQ(whole->Pixel(3, 3), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(whole->Pixel(0, 0), (Color32{0, 0, 255, 255}));

    // The size is 2 by 2 and the area starts at (2, 2) with sides of 2, so the source pixel (3, 3)
    // lands on (1, 1). The target shrinks from 4 by 4 but stays the same object.
    const auto corner = FileLoadImage::TextureToTexture2D(target, source, engine::WrapMode::Repeat,
                                                          engine::FilterMode::Bilinear, {2, 2}, {2, 2, 2, 2});
    EXPECT_EQ(corner, target);
    EXPECT_EQ(corner->Width(), 2);
    EXPECT_EQ(corner->Wrap(), engine::WrapMode::Repeat);
    EXPECT_EQ(corner->Pixel(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(corner->Pixel(0, 0), (Color32{0, 0, 255, 255}));

    // A target that cannot be resized is replaced.
    target->MakeUnreadable();
    const auto replaced = FileLoadImage::TextureToTexture2D(target, source);
    EXPECT_NE(replaced, target);
    EXPECT_EQ(replaced->Width(), 4);

    const support::CapturedLog log;
    // An area that starts at 3 with a side of 4 would reach 7 in a picture 4 wide. It is refused
    // with a warning and no texture.
    EXPECT_FALSE(FileLoadImage::TextureToTexture2D(nullptr, source, engine::WrapMode::Clamp, engine::FilterMode::Point,
                                                   {4, 4}, {3, 3, 4, 4}));
    EXPECT_THAT(log.At(runtime::LogLevel::Warning),
                testing::ElementsAre(testing::StartsWith("TextureToTexture2D Error :")));
}

TEST(TextureAssets, AreTakenOnlyWhenTheyAreOfTheKindAskedFor) {
    const auto shelf = support::AssetShelf::Install();
    shelf->framesToLoad = 0;
    const auto texture = std::make_shared<engine::Texture2D>(2, 2);
    shelf->Put("Tex/Face", texture);
    shelf->Put("Tex/Bytes", std::make_shared<engine::TextAsset>("Bytes", Bytes{1, 2, 3}));
    shelf->Put("Tex/Empty", std::make_shared<engine::TextAsset>("Empty", Bytes{}));

    // The asset's own texture comes back, not a copy or a newly decoded one.
    EXPECT_EQ(FileLoadImage::LoadResTga("Tex/Face"), texture);
    EXPECT_FALSE(FileLoadImage::LoadResTga("Tex/Bytes"));
    // The asset exists but is a flat texture, so asking for a cube map finds nothing.
    EXPECT_FALSE(FileLoadImage::LoadResCubeMap("Tex/Face"));
    EXPECT_FALSE(FileLoadImage::LoadResTga("Tex/Missing"));
    EXPECT_EQ(FileLoadImage::LoadResTgaAsByte("Tex/Bytes"), (Bytes{1, 2, 3}));
    // A text asset without bytes counts as no file, the same as an asset of another kind.
    EXPECT_FALSE(FileLoadImage::LoadResTgaAsByte("Tex/Empty"));
    EXPECT_FALSE(FileLoadImage::LoadResTgaAsByte("Tex/Face"));
}

TEST(DownloadedFiles, AreStoredWholeAndNeverOverwritten) {
    const support::TemporaryFolder folder;
    runtime::ReplaceFile(folder.Path() / "source.bin", "picture");
    // The request reads from a path on disk, so the test needs no network.
    engine::WebRequest request((folder.Path() / "source.bin").string());
    request.Wait();

    const auto saved = folder.Path() / "cache" / "deep" / "picture.bin";
    // Neither cache nor deep exists yet; storing has to create both.
    TextureManager::Instance().StoreDownloadHandler2Locally(request, saved.string());
    EXPECT_EQ(runtime::ReadTextFile(saved), "picture");
    // Exactly one entry means that no temporary file was left beside the stored one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saved.parent_path()), {}), 1);

    runtime::ReplaceFile(saved, "older");
    TextureManager::Instance().StoreDownloadHandler2Locally(request, saved.string());
    // A file that is already there wins over the download, even with different content.
    EXPECT_EQ(runtime::ReadTextFile(saved), "older");

    const support::CapturedLog log;
    // A path without a folder part is reported by logging the path, not by an exception.
    TextureManager::Instance().StoreDownloadHandler2Locally(request, "no-folder.bin");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("no-folder.bin"));
}

TEST(DownloadedFiles, AWriteThatFailsLeavesNoFileBehind) {
    const support::TemporaryFolder folder;
    // 64 KiB is far above the limit set below, so the write must fail.
    runtime::ReplaceFile(folder.Path() / "source.bin", std::string(64 * 1024, 'x'));
    engine::WebRequest request((folder.Path() / "source.bin").string());
    request.Wait();

    // Files of this process may not grow beyond 4 KiB for a moment.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write beyond the limit fails with an error instead of ending the
    // process.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Only the soft limit is lowered. The hard limit stays, because an ordinary process cannot
    // raise it again afterwards.
    const rlimit small{4096, previous.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto saved = folder.Path() / "cache" / "picture.bin";
    EXPECT_THROW(TextureManager::Instance().StoreDownloadHandler2Locally(request, saved.string()), runtime::IoError);
    // The limit holds for the whole process, later tests included. The check above is an EXPECT,
    // which goes on after a failure, so this line is reached even then.
    setrlimit(RLIMIT_FSIZE, &previous);

    // The folder was made but must be empty, with neither a partial nor a temporary file in it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saved.parent_path()), {}), 0);
}

}  // namespace
}  // namespace Game
