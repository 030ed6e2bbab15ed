/*
 * Checks how a clipping node draws by comparing the calls kept by a recording renderer. A test
 * builds a small scene, step() draws it, and the test then reads the order of calls, their
 * arguments or the batch and quad counts. Two further tests cover a stencil shared by two nodes
 * and the redraw that a new stencil causes.
 */
#include "engine/scene/ClippingNode.h"

#include <gtest/gtest.h>

#include "engine/action/RotateBy.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using eng::ClippingNode;
using eng::Sprite;
using Kind = sftest::RecordingRenderer::Kind;

class ClippingNodeTest : public sftest::RenderTest {};

TEST_F(ClippingNodeTest, DrawsTheStencilAsMaskThenTheChildrenInsideIt) {
    Sprite* stencil = Sprite::create("star.png");
    ClippingNode* clip = ClippingNode::create(stencil);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    // The threshold is moved off its default of 1, so finding 0.25 in the PUSH call shows that it
    // was passed on.
    clip->setAlphaThreshold(0.25f);
    clip->setInverted(true);
    clip->setPosition(100, 200);
    clip->addChild(Sprite::create("candy_red.png"));
    clip->addChild(Sprite::create("candy_red.png"));
    scene->addChild(clip);
    // A sibling after the clipping node: its quad must come after POP, outside the mask.
    scene->addChild(Sprite::create("candy_red.png"));
    step();

    const std::vector<Kind> expected = {Kind::PUSH, Kind::QUAD, Kind::END_MASK, Kind::QUAD,
                                        Kind::QUAD, Kind::POP,  Kind::QUAD};
    EXPECT_EQ(renderer->kinds(), expected);
    EXPECT_FLOAT_EQ(renderer->calls[0].threshold, 0.25f);
    EXPECT_TRUE(renderer->calls[0].inverted);
    // The stencil sits in the clipping node's space: its middle lands on (100, 200).
    const eng::Quad& mask = renderer->calls[1].quad;
    // Averaging two opposite corners gives the middle of the quad.
    EXPECT_NEAR((mask.position[0].x + mask.position[3].x) / 2, 100, 1e-3);
    EXPECT_NEAR((mask.position[0].y + mask.position[3].y) / 2, 200, 1e-3);
    // Mask, clipped content and what follows are three batches though all share a picture.
    EXPECT_EQ(renderer->lastDrawCalls(), 3u);
}

TEST_F(ClippingNodeTest, WithoutStencilOrWhenHiddenItMasksNothing) {
    ClippingNode* clip = ClippingNode::create();
    clip->addChild(Sprite::create("candy_red.png"));
    scene->addChild(clip);
    step();
    // Without a stencil the mask is opened and closed with nothing in between, and the child is
    // still drawn.
    const std::vector<Kind> empty = {Kind::PUSH, Kind::END_MASK, Kind::QUAD, Kind::POP};
    EXPECT_EQ(renderer->kinds(), empty);
    clip->setVisible(false);
    step();
    // The first frame filled this list, so it is empty only if it holds the latest frame's calls
    // and the hidden node made none.
    EXPECT_TRUE(renderer->calls.empty());
}

// The board's cell stencil is the stencil of two clipping nodes at once.
TEST_F(ClippingNodeTest, ASharedStencilServesBothAndRunsWhileOnStage) {
    eng::Node* cells = eng::Node::create();
    cells->addChild(Sprite::create("candy_red.png"));
    cells->addChild(Sprite::create("candy_red.png"));
    ClippingNode* board = ClippingNode::create(cells);
    ClippingNode* panel = ClippingNode::create(cells);
    panel->setInverted(true);
    board->addChild(Sprite::create("candy_red.png"));
    panel->addChild(Sprite::create("candy_red.png"));
    // The stencil does not become a child of either node, which is what lets both use it.
    EXPECT_EQ(cells->getParent(), nullptr);
    scene->addChild(board);
    scene->addChild(panel);
    EXPECT_TRUE(cells->isRunning());
    cells->runAction(eng::RotateBy::create(1.0f, 90));
    step();
    EXPECT_GT(cells->getRotation(), 0);
    EXPECT_EQ(renderer->lastQuadCount(), 6u);  // each clip's mask of two, and its content

    board->removeFromParent();
    panel->removeFromParent();
    EXPECT_FALSE(cells->isRunning());
    EXPECT_EQ(cells->getNumberOfRunningActions(), 0u);
}

TEST_F(ClippingNodeTest, ChangingTheStencilRedraws) {
    ClippingNode* clip = ClippingNode::create();
    clip->addChild(Sprite::create("candy_red.png"));
    scene->addChild(clip);
    step();
    // The second step draws no frame because nothing changed, so the extra frame counted at the
    // end must come from setStencil.
    const auto drawn = eng::Director::getInstance()->getDrawnFrames();
    step();
    EXPECT_EQ(eng::Director::getInstance()->getDrawnFrames(), drawn);
    clip->setStencil(Sprite::create("star.png"));
    step();
    EXPECT_EQ(eng::Director::getInstance()->getDrawnFrames(), drawn + 1);
}

}  // namespace
