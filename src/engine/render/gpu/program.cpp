/*
 * Builds one variant of a shader and feeds it its uniforms. The constructor puts together the
 * texts of both stages, takes the linked program from a kept binary or else compiles the texts,
 * and then lists the active uniforms with their locations and texture units. For each draw, Use
 * walks that list, finds every uniform's value and sends the numbers that differ from those sent
 * before. This relies on the values living in the program object, so no other code may set them.
 */
#include "engine/render/gpu/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/builtin_shaders.h"
#include "engine/render/gpu/program_binaries.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace engine::gpu {
namespace {

// The room for a compiler log or a uniform's name, with its closing zero; a longer one is cut.
constexpr GLsizei kMaxText = 2048;

// A skinned variant with the keyword FOG gives "#define SKINNED" and "#define FOG", one to a line.
// As the lines become part of the stage texts, each variant also gets a binary of its own.
std::string Macros(const ShaderVariant& variant) {
    std::string macros;
    const auto define = [&](bool on, std::string_view name) { macros += on ? fmt::format("#define {}\n", name) : ""; };
    define(variant.skinned, "SKINNED");
    define(variant.shadowed, "SHADOWED");
    define(variant.lightmapped, "LIGHTMAPPED");
    define(variant.lowDetail, "LOW_DETAIL");
    for (const std::string& keyword : runtime::Split(variant.keywords.Name(), ' ')) define(!keyword.empty(), keyword);
    return macros;
}

[[noreturn]] void ThrowCompilerError(const ShaderSource& source, const char* log) {
    throw runtime::FormatError(fmt::format("Shader \"{}\" does not compile: {}", source.name, runtime::Trim(log)));
}

void AttachStage(GLuint program, GLenum stage, const ShaderSource& source, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    // Once attached, it lives exactly as long as the program.
    glAttachShader(program, shader);
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    // The shader is only marked for deletion while it is attached, so its status and log can still
    // be read.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, kMaxText> log{};
    glGetShaderInfoLog(shader, kMaxText, nullptr, log.data());
    ThrowCompilerError(source, log.data());
}

// A sampler of another type gets no texture unit, and Send ignores it.
bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_2D_SHADOW; }

// Stands in where a cube sampler has no usable texture. It is made on first use and not destroyed
// at exit.
const Texture& WhiteCube() {
    const auto white = [] { return Bitmap(1, 1, Color32::From(kWhite)); };
    static const auto* const cube = new CubeMap({white(), white(), white(), white(), white(), white()});
    return *cube;
}

// A missing value, given as null, and a value of another type both end as null.
const Texture* TextureIn(const PropertyBlock::Value* value) {
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(value);
    return texture ? texture->get() : nullptr;
}

// Send reads from the start of the matrix, so a number or a vector goes into the first column. The
// zeros elsewhere keep them from affecting the comparison with the last value.
Matrix4 AsFirstColumn(const Vector4& vector) { return {vector, Vector4(), Vector4(), Vector4()}; }

}  // namespace

// Linking comes first, as uniforms have locations only in a linked program. If it throws, mHandle
// is still destroyed and its object left to CollectGarbage.
Program::Program(const ShaderSource& source, const ShaderVariant& variant) : mSource(source), mHandle(Kind::Program) {
    Link(variant);
    ListUniforms();
}

void Program::Link(const ShaderVariant& variant) {
    const GLuint program = mHandle.Name();
    const std::string macros = Macros(variant);
    const auto text = [&](std::string_view prelude, const std::string& stage) {
        // GLSL ES requires the version line to come first. The macros follow it at once, so that
        // the preludes can test them too.
        return fmt::format("#version 300 es\n{}{}{}{}{}", macros, CommonPrelude(), prelude, mSource.common, stage);
    };
    const std::array<std::string, 2> stages{text(VertexPrelude(), mSource.vertex),
                                            text(FragmentPrelude(), mSource.fragment)};
    if (!program_binaries::Load(program, stages)) LinkFromText(stages);
    // A program taken from its binary starts with the bindings of a fresh link, as the uniforms' values do.
    const GLuint bones = glGetUniformBlockIndex(program, "Bones");
    if (bones != GL_INVALID_INDEX) glUniformBlockBinding(program, bones, kBoneBinding);
}

void Program::LinkFromText(std::span<const std::string, 2> stages) {
    const GLuint program = mHandle.Name();
    AttachStage(program, GL_VERTEX_SHADER, mSource, stages[0]);
    AttachStage(program, GL_FRAGMENT_SHADER, mSource, stages[1]);
    // The hint takes effect at the next link, so it has to come before it.
    glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, kMaxText> log{};
        glGetProgramInfoLog(program, kMaxText, nullptr, log.data());
        ThrowCompilerError(mSource, log.data());
    }
    program_binaries::Keep(program, stages);
}

