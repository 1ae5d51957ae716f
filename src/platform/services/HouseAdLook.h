#pragma once

#include <string>

#include "platform/services/AdOverlay.h"

namespace turf {

// The game's own advertisement, as the local network shows it, read from
// `<assetRoot>/ads/house_ad.json`: { "picture": "textures/house_ad.png", "line": "...",
// "lines": { "ru": "...", ... } } (the picture relative to the asset root; "lines", the
// line in other languages, may be left out). Without the file the advertisement is a
// plain card. Throws StartupError naming the file and field when the file is wrong.
AdOverlay::Look loadHouseAdLook(const std::string& assetRoot);

} // namespace turf
