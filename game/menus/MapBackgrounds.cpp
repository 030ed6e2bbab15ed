/*
 * Loads and drops the map's scenery as the scroll view moves. attach collects the bands, update
 * compares each with the visible range, and hold changes a picture only when the wanted state
 * differs from _held. attach comes first; without bands update does nothing.
 */
#include "game/menus/MapBackgrounds.h"

#include <string>

#include "engine/render/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLookup.h"

void MapBackgrounds::attach(eng::ScrollView* scroll) {
    _scroll = scroll;
    _bands.clear();
    _held.clear();
    eng::Widget* panel = scroll ? eng::findChildWidget(scroll, PANEL) : nullptr;
    if (!panel) return;
    for (int n = 1;; ++n) {
        auto* band = dynamic_cast<eng::ImageView*>(eng::findChildWidget(panel, BAND + std::to_string(n)));
        // The first missing number ends the list, so the bands must be numbered without gaps;
        // index 0 is map_bg_1.
        if (!band) break;
        _bands.push_back(band);
        _held.push_back(false);
    }
}

// The view and the bands in the scroll's inner container, y up.
void MapBackgrounds::update() {
    if (!_scroll || _bands.empty()) return;
    // Scrolling up moves the container down: at y = -300 the view starts at 300.
    const float viewBottom = -_scroll->getInnerContainer()->getPositionY();
    const float viewTop = viewBottom + _scroll->getContentSize().height;
    const float panelY = _bands.front()->getParent()->getPositionY();
    for (size_t i = 0; i < _bands.size(); ++i) {
        const eng::Rect box = _bands[i]->getBoundingBox();
        const float bottom = panelY + box.getMinY();
        const float top = panelY + box.getMaxY();
        // A band between the two limits matches neither test and keeps its state.
        if (top > viewBottom - READ_AHEAD && bottom < viewTop + READ_AHEAD) hold(static_cast<int>(i), true);
        else if (top < viewBottom - KEEP_BEHIND || bottom > viewTop + KEEP_BEHIND) hold(static_cast<int>(i), false);
    }
}

void MapBackgrounds::hold(int band, bool held) {
    if (_held[band] == held) return;
    _held[band] = held;
    eng::ImageView* view = _bands[band];
    const std::string path = PICTURE + std::to_string(band + 1) + ".png";
    view->loadTexture(held ? path : "");
    // Comes after the view has let go, since only an unused texture is removed.
    if (!held) eng::TextureCache::getInstance()->removeUnusedTexture(path);
}

int MapBackgrounds::heldCount() const {
    int held = 0;
    for (const eng::ImageView* band : _bands) held += band->hasPicture() ? 1 : 0;
    return held;
}
