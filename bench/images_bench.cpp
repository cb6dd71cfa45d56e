/*
 * Compares the project's TGA loader with stb_image, and its dynamic atlas with stb_rect_pack. One
 * generated file feeds both TGA figures: the first goes all the way to a mipmapped texture, the
 * second stops at decoded pixels, so the two together show how much of the time is decoding. The
 * last figure isn't a timing; it gives both packers the same sizes and reports the percentage of a
 * page that each one fills. The stb implementations are compiled here, so their macros have to be
 * defined before the headers are included.
 */
#include <cstdlib>
#include <memory>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#include <stb_image.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <random>

#include <stb_rect_pack.h>

#include "presentation/atlas/dynamic_atlas.h"
#include "presentation/images/file_load_image.h"
#include "runtime/log.h"
#include "support/figure.h"

namespace {

/// An uncompressed 32-bit TGA of 1024 by 1024 pixels with some variety in them.
runtime::Bytes LargeTga() {
    // A row is 1024 * 4 = 4096 bytes, a number that the fill pattern below depends on.
    constexpr int kSide = 1024;
    // 18 bytes of header and four bytes a pixel: 18 + 4,194,304 = 4,194,322. The cast has the
    // product worked out as std::size_t.
    runtime::Bytes file(18 + static_cast<std::size_t>(kSide) * kSide * 4);
    // Type 2 is true colour without compression, so the pixels can be read straight through.
    file[2] = 2;
    // Width and height are 16-bit values with the low byte first: 1024 is 0x0400, stored as 0 and
    // then 4.
    file[12] = kSide & 0xFF;
    file[13] = kSide >> 8;
    file[14] = kSide & 0xFF;
    file[15] = kSide >> 8;
    file[16] = 32;
    // i * 7 repeats every 256 bytes, which divides the row length, so on its own it would make all
    // rows alike. i / 4096 adds one more per row: the first pixel byte, at 18, is 126, and the one
    // below it, at 4114, is 127.
    for (std::size_t i = 18; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    return file;
}

// Both make the same texture: the baseline decodes with stb_image and hands the pixels over as a bitmap.
const bench::Figure kTga("presentation: TGA of 1024 x 1024 to a texture / through stb_image", 1.0, [] {
    const auto file = LargeTga();
    const auto ours = [&] { bench::DoNotOptimize(Game::FileLoadImage::LoadTga(runtime::ByteView(file))); };
    const auto stb = [&] {
        int width = 0;
        int height = 0;
        int channels = 0;
        // The final 4 asks for four channels whatever the file holds, so the buffer is width *
        // height * 4 bytes; channels receives the file's own count.
        auto* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
        const auto* colors = reinterpret_cast<const engine::Color32*>(pixels);
        // The vector copies the pixels, which is why stb's buffer can be freed on the next line,
        // before the texture is made.
        engine::Bitmap bitmap(width, height, std::vector(colors, colors + static_cast<std::size_t>(width) * height));
        stbi_image_free(pixels);
        bench::DoNotOptimize(std::make_shared<engine::Texture2D>(std::move(bitmap), engine::Mipmaps::Yes));
    };
    return bench::Race(ours, stb);
});

const bench::Figure kTgaPixels("presentation: TGA of 1024 x 1024 to pixels / stb_image to pixels", 1.0, [] {
    const auto file = LargeTga();
    const auto ours = [&] { bench::DoNotOptimize(Game::FileLoadImage::DecodeTga(file)); };
    const auto stb = [&] {
        int width = 0;
        int height = 0;
        int channels = 0;
        // The deleter runs at the end of each call, so the baseline's time includes freeing the
        // buffer.
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4),
            stbi_image_free);
        bench::DoNotOptimize(pixels.get());
    };
    return bench::Race(ours, stb);
});

/// Icons, badges and portraits: mostly small squares, some wide, some tall, a few large, in no order.
std::vector<std::pair<int, int>> MixedSizes() {
    // The fixed seed gives the same sizes in the same order on every run, so the fill figures can
    // be compared between runs.
    std::mt19937 random(7);
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 600; ++i) {
        const auto pick = random() % 10;
        // One of 16, 32, 64 or 128. It is drawn for large textures too, which ignore it; moving
        // the draw into the branches would change the whole sequence after it.
        const int side = 16 << (random() % 4);
        // Of the ten values, 0 to 5 give squares, 6 and 7 wide ones, 8 tall ones and 9 a large
        // square.
        if (pick < 6) {
            sizes.emplace_back(side, side);
        } else if (pick < 8) {
            sizes.emplace_back(2 * side, side);
        } else if (pick < 9) {
            sizes.emplace_back(side, 2 * side);
        } else {
            sizes.emplace_back(256, 256);
        }
    }
    return sizes;
}

// Has to agree with the Size_2048 group used below, as both areas are divided by this page.
constexpr int kPage = 2048;

/// The share of the page covered once every texture has been offered, each placed where it still fits.
const bench::Figure kFill("presentation: fill of a 2048 atlas page by mixed sizes / stb_rect_pack of the same",
                          std::nullopt, [] {
                              const auto sizes = MixedSizes();
                              // Each texture that no longer fits is logged.
                              const auto sink = runtime::SetLogSink([](runtime::LogLevel, std::string_view) {});
                              Game::DynamicAtlas atlas(Game::DynamicAtlasGroup::Size_2048);
                              double ours = 0;
                              int index = 0;
                              for (const auto& [width, height] : sizes) {
                                  auto texture = std::make_shared<engine::Texture2D>(width, height);
                                  texture->SetName("t" + std::to_string(index++));
                                  atlas.SetTexture(texture, [&](const auto& page, const engine::Rect& rect) {
                                      // A texture that is given no page adds nothing to the
                                      // covered area.
                                      if (page) ours += rect.width * rect.height;
                                  });
                              }

                              // Puts back the sink that was in place before, so that later figures
                              // log as usual.
                              runtime::SetLogSink(sink);
                              std::vector<stbrp_rect> rects;
                              for (const auto& [width, height] : sizes) {
                                  // The same padding as the atlas keeps between its textures.
                                  rects.push_back({.w = width + 4, .h = height + 4});
                              }
                              std::vector<stbrp_node> nodes(kPage);
                              stbrp_context context;
                              // Each rectangle carries its padding on one side per axis, so the
                              // target is 4 larger to let the last padding hang over the edge: a
                              // 2048 wide texture would need 2052. With fewer nodes than columns,
                              // stb_rect_pack rounds widths up to a multiple of 2 here, which
                              // changes nothing as all padded widths are even.
                              stbrp_init_target(&context, kPage + 4, kPage + 4, nodes.data(), kPage);
                              // stb_rect_pack sees all sizes at once and sorts them by height,
                              // while the atlas is offered them one at a time in their mixed
                              // order.
                              stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
                              double theirs = 0;
                              for (const auto& rect : rects) {
                                  // Takes the padding off again, so that only texture area counts:
                                  // a packed 68 x 68 adds 64 * 64 = 4096.
                                  if (rect.was_packed) theirs += (rect.w - 4) * (rect.h - 4);
                              }
                              const double page = static_cast<double>(kPage) * kPage;
                              return bench::Measurement{100 * ours / page, 100 * theirs / page, "%"};
                          });

}  // namespace
