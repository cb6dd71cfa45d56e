/*
 * Measures the content system at the size of a large game. A generated manifest is loaded and
 * indexed beside a plain parse of its JSON, and thousands of bundles with one asset each are
 * counted, loaded and released. For the latter, BundleCycles packs a package into a temporary
 * folder, initializes Versions and then moves every asynchronous step on by running frames, whose
 * longest it records.
 */
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/loading/asset.h"
#include "content/loading/bundle.h"
#include "content/operations/get_download_size.h"
#include "content/register_types.h"
#include "content/versions/manifest.h"
#include "content/versions/versions.h"
#include "engine/device/application.h"
#include "engine/loop/loop.h"
#include "packing/content_packer.h"
#include "runtime/text.h"
#include "support/figure.h"
#include "support/temporary_folder.h"

namespace {
using namespace zorn::asset;
namespace fs = std::filesystem;

constexpr int kAssets = 50'000;
constexpr int kFolders = 500;
constexpr int kManifestBundles = 2'500;

/// A manifest as large as a whole game's, with the names that a game gives.
std::string LargeManifest() {
    ManifestRecord record{.version = 1};
    for (int i = 0; i < kFolders; ++i)
        record.dirs.push_back(fmt::format("Assets/Game/GameAsset/Area{}/Folder{}", i / 50, i));
    for (int i = 0; i < kManifestBundles; ++i) {
        // Each bundle depends on two others, with the numbers wrapping round at the end: bundle
        // 2,499 depends on 0 and 16, so every id in the list exists.
        record.bundles.push_back({.id = i,
                                  .name = fmt::format("assets/game/gameasset/area{}/folder{}", i / 250, i),
                                  .size = 100'000 + i,
                                  .hash = fmt::format("{:032x}", i * 7919),
                                  .deps = {(i + 1) % kManifestBundles, (i + 17) % kManifestBundles}});
    }
    for (int i = 0; i < kAssets; ++i) {
        // Assets are dealt out in turn, which gives 100 to each folder and 20 to each bundle.
        // Asset 2,600, for example, goes to folder 100 and bundle 100.
        record.assets.push_back(
            {.id = i, .dir = i % kFolders, .name = fmt::format("Asset{}.prefab", i), .bundle = i % kManifestBundles});
    }
    return record.ToJson();
}

/// The boot's alias: the path without its common start and its extension.
std::string Alias(const std::string& path) {
    constexpr std::string_view kStart = "Assets/Game/GameAsset/";
    const auto name = path.starts_with(kStart) ? path.substr(kStart.size()) : path;
    // "Assets/Game/GameAsset/Area0/Folder3/Asset3.prefab" becomes "Area0/Folder3/Asset3". Without
    // a dot, rfind gives npos and substr keeps the whole name.
    return name.substr(0, name.rfind('.'));
}

const bench::Figure kManifest("content: load and index a manifest of 50,000 assets / parse its JSON", 2.0, [] {
    const auto text = LargeManifest();
    // The alias function is a static member of Manifest, so it is set before the first manifest is
    // built and stays set afterwards.
    Manifest::customLoader = Alias;
    return bench::Race([&] { bench::DoNotOptimize(Manifest(ManifestRecord::FromJson(text))); },
                       [&] { bench::DoNotOptimize(nlohmann::json::parse(text)); });
});

/// A package of two manifests with one small bundle for each asset: "Few" and "Many".
class BundleCycles {
public:
    static constexpr int kFew = 500;
    static constexpr int kMany = 5'000;

    BundleCycles() {
        // The folders have to be set first, because the package is written below the application's
        // streamingAssetsPath further down.
        engine::Application().SetFolders(mFolder / "package", mFolder / "data");
        std::vector<zorn::pack::SourceFile> files;
        for (int i = 0; i < kFew + kMany; ++i) {
            // The number runs on across both groups, so "Few" has B0 to B499 and "Many" has B500
            // to B5499. Each file holds its own path as its text, which makes every content
            // different.
            const auto path = fmt::format("Assets/{}/B{}/a.txt", i < kFew ? "Few" : "Many", i);
            files.push_back({path, runtime::ToBytes(path)});
            (i < kFew ? mFew : mMany).push_back(path);
        }
        RegisterTypes();
        engine::RunLoadHooks();
        zorn::pack::Pack(std::move(files), fs::path(engine::Application().streamingAssetsPath) / "Bundles",
                         {.timestamp = 1,
                          .manifests = {{"Few", "Assets/Few"}},
                          .defaultManifest = "Many",
                          .ship = {"*"},
                          .package = true});
        // This comes after the packing, since the manifests have to be on disk before Versions can
        // read them.
        const auto initializing = Versions::InitializeAsync();
        RunFramesUntil([&] { return initializing->isDone(); });
        // Drops the frames of the initialization, so that LongestFrame covers only the calls of
        // Run.
        mLongestFrame = 0;
    }

    BundleCycles(const BundleCycles&) = delete;
    BundleCycles& operator=(const BundleCycles&) = delete;

    /// Counts what the manifest's bundles need, loads every asset and releases them all, in frames.
    void Run(bool many) {
        const auto& paths = many ? mMany : mFew;
        const auto count = Versions::GetDownloadSizeAsyncWithManifest(many ? "Many" : "Few");
        RunFramesUntil([&] { return count->isDone(); });
        std::vector<std::shared_ptr<Asset>> assets;
        for (const auto& path : paths) assets.push_back(Asset::LoadAsync(path));
        RunFramesUntil([&] { return Loadable::Loading().empty(); });
        for (const auto& asset : assets) asset->Release();
        // Both caches have to be empty before a run ends. Otherwise the next run would find assets
        // or bundles still loaded and measure less work.
        RunFramesUntil([] { return Asset::Cache().empty() && Bundle::Cache().empty(); });
    }

    [[nodiscard]] double LongestFrame() const { return mLongestFrame; }

private:
    // The condition is tested before each frame, so an operation that is already done costs no
    // frame. Every frame run here counts towards the longest.
    void RunFramesUntil(const std::function<bool()>& done) {
        while (!done()) mLongestFrame = std::max(mLongestFrame, bench::SecondsOf(engine::RunFrame));
    }

    support::TemporaryFolder mFolder;
    std::vector<std::string> mFew;
    std::vector<std::string> mMany;
    double mLongestFrame = 0;
};

const bench::Figure kBundleCycles("content: count, load and release 5,000 bundles, each / the same of 500", 1.5, [] {
    BundleCycles cycles;
    // The race gives the time of a whole run, which is divided by its number of bundles. If 5,000
    // took 1 s and 500 took 0.1 s, both would come to 0.2 ms and the ratio to 1, so a higher ratio
    // shows a cost that grows faster than the number of bundles.
    auto [many, few, unit] = bench::Race([&] { cycles.Run(true); }, [&] { cycles.Run(false); });
    return bench::Measurement{many / BundleCycles::kMany, few / BundleCycles::kFew, unit};
});

const bench::Figure kBudget("content: longest frame while 5,000 bundles load and unload / the 10 ms budget", 1.5, [] {
    BundleCycles cycles;
    cycles.Run(true);
    // Both values are in seconds: a longest frame of 15 ms gives a ratio of 1.5.
    return bench::Measurement{cycles.LongestFrame(), 0.01};
});

}  // namespace
