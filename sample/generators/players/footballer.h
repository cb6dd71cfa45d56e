#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/node.h"
#include "model_files.h"

namespace ZornSample {

/// The meshes of a footballer of about 3,000 triangles, in rest pose, each vertex weighted to the bones that move it.
/// Every mesh's second coordinates are its decal space (see the players' shaders).
namespace Footballer {

/// The skeleton under `modelBase`: "Reference" with the 252 bones below it, in rest pose at the origin, and the mirror
/// on "AITrajectory" that posing gives it.
void BuildSkeleton(engine::Node& modelBase);

[[nodiscard]] PartMesh Jersey(bool longSleeves);
[[nodiscard]] PartMesh Shorts();
/// Arms, hands, neck and knees.
[[nodiscard]] PartMesh Skin();
[[nodiscard]] PartMesh Socks();
[[nodiscard]] PartMesh Shoes();
[[nodiscard]] PartMesh Head();
[[nodiscard]] PartMesh Eyes();
/// Styles 1 to 4: short crop, long top, mohican, long back.
[[nodiscard]] PartMesh Hair(int style);

}  // namespace Footballer

/// The pictures of kits, faces, hair and the packaged stand-ins, from a few numbers.
namespace KitArt {

struct Kit {
    engine::Color shirt;
    engine::Color trim;
    engine::Color shorts;
    engine::Color socks;
    /// 0 plain, 1 stripes, 2 hoops, 3 halves, 4 sash.
    int pattern = 0;
};

[[nodiscard]] engine::Bitmap Shirt(const Kit& kit);
[[nodiscard]] engine::Bitmap Plain(engine::Color color, engine::Color band, int size = 64);
[[nodiscard]] engine::Bitmap Crest(engine::Color color, std::uint32_t seed);
[[nodiscard]] engine::Bitmap Face(engine::Color skin, std::uint32_t seed);
[[nodiscard]] engine::Bitmap SkinTone(engine::Color skin);
[[nodiscard]] engine::Bitmap Iris(engine::Color iris);
[[nodiscard]] engine::Bitmap Strands(std::uint32_t seed);
/// A digit of a kit's number, clear around it.
[[nodiscard]] engine::Bitmap Digit(int digit, engine::Color fill, engine::Color edge);
/// Six faces side by side, for a cube-map asset.
[[nodiscard]] engine::Bitmap Environment();

/// One value throughout: an occlusion map that hides nothing (white), coefficients at the shaders' own default (mid
/// grey), a dirt mask that leaves the cloth clean (black).
[[nodiscard]] engine::Bitmap Flat(engine::Color color);
/// A tangent-space normal map that leaves the surface as its mesh makes it.
[[nodiscard]] engine::Bitmap FlatNormal();
/// The normal map of a plain weave: each thread rises over one crossing thread and dips under the next.
[[nodiscard]] engine::Bitmap Weave();
/// Dried mud, which a dirt mask lays over the part where it is dirty.
[[nodiscard]] engine::Bitmap Mud(std::uint32_t seed);
/// White where the badges are baked into the shirt (the chest, then each sleeve), black elsewhere.
[[nodiscard]] engine::Bitmap BadgeMask();

}  // namespace KitArt

}  // namespace ZornSample

namespace ZornSample {

/// The scene that writes the shirt names: "PlayerContainer/player_model_name_rt_p", whose camera draws a canvas of 25
/// cells of 200 × 80 pixels, five to a row from the lower left, into a render texture that the shirts cut from.
/// Its layer is `layer`, which other cameras leave out.
engine::Ref<engine::Node> BuildNameCells(int layer);

}  // namespace ZornSample
