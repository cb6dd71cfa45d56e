/*
 * Keeps shaders in one library by name and compiles their variants on demand. The library fills
 * itself with the built-in shaders on first use, and Register and Compile add to it later. Each
 * shader holds its own list of compiled variants, which ProgramFor searches before it compiles
 * another.
 */
#include "engine/render/shader.h"

#include <map>

#include "engine/render/builtin_shaders.h"
#include "engine/render/gpu/program.h"
#include "runtime/immortal.h"
#include "runtime/log.h"

namespace engine {
namespace {

struct Library {
    Library() {
        for (const std::string_view text : BuiltinShaders()) Add(std::make_shared<Shader>(ParseShader(text)));
    }

    std::shared_ptr<Shader> Add(const std::shared_ptr<Shader>& shader) {
        return byName[shader->Source().name] = shader;
    }

    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;
};

}  // namespace

Shader::Shader(ShaderSource source) : mSource(std::move(source)) { SetName(mSource.name); }

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Register(std::string_view text) {
    return runtime::Immortal<Library>().Add(std::make_shared<Shader>(ParseShader(text)));
}

std::shared_ptr<Shader> Shader::Compile(std::string_view text) {
    const auto shader = std::make_shared<Shader>(ParseShader(text));
    // The plain variant is compiled before the shader enters the library, so a failure throws and
    // leaves an earlier shader of that name in place.
    shader->mPrograms.emplace_back(ShaderVariant{}, std::make_unique<gpu::Program>(shader->mSource, ShaderVariant{}));
    return runtime::Immortal<Library>().Add(shader);
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto& shaders = runtime::Immortal<Library>().byName;
    const auto found = shaders.find(name);
    return found != shaders.end() && found->second->IsAlive() ? found->second : nullptr;
}

gpu::Program* Shader::ProgramFor(const ShaderVariant& variant) const {
    for (const auto& [known, program] : mPrograms) {
        if (known == variant) return program.get();
    }
    // The entry goes in as null before compiling. A variant that fails is then found as null the
    // next time, not compiled and logged again.
    auto& program = mPrograms.emplace_back(variant, nullptr).second;
    try {
        program = std::make_unique<gpu::Program>(mSource, variant);
    } catch (const runtime::FormatError& error) {
        runtime::LogError(error.what());
    }
    return program.get();
}

void Shader::Dismantle() { mPrograms.clear(); }

}  // namespace engine
