#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/ui/LayoutTimeline.h"

namespace eng {

// The parsed form of a layout file (docs/layout-format.md), checked and typed, from which
// the reader builds widget trees as often as it is asked. Plain records.

enum class LayoutKind { NODE, PANEL, BUTTON, IMAGE_VIEW, TEXT, TEXT_ATLAS, LOADING_BAR, SCROLL_VIEW, LIST_VIEW };

using LayoutValue = std::variant<bool, int, float, Vec2, Color4B, std::string>;

struct LayoutNodeData {
    LayoutKind kind = LayoutKind::NODE;
    // (index into LayoutSchema::attributes(), value), in the schema's order.
    std::vector<std::pair<size_t, LayoutValue>> values;
    std::vector<LayoutNodeData> children;
};

struct LayoutDocument {
    LayoutNodeData root;
    // Never null; empty (no tracks, duration 0) when the file has no timeline.
    std::shared_ptr<const LayoutTimeline::Data> timeline;
};

}  // namespace eng
