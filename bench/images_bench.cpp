#include <cstdlib>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#include <stb_image.h>

#include "presentation/images/file_load_image.h"
#include "support/figure.h"

namespace {

/// An uncompressed 32-bit TGA of 1024 by 1024 pixels with some variety in them.
runtime::Bytes LargeTga() {
    constexpr int kSide = 1024;
    runtime::Bytes file(18 + static_cast<std::size_t>(kSide) * kSide * 4);
    file[2] = 2;
    file[12] = kSide & 0xFF;
    file[13] = kSide >> 8;
    file[14] = kSide & 0xFF;
    file[15] = kSide >> 8;
    file[16] = 32;
    for (std::size_t i = 18; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    return file;
}

const bench::Figure kTga("presentation: TGA of 1024 x 1024 to a texture / stb_image to pixels", 1.0, [] {
    const auto file = LargeTga();
    const auto ours = [&] { bench::DoNotOptimize(Game::FileLoadImage::LoadTga(runtime::ByteView(file))); };
    const auto stb = [&] {
        int width = 0;
        int height = 0;
        int channels = 0;
        auto* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
        bench::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    };
    return bench::Race(ours, stb);
});

}  // namespace
