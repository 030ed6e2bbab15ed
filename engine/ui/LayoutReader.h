#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/LayoutDocument.h"

namespace eng {

class LayoutTimeline;
class Widget;

// Loads layout files (our XML widget tree, docs/layout-format.md, kept at the paths the
// screens name, such as "GameLayer/GameLayer.csb") through the FileReader.
//
// A file is parsed once and kept (by its resolved path), so loading a layout and
// discarding it warms the cache for later. A file that is missing, unreadable or not a
// valid layout yields null and one log line:
//   layout "<path>": <problem>
// and is tried again at the next request. Main thread only.
class LayoutReader {
public:
    // A new widget tree (autoreleased) of the file's root widget.
    static Widget* createNode(const std::string& path);
    // The file's timeline (autoreleased), to run on the root createNode() gave. A file
    // without a <Timeline> gives an empty timeline that does nothing.
    static LayoutTimeline* createTimeline(const std::string& path);
    // Parses the file into the cache; false (logged) when it is not a valid layout.
    static bool preload(const std::string& path);
    static bool isCached(const std::string& path);
    static void purgeCache();

private:
    static std::shared_ptr<const LayoutDocument> load(const std::string& path);
    static Widget* build(const LayoutNodeData& node);
    static std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>>& cache();
};

}  // namespace eng
