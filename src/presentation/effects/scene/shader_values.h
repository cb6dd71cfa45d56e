/*
 * Plain records that pair a shader property's name with a value, or a renderer with its materials.
 * They hold no logic: code such as GroupMatsControll reads them and writes the values to
 * materials.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "engine/render/material.h"

namespace engine {
class Renderer;
}

/// Shader values as scenes and effect objects carry them; the fields are set in the editor.
namespace Game {

// Collect fills one per renderer. The list is a copy, but its pointers share the materials, so a
// property set through them shows on the renderer.
struct MatInfo {
    engine::Ref<engine::Renderer> render;
    std::vector<std::shared_ptr<engine::Material>> mats;
};

struct FloatValueInfo {
    FloatValueInfo() = default;
    // The value is stored as given and is not clamped to the range; index stays 0.
    FloatValueInfo(std::string name, float value, engine::Vector2 range)
        : name(std::move(name)), value(value), valueRange(range) {}

    std::string name;
    float value = 0;
    engine::Vector2 valueRange{0, 0};
    std::int32_t index = 0;
};

struct ColorInfo {
    ColorInfo() = default;
    ColorInfo(std::string name, engine::Color color) : name(std::move(name)), color(color) {}

    std::string name;
    engine::Color color = engine::kWhite;
    std::int32_t index = 0;
    // The constructor leaves this white. GroupMatsControll applies it instead of color when the
    // name contains "hdr".
    engine::Color HDRColor = engine::kWhite;
};

struct HDRColorInfo {
    HDRColorInfo() = default;
    HDRColorInfo(std::string name, engine::Color color) : name(std::move(name)), HDRColor(color) {}

    std::string name;
    engine::Color HDRColor = engine::kWhite;
    std::int32_t index = 0;
};

struct TextureInfo {
    TextureInfo() = default;
    // The default texture lets this be called with a name alone, so explicit keeps a string from
    // turning into a TextureInfo unasked.
    explicit TextureInfo(std::string name, std::shared_ptr<engine::Texture2D> texture = nullptr)
        : name(std::move(name)), texture(std::move(texture)) {}

    std::string name;
    std::shared_ptr<engine::Texture2D> texture;
    std::int32_t index = 0;
};

// Carries one value of each kind under a single name, so the reader has to know which kind the
// property takes.
struct ShaderPropertyInfo {
    ShaderPropertyInfo() = default;
    ShaderPropertyInfo(std::string name, float value, engine::Color color, engine::Color hdrColor,
                       std::shared_ptr<engine::Texture2D> texture = nullptr)
        : name(std::move(name)), value(value), color(color), HDRColor(hdrColor), texture(std::move(texture)) {}

    std::string name;
    float value = 0;
    engine::Color color = engine::kWhite;
    engine::Color HDRColor = engine::kWhite;
    std::shared_ptr<engine::Texture2D> texture;
};

struct ShaderProperTypeName {
    std::string floatName;
    std::string colorName;
    std::string textureName;
};

}  // namespace Game
