#include "engine/core/Director.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/core/Application.h"
#include "engine/core/GLView.h"
#include "engine/base/Log.h"
#include "game/GameInfo.h"

namespace {

// Until the desktop window exists the game shows an empty scene headless for a second.
class EmptyApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Director* director = eng::Director::getInstance();
        director->setOpenGLView(eng::Platform::current()->createView(gameTitle()));
        director->runWithScene(eng::Scene::create());
        return true;
    }
};

}  // namespace

int main() {
    eng::HeadlessPlatform platform;
    platform.setMaxFrames(60);
    EmptyApp app;
    int code = platform.run(app);
    eng::log("%s: ran %llu frames headless", gameTitle(),
             eng::Director::getInstance()->getTotalFrames());
    return code;
}
