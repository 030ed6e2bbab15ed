#include "engine/render/FrameDamage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using eng::Rect;

// Frames recorded from the test's scene and compared as the Director compares them.
class FrameDamageTest : public sftest::RenderTest {
protected:
    void record(eng::DisplayList& frame) {
        frame.beginFrame(eng::Size(640, 1136));
        scene->visit(frame, eng::AffineTransform::identity());
        frame.endFrame();
    }
    eng::FrameDamage::Result changeAndCompare(const std::function<void()>& change) {
        record(before);
        change();
        record(after);
        return damage.compare(before, after);
    }
    eng::Sprite* sprite(const char* picture, float x, float y) {
        eng::Sprite* made = eng::Sprite::create(picture);
        made->setPosition(x, y);
        scene->addChild(made);
        return made;
    }
    static bool inside(const Rect& box, const std::vector<Rect>& regions) {
        for (const Rect& r : regions)
            if (r.getMinX() <= box.getMinX() && r.getMinY() <= box.getMinY() && r.getMaxX() >= box.getMaxX() &&
                r.getMaxY() >= box.getMaxY())
                return true;
        return false;
    }
    // The part of an upright sprite's box where its picture is not transparent: what it
    // changes when it moves.
    static Rect visiblePart(eng::Sprite* sprite) {
        const Rect box = sprite->getBoundingBox();
        const Rect& uv = sprite->getTexture()->getVisibleArea();
        return Rect(box.getMinX() + uv.getMinX() * box.size.width, box.getMaxY() - uv.getMaxY() * box.size.height,
                    uv.size.width * box.size.width, uv.size.height * box.size.height);
    }
    static bool touches(const Rect& box, const std::vector<Rect>& regions) {
        for (const Rect& r : regions)
            if (!r.intersection(box).isEmpty()) return true;
        return false;
    }

    eng::DisplayList before;
    eng::DisplayList after;
    eng::FrameDamage damage;
};

// A moved sprite marks where its picture was and where it is, and nothing near the still one.
TEST_F(FrameDamageTest, AMoveMarksTheOldAndNewBoxesOnly) {
    eng::Sprite* moving = sprite("candy_red.png", 100, 100);
    eng::Sprite* still = sprite("candy_blue.png", 500, 900);
    const Rect was = visiblePart(moving);
    auto result = changeAndCompare([&] { moving->setPosition(300, 100); });
    EXPECT_FALSE(result.whole);
    EXPECT_TRUE(inside(was, result.regions));
    EXPECT_TRUE(inside(visiblePart(moving), result.regions));
    EXPECT_FALSE(touches(still->getBoundingBox(), result.regions));
    EXPECT_LT(result.coverage, 0.05f);

    EXPECT_TRUE(changeAndCompare([] {}).regions.empty());
}

// Two overlapping sprites trading places in the drawing order: the picture changes only
// where they overlap, so one of them is marked, and nothing else.
TEST_F(FrameDamageTest, AReorderMarksTheSpritesThatMoved) {
    eng::Sprite* a = eng::Sprite::create("candy_red.png");
    eng::Sprite* b = eng::Sprite::create("candy_blue.png");
    a->setPosition(100, 100);
    b->setPosition(110, 100);
    scene->addChild(a, 1);
    scene->addChild(b, 2);
    eng::Sprite* far = eng::Sprite::create("candy_red.png");
    far->setPosition(500, 900);
    scene->addChild(far, 0);
    auto result = changeAndCompare([&] { a->setLocalZOrder(3); });
    EXPECT_TRUE(inside(visiblePart(a).intersection(visiblePart(b)), result.regions));
    EXPECT_FALSE(touches(far->getBoundingBox(), result.regions));
}

// A node that draws two untextured squares side by side (the left one's colour given).
class TwoSquares : public eng::Node {
public:
    static TwoSquares* create() { return eng::createWith(&TwoSquares::init); }
    bool init() { return Node::init(); }
    void draw(eng::Renderer& renderer, const eng::AffineTransform&) override {
        for (int square = 0; square < 2; ++square) {
            eng::Quad quad;
            const float x = 100.0f + 100 * square;
            const eng::Vec2 corners[4] = {{x, 100}, {x + 80, 100}, {x, 180}, {x + 80, 180}};
            for (int i = 0; i < 4; ++i) {
                quad.position[i] = corners[i];
                quad.color[i] = square == 0 ? left : eng::Color4B(0, 0, 255, 255);
            }
            renderer.drawQuad(quad, nullptr, eng::BlendMode::ALPHA);
        }
    }
    void setLeft(const eng::Color4B& colour) {
        left = colour;
        markDirty();
    }

private:
    eng::Color4B left{255, 0, 0, 255};
};

