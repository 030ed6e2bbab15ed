/*
 * Shows the items the player owns as a list of tappable rows. build loads the layout and loadList
 * fills it by cloning the layout's first row once for each owned item, then removing that sample.
 * Tapping a row opens an ItemInfoLayer, which is handed refresh as its callback; refresh throws
 * the whole layout away and builds it again from the current counts.
 */
#include "game/menus/BagLayer.h"

#include <map>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/BadgeNumber.h"
#include "game/menus/ItemInfoLayer.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

template <typename T>
T* childAs(eng::Node* parent, const std::string& name) {
    // Null when the parent is null, the child is absent or it has another type, so a row simply
    // goes without that picture, number or name.
    return dynamic_cast<T*>(parent ? eng::findChildWidget(parent, name) : nullptr);
}

}  // namespace

BagLayer* BagLayer::create() { return eng::createWith(&BagLayer::init); }

BagLayer::~BagLayer() = default;

bool BagLayer::init() {
    if (!MyBaseLayer::init()) return false;
    setName("BagLayer");
    return build();
}

bool BagLayer::build() {
    if (!loadLayout(LAYOUT_FILE)) return false;
    // A missing close button does not fail the build; a missing list does.
    if (eng::Widget* closeButton = eng::requireWidget(_rootNode, "close", LAYOUT_FILE))
        closeButton->addTouchEventListener([this](eng::Ref* sender, TouchType type) { closeCallback(sender, type); });
    return loadList();
}

bool BagLayer::loadList() {
    auto* list = eng::WidgetLookup::requireWidgetAs<eng::ListView>(_rootNode, "listview_item", LAYOUT_FILE, "ListView");
    eng::Widget* sample = list ? list->getItem(0) : nullptr;
    // With a list but no sample row there is nothing to clone: the layer still opens, without item
    // rows. Without the list init fails.
    if (!sample) return list != nullptr;
    // A copy of the stored counts, so the loop does not depend on the manager's map staying
    // unchanged.
    std::map<QvItem, int> owned = QvDataManager::getInstance()->_items;
    for (const auto& [item, count] : owned) {
        int id = static_cast<int>(item);
        // Ids from ENERGY upwards are kept out of the bag, as are items with a count of zero or
        // less.
        if (id >= static_cast<int>(QvItem::ENERGY) || count <= 0) continue;
        eng::Widget* row = sample->clone();
        // The tag carries the item id to itemCallback, which casts it back to a QvItem.
        row->setTag(id);
        row->setTouchEnabled(true);
        row->addTouchEventListener([this](eng::Ref* sender, TouchType type) { itemCallback(sender, type); });
        if (auto* picture = childAs<eng::ImageView>(row, "img_item"))
            picture->loadTexture(QvDataManager::getInstance()->getItemFileName(item));
        if (auto* number = childAs<eng::TextAtlas>(eng::findChildWidget(row, "number_bg"), "number"))
            number->setString(BadgeNumber::text(count, BadgeNumber::BADGE_CHARS));
        if (auto* name = childAs<eng::ImageView>(row, "item_name"))
            name->loadTexture("public/word/item_word_" + std::to_string(id) + ".png");
        list->pushBackCustomItem(row);
    }
    // The sample is still in the list here, so a size of 1 means no item was added. This has to
    // run before the sample is removed.
    if (eng::Widget* empty = eng::findWidget(_rootNode, "empty")) empty->setVisible(list->getItems().size() == 1);
    // Removed only now, because every row above was cloned from it.
    list->removeItem(0);
    list->setCascadeOpacityEnabled(true);
    return true;
}

void BagLayer::refresh() {
    if (_rootNode) _rootNode->removeFromParent();
    // Cleared so that no pointer to the detached tree is left if loading the layout fails.
    _rootNode = nullptr;
    build();
}

void BagLayer::itemCallback(eng::Ref* sender, TouchType type) {
    auto* row = dynamic_cast<eng::Node*>(sender);
    // Reacts only when the touch is released on the row, not to the other touch phases.
    if (!row || !eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    ItemInfoLayer* info = ItemInfoLayer::create(static_cast<QvItem>(row->getTag()), [this] { refresh(); });
    if (!info) return;
    info->popIn();
    info->setSwallowLayer(true, false, nullptr);
    // Added to this layer and not to _rootNode, so refresh can replace the list without removing
    // the open info layer.
    addChild(info, INFO_Z);
}

void BagLayer::closeCallback(eng::Ref*, TouchType type) {
    if (eng::Widget::released(type)) closeWithSound();
}
