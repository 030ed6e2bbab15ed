#pragma once

#include <utility>

namespace eng {

// Intrusive reference count. An object starts with a count of 1, owned by whoever
// created it; release() at 0 deletes it. autorelease() hands that first reference to
// the current autorelease pool, which releases it when the frame ends.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }

    // Live Ref objects in the process; tests use it to prove that nothing leaked.
    static long liveCount();

    // A factory whose init hook failed calls this before it lets the object go: whatever
    // the hook had started (a node's actions and timers) stops, so nothing fires on the
    // object once it is freed.
    virtual void abandon() {}

    // Public so that factories can build and discard objects; everyone else uses
    // create() and release().
    Ref();
    virtual ~Ref();

private:
    unsigned int _referenceCount = 1;
};

// The failure path of every factory. Released, not deleted: what the hook had started may
// still hold the object until the pool drains (a stopped action lets its target go there).
template <typename T>
T* abandonCreated(T* object) {
    object->abandon();
    object->release();
    return nullptr;
}

// The create() convention: allocate, run the init hook with the same arguments and hand
// the object to the pool, or abandon it and return null when the hook fails.
template <typename T, typename... Params, typename... Args>
T* createWith(bool (T::*init)(Params...), Args&&... args) {
    T* object = new T();
    if (!(object->*init)(std::forward<Args>(args)...)) return abandonCreated(object);
    object->autorelease();
    return object;
}

}  // namespace eng

// Declares T::create() for a class whose init() takes no arguments.
#define ENG_CREATE_FUNC(T)                                       \
    static T* create() {                                         \
        T* object = new T();                                     \
        if (!object->init()) return eng::abandonCreated(object); \
        object->autorelease();                                   \
        return object;                                           \
    }
