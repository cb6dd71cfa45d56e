/*
 * Shows a football match in a scene built from blocks, with downloaded players and a downloaded
 * match stream. Open lays out the scene, hands each player to the builder and starts the stream's
 * download. From then on MatchDriver works frame by frame: it counts finished players, and once
 * all are accounted for it moves a clock that tells the shared loader which stamp to show. The
 * panel's buttons reach the driver through that loader's pause and end flags and through the time
 * scale. These outlast the screen, so Close has to put them back. PlayThrough presses the same
 * buttons to check the whole.
 */
#include "match_screen.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "boot/services/config/remote_cfg.h"
#include "boot/services/config/service_settings.h"
#include "engine/device/application.h"
#include "engine/loop/time.h"
#include "engine/loop/wait.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_renderer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"
#include "footballer.h"
#include "matchview/playback/ball_camera.h"
#include "matchview/playback/drey_animator.h"
#include "matchview/playback/g2_file_load.h"
#include "matchview/players/download_queue.h"
#include "matchview/players/lod1_materials.h"
#include "matchview/players/player_dl_res.h"
#include "matchview/players/player_dl_tools.h"
#include "matchview/players/player_shaders.h"
#include "matchview/players/section_parser.h"
#include "matchview/stadium/audience_merge.h"
#include "presentation/camera/camera_stack.h"
#include "runtime/errors.h"
#include "runtime/log.h"
#include "squad.h"

