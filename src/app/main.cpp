/*
 * Turns the command line into ClientOptions and lets RunClient's result be the exit code. The
 * parser holds references to the fields of `options` and to the local `size`, so parsing fills
 * them in place. The size alone is converted afterwards, and a bad one joins the parser's own
 * errors on their way out. Signal handlers and the audio setting wait until the whole command line
 * has been accepted.
 */
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/client.h"
#include "app/type_reference.h"
#include "engine/audio/audio_device.h"
#include "engine/loop/loop.h"
#include "runtime/numbers.h"

namespace {

// Turns a signal into a request to quit with code 0, so that an interrupted run still ends by
// RunClient returning.
void AskToQuit(int /*signal*/) { engine::RequestQuit(0); }

/// "1280x720" as a size, or none.
std::optional<engine::Vector2Int> ParseSize(std::string_view text) {
    // "1280x720" splits at index 4 into "1280" and "720". Only a lower-case 'x' separates, so
    // "1280X720" gives none.
    const auto by = text.find('x');
    if (by == std::string_view::npos) return std::nullopt;
    const auto width = runtime::TryParse<int>(text.substr(0, by));
    const auto height = runtime::TryParse<int>(text.substr(by + 1));
    // Both bounds are allowed: 16 and 16384 pass, while "8x720" fails on its width. A side that
    // did not parse fails on the first test, before it is dereferenced.
    const auto fits = [](std::optional<int> side) { return side && *side >= 16 && *side <= 16384; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return engine::Vector2Int(*width, *height);
}

}  // namespace

// Only a mistake in declaring the options escapes: the client catches and reports every error of a run.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    zorn::app::ClientOptions options;
    std::string size;

    CLI::App cli(
        "Runs the game's client: boots, updates its content and hands over to the gameplay module. The log "
        "goes to standard error. Exit codes: 0, or what the module quits with; 1 when the client could not "
        "start or failed (the log says why); 3 and 4 as under --headless; 100 and above for a command line "
        "that was refused.",
        "zorn-client");
    // Runs as soon as the parser meets the flag, so the page prints even without the required
    // --package and --data. Throwing Success ends the parsing there, and cli.exit turns it into
    // exit code 0.
    cli.add_flag_callback(
           "--types",
           [] {
               std::fputs((zorn::app::TypeReference() + "\n").c_str(), stdout);
               throw CLI::Success();
           },
           "Print every type that scenes and templates may name, with the members that they may set, and end")
        ->trigger_on_parse();
    cli.add_option("--package", options.package, "The application package: a folder made by zorn-pack")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_option("--data", options.data,
                   "The folder that the client keeps its downloads, caches and preferences in; made if missing, and "
                   "it must be writable")
        ->required();
    cli.add_flag("--headless", options.headless,
                 "Draw without a window. The run ends when the gameplay module quits (the sample's does once the "
                 "screen named by -- --screen NAME has played through; without it, it shows its menu and waits), "
                 "after --frames, when the boot stops or would wait for an answer (3), or when the module throws in "
                 "its first frames (4)");
    cli.add_option("--size", size, "The screen's size in pixels, as WIDTHxHEIGHT (default 1280x720)");
    cli.add_option("--frames", options.frames, "End after this many frames")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // Digits only, and at least one that is not zero: "12" and "007" pass; "", "0",
                // "-5" and "1.5" do not. Zero has to be refused here because in ClientOptions it
                // means no limit. An empty string returned from the validator means that the text
                // is accepted.
                const bool positive = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
                                      text.find_first_not_of('0') != std::string::npos;
                return positive ? std::string() : "expects a whole number of frames above 0, not " + text;
            },
            "FRAMES"));
    cli.add_option("--screenshot", options.screenshot, "Save the last frame's picture to this PNG file");
    cli.add_option("--certificates", options.certificates,
                   "A PEM file of the authorities to trust in place of the system's, for a server of your own")
        ->check(CLI::ExistingFile);
    cli.add_option(
        "arguments", options.arguments,
        "What follows -- is passed to the gameplay module; the sample's takes --screen NAME (menu, services, "
        "account, city, match)");
    cli.positionals_at_end();
    cli.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return app->get_name() + ": " + error.what() + " (see --help)\n";
    });

    try {
        cli.parse(argc, argv);
        // Thrown inside the try, a bad size is reported and given an exit code like any other
        // refused option. Without --size, `options.size` stays unset.
        if (!size.empty()) {
            options.size = ParseSize(size);
            if (!options.size) throw CLI::ValidationError("--size", "expects WIDTHxHEIGHT, such as 1280x720");
        }
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }

    // Comes before RunClient, which sets the engine up.
    if (options.headless) engine::audio::KeepToLoopback();
    std::signal(SIGINT, AskToQuit);
    std::signal(SIGTERM, AskToQuit);
    return zorn::app::RunClient(options);
}
