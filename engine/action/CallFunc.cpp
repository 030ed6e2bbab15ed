/*
 * Stores a std::function and calls it from update(), ignoring the progress value.
 */
#include "engine/action/CallFunc.h"

#include <utility>

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createWith(&CallFunc::initWithFunction, std::move(function));
}

bool CallFunc::initWithFunction(std::function<void()> function) {
    _function = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const { return create(_function); }

CallFunc* CallFunc::reverse() const { return clone(); }

void CallFunc::update(float) {
    // Calling an empty std::function would throw std::bad_function_call, hence the test.
    if (_function) _function();
}

}  // namespace eng
