/*
 * Joins a shader with property values, a queue and a set of keywords. The keywords are held twice,
 * as a sorted list for lookups and as one joined PropertyId, and SetKeyword keeps the two in step.
 * A texture's scale and offset are an ordinary vector property in the same block, so copying the
 * block carries them along.
 */
#include "engine/render/material.h"

#include <map>

#include <fmt/format.h>

#include "runtime/errors.h"
#include "runtime/immortal.h"
#include "runtime/text.h"

namespace engine {
namespace {

bool IsIdentifier(std::string_view text) {
    const auto isWordCharacter = [](char c) {
        return c == '_' || runtime::IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return !text.empty() && !runtime::IsDigit(text[0]) && std::ranges::all_of(text, isWordCharacter);
}

PropertyId TilingId(std::string_view textureName) {
    fmt::memory_buffer name;
    // "_MainTex" gives "_MainTexTiling". The PropertyId made on return keeps its own copy of a new
    // name, so the buffer may go.
    fmt::format_to(std::back_inserter(name), "{}Tiling", textureName);
    return std::string_view(name.data(), name.size());
}

}  // namespace

PropertyId MainTextureId() {
    static const PropertyId id("_MainTex");
    return id;
}

Material::Material(std::shared_ptr<Shader> shader) : mShader(std::move(shader)) {
    if (!mShader) throw runtime::ArgumentError("A material needs a shader.");
    mQueue = mShader->Source().queue;
    SetName(mShader->Name());
}

std::shared_ptr<Material> Material::Of(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    return shader ? std::make_shared<Material>(std::move(shader)) : nullptr;
}

const std::shared_ptr<Material>& Material::Default(std::string_view shaderName) {
    auto& defaults = runtime::Immortal<std::map<std::string, std::shared_ptr<Material>, std::less<>>>();
    auto found = defaults.find(shaderName);
    // The entry starts empty and is filled below, where a material that is no longer alive is
    // replaced as well. For an unknown shader it stays null, and the next call looks again.
    if (found == defaults.end()) found = defaults.emplace(shaderName, nullptr).first;
    if (!found->second || !found->second->IsAlive()) found->second = Of(shaderName);
    return found->second;
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(mShader);
    // Assigns the property values alone; the Object part of the copy stays its own.
    static_cast<PropertyBlock&>(*copy) = static_cast<const PropertyBlock&>(*this);
    copy->SetName(Name());
    copy->allowsInstancing = allowsInstancing;
    copy->mQueue = mQueue;
    copy->mKeywords = mKeywords;
    copy->mJoinedKeywords = mJoinedKeywords;
    return copy;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    if (!IsIdentifier(keyword)) throw runtime::ArgumentError(fmt::format("\"{}\" cannot be a keyword.", keyword));
    // Keeps the list free of duplicates.
    if (HasKeyword(keyword) == on) return;
    if (on) {
        // Inserting in sorted order is what lets HasKeyword search by halves. It also makes the
        // joined text independent of the order of calls: B, then A, gives "A B".
        mKeywords.emplace(std::ranges::lower_bound(mKeywords, keyword), keyword);
    } else {
        std::erase(mKeywords, keyword);
    }
    mJoinedKeywords = fmt::to_string(fmt::join(mKeywords, " "));
}

bool Material::HasKeyword(std::string_view keyword) const { return std::ranges::binary_search(mKeywords, keyword); }

std::shared_ptr<Texture> Material::MainTexture() const { return GetTexture(MainTextureId()); }

void Material::SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTextureId(), std::move(texture)); }

Vector4 Material::Tiling(PropertyId id) const { return HasProperty(id) ? GetVector(id) : Vector4(1, 1, 0, 0); }

Vector2 Material::TextureOffset(std::string_view name) const {
    const Vector4 tiling = Tiling(TilingId(name));
    return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    const PropertyId id = TilingId(name);
    // Scale is in x and y, offset in z and w; only the offset changes.
    SetVector(id, Vector4(Vector2(Tiling(id)), offset));
}

}  // namespace engine
