#pragma once

#include <cstddef>
#include <vector>

namespace eng {

class Ref;

// Holds the first reference of autoreleased objects until clear(), which the Director
// calls at the end of every frame. Objects released by clear() that nobody retained are
// freed then. Objects autoreleased while clearing go to the next round.
class AutoreleasePool {
public:
    static AutoreleasePool& current();

    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace eng
