/*
 * Fills one scene with samples of what the engine draws, in rows from the title at the top down to
 * the particles and the layout. init() lays the background and then calls one add method per row;
 * each places its nodes at fixed design coordinates and hands them to the scene. Most samples
 * loaded from files are skipped when they cannot be created, leaving a gap in the picture instead
 * of ending the run.
 */
#include "tools/tool/ShowcaseScene.h"

#include "engine/action/FrameAnimation.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LayoutTimeline.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

using eng::Vec2;

namespace {

eng::Label* caption(const std::string& text, const Vec2& position, float size = 22) {
    eng::Label* label = eng::Label::createWithSystemFont(text, "", size);
    label->setPosition(position);
    label->setTextColor(eng::Color4B(220, 220, 240, 255));
    return label;
}

// A 3 x 3 checker board of 64 x 64 tiles centred on the node's origin.
eng::Node* checkerBoard() {
    eng::Node* board = eng::Node::create();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            eng::Sprite* tile = eng::Sprite::create("checker.png");
            if (!tile) continue;
            // Columns and rows 0, 1, 2 become offsets -64, 0, 64, so with 64-unit tiles the board
            // reaches from -96 to 96 on both axes.
            tile->setPosition(static_cast<float>(col - 1) * 64, static_cast<float>(row - 1) * 64);
            board->addChild(tile);
        }
    }
    return board;
}

// Both clips share this stencil and content, so `inverted` alone decides whether the board shows
// inside or outside the star.
eng::ClippingNode* starClip(const Vec2& position, bool inverted) {
    eng::ClippingNode* clip = eng::ClippingNode::create(eng::Sprite::create("star.png"));
    clip->setAlphaThreshold(0.5f);
    clip->setInverted(inverted);
    clip->setPosition(position);
    clip->addChild(checkerBoard());
    return clip;
}

}  // namespace

bool ShowcaseScene::init() {
    if (!Scene::init()) return false;
    // Order -10 keeps the background behind the rows, which are added without an order of their
    // own.
    addChild(eng::LayerColor::create(eng::Color4B(28, 30, 54, 255)), -10);
    addTitle();
    addPictures();
    addClips();
    addText();
    addEffects();
    return true;
}

void ShowcaseScene::addTitle() {
    eng::Label* title = eng::Label::createWithSystemFont("Sugarfall engine", "", 52);
    title->setTextColor(eng::Color4B(255, 214, 90, 255));
    title->enableOutline(eng::Color4B(120, 30, 90, 255), 4);
    title->setPosition(320, 1070);
    addChild(title);
}

// A row of pictures: plain, turning, scaled, flipped and tinted, and a frame animation.
void ShowcaseScene::addPictures() {
    const float y = 930;
    if (eng::Sprite* plain = eng::Sprite::create("candy_red.png")) {
        plain->setPosition(80, y);
        addChild(plain);
    }
    if (eng::Sprite* turning = eng::Sprite::create("candy_blue.png")) {
        turning->setPosition(200, y);
        turning->setRotation(30);
        // A full turn ends at the angle it began with, so the repeat has no jump. At 180 degrees a
        // second, a shot after about one second shows the picture near 210 degrees instead of the
        // starting 30.
        turning->runAction(eng::RepeatForever::create(eng::RotateBy::create(2.0f, 360)));
        addChild(turning);
    }
    if (eng::Sprite* scaled = eng::Sprite::create("candy_red.png")) {
        scaled->setPosition(330, y);
        // Unequal factors make it wider and flatter, which would expose swapped axes.
        scaled->setScale(1.5f, 0.75f);
        addChild(scaled);
    }
    // Flipped upside down, its highlight is at the bottom; the tint turns it teal.
    if (eng::Sprite* tinted = eng::Sprite::create("candy_blue.png")) {
        tinted->setPosition(450, y);
        tinted->setFlippedY(true);
        tinted->setColor(eng::Color3B(120, 255, 180));
        addChild(tinted);
    }
    if (eng::Sprite* animated = eng::Sprite::create("frame_1.png")) {
        animated->setPosition(570, y);
        std::vector<std::string> frames = {"frame_1.png", "frame_2.png", "frame_3.png"};
        animated->runAction(eng::RepeatForever::create(eng::FrameAnimation::create(frames, 1.0f / 6)));
        addChild(animated);
    }
    addChild(caption("pictures, rotation, scale, flip, tint, frames", Vec2(320, 860)));
}

// Centres 300 apart leave room between the 192-wide boards: one spans 74 to 266, the other 374 to
// 566. The boards end at 690 - 96 = 594, just above the captions at 570.
void ShowcaseScene::addClips() {
    addChild(starClip(Vec2(170, 690), false));
    addChild(starClip(Vec2(470, 690), true));
    addChild(caption("clipped to the star", Vec2(170, 570)));
    addChild(caption("inverted clip", Vec2(470, 570)));
}

void ShowcaseScene::addText() {
    eng::Label* text = eng::Label::createWithSystemFont("Outlined text,\ncentred on two lines", "", 34);
    text->setTextColor(eng::Color4B(255, 255, 255, 255));
    text->enableOutline(eng::Color4B(20, 90, 160, 255), 3);
    // Centres the two lines against each other; the position below only places the block as a
    // whole.
    text->setAlignment(eng::TextHAlignment::CENTER);
    text->setPosition(320, 480);
    addChild(text);
    // Ten digits in cells 32 wide make a strip of 320, half the design width. The last argument
    // names the character of the first cell.
    if (eng::TextAtlas* digits = eng::TextAtlas::create("0123456789", "digits.png", 32, 48, '0')) {
        digits->setPosition(320, 390);
        addChild(digits);
    }
}

// An endless particle fountain and a layout playing its timeline.
void ShowcaseScene::addEffects() {
    if (eng::ParticleSystem* fountain = eng::ParticleSystem::create("fountain.plist")) {
        fountain->setPosition(160, 200);
        addChild(fountain);
    }
    // Added even when the fountain could not be created, so the caption then marks the empty
    // place.
    addChild(caption("particles", Vec2(160, 110)));
    if (eng::Widget* layout = eng::LayoutReader::createNode("showcase.csb")) {
        layout->setPosition(470, 220);
        addChild(layout);
        // The timeline comes from the same file as the layout but is loaded separately, so a
        // layout without one still appears, standing still. It is attached to the layout first and
        // then started from frame 0, looping.
        if (eng::LayoutTimeline* timeline = eng::LayoutReader::createTimeline("showcase.csb")) {
            layout->runAction(timeline);
            timeline->gotoFrameAndPlay(0, true);
        }
    }
}
