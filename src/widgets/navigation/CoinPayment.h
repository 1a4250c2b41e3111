// The one rule for spending coins outside a race: pay, or say what is lacking and offer the coin store.
#pragma once

#include <functional>
#include <string_view>

#include "core/Enums.h"

namespace brakmoor {

/// Whether the player holds `price` coins. If not, a warning with the text of `shortageTerm` asks whether to
/// get more, and its Yes runs `goToStore` (the coin store over this screen, unless given).
bool affordOrOfferStore(int price, std::string_view shortageTerm, std::function<void()> goToStore = {});

/// Takes `price` coins for `reason` with the purchase sound, or else offers the store as above and takes
/// nothing. Says whether it took them.
bool payOrOfferStore(int price, CoinTransactionType reason, std::string_view shortageTerm);

}  // namespace brakmoor
