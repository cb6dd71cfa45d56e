#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/property_block.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

/// The stadium crowd: flat figures that all show one live picture. An audience camera draws a grid of 4 × 16 figure
/// cells into its render texture; the crowd components copy that texture at an interval into a readable one, which
/// every figure samples, each at its own cell: cell c lies in column c mod 16 and row c / 16. A figure's cell is
/// written in the first two characters of its node's name. The figures' shader reads "_MainTex", "_TexIndex" and
/// "_Color". All of it is main thread only.
namespace Game {

/// The cell that a figure's name starts with, if its first two characters are digits.
[[nodiscard]] std::optional<int> CellOfName(std::string_view name);

/// The copy of the audience camera's picture that a crowd component refreshes, and the shader values that its
/// figures share.
class DreyAudienceBase : public engine::Component {
public:
    engine::Ref<engine::Camera> audienceCamera;

    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& Picture() const { return _showTex2D; }
    [[nodiscard]] const engine::PropertyBlock& SharedValues() const { return _matPreBlock; }

protected:
    /// Gathers the frame's time and, once `interval` is reached, copies the picture when there is one; true when it
    /// copied. The first copy makes the sprite over it and puts it in the shared values.
    bool RefreshPicture(float interval);

    /// Gives the figure the picture's sprite if it has none, and its cell and tint on top of the shared values; with
    /// `onlyWithCell`, a figure whose name gives no cell keeps the values that it has.
    void DressFigure(engine::SpriteRenderer& figure, bool onlyWithCell);

    std::shared_ptr<engine::Texture2D> _showTex2D;
    std::shared_ptr<engine::Sprite> _showSp;
    engine::PropertyBlock _matPreBlock;
    bool mMainTextureSet = false;
    float _updateTime = 0;
};

/// Every mesh renderer under it, inactive ones included, takes the shared picture.
class DreyAudience : public DreyAudienceBase {
public:
    static constexpr float kRefreshInterval = 0.2F;

    static void Describe(runtime::TypeBuilder<DreyAudience>& type);

    /// Copies the picture now.
    void Refresh();

protected:
    void OnCreated() override;

private:
    void OnFrame() override { Step(); }
    void Init();
    void Step();

    bool mInitialised = false;
    std::vector<engine::Ref<engine::Renderer>> mRenderers;
};

/// A fixed stand of 15 rows of 190 sprites, cloned from the 16 templates "origin_sp_1" to "origin_sp_16" among its
/// children, around three sides of the pitch.
class DreyAudienceAll : public DreyAudienceBase {
public:
    static constexpr float kRefreshInterval = 0.06F;
    static constexpr int kRows = 15;
    static constexpr int kPerRow = 190;
    static constexpr int kTemplates = 16;

    static void Describe(runtime::TypeBuilder<DreyAudienceAll>& type);

    /// The seed of the templates' draw.
    std::uint32_t seed = 1;

    [[nodiscard]] const std::vector<engine::Ref<engine::SpriteRenderer>>& Figures() const { return mFigures; }

protected:
    void OnStarted() override;

private:
    void OnFrame() override;

    std::vector<engine::Ref<engine::SpriteRenderer>> mFigures;
};

/// The active sprites under it, laid out by hand, each showing the cell that its name gives.
class DreyAudienceAllManual : public DreyAudienceBase {
public:
    static constexpr float kRefreshInterval = 0.4F;

    static void Describe(runtime::TypeBuilder<DreyAudienceAllManual>& type);

protected:
    void OnStarted() override { mStarted = true; }

private:
    void OnFrame() override;

    bool mStarted = false;
};

}  // namespace Game
