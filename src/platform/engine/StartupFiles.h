#pragma once

#include "platform/engine/EngineOptions.h"

namespace turf {

// Looks at the files and folders the options name before anything is loaded: the asset
// folder, the start scene (a name that exists, or a readable file), the input file, and
// the folders the screenshot and the sound are written into. Throws StartupError with a
// one-line message naming the option and the file, and listing the scenes there are when
// a scene name is unknown. The save folder is checked where it is made (SaveDirectory).
void checkStartupFiles(const EngineOptions& options);

} // namespace turf
