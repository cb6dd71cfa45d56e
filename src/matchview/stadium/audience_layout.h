#pragma once

#include "matchview/stadium/audience.h"

namespace engine {
class Material;
}

namespace Game {

/// A stand laid out in rows from its settings: row i of `rowNumber` holds from `minShowNum` figures at the front to
/// `maxShowNum` at the back, each figure an empty node with a sprite renderer of `useMaterial` and a random cell.
class DreyAudienceAutoPos : public DreyAudienceBase {
public:
    static void Describe(runtime::TypeBuilder<DreyAudienceAutoPos>& type);

    std::shared_ptr<engine::Material> useMaterial;
    engine::Vector3 gapValue{};
    engine::Vector3 showScaleVec3{0.5F, 3, 1};
    int rowNumber = 0;
    int minShowNum = 0;
    int maxShowNum = 0;
    int texRowNum = 4;
    int texLineNum = 16;
    engine::Vector3 beginRotation{};
    engine::Vector3 endRotation{};
    float updateChangeTime = 0.4F;
    std::uint32_t seed = 1;

    /// Lays the rows out again from the settings, reusing the figures there are and removing those left over.
    void LayoutRows();

    [[nodiscard]] const std::vector<engine::Ref<engine::Node>>& Figures() const { return _allObjList; }

    /// How many figures row `row` holds.
    [[nodiscard]] int RowSize(int row) const;

protected:
    void OnStarted() override;

private:
    void OnFrame() override;

    bool mStarted = false;
    std::vector<engine::Ref<engine::Node>> _allObjList;
    std::vector<engine::Ref<engine::SpriteRenderer>> _allSprList;
};

}  // namespace Game
