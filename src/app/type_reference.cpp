/*
 * Writes the Markdown page of registered types by walking the registry's modules, then their
 * types, then each type's own members. What a member holds is worded from the registry if its type
 * is registered; otherwise the demangled C++ name is parsed into a tree of templates and
 * arguments, and the tree is put into words recursively. Both ways look types up in the registry,
 * so registration has to come first. RegisterAllTypes is meant to run once, which makes
 * TypeReference a call for once per process too.
 */
#include "app/type_reference.h"

#include <cstdint>
#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "app/client.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/math/vectors.h"
#include "engine/scene/component.h"
#include "runtime/text.h"
#include "runtime/type_name.h"
#include "runtime/types.h"

namespace zorn::app {
namespace {

/// A C++ type's name as the demangler writes it, taken apart into its template and arguments.
struct TypeName {
    // The name without its argument list; what follows the list is joined on, so "A<int>::B" has
    // the head "A::B" and the argument "int".
    std::string head;
    std::vector<TypeName> arguments;
};

// Reads one name from `at` and leaves `at` on the ',' or '>' that ends it, or at the end of the
// text; the caller steps over that character. In "std::map<int, std::vector<float> >" the inner
// call for the vector stops on the last '>', which the outer call then consumes.
TypeName Parse(std::string_view text, std::size_t& at) {
    TypeName name;
    // Drops the space after a comma and the one between two closing brackets, which would
    // otherwise make the lookups by name miss.
    const auto trim = [](std::string_view part) {
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        return std::string(part);
    };
    const auto begin = at;
    while (at < text.size() && text[at] != '<' && text[at] != ',' && text[at] != '>') ++at;
    name.head = trim(text.substr(begin, at - begin));
    if (at < text.size() && text[at] == '<') {
        // The first step passes the '<' and each later one a ',', so there is one call of Parse
        // for each argument.
        do {
            ++at;
            name.arguments.push_back(Parse(text, at));
        } while (at < text.size() && text[at] == ',');
        if (at < text.size()) ++at;  // the closing '>'
        // With no separator left, the search gives npos: the rest of the text is taken, and the
        // next line brings `at` back to the text's length.
        name.head += trim(text.substr(at, text.find_first_of(",>", at) - at));
        at = std::min(text.find_first_of(",>", at), text.size());
    }
    return name;
}

// The registry's names use dots: "engine::Node" is looked up as "engine.Node".
std::string Dotted(const std::string& name) { return runtime::Replace(name, "::", "."); }

// Declared ahead because Describe, DescribeTemplate and DescribeArgument call one another to go
// down into nested templates.
std::string Describe(const TypeName& name);

std::string DescribeArgument(const TypeName& name, std::size_t index) {
    return index < name.arguments.size() ? Describe(name.arguments[index]) : "?";
}

/// What a template of the standard library, glm or the engine holds, in words; empty for any other.
std::string DescribeTemplate(const TypeName& name) {
    const auto& head = name.head;
    // The first argument as written, not described: for a glm::vec it is the number of components,
    // such as "3".
    const auto count = name.arguments.empty() ? std::string() : name.arguments.front().head;
    // The name that libstdc++ gives std::string, with its inline namespace.
    if (head == "std::__cxx11::basic_string") return "text";
    if (head == "std::vector" || head == "std::deque") return "list of " + DescribeArgument(name, 0);
    // The length is an argument like the element type; having no word of its own, it comes back
    // from Describe as it was written.
    if (head == "std::array") return "list of " + DescribeArgument(name, 1) + " (" + DescribeArgument(name, 0) + ")";
    if (head == "std::optional") return DescribeArgument(name, 0) + ", or none";
    if (head == "std::shared_ptr") return "asset " + DescribeArgument(name, 0);
    if (head == "std::function" || head == "runtime::Delegate") return "callback";
    if (head == "std::map" || head == "std::unordered_map" || head == "Zorn::Core::Dict")
        return "map of " + DescribeArgument(name, 0) + " to " + DescribeArgument(name, 1);
    // The described target serves as the registry key as well. A target that is not registered
    // cannot be tested for being a component, so it is called an object.
    if (head == "engine::Ref") {
        const auto target = DescribeArgument(name, 0);
        if (target == "engine.Node") return "node";
        const auto* type = runtime::FindType(target);
        return (type && type->IsA(typeid(engine::Component)) ? "component " : "object ") + target;
    }
    // A glm::vec of 3 floats becomes "vector of 3 numbers", and one of 2 ints "vector of 2 whole
    // numbers".
    if (head == "glm::vec" && name.arguments.size() > 1) {
        return "vector of " + count + (name.arguments[1].head == "float" ? " numbers" : " whole numbers");
    }
    if (head == "glm::qua") return "rotation";
    if (head == "glm::mat") return "matrix";
    // Empty tells Describe to go on to the registry.
    return {};
}

// Tries the fixed words first, then the templates, then the registry, and falls back to the dotted
// name. A list of engine::Color is thus a "list of colour", whether or not the colour type is
// registered.
std::string Describe(const TypeName& name) {
    static const std::map<std::string, std::string, std::less<>> kWords = {
        {"float", "number"},
        {"double", "number"},
        {"bool", "true or false"},
        {"char", "character"},
        {"signed char", "whole number"},
        {"unsigned char", "whole number"},
        {"short", "whole number"},
        {"unsigned short", "whole number"},
        {"int", "whole number"},
        {"unsigned int", "whole number"},
        {"long", "whole number"},
        {"unsigned long", "whole number"},
        {"long long", "whole number"},
        {"unsigned long long", "whole number"},
        {"engine::Color", "colour"},
        {"engine::Color32", "colour"},
        {"engine::Rect", "rectangle"},
    };
    if (const auto word = kWords.find(name.head); word != kWords.end()) return word->second;
    if (auto words = DescribeTemplate(name); !words.empty()) return words;
    if (const auto* type = runtime::FindType(Dotted(name.head))) return type->FullName();
    return Dotted(name.head);
}

/// What a field or property holds, in words: a registered type by its registered name, an enumeration with its
/// names, anything else by what it is.
std::string Holds(const std::type_info& id) {
    // A registered type is settled here and never reaches the parser, so its name appears in
    // backticks and an enumeration brings its names along.
    if (const auto* type = runtime::TypeOf(id)) {
        if (type->Enumerators().empty()) return "`" + type->FullName() + "`";
        std::string names;
        for (const auto& enumerator : type->Enumerators()) names += (names.empty() ? "" : ", ") + enumerator.name;
        return "`" + type->FullName() + "`: " + names;
    }
    std::size_t at = 0;
    return Describe(Parse(runtime::Demangle(id.name()), at));
}

// Appends one type's section to `page`. Inherited members are left to the base's own section,
// which the line of facts names.
void DescribeType(const runtime::Type& type, std::string& page) {
    page += "### `" + type.FullName() + "`\n\n";
    std::vector<std::string> facts;
    if (const auto* base = type.Base()) facts.push_back("derives from `" + base->FullName() + "`");
    if (type.IsA(typeid(engine::Component))) facts.push_back("a component");
    if (!facts.empty()) {
        std::string line;
        for (const auto& fact : facts) line += (line.empty() ? "" : "; ") + fact;
        // The facts are written in lower case so that they can be joined in any combination; only
        // the first letter of the line is raised. The cast to unsigned char is needed because
        // toupper is undefined for negative values.
        line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
        page += line + ".\n\n";
    }
    // Collected before the table's heading is written, so that a type without rows gets no empty
    // table.
    std::string rows;
    for (const auto& member : type.OwnMembers()) {
        const bool data = member.kind == runtime::Member::Kind::Field || member.kind == runtime::Member::Kind::Property;
        // A member without a value type has to be skipped, since Holds is given the dereferenced
        // pointer below.
        if (!data || member.isStatic || !member.valueType) continue;
        std::string notes;
        if (!member.set) notes = "read only";
        // A private member without a setter reads "read only, not public". The std::string is
        // needed because two character pointers cannot be added.
        if (member.access != runtime::Access::Public) notes += (notes.empty() ? "" : ", ") + std::string("not public");
        rows += fmt::format("| `{}` | {} | {} | {} |\n", member.name,
                            member.kind == runtime::Member::Kind::Field ? "field" : "property",
                            Holds(*member.valueType), notes);
    }
    if (!type.Enumerators().empty()) {
        std::string names;
        for (const auto& enumerator : type.Enumerators())
            names += (names.empty() ? "" : ", ") + fmt::format("`{}` {}", enumerator.name, enumerator.number);
        page += "An enumeration: " + names + ".\n\n";
    }
    if (!rows.empty()) page += "| member | kind | holds | notes |\n|---|---|---|---|\n" + rows + "\n";
}

}  // namespace

std::string TypeReference() {
    RegisterAllTypes();
    std::string page =
        "# Types\n\n"
        "Every type that the client registers, module by module, in the order of registration: the types that a "
        "scene, a template or a data asset may name in `type`, and the fields and properties that it may set (see "
        "[the scene format](../formats/scene.md)); members of a base are set the same way. A gameplay module's own "
        "types are not here.\n\n"
        "This page is what `zorn-client --types` prints; `./dev reference` writes it again, and a test fails when it "
        "is out of date.\n\n";
    for (const auto* module : runtime::LoadedModules()) {
        page += "## Module " + module->Name() + "\n\n";
        for (const auto* type : module->Types()) DescribeType(*type, page);
    }
    while (page.ends_with("\n\n")) page.pop_back();
    // Each section ends with a blank line; the loop above has cut the last one, so that the page
    // closes with a single line end.
    return page;
}

}  // namespace zorn::app
