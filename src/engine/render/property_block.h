#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace engine {

class Texture;

/// The name of a shader property, as a number. Make it once and keep it where a property is set every frame.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    [[nodiscard]] const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    std::uint32_t mIndex = 0;
};

/// Values for shader properties, by name. A material is one; a renderer carries another that overrides its materials.
/// A property that is missing, or holds another kind of value, reads as zero or none.
class PropertyBlock {
public:
    /// Integers are held as floats and colours as vectors; the shader's declaration decides what arrives.
    using Value = std::variant<float, Vector4, Matrix4, std::shared_ptr<Texture>>;

    void SetFloat(PropertyId id, float value) { Set(id, value); }
    void SetInt(PropertyId id, int value) { Set(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, const Vector4& value) { Set(id, value); }
    void SetColor(PropertyId id, const Color& value) { Set(id, value.ToVector()); }
    void SetMatrix(PropertyId id, const Matrix4& value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<Texture> value) { Set(id, std::move(value)); }
    void Set(PropertyId id, Value value);

    [[nodiscard]] float GetFloat(PropertyId id) const { return Get<float>(id, 0); }
    [[nodiscard]] int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    [[nodiscard]] Vector4 GetVector(PropertyId id) const { return Get(id, Vector4(0)); }
    [[nodiscard]] Color GetColor(PropertyId id) const;
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(PropertyId id) const {
        return Get<std::shared_ptr<Texture>>(id, nullptr);
    }

    [[nodiscard]] const Value* FindProperty(PropertyId id) const {
        for (const auto& entry : mValues) {
            if (entry.first == id) return &entry.second;
        }
        return nullptr;
    }

    [[nodiscard]] bool HasProperty(PropertyId id) const { return FindProperty(id) != nullptr; }
    [[nodiscard]] bool IsEmpty() const { return mValues.empty(); }
    void Clear() { mValues.clear(); }

    /// Whether both hold the same values, set in the same order.
    bool operator==(const PropertyBlock&) const = default;

private:
    template <class T>
    [[nodiscard]] T Get(PropertyId id, T fallback) const {
        const T* value = std::get_if<T>(FindProperty(id));
        return value ? *value : fallback;
    }

    std::vector<std::pair<PropertyId, Value>> mValues;
};

}  // namespace engine
