#pragma once

#include <string>

namespace eng {

class Application;
class GLView;

// A backend that hosts the game: makes the view and drives frames. Chosen once at
// start-up (headless or desktop); the game reaches it only through this interface.
class Platform {
public:
    virtual ~Platform() = default;
    static Platform* current();
    static void setCurrent(Platform* platform);

    // A new view (autoreleased) titled `title`.
    virtual GLView* createView(const std::string& title) = 0;
    // Launches the application and runs frames until the Director ends; returns an exit code.
    virtual int run(Application& app) = 0;
};

}  // namespace eng
