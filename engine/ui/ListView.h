#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace eng {

// A vertical list: a scroll view whose widget children are items, stacked from the top
// of the inner container down in list order with `margin` between them and aligned by
// the gravity across. The inner container grows to hold them (at least the view's
// height). Widgets added as children become items at the end; plain nodes are kept in
// the inner container but not stacked. The stack is rebuilt at once on every change;
// call doLayout() after changing an item's size.
//
// An item removed by other means (removeFromParent) leaves the list at the next access.
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, CENTER, RIGHT };
    static constexpr size_t npos = static_cast<size_t>(-1);

    ENG_CREATE_FUNC(ListView)

    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, size_t index);
    // Indices out of range are ignored.
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    const std::vector<Widget*>& getItems() const;
    Widget* getItem(size_t index) const;
    size_t getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }
    void doLayout();

    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    ~ListView() override;

protected:
    Widget* makeEmptyCopy() const override;
    void copyKindSettings(const Widget* from) override;
    void onSizeChanged() override;
    void cloneChildrenInto(Widget* copy) const override;

private:
    void adopt(Widget* item, size_t index);
    void prune() const;
    float itemX(float width) const;

    // Each item is retained here as well, so that one removed behind the list's back is
    // still safe to look at until it is pruned.
    mutable std::vector<Widget*> _items;
    float _margin = 0;
    Gravity _gravity = Gravity::CENTER;
};

}  // namespace eng
