/*
 * Runs the player download tools against a loopback server and a fake asset package, checking
 * which files are asked for and when a pass counts as finished. The fixture's callbacks append a
 * Piece per answer, with what NotHaveDownload() says at that moment, so tests can assert on order
 * as well as on results. Most tests start a pass with ClearAllDl(), call DownloadModelFile or
 * DownloadResFile, and then step frames for answers that come later. The last test needs neither
 * server nor package: it checks how listed section names turn into fetched ones.
 */
#include <gmock/gmock.h>

#include "model_files.h"
#include "player_store.h"
#include "support/frames.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace Game {
namespace {

using support::LoopbackServer;
using testing::ElementsAre;

/// One callback as the job saw it, with whether anything was still outstanding then.
struct Piece {
    bool isSuccess;
    // A section's name or "listing", followed by the type names if a listing came along; for
    // textures, the texture's name or "none".
    std::string what;
    bool nothingLeft;
};

struct DlToolsTest : testing::Test {
    // Members are built before this body runs, so the server can already give its URL.
    // ModelBaseUrl is static and keeps its value between tests, which is why each test points it
    // at its own server before any download.
    DlToolsTest() {
        PrepareTheViewer();
        DreyPlayerDLTools::ModelBaseUrl = server.Url("");
        DreyPlayerNetDLMgr::Instance().StartOnceHandler();
    }
    // The queue is reached through Instance() and outlives the fixture, so its handler is stopped
    // here to pair with the start in the constructor.
    ~DlToolsTest() override { DreyPlayerNetDLMgr::Instance().StopOnceHandler(); }

    /// Puts a directory on the server.
    void Serve(const ZornSample::ModelDirectory& directory) {
        // Repeated calls write into the same folder, so a test can serve several directories side
        // by side from one root.
        ZornSample::WriteDirectory(serverFolder.Path(), directory);
        server.ServeFolder("/", serverFolder.Path());
    }

    // An answer without a section is recorded as the listing's own. The tools are asked from
    // inside the callback, so nothingLeft shows the count during the delivery, not after the
    // download call has returned.
    ModelInfoCallBack Model() {
        return [this](bool isSuccess, const SectionPointer& allType, const std::optional<NamedSection>& section, bool) {
            std::string what = section ? section->name : "listing";
            if (allType) {
                for (const auto& entry : allType->Records<AllTypeJsonData>()) what += " " + entry.type_name;
            }
            pieces.push_back({isSuccess, what, tools.NotHaveDownload()});
        };
    }

    ResInfoCallBack Textures() {
        return [this](bool isSuccess, const std::optional<NamedTexture>& texture, bool) {
            pieces.push_back({isSuccess, texture ? texture->name : "none", tools.NotHaveDownload()});
        };
    }

    // Gives the flags in the order of arrival. A pass that ends once shows false for each answer
    // but the last.
    [[nodiscard]] std::vector<bool> NothingLeft() const {
        std::vector<bool> flags;
        for (const auto& piece : pieces) flags.push_back(piece.nothingLeft);
        return flags;
    }

