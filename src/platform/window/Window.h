// The window with its OpenGL ES context, and the loop that runs a Runtime in it.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"

struct SDL_Window;

namespace brakmoor {

class Runtime;
struct Bitmap;
class InputDevices;

struct WindowOptions {
    std::string title;
    Size2 size{1280, 720};
    bool fullscreen = false;
    /// A context that needs no display and shows nothing.
    bool offscreen = false;
};

/// A box with one button that needs no window, for an error that ends the app: whoever started it from the
/// desktop sees no terminal. Returns at once where there is no display.
void showErrorBox(const std::string& title, const std::string& message);

/// Made before the Runtime and destroyed after it.
class Window {
public:
    /// Throws std::runtime_error with one line when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels.
    Size2 size() const;
    void present();
    void setIcon(const Bitmap& icon);
    /// Runs frames at the rate the game asks for, until it or the player ends it.
    void run(Runtime& runtime);

private:
    void handleEvents();
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<InputDevices> devices_;
    bool inBackground_ = false;
};

}  // namespace brakmoor