// A node whose one quad changed marks that quad; if it also changed places in the drawing
// order with a node its other quad overlaps, that overlap is marked too.
TEST_F(FrameDamageTest, AChangedNodeMarksItsChangedQuadAndWhereItsOrderChanged) {
    TwoSquares* squares = TwoSquares::create();
    scene->addChild(squares, 1);
    eng::Sprite* over = sprite("candy_red.png", 240, 140);
    over->setLocalZOrder(2);
    const Rect rightSquare(200, 100, 80, 80);
    auto recoloured = changeAndCompare([&] { squares->setLeft(eng::Color4B(0, 255, 0, 255)); });
    EXPECT_TRUE(inside(Rect(100, 100, 80, 80), recoloured.regions));
    EXPECT_FALSE(touches(rightSquare, recoloured.regions));

    auto raised = changeAndCompare([&] {
        squares->setLeft(eng::Color4B(255, 0, 0, 255));
        squares->setLocalZOrder(3);
    });
    EXPECT_TRUE(inside(rightSquare.intersection(visiblePart(over)), raised.regions));
}

// Many sprites moving all over the window: merged down to a few regions that hold every
// move; merging stops once they cover more than the caller would draw in parts; and asked
// only whether anything changed, the first change answers, a reorder alone included.
TEST_F(FrameDamageTest, ManyMovesMergeToFewRegionsOrStopEarly) {
    std::vector<eng::Sprite*> grid;
    for (int i = 0; i < 40; ++i) grid.push_back(sprite("candy_red.png", 40.0f + 150 * (i % 4), 40.0f + 110 * (i / 4)));
    auto moveAll = [&] {
        for (eng::Sprite* s : grid) s->setPosition(s->getPosition() + eng::Vec2(3, 0));
    };
    auto merged = changeAndCompare(moveAll);
    EXPECT_LE(merged.regions.size(), eng::FrameDamage::kMaxRegions);
    for (eng::Sprite* s : grid) EXPECT_TRUE(inside(visiblePart(s), merged.regions));

    record(before);
    moveAll();
    record(after);
    auto early = damage.compare(before, after, 0.05f);
    EXPECT_GT(early.coverage, 0.05f);
    EXPECT_GT(early.regions.size(), eng::FrameDamage::kMaxRegions);

    auto firstChange = [&] { return damage.compare(before, after, 1.0f, true).regions.size(); };
    EXPECT_TRUE(firstChange() == 1 || firstChange() == 2);  // the one change's old and new boxes
    EXPECT_TRUE(damage.compare(after, after, 1.0f, true).regions.empty());
    grid[0]->setPosition(grid[1]->getPosition());
    record(before);
    grid[0]->setLocalZOrder(5);
    record(after);
    EXPECT_TRUE(firstChange() == 1 || firstChange() == 2);
}

// A change of opacity alone, the node's own or one cascading from its parent (a popup's
// backdrop going clear or dark as popups come and go over it), marks all the node draws.
TEST_F(FrameDamageTest, AnOpacityChangeAloneMarksWhatTheNodeDraws) {
    struct Case {
        uint8_t from;
        uint8_t to;
        bool throughParent;
    };
    for (const Case& c : {Case{0, 200, false}, Case{200, 0, false}, Case{255, 100, true}}) {
        SCOPED_TRACE(testing::Message() << int(c.from) << " to " << int(c.to) << (c.throughParent ? " (parent)" : ""));
        scene->removeAllChildrenWithCleanup(true);
        eng::Node* holder = eng::Node::create();
        holder->setCascadeOpacityEnabled(true);
        scene->addChild(holder);
        eng::LayerColor* backdrop = eng::LayerColor::create(eng::Color4B(0, 0, 0, c.throughParent ? 200 : c.from), 640, 1136);
        holder->addChild(backdrop);
        eng::Node* changed = c.throughParent ? holder : static_cast<eng::Node*>(backdrop);
        changed->setOpacity(c.from);
        auto result = changeAndCompare([&] { changed->setOpacity(c.to); });
        EXPECT_TRUE(result.whole || inside(Rect(0, 0, 640, 1136), result.regions));
    }
}

