/*
 * Turns the command line into PackOptions, reads the source folder and passes both to Pack, which
 * builds and writes the content. Most options are bound straight to fields of PackOptions;
 * manifests, the archive path and the package files go through local variables and are converted
 * once parsing has succeeded. The exit code is 0 on success, CLI11's own code for a usage error
 * and 1 for other exceptions.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "packing/content_packer.h"
#include "runtime/text.h"

namespace {

/// "NAME=FOLDER"
std::pair<std::string, std::string> ParseManifest(const std::string& text) {
    const auto equals = text.find('=');
    // The first "=" splits the text, so a folder may contain more of them: "UI=Art/a=b" gives "UI"
    // and "Art/a=b". An empty name is refused, but "UI=" passes with an empty folder.
    if (equals == std::string::npos || equals == 0) throw CLI::ValidationError("--manifest", "expects NAME=FOLDER");
    return {text.substr(0, equals), text.substr(equals + 1)};
}

}  // namespace

// Only a mistake in declaring the options escapes: every error of a run is caught below.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App app(
        "Turns a folder of assets into bundles, manifests and the version file \"versions.json\", or into a "
        "whole package.",
        "zorn-pack");
    // CLI11 keeps references to these variables and fills them while parsing, so they must outlive
    // that call.
    std::string source;
    std::string out;
    zorn::pack::PackOptions options;
    std::vector<std::string> manifests;
    std::string archive;

    app.add_option("SOURCE", source, "The folder of assets; their paths there are their names")->required();
    app.add_option("OUT", out, "Where to write the content")->required();
    app.add_option("--timestamp", options.timestamp, "The content version's time stamp; a newer one is greater")
        ->capture_default_str();
    app.add_option("--version", options.version, "The number that every manifest carries")->capture_default_str();
    app.add_option("--extension", options.bundleExtension, "Appended to every bundle's file name, such as .bundle");
    // With the delimiter, ".bytes,.bank" becomes two entries.
    app.add_option("--raw", options.rawExtensions, "An extension, such as .bytes, of files that are stored as they are")
        ->delimiter(',');
    app.add_option("--manifest", manifests, "NAME=FOLDER: a manifest of its own for the assets in FOLDER");
    app.add_option("--default-manifest", options.defaultManifest, "The manifest of all other assets")
        ->capture_default_str();
    app.add_option("--ship", options.ship,
                   "The package carries the bundles whose names or assets' paths start with this; * for all")
        ->delimiter(',');
    app.add_flag("--package", options.package, "OUT is the package's bundle folder: write only what ships");
    app.add_flag("--full-package", options.fullPackage,
                 "OUT is a whole package: its bundle folder, and its first scene, launch texts and settings, each the "
                 "default unless --package-files has it");
    std::string packageFiles;
    app.add_option("--package-files", packageFiles,
                   "A folder laid out as a package, whose files the whole package takes in place of the defaults")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--encrypt", options.encrypt, "Put the encrypted header before every bundle that is not raw");
    app.add_flag("--binary", options.binary, "With --encrypt, keep the shipped bundles in data.bin");
    app.add_flag("--offline", options.offline, "The content never updates");
    app.add_option("--archive", archive, "Also write the packed update archive of all bundles to this file");
    // On a parse error or a request for help, this macro returns from main, so the code below sees
    // only options that parsed.
    CLI11_PARSE(app, argc, argv);

    try {
        // Keeps the order of the command line, which decides overlaps: with UI=Art/UI before
        // All=Art, "Art/UI/a.png" goes to UI; the other way round, All takes it.
        for (const auto& manifest : manifests) options.manifests.push_back(ParseManifest(manifest));
        options.archive = archive;
        // An empty string means that the option was not given. The dependency on --full-package is
        // checked here by hand, and its error ends in the same handler as those of ParseManifest.
        if (!packageFiles.empty()) {
            if (!options.fullPackage) throw CLI::ValidationError("--package-files", "needs --full-package");
            options.packageFiles = zorn::pack::ReadSource(packageFiles);
        }
        const auto result = zorn::pack::Pack(zorn::pack::ReadSource(source), out, options);
        fmt::print("{} manifests, {} bundles, {} files written to {}\n", result.manifests.size(), result.bundles.size(),
                   result.written.size(), out);
        return 0;
    } catch (const CLI::Error& error) {
        // CLI::Error derives from std::exception, so its handler has to come first; otherwise
        // usage errors found after parsing would lose CLI11's exit code and return 1.
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zorn-pack: {}\n", error.what());
        return 1;
    }
}
