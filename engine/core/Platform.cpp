/*
 * Holds the process-wide backend pointer, null until setCurrent() stores one, without owning it.
 */
#include "engine/core/Platform.h"

namespace eng {

namespace {
Platform* currentPlatform = nullptr;
}

Platform* Platform::current() { return currentPlatform; }

void Platform::setCurrent(Platform* platform) { currentPlatform = platform; }

}  // namespace eng
