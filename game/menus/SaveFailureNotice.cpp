/*
 * Hooks the settings store's failure signal to a text notice; the hook ignores the call that
 * reports saving works again.
 */
#include "game/menus/SaveFailureNotice.h"

#include "engine/io/SettingsStore.h"
#include "game/menus/TextNotice.h"

void SaveFailureNotice::install() {
    eng::SettingsStore::getInstance()->setFailingHook([](bool failing) {
        if (failing) show();
    });
}

eng::Node* SaveFailureNotice::show() { return TextNotice::show(NAME, TEXT_KEY); }
