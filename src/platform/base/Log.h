// The engine's log: every message goes to the standard error stream and to whoever listens.
#pragma once

#include <exception>
#include <string>

#include <fmt/core.h>

#include "platform/base/Event.h"

namespace brakmoor {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
    LogType type;
    std::string text;
    /// What the engine was running when an exception reached it; empty otherwise.
    std::string trace;
    /// For listeners only: routine news that would clutter the terminal.
    bool quiet = false;
};

struct EngineLog {
    /// Not raised for a message that one of its own handlers logs.
    Event<const LogMessage&> messageLogged;
    /// Errors and exceptions so far; tests and the scripted player fail on any.
    int errorCount = 0;
    bool echo = true;
    bool raising = false;
};

EngineLog& engineLog();

/// Main thread only. Works without a Runtime too.
void writeLog(const LogMessage& message);

template <class... Arguments>
void logInfo(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog({LogType::Log, fmt::format(format, std::forward<Arguments>(arguments)...)});
}

/// For what the outside world may cause: a server that is down, a damaged file.
template <class... Arguments>
void logWarning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog({LogType::Warning, fmt::format(format, std::forward<Arguments>(arguments)...)});
}

/// For a fault in the code or its data.
template <class... Arguments>
void logError(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    writeLog({LogType::Error, fmt::format(format, std::forward<Arguments>(arguments)...)});
}

/// The readable name of a type, without the namespace.
std::string typeName(const std::type_info& type);

/// Runs one piece of a component's work, so that its failure is logged and the frame goes on.
template <class Owner, class Work>
void guarded(const Owner& owner, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        writeLog({LogType::Exception, error.what(), typeName(typeid(owner))});
    }
}

}  // namespace brakmoor
