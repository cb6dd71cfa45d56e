/*
 * Draws one texture onto another with a single quad. Apart from DrawOver, the functions check
 * their source, bind the target and end in DrawInto, which picks a material if none is given: the
 * exact one when the sizes match, the stretching one otherwise. The materials, the quad and a
 * default view live in one shared Copier, so one copy must be drawn before the next is set up.
 */
#include "engine/render/blit.h"

#include "engine/render/builtin_shaders.h"
#include "engine/render/gpu/pipeline.h"
#include "engine/render/gpu/target.h"
#include "engine/render/primitives.h"
#include "runtime/errors.h"
#include "runtime/immortal.h"

namespace engine {
namespace {

struct Copier {
    // Members are initialised in the order of their declaration, so `stretching` must stay above
    // `exact`, which is copied from it.
    Copier() { exact->SetKeyword("EXACT", true); }

    std::shared_ptr<Material> stretching =
        std::make_shared<Material>(std::make_shared<Shader>(ParseShader(CopyShader())));
    std::shared_ptr<Material> exact = stretching->Copy();
    Mesh quad{shapes::Quad()};
    gpu::View view;
};

PixelRect AllOf(const Texture& texture) { return {0, 0, texture.Width(), texture.Height()}; }

void CheckSource(const Texture& source, const Texture* target) {
    if (source.IsCube()) throw runtime::ArgumentError("A cube map cannot be copied.");
    if (&source == target) throw runtime::ArgumentError("A texture cannot be copied into itself.");
}

/// The material that copies texel (x, y) + `shift` to pixel (x, y).
const Material* ExactCopy(Vector2Int shift) {
    static const PropertyId shiftId("_Shift");
    // The material is shared, so the shift holds only until the next call, and the draw must
    // follow at once.
    Material& material = *runtime::Immortal<Copier>().exact;
    material.SetVector(shiftId, {shift, 0, 0});
    return &material;
}

void DrawInto(PixelRect area, const Texture& source, const Material* material,
              gpu::View& view = runtime::Immortal<Copier>().view) {
    auto& copier = runtime::Immortal<Copier>();
    if (!material) {
        const bool sameSize = source.Width() == area.width && source.Height() == area.height;
        // Brings the area's corner back to texel (0, 0): for an area at (10, 20) the shift is
        // (-10, -20).
        material = sameSize ? ExactCopy({-area.x, -area.y}) : copier.stretching.get();
    }
    view.Reset(Compose({}, {}, {2, 2, 1}), area);
    view.flat = true;
    gpu::SetViewport(area);
    gpu::Execute({.mesh = &copier.quad, .material = material, .mainTexture = &source}, view);
}

}  // namespace

// Leaves it to the caller to have a target bound and to pass a suitable source, as it tests
// neither.
void gpu::DrawOver(PixelRect area, const Texture& source) { DrawInto(area, source, nullptr); }

void gpu::Blit(const Texture& source, RenderTexture& target, const Material* material, View& view) {
    CheckSource(source, &target);
    target.BindAsTarget();
    DrawInto(AllOf(target), source, material, view);
}

void Blit(const Texture& source, RenderTexture& target, const Material* material) {
    gpu::Blit(source, target, material, runtime::Immortal<Copier>().view);
}

void ConvertTexture(const Texture& source, Texture2D& target) {
    CheckSource(source, &target);
    target.BindAsTarget();
    DrawInto(AllOf(target), source, nullptr);
}

void CopyTexture(const Texture& source, PixelRect area, Texture2D& target, int x, int y) {
    CheckSource(source, &target);
    const PixelRect landing{x, y, area.width, area.height};
    if (!area.FitsIn(source.Width(), source.Height()) || !landing.FitsIn(target.Width(), target.Height())) {
        throw runtime::RangeError("The copied area leaves a texture.");
    }
    target.BindAsTarget();
    // Copying from x = 4 to x = 10 gives a shift of -6, so pixel 10 fetches texel 4.
    DrawInto(landing, source, ExactCopy({area.x - x, area.y - y}));
}

Bitmap ReadBack(const Texture& texture) {
    CheckSource(texture, nullptr);
    // Only a copy is sure to be in a format that can be read.
    const auto copy = RenderTexture::Temporary({texture.Width(), texture.Height()});
    // Leaves `copy` bound as the target, from which ReadTarget then takes the pixels, so no other
    // bind may come between.
    Blit(texture, *copy);
    return gpu::ReadTarget(texture.Width(), texture.Height());
}

}  // namespace engine
