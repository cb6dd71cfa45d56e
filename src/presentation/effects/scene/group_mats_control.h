#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "presentation/effects/scene/shader_values.h"

namespace Game {

/// Drives one float property, `shaderProperName`, of every material below its node whose shader is one of
/// `shaderLists`: each frame it sets the property to `parame_1`, which an animation or a script changes. The targets
/// are collected when it starts and on OnInit. Main thread only.
class GroupMatsControll_Anim : public engine::Component {
public:
    static void Describe(runtime::TypeBuilder<GroupMatsControll_Anim>& type);

    /// Forgets the targets and collects them again.
    virtual void OnInit();

    /// Empties the lists of targets.
    virtual void ClearData();

    void SetShaderPropertyValue();

    float parame_1 = 0.5F;
    std::string shaderProperName = "_SnowAmount";
    std::vector<std::shared_ptr<engine::Shader>> shaderLists;
    std::vector<MatInfo> matInfos;
    std::vector<std::shared_ptr<engine::Material>> targetM;

protected:
    void OnStarted() override { Collect(); }

    void Collect();

private:
    void OnFrame() override { SetShaderPropertyValue(); }
};

/// The same, and it also applies lists of floats, colours and textures to the targets on request; each list takes
/// part only while the name list of its kind is not empty.
class GroupMatsControll : public GroupMatsControll_Anim {
public:
    static void Describe(runtime::TypeBuilder<GroupMatsControll>& type);

    /// Also empties the three name lists, so that SetShaderPropertyValues does nothing until they are filled again;
    /// OnInit does so too.
    void ClearData() override;

    /// Floats, then colours (a name that contains "hdr", in any case, takes HDRColor), then textures.
    void SetShaderPropertyValues();

    std::vector<FloatValueInfo> _floatValues;
    std::vector<ColorInfo> _color;
    std::vector<HDRColorInfo> _hdrColor;
    std::vector<TextureInfo> _textures;
    std::vector<std::string> _floatNames;
    std::vector<std::string> _colorNames;
    std::vector<std::string> _textureNames;
};

}  // namespace Game
