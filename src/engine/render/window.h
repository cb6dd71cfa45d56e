#pragma once

#include <string>

#include "engine/render/texture.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace engine {

/// The system's window with the graphics context; see OpenWindow.
class Window {
public:
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Passes on what has happened since the last call.
    void Poll();

    /// Shows `picture` as large as it fits.
    void Present(const Texture& picture);

private:
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void ReadSize();

    /// From fractions of the window, counted from its upper left corner.
    [[nodiscard]] static Vector2 ToScreen(Vector2 fraction);
    [[nodiscard]] Vector2 MouseToScreen(int x, int y) const;

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
};

}  // namespace engine
