#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "matchview/city/city_map_editor.h"
#include "matchview/city/lod_curve.h"
#include "matchview/city/map_draggable_camera.h"
#include "screen.h"

namespace Demo {

/// A small generated city seen from above: blocks whose trees grow in as the camera nears them, buildings that grow
/// as it rises, a route, an aircraft on its rounds, and the tile editor's overlay with its palette. Dragging moves
/// the camera, which glides on and stays over the city.
class CityScreen final : public Screen {
public:
    [[nodiscard]] std::string Title() const override { return "City"; }
    void Open(engine::Node& root) override;
    void Close() override;
    runtime::Task<> PlayThrough() override;

private:
    engine::Ref<engine::Node> mWorld;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::Camera> mInterfaceCamera;
    engine::Ref<Game::LODCurve> mLevels;
    engine::Ref<Game::MapDraggableCamera> mDrag;
    engine::Ref<Game::CityMapEditor> mEditor;
    engine::Ref<engine::Node> mUi;
};

}  // namespace Demo
