// Writes the sample's player models: zorn-sample-players SERVER_FOLDER CONTENT_FOLDER [SEED]. The section key comes
// from the setting that the client reads too.
#include <cstdio>
#include <exception>
#include <string>

#include "boot/services/config/service_settings.h"
#include "squad.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: zorn-sample-players SERVER_FOLDER CONTENT_FOLDER [SEED]\n", stderr);
        return 2;
    }
    const auto& key = Game::Settings().sectionKey;
    if (key.size() != 16) {
        std::fputs("ZORN_SECTION_KEY must hold 16 lower-case hexadecimal digits\n", stderr);
        return 2;
    }
    try {
        const auto seed = argc > 3 ? static_cast<std::uint32_t>(std::stoul(argv[3])) : 1U;
        ZornSample::WriteServerModels(argv[1], key, seed);
        ZornSample::WritePackagedModels(argv[2], key);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorn-sample-players: %s\n", error.what());
        return 1;
    }
    return 0;
}
