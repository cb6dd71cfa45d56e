/*
 * Builds whole players from model files and checks the meshes, materials and textures that end up
 * on their nodes. The fixture writes one set of files for a loopback server and another for the
 * package, and points the download cache at a fresh folder. LineUp starts a job per player with
 * BeginMakePlayer and collects the show ids from GetDealFinishPlayerId while frames run. Other
 * tests skip the downloads and pass hand-made parts straight to LoadPlayerModel. Job data and the
 * server's address are static, so a test sets the address before it begins a job, and
 * ClearMakeData separates one match from the next.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "footballer.h"
#include "matchview/players/player_make_mgr.h"
#include "player_store.h"
#include "squad.h"
#include "support/captured_log.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/pixels.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using support::LoopbackServer;

// The parts that a player must have whatever the look. Hair is left out because hairlod exists
// only where HairTypeCode is above 0.
constexpr std::string_view kAllParts[] = {"jersey",      "shorts",  "bodyskinlod", "bodyshoelod",
                                          "bodysocklod", "headlod", "eyeslod"};

/// A line-up of model nodes, each with its skeleton and the shared parts.
struct LineUp {
    std::vector<ZornSample::SquadPlayer> squad = ZornSample::MakeSquad(1);
    std::vector<engine::Ref<engine::Node>> models;

    // Failures are reported with EXPECT because the ASSERT macros return from the function, which
    // a constructor does not allow. The models line up with the squad by index, and the tests rely
    // on that.
    LineUp() {
        for (std::size_t i = 0; i < squad.size(); ++i) {
            auto model = engine::Node::Create("Player" + std::to_string(squad[i].showId));
            ZornSample::Footballer::BuildSkeleton(*model);
            EXPECT_TRUE(DreyPlayerDLRes::AddModelBaseDefault(model));
            models.push_back(model);
        }
    }

    void Begin() const {
        for (std::size_t i = 0; i < squad.size(); ++i)
            EXPECT_TRUE(DreyPlayerDLRes::BeginMakePlayer(squad[i].showId, models[i], squad[i].look));
    }

    /// Every job's show id, as it is handed back once built.
    [[nodiscard]] std::vector<std::int32_t> AwaitAll() const {
        std::vector<std::int32_t> finished;
        // Several jobs can finish between two polls, so each poll drains the ids until a negative
        // one says that none is waiting.
        EXPECT_TRUE(support::RunUntil([&] {
            for (auto id = DreyPlayerDLRes::GetDealFinishPlayerId(true); id >= 0;
                 id = DreyPlayerDLRes::GetDealFinishPlayerId(true))
                finished.push_back(id);
            return finished.size() >= squad.size();
        }));
        // Runs on for a few frames to catch a job that is handed back twice or arrives beyond the
        // expected number.
        support::StepFrames(5);
        EXPECT_EQ(DreyPlayerDLRes::GetDealFinishPlayerId(true), -1);
        return finished;
    }
};

struct PlayersTest : testing::Test {
    PlayersTest() {
        PrepareTheViewer();
        ZornSample::WriteServerModels(serverFolder.Path(), kTestSectionKey, 1);
        ZornSample::WritePackagedModels(contentFolder.Path(), kTestSectionKey);
        // The package is taken from the content folder, so the files have to be written before
        // this call. A test that changes the folder later must install and package again.
        PackageFolder(*assets, contentFolder.Path());
        // The cache folder is new for each test, so a file found there was downloaded by the same
        // test.
        DreyPlayerDLRes::ModelBaseSavePath = (cache / "models").string();
        DreyPlayerNetDLMgr::Instance().StartOnceHandler();
    }

    ~PlayersTest() override {
        // The jobs are cleared and the download handler stopped here, in the destructor's body,
        // because the temporary folders they use are removed right after it, when the members are
        // destroyed.
        DreyPlayerDLRes::ClearMakeData();
        DreyPlayerNetDLMgr::Instance().StopOnceHandler();
    }

    // Gives null when the node, its renderer or its first material is absent, so a caller can
    // assert on the result without checking each step.
    static std::shared_ptr<engine::Material> MaterialOf(const engine::Ref<engine::Node>& model, std::string_view part) {
        const auto node = model->Find(part);
        const auto renderer = node ? node->GetComponent<engine::SkinnedRenderer>() : nullptr;
        return renderer && !renderer->materials.empty() ? renderer->materials.front() : nullptr;
    }

    /// The colour in the middle of the shirt's main texture.
    static engine::Color32 ShirtColour(const engine::Ref<engine::Node>& model) {
        const auto material = MaterialOf(model, "jersey");
        const auto texture = material ? std::dynamic_pointer_cast<engine::Texture2D>(material->MainTexture()) : nullptr;
        // A missing texture gives a default colour instead of a failure, so callers compare the
        // result with a colour they expect.
        return texture ? texture->Pixel(texture->Width() / 2 + 3, texture->Height() / 3) : engine::Color32{};
    }

    support::TemporaryFolder serverFolder;
    support::TemporaryFolder contentFolder;
    support::TemporaryFolder cache;
    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
};

TEST_F(PlayersTest, BuildTwentyFivePlayersFromTheServerAndAgainFromTheCache) {
    std::map<std::int32_t, engine::Color32> shirts;
    {
        // The server lives only in this block. When the block ends, the second line-up has nothing
        // but the cache and the package to build from.
        LoopbackServer server;
        server.ServeFolder("/", serverFolder.Path());
        DreyPlayerDLTools::ModelBaseUrl = server.Url("");
        const LineUp lineUp;
        lineUp.Begin();
        const auto finished = lineUp.AwaitAll();
        EXPECT_EQ(finished.size(), 25U);

        // Every file that the server has is fetched once, however many players wear it. One that it lacks may be
        // asked for again by a player whose request comes after the refusal: a failed transfer serves nobody.
        std::map<std::string, int> fetched;
        for (const auto& request : server.Requests()) ++fetched[request.path];
        std::size_t served = 0;
        for (const auto& [path, count] : fetched) {
            // substr drops the leading slash, so that the request path is looked up relative to
            // the server folder. Requests for files that the server lacks are not counted.
            if (!std::filesystem::exists(serverFolder / path.substr(1))) continue;
            EXPECT_EQ(count, 1) << path;
            ++served;
        }
        // Keeps the loop above from passing on an empty list of requests.
        EXPECT_GT(served, 30U);

        for (std::size_t i = 0; i < lineUp.squad.size(); ++i) {
            const auto& [showId, look] = lineUp.squad[i];
            SCOPED_TRACE(showId);
            for (const auto part : kAllParts) {
                const auto node = lineUp.models[i]->Find(part);
                ASSERT_TRUE(node) << part;
                const auto renderer = node->GetComponent<engine::SkinnedRenderer>();
                ASSERT_TRUE(renderer && renderer->mesh) << part;
                EXPECT_EQ(renderer->bones.size(), 256U);
                EXPECT_TRUE(renderer->materials.front()) << part;
            }
            EXPECT_EQ(static_cast<bool>(lineUp.models[i]->Find("hairlod")), look.HairTypeCode > 0);
            // Kept for the second line-up, which must come out with the same shirt colours when it
            // is built without the server.
            shirts[showId] = ShirtColour(lineUp.models[i]);
        }
        // The home side's red and the away side's white differ; the goalkeepers wear the package's kit.
        EXPECT_NE(shirts[4'003], shirts[15'103]);
        EXPECT_NE(shirts[1'000], shirts[4'003]);
        EXPECT_GT(shirts[4'003].r, 150);
        // Drops the finished jobs, since the second line-up uses the same show ids.
        DreyPlayerDLRes::ClearMakeData();
    }

    // The server is gone: the files are read from the cache.
    DreyPlayerDLTools::ModelBaseUrl = support::RefusingUrl();
    const LineUp again;
    again.Begin();
    EXPECT_EQ(again.AwaitAll().size(), 25U);
    for (std::size_t i = 0; i < again.squad.size(); ++i)
        EXPECT_EQ(ShirtColour(again.models[i]), shirts[again.squad[i].showId]) << again.squad[i].showId;
}

TEST_F(PlayersTest, FindInTheSampleContentEveryPackagedFileButThePlayersOwn) {
    LoopbackServer server;
    server.ServeFolder("/", serverFolder.Path());
    DreyPlayerDLTools::ModelBaseUrl = server.Url("");
    const LineUp lineUp;
    lineUp.Begin();
    EXPECT_EQ(lineUp.AwaitAll().size(), 25U);

    std::set<std::string> packaged;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder.Path())) {
        auto name = std::filesystem::relative(entry.path(), contentFolder.Path());
        // Assets are loaded by names without an extension and with forward slashes, so the file
        // names are brought to that form before they are compared.
        if (entry.is_regular_file()) packaged.insert(name.replace_extension().generic_string());
    }
    // A player's own kit, face and hair come from the server; the package is only looked in first.
    const std::string baseRes = std::string(DreyPlayerDLTools::BASE_RES_PATH) + "/";
    const auto isPlayersOwn = [&](const std::string& name) {
        // data() can be joined to a string here because the views are over literals, which end in
        // a null character.
        return std::ranges::any_of(std::initializer_list<std::string_view>{"kit/", "faces/", "hair/", "hairlod/"},
                                   [&](std::string_view folder) { return name.starts_with(baseRes + folder.data()); });
    };
    std::set<std::string> missing;
    for (const auto& name : assets->loads) {
        if (!packaged.contains(name) && !isPlayersOwn(name)) missing.insert(name);
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    // More than 500 loads for 25 players show that the empty set above comes from files that were
    // found, not from a build that asked for little.
    EXPECT_GT(assets->loads.size(), 25U * 20);
}

TEST_F(PlayersTest, FallBackOnThePackageForMissingOrDamagedFiles) {
    LoopbackServer server;
    const std::string kit = "/kit/kit_3_0_0.mdq/images/jersey_cm.tga";
    auto damaged = runtime::ReadTextFile(serverFolder / kit.substr(1));
    // Only the first 40 bytes of the image are kept: the request succeeds, but the content cannot
    // be used. This is a different failure from a file that is absent.
    damaged.resize(40);
    // This reply shares its path with a whole file in the folder served next. It is registered
    // first, and the test depends on it being the one that is sent.
    server.Serve(kit, support::Reply{.body = damaged});
    server.ServeFolder("/", serverFolder.Path());
    DreyPlayerDLTools::ModelBaseUrl = server.Url("");
    // Neither the package nor the server has this jersey: the default part stands in.
    std::filesystem::remove_all(contentFolder / "Model/PlayMatch/Player_Default/BaseRes/body/jersey_3_1_0_1_0.mdq");
    // The fixture has already packaged the folder with the jersey in it, so the assets are
    // installed anew and packaged from what is left.
    assets = testing_support::FakeAssets::Install();
    PackageFolder(*assets, contentFolder.Path());

    const LineUp lineUp;
    const auto home = std::ranges::find_if(lineUp.squad, [](const auto& player) { return player.showId == 4'003; });
    auto look = home->look;
    // Asks for the long-sleeved jersey, whose folder was removed above. The change is made on a
    // copy, so the squad keeps its look.
    look.JerseySleeveLengthCode = 1;
    ASSERT_TRUE(DreyPlayerDLRes::BeginMakePlayer(home->showId, lineUp.models[3], look));
    ASSERT_TRUE(support::RunUntil([&] { return DreyPlayerDLRes::GetDealFinishPlayerId(true) == home->showId; }));

    // The packaged stand-in of the home shirt is grey.
    const auto shirt = ShirtColour(lineUp.models[3]);
    // Equal red and green tell the packaged grey from the server's red shirt, so the damaged image
    // was passed over.
    EXPECT_EQ(shirt.r, shirt.g);
    const auto jersey = lineUp.models[3]->Find("jersey");
    ASSERT_TRUE(jersey);
    EXPECT_TRUE(jersey->GetComponent<engine::SkinnedRenderer>()->mesh);
}

TEST_F(PlayersTest, WearTheChosenJerseyAndForgetAClearedMatch) {
    LoopbackServer server;
    server.ServeFolder("/", serverFolder.Path());
    DreyPlayerDLTools::ModelBaseUrl = server.Url("");
    const LineUp lineUp;
    auto look = lineUp.squad[5].look;
    look.JerseySleeveLengthCode = 1;
    const auto showId = lineUp.squad[5].showId;
    // To be called only once the job is handed back, as it follows the jersey, its renderer and
    // its mesh without checking for null.
    const auto jerseyVertices = [&] {
        return lineUp.models[5]->Find("jersey")->GetComponent<engine::SkinnedRenderer>()->mesh->Data().positions.size();
    };
    // The second pass repeats the first under the same show id, so a job left over from the first
    // match would be handed back at once.
    for (int match = 0; match < 2; ++match) {
        SCOPED_TRACE(match);
        ASSERT_TRUE(DreyPlayerDLRes::BeginMakePlayer(showId, lineUp.models[5], look));
        // A job of the last match with the same id is not handed back for this one.
        EXPECT_EQ(DreyPlayerDLRes::GetDealFinishPlayerId(false), -1);
        ASSERT_TRUE(support::RunUntil([&] { return DreyPlayerDLRes::GetDealFinishPlayerId(false) == showId; }));
        // The packaged long sleeves, not the default part that stands in for a missing jersey.
        EXPECT_EQ(jerseyVertices(), ZornSample::Footballer::Jersey(true).vertices.size());
        DreyPlayerDLRes::ClearMakeData();
        EXPECT_EQ(DreyPlayerDLRes::GetDealFinishPlayerId(false), -1);
        EXPECT_TRUE(DreyPlayerDLRes::OnDealData().empty());
    }
}

TEST_F(PlayersTest, MarkBuiltOnlyTheJobThatWasBuilt) {
    LoopbackServer server;
    const std::string kit = "/kit/kit_3_0_0.mdq/all_type_info.bytes";
    // The reply is held until Release, which stalls the home job at its kit for as long as the
    // test needs.
    server.Serve(kit, support::Reply{.body = runtime::ReadTextFile(serverFolder / kit.substr(1)), .held = true});
    server.ServeFolder("/", serverFolder.Path());
    DreyPlayerDLTools::ModelBaseUrl = server.Url("");
    const LineUp lineUp;
    // Finds the place of a show id in the squad, which is also the index of its model.
    const auto at = [&](std::int32_t showId) {
        return static_cast<std::size_t>(
            std::ranges::find_if(lineUp.squad, [&](const auto& player) { return player.showId == showId; }) -
            lineUp.squad.begin());
    };
    const auto home = at(4'003);
    const auto away = at(15'103);
    // Two jobs under one show id: the first waits for its kit while the second is built.
    ASSERT_TRUE(DreyPlayerDLRes::BeginMakePlayer(4'003, lineUp.models[home], lineUp.squad[home].look));
    ASSERT_TRUE(DreyPlayerDLRes::BeginMakePlayer(4'003, lineUp.models[away], lineUp.squad[away].look));
    // Both jobs give back 4003, so the id cannot tell which one is done. The models can: the away
    // model has a jersey while the home model still has none.
    ASSERT_TRUE(support::RunUntil([&] { return DreyPlayerDLRes::GetDealFinishPlayerId(true) == 4'003; }));
    EXPECT_TRUE(lineUp.models[away]->Find("jersey"));
    EXPECT_FALSE(lineUp.models[home]->Find("jersey"));

    server.Release();
    // The same id has to come back a second time. If the first hand-back had marked both jobs as
    // built, this wait would fail.
    ASSERT_TRUE(support::RunUntil([&] { return DreyPlayerDLRes::GetDealFinishPlayerId(true) == 4'003; }));
    const auto jersey = lineUp.models[home]->Find("jersey");
    ASSERT_TRUE(jersey);
    EXPECT_TRUE(jersey->GetComponent<engine::SkinnedRenderer>());
}

TEST_F(PlayersTest, LeaveOutAPartWhoseIndicesDoNotFit) {
    // Each case breaks one rule: four indices do not divide into triangles, index 7 is past the
    // three vertices, and bone 256 is one past the last of the 256 bones, 0 to 255.
    const struct {
        const char* name;
        std::vector<std::int32_t> indices;
        std::int32_t bone;
    } cases[] = {{"no whole triangles", {0, 1, 2, 0}, 0},
                 {"beyond the vertices", {0, 1, 7}, 0},
                 {"a bone beyond the skeleton", {0, 1, 2}, 256}};
    for (const auto& [name, indices, bone] : cases) {
        SCOPED_TRACE(name);
        const support::CapturedLog log;
        auto model = engine::Node::Create("Model");
        ZornSample::Footballer::BuildSkeleton(*model);
        std::vector<std::pair<std::int32_t, VertexBufferJsonData>> vertices(3);
        std::vector<std::pair<std::int32_t, IndexBufferJsonData>> corners;
        for (std::size_t i = 0; i < indices.size(); ++i)
            corners.emplace_back(static_cast<int>(i), IndexBufferJsonData{indices[i]});
        for (int i = 0; i < 3; ++i) vertices[static_cast<std::size_t>(i)].first = i;
        // Copied before the bone is changed, so the shorts stay valid in every case and show that
        // a bad jersey does not take the other parts with it.
        const auto shortsVertices = vertices;
        vertices[1].second.bone_index_2 = bone;
        // Turns the bytes of a section file into the parsed section that the model builder takes,
        // without a download or a cache in between.
        const auto section = [](runtime::Bytes bytes, std::string_view kind) {
            return SectionPointer(DreyJsonParse::ParsePlain(kind, bytes, kind));
        };
        const std::vector<std::pair<std::int32_t, SimpleMeshJsonData>> mesh = {{0, SimpleMeshJsonData{}}};
        PlayerParts parts;
        for (const auto part : {"jersey", "shorts"}) {
            auto& files = parts[part];
            files.Set("simple_mesh", section(SectionFile(mesh), "simple_mesh"));
            // part is a plain character pointer, so it is wrapped in a string_view to compare the
            // text and not the address.
            const auto& own = part == std::string_view("jersey") ? vertices : shortsVertices;
            files.Set("vertex_buffer_0", section(SectionFile(own), "vertex_buffer_0"));
            files.Set("index_buffer_0",
                      section(SectionFile(part == std::string_view("jersey")
                                              ? corners
                                              : std::vector<std::pair<std::int32_t, IndexBufferJsonData>>{{0, {0}},
                                                                                                          {1, {1}},
                                                                                                          {2, {2}}}),
                              "index_buffer_0"));
        }
        PlayerTextures textures;
        const DreyPlayerModuleExConfig look{.PlayerId = 5};
        // Called directly with finished parts and no textures, so the outcome depends on the mesh
        // data alone.
        DreyPlayerMakeMgr::Instance().LoadPlayerModel(5'000, model, &look, &parts, &textures, false);
        EXPECT_THAT(log.All(), testing::Contains(testing::HasSubstr("Load All Model Error :")));
        const auto jersey = model->Find("jersey");
        // A jersey node may exist; what counts is that it has no renderer and so draws nothing.
        EXPECT_FALSE(jersey && jersey->GetComponent<engine::SkinnedRenderer>());
        const auto shorts = model->Find("shorts");
        ASSERT_TRUE(shorts && shorts->GetComponent<engine::SkinnedRenderer>());
        // The first and third corner of each triangle trade places.
        EXPECT_THAT(shorts->GetComponent<engine::SkinnedRenderer>()->mesh->Data().indices,
                    testing::ElementsAre(2, 1, 0));
    }
}

TEST_F(PlayersTest, PutTheNumberOfTheKitOnTheShirt) {
    // Loads through the same fake assets as the builder. The checks below compare pointers, so
    // they ask for the very same texture object and not for one that looks alike.
    const auto tex = [this](const std::string& name) {
        return assets->LoadAsset("Model/PlayMatch/Player_Default/Tex/" + name, Zorn::Core::ResourceType::Default)
            ->Asset();
    };
    // Each digit has its own texture. 23 splits into units 3 and tens 2; 105 keeps units 5 and
    // tens 0 and loses the hundred; a negative number shows no digit. The switch is 1 for a single
    // digit or none and 0 for two. Kit 0 takes its digits from the home folder, kit 2 from the
    // away folder.
    const struct {
        std::int32_t number;
        std::int32_t kit;
        const char* units;
        const char* tens;
        float switches;
    } cases[] = {
        {7, 0, "kit_home/jersey_number_7", "number_none", 1},
        {23, 2, "kit_away/jersey_number_3", "kit_away/jersey_number_2", 0},
        {-1, 0, "number_none", "number_none", 1},
        {105, 0, "kit_home/jersey_number_5", "kit_home/jersey_number_0", 0},
    };
    for (const auto& [number, kit, units, tens, switches] : cases) {
        SCOPED_TRACE(number);
        auto model = engine::Node::Create("Model");
        ZornSample::Footballer::BuildSkeleton(*model);
        ASSERT_TRUE(DreyPlayerDLRes::AddModelBaseDefault(model));
        // A shirt from the package's default part.
        PlayerParts parts;
        // The mesh is read from the package, because a shirt must be there before the number's
        // textures can be set on its material.
        const auto folder = std::string("Model/PlayMatch/Player_Default/Parts/jersey/");
        for (const auto file : {"simple_mesh", "vertex_buffer_0", "index_buffer_0"}) {
            const auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
                assets->LoadAsset(folder + file, Zorn::Core::ResourceType::Default)->Asset());
            parts["jersey"].Set(file, DreyJsonParse::DealByteToDic(file, &asset->Bytes(), file));
        }
        PlayerTextures textures;
        const DreyPlayerModuleExConfig look{.PlayerId = 5, .TeamKitTypeTechId = kit, .Num = number};
        DreyPlayerMakeMgr::Instance().LoadPlayerModel(5'004, model, &look, &parts, &textures, false);
        const auto material = MaterialOf(model, "jersey");
        ASSERT_TRUE(material);
        EXPECT_EQ(material->GetTexture("_jerseyNumberShirt_Units"), tex(units));
        EXPECT_EQ(material->GetTexture("_jerseyNumberShirt_Tens"), tex(tens));
        EXPECT_EQ(material->GetFloat("_Number_Switch"), switches);
        EXPECT_EQ(material->GetFloat("_NumberSwitch0"), switches);
        EXPECT_EQ(material->RenderQueue(), 3201);
        // The shared parts were kept and given this player's materials.
        EXPECT_TRUE(MaterialOf(model, "shorts"));
    }
}

// Drawing runs in the graphics driver's threads, which the thread checker cannot see into: a suite of its own.
using PlayerPictures = PlayersTest;

// The alias makes a second suite name for the same fixture class, so these tests can be selected
// or left out by name.
TEST_F(PlayerPictures, ShowALineUpFromFrontAndBack) {
    constexpr int kNameLayer = 12;
    ZornSample::BuildNameCells(kNameLayer);
    LoopbackServer server;
    server.ServeFolder("/", serverFolder.Path());
    DreyPlayerDLTools::ModelBaseUrl = server.Url("");
    const LineUp lineUp;
    for (std::size_t i = 0; i < lineUp.models.size(); ++i) {
        // Side by side, in two rows, at the origin while they are built.
        lineUp.models[i]->SetPosition({0, 0, 0});
    }
    lineUp.Begin();
    EXPECT_EQ(lineUp.AwaitAll().size(), 25U);
    for (std::size_t i = 0; i < lineUp.models.size(); ++i) {
        // Thirteen columns centred on x = 0, from -3.72 to 3.72, with the remaining twelve players
        // in a second row at z = 1.6.
        const float x = (static_cast<float>(i % 13) - 6.0F) * 0.62F;
        const float z = i < 13 ? 0.0F : 1.6F;
        lineUp.models[i]->SetPosition({x, 0, z});
    }

    engine::Screen().displaySize = {1280, 640};
    const auto light = engine::Node::Create("Sun")->AddComponent<engine::Light>();
    light->GetNode().SetEulerAngles({40, 160, 0});
    const auto camera = engine::Node::Create("Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 34;
    // Leaves the name cells' layer out of the picture, so that only the scene itself counts
    // against the background.
    camera->cullingMask = ~(1 << kNameLayer);
    // The front view looks back along z from 9.5 and the others look forward from negative z. The
    // close one stands at x = -2.48, in line with column 2: (2 - 6) * 0.62.
    for (const auto& [name, position, turn] : {std::tuple{"front", engine::Vector3(0, 1.3F, 9.5F), 180.0F},
                                               std::tuple{"back", engine::Vector3(0, 1.3F, -8.0F), 0.0F},
                                               std::tuple{"back_close", engine::Vector3(-2.48F, 1.3F, -2.2F), 0.0F}}) {
        camera->GetNode().SetPosition(position);
        camera->GetNode().SetEulerAngles({6, turn, 0});
        // The frames are run after the camera has moved, so that the capture shows the new view
        // and not the last one.
        support::StepFrames();
        const auto picture = engine::CaptureScreen();
        // Written before the check, so the picture is there to look at when the check fails.
        support::WritePicture(std::string("lineup_") + name, picture);
        // Players fill a good part of the picture: not the background colour.
        const auto background = support::CountPixels(picture, camera->background, 8);
        // At 1280 by 640 the background may cover fewer than 737280 of the 819200 pixels.
        EXPECT_LT(background, picture.Width() * picture.Height() * 9 / 10) << name;
    }
}

}  // namespace
}  // namespace Game
