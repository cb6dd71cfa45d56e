/*
 * Opens an SDL window with an OpenGL ES 3.0 context, turns SDL's events into input posts and
 * changes of screen state, and shows a finished picture. Poll drains the event queue through the
 * two Handle overloads. ReadSize stores the drawable size in Screen().displaySize, from which
 * ScreenInWindow works out where the picture lies. Present draws into that rectangle and ToScreen
 * maps pointer positions out of it, so both must keep using it for clicks to land on what is seen.
 */
#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/device/screen.h"
#include "engine/loop/loop.h"
#include "engine/render/blit.h"
#include "engine/render/gpu/context.h"
#include "engine/render/gpu/target.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

// Takes the reason by value, so that the text from SDL_GetError is copied before SDL_Quit runs.
// The constructor calls this, and a constructor that throws gets no destructor call, so SDL is
// shut down here.
[[noreturn]] void FailToOpen(std::string reason) {
    SDL_Quit();
    throw runtime::IoError(fmt::format("Cannot open a window: {}. Use --headless to run without one.", reason));
}

/// Without a display, SDL may fall back on a driver whose windows nobody sees.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

// The ranges rely on both enumerations counting upwards without gaps: SDLK_c is 2 past SDLK_a and
// so gives the key 2 past Key::A. Keypad 0 has its own case, as SDL numbers it after keypad 9. A
// key that is not listed gives nullopt, and Handle drops it.
std::optional<Key> KeyOf(SDL_Keycode code) {
    const auto after = [&](Key first, SDL_Keycode firstCode) {
        return static_cast<Key>(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, SDLK_0);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return after(Key::Keypad1, SDLK_KP_1);
    switch (code) {
        case SDLK_KP_0: return Key::Keypad0;
        case SDLK_KP_MULTIPLY: return Key::KeypadMultiply;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        default: return std::nullopt;
    }
}

std::optional<MouseButton> ButtonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

// Whatever is neither down nor up counts as Moved, so only finger events may be passed in.
TouchPhase PhaseOf(Uint32 eventType) {
    if (eventType == SDL_FINGERDOWN) return TouchPhase::Began;
    return eventType == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
}

/// Where the screen lies in the window: a fixed resolution keeps its shape, between bars.
PixelRect ScreenInWindow() {
    const Vector2 window = Screen().displaySize;
    const Vector2 screen = glm::max(Screen().Size(), 1);
    // The smaller ratio makes the whole screen fit. A 1024x768 screen in a 1920x1080 window has
    // the ratios 1.875 and 1.40625, which gives 1440x1080 at the corner (240, 0). At least one
    // pixel is kept on each side, because ToScreen divides by this size.
    const Vector2Int size = glm::max(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y)), 1.0F);
    const Vector2Int corner = (Screen().displaySize - size) / 2;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Window::Window(const std::string& title) {
    // The hints come before SDL_Init, which reads some of them. This one leaves SIGINT and SIGTERM
    // to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would also report each touch as a mouse event, and one finger would be posted
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also arrives as a button press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) FailToOpen("there is no display");

    // SDL applies these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    // Up to here displaySize is the size asked for. ReadSize below replaces it with the real one
    // in pixels, which is larger on a high-density display.
    const Vector2Int size = Screen().displaySize;
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!mWindow) FailToOpen(SDL_GetError());
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext) FailToOpen(SDL_GetError());

    gpu::AdoptCurrentContext();
    ReadSize();
}

Window::~Window() {
    // The context goes before the window it was made for, and SDL_Quit comes last.
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mWindow);
    SDL_Quit();
}

void Window::Poll() {
    // The two are equal just when the system's state is the wrong one: sleep is unwanted but the
    // screen saver is on, or the reverse. SDL is thus called only on a change.
    if (Screen().neverSleep == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        Screen().neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return RequestQuit();
        case SDL_WINDOWEVENT: return Handle(event.window);
        case SDL_TEXTINPUT: return input::Post(TextTyped{event.text.text});
        case SDL_MOUSEWHEEL: return input::Post(WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_MOUSEMOTION: return input::Post(MouseMoved{MouseToScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button)) {
                // The position goes first, so that the press or release is taken to happen where
                // the button event says.
                input::Post(MouseMoved{MouseToScreen(event.button.x, event.button.y)});
                input::Post(MouseButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) input::Post(KeyChanged{*key, event.type == SDL_KEYDOWN});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL's finger id has 64 bits; the mask keeps the low 31, so the result is never
            // negative.
            return input::Post(Touch{static_cast<int>(event.tfinger.fingerId & INT_MAX), PhaseOf(event.type),
                                     ToScreen({event.tfinger.x, event.tfinger.y})});
        default: return;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ReadSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        // A minimized window can come back maximized, so this ends the pause too.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
        default: return;
    }
}

void Window::ReadSize() { SDL_GL_GetDrawableSize(mWindow, &Screen().displaySize.x, &Screen().displaySize.y); }

Vector2 Window::ToScreen(Vector2 fraction) {
    const PixelRect area = ScreenInWindow();
    // SDL counts y downwards and the screen counts it upwards, hence the flip. With the 1440x1080
    // area at (240, 0) in a 1920x1080 window, the fraction (0.5, 0.25) becomes (960, 810) in the
    // window and (512, 576) on a 1024x768 screen. Nothing is clamped: a point on a bar lies
    // outside the screen, and may be negative.
    const Vector2 inWindow = Vector2(fraction.x, 1 - fraction.y) * Vector2(Screen().displaySize);
    return (inWindow - Vector2(area.x, area.y)) / Vector2(area.width, area.height) * Vector2(Screen().Size());
}

Vector2 Window::MouseToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(mWindow, &size.x, &size.y);
    // Mouse events and SDL_GetWindowSize share the window's own units, which need not be pixels;
    // the division cancels them. The half aims at the middle of the unit.
    return ToScreen((Vector2(x, y) + 0.5F) / Vector2(glm::max(size, 1)));
}

void Window::Present(const Texture& picture) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gpu::SetViewport({0, 0, Screen().displaySize.x, Screen().displaySize.y});
    // Clears the whole window, since the picture does not cover the bars and a swapped buffer has
    // no defined content.
    gpu::ClearViewport(kBlack);
    gpu::DrawOver(ScreenInWindow(), picture);
    SDL_GL_SwapWindow(mWindow);
}

}  // namespace engine