namespace Demo {
namespace {

using engine::Color;
using engine::Node;
using engine::Vector3;
using Game::DreyG2FileLoad;

// Half the pitch's extent along x, in the stream's units. The pitch is centred on the origin, so
// the touchlines lie at x = -120.05 and x = 120.05.
constexpr float kHalfWidth = 120.05F;

/// The half that the stream's last record of a half names: the first, unless it names the second as a whole number.
/// The stream comes from the server, so whatever else it holds there must not stop the caption.
int HalfOf(const nlohmann::json* record) {
    // The type is checked before the value is read, because get would throw on a string. A null
    // record, a missing key, "2" as text and 2.0 all give 1; the integer 2 alone gives 2.
    if (!record || !record->contains("half")) return 1;
    const auto& half = (*record)["half"];
    return half.is_number_integer() && half.get<std::int64_t>() == 2 ? 2 : 1;
}
constexpr float kHalfLength = 180.6F;
constexpr float kLine = 0.7F;
// The layers decide which camera draws what: the match camera's mask holds the world layer alone,
// the audience camera's the crowd layer alone, and the interface camera has all three taken out of
// its mask.
constexpr int kWorldLayer = 9;
constexpr int kCrowdLayer = 20;
constexpr int kNameLayer = 21;
/// The stream's time stamps count tenths of a second.
constexpr float kStampsPerSecond = 10;

// One mesh serves all blocks; it is made on the first call and kept until the program ends.
const std::shared_ptr<engine::Mesh>& CubeMesh() {
    static const auto cube = std::make_shared<engine::Mesh>(engine::shapes::Cube());
    return cube;
}

// The size becomes the node's scale, so anything parented to a block would be stretched with it.
// The position is relative to the parent.
engine::Ref<Node> Block(const std::string& name, engine::Ref<Node> parent, const Vector3& at, const Vector3& size,
                        const std::shared_ptr<engine::Material>& material) {
    const auto node = Node::Create(name, parent);
    node->SetLocalPlacement(at, {}, size);
    const auto renderer = node->AddComponent<engine::MeshRenderer>();
    renderer->mesh = CubeMesh();
    renderer->materials = {material};
    return node;
}

// Reaches the nodes that exist at the time of the call. Whatever is added later needs another
// call, which is why StartPlay repeats it.
void SetLayerBelow(Node& node, int layer) {
    node.ForEachNode([layer](Node& each) { each.SetLayer(layer); });
}

/// Grass in stripes, the lines of a pitch, and two goals.
void BuildPitch(engine::Ref<Node> world) {
    // The heights are stepped so that no two top faces share a plane: the surround ends at -0.1,
    // the stripes at 0 and the chalk at 0.05.
    Block("Surround", world, {0, -0.3F, 0}, {700, 0.4F, 900}, Paint({0.16F, 0.42F, 0.18F, 1}));
    const auto light = Paint({0.24F, 0.58F, 0.25F, 1});
    const auto dark = Paint({0.2F, 0.5F, 0.21F, 1});
    for (int stripe = 0; stripe < 12; ++stripe) {
        // Twelve stripes of 361.2 / 12 = 30.1 fill the length exactly. Their centres run from
        // -165.55 for stripe 0 to 165.55 for stripe 11.
        const float depth = 2 * kHalfLength / 12;
        Block("Stripe", world, {0, -0.05F, -kHalfLength + depth * (static_cast<float>(stripe) + 0.5F)},
              {2 * kHalfWidth + 12, 0.1F, depth}, stripe % 2 ? light : dark);
    }
    const auto chalk = Paint({0.95F, 0.95F, 0.95F, 1}, engine::shaders::kUnlit);
    const auto line = [&](float x, float z, float width, float length) {
        Block("Line", world, {x, 0.02F, z}, {width, 0.06F, length}, chalk);
    };
    line(-kHalfWidth, 0, kLine, 2 * kHalfLength);
    line(kHalfWidth, 0, kLine, 2 * kHalfLength);
    line(0, 0, 2 * kHalfWidth, kLine);
    for (const float end : {-1.0F, 1.0F}) {
        line(0, end * kHalfLength, 2 * kHalfWidth, kLine);
        // The penalty area and the goal area.
        for (const auto& [width, depth] : {std::pair{139.0F, 56.8F}, std::pair{63.0F, 18.9F}}) {
            // For the penalty area the side lines stand at x = -69.5 and 69.5, are centred 152.2
            // from the halfway line and end at 123.8, where the cross line closes the box.
            // Multiplying by end mirrors it to the other goal.
            line(-width / 2, end * (kHalfLength - depth / 2), kLine, depth);
            line(width / 2, end * (kHalfLength - depth / 2), kLine, depth);
            line(0, end * (kHalfLength - depth), width, kLine);
        }
        line(0, end * (kHalfLength - 37.8F), 1.5F, 1.5F);
    }
    for (int step = 0; step < 48; ++step) {
        // 48 dashes of 4.2 slightly overlap on a circle of radius 31.5, whose share for each is
        // about 4.12. A dash is long along z, so the extra 90 degrees lay it along the circle: at
        // angle 0 it sits at z = 31.5 and points along x.
        const float angle = static_cast<float>(step) * 2 * glm::pi<float>() / 48;
        const auto dash = Block("Circle", world, {31.5F * std::sin(angle), 0.02F, 31.5F * std::cos(angle)},
                                {kLine, 0.06F, 4.2F}, chalk);
        dash->SetLocalRotation(engine::Euler({0, glm::degrees(angle) + 90, 0}));
    }
    const auto post = Paint({1, 1, 1, 1});
    const auto net = Paint({0.85F, 0.85F, 0.9F, 1});
    for (const float end : {-1.0F, 1.0F}) {
        // The goal's parts meet at their edges: the bar's 25.8 is the 25.2 between the posts'
        // centres plus one post's thickness, and the top net runs from the posts at 181.0 to the
        // back net at 187.6.
        const float z = end * (kHalfLength + 0.4F);
        Block("Post", world, {-12.6F, 4.2F, z}, {0.6F, 8.4F, 0.6F}, post);
        Block("Post", world, {12.6F, 4.2F, z}, {0.6F, 8.4F, 0.6F}, post);
        Block("Bar", world, {0, 8.4F, z}, {25.8F, 0.6F, 0.6F}, post);
        Block("Net", world, {0, 4.2F, end * (kHalfLength + 7)}, {25.2F, 8.4F, 0.2F}, net);
        Block("Net", world, {0, 8.4F, end * (kHalfLength + 3.7F)}, {25.2F, 0.2F, 6.6F}, net);
    }
}

/// Bounces a spectator of the audience camera's grid.
class Cheer : public engine::Component {
public:
    // Added to the sine's argument, in radians, to put spectators out of step with one another.
    float phase = 0;
    // The resting height in the rig's space. It has to match the row's height, since each frame
    // sets the height anew from it and overwrites what was there.
    float base = 0;

private:
    void OnFrame() override {
        auto at = GetNode().LocalPosition();
        // Taking the absolute value turns the wave into hops between base and base + 0.35, never
        // below it. Starting from base and not from the current height keeps the hops from adding
        // up.
        at.y = base + 0.35F * std::abs(std::sin(engine::Time::Now() * 5 + phase));
        GetNode().SetLocalPosition(at);
    }
};

/// 64 spectators in a grid of 16 by 4 cells, far below the pitch, which an audience camera draws into its picture.
engine::Ref<engine::Camera> BuildAudience(engine::Ref<Node> world) {
    const auto rig = Node::Create("AudienceRig", world);
    rig->SetLocalPosition({0, -600, 0});
    const Color shirts[] = {{0.85F, 0.12F, 0.12F, 1}, {0.95F, 0.85F, 0.15F, 1}, {0.9F, 0.9F, 0.9F, 1},
                            {0.15F, 0.25F, 0.75F, 1}, {0.2F, 0.2F, 0.2F, 1},    {0.6F, 0.1F, 0.1F, 1}};
    const Color skins[] = {{0.93F, 0.76F, 0.62F, 1}, {0.72F, 0.52F, 0.38F, 1}, {0.45F, 0.3F, 0.2F, 1}};
    for (int cell = 0; cell < 64; ++cell) {
        const auto fan = Node::Create(fmt::format("{:02}_fan", cell), rig);
        // Cells are numbered along the row, 16 to a row: cell 35 is row 2, column 3, and stands at
        // x = -9 with its base at 0.2.
        const int row = cell / 16;
        const float base = static_cast<float>(row) * 2 - 3.8F;
        fan->SetLocalPosition({static_cast<float>(cell % 16) * 2 - 15, base, 0});
        const auto cheer = fan->AddComponent<Cheer>();
        // Multiplying by 37 before the remainder sets neighbours apart: cells 0 to 3 get the
        // phases 0, 4, 8 and 1.
        cheer->phase = static_cast<float>(cell * 37 % 11);
        cheer->base = base;
        const auto shirt = Paint(shirts[cell * 7 % 6], engine::shaders::kUnlit);
        Block("Body", fan, {0, 0.55F, 0}, {1.1F, 1.1F, 0.6F}, shirt);
        Block("Head", fan, {0, 1.4F, 0}, {0.6F, 0.6F, 0.6F}, Paint(skins[cell % 3], engine::shaders::kUnlit));
        if (cell % 5 == 0) Block("Arms", fan, {0, 1.5F, 0}, {1.6F, 0.3F, 0.3F}, shirt);
    }
    const auto camera = Node::Create("AudienceCamera", rig)->AddComponent<engine::Camera>();
    camera->GetNode().SetLocalPosition({0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = 4;
    camera->cullingMask = 1 << kCrowdLayer;
    camera->background = {0.42F, 0.42F, 0.46F, 1};
    // The grid covers 32 by 8 units, the same 4 to 1 shape as the picture, which leaves 32 by 32
    // pixels for each cell.
    camera->targetTexture = std::make_shared<engine::RenderTexture>(
        engine::RenderTextureSpec{.width = 512, .height = 128, .depthBits = 24});
    // Comes last, when the fans and their blocks exist; the audience camera draws nothing that is
    // off this layer.
    SetLayerBelow(*rig, kCrowdLayer);
    return camera;
}

/// A stand of rising rows, each spectator a cell of the audience's picture, merged into one mesh.
void BuildStand(engine::Ref<Node> stands, const engine::Ref<engine::Camera>& audience, const std::string& name,
                const Vector3& at, float turn, float length, std::uint32_t seed) {
    const auto stand = Node::Create(name, stands);
    stand->SetLocalPlacement(at, engine::Euler({0, turn, 0}), Vector3(1));
    // The stand's +z leads away from the pitch; its rows rise that way.
    constexpr int kRows = 14;
    // A linear congruential generator on unsigned 32-bit numbers, where overflow wraps by
    // definition. The same seed gives the same crowd each time.
    std::uint32_t state = seed;
    // Seats are 2.7 apart and a remainder is dropped: a length of 401.2 gives 148 seats to a row.
    const int perRow = static_cast<int>(length / 2.7F);
    for (int row = 0; row < kRows; ++row) {
        for (int seat = 0; seat < perRow; ++seat) {
            state = state * 1664525U + 1013904223U;
            // The top four bits are zero for about one value in 16, and that seat stays empty. The
            // generator has already moved on, so the gap does not shift the choices after it.
            if ((state >> 28) == 0) continue;
            // The name begins with a cell number from 00 to 63, the numbering that BuildAudience
            // gives its fans. It comes from lower bits than those that decide the gaps.
            const auto fan = Node::Create(fmt::format("{:02}_seat", (state >> 16) % 64), stand);
            fan->SetLocalPosition({static_cast<float>(seat) * 2.7F - length / 2, static_cast<float>(row) * 2.2F,
                                   static_cast<float>(row) * 3.2F});
            fan->AddComponent<engine::SpriteRenderer>();
        }
    }
    const auto merge = stand->AddComponent<Game::DreyAudienceAutoMerge>();
    merge->audienceCamera = audience;
    merge->texWidth = 2.4F;
    merge->texHeight = 2.8F;
    merge->meshMaterial = engine::Material::Of(engine::shaders::kUnlit);
}

}  // namespace

/// Builds the players as they are downloaded, then plays the match at the clock, and shows the score.
class MatchDriver : public engine::Component {
public:
    engine::Ref<Node> ball;
    engine::Ref<Game::DreyBallCamera> filming;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> caption;
    engine::Ref<Node> world;
    engine::Ref<Node> audience;
    std::vector<std::pair<std::int32_t, engine::Ref<Node>>> models;
    // Keyed by show id. While it is empty, play has not begun: OnFrame takes that as the sign to
    // call StartPlay.
    Game::ShowAnimators animators;
    int built = 0;
    // The match time in the stream's stamps, kept as a fraction so that short frames add up.
    float clock = 1;
    bool jump = true;

    // Counts finished makes, not successful ones, so a player that failed does not hold up the
    // match. ExpectPlayersBuilt looks at the result itself.
    [[nodiscard]] bool Ready() const { return built >= static_cast<int>(models.size()); }

private:
    void OnFrame() override {
        // Several players may finish between two frames, so the loop takes ids until a negative
        // one says that none is waiting.
        for (auto id = Game::DreyPlayerDLRes::GetDealFinishPlayerId(true); id >= 0;
             id = Game::DreyPlayerDLRes::GetDealFinishPlayerId(true)) {
            ++built;
        }
        if (!Ready()) {
            if (caption) caption->SetText(fmt::format("Building the players: {} of {}", built, models.size()));
            return;
        }
        if (animators.empty()) StartPlay();
        auto& loader = DreyG2FileLoad::Instance();
        // The end is tested before the pause, so a match that is ended while paused shows "Full
        // time". Both branches return before the clock moves, and play resumes from the same
        // stamp.
        if (loader.IsEndPlay) {
            if (caption) caption->SetText("Full time");
            return;
        }
        if (loader.IsPausePlay) {
            if (caption) caption->SetText("Paused");
            return;
        }
        // A frame of 0.016 seconds adds 0.16, so the whole stamp passed below stays the same for
        // about six frames. The jump flag is used up by the first call, whatever that call
        // returns.
        clock += engine::Time::Delta() * kStampsPerSecond;
        if (loader.OnDealSimMatch(static_cast<std::int32_t>(clock), ball, animators, true,
                                  std::exchange(jump, false))) {
            ShowScore(loader);
        }
    }

    void StartPlay() {
        // The squad's show ids are those that the stream's frames name.
        for (const auto& [showId, model] : models) {
            if (!model) continue;
            // The models are in metres, the pitch in the stream's units.
            model->SetLocalScale(Vector3(1 / DreyG2FileLoad::PositionScale));
            animators[showId] = model->GetOrAddComponent<Game::DreyAnimator>();
        }
        if (filming) filming->IsBeginPlay = true;
        // What the builder and the stands added since has to be on the match's layer too.
        if (world) SetLayerBelow(*world, kWorldLayer);
        if (audience) SetLayerBelow(*audience, kCrowdLayer);
    }

    void ShowScore(const DreyG2FileLoad& loader) {
        std::int32_t home = 0;
        std::int32_t away = 0;
        loader.GetMatchNowTimeScore(home, away);
        if (score) score->SetText(fmt::format("Reds  {}  :  {}  Yellows", home, away));
        if (!caption) return;
        const auto shown = loader.LastShowFileTimeStamp();
        const int halfNumber = HalfOf(loader.GetNowTimeHalfJson(-1));
        // The clock restarts for the second half, which begins 40 seconds into the stream: stamp
        // 537 is second 53, less 40, and shows as 00:13. The integer division drops the tenths.
        const int second = shown / static_cast<int>(kStampsPerSecond) - (halfNumber - 1) * 40;
        std::string text =
            fmt::format("{} half  {:02}:{:02}", halfNumber == 1 ? "First" : "Second", second / 60, second % 60);
        if (loader.GetGoalEventJson()) text += "   GOAL!";
        if (!loader.IsFileLoadFinish()) text += "   (downloading)";
        caption->SetText(text);
    }
};

namespace {

/// Whether the builder gave the model a body: it reports every make as finished, a failed one too.
bool HasBody(const engine::Ref<Node>& model) {
    // Looks for a skinned renderer at or below the model, so it tells something only as long as
    // the bare skeleton from Open brings none.
    return model && model->GetComponentInChildren<engine::SkinnedRenderer>() != nullptr;
}

/// Fails unless every player has a body, and names the likeliest cause when none has.
void ExpectPlayersBuilt(const MatchDriver& driver) {
    const auto bodies = std::ranges::count_if(driver.models, [](const auto& entry) { return HasBody(entry.second); });
    if (bodies == static_cast<std::ptrdiff_t>(driver.models.size())) return;
    std::string message = fmt::format("Only {} of the {} players were built", bodies, driver.models.size());
    // The hint depends on the key being empty and not on the count, so it can also appear when
    // some of the players were built.
    if (Game::Settings().sectionKey.empty()) {
        message +=
            ": ZORN_SECTION_KEY is not set, and the players' section files cannot be read without the key that "
            "their content was made with";
    }
    throw runtime::InvalidOperationError(message + ".");
}

}  // namespace

// Runs through without waiting: downloads and player making are only started here, and MatchDriver
// picks up their results in later frames. The panel comes last because its labels are stored in
// mDriver.
void MatchScreen::Open(engine::Node& root) {
    mWorld = Node::Create("Match");
    const auto sun = Node::Create("Sun", mWorld);
    sun->SetLocalEulerAngles({55, 70, 0});
    sun->AddComponent<engine::Light>()->intensity = 0.9F;

    const auto view = Node::Create("MatchCamera", mWorld);
    const auto camera = view->AddComponent<engine::Camera>();
    camera->order = -1;
    camera->farClip = 3000;
    camera->fieldOfView = 26;
    camera->background = {0.45F, 0.62F, 0.85F, 1};
    camera->cullingMask = 1 << kWorldLayer;
    view->SetPosition({-166.6F, 76, -3.7F});
    view->SetEulerAngles({25, 90, 0});
    view->AddComponent<Game::CameraStackMono>();
    // The interface camera draws only the interface, over the match.
    mInterfaceCamera = engine::Camera::Main();
    if (mInterfaceCamera) {
        // Without clearing, the interface camera leaves the match's picture standing beneath the
        // widgets. Its mask is saved before the three layers are removed, so that Close can
        // restore it.
        mInterfaceCamera->clearsColor = false;
        mInterfaceMask = mInterfaceCamera->cullingMask;
        mInterfaceCamera->cullingMask &= ~((1 << kWorldLayer) | (1 << kCrowdLayer) | (1 << kNameLayer));
    }

    BuildPitch(mWorld);
    const auto audience = BuildAudience(mWorld);
    const auto stands = Node::Create("Stands", mWorld);
    // The turn points each stand's +z away from the pitch: 90 degrees towards +x, 0 towards +z,
    // 180 towards -z. The side at -x has no stand, as the match camera looks in from there.
    BuildStand(stands, audience, "Far", {kHalfWidth + 22, 0, 0}, 90, 2 * kHalfLength + 40, 11);
    BuildStand(stands, audience, "North", {0, 0, kHalfLength + 26}, 0, 2 * kHalfWidth + 20, 23);
    BuildStand(stands, audience, "South", {0, 0, -kHalfLength - 26}, 180, 2 * kHalfWidth + 20, 37);

    // The players, built from the model server with the package's defaults.
    const auto* endpoints = Game::RemoteCfg::Current();
    // Without a remote configuration the base is empty, and the model and match addresses consist
    // of their paths alone.
    const std::string base = endpoints ? endpoints->AssetsCDN : "";
    const auto data = std::filesystem::path(engine::Application().persistentDataPath);
    Game::DreyJsonParse::InitFileParseData();
    Game::DreyPlayerLod1MatData::InitBaseData();
    Game::RegisterPlayerShaders();
    Game::DreyG2Datas::InitJointNameInfo();
    Game::DreyPlayerDLTools::ModelBaseUrl = base + "/Models";
    Game::DreyPlayerDLRes::ModelBaseSavePath = (data / "Models").string();
    Game::DreyPlayerNetDLMgr::Instance().StartOnceHandler();
    // The name cells are kept apart from mWorld, so the layer calls on the world leave them alone,
    // and Close destroys them separately.
    mNameCells = ZornSample::BuildNameCells(kNameLayer);
    SetLayerBelow(*mNameCells, kNameLayer);

    const auto driver = mWorld->AddComponent<MatchDriver>();
    mDriver = driver;
    for (const auto& player : ZornSample::MakeSquad(1)) {
        const auto model = Node::Create("Player" + std::to_string(player.showId), mWorld);
        ZornSample::Footballer::BuildSkeleton(*model);
        Game::DreyPlayerDLRes::AddModelBaseDefault(model);
        Game::DreyPlayerDLRes::BeginMakePlayer(player.showId, model, player.look);
        // Ready compares its count with the size of this list, so each player handed to
        // BeginMakePlayer needs its entry here.
        driver->models.emplace_back(player.showId, model);
    }

    const auto ball = Node::Create("Ball", mWorld);
    ball->SetLocalScale(Vector3(1.3F));
    const auto sphere = ball->AddComponent<engine::MeshRenderer>();
    sphere->mesh = std::make_shared<engine::Mesh>(engine::shapes::Sphere(16));
    sphere->materials = {Paint({1, 1, 1, 1})};
    driver->ball = ball;
    driver->filming = ball->AddComponent<Game::DreyBallCamera>();

    auto& loader = DreyG2FileLoad::Instance();
    // The loader is shared between matches. An end flag left over from the last one would make the
    // driver show "Full time" as soon as the players were ready.
    loader.IsEndPlay = false;
    loader.IsPausePlay = false;
    driver->world = mWorld;
    driver->audience = audience->GetNode().Parent();
    // World first, then audience: the rig lies below mWorld, and in the reverse order the
    // spectators would end up on the world's layer, where the audience camera does not see them.
    SetLayerBelow(*mWorld, kWorldLayer);
    SetLayerBelow(*driver->audience, kCrowdLayer);
    loader.OnStartDownload(base + "/Match/match.bin", (data / "Match" / "match.bin").string(),
                           [] { runtime::LogError("The match did not download."); });
    BuildPanel(root);
}

void MatchScreen::BuildPanel(engine::Node& root) {
    // Labels reuse the back button's layout with the button disabled, so that they show text but
    // take no clicks. They hang from the top centre, where a negative y leads down.
    const auto label = [&](const std::string& name, float y, int size) {
        const auto node = Build("UI/Back", root);
        node->SetName(name);
        node->GetComponent<engine::UiRect>()->SetAnchors({0.5F, 1}, {0.5F, 1});
        node->GetComponent<engine::UiRect>()->SetSizeDelta({760, static_cast<float>(size) * 1.8F});
        node->GetComponent<engine::UiRect>()->SetAnchoredPosition({0, y});
        node->GetComponent<engine::Button>()->SetEnabled(false);
        const auto text = node->GetComponentInChildren<engine::Text>();
        text->SetFontSize(size);
        text->SetText("");
        return text;
    };
    mDriver->score = label("Score", -40, 34);
    mDriver->caption = label("Caption", -100, 22);

    const auto controls = Node::Create("Controls", &root);
    const auto panel = controls->AddComponent<Game::DreyControlMono>();
    // The text is also the node's name, by which PlayThrough finds the button; the two have to
    // change together.
    const std::pair<const char*, void (Game::DreyControlMono::*)()> buttons[] = {
        {"Pause", &Game::DreyControlMono::OnClickPause},
        {"Slow", &Game::DreyControlMono::OnClickSetTimeScaleLow},
        {"Normal", &Game::DreyControlMono::OnClickSetTimeScaleNor},
        {"End", &Game::DreyControlMono::OnClickBack}};
    // Four buttons 180 apart, at -270, -90, 90 and 270, are centred on the screen.
    float x = -270;
    for (const auto& [name, handler] : buttons) {
        const auto button = Build("UI/Back", root);
        button->SetName(name);
        const auto rect = button->GetComponent<engine::UiRect>();
        rect->SetAnchors({0.5F, 0}, {0.5F, 0});
        rect->SetAnchoredPosition({x, 48});
        x += 180;
        button->GetComponentInChildren<engine::Text>()->SetText(name);
        // The delegate holds a plain pointer to the panel, so the panel must live as long as the
        // buttons can be clicked. Its node and theirs share the same root.
        button->GetComponent<engine::Button>()->onClick += runtime::Delegate<void()>(panel.Get(), handler);
        mButtons.push_back(button);
    }
}

void MatchScreen::Close() {
    auto& loader = DreyG2FileLoad::Instance();
    // Loading and parsing are ended before the ball and the players that the loader moves are
    // destroyed further down.
    loader.OnEndLoadAndParse();
    loader.IsEndPlay = false;
    loader.IsPausePlay = false;
    Game::DreyPlayerDLRes::ClearMakeData();
    // The queue keeps its finished transfers to serve repeated requests during a match; a new match starts afresh.
    Game::DreyPlayerNetDLMgr::Instance().StopOnceHandler();
    // The time scale holds for the whole program; after "Slow" the menu and the next screen would
    // otherwise run at a tenth of the speed.
    engine::Time::SetScale(1);
    if (mWorld) engine::DestroyNow(mWorld);
    if (mNameCells) engine::DestroyNow(mNameCells);
    // The camera belongs to the program and not to this screen. It is set only in Open, together
    // with the saved mask, so a mask is there whenever the camera is.
    if (mInterfaceCamera) {
        mInterfaceCamera->clearsColor = true;
        mInterfaceCamera->cullingMask = mInterfaceMask;
    }
}

// A step that fails throws, which GameStart::PlayThenQuit turns into exit code 1. The steps build
// on each other: each starts from the state that the one before left.
runtime::Task<> MatchScreen::PlayThrough() {
    auto& loader = DreyG2FileLoad::Instance();
    const auto driver = mDriver;
    co_await Expect([driver] { return driver && driver->Ready(); }, "Building the 25 players", 120);
    // Needed after the wait, since Ready is also true when makes have failed.
    ExpectPlayersBuilt(*driver);
    co_await Expect([&loader] { return loader.LastShowFileTimeStamp() > 20; }, "The kick-off", 30);

    const auto button = [this](const std::string& name) -> engine::Node& {
        for (const auto& node : mButtons) {
            if (node && node->Name() == name) return *node;
        }
        throw runtime::InvalidOperationError("The panel has no " + name + " button.");
    };

    // Pause holds the picture; a second press goes on.
    co_await ClickOn(button("Pause"));
    if (!loader.IsPausePlay) throw runtime::InvalidOperationError("Pause did not pause.");
    const auto held = loader.LastShowFileTimeStamp();
    // At 60 frames a second ten frames are about 1.7 stamps, enough for a match that ran on to
    // show a later one.
    for (int frame = 0; frame < 10; ++frame) co_await engine::NextFrame();
    if (loader.LastShowFileTimeStamp() != held) throw runtime::InvalidOperationError("The match went on while paused.");
    co_await ClickOn(button("Pause"));

    // Slow motion shows fewer frames a second, and normal speed brings them back.
    co_await ClickOn(button("Slow"));
    // An exact comparison of floats, which holds as long as the button sets the very same 0.1F.
    if (engine::Time::Scale() != 0.1F) throw runtime::InvalidOperationError("Slow did not slow the game.");
    co_await ClickOn(button("Normal"));
    if (engine::Time::Scale() != 1) throw runtime::InvalidOperationError("Normal did not restore the speed.");

    // The first goal comes at eight seconds; the score shows it.
    co_await Expect(
        [&loader] {
            std::int32_t home = 0;
            std::int32_t away = 0;
            loader.GetMatchNowTimeScore(home, away);
            return home == 1 && away == 0 && loader.GetGoalEventJson() != nullptr;
        },
        "The first goal", 30);
    // Play on past the kick-off that follows, then end.
    const auto goal = loader.LastShowFileTimeStamp();
    // 60 stamps are six seconds at normal speed, well within the limit of 30. The stream has to
    // run on at least that long after the goal.
    co_await Expect([&loader, goal] { return loader.LastShowFileTimeStamp() > goal + 60; }, "The play after the goal",
                    30);
    co_await ClickOn(button("End"));
    if (!loader.IsEndPlay) throw runtime::InvalidOperationError("End did not end the match.");
    co_await engine::NextFrame();
}

}  // namespace Demo
