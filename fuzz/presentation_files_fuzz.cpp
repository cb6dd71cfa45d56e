#include <string>

#include "../tests/presentation/fake_assets.h"
#include "engine/animation/sequencer.h"
#include "engine/assets/text_asset.h"
#include "engine/loop/loop.h"
#include "engine/loop/routine.h"
#include "engine/render/sprite.h"
#include "presentation/badges/reddot_manager.h"
#include "presentation/effects/particle_res_manager.h"
#include "presentation/localization/text_localizer_track.h"
#include "presentation/remote/remote_config_loader.h"
#include "presentation/ui/ui_atlas_manager.h"
#include "support/target.h"

// The first byte picks the configuration file that the rest is: the atlas table and the effect table, loaded from
// the content as the managers load them, the badge graph, a sequence with localisation tracks, or the remote
// configuration's list of files.
void Fuzz(runtime::ByteView input) {
    static const auto assets = [] {
        I18n::TextLocalizerTrack::Register();
        auto installed = Game::testing_support::FakeAssets::Install();
        // The atlas that the sample's table names, so that looking a sprite up in it is read to its end.
        installed->Add("UI/Icons/IconAtlas", std::make_shared<engine::SpriteAtlas>());
        return installed;
    }();
    if (input.empty()) return;
    const auto file = input.subspan(1);
    const auto text = std::string(runtime::AsText(file));
    const auto put = [&](std::string_view path) {
        assets->Add(std::string(path),
                    std::make_shared<engine::TextAsset>("Fuzz", runtime::Bytes(file.begin(), file.end())));
    };
    switch (input[0] % 5) {
        case 0: {
            put(Game::UIAtlasManager::kAtlasConfigPath);
            auto& atlases = Game::UIAtlasManager::Instance();
            (void)engine::RunRoutine(atlases.LoadAtlasConfig());
            engine::RunFrame();
            (void)atlases.LoadSprite("Icons", "coin");
            break;
        }
        case 1: {
            put("Config/GameINI/EffectConfig");
            const auto loading = Game::ParticleResManager::Instance().LoadEffectConfig();
            engine::RunFrame();
            break;
        }
        case 2: Game::ReddotManager::Instance().Init(text); break;
        case 3: (void)engine::Sequence::Parse("Fuzz", text); break;
        default: (void)Game::RemoteConfigLoader::ReadFileList(text); break;
    }
}
