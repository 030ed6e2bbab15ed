/*
 * Counts references per object, deletes an object when its count reaches zero, and tracks live
 * objects process-wide.
 */
#include "engine/base/Ref.h"

#include <atomic>

#include "engine/base/Assert.h"
#include "engine/base/AutoreleasePool.h"

namespace eng {

namespace {
std::atomic<long> liveRefs{0};
}

Ref::Ref() { ++liveRefs; }

Ref::~Ref() { --liveRefs; }

void Ref::retain() {
    ENG_ASSERT(_referenceCount > 0, "retain of a released object");
    ++_referenceCount;
}

void Ref::release() {
    ENG_ASSERT(_referenceCount > 0, "release of a released object");
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    // The count stays unchanged; each call queues one later release(), so a reference must be
    // handed over just once.
    AutoreleasePool::current().addObject(this);
    return this;
}

long Ref::liveCount() { return liveRefs.load(); }

}  // namespace eng
