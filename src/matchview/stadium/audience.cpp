/*
 * Copies the audience camera's picture at intervals and binds it to the crowd's renderers. The
 * components share one path: a frame calls RefreshPicture, whose first successful copy creates the
 * sprite and fills the shared property block, and the caller then passes these to its figures.
 * DreyAudience and DreyAudienceAll bind just once, after that first copy, while
 * DreyAudienceAllManual dresses its figures again after each copy. The flag mMainTextureSet
 * separates the two phases, so callers that bind once read it before they refresh.
 */
#include "matchview/stadium/audience.h"

#include <fmt/format.h>

#include "core/utility/log.h"
#include "core/utility/random.h"
#include "engine/loop/time.h"
#include "engine/scene/clone.h"
#include "presentation/images/file_load_image.h"
#include "runtime/text.h"
#include "runtime/type_builder.h"

namespace Game {
namespace {

const engine::PropertyId kTexIndex("_TexIndex");
const engine::PropertyId kColor("_Color");

}  // namespace

// Reads exactly two characters: "07_x" gives 7, "123" gives 12, and "7_x" or an empty name gives
// none. The result lies in 0 to 99 and is not checked against the picture's grid.
std::optional<int> CellOfName(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    if (!runtime::IsDigit(name[0]) || !runtime::IsDigit(name[1])) return std::nullopt;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

bool DreyAudienceBase::RefreshPicture(float interval) {
    _updateTime += engine::Time::Delta();
    if (_updateTime < interval) return false;
    // Reset before the camera check, so a missing camera or texture is tried again one interval
    // later and not on every frame. Time beyond the interval is dropped, not carried over.
    _updateTime = 0;
    if (!audienceCamera || !audienceCamera->targetTexture) return false;
    auto copy = FileLoadImage::TextureToTexture2D(_showTex2D, audienceCamera->targetTexture, engine::WrapMode::Clamp,
                                                  engine::FilterMode::Point);
    if (!copy) return false;
    _showTex2D = std::move(copy);
    // Sprite and shared texture are bound to the first copy alone; later calls hand the current
    // texture back to TextureToTexture2D and leave the binding as it is.
    if (!mMainTextureSet) {
        _showSp = std::make_shared<engine::Sprite>(_showTex2D, engine::Sprite::Layout{.pivot = {0, 0}});
        _matPreBlock.SetTexture(engine::MainTextureId(), _showTex2D);
        mMainTextureSet = true;
    }
    return true;
}

void DreyAudienceBase::DressFigure(engine::SpriteRenderer& figure, bool onlyWithCell) {
    // The sprite is given before the cell check, so a figure without a cell gets it too.
    if (!figure.sprite) figure.sprite = _showSp;
    const auto cell = CellOfName(figure.GetNode().Name());
    if (!cell && onlyWithCell) return;
    // A copy of the shared block: written into the original, one figure's cell and tint would
    // carry over to the next.
    auto values = _matPreBlock;
    if (cell) values.SetInt(kTexIndex, *cell);
    values.SetColor(kColor, figure.color);
    figure.propertyBlock = std::move(values);
}

void DreyAudience::Describe(runtime::TypeBuilder<DreyAudience>& type) {
    type.Base<engine::Component>().Field("audienceCamera", &DreyAudience::audienceCamera);
}

void DreyAudience::OnCreated() {
    Init();
    Step();
}

// Runs once, whether OnCreated or Refresh comes first. Renderers added under the node later are
// not picked up.
void DreyAudience::Init() {
    if (std::exchange(mInitialised, true)) return;
    mRenderers = GetNode().GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include);
}

void DreyAudience::Step() {
    if (mRenderers.empty()) return;
    // Read before the refresh, because RefreshPicture sets the flag during the first copy; read
    // afterwards, the blocks would never be handed out.
    const bool first = !mMainTextureSet;
    if (!RefreshPicture(kRefreshInterval) || !first) return;
    for (const auto& renderer : mRenderers) {
        if (renderer) renderer->propertyBlock = _matPreBlock;
    }
}

void DreyAudience::Refresh() {
    Init();
    // Fills the timer up to the threshold, so that the Step below copies without waiting. Without
    // renderers, a camera or its target texture there is still no copy.
    _updateTime = kRefreshInterval;
    Step();
}

void DreyAudienceAll::Describe(runtime::TypeBuilder<DreyAudienceAll>& type) {
    type.Base<engine::Component>()
        .Field("audienceCamera", &DreyAudienceAll::audienceCamera)
        .Field("seed", &DreyAudienceAll::seed);
}

void DreyAudienceAll::OnStarted() {
    std::vector<engine::Ref<engine::Node>> templates;
    for (int type = 1; type <= kTemplates; ++type) {
        const auto found = GetNode().Find(fmt::format("origin_sp_{}", type));
        if (!found) continue;
        found->SetActive(true);
        templates.push_back(found);
    }
    // All the templates are required, since the draw below indexes the list by type; a gap would
    // also shift the later ones to wrong indices.
    if (static_cast<int>(templates.size()) < kTemplates) {
        Zorn::Core::Utility::Log::PrintError("DreyAudienceAll origin sprites are not enough: {0} of {1}",
                                             static_cast<int>(templates.size()), kTemplates);
        return;
    }
    Zorn::Core::RandGenerator random(seed);
    mFigures.reserve(kRows * kPerRow);
    for (int row = 0; row < kRows; ++row) {
        // Per row, f is the shift away from the pitch and y the height: row 1 gives f of about
        // 5.67 and y of about 1.42, row 14 about 79.4 and 19.9.
        const float t = 4.0F * static_cast<float>(row) / 1.41F;
        const float f = 2 * t;
        const float y = t / 2;
        for (int i = 0; i < kPerRow; ++i) {
            // A sliding window of templates, upper bound excluded: row 0 draws from 0 to 2, row 5
            // from 4 to 7, row 14 from 13 to 15. The type counts from 0, so type 0 is
            // "origin_sp_1".
            const int type = random.Range(std::max(row - 1, 0), std::min(row + 3, kTemplates));
            const auto figure = engine::Instantiate(templates[static_cast<std::size_t>(type)], GetNode());
            figure->SetName(fmt::format("Show_Sprite_{}_{}", type, row * kPerRow + i));
            figure->SetLocalScale(engine::Vector3(1));
            const auto fi = static_cast<float>(i);
            // Figures 0 to 50 form one side, with x from 0 to -300; 51 to 169 the long side, with
            // z from 204 to 676; 170 to 189 the last side, with x from 0 to -114.
            if (i <= 50) {
                figure->SetLocalPosition({-6 * fi, y, 240 - f});
                figure->SetLocalEulerAngles({0, 135, 0});
            } else if (i <= 169) {
                figure->SetLocalPosition({f, y, 4 * fi});
                figure->SetLocalEulerAngles({25, 90, 0});
            } else {
                figure->SetLocalPosition({1.5F * (680 - 4 * fi), y, f + 665});
                figure->SetLocalEulerAngles({0, 45, 0});
            }
            if (const auto renderer = figure->GetComponent<engine::SpriteRenderer>()) {
                // Falls from 15 in row 0 to 1 in row 14.
                renderer->sortingOrder = kRows - row;
                mFigures.push_back(renderer);
            }
        }
    }
    // Switched off only after the cloning, so that the originals do not show among the figures.
    for (const auto& original : templates) original->SetActive(false);
}

void DreyAudienceAll::OnFrame() {
    if (mFigures.empty()) return;
    const bool first = !mMainTextureSet;
    if (!RefreshPicture(kRefreshInterval) || !first) return;
    for (const auto& figure : mFigures) {
        // Fills in missing sprites only; a clone that brought a sprite from its template keeps it.
        if (figure && !figure->sprite) figure->sprite = _showSp;
    }
}

void DreyAudienceAllManual::Describe(runtime::TypeBuilder<DreyAudienceAllManual>& type) {
    type.Base<engine::Component>().Field("audienceCamera", &DreyAudienceAllManual::audienceCamera);
}

void DreyAudienceAllManual::OnFrame() {
    if (!mStarted || !RefreshPicture(kRefreshInterval)) return;
    // Gathered anew at each refresh, so sprites added, renamed or tinted since the last one are
    // taken into account.
    for (const auto& figure : GetNode().GetComponentsInChildren<engine::SpriteRenderer>()) {
        if (figure) DressFigure(*figure, true);
    }
}

}  // namespace Game
