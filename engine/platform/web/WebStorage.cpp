#include "engine/platform/web/WebStorage.h"

#include <emscripten.h>

#include "engine/base/Log.h"

// The page's side (storage.js).
extern "C" {
void sugarfall_storage_mount(const char* folder);
void sugarfall_storage_copy_out();
}

namespace eng {

namespace {

struct StorageState {
    std::string folder;
    bool mounted = false;
    bool loaded = false;
    bool busy = false;
    bool again = false;
    bool failing = false;
    bool elsewhere = false;
    double nowSeconds = 0;
    double retryAt = 0;
};

StorageState& state() {
    static StorageState storage;
    return storage;
}

}  // namespace

void WebStorage::open(const std::string& folder) {
    StorageState& storage = state();
    storage.folder = folder;
    storage.mounted = true;
    sugarfall_storage_mount(folder.c_str());
}

bool WebStorage::isLoaded() { return state().loaded; }

void WebStorage::persist() {
    StorageState& storage = state();
    if (!storage.mounted || !storage.loaded || storage.elsewhere) return;
    if (storage.busy) {
        storage.again = true;
        return;
    }
    storage.busy = true;
    sugarfall_storage_copy_out();
}

bool WebStorage::isHeldElsewhere() { return state().elsewhere; }

bool WebStorage::isRetrying() { return state().failing; }

void WebStorage::tick(double nowSeconds) {
    StorageState& storage = state();
    storage.nowSeconds = nowSeconds;
    if (storage.failing && !storage.busy && nowSeconds >= storage.retryAt) persist();
}

}  // namespace eng

// Called by the page's script when a copy in or out has finished; `problem` is empty on
// success.
extern "C" {

EMSCRIPTEN_KEEPALIVE void sugarfall_storage_loaded(const char* problem) {
    eng::StorageState& storage = eng::state();
    // Set on failure too, since the main loop launches the game only once isLoaded() is true.
    storage.loaded = true;
    if (*problem) {
        eng::log("storage: the saved data in the browser's storage cannot be read (%s); \"%s\" starts empty", problem,
                 storage.folder.c_str());
        // Nothing is copied out then: a later visit may still read what is stored.
        storage.mounted = false;
    }
}

// Another tab of the game keeps the player's data: this one keeps nothing until the page
// loads again as the only one.
EMSCRIPTEN_KEEPALIVE void sugarfall_storage_elsewhere() {
    eng::state().elsewhere = true;
    eng::log("storage: the game is open in another tab; this one keeps nothing until that one is closed");
}

EMSCRIPTEN_KEEPALIVE void sugarfall_storage_synced(const char* problem) {
    eng::StorageState& storage = eng::state();
    storage.busy = false;
    if (*problem) {
        if (!storage.failing) {
            eng::log("storage: cannot keep \"%s\" in the browser's storage (%s); the last kept copy stays, and it is "
                     "tried again",
                     storage.folder.c_str(), problem);
        }
        storage.failing = true;
        // Counted from the last tick: a failure after a tick at 10.0 is due again at 12.0.
        storage.retryAt = storage.nowSeconds + eng::WebStorage::RETRY_SECONDS;
    } else if (storage.failing) {
        storage.failing = false;
        eng::log("storage: \"%s\" is kept in the browser's storage again", storage.folder.c_str());
    }
    // busy is already cleared here, else persist() would only set again once more. After a failure
    // too, a waiting request starts at once.
    if (storage.again) {
        storage.again = false;
        eng::WebStorage::persist();
    }
}
}
