#include "platform/window/Window.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL.h>
#include <sched.h>

#include "platform/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Gl.h"
#include "platform/input/Input.h"
#include "platform/window/InputDevices.h"

namespace brakmoor {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr Size2 kSmallestWindow{320, 180};
constexpr int kBackgroundPollMilliseconds = 100;
/// Characters in a line of an error box.
constexpr std::size_t kBoxLineLength = 72;

bool hasDisplay() {
    // Without a display SDL falls back to drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

/// A driver that draws on the processor fills pictures with a thread for each core, but a frame waits for the
/// one thread that makes the draw calls, and shares out the transforming of their vertices to no other. Left
/// a core of its own, it is not slowed by the fillers. Where the variable is set already, it holds.
void leaveACoreToTheDrawingThread() {
    constexpr int kFewestCores = 3;
    if (SDL_getenv("LP_NUM_THREADS")) return;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0 || CPU_COUNT(&cores) < kFewestCores) return;
    setenv("LP_NUM_THREADS", std::to_string(CPU_COUNT(&cores) - 1).c_str(), 0);
}

/// The allocator gives blocks from this size up pages of their own, and gives those back once they are freed.
/// Left to itself it raises that size to the largest block freed so far, after which a scene's pictures and
/// buffers come from its heap, whose freed pages it keeps: one scene's freed pictures then stay beside the
/// next one's. Fixing that size fixes how much free memory the heap keeps at its end as well, which is
/// raised, or it would give back and take again pages in every frame. Where the variables are set already,
/// they hold.
void handLargeBlocksBack() {
#if defined(__GLIBC__)
    constexpr int kLargeBlock = 1 << 20;
    constexpr int kKeptAtTheEnd = 8 << 20;
    if (SDL_getenv("MALLOC_MMAP_THRESHOLD_") || SDL_getenv("MALLOC_TRIM_THRESHOLD_")) return;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTheEnd);
#endif
}

}  // namespace

Window::Window(const WindowOptions& options) {
    // Before the driver is loaded, which reads it once.
    leaveACoreToTheDrawingThread();
    handLargeBlocksBack();
    const auto fail = [this](const std::string& problem) {
        close();
        throw std::runtime_error(problem);
    };
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (!options.offscreen && !hasDisplay())) {
        fail("there is no display to open a window on");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // With alpha and stencil bits its buffers are of the formats of the pictures that cameras draw into (see
    // RenderTarget.h), so that a software driver draws into both with the same code.
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.size.x, options.size.y, flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) fail(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    // The game's faces are wound clockwise, and whatever draws otherwise sets it back, so that what draws
    // before any model is drawn has the state that it will have later.
    glFrontFace(GL_CW);
    if (!options.offscreen) SDL_SetWindowMinimumSize(window_, kSmallestWindow.x, kSmallestWindow.y);
}

Window::~Window() {
    close();
}

void Window::close() {
    devices_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size2 Window::size() const {
    Size2 pixels{0};
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    return glm::max(pixels, Size2(1));
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

void Window::setIcon(const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.size.x, icon.size.y,
                                           32, icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void Window::handleEvents() {
    Size2 points{1};
    SDL_GetWindowSize(window_, &points.x, &points.y);
    screen().size = size();
    const float pixelsPerPoint = static_cast<float>(screen().size.x) / std::max(points.x, 1);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        const int windowEvent =
            event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
        if (event.type == SDL_QUIT) {
            screen().quitRequested = true;
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND || windowEvent == SDL_WINDOWEVENT_FOCUS_LOST) {
            inBackground_ = true;
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND || windowEvent == SDL_WINDOWEVENT_FOCUS_GAINED) {
            inBackground_ = false;
        } else {
            devices_->feed(event, pixelsPerPoint);
        }
    }

    if (input().wantsText != static_cast<bool>(SDL_IsTextInputActive())) {
        input().wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (screen().keepScreenOn == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        screen().keepScreenOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void Window::run(Runtime& runtime) {
    devices_ = std::make_unique<InputDevices>();
    SDL_GL_SetSwapInterval(1);
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;

    while (handleEvents(), !screen().quitRequested) {
        if (inBackground_) {
            runtime.pause();
            SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
            continue;
        }
        const auto now = SteadyClock::now();
        float elapsed = Seconds(now - std::exchange(lastFrame, now)).count();
        if (runtime.isPaused()) runtime.resume(std::exchange(elapsed, 0.f));
        runtime.frame(elapsed, true);
        present();

        // Frames are due on a fixed grid, so the cap holds on a faster display; a late frame moves the grid.
        const Seconds period(1.f / screen().frameRateCap);
        nextFrame = std::max(nextFrame + std::chrono::duration_cast<SteadyClock::duration>(period),
                             SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void showErrorBox(const std::string& title, const std::string& message) {
    // X11's box neither wraps nor widens to the screen.
    std::string wrapped;
    std::size_t lineStart = 0;
    for (const std::string_view word : words(message)) {
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + word.size() >= kBoxLineLength) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (!wrapped.empty()) {
            wrapped += ' ';
        }
        wrapped += word;
    }
    // Without a video driver SDL tries only the desktop's helper programs, which may be missing. A box that
    // cannot be shown leaves the terminal to tell.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr);
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace brakmoor
