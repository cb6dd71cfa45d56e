/*
 * Writes a small package of generated pictures, an atlas and a material into the scratch folder,
 * once per process. The folder lasts until exit, so the files serve each later input.
 */
#include "support/shipped_assets.h"

#include <string>

#include "engine/device/application.h"
#include "engine/render/bitmap.h"
#include "runtime/files.h"
#include "support/scratch_folder.h"

namespace {

// The sample's atlas of icons, which the services template's images name.
constexpr std::string_view kIconAtlas = R"({"texture": "Assets/Game/GameAsset/UI/Icons/Icons.png",
    "sprites": {"goal": {"rect": [0, 0, 96, 96]}, "star": {"rect": [96, 0, 96, 96]},
                "heart": {"rect": [192, 0, 96, 96]}, "leaf": {"rect": [288, 0, 96, 96]}}})";

// The texture named here is among the pictures that Ship writes, so the material's reference has a
// file behind it.
constexpr std::string_view kSparkMaterial =
    R"({"shader": "Additive", "values": {"_MainTex": {"$asset": "Assets/Game/GameAsset/Effects/Textures/Spark.png"}}})";

void Ship() {
    const auto& package = ScratchFolder("assets");
    // Files lie under Resources at the same paths that the references spell out.
    const std::string resources = package.string() + "/Resources/";
    engine::Application().packagePath = package.string();
    const auto small = engine::EncodePng(engine::Bitmap(16, 16));
    for (const char* path :
         {"Assets/Game/GameAsset/Effects/Textures/Spark.png", "Assets/Game/GameAsset/UI/Common/Ball.png",
          "Assets/Game/GameAsset/UI/Common/Button.png", "Assets/Game/GameAsset/UI/Common/Panel.png",
          "Assets/Game/GameAsset/UI/Loading/Background.png", "Loading/Background.png"}) {
        runtime::ReplaceFile(resources + path, small);
    }
    // The atlas's sprites set this size: four of 96 pixels side by side, the last from 288 to 384.
    // A smaller picture would leave rectangles outside it.
    runtime::ReplaceFile(resources + "Assets/Game/GameAsset/UI/Icons/Icons.png",
                         engine::EncodePng(engine::Bitmap(384, 96)));
    runtime::ReplaceFile(resources + "Assets/Game/GameAsset/UI/Icons/IconAtlas.atlas", runtime::AsBytes(kIconAtlas));
    runtime::ReplaceFile(resources + "Assets/Game/GameAsset/Effects/Spark.material", runtime::AsBytes(kSparkMaterial));
}

}  // namespace

void ShipWhatTheSeedsReferTo() {
    // The comma expression gives the static a value, so its one-time initialisation runs Ship.
    static const bool shipped = (Ship(), true);
    (void)shipped;
}
