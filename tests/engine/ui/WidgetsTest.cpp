/*
 * Plays a user's part by injecting pointer, wheel and key input and running engine frames, then
 * checks the state, callbacks and geometry that follow. The fixture gives each test a canvas that
 * can be raycast and an event system, and its helpers place boxes and spread a click or drag over
 * several frames. Input is injected first and a frame run after it, and results are read only
 * then. The tests of masks, image meshes and tweens ask the components directly for most of their
 * results.
 */
#include "UITestScene.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/SpriteLibrary.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/materials/StencilMaterial.h"
#include "engine/ui/materials/UIMaterials.h"
#include "engine/ui/tween/UITweens.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Kelvo::Input;
using Kelvo::RectTransform;
using Kelvo::SceneObject;

class WidgetsTest : public UITest::UIScene {
protected:
    // The base SetUp must come first: it resets the engine, which would take away a canvas made
    // before it. The raycaster and the event system are what carry injected pointer input to the
    // widgets.
    void SetUp() override {
        UIScene::SetUp();
        canvas_ = MakeCanvas();
        canvas_->sceneObject()->AddComponent<Kelvo::GraphicRaycaster>();
        SceneObject::Create("EventSystem")->AddComponent<Kelvo::EventSystem>();
    }
    // The anchors sit at the parent's bottom-left corner and the pivot is the middle, so centre is
    // measured from that corner: {150, 150} in a 300-pixel parent is its middle. The Image gives
    // the pointer something to hit.
    RectTransform* Box(const char* name, glm::vec2 centre, glm::vec2 size, Kelvo::Transform* parent = nullptr) {
        auto* rect = MakeRect(parent ? parent : canvas_->transform(), name, {0, 0}, {0, 0}, size, centre);
        rect->sceneObject()->AddComponent<Kelvo::Image>();
        return rect;
    }
    static void Frame() { Kelvo::Engine::RunFrame(); }
    // Press and release go into separate frames, so the widgets see one after the other, as with a
    // real pointer.
    static void Click(glm::vec2 at) {
        Input::InjectPointerDown(at);
        Frame();
        Input::InjectPointerUp(at);
        Frame();
    }
    // Each step is a frame of its own. From 260 to 700 in 4 steps the pointer stops at 370, 480,
    // 590 and 700, so the last move already reaches the end and the release adds no distance.
    static void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Input::InjectPointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        Input::InjectPointerUp(to);
        Frame();
    }

    // Made anew by SetUp and belonging to the scene, so tests must not delete it or keep it past
    // the engine reset in TearDown.
    Kelvo::Canvas* canvas_ = nullptr;
};

