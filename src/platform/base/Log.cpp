/*
 * Sends a message to the standard error stream, counts it if it is an error, and then hands it to
 * the listeners. A listener that throws or logs leads back into writeLog, where the raising flag
 * ends the recursion after printing and counting.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

#include "platform/Process.h"
#include "platform/base/Handle.h"
#include "platform/base/Strings.h"

namespace brakmoor {

EngineLog& engineLog() {
    return state<EngineLog>();
}

void writeLog(const LogMessage& message) {
    EngineLog* log = hasRuntime() ? &engineLog() : nullptr;
    if (!message.quiet && (!log || log->echo)) {
        const std::string place = message.trace.empty() ? "" : " (in " + message.trace + ")";
        std::fprintf(stderr, "%s: %s%s\n", lowerCase(enumName(message.type)).c_str(), message.text.c_str(),
                     place.c_str());
    }
    if (!log) return;
    // Errors, asserts and exceptions count, even when they are quiet or come from a handler.
    if (message.type != LogType::Log && message.type != LogType::Warning) ++log->errorCount;
    if (log->raising) return;
    log->raising = true;
    guarded(*log, [&] { log->messageLogged.raise(message); });
    log->raising = false;
}

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; when it fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return replaceAll(name ? name.get() : type.name(), "brakmoor::", "");
}

void throwEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("followed an empty handle to " + replaceAll(typeName(pointerType), "*", ""));
}

}  // namespace brakmoor
