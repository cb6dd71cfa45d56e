/*
 * Runs bundles, asset requests, resources and scenes against real files. The fixture registers
 * component and asset types under the names that the JSON in the tests uses, plus a ".words" kind
 * whose files yield several objects. Each test writes its files with Store or Package, loads them
 * by path and compares the resulting objects by identity. The captured log is part of the result:
 * a failure is expected to give null and an error, and successful steps are expected to log none.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/assets/text_asset.h"
#include "engine/device/application.h"
#include "runtime/text.h"
#include "runtime/type_builder.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using runtime::ToBytes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A sub-asset that carries nothing but its name, by which a "#name" reference finds it.
struct Word : Object {
    using Object::Object;
};

struct Holder : Component {
    std::shared_ptr<Object> asset;
};

struct Table : Object {
    int rows = 0;
    std::shared_ptr<Object> source;
};

// The asset must not be null; one that is no TextAsset makes the cast throw std::bad_cast.
std::string TextOf(const std::shared_ptr<Object>& asset) { return dynamic_cast<TextAsset&>(*asset).Text(); }

// A prefab of a node "H" whose Holder refers to `reference`. Doubled braces are fmt's escape for
// single ones, so only the innermost pair is a placeholder.
std::string HolderOf(std::string_view reference) {
    return fmt::format(R"({{"name": "H", "components": [{{"type": "Holder", "asset": {{"$asset": "{}"}}}}]}})",
                       reference);
}

// GoogleTest builds a new fixture for each test, so the registrations are repeated each time,
// while the folder and the log start anew.
class Assets : public testing::Test {
protected:
    Assets() {
        auto& module = runtime::OpenModule("Test");
        module.Add<Holder>("Holder").Base<Component>().Field("asset", &Holder::asset);
        module.Add<Table>("Table").Base<Object>().Field("rows", &Table::rows).Field("source", &Table::source);
        // The file "one two" becomes three objects: the whole text at index 0, then the words
        // "one" and "two" at 1 and 2. The tests below rely on these indices.
        AddAssetKind({".words"}, OnMainThread([](const AssetFile& file) {
                         AssetObjects objects{std::make_shared<TextAsset>(file.Name(), file.bytes)};
                         for (auto& word : runtime::Split(file.Text(), ' '))
                             objects.push_back(std::make_shared<Word>(word));
                         return objects;
                     }));
    }

    // Writes a bundle of path and text pairs, replacing an earlier one of that name, and returns
    // where it lies. The map hands the entries over sorted by path.
    std::filesystem::path Store(const std::string& name, const std::map<std::string, std::string>& files) const {
        std::vector<BundleInput> inputs;
        for (const auto& [path, text] : files) inputs.push_back({path, ToBytes(text)});
        runtime::ReplaceFile(folder / name, WriteBundle(inputs));
        return folder / name;
    }

    // Writes below the application's package path rather than into `folder`; `path` therefore
    // starts with "Resources/" or "Scenes/".
    static void Package(const std::string& path, std::string_view text) {
        runtime::ReplaceFile(std::filesystem::path(Application().packagePath) / path, text);
    }

    support::TemporaryFolder folder;
    support::CapturedLog log;
};

// One file, "a", that holds "123456789".
constexpr auto kBundle =
    "ZBDL\1\0\0\0\x0E\0\0\0\x87\xB0\xFD\xD0"
    "\1a\x09\0\0\0\0\0\0\0\x26\x39\xF4\xCB"
    "123456789"sv;

TEST_F(Assets, ABundleHasItsDocumentedBytesAndOpensInsideALargerFile) {
    EXPECT_EQ(runtime::AsText(WriteBundle({{"a", ToBytes("123456789")}})), kBundle);
    // "before" is six bytes long, hence the offset 6. The bytes of "after" show that a bundle need
    // not reach to the end of its file.
    runtime::ReplaceFile(folder / "data", "before" + std::string(kBundle) + "after");
    EXPECT_EQ(TextOf(AssetBundle::Open(folder / "data", 6)->Load("a")), "123456789");
}

TEST_F(Assets, NoDamageToABundleGoesUnnoticed) {
    for (std::size_t i = 0; i < kBundle.size(); ++i) {
        auto flipped = ToBytes(kBundle);
        flipped[i] ^= 0x80U;
        // Two damaged copies for each position: one with the top bit of byte i flipped, one cut
        // down to its first i bytes.
        for (const auto& bytes : {flipped, ToBytes(kBundle.substr(0, i))}) {
            log.Clear();
            const auto bundle = AssetBundle::OpenFromMemory(bytes);
            // Damage may show on opening or only when the asset is read, so either may fail, but
            // together they must log exactly one error.
            EXPECT_TRUE(!bundle || !bundle->Load("a")) << i;
            EXPECT_EQ(log.Errors().size(), 1) << i;
        }
    }
}

TEST_F(Assets, RequestsGiveTheSameObjectsAsLoadsAndCompleteWhenRead) {
    // The upper-case extension still selects the ".words" kind.
    const auto bundle = BundleRequest(Store("b", {{"one.WORDS", "one two"}})).Bundle();
    AssetRequest awaited(bundle, "one.WORDS", AssetType::Of<Word>());
    AssetRequest forced(bundle, "one.WORDS");
    // Asking for the asset before any frame has run finishes the request on the spot.
    EXPECT_EQ(TextOf(forced.Asset()), "one two");
    ASSERT_TRUE(support::RunUntil([&] { return awaited.IsDone(); }));

    const auto all = bundle->LoadWithSubAssets("one.WORDS");
    // The request was limited to Word, so the TextAsset at index 0 is missing from its assets.
    EXPECT_THAT(awaited.AllAssets(), ElementsAre(all.at(1), all.at(2)));
    EXPECT_EQ(FindAsset("one.WORDS"), all.at(0));
    EXPECT_EQ(FindAsset("one.WORDS#one"), all.at(1));
    // An asset of another type gives null without an error, unlike the missing asset and bundle
    // below.
    EXPECT_EQ(bundle->Load("one.WORDS", AssetType::Of<Node>()), nullptr);
    EXPECT_THAT(log.Errors(), IsEmpty());

    EXPECT_EQ(AssetRequest(bundle, "none").Asset(), nullptr);
    EXPECT_EQ(BundleRequest(folder / "none").Bundle(), nullptr);
    EXPECT_EQ(log.Errors().size(), 2);
}

TEST_F(Assets, UnloadingKeepsOrDestroysWhatWasLoaded) {
    for (const auto objects : {LoadedObjects::Keep, LoadedObjects::Destroy}) {
        const auto bundle = AssetBundle::Open(Store("b", {{"a.txt", "a"}, {"b.txt", "b"}}));
        const auto asset = bundle->Load("a.txt");
        // Still unread when the bundle closes, so this request ends with null in both modes.
        AssetRequest pending(bundle, "b.txt");
        bundle->Unload(objects);
        // The shared pointer stays set either way; only IsAlive tells whether the object was
        // destroyed. A kept object is no longer found by its path.
        EXPECT_EQ(asset->IsAlive(), objects == LoadedObjects::Keep);
        EXPECT_EQ(pending.Asset(), nullptr);
        EXPECT_EQ(FindAsset("a.txt"), nullptr);
        EXPECT_THAT(AssetBundle::AllOpen(), IsEmpty());
    }
}

TEST_F(Assets, ReferencesReachOtherBundlesAndTheResourcesButNotThemselves) {
    Package("Resources/INI/Conf.json", "conf");
    const auto other = AssetBundle::Open(Store("other", {{"x/a.words", "one two"}}));
    // "h.prefab" refers into the other bundle, and "t.asset" names a resource without its
    // extension.
    const auto bundle =
        AssetBundle::Open(Store("b", {{"h.prefab", HolderOf("x/a.words#two")},
                                      {"t.asset", R"({"type": "Table", "rows": 3, "source": {"$asset": "INI/Conf"}})"},
                                      {"loop.prefab", HolderOf("loop.prefab")}}));

    EXPECT_EQ(FindAsset<Node>("h.prefab")->GetComponent<Holder>()->asset->Name(), "two");
    const auto table = FindAsset<Table>("t.asset");
    EXPECT_EQ(table->Name(), "t");
    EXPECT_EQ(table->rows, 3);
    EXPECT_EQ(table->source, Resources::Load<TextAsset>("INI/Conf.json"));
    // The path leads back to an existing file, yet ".." is refused, and without an error.
    EXPECT_EQ(Resources::Load("../Resources/INI/Conf"), nullptr);
    EXPECT_THAT(log.Errors(), IsEmpty());

    // Loading this prefab needs the prefab itself; the cycle is reported instead of being followed
    // without end.
    EXPECT_EQ(bundle->Load("loop.prefab"), nullptr);
    EXPECT_THAT(log.Errors().at(0), HasSubstr("refers to itself"));
}

TEST_F(Assets, ResourcesReadAheadLoadAndFailAsTheyWouldHave) {
    // Throws while the file is read, before there is a builder to return, so a prefetch already
    // meets the failure.
    AddAssetKind({".broken"}, [](const AssetFile& file) -> AssetBuilder {
        throw runtime::FormatError(file.Name() + " is broken.");
    });
    Package("Resources/x/a.words", "one two");
    Package("Resources/x/b.broken", "");
    Package("Scenes/Menu.scene", R"({"nodes": [{"name": "Menu", "children": [)" + HolderOf("x/a.words#two") + "]}]}");
    Package("Scenes/Bad.scene", "{");

    SceneLoader::Prefetch("Menu");
    // Reading ahead a broken, a missing or an unreadable file logs nothing; the error appears once
    // the asset is really loaded.
    SceneLoader::Prefetch("Bad");
    SceneLoader::Prefetch("Nowhere");
    Resources::Prefetch("x/b");
    ASSERT_TRUE(SceneLoader::Load("Menu", SceneMode::Single));
    // Index 2 is the word "two", and the scene must hold the very object that a later load
    // returns.
    EXPECT_EQ(FindNode("H")->GetComponent<Holder>()->asset, Resources::LoadWithSubAssets("x/a").at(2));
    EXPECT_THAT(log.Errors(), IsEmpty());

    EXPECT_EQ(Resources::Load("x/b"), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("b is broken")));
}

TEST_F(Assets, ScenesLoadInOrderAndAHeldOneWaits) {
    Package("Scenes/Boot.scene", R"({"nodes": [{"name": "Logo"}]})");
    const auto bundle = AssetBundle::Open(Store("b", {{"x/City.scene", R"({"nodes": [{"name": "Road"}]})"},
                                                      {"x/Held.scene", R"({"nodes": []})"},
                                                      {"x/Bad.scene", "{"}}));
    ASSERT_TRUE(SceneLoader::Load("Boot", SceneMode::Single));

    const auto held = SceneLoader::LoadAsync("Held", SceneMode::Single);
    // Set before a frame is stepped, so the scene stops at kReady instead of replacing Boot.
    held->allowSceneActivation = false;
    const auto bad = SceneLoader::LoadAsync("Bad", SceneMode::Single);
    const auto city = SceneLoader::LoadAsync("x/City.scene", SceneMode::Additive);
    EXPECT_FALSE(FindNode("Road"));
    // The held scene does not block the queue: City, requested after it, still completes.
    ASSERT_TRUE(support::RunUntil([&] { return city->IsDone() && held->Progress() == SceneOperation::kReady; }));
    EXPECT_THAT(bad->Error(), HasSubstr("x/Bad.scene"));
    // Both Single loads have left Boot in place, one because it is held, the other because it
    // failed.
    EXPECT_TRUE(FindNode("Logo") && FindNode("Road"));

    SceneLoader::UnloadAsync(Scene::Find("City"));
    support::StepFrames();
    EXPECT_FALSE(FindNode("Road"));

    held->allowSceneActivation = true;
    support::StepFrames();
    EXPECT_EQ(Scene::Active().Name(), "Held");
    EXPECT_FALSE(FindNode("Logo"));
    // An unknown scene gives no operation at all, while a broken one gives an operation that
    // carries an error.
    EXPECT_EQ(SceneLoader::LoadAsync("Nowhere", SceneMode::Single), nullptr);
}

}  // namespace
}  // namespace engine
