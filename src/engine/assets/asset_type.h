#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// What one file loads as: its main object first, then its sub-assets.
using AssetObjects = std::vector<std::shared_ptr<Object>>;

/// The class of object that a load asks for, as a value. By default any object will do.
class AssetType {
public:
    AssetType() = default;

    template <class T>
    [[nodiscard]] static AssetType Of() {
        return AssetType([](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    }

    /// Those of `objects` that are alive and of this class, in order.
    [[nodiscard]] AssetObjects Select(AssetObjects objects) const {
        std::erase_if(objects,
                      [this](const auto& object) { return !object || !object->IsAlive() || !mAccepts(*object); });
        return objects;
    }

    /// Null if there is none.
    [[nodiscard]] std::shared_ptr<Object> First(AssetObjects objects) const {
        objects = Select(std::move(objects));
        return objects.empty() ? nullptr : objects.front();
    }

private:
    explicit AssetType(bool (*accepts)(const Object&)) : mAccepts(accepts) {}

    bool (*mAccepts)(const Object&) = [](const Object&) { return true; };
};

}  // namespace engine