void Program::ListUniforms() {
    const auto originOf = [](std::string_view name) {
        if (name == "uModel") return Origin::Model;
        if (name == "_MainTex") return Origin::MainTexture;
        if (name == "uLightmap") return Origin::Lightmap;
        return name == "uLightmapTiling" ? Origin::LightmapTiling : Origin::Property;
    };

    const GLuint program = mHandle.Name();
    // glUniform1i acts on the current program, so this one must be current before the units are
    // set.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, kMaxText> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(index), kMaxText, nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(program, name.data());
        // Members of a uniform block, such as the bones, have no location and are filled through
        // their buffer.
        if (location < 0) continue;

        // Samplers get units 0, 1, 2 and so on in the order listed, and numbers get -1. The unit
        // is stored in the program once, and Use then only binds a texture to it.
        const int unit = IsSampler(type) ? nextUnit++ : -1;
        if (unit >= 0) glUniform1i(location, unit);
        mUniforms.push_back({name.data(), originOf(name.data()), location, type, unit});
    }
}

void Program::Use(const Draw& draw, const PropertyBlock& globals) {
    glUseProgram(mHandle.Name());
    for (Uniform& uniform : mUniforms) {
        if (uniform.textureUnit < 0) {
            Send(uniform, NumbersFor(uniform, draw, globals));
            continue;
        }
        // Binding a texture affects the active unit, so the unit is chosen first.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
        TextureFor(uniform, draw, globals).Bind();
    }
}

// The first block that has the property wins: an override beats the material, which beats the
// globals. A draw without overrides passes null for them.
const PropertyBlock::Value* Program::Find(PropertyId id, const Draw& draw, const PropertyBlock& globals) const {
    for (const PropertyBlock* block : {draw.overrides, static_cast<const PropertyBlock*>(draw.material), &globals}) {
        if (const auto* value = block ? block->FindProperty(id) : nullptr) return value;
    }
    return mSource.defaults.FindProperty(id);
}

const Texture& Program::TextureFor(const Uniform& uniform, const Draw& draw, const PropertyBlock& globals) const {
    const bool wantsCube = uniform.type == GL_SAMPLER_CUBE;
    const auto fits = [&](const Texture* texture) {
        return texture && texture->IsAlive() && texture->IsCube() == wantsCube;
    };
    if (uniform.origin == Origin::MainTexture && fits(draw.mainTexture)) return *draw.mainTexture;
    if (uniform.origin == Origin::Lightmap && fits(draw.lightmap)) return *draw.lightmap;
    if (const Texture* texture = TextureIn(Find(uniform.id, draw, globals)); fits(texture)) return *texture;
    // Find stops at the first value even if that texture is gone or of the wrong shape, so the
    // shader's own default gets another chance before plain white does.
    if (const Texture* texture = TextureIn(mSource.defaults.FindProperty(uniform.id)); fits(texture)) return *texture;
    return wantsCube ? WhiteCube() : *Texture2D::White();
}

Matrix4 Program::NumbersFor(const Uniform& uniform, const Draw& draw, const PropertyBlock& globals) const {
    if (uniform.origin == Origin::Model) return draw.model;
    if (uniform.origin == Origin::LightmapTiling) return AsFirstColumn(draw.lightmapTiling);

    const PropertyBlock::Value* value = Find(uniform.id, draw, globals);
    if (const auto* number = std::get_if<float>(value)) return AsFirstColumn({*number, 0, 0, 0});
    if (const auto* vector = std::get_if<Vector4>(value)) return AsFirstColumn(*vector);
    const auto* matrix = std::get_if<Matrix4>(value);
    // A property that is missing or holds a texture reads as zeros.
    return matrix ? *matrix : Matrix4(0);
}

void Program::Send(Uniform& uniform, const Matrix4& numbers) {
    // The new value is stored before the comparison. The zeros a Uniform starts with match what
    // linking leaves in the program, so an initial zero need not be sent.
    if (std::exchange(uniform.sent, numbers) == numbers) return;
    const float* first = &numbers[0].x;
    switch (uniform.type) {
        case GL_FLOAT:
        case GL_BOOL: return glUniform1fv(uniform.location, 1, first);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, first);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, first);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, first);
        // The matrix is stored by columns, as OpenGL expects, so it is not transposed.
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, first);
        // Properties hold no integers, so the float is rounded: 2.6 is sent as 3.
        case GL_INT: return glUniform1i(uniform.location, static_cast<GLint>(std::lround(*first)));
        default: return;
    }
}

}  // namespace engine::gpu
