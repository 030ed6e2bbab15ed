/*
 * Stacks widgets from top to bottom inside a scroll view and sizes the inner container to fit
 * them. _items holds the list order and a reference to each item, separately from the container's
 * own child list. Children can leave the container without the list being told, so prune() drops
 * those before _items is used. Adding, removing, resizing the list or changing its margin or
 * gravity ends in doLayout(), which positions all items afresh.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace eng {

ListView::~ListView() {
    for (Widget* item : _items) item->release();
}

void ListView::addChild(Node* child, int localZOrder) {
    ScrollView::addChild(child, localZOrder);
    // Only widgets become items; any other node is added as a plain child and takes no part in the
    // layout.
    if (auto* item = dynamic_cast<Widget*>(child)) adopt(item, _items.size());
}

void ListView::addChild(Node* child, int localZOrder, int tag) {
    ScrollView::addChild(child, localZOrder, tag);
    if (auto* item = dynamic_cast<Widget*>(child)) adopt(item, _items.size());
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    ScrollView::addChild(child, localZOrder, name);
    if (auto* item = dynamic_cast<Widget*>(child)) adopt(item, _items.size());
}

void ListView::adopt(Widget* item, size_t index) {
    // A child that did not end up in the inner container is not an item.
    if (item->getParent() != getInnerContainer()) return;
    prune();
    item->retain();
    // The index is limited after pruning, when the size is right. Anything past the end, including
    // npos, appends.
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, _items.size())), item);
    doLayout();
}

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, npos); }

void ListView::insertCustomItem(Widget* item, size_t index) {
    // An item that already has a parent is ignored, so it must be removed from there first.
    if (!item || item->getParent()) return;
    ScrollView::addChild(item, item->getLocalZOrder());
    adopt(item, index);
}

void ListView::removeItem(size_t index) {
    prune();
    if (index >= _items.size()) return;
    Widget* item = _items[index];
    // Taken out of the list before it leaves the container, so that a prune() during the removal
    // cannot release it a second time. The list's own reference keeps it alive until the release
    // below.
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    getInnerContainer()->removeChild(item, true);
    item->release();
    doLayout();
}

void ListView::removeLastItem() {
    prune();
    if (!_items.empty()) removeItem(_items.size() - 1);
}

void ListView::removeAllItems() {
    prune();
    while (!_items.empty()) removeItem(_items.size() - 1);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    removeAllItems();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
}

void ListView::prune() const {
    auto gone = [this](Widget* item) {
        // The parent alone decides: an item moved elsewhere is dropped from the list, and the
        // reference taken in adopt() is given back.
        if (item->getParent() == getInnerContainer()) return false;
        item->release();
        return true;
    };
    _items.erase(std::remove_if(_items.begin(), _items.end(), gone), _items.end());
}

const std::vector<Widget*>& ListView::getItems() const {
    prune();
    return _items;
}

Widget* ListView::getItem(size_t index) const {
    prune();
    return index < _items.size() ? _items[index] : nullptr;
}

size_t ListView::getIndex(const Widget* item) const {
    prune();
    auto it = std::find(_items.begin(), _items.end(), item);
    return it == _items.end() ? npos : static_cast<size_t>(it - _items.begin());
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    _gravity = gravity;
    doLayout();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

// Left edge of an item's box in the inner container.
float ListView::itemX(float width) const {
    // Negative when the item is wider than the container; a centered item then sticks out equally
    // on both sides.
    float space = getInnerContainerSize().width - width;
    if (_gravity == Gravity::LEFT) return 0;
    if (_gravity == Gravity::RIGHT) return space;
    return space / 2;
}

void ListView::doLayout() {
    prune();
    float total = 0;
    // The absolute scale is used because a mirrored item, with a negative scale, takes up just as
    // much room.
    for (const Widget* item : _items) total += item->getContentSize().height * std::fabs(item->getScaleY());
    if (!_items.empty()) total += _margin * static_cast<float>(_items.size() - 1);
    setInnerContainerSize(Size(getContentSize().width, total));
    // Read back from the container, so the items start at its top edge even if it is taller than
    // their total.
    float top = getInnerContainerSize().height;
    for (Widget* item : _items) {
        Size box(item->getContentSize().width * std::fabs(item->getScaleX()),
                 item->getContentSize().height * std::fabs(item->getScaleY()));
        // The y axis points up, so the boxes go down from the top. Heights 100 and 50 with a
        // margin of 10 total 160: the first box spans 160 to 60, the second 50 to 0.
        float bottom = top - box.height;
        Vec2 anchor = item->getAnchorPoint();
        // A position refers to the anchor point, so the anchor's share of the box is added: a box
        // 80 wide at x 10 with anchor 0.5 is placed at 50.
        item->setPosition(itemX(box.width) + anchor.x * box.width, bottom + anchor.y * box.height);
        top = bottom - _margin;
    }
}

// Items are cloned in list order, which an insertion may have made differ from draw order.
void ListView::cloneChildrenInto(Widget* copy) const {
    for (const Widget* item : getItems())
        if (Widget* itemCopy = item->clone()) copy->addChild(itemCopy, item->getLocalZOrder());
}

Widget* ListView::makeEmptyCopy() const { return ListView::create(); }

void ListView::copyKindSettings(const Widget* from) {
    ScrollView::copyKindSettings(from);
    // The cast is unchecked, so from must be a ListView. The fields are set directly, without a
    // layout pass.
    auto* list = static_cast<const ListView*>(from);
    _margin = list->_margin;
    _gravity = list->_gravity;
}

}  // namespace eng
