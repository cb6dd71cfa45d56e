/*
 * Times the assembly of one player model from parts and textures that are generated in memory.
 * Everything that can be prepared is done once before the clock starts: the settings and parse
 * tables, the shaders, the mesh files turned into sections and the kit and face images. Each round
 * then builds a new skeleton, hands the maker its own copies of the inputs and times only
 * LoadPlayerModel. The best round is set against a fixed frame time, not against a rival
 * implementation.
 */
#include <algorithm>

#include "boot/services/config/service_settings.h"
#include "footballer.h"
#include "matchview/players/lod1_materials.h"
#include "matchview/players/player_make_mgr.h"
#include "matchview/players/player_shaders.h"
#include "matchview/players/section_parser.h"
#include "support/figure.h"

namespace {
using namespace Game;
using namespace ZornSample;

// The settings and the ModelWriter both take this one constant, so the files are written and
// parsed with the same key.
constexpr const char* kKey = "0123456789abcdef";

/// A part's files as the job holds them once parsed.
PartSections Parsed(const ModelDirectory& directory) {
    PartSections sections;
    for (const auto& [path, bytes] : directory.files) {
        // Only the last extension goes and any folders stay, so "a/b.bin" would become "a/b". The
        // name is both the key of the section and what the parser is told it is reading.
        const auto name = std::filesystem::path(path).replace_extension().string();
        if (name == "all_type_info") continue;
        sections.Set(name, DreyJsonParse::DealByteToDic(name, &bytes, path));
    }
    return sections;
}

// Keeps only what lies under images/, keyed by bare file name: "images/jersey_cm.png" would be
// found as "jersey_cm". The bytes are copied because the callers pass a temporary directory that
// is gone once the statement ends.
TextureFiles Images(const ModelDirectory& directory) {
    TextureFiles images;
    for (const auto& [path, bytes] : directory.files) {
        if (!path.starts_with("images/")) continue;
        images.Set(std::filesystem::path(path).stem().string(), std::make_shared<runtime::Bytes>(bytes));
    }
    return images;
}

/// The builder's work for one match player, on a fresh model, beside the time of a frame at 30 per second.
bench::Measurement BuildOnePlayer() {
    // Set before any part is parsed.
    Settings().sectionKey = kKey;
    DreyJsonParse::InitFileParseData();
    DreyPlayerLod1MatData::InitBaseData();
    RegisterPlayerShaders();
    const ModelWriter writer(kKey);
    PlayerParts parts;
    parts.Set("jersey", Parsed(writer.MeshDirectory("j", "jersey", {Footballer::Jersey(false)})));
    parts.Set("shorts", Parsed(writer.MeshDirectory("s", "shorts", {Footballer::Shorts()})));
    parts.Set("bodyskinlod", Parsed(writer.MeshDirectory("b", "bodyskinlod", {Footballer::Skin()})));
    parts.Set("bodysocklod", Parsed(writer.MeshDirectory("k", "bodysocklod", {Footballer::Socks()})));
    parts.Set("bodyshoelod", Parsed(writer.MeshDirectory("f", "bodyshoelod", {Footballer::Shoes()})));
    // Head and eyes are written into one directory and parsed once; the result is then entered
    // under both part names.
    const auto head = Parsed(writer.MeshDirectory("h", "headlod", {Footballer::Head(), Footballer::Eyes()}));
    parts.Set("headlod", head);
    parts.Set("eyeslod", head);
    parts.Set("hairlod", Parsed(writer.MeshDirectory("r", "hairlod", {Footballer::Hair(2)})));
    const KitArt::Kit kit{{0.8F, 0.1F, 0.1F, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0.8F, 0.1F, 0.1F, 1}, 1};
    const auto kitImages = Images(writer.TextureDirectory("kit", {{"jersey_cm", KitArt::Shirt(kit)},
                                                                  {"shorts_cm", KitArt::Plain(kit.shorts, kit.trim)},
                                                                  {"socks_cm", KitArt::Plain(kit.socks, kit.trim)}}));
    PlayerTextures textures;
    // All three garment types get the full set of kit images, not just their own.
    for (const auto type : {"jerseytex", "shortstex", "sockstex"}) textures.Set(type, kitImages);
    textures.Set("facetex",
                 Images(writer.TextureDirectory("face", {{"head_cm", KitArt::Face({0.8F, 0.6F, 0.5F, 1}, 3)}})));

    const DreyPlayerModuleExConfig look{
        .PlayerId = 7, .TeamId = 3, .PlayerJerseyName = "SILVA", .HairTypeCode = 2, .HairColorCode = 4, .Num = 10};
    // Starts far above any real time, so the first round always replaces it.
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto model = engine::Node::Create("Model");
        Footballer::BuildSkeleton(*model);
        // The maker takes both by pointer to non-const and may alter them, so each round starts
        // from fresh copies. They are made outside the timed lambda to keep the copying out of the
        // result.
        auto ownParts = parts;
        auto ownTextures = textures;
        best = std::min(best, bench::SecondsOf([&] {
                            DreyPlayerMakeMgr::Instance().LoadPlayerModel(7'003, model, &look, &ownParts, &ownTextures,
                                                                          false);
                        }));
        // Removes the model right away, so that finished players don't pile up over the rounds.
        engine::DestroyNow(model);
    }
    // The allowance is 1/30 s, about 33.3 ms: a build of 20 ms would come to 0.6 of a frame.
    return {best, 1.0 / 30};
}

const bench::Figure kBuild("matchview: build one player / a frame at 30 per second", 1.0, BuildOnePlayer);

}  // namespace