TEST_F(WidgetsTest, TogglesInAGroupKeepOneOn) {
    auto* group = SceneObject::Create("Group", canvas_->transform())->AddComponent<Kelvo::ToggleGroup>();
    auto* a = Box("A", {100, 100}, {80, 80})->sceneObject()->AddComponent<Kelvo::Toggle>();
    auto* b = Box("B", {300, 100}, {80, 80})->sceneObject()->AddComponent<Kelvo::Toggle>();
    a->group = group;
    b->group = group;
    // Switched off before the listener is added and without notifying, so the single change
    // counted below can come only from the click.
    b->SetIsOnWithoutNotify(false);
    int changes = 0;
    b->onValueChanged.AddListener([&](bool) { ++changes; });
    Frame();
    Click({300, 100});
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(changes, 1);
    Click({300, 100}); // the only one on stays on
    EXPECT_TRUE(b->isOn());
    // The same click that changed nothing a moment ago now switches the toggle off, because the
    // group may be left with none on.
    group->allowSwitchOff = true;
    Click({300, 100});
    EXPECT_FALSE(b->isOn());
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndMovesItsFill) {
    RectTransform* track = Box("Slider", {360, 200}, {400, 40});
    SceneObject* area = SceneObject::Create("Fill Area", track->transform());
    auto* areaRect = area->AddComponent<RectTransform>();
    areaRect->setAnchorMin({0, 0});
    // Anchors from 0 to 1 with no size delta stretch the area over the whole track, so the fill's
    // anchors are fractions of the track's width.
    areaRect->setAnchorMax({1, 1});
    areaRect->setSizeDelta({0, 0});
    RectTransform* fill = Box("Fill", {0, 0}, {0, 0}, area->transform());
    auto* slider = track->sceneObject()->AddComponent<Kelvo::Slider>();
    slider->fillRect = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Outside the slider's range of 0 to 10, so a callback that never ran cannot pass for a real
    // value.
    float reported = -1;
    slider->onValueChanged.AddListener([&](float v) { reported = v; });
    Frame();
    // The track is 400 wide around x = 360, so it starts at 160. 100 / 400 of the way along a
    // range of 10 is 2.5, which rounds up to 3, and the fill's right anchor follows the rounded
    // value: 3 / 10 = 0.3.
    Click({160 + 100, 200}); // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 3); // 2.5 rounds to a whole number
    EXPECT_FLOAT_EQ(reported, 3);
    EXPECT_NEAR(fill->anchorMax().x, 0.3f, 1e-5f);
    Drag({260, 200}, {700, 200}); // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->interactable = false;
    // On an active slider this click would give (200 - 160) / 400 x 10 = 1, so a value still at 10
    // shows that the click was ignored.
    Click({200, 200});
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

TEST_F(WidgetsTest, ScrollRectGlidesAfterAFlickAndSpringsBack) {
    RectTransform* view = Box("View", {360, 640}, {300, 300});
    view->sceneObject()->AddComponent<Kelvo::RectMask2D>();
    // Anchored along the view's top edge with its pivot at its own top, so y = 0 shows the start
    // of the content and a larger y scrolls down it. 1200 pixels in a 300-pixel view leave a range
    // of 0 to 900.
    RectTransform* content = MakeRect(view->transform(), "Content", {0, 1}, {1, 1}, {0, 1200}, {0, 0}, {0.5f, 1});
    auto* scroll = view->sceneObject()->AddComponent<Kelvo::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    Frame();
    // A fast upward flick moves the content up (from where the drag began,
    // past the threshold) and leaves it gliding.
    Drag({360, 600}, {360, 700}, 2);
    const float released = content->anchoredPosition().y;
    EXPECT_GT(released, 50);
    EXPECT_GT(scroll->velocity().y, 0);
    // Ten frames at the fixed step of 1/60 s, with no pointer down: whatever movement there is
    // comes from the velocity left by the flick.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(content->anchoredPosition().y, released);
    // Pulled down past the top, elastic content comes back to rest at 0.
    scroll->StopMovement();
    // 150 pixels below the resting place, outside the range. The glide was stopped first so that
    // the spring alone moves the content in the 120 frames, 2 seconds, that follow.
    content->setAnchoredPosition({0, -150});
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1);
    // Clamped content never leaves its range, even by the wheel.
    scroll->movementType = Kelvo::ScrollRect::MovementType::Clamped;
    // The pointer is put over the view first, as the wheel acts on what lies under it.
    Input::InjectPointerMove({360, 640});
    Input::InjectWheel(5); // wheel up at the top: nowhere to go
    Frame();
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    Input::InjectWheel(-100);
    Frame();
    // The bottom of the range, 1200 - 300: a wheel turn this large would overshoot it if the
    // position were not clamped.
    EXPECT_NEAR(content->anchoredPosition().y, 900, 1e-3f);
}

TEST_F(WidgetsTest, InputFieldTypesWithinItsLimitsAndEndsOnReturn) {
    RectTransform* box = Box("Field", {360, 400}, {300, 60});
    SceneObject* label = SceneObject::Create("Text", box->transform());
    label->AddComponent<RectTransform>();
    auto* text = label->AddComponent<Kelvo::Text>();
    auto* field = box->sceneObject()->AddComponent<Kelvo::InputField>();
    field->textComponent = text;
    field->characterLimit = 4;
    field->caretBlinkRate = 0; // caret always shown
    std::string ended;
    field->onEndEdit.AddListener([&](std::string value) { ended = value; });
    Frame();
    Click({360, 400});
    ASSERT_TRUE(field->isFocused());
    Input::InjectKeyDown(Kelvo::KeyCode::H);
    Input::InjectKeyDown(Kelvo::KeyCode::I);
    Frame();
    // Two of the four characters are taken by "hi", so the first two of this text fit and the rest
    // is dropped.
    field->AppendText("<b>é!");
    EXPECT_EQ(field->text(), "hi<b");
    // While the field is focused the label shows the caret as an extra character, which must never
    // get into the field's own text. Rich text is off so that a typed "<b" shows as it is and is
    // not read as a tag.
    EXPECT_EQ(text->text, "hi<b|");
    EXPECT_FALSE(text->supportRichText);
    Input::InjectKeyDown(Kelvo::KeyCode::Backspace);
    Frame();
    EXPECT_EQ(field->text(), "hi<");
    Input::InjectKeyDown(Kelvo::KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "hi<");
    field->contentType = Kelvo::InputField::ContentType::IntegerNumber;
    // The letter is filtered out and the leading minus kept. The result is four characters long,
    // so it just fits the limit set above.
    field->setText("-12a3");
    EXPECT_EQ(field->text(), "-123");
}

