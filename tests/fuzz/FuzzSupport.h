#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {
class Scene;
}

// What the fuzz targets share: the input as text, a quiet log (a line per bad input would
// cost more than the parse), and for the targets that build nodes a headless Director with
// a running scene, res/ on the search path and saved settings in a scratch folder.
namespace fuzz {

inline std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

void quietLog();
// Once per process; returns the running scene.
eng::Scene* headlessStage();
// Runs one frame of 1/60 s: what the nodes of an input scheduled runs, and what they
// released is freed.
void frame();
// A scratch file of this process, rewritten with `contents`; its path.
std::string scratchFile(const std::string& name, const std::string& contents);
// Links every file of `folder` whose name does not start with `except` into the scratch
// folder `name` (made if missing), so that what a scratch file names next to it is found.
void linkIntoScratch(const std::string& folder, const std::string& name, const std::string& except);

}  // namespace fuzz
