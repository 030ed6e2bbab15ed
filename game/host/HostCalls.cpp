/*
 * Gives each host service a named function, so callers need no class paths, method names or
 * signatures. Almost all of them forward to one HostBridge call, which also settles what comes
 * back when the call fails. The ones that return void drop even the success flag call_java gives
 * them. Two configuration getters answer with constants and make no call.
 */
#include "game/host/HostCalls.h"

#include "game/host/HostBridge.h"

namespace {
// JNI class paths use slashes instead of dots. Each constant serves its whole group of calls, so
// moving a Java class means changing one line here.
constexpr const char* APP_HANDLER = "com/brelto/AppHandler";
constexpr const char* PLATFORM_SDK = "com/brelto/PlatformSDK";
constexpr const char* AD_MANAGER = "com/brelto/AdManager";
}  // namespace

// Without a host this is false, so the game sees itself as offline.
bool xIsNetworkOk() { return call_java_return_bool(APP_HANDLER, "isNetWorkOK"); }

bool xIsWifiNetwork() { return call_java_return_bool(APP_HANDLER, "isWifiNetWork"); }

std::string xGetNetworkType() { return call_java_return_str(APP_HANDLER, "GetNetWorkType"); }

int xGetNetProvider() { return call_java_return_int(APP_HANDLER, "getNetworkProvider"); }

void xDoVibrate(int milliseconds) { call_java_param_int(APP_HANDLER, "doVibrate", milliseconds); }

std::string xGetVersion() { return call_java_return_str(APP_HANDLER, "getGameVer"); }

// 0 is also what a failed call gives, so it cannot be taken as proof of a real version code.
int xGetVersionCode() { return call_java_return_int(APP_HANDLER, "getGameVerCode"); }

int xGetGameId() { return call_java_return_int(APP_HANDLER, "getGameId"); }

int xGetGameStoreType() { return call_java_return_int(APP_HANDLER, "getGameStoreType"); }

int xGetGameExitType() { return call_java_return_int(APP_HANDLER, "getExitType"); }

std::string xGetImei() { return call_java_return_str(APP_HANDLER, "getImei"); }

std::string xGetImsi() { return call_java_return_str(APP_HANDLER, "getImsi"); }

std::string xGetMAC() { return call_java_return_str(APP_HANDLER, "getMAC"); }

std::string xGetSimInfo() { return call_java_return_str(APP_HANDLER, "getSIMInfo"); }

void xDoDial(const std::string& number) { call_java_param_str(APP_HANDLER, "dial", number); }

void xCopyToClipboard(const std::string& text) { call_java_param_str(APP_HANDLER, "copyToClipboard", text); }

// The folder goes to the host and the path comes back from it; an empty result can mean that the
// call failed.
std::string xGetSDCardPath(const std::string& folder) {
    return call_java_param_str_return_str(APP_HANDLER, "getSDCardPath", folder);
}

void xGetNotice() { call_java(APP_HANDLER, "getNotice"); }

// Passes on call_java's own result: true means the Java method ran and returned, not that the
// player chose to leave.
bool xPressBack() { return call_java(APP_HANDLER, "onPressBack"); }

void xLogin() { call_java(PLATFORM_SDK, "login"); }

void xGetSplash() { call_java(AD_MANAGER, "showSplashStatic"); }

void xGetBanner() { call_java(AD_MANAGER, "showBannerStatic"); }

void xCloseBanner() { call_java(AD_MANAGER, "closeBannerStatic"); }

// The parameter has no name because it is unused; the Java method is called with no arguments.
void xGetInsert(int) { call_java(AD_MANAGER, "showInsertStatic"); }

void xGetRedioAd() { call_java(AD_MANAGER, "showRedioAdStatic"); }

std::string xGetConfigIp() { return std::string(); }

// Port numbers are never negative, so -1 cannot be mistaken for a real one.
int xGetConfigPort() { return -1; }
