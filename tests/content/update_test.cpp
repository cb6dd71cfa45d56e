/*
 * Runs a whole content update against a local server process, once with plain and once with
 * encrypted bundles. Version 1 is packed into the package and version 2 into a scratch folder that
 * the server hands out. Initialization, update check, download and loading follow in that order,
 * and each step works on the static state of Versions, Asset and Bundle that the step before has
 * left. At the end all references are released, so that the caches can be seen to empty.
 */
#include <gmock/gmock.h>

#include "content/download/download_files.h"
#include "content/download/downloader.h"
#include "content/loading/asset.h"
#include "content/loading/bundle.h"
#include "content/operations/check_update.h"
#include "content/versions/versions.h"
#include "content_fixture.h"
#include "engine/assets/text_asset.h"
#include "runtime/files.h"

namespace zorn::asset {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<pack::SourceFile> Version1() {
    return {Text("Assets/Game/UI/menu.txt", R"({"icon": "Assets/Game/Art/icon.txt"})"),
            Text("Assets/Game/Art/icon.txt", "icon 1")};
}

/// The icon changes, and a new asset needs it and a new bundle.
std::vector<pack::SourceFile> Version2() {
    return {Text("Assets/Game/UI/menu.txt", R"({"icon": "Assets/Game/Art/icon.txt"})"),
            Text("Assets/Game/Art/icon.txt", "icon 2"),
            Text("Assets/Game/New/new.txt", R"({"icon": "Assets/Game/Art/icon.txt", "x": "Assets/Game/Extra/x.txt"})"),
            Text("Assets/Game/Extra/x.txt", "extra")};
}

// Gives an empty string for a null asset as well as for one without a TextAsset, so a failed load
// shows as a text mismatch and not as a crash.
std::string TextOf(const std::shared_ptr<Asset>& asset) {
    const auto text = asset ? asset->Get<engine::TextAsset>() : nullptr;
    return text ? text->Text() : "";
}

// A null asset never counts as done, so it fails the wait under its path.
std::shared_ptr<Asset> LoadToEnd(const std::string& path) {
    auto asset = Asset::LoadAsync(path);
    EXPECT_TRUE(support::RunUntil([&] { return asset && asset->isDone(); })) << path;
    return asset;
}

struct Variant {
    const char* name;
    bool encrypt;
};

void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }

class Update : public ContentTest, public testing::WithParamInterface<Variant> {};

TEST_P(Update, TakesThePackageFromVersion1To2AndLoadsANewAssetWithItsDependencies) {
    const bool encrypt = GetParam().encrypt;
    // The encrypted variant also turns on the binary option, so both are covered together.
    PackPackage(Version1(), {.timestamp = 1, .ship = {"*"}, .encrypt = encrypt, .binary = encrypt});
    const auto server = PackServer(Version2(), scratch.Path(), {.timestamp = 2, .encrypt = encrypt});
    // The process has to outlive the downloads below, so it stays a local of the whole test.
    const Process serve({Program("zorn-serve"), scratch.Path(), "--port", "0"});
    UseServer(serve.Url(""));

    EXPECT_EQ(RunToEnd(Versions::InitializeAsync())->error(), "");
    EXPECT_EQ(TextOf(LoadToEnd("Assets/Game/Art/icon.txt")), "icon 1");
    ASSERT_EQ(Bundle::Cache().size(), 1U);
    // Where the bundle lies depends on the variant: encrypted ones sit directly in the package
    // folder, plain ones under assets/game.
    EXPECT_EQ(std::filesystem::path(Bundle::Cache().begin()->second->pathOrURL).parent_path(),
              encrypt ? PackageFolder() : PackageFolder() / "assets/game");

    const auto check = RunToEnd(Versions::CheckUpdateAsync());
    ASSERT_EQ(check->status(), OperationStatus::Success) << check->error();
    EXPECT_EQ(check->downloadSize(), server.versions.data.front().size);
    EXPECT_EQ(RunToEnd(check->DownloadAsync())->status(), OperationStatus::Success);
    EXPECT_EQ(Versions::GetVersion("Main")->nameWithAppendHash, server.versions.data.front().file);
    EXPECT_EQ(runtime::ReadFile(DownloadFolder() / "versions.json"),
              runtime::ReadFile(scratch / "Android/versions.json"));

    // The icon that was loaded keeps its object until it is released; a new load finds the new version.
    const auto added = LoadToEnd("Assets/Game/New/new.txt");
    ASSERT_EQ(added->status(), LoadableStatus::SuccessToLoad) << added->error();
    EXPECT_THAT(TextOf(added), testing::HasSubstr("Extra/x.txt"));
    EXPECT_EQ(TextOf(LoadToEnd("Assets/Game/Extra/x.txt")), "extra");
    EXPECT_EQ(TextOf(LoadToEnd("Assets/Game/UI/menu.txt")).empty(), false);
    EXPECT_TRUE(runtime::FileExists(DownloadFolder() / server.bundles[0].file));

    // The count is copied before the loop because Release changes it. `added` still holds its
    // pointer during the checks below, so the caches must empty by reference count and not by C++
    // ownership.
    for (const auto& [path, asset] : Asset::Cache()) {
        for (auto count = asset->referenceCount(); count > 0; --count) asset->Release();
    }
    support::StepFrames(3);
    EXPECT_TRUE(Asset::Cache().empty());
    EXPECT_TRUE(Bundle::Cache().empty());
    EXPECT_THAT(engine::AssetBundle::AllOpen(), IsEmpty());
}

// The suffix makes the test names end in Plain or Encrypted; GoogleTest needs such names to be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Content, Update, testing::Values(Variant{"Plain", false}, Variant{"Encrypted", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zorn::asset
