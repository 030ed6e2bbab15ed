/*
 * Shows one bag item and, for an energy pack, turns it into energy. initWithItem stores the item
 * and callback, wires three buttons through listen() and shows "sure" or "use" according to the
 * item's id. Each button ends in finish(), which alone removes the popup; its flag says whether
 * _onDone runs first. The exception is "use" at full energy, which leaves the popup open.
 */
#include "game/menus/ItemInfoLayer.h"

#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLookup.h"
#include "game/menus/TipLayer.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

int idOf(QvItem item) { return static_cast<int>(item); }

// A missing root, a missing child or a child that is no image is passed over, so an incomplete
// layout still opens.
void loadPicture(eng::Node* root, const std::string& name, const std::string& path) {
    if (auto* picture = dynamic_cast<eng::ImageView*>(root ? eng::findChildWidget(root, name) : nullptr))
        picture->loadTexture(path);
}

}  // namespace

ItemInfoLayer* ItemInfoLayer::create(QvItem item, Callback onDone) {
    return eng::createWith(&ItemInfoLayer::initWithItem, item, std::move(onDone));
}

ItemInfoLayer::~ItemInfoLayer() = default;

bool ItemInfoLayer::initWithItem(QvItem item, Callback onDone) {
    if (!MyBaseLayer::init()) return false;
    setName("ItemInfoLayer");
    _item = item;
    _onDone = std::move(onDone);
    if (!loadLayout(LAYOUT_FILE)) return false;
    listen("close", &ItemInfoLayer::closeCallback);
    listen("sure", &ItemInfoLayer::sureCallback);
    listen("use", &ItemInfoLayer::useCallback);
    // Rests on the order of the ids: tools come before ENERGY_SMALL. An item added on the wrong
    // side of it would get the wrong button.
    bool tool = idOf(item) < idOf(QvItem::ENERGY_SMALL);
    if (eng::Widget* sure = eng::findWidget(_rootNode, "sure")) sure->setVisible(tool);
    if (eng::Widget* use = eng::findWidget(_rootNode, "use")) use->setVisible(!tool);
    showPictures();
    return true;
}

// The handler is a member pointer, so one helper serves all three buttons. A missing button leaves
// the popup usable by the others.
void ItemInfoLayer::listen(const char* name, void (ItemInfoLayer::*handler)(eng::Ref*, TouchType)) {
    if (eng::Widget* button = eng::requireWidget(_rootNode, name, LAYOUT_FILE))
        button->addTouchEventListener([this, handler](eng::Ref* sender, TouchType type) { (this->*handler)(sender, type); });
}

void ItemInfoLayer::showPictures() {
    if (auto* picture = dynamic_cast<eng::ImageView*>(eng::requireWidget(_rootNode, "img_item", LAYOUT_FILE)))
        picture->loadTexture(QvDataManager::getInstance()->getItemFileName(_item));
    eng::Widget* panel = eng::requireWidget(_rootNode, "item_bg", LAYOUT_FILE);
    // The picture files are numbered by item id: id 3 loads "item_word_3.png" and "des_3.png".
    // Renumbering the items would therefore change their texts.
    std::string id = std::to_string(idOf(_item));
    loadPicture(panel, "name", "public/word/item_word_" + id + ".png");
    loadPicture(panel, "des", "public/word/des_" + id + ".png");
}

int ItemInfoLayer::energyOf(QvItem item) {
    switch (item) {
        case QvItem::ENERGY_SMALL: return 3;
        case QvItem::ENERGY_BIG: return 10;
        case QvItem::ENERGY_HUGE: return 30;
        default: return 0;
    }
}

// `onDone` may rebuild the bag this popup lives in; the popup stays alive until it is out.
void ItemInfoLayer::finish(bool done) {
    retain();
    // _onDone runs before the removal, while the popup is still in the bag it may rebuild.
    if (done && _onDone) _onDone();
    removeFromParent();
    release();
}

void ItemInfoLayer::closeCallback(eng::Ref*, TouchType type) {
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    finish(false);
}

void ItemInfoLayer::sureCallback(eng::Ref*, TouchType type) {
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    finish(true);
}

// A pack is spent only for energy that can be taken: at the cap it is kept, with a notice.
void ItemInfoLayer::useCallback(eng::Ref*, TouchType type) {
    if (!eng::Widget::released(type)) return;
    QvHelper::getInstance()->playButtonSound();
    QvDataManager* data = QvDataManager::getInstance();
    // Tested before the pack is cut, since a spent pack is not put back here.
    if (data->getItemNumber(QvItem::ENERGY) >= QvDataManager::ENERGY_CAP) {
        TipLayer::showFullEnergy(this);
        return;
    }
    int energy = energyOf(_item);
    // An item that gives no energy is not cut, and a pack that cannot be cut adds none.
    // finish(true) follows in each case, so the caller's list is brought up to date even then.
    if (energy > 0 && data->cutItem(_item, 1)) data->addItem(QvItem::ENERGY, energy, true);
    finish(true);
}
