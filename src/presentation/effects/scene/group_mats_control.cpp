/*
 * Finds the materials below a node that use the listed shaders and writes property values to them.
 * Collect fills the target list from the renderers, and both the single animated float and the
 * value lists are written to those same targets. Targets are not searched for again each frame, so
 * renderers or materials added later are reached only after OnInit.
 */
#include "presentation/effects/scene/group_mats_control.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "runtime/text.h"
#include "runtime/type_builder.h"

namespace Game {

void GroupMatsControll_Anim::Describe(runtime::TypeBuilder<GroupMatsControll_Anim>& type) {
    type.Base<engine::Component>()
        .Field("parame_1", &GroupMatsControll_Anim::parame_1)
        .Field("shaderProperName", &GroupMatsControll_Anim::shaderProperName)
        .Field("shaderLists", &GroupMatsControll_Anim::shaderLists);
}

void GroupMatsControll_Anim::OnInit() {
    // Collect only appends, so the old lists are emptied first. The call is virtual, which is how
    // OnInit also empties the name lists of a GroupMatsControll.
    ClearData();
    Collect();
}

void GroupMatsControll_Anim::ClearData() {
    matInfos.clear();
    targetM.clear();
}

void GroupMatsControll_Anim::Collect() {
    // No listed shaders means no targets, not every material.
    if (shaderLists.empty()) return;
    for (const auto& renderer : GetNode().GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
        if (renderer) matInfos.push_back({renderer, renderer->materials});
    }
    for (const auto& info : matInfos) {
        for (const auto& material : info.mats) {
            if (!material || !material->IsAlive()) continue;
            if (std::ranges::find(shaderLists, material->GetShader()) == shaderLists.end()) continue;
            // Renderers often share a material; listing it once saves writing the same value to it
            // several times a frame.
            if (std::ranges::find(targetM, material) == targetM.end()) targetM.push_back(material);
        }
    }
}

void GroupMatsControll_Anim::SetShaderPropertyValue() {
    if (targetM.empty()) return;
    // The name is resolved on each call, so a change to shaderProperName takes effect with the
    // next write.
    const engine::PropertyId property(shaderProperName);
    for (const auto& material : targetM) material->SetFloat(property, parame_1);
}

void GroupMatsControll::Describe(runtime::TypeBuilder<GroupMatsControll>& type) {
    type.Base<GroupMatsControll_Anim>()
        .Field("_floatNames", &GroupMatsControll::_floatNames)
        .Field("_colorNames", &GroupMatsControll::_colorNames)
        .Field("_textureNames", &GroupMatsControll::_textureNames);
}

void GroupMatsControll::ClearData() {
    GroupMatsControll_Anim::ClearData();
    _floatNames.clear();
    _colorNames.clear();
    _textureNames.clear();
}

void GroupMatsControll::SetShaderPropertyValues() {
    // The name list is only a switch: the names written come from the value entries and are not
    // compared with it. If two entries share a name, the later one wins.
    if (!_floatNames.empty()) {
        for (const auto& material : targetM) {
            for (const auto& entry : _floatValues) material->SetFloat(entry.name, entry.value);
        }
    }
    if (!_colorNames.empty()) {
        for (const auto& material : targetM) {
            for (const auto& entry : _color) {
                // For example, "_HDRTint" becomes "_hdrtint", which contains "hdr", so HDRColor is
                // used, while "_Tint" gets the plain colour.
                const bool hdr = runtime::ToLower(entry.name).find("hdr") != std::string::npos;
                material->SetColor(entry.name, hdr ? entry.HDRColor : entry.color);
            }
        }
    }
    if (!_textureNames.empty()) {
        for (const auto& material : targetM) {
            for (const auto& entry : _textures) material->SetTexture(entry.name, entry.texture);
        }
    }
}

}  // namespace Game
