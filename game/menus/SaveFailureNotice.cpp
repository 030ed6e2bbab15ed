#include "game/menus/SaveFailureNotice.h"

#include "engine/core/Director.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/menus/NoticeCard.h"

void SaveFailureNotice::install() {
    eng::SettingsStore::getInstance()->setFailingHook([](bool failing) {
        if (failing) show();
    });
}

eng::Node* SaveFailureNotice::show() {
    return NoticeCard::show(eng::Director::getInstance()->getRunningScene(), NAME, TEXT_KEY);
}