// A clip's settings change everything it holds, its mask's shape only the mask's boxes.
TEST_F(FrameDamageTest, AClipTurnedInsideOutRedrawsTheWholeWindow) {
    eng::Sprite* mask = eng::Sprite::create("star.png");
    mask->setPosition(200, 200);
    eng::ClippingNode* clip = eng::ClippingNode::create(mask);
    clip->addChild(eng::Sprite::create("candy_red.png"));
    scene->addChild(clip);
    EXPECT_TRUE(changeAndCompare([&] { clip->setInverted(true); }).whole);
    auto moved = changeAndCompare([&] { mask->setPosition(220, 200); });
    EXPECT_FALSE(moved.whole);
    EXPECT_TRUE(inside(mask->getBoundingBox(), moved.regions));
}

// On a backend that keeps its frame, a move redraws one region with only the quads that
// reach it; the same move with partial redraw off redraws everything.
TEST_F(FrameDamageTest, APartialFramePlaysOnlyWhatReachesTheChangedRegion) {
    renderer->setKeepsFrame(true);
    eng::Sprite* moving = sprite("candy_red.png", 100, 100);
    sprite("candy_blue.png", 500, 900);
    step();
    eng::Director* director = eng::Director::getInstance();
    for (bool partial : {true, false}) {
        SCOPED_TRACE(partial);
        director->setPartialRedrawEnabled(partial);
        moving->setPosition(moving->getPosition() + eng::Vec2(20, 0));
        step();
        const eng::FrameCost& cost = director->getLastFrameCost();
        EXPECT_EQ(cost.whole, !partial);
        EXPECT_EQ(renderer->lastQuadCount(), partial ? 1u : 2u);
        EXPECT_LT(cost.pixelsRedrawn, cost.windowPixels * (partial ? 0.05 : 1.01));
    }
}

// What an opaque upright layer covers is not drawn; a see-through or clipped one hides
// nothing.
TEST_F(FrameDamageTest, AnOpaqueLayerHidesWhatIsUnderIt) {
    struct Case {
        uint8_t alpha;
        bool clipped;
        unsigned int quads;
    };
    for (const Case& c : {Case{255, false, 1}, Case{254, false, 2}, Case{255, true, 3}}) {
        SCOPED_TRACE(testing::Message() << int(c.alpha) << " " << c.clipped);
        scene->removeAllChildren();
        scene->addChild(eng::Sprite::create("candy_red.png"));
        auto* cover = eng::LayerColor::create(eng::Color4B(10, 20, 30, c.alpha));
        if (c.clipped) {
            auto* clip = eng::ClippingNode::create(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255)));
            clip->addChild(cover);
            scene->addChild(clip);
        } else {
            scene->addChild(cover);
        }
        eng::Director::getInstance()->setNeedsRedraw();
        step();
        EXPECT_EQ(renderer->lastQuadCount(), c.quads);
    }
}

// A picture with a see-through border changes no pixel beyond it, and hides what is under it
// where its opaque middle is drawn upright: a region well inside the middle plays the
// picture alone; one that reaches the border, or a turned picture, plays what is under it too.
TEST_F(FrameDamageTest, APictureHidesWhatIsUnderItsOpaqueMiddle) {
    eng::Image framed = eng::Image::blank(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) framed.pixel(x, y)[3] = x >= 4 && x < 36 && y >= 4 && y < 36 ? 255 : 0;
    sprite("candy_red.png", 300, 300);
    eng::Sprite* cover = eng::Sprite::createWithTexture(eng::Texture::createWithImage(std::move(framed), "framed"));
    cover->setScale(4);  // 160 x 160 units around (300, 300), its opaque middle 128 x 128
    cover->setPosition(300, 300);
    scene->addChild(cover);
    record(after);
    int found = 0;
    for (const eng::DisplayList::Segment& segment : after.segments()) {
        if (segment.source != cover) continue;
        ++found;
        EXPECT_FLOAT_EQ(segment.bounds.size.width, 34 * 4);  // not its see-through rim
    }
    EXPECT_EQ(found, 1);
    struct Case {
        Rect region;
        float rotation;
        unsigned int quads;
    };
    for (const Case& c : {Case{Rect(260, 260, 80, 80), 0, 1}, Case{Rect(222, 260, 80, 80), 0, 2},
                          Case{Rect(260, 260, 80, 80), 30, 2}}) {
        SCOPED_TRACE(testing::Message() << c.region.getMinX() << " " << c.rotation);
        cover->setRotation(c.rotation);
        record(after);
        eng::NullRenderer target;
        eng::DisplayList::PlayCost cost;
        target.beginFrame(eng::Size(640, 1136));
        after.play(target, &c.region, eng::Vec2(1, 1), cost);
        EXPECT_EQ(cost.quads, c.quads);
    }
}

}  // namespace
