/*
 * Checks an address's scheme and characters before handing it to the provided Browser, or to a
 * recording one where none was provided.
 */
#include "platform/system/Browser.h"

#include <SDL.h>

#include "platform/Process.h"
#include "platform/base/Log.h"

namespace brakmoor {

void SystemBrowser::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logWarning("{} cannot be opened: {}", url, SDL_GetError());
}

bool openUrl(const std::string& url) {
    const bool knownScheme =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
    // The letters are taken as unsigned, so that UTF-8 bytes above 127 do not pass for control
    // characters.
    if (!knownScheme || std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; })) {
        logWarning("Refused to open \"{}\".", url);
        return false;
    }
    Browser* provided = findService<Browser>();
    (provided ? *provided : state<RecordingBrowser>()).open(url);
    return true;
}

}  // namespace brakmoor
