#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace eng {

// A hash map for tables filled afresh every frame: open addressing in one array, and
// clear() forgets every entry at once without freeing, so a table refilled each frame
// allocates only while it grows. A value is default-constructed the first time its key is
// asked for. Keys need == and the hash `Hash`; nothing is ever erased on its own.
template <typename Key, typename Value, typename Hash>
class FlatMap {
public:
    void clear() {
        _size = 0;
        if (++_stamp != 0) return;
        for (Slot& slot : _slots) slot.stamp = 0;
        _stamp = 1;
    }

    Value& operator[](const Key& key) {
        if ((_size + 1) * 2 > _slots.size()) grow();
        Slot& slot = _slots[slotOf(key)];
        if (slot.stamp != _stamp) {
            slot = Slot{key, Value(), _stamp};
            ++_size;
        }
        return slot.value;
    }

    const Value* find(const Key& key) const {
        if (_slots.empty()) return nullptr;
        const Slot& slot = _slots[slotOf(key)];
        return slot.stamp == _stamp ? &slot.value : nullptr;
    }

    size_t size() const { return _size; }

private:
    struct Slot {
        Key key{};
        Value value{};
        unsigned int stamp = 0;
    };

    // The slot holding `key`, or the empty one where it would go.
    size_t slotOf(const Key& key) const {
        const size_t mask = _slots.size() - 1;
        size_t at = Hash()(key) & mask;
        while (_slots[at].stamp == _stamp && !(_slots[at].key == key)) at = (at + 1) & mask;
        return at;
    }

    void grow() {
        std::vector<Slot> old;
        old.swap(_slots);
        _slots.resize(old.empty() ? 64 : old.size() * 2);
        for (const Slot& slot : old)
            if (slot.stamp == _stamp) _slots[slotOf(slot.key)] = slot;
    }

    std::vector<Slot> _slots;
    unsigned int _stamp = 1;
    size_t _size = 0;
};

}  // namespace eng
