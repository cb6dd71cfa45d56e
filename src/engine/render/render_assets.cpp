/*
 * Turns asset files into engine objects. Images, cube maps and meshes go through two steps: a
 * decoder reads the bytes and returns a builder, which makes the objects when it is called. Render
 * textures, atlases, materials and shaders are built in one step by functions wrapped in
 * OnMainThread. AddRenderAssetKinds ties each of these functions to its file endings, and content
 * that does not fit is reported by throwing FormatError.
 */
#include "engine/render/render_assets.h"

#include <fmt/format.h>

#include "engine/assets/asset_kinds.h"
#include "engine/render/material.h"
#include "engine/render/mesh_file.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "runtime/json.h"

namespace engine {
namespace {

using runtime::FormatError;
using runtime::Json;

template <class T, class... Args>
std::shared_ptr<T> MakeNamed(const std::string& name, Args&&... arguments) {
    auto object = std::make_shared<T>(std::forward<Args>(arguments)...);
    object->SetName(name);
    return object;
}

// A reference that is not found stops the load of the asset that holds it, so the callers need no
// check for null.
template <class T>
std::shared_ptr<T> Referenced(const Json& reference) {
    auto asset = FindAsset<T>(reference.get<std::string>());
    if (!asset) throw FormatError(fmt::format("The asset {} is missing.", reference.get<std::string>()));
    return asset;
}

/// Two to four numbers. Those left out are 0, except for the fourth, which as an alpha is 1.
Vector4 ReadVector(const Json& json) {
    const auto numbers = json.get<std::vector<float>>();
    // This has to come before the copy, which has no bound of its own and would write past the
    // vector's four floats.
    if (numbers.size() < 2 || numbers.size() > 4) throw FormatError("A vector has two to four numbers.");
    // The numbers overwrite this from the front, so [0.5, 0.25] becomes (0.5, 0.25, 0, 1).
    Vector4 vector(0, 0, 0, 1);
    std::ranges::copy(numbers, &vector.x);
    return vector;
}

AssetBuilder DecodeTexture(AssetFile file) {
    // The image is decoded while the capture is set up, so a bad file fails in DecodeTexture and
    // not in the builder. The builder moves the bitmap out, which is why it is mutable and can be
    // run only once.
    return [name = file.Name(), bitmap = DecodeImage(file.bytes)]() mutable -> AssetObjects {
        const auto texture = MakeNamed<Texture2D>(name, std::move(bitmap), Mipmaps::Yes);
        texture->SetWrap(WrapMode::Clamp);
        return {texture, MakeNamed<Sprite>(name, texture)};
    };
}

AssetBuilder DecodeCubeMap(AssetFile file) {
    const Bitmap strip = DecodeImage(file.bytes);
    const int side = strip.Height();
    std::array<Bitmap, 6> faces;
    // The strip's height is the side of a face: a strip 64 high must be 384 wide.
    if (strip.Width() != side * std::ssize(faces)) throw FormatError("A cube map is six squares side by side.");
    // std::exchange gives Crop the old x and steps it on, so with a side of 64 the faces start at
    // 0, 64, 128, 192, 256 and 320, in the order of the strip.
    for (int x = 0; Bitmap & face : faces) face = strip.Crop({std::exchange(x, x + side), 0, side, side});

    return [name = file.Name(), faces = std::move(faces)]() mutable -> AssetObjects {
        return {MakeNamed<CubeMap>(name, std::move(faces))};
    };
}

AssetBuilder DecodeMesh(AssetFile file) {
    return [name = file.Name(), data = ReadMeshFile(file.bytes)]() mutable -> AssetObjects {
        return {MakeNamed<Mesh>(name, std::move(data))};
    };
}

AssetObjects BuildRenderTexture(const AssetFile& file) {
    const Json json = runtime::ParseJson(file.Text());
    // Width and height must be there; without "depthBits" the texture gets 24 and with them a
    // depth buffer.
    const RenderTextureSpec spec{runtime::JsonNumber<int>(json.at("width")),
                                 runtime::JsonNumber<int>(json.at("height")),
                                 runtime::JsonNumber(json, "depthBits", 24)};
    return {MakeNamed<RenderTexture>(file.Name(), spec)};
}

// Whatever the file leaves out keeps the default that Sprite::Layout gives it.
Sprite::Layout ReadSpriteLayout(const Json& json) {
    Sprite::Layout layout;
    if (json.contains("rect")) {
        const Vector4 rect = ReadVector(json["rect"]);
        layout.rect = Rect{rect.x, rect.y, rect.z, rect.w};
    }
    if (json.contains("pivot")) layout.pivot = ReadVector(json["pivot"]);
    if (json.contains("border")) layout.border = ReadVector(json["border"]);
    layout.pixelsPerUnit = json.value("pixelsPerUnit", layout.pixelsPerUnit);
    return layout;
}

AssetObjects BuildSpriteAtlas(const AssetFile& file) {
    const Json json = runtime::ParseJson(file.Text());
    const auto texture = Referenced<Texture>(json.at("texture"));
    const auto atlas = MakeNamed<SpriteAtlas>(file.Name());
    AssetObjects objects{atlas};
    // The sprites share the one texture and take their names from the keys. The atlas stays first
    // in the list.
    for (const auto& [name, layout] : json.at("sprites").items()) {
        const auto sprite = MakeNamed<Sprite>(name, texture, ReadSpriteLayout(layout));
        atlas->Add(sprite);
        objects.push_back(sprite);
    }
    return objects;
}

// The type of the JSON value picks the setter: 0.5 is a float, [1, 0, 0] a vector whose fourth
// number is 1, and an object with "$asset" a texture.
void ReadMaterialValue(Material& material, const std::string& name, const Json& value) {
    if (value.is_number()) return material.SetFloat(name, value.get<float>());
    if (value.is_array()) return material.SetVector(name, ReadVector(value));

    const auto texture = Referenced<Texture>(value.at("$asset"));
    // Wrapping is set on the texture itself, so whatever else draws with the same object repeats
    // it too.
    if (value.value("repeat", false)) texture->SetWrap(WrapMode::Repeat);
    material.SetTexture(name, texture);
}

// An object refers to a shader asset, while a string is looked up by name in the shader library.
std::shared_ptr<Shader> ReadShader(const Json& json) {
    if (json.is_object()) return Referenced<Shader>(json.at("$asset"));
    auto shader = Shader::Find(json.get<std::string>());
    if (!shader) throw FormatError(fmt::format("There is no shader \"{}\".", json.get<std::string>()));
    return shader;
}

AssetObjects BuildMaterial(const AssetFile& file) {
    const Json json = runtime::ParseJson(file.Text());
    const auto material = MakeNamed<Material>(file.Name(), ReadShader(json.at("shader")));
    material->SetRenderQueue(runtime::JsonNumber(json, "queue", material->RenderQueue()));
    for (const auto& keyword : json.value("keywords", std::vector<std::string>())) material->SetKeyword(keyword, true);
    const Json values = json.value("values", Json::object());
    for (const auto& [name, value] : values.items()) ReadMaterialValue(*material, name, value);
    return {material};
}

// Compile makes broken GLSL fail the load rather than the first draw. The shader is named by its
// own text, not by the file.
AssetObjects BuildShader(const AssetFile& file) { return {Shader::Compile(file.Text())}; }

}  // namespace

void AddRenderAssetKinds() {
    AddAssetKind({".png", ".jpg", ".jpeg"}, DecodeTexture);
    AddAssetKind({".cubemap"}, DecodeCubeMap);
    AddAssetKind({".mesh"}, DecodeMesh);
    AddAssetKind({".rendertexture"}, OnMainThread(BuildRenderTexture));
    AddAssetKind({".atlas"}, OnMainThread(BuildSpriteAtlas));
    AddAssetKind({".material"}, OnMainThread(BuildMaterial));
    AddAssetKind({".shader"}, OnMainThread(BuildShader));
}

}  // namespace engine
