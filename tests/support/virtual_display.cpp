#include "support/virtual_display.h"

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <span>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/errors.h"
#include "runtime/files.h"
#include "support/processes.h"

namespace support {
namespace {

/// The fields of an XWD header that say how its pixels are laid out, by their places among its 25 numbers.
enum Field : std::size_t {
    kHeaderSize = 0,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColors = 19,
    kFields = 25,
};

constexpr std::size_t kColorEntryBytes = 12;
constexpr std::uint32_t kLeastSignificantFirst = 0;

std::uint8_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    return mask == 0 ? 0 : static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

void Wait(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

/// Starts the server so that it ends with this thread: a window keeps talking to it until the process exits, and
/// would take its end for a fatal error. What the server says goes nowhere: by its end, its screen's file has gone with
/// the folder, and it complains.
pid_t StartServer(std::vector<std::string> command, int keptOpen) {
    std::vector<char*> arguments;
    for (auto& part : command) arguments.push_back(part.data());
    arguments.push_back(nullptr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) throw runtime::IoError("Cannot open /dev/null.");
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child != 0) {
        close(nowhere);
        if (child < 0) throw runtime::IoError("Cannot start the X server.");
        return child;
    }

    // Only calls that are safe between fork and exec.
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(1);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    for (int descriptor = 3; descriptor < 1024; ++descriptor) {
        if (descriptor != keptOpen) close(descriptor);
    }
    execv(arguments[0], arguments.data());
    _exit(1);
}

/// Calls `act` with each window that the server shows on its screen, over a connection of its own.
void ForEachShownWindow(const std::function<void(Display*, ::Window)>& act) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) throw runtime::IoError("Cannot reach the X server.");
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (const ::Window window : std::span(children, count)) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable) {
            act(display, window);
        }
    }
    if (children) XFree(children);
    XSync(display, False);
    XCloseDisplay(display);
}

}  // namespace

VirtualDisplay::VirtualDisplay(engine::Vector2Int size) {
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) throw runtime::IoError("Cannot make a pipe for the X server.");
    const auto screen = std::to_string(size.x) + "x" + std::to_string(size.y) + "x24";
    try {
        mServer = StartServer({"/usr/bin/Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen,
                               "-fbdir", mFolder.Path().string(), "-nolisten", "tcp"},
                              ready[1]);
    } catch (...) {
        close(ready[0]);
        close(ready[1]);
        throw;
    }
    close(ready[1]);

    // The server writes its display's number once it takes connections; it closes the pipe if it fails.
    std::string number;
    for (char c = 0; read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
    close(ready[0]);
    if (number.empty()) {
        Wait(mServer);
        throw runtime::IoError("The X server did not start.");
    }
    // Each test has a process of its own, and makes its display before it starts a thread.
    setenv("DISPLAY", (":" + number).c_str(), 1);  // NOLINT(concurrency-mt-unsafe)
}

engine::Bitmap VirtualDisplay::Picture() const {
    const runtime::Bytes file = runtime::ReadFile(mFolder / "Xvfb_screen0");
    runtime::ByteReader header(file);
    std::array<std::uint32_t, kFields> fields{};
    for (auto& field : fields) field = header.ReadBigEndian<std::uint32_t>();
    if (fields[kBitsPerPixel] != 32) throw runtime::FormatError("The X server's screen is not of 32-bit pixels.");

    const auto width = static_cast<int>(fields[kWidth]);
    const auto height = static_cast<int>(fields[kHeight]);
    runtime::ByteReader pixels(file);
    pixels.Skip(std::uint64_t{fields[kHeaderSize]} + std::uint64_t{fields[kColors]} * kColorEntryBytes);
    engine::Bitmap picture(width, height);
    for (int row = 0; row < height; ++row) {
        runtime::ByteReader line(pixels.ReadBytes(fields[kBytesPerLine]));
        for (int x = 0; x < width; ++x) {
            std::uint32_t pixel = 0;
            for (int i = 0; const std::uint8_t byte : line.ReadBytes(4)) {
                pixel |= std::uint32_t{byte} << (fields[kByteOrder] == kLeastSignificantFirst ? 8 * i : 24 - 8 * i);
                ++i;
            }
            picture.At(x, height - 1 - row) = {Channel(pixel, fields[kRedMask]), Channel(pixel, fields[kGreenMask]),
                                               Channel(pixel, fields[kBlueMask]), 255};
        }
    }
    return picture;
}

void VirtualDisplay::MovePointer(engine::Vector2Int point) const {
    Wait(Spawn({"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(point.x), std::to_string(point.y)}));
}

void VirtualDisplay::Click(engine::Vector2Int point) const {
    Wait(Spawn(
        {"/usr/bin/xdotool", "mousemove", "--sync", std::to_string(point.x), std::to_string(point.y), "click", "1"}));
}

void VirtualDisplay::AskWindowsToClose() const {
    ForEachShownWindow([](Display* display, ::Window window) {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = window;
        request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        request.xclient.format = 32;
        request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        request.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &request);
    });
}

}  // namespace support
