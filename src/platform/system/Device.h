// What the game may know about the machine it runs on. Tests `provide` facts of their own.
#pragma once

#include <optional>
#include <string>

namespace brakmoor {

struct DeviceFacts {
    int processorCount = 0;
    /// 35 stands for OpenGL ES 3.
    int shaderLevel = 0;
    int graphicsMegabytes = 0;
    int systemMegabytes = 0;
    /// In pixels.
    int screenWidth = 0;
    /// There is no graphics card: the processor draws every pixel.
    bool drawsInSoftware = false;
    bool hasKeyboard = true;
    /// The platform's SDK level; on a desktop, the kernel's major version.
    int osVersion = 0;
    /// Random, and kept in the data folder: it names the installation, not the person or the machine.
    std::string uniqueId;
    /// A desktop has none.
    std::optional<std::string> advertisingId;
};

const DeviceFacts& device();

}  // namespace brakmoor
