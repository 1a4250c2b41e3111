/*
 * Gathers the facts about the machine from SDL, OpenGL, uname and a file in the data folder.
 * device() passes measureDevice to stateFrom as the source of those facts. Where the screen has
 * graphics, an OpenGL context must be current by the time they are measured, because the
 * renderer's name is asked for.
 */
#include "platform/system/Device.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

#include "platform/Process.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/Secrets.h"

namespace brakmoor {
namespace {

constexpr int kShaderLevelOfEs3 = 35;
constexpr std::size_t kIdBytes = 16;

bool drawsInSoftware() {
    if (!screen().hasGraphics) return true;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null when it fails; the empty name then matches none of the software
    // renderers.
    const std::string renderer = lowerCase(name ? name : "");
    return contains(renderer, "llvmpipe") || contains(renderer, "softpipe") ||
           contains(renderer, "swiftshader");
}

int kernelVersion() {
    utsname system{};
    // atoi stops at the first point, so release "6.8.0" gives 6.
    return uname(&system) == 0 ? std::atoi(system.release) : 0;
}

std::string installationId() {
    const auto file = std::filesystem::path(dataFolder()) / "device-id";
    std::string id = readFile(file, kIdBytes * 2).value_or("");
    // A file of another length, such as one cut short, counts as no id and is replaced.
    if (id.size() == kIdBytes * 2) return id;
    id = randomHex(kIdBytes);
    // After a failed write the new id still serves this call, but a later one that finds no file
    // draws another.
    if (!writeFile(file, id)) logWarning("{} cannot be written.", file.string());
    return id;
}

DeviceFacts measureDevice() {
    const std::string_view platform = SDL_GetPlatform();
    return {.processorCount = SDL_GetCPUCount(),
            .shaderLevel = kShaderLevelOfEs3,
            // OpenGL ES does not tell; a quarter is what shared graphics memory usually comes to.
            .graphicsMegabytes = SDL_GetSystemRAM() / 4,
            .systemMegabytes = SDL_GetSystemRAM(),
            .screenWidth = screen().size.x,
            .drawsInSoftware = drawsInSoftware(),
            .hasKeyboard = platform != "Android" && platform != "iOS",
            .osVersion = kernelVersion(),
            .uniqueId = installationId()};
}

}  // namespace

const DeviceFacts& device() {
    return stateFrom<DeviceFacts>(measureDevice);
}

}  // namespace brakmoor
