/*
 * Parses a shader's text into its name, render state, property defaults and three stretches of
 * GLSL: common, vertex and fragment. The parser goes line by line, and mSection points to the
 * stretch that takes the plain lines; it starts at the common one, and the vertex and fragment
 * directives move it. Includes run a snippet through the same reading. When all lines are read,
 * Parse insists on a name and a fragment section, and includes a snippet if there is no vertex
 * code.
 */
#include "engine/render/shader_source.h"

#include <charconv>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/render/builtin_shaders.h"
#include "engine/render/texture.h"
#include "runtime/immortal.h"
#include "runtime/text.h"

namespace engine {
namespace {

using runtime::FormatError;
using runtime::Trim;

// Filled with the built-in snippets on first use, after which RegisterShaderSnippet can add to
// them or replace them.
struct Snippets {
    Snippets() {
        for (const auto& [name, text] : BuiltinSnippets()) byName.emplace(name, text);
    }

    std::map<std::string, std::string, std::less<>> byName;
};

/// Takes the first word off `text`.
std::string_view TakeWord(std::string_view& text) {
    const auto word = text.substr(0, text.find_first_of(runtime::kWhiteSpace));
    text = Trim(text.substr(word.size()));
    return word;
}

template <class T>
T Choose(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    throw FormatError(fmt::format("\"{}\" is not one of the choices", word));
}

template <class T>
T Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that it cannot use, so without the check of the end
    // "12px" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw FormatError(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

bool Switch(std::string_view word) { return Choose<bool>(word, {{"on", true}, {"off", false}}); }

int Queue(std::string_view word) {
    if (word == "opaque") return kOpaqueQueue;
    return word == "transparent" ? kTransparentQueue : Number<int>(word);
}

/// Reads "vec3(1.0, 0.5, 0.0)" or "vec4(1.0)".
Vector4 VectorDefault(std::string_view text) {
    const auto open = text.find('(');
    if (open == std::string_view::npos || !text.ends_with(')')) throw FormatError("a vector needs its constructor");
    // In "vec4(1.0)" the bracket is at 4 and the length is 9, so this cuts out 3 characters from
    // position 5: "1.0".
    const auto parts = runtime::Split(text.substr(open + 1, text.size() - open - 2), ',');
    if (parts.size() > 4) throw FormatError("a vector has at most four numbers");

    // A single number fills the whole vector, as in GLSL. With more, those left out are 0, so
    // "vec3(1.0, 0.5, 0.0)" has a fourth number of 0.
    Vector4 vector(parts.size() == 1 ? Number<float>(Trim(parts[0])) : 0);
    for (std::size_t i = 0; i < parts.size(); ++i) vector[static_cast<int>(i)] = Number<float>(Trim(parts[i]));
    return vector;
}

std::shared_ptr<Texture> TextureDefault(std::string_view word) {
    const auto color = Choose<Color32>(word, {{"white", {255, 255, 255, 255}},
                                              {"grey", {128, 128, 128, 255}},
                                              {"black", {0, 0, 0, 255}},
                                              {"clear", {0, 0, 0, 0}},
                                              {"flat", {128, 128, 255, 255}}});
    // One pixel is enough, as it gives the same colour wherever it is sampled.
    return std::make_shared<Texture2D>(Bitmap(1, 1, color));
}

class Parser {
public:
    // The result is moved out at the end, so a parser serves for one text; the && holds callers to
    // a temporary.
    ShaderSource Parse(std::string_view text) && {
        Read(text);
        if (mSource.name.empty()) throw FormatError("The shader has no \"#pragma name\".");
        if (mSource.fragment.empty()) throw FormatError("The shader has no \"#pragma fragment\" section.");
        if (mSource.vertex.empty()) Include(kSurfaceSnippet);
        return std::move(mSource);
    }

private:
    void Read(std::string_view text) {
        for (const std::string& line : runtime::Split(text, '\n')) {
            std::string_view rest = Trim(line);
            const auto first = TakeWord(rest);
            // Includes stay outside the try below. An error in a snippet already names the
            // snippet's line and would otherwise be wrapped again with the line that includes it.
            if (first == "#include") {
                Include(Trim(rest, "\""));
                continue;
            }
            try {
                ReadLine(line, first, rest);
            } catch (const FormatError& error) {
                throw FormatError(fmt::format("In the shader line \"{}\": {}.", Trim(line), error.what()));
            }
        }
    }

