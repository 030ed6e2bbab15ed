#pragma once

#include <string>

// The named calls into the Java host, each one call of the matching HostBridge function
// with its class and method fixed. The game calls only xPressBack (the level map's exit
// button and last back key), xGetBanner / xCloseBanner (the play scene becoming active and
// inactive) and xGetInsert (the win and loss popups); the rest are there for the game to
// use. Only xPressBack's answer counts (whether a host will ask the player): without a host
// each call logs its failure line and gives its default.

// AppHandler: device and app services.
bool xIsNetworkOk();
bool xIsWifiNetwork();
std::string xGetNetworkType();
int xGetNetProvider();
void xDoVibrate(int milliseconds);
std::string xGetVersion();
int xGetVersionCode();
int xGetGameId();
int xGetGameStoreType();
int xGetGameExitType();
std::string xGetImei();
std::string xGetImsi();
std::string xGetMAC();
std::string xGetSimInfo();
void xDoDial(const std::string& number);
void xCopyToClipboard(const std::string& text);
std::string xGetSDCardPath(const std::string& folder);
void xGetNotice();
// Hands the decision about leaving the app to the host, which ends the game (if the
// player agrees) through its exitGame callback. False when no host took it (the desktop):
// the game then asks the player itself.
bool xPressBack();

// PlatformSDK: the platform account.
void xLogin();

// AdManager: advertising; every call returns without waiting for the advertisement.
void xGetSplash();
void xGetBanner();
void xCloseBanner();
// `kind` is not passed on: the host shows its one interstitial.
void xGetInsert(int kind);
void xGetRedioAd();

// Fixed answers; they reach no host.
std::string xGetConfigIp();
int xGetConfigPort();
