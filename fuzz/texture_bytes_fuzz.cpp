#include "presentation/images/file_load_image.h"
#include "presentation/images/texture_manager.h"
#include "support/target.h"

// The first byte picks the reader, so that one corpus serves both the TGA and the ASTC, PNG and JPG paths.
void Fuzz(runtime::ByteView input) {
    if (input.empty()) return;
    const auto file = input.subspan(1);
    if (input[0] % 2 == 0) {
        static_cast<void>(Game::FileLoadImage::DecodeTga(file));
    } else {
        static_cast<void>(Game::TextureManager::Instance().GenerateTextureByBytes(file));
    }
}
