#pragma once

namespace eng {
class Node;
}

// What a screen draws over its own content but never over a popup: praise words, guide
// hands, the characters' unlock flight. They live in one node on the screen's main layer
// (the running scene's first child), drawn above that layer's content and below every
// popup the screen opens; while a popup is open the node is hidden as a whole, since a
// hand would point at what the popup covers. A scene with no layer of its own holds the
// node itself.
class ScreenEffects {
public:
    static constexpr const char* NAME = "ScreenEffects";
    static constexpr int Z = 90;

    // The running scene's effects node, made on first use; null with no running scene.
    static eng::Node* layer();
    static eng::Node* layerOf(eng::Node* scene);
    // The effects node of `screen` itself, made on first use.
    static eng::Node* layerOn(eng::Node* screen);
    // Hides or shows the scene's effects node; a scene without one is left alone.
    static void setCovered(const eng::Node* scene, bool covered);

private:
    static eng::Node* screenOf(const eng::Node* scene);
};