    void ReadLine(std::string_view line, std::string_view first, std::string_view rest) {
        if (first == "#pragma") {
            const auto directive = TakeWord(rest);
            return ReadPragma(directive, rest);
        }
        // The comment is cut off before the search for "=", so "uniform float x; // a = b" stays a
        // plain declaration.
        const auto code = line.substr(0, line.find("//"));
        if (first == "uniform" && runtime::Contains(code, "=")) return ReadUniform(code);
        // Other lines are kept whole, and the line break that the split took away is put back.
        mSection->append(line).push_back('\n');
    }

    /// Each snippet is read once, which also ends any cycle.
    void Include(std::string_view name) {
        const auto& snippets = runtime::Immortal<Snippets>().byName;
        const auto found = snippets.find(name);
        if (found == snippets.end()) throw FormatError(fmt::format("There is no shader snippet \"{}\".", name));
        // The set holds views, so it takes the map's key, which stays where it is, and not `name`,
        // which may point into a line that is gone after the reading.
        if (!mIncluded.insert(found->first).second) return;

        // A snippet starts in the common part, whichever section includes it. Its own vertex and
        // fragment directives may move mSection, so the includer's section is put back afterwards.
        std::string* const section = std::exchange(mSection, &mSource.common);
        Read(found->second);
        mSection = section;
    }

    void ReadPragma(std::string_view directive, std::string_view value) {
        RenderState& state = mSource.state;
        if (directive == "vertex") {
            // Lines are appended, so a section that is opened a second time goes on where it
            // stopped.
            mSection = &mSource.vertex;
        } else if (directive == "fragment") {
            mSection = &mSource.fragment;
        } else if (directive == "name") {
            mSource.name = Trim(value, "\"");
        } else if (directive == "queue") {
            mSource.queue = Queue(value);
        } else if (directive == "detail") {
            mSource.detail = Number<int>(value);
        } else if (directive == "blend") {
            using enum BlendMode;
            state.blend = Choose<BlendMode>(value, {{"off", Off},
                                                    {"alpha", Alpha},
                                                    {"premultiplied", Premultiplied},
                                                    {"additive", Additive},
                                                    {"multiply", Multiply}});
        } else if (directive == "cull") {
            using enum CullMode;
            state.cull = Choose<CullMode>(value, {{"back", Back}, {"front", Front}, {"off", Off}});
        } else if (directive == "depth_test") {
            state.depthTest = Switch(value);
        } else if (directive == "depth_write") {
            state.depthWrite = Switch(value);
        } else if (directive == "once_per_pixel") {
            state.oncePerPixel = Switch(value);
        } else {
            throw FormatError("no such directive");
        }
    }

    /// GLSL ES has no initialisers for uniforms, so the value is taken out and kept as the property's default.
    void ReadUniform(std::string_view code) {
        // From "uniform vec4 _Color = vec4(1.0);" come the declaration "uniform vec4 _Color", the
        // value "vec4(1.0)" and, as the declaration's last word, the property "_Color".
        const auto equals = code.find('=');
        const auto declaration = Trim(code.substr(0, equals));
        const auto value = Trim(Trim(code.substr(equals + 1)), "; ");
        const PropertyId id = declaration.substr(declaration.find_last_of(runtime::kWhiteSpace) + 1);

        // The blanks make it match a whole word, also after a precision, as in "uniform lowp
        // sampler2D _MainTex".
        if (runtime::Contains(declaration, " sampler2D ")) {
            mSource.defaults.SetTexture(id, TextureDefault(value));
        } else if (value.starts_with("vec")) {
            mSource.defaults.SetVector(id, VectorDefault(value));
        } else {
            // Whatever is neither a sampler nor a vector is kept as a float, so a default of 2 is
            // stored as 2.0 and a word such as "true" is refused.
            mSource.defaults.SetFloat(id, Number<float>(value));
        }
        mSection->append(declaration).append(";\n");
    }

    ShaderSource mSource;
    // Points into this same object, so a parser must not be copied or moved while it reads.
    std::string* mSection = &mSource.common;
    std::set<std::string_view> mIncluded;
};

}  // namespace

ShaderSource ParseShader(std::string_view text) { return Parser().Parse(text); }

void RegisterShaderSnippet(std::string name, std::string text) {
    // Takes the place of a snippet with the same name. Shaders parsed before this keep the text
    // that they copied.
    runtime::Immortal<Snippets>().byName[std::move(name)] = std::move(text);
}

}  // namespace engine
