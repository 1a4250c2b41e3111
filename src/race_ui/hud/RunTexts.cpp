/*
 * Formats a duration with one decimal and the translated word for seconds.
 */
#include "race_ui/hud/RunTexts.h"

#include <fmt/core.h>

#include "platform/text/Localization.h"

namespace brakmoor {

std::string secondsText(float duration) {
    return fmt::format("{:.1f} {}", duration, translate("seconds"));
}

}  // namespace brakmoor
