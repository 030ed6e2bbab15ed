/*
 * Builds the table of host calls that the tests walk through, pairing each call with what it
 * should record, return and log. asText() wraps calls of different result types into one shape, so
 * a single text comparison serves them all. Building the table calls no host function; that
 * happens when a test runs an entry's `call`. The three lists are joined once, on first use, and
 * shared from then on.
 */
#include "tests/game/host/HostCallCases.h"

#include "game/host/HostBridge.h"
#include "game/host/HostCalls.h"

namespace sftest {

using namespace std::string_literals;

// The s suffix keeps the whole literal: built from a plain char pointer, the string would end at
// the NUL and lose the x.
const std::string WIDE_TEXT = "é漢字😀\0x"s;
const char* const WIDE_TEXT_RECORDED = R"("\u{e9}\u{6f22}\u{5b57}\u{1f600}\u{0}x")";

namespace {
constexpr const char* PROBE = "com/brelto/CallProbe";

// These overloads choose the text form by result type. A call returning const char* would land in
// the bool one, because C++ prefers that conversion to building a std::string.
std::string text(bool value) { return value ? "true" : "false"; }
std::string text(int value) { return std::to_string(value); }
std::string text(const std::string& value) { return value; }

// Takes a callable without arguments; calls that need some are wrapped in a lambda first. The
// callable is copied into the result, which outlives this function.
template <typename Call>
std::function<std::string()> asText(Call call) {
    return [call] {
        // The choice has to be made at compile time, since a void result cannot be passed to
        // text() and that branch would not compile. A void call gives "".
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return std::string();
        } else {
            return text(call());
        }
    };
}

// `function` is the bridge function that logs, not the named call around it: xDoVibrate() fails
// with "call_java_param_int can not call function:doVibrate".
std::string failure(const char* function, const char* method) {
    return std::string(function) + " can not call function:" + method;
}

// `args` must already be in recorded form, with strings quoted, ints bare and commas without
// spaces: "250" gives "AppHandler.doVibrate(250)".
std::string recorded(const std::string& call, const std::string& args = "") { return call + "(" + args + ")"; }

// xGetSDCardPath() expects WIDE_TEXT back behind "/sdcard/", so the wide characters and the NUL
// have to survive the way out as well as the way back.
std::vector<HostCallCase> appHandlerCases() {
    const std::string wide = WIDE_TEXT_RECORDED;
    return {
        {"xIsNetworkOk", asText(xIsNetworkOk), recorded("AppHandler.isNetWorkOK"), "true",
         failure("call_java_return_bool", "isNetWorkOK"), "false"},
        {"xIsWifiNetwork", asText(xIsWifiNetwork), recorded("AppHandler.isWifiNetWork"), "true",
         failure("call_java_return_bool", "isWifiNetWork"), "false"},
        {"xGetNetworkType", asText(xGetNetworkType), recorded("AppHandler.GetNetWorkType"), "4G",
         failure("call_java_return_str", "GetNetWorkType"), ""},
        {"xGetNetProvider", asText(xGetNetProvider), recorded("AppHandler.getNetworkProvider"), "3",
         failure("call_java_return_int", "getNetworkProvider"), "0"},
        {"xDoVibrate", asText([] { xDoVibrate(250); }), recorded("AppHandler.doVibrate", "250"), "",
         failure("call_java_param_int", "doVibrate"), ""},
        {"xGetVersion", asText(xGetVersion), recorded("AppHandler.getGameVer"), "2.4.1",
         failure("call_java_return_str", "getGameVer"), ""},
        {"xGetVersionCode", asText(xGetVersionCode), recorded("AppHandler.getGameVerCode"), "241",
         failure("call_java_return_int", "getGameVerCode"), "0"},
        {"xGetGameId", asText(xGetGameId), recorded("AppHandler.getGameId"), "10086",
         failure("call_java_return_int", "getGameId"), "0"},
        {"xGetGameStoreType", asText(xGetGameStoreType), recorded("AppHandler.getGameStoreType"), "7",
         failure("call_java_return_int", "getGameStoreType"), "0"},
        {"xGetGameExitType", asText(xGetGameExitType), recorded("AppHandler.getExitType"), "2",
         failure("call_java_return_int", "getExitType"), "0"},
        {"xGetImei", asText(xGetImei), recorded("AppHandler.getImei"), "861234567890123",
         failure("call_java_return_str", "getImei"), ""},
        {"xGetImsi", asText(xGetImsi), recorded("AppHandler.getImsi"), "460001234567890",
         failure("call_java_return_str", "getImsi"), ""},
        {"xGetMAC", asText(xGetMAC), recorded("AppHandler.getMAC"), "02:00:00:00:00:00",
         failure("call_java_return_str", "getMAC"), ""},
        {"xGetSimInfo", asText(xGetSimInfo), recorded("AppHandler.getSIMInfo"), "é漢字😀",
         failure("call_java_return_str", "getSIMInfo"), ""},
        {"xDoDial", asText([] { xDoDial(WIDE_TEXT); }), recorded("AppHandler.dial", wide), "",
         failure("call_java_interface_with_str", "dial"), ""},
        {"xCopyToClipboard", asText([] { xCopyToClipboard(WIDE_TEXT); }),
         recorded("AppHandler.copyToClipboard", wide), "", failure("call_java_interface_with_str", "copyToClipboard"),
         ""},
        {"xGetSDCardPath", asText([] { return xGetSDCardPath(WIDE_TEXT); }),
         recorded("AppHandler.getSDCardPath", wide), "/sdcard/" + WIDE_TEXT,
         failure("call_java_param_str_return_str", "getSDCardPath"), ""},
        {"xGetNotice", asText(xGetNotice), recorded("AppHandler.getNotice"), "", failure("call_java", "getNotice"),
         ""},
        {"xPressBack", asText(xPressBack), recorded("AppHandler.onPressBack"), "true",
         failure("call_java", "onPressBack"), "false"},
    };
}

// The argument of xGetInsert() does not reach the host, so its record has empty brackets. The two
// config calls reach no host at all: record and failure line are empty, and the result equals the
// default.
std::vector<HostCallCase> platformAndAdCases() {
    return {
        {"xLogin", asText(xLogin), recorded("PlatformSDK.login"), "", failure("call_java", "login"), ""},
        {"xGetSplash", asText(xGetSplash), recorded("AdManager.showSplashStatic"), "",
         failure("call_java", "showSplashStatic"), ""},
        {"xGetBanner", asText(xGetBanner), recorded("AdManager.showBannerStatic"), "",
         failure("call_java", "showBannerStatic"), ""},
        {"xCloseBanner", asText(xCloseBanner), recorded("AdManager.closeBannerStatic"), "",
         failure("call_java", "closeBannerStatic"), ""},
        {"xGetInsert", asText([] { xGetInsert(1); }), recorded("AdManager.showInsertStatic"), "",
         failure("call_java", "showInsertStatic"), ""},
        {"xGetRedioAd", asText(xGetRedioAd), recorded("AdManager.showRedioAdStatic"), "",
         failure("call_java", "showRedioAdStatic"), ""},
        {"xGetConfigIp", asText(xGetConfigIp), "", "", "", ""},
        {"xGetConfigPort", asText(xGetConfigPort), "", "-1", "", "-1"},
    };
}

// The argument shapes that no named call uses, against com.brelto.CallProbe.
std::vector<HostCallCase> genericCases() {
    // A std::string rather than the bare pointer, so that "-7," + wide can join them. The
    // six-string-and-int function appears twice, with two and with three ints, under different
    // method names that tell the records apart.
    const std::string wide = WIDE_TEXT_RECORDED;
    return {
        {"call_java_param_int_str", asText([] { call_java_param_int_str(PROBE, "intStr", -7, WIDE_TEXT); }),
         recorded("CallProbe.intStr", "-7," + wide), "", failure("call_java_param_int_str", "intStr"), ""},
        {"call_java_param_str_str", asText([] { call_java_param_str_str(PROBE, "strStr", "a", "b"); }),
         recorded("CallProbe.strStr", R"("a","b")"), "", failure("call_java_param_str_str", "strStr"), ""},
        {"call_java_param_str_str_str",
         asText([] { call_java_param_str_str_str(PROBE, "strStrStr", "a", "", "c"); }),
         recorded("CallProbe.strStrStr", R"("a","","c")"), "", failure("call_java_param_str_str_str", "strStrStr"),
         ""},
        {"call_java_param_str_str_int", asText([] { call_java_param_str_str_int(PROBE, "strStrInt", "a", "b", 3); }),
         recorded("CallProbe.strStrInt", R"("a","b",3)"), "", failure("call_java_param_str_str_int", "strStrInt"),
         ""},
        {"call_java_param_str_str_str_int",
         asText([] { call_java_param_str_str_str_int(PROBE, "strStrStrInt", "a", "b", "c", 4); }),
         recorded("CallProbe.strStrStrInt", R"("a","b","c",4)"), "",
         failure("call_java_param_str_str_str_int", "strStrStrInt"), ""},
        {"call_java_param_str_str_str_int_int (two ints)",
         asText([] { call_java_param_str_str_str_int_int(PROBE, "strStrStrIntInt", "a", "b", "c", 4, 5); }),
         recorded("CallProbe.strStrStrIntInt", R"("a","b","c",4,5)"), "",
         failure("call_java_param_str_str_str_int_int", "strStrStrIntInt"), ""},
        {"call_java_param_str_str_str_int_int (three ints)",
         asText([] { call_java_param_str_str_str_int_int(PROBE, "strStrStrIntIntInt", "a", "b", "c", 4, 5, 6); }),
         recorded("CallProbe.strStrStrIntIntInt", R"("a","b","c",4,5,6)"), "",
         failure("call_java_param_str_str_str_int_int", "strStrStrIntIntInt"), ""},
        {"call_java_param_int_return_str", asText([] { return call_java_param_int_return_str(PROBE, "intReturnStr", 42); }),
         recorded("CallProbe.intReturnStr", "42"), "#42", failure("call_java_param_int_return_str", "intReturnStr"),
         ""},
    };
}

// No two entries share both bridge function and method. A repeated failure of the same pair logs
// nothing, so a second such entry would miss its expected line.
std::vector<HostCallCase> allCases() {
    std::vector<HostCallCase> cases = appHandlerCases();
    for (auto* more : {platformAndAdCases, genericCases}) {
        // more() returns a temporary vector that lives until the loop ends, so its entries can be
        // moved out.
        for (HostCallCase& c : more()) cases.push_back(std::move(c));
    }
    return cases;
}
}  // namespace

const std::vector<HostCallCase>& hostCallCases() {
    // Built on the first call rather than at start-up, because the entries copy WIDE_TEXT, which
    // must be constructed by then. The returned reference stays valid for later callers.
    static const std::vector<HostCallCase> cases = allCases();
    return cases;
}

// A case without a failure line gives an empty list, not a list holding one empty line, to match a
// log that received nothing.
std::vector<std::string> HostCallCase::failureLog() const {
    if (failureLine.empty()) return {};
    return {failureLine};
}

}  // namespace sftest
