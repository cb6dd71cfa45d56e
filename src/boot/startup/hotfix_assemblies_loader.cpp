#include "boot/startup/hotfix_assemblies_loader.h"

#include <filesystem>
#include <iostream>

#include "boot/startup/init.h"
#include "content/download/downloader.h"
#include "content/path_manager.h"
#include "content/utility.h"
#include "content/versions/versions.h"
#include "core/loading/asset_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/native/script_runtime.h"
#include "engine/scene/scene.h"
#include "runtime/format.h"
#include "runtime/log.h"

namespace Game {
namespace {

using Zorn::Core::AssetLoader;
using Zorn::Core::ResourceType;

/// The manifest's record of the bundle that holds an asset, by its name or its full path.
zorn::asset::ManifestBundlePtr FindBundle(const std::string& assetName) {
    for (const auto& manifest : zorn::asset::Versions::Manifests()) {
        const auto* path = manifest->GetActualPath(assetName);
        if (auto bundle = manifest->GetBundle(path ? *path : assetName)) return bundle;
    }
    return nullptr;
}

/// Deletes the downloaded bundle of an asset if it does not match its manifest; with `wholeOnly`, only if it has the
/// manifest's length, so that a file that a transfer cut short is resumed. Whether it deleted it.
bool DiscardDamaged(const zorn::asset::ManifestBundle& bundle, const std::string& assetName, bool wholeOnly) {
    const std::filesystem::path file = zorn::asset::Downloader::GetDownloadDataPath(bundle.nameWithAppendHash);
    const auto length = zorn::asset::Utility::FileLength(file);
    if (!length || (wholeOnly && *length != bundle.size) || zorn::asset::Utility::HasHash(file, bundle.hash)) {
        return false;
    }
    runtime::LogError(runtime::Format("The bundle {0} of {1} does not match its manifest, and is deleted.",
                                      bundle.nameWithAppendHash, assetName));
    zorn::asset::Utility::DiscardFile(file);
    // Its next load, a Retry's in this process too, fetches it rather than look where it was.
    zorn::asset::PathManager::BundleWithPathOrUrLs.erase(bundle.nameWithAppendHash);
    return true;
}

/// Downloaded code runs only if its bundle is the one that the manifest names. The package's own files came with the
/// program; a downloaded file that differs is deleted, so that the next start fetches it again (see DiscardDamaged for
/// `wholeOnly`).
bool IsTrustedBundle(const std::string& assetName, bool wholeOnly) {
    const auto bundle = FindBundle(assetName);
    if (!bundle) {
        runtime::LogError("No manifest lists the bundle of " + assetName + ".");
        return false;
    }
    return !DiscardDamaged(*bundle, assetName, wholeOnly);
}

}  // namespace

runtime::Task<> HotfixAssembliesLoader::LoadDllsAsync() {
    for (const auto name : HybridDefine::AOTMetaAssemblyNames) {
        Add(name, co_await LoadDllAsset2Bytes(std::string(HybridDefine::AOTDLLPath), std::string(name)));
    }
    LoadMetadataForAOTAssemblies();
}

runtime::Task<> HotfixAssembliesLoader::LoadHotfixDllsAsync() {
    const std::string folder(HybridDefine::HotfixDLLPath);
    const std::string name(HybridDefine::HotfixDLLName);
    // A whole module that an earlier start left damaged is fetched again now, rather than refused at every start.
    if (const auto bundle = FindBundle(folder + name)) DiscardDamaged(*bundle, folder + name, true);
    auto bytes = co_await LoadDllAsset2Bytes(folder, name);
    // Also when the load gave nothing, as a damaged bundle may fail its own checksums first; but then a file that a
    // transfer cut short stays, to be resumed.
    if (!IsTrustedBundle(folder + name, !bytes)) bytes.reset();
    Add(name, std::move(bytes));
}

void HotfixAssembliesLoader::StartHotfixLogic() {
    engine::script_runtime::LoadModule(GetAssetData(HybridDefine::HotfixDLLName));
    Init::RunDetached(InstantiateStartObject());
}

runtime::Task<std::optional<runtime::Bytes>> HotfixAssembliesLoader::LoadDllAsset2Bytes(std::string fileName,
                                                                                        std::string dllName) {
    const auto path = fileName + dllName;
    std::optional<runtime::Bytes> bytes;
    try {
        auto& loader = AssetLoader::Installed();
        const auto request = loader.LoadAssetAsync(path, ResourceType::Default);
        const auto loaded = co_await request->AsyncOperation()->Task();
        if (const auto text = loaded ? loaded->ConvertTo<engine::TextAsset>() : nullptr) bytes = text->Bytes();
        // One release for the one load: the name's entry goes with it.
        request->Dispose();
        loader.UnloadAsset(path);
    } catch (const std::exception& error) {
        std::cout << runtime::Describe(std::current_exception()) << '\n';
        runtime::LogError("LoadDllAsset2Bytes: " + dllName);
        bytes.reset();
    }
    co_return bytes;
}

const runtime::Bytes& HotfixAssembliesLoader::GetAssetData(std::string_view dllName) {
    const auto held = s_assembiesDatas.find(dllName);
    if (held == s_assembiesDatas.end()) throw runtime::KeyError("No bytes were fetched for " + std::string(dllName));
    return held->second;
}

void HotfixAssembliesLoader::LoadMetadataForAOTAssemblies() {
    using namespace engine::script_runtime;
    for (const auto name : HybridDefine::AOTMetaAssemblyNames) {
        const auto mode = MetadataMode::Superset;
        const auto result = RegisterMetadata(GetAssetData(name), mode);
        runtime::LogInfo(
            runtime::Format("LoadMetadataForAOTAssembly:{0}. mode:{1} ret:{2}", name, Name(mode), Name(result)));
    }
}

void HotfixAssembliesLoader::Add(std::string_view dllName, std::optional<runtime::Bytes> bytes) {
    const auto [entry, isNew] =
        s_assembiesDatas.try_emplace(std::string(dllName), std::move(bytes).value_or(runtime::Bytes()));
    if (!isNew) throw runtime::ArgumentError("An item with the same key has already been added: " + entry->first);
}

runtime::Task<> HotfixAssembliesLoader::InstantiateStartObject() {
    const std::string name(HybridDefine::HotfixStartTemplate);
    auto& loader = AssetLoader::Installed();
    const auto request = loader.LoadAssetAsync(name, ResourceType::Default);
    const auto loaded = co_await request->AsyncOperation()->Task();
    const auto start = AssetLoader::Instantiate(loaded);
    if (!start) {
        // Without its start object the module never runs: the boot has failed, and must not look as if it waits.
        loader.UnloadAsset(name);
        request->Dispose();
        throw runtime::InvalidOperationError("The gameplay module's start object " + name + " could not be created.");
    }
    engine::KeepAcrossScenes(*start);
    // The start object's watcher gives the template's one load back when the object goes; the handle only returns
    // to its pool.
    request->Dispose();
}

}  // namespace Game