    support::TemporaryFolder serverFolder;
    support::TemporaryFolder cache;
    LoopbackServer server;
    std::shared_ptr<testing_support::FakeAssets> assets = testing_support::FakeAssets::Install();
    // Scrambles under kTestSectionKey; the constructor calls UseTestSectionKey() before any of
    // these files is read.
    ZornSample::ModelWriter writer{kTestSectionKey};
    std::shared_ptr<DreyPlayerDLTools> shared = std::make_shared<DreyPlayerDLTools>(3);
    // Refers into the object that shared owns, so a test that resets shared must not use tools
    // afterwards.
    DreyPlayerDLTools& tools = *shared;
    std::vector<Piece> pieces;
};

// Builds a directory whose listing names the given sections under keys 0, 1, 2 and so on. The
// files beside it are the same whatever is listed: index_buffer_0, vertex_format and simple_mesh.
// Any other listed name therefore has no file on the server.
ZornSample::ModelDirectory Listed(const ZornSample::ModelWriter& writer, const std::string& name,
                                  const std::vector<std::string>& sections) {
    std::vector<std::pair<std::int32_t, AllTypeJsonData>> listing;
    for (const auto& section : sections)
        listing.emplace_back(static_cast<int>(listing.size()), AllTypeJsonData{.type_name = section});
    ZornSample::ModelDirectory directory{name, {{"all_type_info.bytes", writer.Scramble(SectionFile(listing))}}};
    const std::vector<std::pair<std::int32_t, IndexBufferJsonData>> indices = {{0, {0}}, {1, {1}}, {2, {2}}};
    for (const auto file : {"index_buffer_0", "vertex_format"})
        directory.files.emplace_back(std::string(file) + ".bytes", writer.Scramble(SectionFile(indices)));
    directory.files.emplace_back("simple_mesh.bytes",
                                 writer.Scramble(SectionFile<SimpleMeshJsonData>({{0, SimpleMeshJsonData{}}})));
    return directory;
}

// Of the four listed names, index_buffer_0 and simple_mesh are needed, while vertex_format and
// texture are not. One listing and two sections make the three pieces waited for.
TEST_F(DlToolsTest, FetchesTheNeededSectionsAndCountsTheListingUntilItsOwnCallback) {
    Serve(Listed(writer, "mesh.mdq", {"index_buffer_0", "vertex_format_1", "texture_batch", "simple_mesh_2"}));
    tools.ClearAllDl();
    tools.DownloadModelFile("/mesh.mdq", (cache / "mesh.mdq").string(), Model(), false, true, false, true);
    ASSERT_TRUE(support::RunUntil([&] { return pieces.size() == 3; }));
    // The listing reports once its sections are asked for, with the names they are fetched under.
    EXPECT_EQ(pieces.front().what, "listing index_buffer_0 vertex_format texture simple_mesh");
    // The listing comes first with two sections outstanding, the next answer leaves one, and the
    // last leaves none.
    EXPECT_THAT(NothingLeft(), ElementsAre(false, false, true));
    EXPECT_TRUE(std::ranges::all_of(pieces, [](const Piece& piece) { return piece.isSuccess; }));
    EXPECT_TRUE(server.Requests("/mesh.mdq/vertex_format.bytes").empty());
    EXPECT_EQ(server.Requests("/mesh.mdq/simple_mesh.bytes").size(), 1U);

    // Once the queue holds the files, a new pass is answered inside the call, and still ends once, with the listing.
    support::StepFrames(3);
    pieces.clear();
    tools.ClearAllDl();
    tools.DownloadModelFile("/mesh.mdq", (cache / "mesh.mdq").string(), Model(), false, true, false, true);
    // No frame is stepped between the call and this check. The sections now answer before the
    // listing does, yet they still see false, because the listing stays counted until its own
    // callback. Without that, the count would reach zero early and the pass would seem to end more
    // than once.
    EXPECT_THAT(NothingLeft(), ElementsAre(false, false, true));
    EXPECT_THAT(pieces.back().what, testing::StartsWith("listing"));
    // The count covers both passes, so one request means that the second pass did not go back to
    // the server for the listing.
    EXPECT_EQ(server.Requests("/mesh.mdq/all_type_info.bytes").size(), 1U);
}

TEST_F(DlToolsTest, DropsWhatAnEarlierPassStillDelivers) {
    Serve(Listed(writer, "mesh.mdq", {"index_buffer_0"}));
    tools.ClearAllDl();
    tools.DownloadModelFile("/mesh.mdq", (cache / "mesh.mdq").string(), Model(), false, true, false, true);
    // Just the listing is outstanding: its sections cannot be counted before it has been read.
    EXPECT_EQ(tools.DownloadCount(), 1);
    tools.ClearAllDl();
    EXPECT_TRUE(tools.NotHaveDownload());
    // Gives the cancelled pass twenty frames in which a stray answer could still turn up in
    // pieces.
    support::StepFrames(20);
    EXPECT_TRUE(pieces.empty());

    // Nor does anything reach tools that their job has let go of.
    server.Serve("/late.mdq/all_type_info.bytes", support::Reply{.body = "x", .held = true});
    tools.DownloadModelFile("/late.mdq", (cache / "late.mdq").string(), Model(), false, true, false, true);
    support::StepFrames(3);
    shared.reset();
    server.Release();
    support::StepFrames(20);
    EXPECT_TRUE(pieces.empty());
}

// Listed names and table entries become parts of URLs and of save paths, so a name with parent
// steps or a zero byte has to end in a failed answer and not in a request or a file.
TEST_F(DlToolsTest, FetchesNothingThatWouldLeaveTheDirectory) {
    Serve(Listed(writer, "mesh.mdq", {"index_buffer/../../../escape"}));
    // The length 8 is given because a string built from the literal alone would end at the zero
    // byte, as "bad".
    std::vector<std::pair<std::int32_t, StringTableJsonData>> table = {{0, {.res_name = "../../../stolen"}},
                                                                       {1, {.res_name = std::string("bad\0name", 8)}}};
    Serve(
        {"tex.mdq",
         {{"all_type_info.bytes", writer.Scramble(SectionFile<AllTypeJsonData>({{0, {.type_name = "string_table"}}}))},
          {"string_table.bytes", writer.Scramble(SectionFile(table))}}});
    tools.ClearAllDl();
    tools.DownloadModelFile("/mesh.mdq", (cache / "mesh.mdq").string(), Model(), false, true, false, true);
    tools.DownloadResFile("/tex.mdq", (cache / "tex.mdq").string(), Textures(), false, true, false, true);
    ASSERT_TRUE(support::RunUntil([&] { return tools.NotHaveDownload() && pieces.size() >= 4; }));
    support::StepFrames(5);
    for (const auto& piece : pieces) {
        // A listing may itself be read successfully although the names in it are refused, so just
        // the answers for sections and textures must fail.
        if (piece.what.starts_with("listing")) continue;
        EXPECT_FALSE(piece.isSuccess) << piece.what;
    }
    for (const auto& request : server.Requests()) EXPECT_THAT(request.path, testing::Not(testing::HasSubstr("..")));
    // Joined under cache/tex.mdq/images, the three parent steps of "../../../stolen" would climb
    // past images, tex.mdq and the cache folder, and the image would land beside the cache.
    EXPECT_FALSE(std::filesystem::exists(cache.Path().parent_path() / "stolen.tga"));
}

// Two images are listed. With both missing, the job hears a single failure named "none"; with
// body_cm present, it hears a single success, and the missing hand_cm adds no callback of its own.
TEST_F(DlToolsTest, HearsOnceFromAPackagedDirectoryWhoseImagesAreAllMissing) {
    const auto directory =
        writer.TextureDirectory("skin.mdq", {{"body_cm", engine::Bitmap(2, 2)}, {"hand_cm", engine::Bitmap(2, 2)}});
    for (const bool withOneImage : {false, true}) {
        SCOPED_TRACE(withOneImage);
        // A fresh package for each round, so nothing added in one round is found in the next.
        assets = testing_support::FakeAssets::Install();
        for (const auto& [path, bytes] : directory.files) {
            if (path.starts_with("images/") && (!withOneImage || path != "images/body_cm.tga")) continue;
            // Packaged assets go by their path without the extension: "images/body_cm.tga" is
            // added as BASE_RES_PATH followed by "/skin.mdq/images/body_cm".
            const auto name = std::string(DreyPlayerDLTools::BASE_RES_PATH) + "/skin.mdq/" +
                              std::filesystem::path(path).replace_extension().generic_string();
            assets->Add(name, std::make_shared<engine::TextAsset>(name, bytes));
        }
        pieces.clear();
        tools.ClearAllDl();
        // The last argument, which the next test calls isAsyncLoad, is false here. The answer is
        // therefore expected inside the call, without stepping a frame.
        tools.DownloadResFile("/skin.mdq", "unused", Textures(), false, true, true, false);
        ASSERT_EQ(pieces.size(), 1U);
        EXPECT_EQ(pieces[0].isSuccess, withOneImage);
        EXPECT_EQ(pieces[0].what, withOneImage ? "body_cm" : "none");
        EXPECT_TRUE(pieces[0].nothingLeft);
    }
}

TEST_F(DlToolsTest, AsksThePackageOnceAPassForAFileThatItFoundMissing) {
    const std::string listing = std::string(DreyPlayerDLTools::BASE_RES_PATH) + "/kit.mdq/all_type_info";
    // Reads the assets member at each call, so it counts the loads of the package installed for
    // the current round.
    const auto asked = [&] { return std::ranges::count(assets->loads, listing); };
    for (const bool isAsyncLoad : {false, true}) {
        SCOPED_TRACE(isAsyncLoad);
        assets = testing_support::FakeAssets::Install();
        pieces.clear();
        tools.ClearAllDl();
        // The kit's keys share its directory, and its model and texture listings are one file.
        for (int key = 0; key < 3; ++key) {
            tools.DownloadResFile("/kit.mdq", "unused", Textures(), false, true, true, isAsyncLoad);
            support::StepFrames(2);
        }
        tools.DownloadModelFile("/kit.mdq", "unused", Model(), false, true, true, isAsyncLoad);
        support::StepFrames(2);
        // Three texture calls and one model call ask for the same missing listing, yet the package
        // sees one load. Each of the four callers still gets its own answer.
        EXPECT_EQ(asked(), 1);
        ASSERT_EQ(pieces.size(), 4U);
        EXPECT_TRUE(std::ranges::none_of(pieces | std::views::take(3), &Piece::isSuccess));
        EXPECT_TRUE(tools.NotHaveDownload());

        // A new pass looks again: the package may have changed since.
        tools.ClearAllDl();
        tools.DownloadResFile("/kit.mdq", "unused", Textures(), false, true, true, isAsyncLoad);
        support::StepFrames(2);
        // The package was not replaced between the passes, so the total is 2: one load for each
        // pass.
        EXPECT_EQ(asked(), 2);
    }
}

// NeedDownloadFiles is given the fetched name, not the listed one. The number at the end is
// dropped for vertex_format_1 and simple_mesh_2 but kept for index_buffer_0, while bone_remap_0
// gains a second one.
TEST(PlayerSections, AreFetchedUnderTheirNormalName) {
    const struct {
        const char* listed;
        const char* fetched;
        bool needed;
    } cases[] = {
        {"bone_remap_0", "bone_remap_0_1", false},   {"texture_batch_2", "texture", false},
        {"vertex_format_1", "vertex_format", false}, {"simple_mesh_2", "simple_mesh", true},
        {"index_buffer_0", "index_buffer_0", true},  {"string_table", "string_table", true},
    };
    for (const auto& [listed, fetched, needed] : cases) {
        SCOPED_TRACE(listed);
        const auto name = DreyPlayerDLTools::GetDownLoadOtherJsonName(listed);
        EXPECT_EQ(name, fetched);
        EXPECT_EQ(DreyPlayerDLTools::NeedDownloadFiles(name), needed);
    }
}

}  // namespace
}  // namespace Game
