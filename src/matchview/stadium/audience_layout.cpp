/*
 * Generates a stand of sprite figures from settings and keeps them showing the live picture.
 * OnStarted clears the node's children and calls LayoutRows, which writes each figure's random
 * cell into its node name; OnFrame later reads that name back through DressFigure. The two lists
 * run in parallel, with one index for a figure's node and its renderer, so they must grow and
 * shrink together.
 */
#include "matchview/stadium/audience_layout.h"

#include <cmath>

#include <fmt/format.h>

#include "core/utility/random.h"
#include "engine/math/vectors.h"
#include "presentation/ui/object_common.h"
#include "runtime/type_builder.h"

namespace Game {

void DreyAudienceAutoPos::Describe(runtime::TypeBuilder<DreyAudienceAutoPos>& type) {
    type.Base<engine::Component>()
        .Field("audienceCamera", &DreyAudienceAutoPos::audienceCamera)
        .Field("useMaterial", &DreyAudienceAutoPos::useMaterial)
        .Field("gapValue", &DreyAudienceAutoPos::gapValue)
        .Field("showScaleVec3", &DreyAudienceAutoPos::showScaleVec3)
        .Field("rowNumber", &DreyAudienceAutoPos::rowNumber)
        .Field("minShowNum", &DreyAudienceAutoPos::minShowNum)
        .Field("maxShowNum", &DreyAudienceAutoPos::maxShowNum)
        .Field("texRowNum", &DreyAudienceAutoPos::texRowNum)
        .Field("texLineNum", &DreyAudienceAutoPos::texLineNum)
        .Field("beginRotation", &DreyAudienceAutoPos::beginRotation)
        .Field("endRotation", &DreyAudienceAutoPos::endRotation)
        .Field("updateChangeTime", &DreyAudienceAutoPos::updateChangeTime)
        .Field("seed", &DreyAudienceAutoPos::seed);
}

void DreyAudienceAutoPos::OnStarted() {
    // Set first, because LayoutRows returns at once until it is true.
    mStarted = true;
    ObjectCommon::DestoryChildren(GetNode());
    _allObjList.clear();
    _allSprList.clear();
    LayoutRows();
}

int DreyAudienceAutoPos::RowSize(int row) const {
    // A single row has nothing to grow toward, and holds the fewest.
    if (rowNumber <= 1) return minShowNum;
    // The double keeps the fraction until the floor. With 5 rows from 10 to 20 figures, row 1 adds
    // floor(2.5) and holds 12, and the rows hold 10, 12, 15, 17 and 20.
    const double share = static_cast<double>(row) * (maxShowNum - minShowNum) / (rowNumber - 1);
    return minShowNum + static_cast<int>(std::floor(share));
}

void DreyAudienceAutoPos::LayoutRows() {
    // With unusable settings the call leaves the present figures as they are and does not clear
    // them.
    if (!mStarted || rowNumber <= 0 || minShowNum < 0 || maxShowNum <= 0 || !useMaterial) return;
    // Seeded afresh on each call, so the same settings and seed draw the same cells again.
    Zorn::Core::RandGenerator random(seed);
    // At least 1, so an empty grid still leaves a range to draw from, and gives cell 0.
    const int cells = std::max(texRowNum * texLineNum, 1);
    std::size_t count = 0;
    for (int row = 0; row < rowNumber; ++row) {
        const int size = RowSize(row);
        // The figure at the middle, or just past it in an even row, stands at the centre.
        const int middle = size / 2;
        for (int j = 0; j < size; ++j, ++count) {
            // The count runs on across the rows, so figures from an earlier layout are reused in
            // order and new ones are made only past the end of the list.
            if (count == _allObjList.size()) {
                _allObjList.push_back(engine::Node::Create("figure", GetNode()));
                _allSprList.emplace_back();
            }
            auto& figure = _allObjList[count];
            const int cell = random.Range(0, cells);
            // Padded to two digits because CellOfName needs both: cell 7 becomes
            // "07_ShowSprite_...". A reused figure shows its new cell from the next picture copy
            // on.
            figure->SetName(fmt::format("{:02}_ShowSprite_{}_{}_{}", cell, count, row, j));
            // Stays below 1: a row of 4 gives 0, 0.25, 0.5 and 0.75, so the last figure stops
            // short of endRotation.
            const auto share = static_cast<float>(j) / static_cast<float>(size);
            figure->SetLocalPlacement({static_cast<float>(j - middle) * gapValue.x,
                                       static_cast<float>(row) * gapValue.y, static_cast<float>(row) * gapValue.z},
                                      engine::Euler(glm::mix(beginRotation, endRotation, share)), showScaleVec3);
            auto& renderer = _allSprList[count];
            if (!renderer) renderer = figure->GetOrAddComponent<engine::SpriteRenderer>();
            renderer->SetSharedMaterial(useMaterial);
        }
    }
    // The surplus nodes are destroyed before the lists shrink, while the references to them are
    // still held.
    for (auto extra = count; extra < _allObjList.size(); ++extra) engine::DestroyNow(_allObjList[extra]);
    _allObjList.resize(count);
    _allSprList.resize(count);
}

void DreyAudienceAutoPos::OnFrame() {
    if (_allObjList.empty() || !RefreshPicture(updateChangeTime)) return;
    for (const auto& figure : _allSprList) {
        // Passing false dresses a figure even if its name gives no cell; it then takes the shared
        // values and its tint.
        if (figure) DressFigure(*figure, false);
    }
}

}  // namespace Game
