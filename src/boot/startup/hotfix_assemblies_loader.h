#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "runtime/bytes.h"
#include "runtime/task.h"

namespace Game {

/// The names and places of the downloaded gameplay code.
struct HybridDefine {
    /// The metadata images that are registered before the gameplay module, in their order.
    static constexpr std::array<std::string_view, 6> AOTMetaAssemblyNames = {
        "mscorlib.dll", "System.dll", "System.Core.dll", "Core.dll", "Protobuf.dll", "Tasks.dll"};
    static constexpr std::string_view AOTDLLPath = "Hotfix/AOTDlls/";
    static constexpr std::string_view HotfixDLLPath = "Hotfix/HotfixDlls/";
    static constexpr std::string_view HotfixDLLName = "Game.Hotfix.dll";
    static constexpr std::string_view HotfixStartTemplate = "Hotfix/HotfixLogic";
};

/// Hands the boot over to the gameplay module: fetches the metadata images and registers them, fetches the module,
/// loads it, and creates its start object, which lives for the rest of the run. The fetched bytes are kept. A module
/// whose bundle does not match its manifest is refused and deleted, so that the next start fetches it again.
/// Main thread only.
class HotfixAssembliesLoader final : public Zorn::Core::TSingleton<HotfixAssembliesLoader> {
public:
    /// Fetches the metadata images one after another, then registers them all. A second call is an ArgumentError.
    runtime::Task<> LoadDllsAsync();

    /// Fetches the module's bytes, after checking its bundle. A second call is an ArgumentError.
    runtime::Task<> LoadHotfixDllsAsync();

    /// Loads the module at once, then creates the start object. A module that cannot be loaded throws; a start object
    /// that cannot be created stops the boot as Init::RunDetached does.
    void StartHotfixLogic();

    /// One content asset's bytes; none, with the reason logged, if it is missing or no text asset.
    static runtime::Task<std::optional<runtime::Bytes>> LoadDllAsset2Bytes(std::string fileName, std::string dllName);

    /// The bytes held under that name: empty for what could not be fetched. KeyError for a name never fetched.
    [[nodiscard]] static const runtime::Bytes& GetAssetData(std::string_view dllName);

    static void LoadMetadataForAOTAssemblies();

    /// Drops the fetched bytes, so that a hand-over tried again after the boot stopped fetches them afresh.
    static void Forget() { s_assembiesDatas.clear(); }

private:
    friend Zorn::Core::TSingleton<HotfixAssembliesLoader>;
    HotfixAssembliesLoader() = default;

    static void Add(std::string_view dllName, std::optional<runtime::Bytes> bytes);
    static runtime::Task<> InstantiateStartObject();

    static inline std::map<std::string, runtime::Bytes, std::less<>> s_assembiesDatas;
};

}  // namespace Game