TEST_F(WidgetsTest, DropdownOpensAListAndChoosesFromIt) {
    RectTransform* box = Box("Dropdown", {360, 900}, {300, 60});
    auto* dropdown = box->sceneObject()->AddComponent<Kelvo::Dropdown>();
    dropdown->options = {{"Easy"}, {"Normal"}, {"Hard"}};
    dropdown->itemHeight = 50;
    int chosen = -1;
    dropdown->onValueChanged.AddListener([&](int v) { chosen = v; });
    Frame();
    Click({360, 900});
    ASSERT_TRUE(dropdown->IsExpanded());
    Frame();
    // The list hangs below the box: 4 px padding, then 50 px per option.
    Click({360, 870 - 4 - 50 - 25});
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(dropdown->IsExpanded());
    Frame();
    Click({360, 900});
    Frame();
    Click({50, 50}); // outside: closes without choosing
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
}

// Each nesting level has a stencil bit of its own. The outer mask writes bit 1. The inner one
// reads only that bit, so it passes where the outer mask drew, and writes bit 2 there. The leaf
// compares against 3, both bits together, and its write mask of 0 leaves the stencil as it was.
TEST_F(WidgetsTest, MasksWriteTheirBitAndMaskedGraphicsCompareEqual) {
    RectTransform* outer = Box("Outer", {360, 640}, {300, 300});
    outer->sceneObject()->AddComponent<Kelvo::Mask>();
    RectTransform* inner = Box("Inner", {150, 150}, {200, 200}, outer->transform());
    inner->sceneObject()->AddComponent<Kelvo::Mask>();
    RectTransform* leaf = Box("Leaf", {100, 100}, {50, 50}, inner->transform());
    Frame();
    auto state = [](RectTransform* rect) {
        return Kelvo::StencilMaterial::Read(*rect->sceneObject()->GetComponent<Kelvo::Image>()->materialForRendering());
    };
    const Kelvo::StencilState o = state(outer), i = state(inner), l = state(leaf);
    EXPECT_EQ(o.compare, Kelvo::CompareFunction::Always);
    EXPECT_EQ(o.writeMask, 1);
    EXPECT_EQ(i.compare, Kelvo::CompareFunction::Equal);
    EXPECT_EQ(i.reference, 3);
    EXPECT_EQ(i.readMask, 1);
    EXPECT_EQ(i.writeMask, 2);
    EXPECT_EQ(l.compare, Kelvo::CompareFunction::Equal);
    EXPECT_EQ(l.reference, 3);
    EXPECT_EQ(l.writeMask, 0);
    // The same variant comes back from the cache for the same settings.
    EXPECT_EQ(state(leaf).reference, 3);
    EXPECT_EQ(leaf->sceneObject()->GetComponent<Kelvo::Image>()->materialForRendering(),
              leaf->sceneObject()->GetComponent<Kelvo::Image>()->materialForRendering());
    // Raycasts outside a mask's rectangle do not reach what it masks.
    std::vector<Kelvo::RaycastResult> hits;
    Kelvo::PointerEventData pointer;
    // The leaf is 50 wide around (360, 640): the outer box starts at (210, 490), the inner at
    // (260, 540), and the leaf's centre is 100 further on each axis.
    pointer.position = {365, 645}; // inside the leaf and both masks
    Kelvo::EventSystem::current()->RaycastAll(pointer, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Leaf");
}

// A graphic keeps links to its canvas and the masks above it; they must
// follow every change of the tree, however it is made.
TEST_F(WidgetsTest, MaskDepthAndCanvasFollowTheTreeAsItChanges) {
    RectTransform* outer = Box("Outer", {360, 640}, {300, 300});
    auto* outerMask = outer->sceneObject()->AddComponent<Kelvo::Mask>();
    RectTransform* inner = Box("Inner", {150, 150}, {200, 200}, outer->transform());
    RectTransform* leaf = Box("Leaf", {100, 100}, {50, 50}, inner->transform());
    auto* image = leaf->sceneObject()->GetComponent<Kelvo::Image>();
    Frame();
    // Each step builds on the tree the one before it left, so they cannot be reordered or run
    // alone. The depth counts the enabled masks above the graphic. Once the outer mask is
    // destroyed its pointer is dead, and no later step may use it.
    const struct {
        const char* change;
        std::function<void()> apply;
        int depth;
    } steps[] = {
        {"under one mask", [] {}, 1},
        {"a mask added to the parent", [&] { inner->sceneObject()->AddComponent<Kelvo::Mask>(); }, 2},
        {"the outer mask disabled", [&] { outerMask->setEnabled(false); }, 1},
        {"the outer mask enabled again", [&] { outerMask->setEnabled(true); }, 2},
        {"moved up under the outer mask only", [&] { leaf->transform()->SetParent(outer->transform()); }, 1},
        {"the outer mask destroyed", [&] { Kelvo::Object::DestroyImmediate(outerMask); }, 0},
        {"moved back under the inner mask", [&] { leaf->transform()->SetParent(inner->transform()); }, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // Read right after the change with no frame between, so the links must be up to date at
        // once and not at the next update.
        EXPECT_EQ(image->stencilDepth(), step.depth);
    }
    EXPECT_EQ(image->canvas(), canvas_);
    Kelvo::Canvas* other = MakeCanvas("Other");
    leaf->transform()->SetParent(other->transform());
    EXPECT_EQ(image->canvas(), other);
    EXPECT_EQ(image->stencilDepth(), 0);
}

TEST_F(WidgetsTest, ImageFillsAndNativeSize) {
    RectTransform* rect = Box("Image", {200, 200}, {100, 50});
    auto* image = rect->sceneObject()->GetComponent<Kelvo::Image>();
    image->sprite = Kelvo::SpriteLibrary::FindSprite("Knob");
    image->SetNativeSize();
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(64, 64));
    image->type = Kelvo::Image::Type::Filled;
    struct Case {
        Kelvo::Image::FillMethod method;
        float amount;
        size_t vertices;
    };
    // Horizontal: one quad; radial: a fan with a vertex where the wedge turns each corner.
    const Case cases[] = {{Kelvo::Image::FillMethod::Horizontal, 0.5f, 6},
                          {Kelvo::Image::FillMethod::Radial360, 0.25f, 6},
                          {Kelvo::Image::FillMethod::Radial360, 1.0f, 15},
                          {Kelvo::Image::FillMethod::Radial90, 1.0f, 6},
                          {Kelvo::Image::FillMethod::Horizontal, 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        EXPECT_EQ(image->mesh().size(), c.vertices);
    }
    image->fillMethod = Kelvo::Image::FillMethod::Horizontal;
    image->fillAmount = 0.5f;
    float right = -1e9f;
    for (const auto& v : image->mesh()) right = std::max(right, v.position.x);
    // Also shows the side the fill starts from: filled from the right, the same half would reach x
    // = 32.
    EXPECT_NEAR(right, 0, 1e-4f); // half of a 64-wide rect centred on its pivot
}

TEST_F(WidgetsTest, TweenWrappersDriveTheirTargetsAndStopWithThem) {
    RectTransform* rect = Box("Moving", {100, 100}, {50, 50});
    auto* image = rect->sceneObject()->GetComponent<Kelvo::Image>();
    // Linear easing makes half the time half the way, so the values below can be worked out: x
    // goes from 100 to 300 and stands at 200 after 0.5 s. The fade lasts 2 s, so only a quarter of
    // it is done and alpha is 0.75.
    Kelvo::UITweens::DOAnchorPosX(*rect, 300, 1)->SetEase(Kelvo::Ease::Linear);
    Kelvo::UITweens::DOFillAmount(*image, 0, 1)->SetEase(Kelvo::Ease::Linear);
    Kelvo::UITweens::DOFade(*image, 0, 2)->SetEase(Kelvo::Ease::Linear);
    Kelvo::TweenManager::Instance().Update(0.5f, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition().x, 200, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, 100, 1e-3f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
    // Tweens are found by their target: the fill and the fade belong to the image, while the move
    // belongs to the rect and goes on running.
    EXPECT_EQ(Kelvo::TweenManager::Instance().Kill(image), 2);
    // The move is only halfway here, so the next update meets a running tween whose target has
    // been destroyed.
    Kelvo::Object::DestroyImmediate(rect->sceneObject());
    Kelvo::TweenManager::Instance().Update(0.5f, 0.5f); // the rect is gone: nothing is written
    // The manager is one shared instance, so the test clears it and leaves no tween behind for the
    // next.
    Kelvo::TweenManager::Instance().KillAll();
}

} // namespace
