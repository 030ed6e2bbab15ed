/*
 * Turns layout files into live objects in two stages: load() gives a parsed, shared document, and
 * build() or LayoutTimeline::create() makes fresh objects from it. The widget tree, the timeline
 * and a preload all go through load(), so they share one cache and one set of error logs.
 */
#include "engine/ui/LayoutReader.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"
#include "engine/ui/LayoutParser.h"
#include "engine/ui/LayoutSchema.h"
#include "engine/ui/LayoutTimeline.h"
#include "engine/ui/Widget.h"

namespace eng {

namespace {

std::string resolve(const std::string& path) {
    FileReader* files = FileReader::getInstance();
    return files->isFileExist(path) ? files->fullPathForFilename(path) : std::string();
}

}  // namespace

std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>>& LayoutReader::cache() {
    static std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>> documents;
    return documents;
}

std::shared_ptr<const LayoutDocument> LayoutReader::load(const std::string& path) {
    std::string full = resolve(path);
    if (full.empty()) {
        log("layout \"%s\": file not found", path.c_str());
        return nullptr;
    }
    // The key is the resolved path, so two spellings that resolve to the same file share one
    // document.
    auto cached = cache().find(full);
    if (cached != cache().end()) return cached->second;
    std::string text;
    if (int err = FileReader::readPath(full, text)) {
        log("layout \"%s\": cannot be read (%s)", path.c_str(), std::strerror(err));
        return nullptr;
    }
    auto document = std::make_shared<LayoutDocument>();
    std::string error;
    if (!LayoutParser::parse(text, path, *document, error)) {
        log("layout \"%s\": %s", path.c_str(), error.c_str());
        return nullptr;
    }
    // Reached only after a successful parse, so a failed load leaves no entry behind.
    cache()[full] = document;
    return document;
}

Widget* LayoutReader::build(const LayoutNodeData& node) {
    Widget* widget = LayoutSchema::createWidget(node.kind);
    // The widget's own values go in before its children, so a list already has its margin and
    // gravity when items arrive.
    for (const auto& [index, value] : node.values) LayoutSchema::attributes()[index].apply(widget, value);
    for (const LayoutNodeData& childData : node.children) {
        Widget* child = build(childData);
        // The child is complete by now: its z order has been applied and can be read back, and a
        // list view can place it by its final size.
        widget->addChild(child, child->getLocalZOrder());
    }
    return widget;
}

Widget* LayoutReader::createNode(const std::string& path) {
    // This reference keeps the document alive during the build, even if the cache is purged
    // meanwhile.
    std::shared_ptr<const LayoutDocument> document = load(path);
    return document ? build(document->root) : nullptr;
}

LayoutTimeline* LayoutReader::createTimeline(const std::string& path) {
    std::shared_ptr<const LayoutDocument> document = load(path);
    return document ? LayoutTimeline::create(document->timeline) : nullptr;
}

bool LayoutReader::preload(const std::string& path) { return load(path) != nullptr; }

bool LayoutReader::isCached(const std::string& path) {
    std::string full = resolve(path);
    return !full.empty() && cache().count(full) > 0;
}

void LayoutReader::purgeCache() { cache().clear(); }

}  // namespace eng
