/*
 * Picks the player's message by the dynamic type of the exception, where the first match wins.
 * Texts that quote the error pass it through cause, so that the sentence around it supplies the
 * punctuation.
 */
#include "app/StartFailure.h"

#include <fmt/format.h>

#include "platform/base/Assets.h"
#include "platform/storage/Database.h"

namespace brakmoor {
namespace {

/// The error's own text without its closing full stop, so that a sentence may follow.
std::string cause(const std::exception& error) {
    std::string text = error.what();
    // A loop, so that a closing ellipsis goes as well; an empty text stays empty.
    while (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string explainStartFailure(const std::exception& error, const std::string& dataFolder) {
    if (dynamic_cast<const DiskFull*>(&error)) {
        return fmt::format(
            "The disk that holds the data folder {} is full. Free some space on it and start the game again; "
            "your progress has not been touched.",
            dataFolder);
    }
    if (dynamic_cast<const FolderInUse*>(&error))
        return fmt::format("{}. Close that copy first, or start this one with --data-dir and another folder.",
                           cause(error));
    // Stays below the two checks above: a type derived from StorageError would match here and lose
    // its own advice.
    if (dynamic_cast<const StorageError*>(&error)) {
        return fmt::format(
            "The data folder {} cannot be used: {}. Make sure that your account may write there, or start "
            "the "
            "game with --data-dir and another folder.",
            dataFolder, cause(error));
    }
    if (dynamic_cast<const LoadError*>(&error))
        return fmt::format("A file of the game itself is missing or damaged: {}. Install the game again.",
                           cause(error));
    // Other errors, such as the missing home folder from defaultDataFolder, end in one full stop
    // whether or not they came with one.
    return cause(error) + ".";
}

}  // namespace brakmoor
