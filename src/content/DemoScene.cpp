/*
 * Builds a playable showcase scene entirely in code, from literal positions, sizes and texts.
 * BuildDemo creates the camera object first, because BuildWorld hangs the sky on it and gives it
 * to the parallax layers, then the car, and last the HUD. Small helpers create one object each and
 * return it, or its text, so the caller can attach children or adjust it. BuildHud stores the
 * widgets that change at run time in DemoHud's fields, which is how the HUD component reaches them
 * afterwards.
 */
#include "content/DemoScene.h"

#include <cmath>

#include "content/ContentArt.h"
#include "content/demo/DemoArt.h"
#include "content/demo/DemoDrive.h"
#include "content/demo/DemoHud.h"
#include "content/demo/DemoPanelAnimation.h"
#include "content/demo/DemoParallax.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/follow/CameraFollow.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace game {
namespace {
using namespace demo;

// The position and rotation are local to the parent when there is one and in world space
// otherwise, so giving an existing object a parent changes what its numbers mean.
GameObject* SpriteObject(const char* name, engine::SpriteRef sprite, Vec3 position, int order,
                         GameObject* parent = nullptr, float rotation = 0) {
  GameObject* g = GameObject::Create(name, parent);
  if (parent) {
    g->transform().setLocalPosition(position);
    g->transform().setLocalRotation(rotation);
  } else {
    g->transform().setPosition(position);
    g->transform().setRotation(rotation);
  }
  g->AddComponent<engine::SpriteRenderer>(std::move(sprite), order);
  return g;
}

// The anchor is a fraction of the parent with y pointing up: {0, 1} is the top left corner, so
// widgets placed there use a negative y offset to move down into view.
GameObject* Widget(const char* name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject* g = GameObject::Create(name, parent);
  g->AddComponent<engine::RectTransform>()->AnchorAt(anchor, offset, size);
  return g;
}

// Returns the text rather than its object, so callers can store it in the HUD or restyle it. The
// outline of 4 is only a default; the results rows set it back to 0.
engine::Text* Label(GameObject* parent, const char* name, std::string text, float size, Vec2 anchor, Vec2 offset,
                    Vec2 box, engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  GameObject* g = Widget(name, parent, anchor, offset, box);
  auto* t = g->AddComponent<engine::Text>(std::move(text), size);
  t->alignment = align;
  t->outlineWidth = 4;
  return t;
}

// The face and the button sit on one object without a caption. The caller adds a label or icon as
// a child and wires the click through the button component.
GameObject* ButtonWidget(const char* name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size, Color face) {
  GameObject* g = Widget(name, parent, anchor, offset, size);
  g->AddComponent<engine::Image>(art::ButtonFace(face));
  g->AddComponent<engine::Button>();
  return g;
}

// The same margin is kept on all four sides, so a margin of 30 in a 124 unit button leaves a 64 by
// 64 icon. The image is no raycast target, so a press on it is left to the button underneath.
GameObject* Icon(GameObject* parent, engine::SpriteRef sprite, float margin) {
  GameObject* g = GameObject::Create("Icon", parent);
  g->AddComponent<engine::RectTransform>()->Stretch(margin, margin, margin, margin);
  g->AddComponent<engine::Image>(std::move(sprite))->raycastTarget = false;
  return g;
}

// Hands the wheels back through the two references because DemoDrive needs them apart from the
// car. Sorting orders layer the figure from the body at 10, through wheels, back leg, torso and
// head, to the hip and shoulder joints at 17.
GameObject* BuildCar(GameObject*& wheelA, GameObject*& wheelB) {
  GameObject* car = GameObject::Create("Car");
  car->transform().setPosition({-6, -2.8f, 0});
  SpriteObject("Body", CarBody(), {0, 0.5f, 0}, 10, car);
  wheelA = SpriteObject("Wheel Back", Wheel(), {-1.0f, 0, 0}, 12, car);
  wheelB = SpriteObject("Wheel Front", Wheel(), {1.05f, 0, 0}, 12, car);
  // The dummy, seated, arms out to the wheel.
  GameObject* dummy = GameObject::Create("Dummy", car);
  dummy->transform().setLocalPosition({-0.35f, 1.0f, 0});
  SpriteObject("Leg Back", DummyLimb(0.9f), {0.05f, 0.05f, 0}, 13, dummy, -8);
  SpriteObject("Torso", DummyTorso(), {0, 0.5f, 0}, 14, dummy, -6);
  SpriteObject("Leg Front", DummyLimb(0.95f), {0.1f, 0.0f, 0}, 16, dummy, -14);
  SpriteObject("Arm", DummyLimb(0.8f), {0.1f, 0.78f, 0}, 16, dummy, -28);
  SpriteObject("Head", DummyHead(), {0.08f, 1.3f, 0}, 15, dummy, 8);
  // The hip and shoulder discs repeat the positions of the back leg and the arm, so a limb that is
  // moved needs its joint moved with it.
  SpriteObject("Joint Hip", DummyJoint(), {0.05f, 0.05f, 0}, 17, dummy);
  SpriteObject("Joint Shoulder", DummyJoint(), {0.1f, 0.78f, 0}, 17, dummy);
  SpriteObject("Joint Neck", DummyJoint(), {0.05f, 1.02f, 0}, 15, dummy);
  return car;
}

void BuildWorld(GameObject* cameraObject) {
  // As a child of the camera the sky travels with the view and needs no parallax of its own; order
  // -100 puts it behind every other layer.
  SpriteObject("Sky", Sky(), {0, 0, 0}, -100, cameraObject);
  // Backdrop silhouettes drifting slower than the camera.
  auto layer = [&](const char* name, float factor, float y) {
    GameObject* g = GameObject::Create(name);
    g->transform().setPosition({0, y, 0});
    auto* p = g->AddComponent<DemoParallax>();
    p->cameraObject = cameraObject;
    p->factor = factor;
    return g;
  };
  GameObject* city = layer("City", 0.8f, -1.4f);
  // Each row is the centre x, width and height of one building, relative to the city layer.
  const float blocks[][3] = {{-9, 1.6f, 3.2f}, {-7.2f, 1.2f, 4.4f}, {-5.6f, 1.8f, 2.6f}, {-3.6f, 1.4f, 5.0f},
                             {-1.8f, 1.6f, 3.4f}, {0.2f, 1.2f, 4.0f}, {2.0f, 2.0f, 2.8f},  {4.0f, 1.4f, 4.8f},
                             {5.8f, 1.6f, 3.0f},  {7.6f, 1.3f, 4.2f}, {9.4f, 1.8f, 3.6f}};
  // Half the height minus 0.6 puts every base at -0.6, whatever the height: a 3.2 tall block is
  // centred at 1.0 and reaches down to -0.6.
  for (const auto& b : blocks)
    SpriteObject("Block", CityBlock(b[1], b[2]), {b[0], b[2] / 2 - 0.6f, 0}, -90, city);
  // From the city to the near hills the factor falls from 0.8 to 0.35 while the sorting order
  // rises from -90 to -80. A layer put in between needs both values to fit.
  SpriteObject("Hills Far", Hills(1), {0, 0, 0}, -85, layer("Hills Far", 0.6f, -2.2f));
  SpriteObject("Hills Near", Hills(0), {0, 0, 0}, -80, layer("Hills Near", 0.35f, -2.9f));

  // The ground has order 0 and the props 1 to 3, so the car, whose parts start at 10, passes in
  // front of them all.
  SpriteObject("Ground", Ground(60), {14, -4.7f, 0}, 0);
  SpriteObject("Ramp", Ramp(), {9.2f, -2.5f, 0}, 1);
  SpriteObject("Crate", Crate(), {12.0f, -2.7f, 0}, 2);
  SpriteObject("Crate", Crate(), {13.05f, -2.7f, 0}, 2);
  SpriteObject("Crate", Crate(), {12.5f, -1.7f, 0}, 2, nullptr, 6);
  SpriteObject("Explosive Crate", ExplosiveCrate(), {-3.2f, -2.7f, 0}, 2);
  // The coins stand one unit apart from x 1.6 to 5.6 and follow a sine arc: y is -0.2 for the
  // first, about 0.29 for the third and about -0.03 for the last.
  for (int i = 0; i < 5; ++i)
    SpriteObject("Coin", Coin(), {1.6f + 1.0f * static_cast<float>(i), -0.2f + 0.5f * std::sin(0.7f * static_cast<float>(i)), 0}, 3);
  SpriteObject("Star", Star(), {-5.0f, 1.6f, 0}, 3, nullptr, 10);
  SpriteObject("Gear", Gear(), {-1.2f, 2.2f, 0}, 3, nullptr, 12);
  SpriteObject("Gear Small", Gear(), {-0.5f, 1.6f, 0}, 3, nullptr, -20)->transform().setLocalScale({0.6f, 0.6f, 1});
  SpriteObject("Ring", Ring(), {7.4f, 0.6f, 0}, 3);
  SpriteObject("Arrow", ArrowShaft(), {-1.6f, -2.9f, 0}, 1, nullptr, -35);
  SpriteObject("Arrow", ArrowShaft(), {-0.9f, -2.95f, 0}, 1, nullptr, -50);

  // A burst of dust by the explosive crate every 2.5 s, the first at 1.6 s.
  GameObject* dust = GameObject::Create("Dust");
  dust->transform().setPosition({-3.2f, -3.1f, 0});
  auto* puffs = dust->AddComponent<engine::ParticleSystem>();
  puffs->sprite = DustPuff();
  puffs->setSortingOrder(20);
  puffs->duration = 2.5f;
  puffs->looping = true;
  // With no steady emission, the burst of 24 is the only source of particles in each loop.
  puffs->rateOverTime = 0;
  puffs->bursts = {{.time = 1.6f, .count = 24}};
  // A puff lives 1.5 s at most, so the burst at 1.6 s is gone by 3.1 s, well before the next one
  // at 4.1 s.
  puffs->startLifetime = {1.2f, 1.5f};
  puffs->startSpeed = {1.0f, 3.5f};
  puffs->startSize = {0.25f, 0.5f};
  puffs->angularVelocity = {-90, 90};
  puffs->direction = 90;
  puffs->spreadAngle = 150;
  puffs->gravity = {0, -1.2f};
  puffs->drag = 2;
  puffs->simulationSpace = engine::SimulationSpace::World;
  puffs->sizeOverLifetime = engine::FloatCurve::Between(1.0f, 2.6f);
  const Color dustColor = Color::Hex(0xB8A48C);
  // Both ends use the same colour and only the opacity drops, so the dust fades out without
  // changing its tint.
  puffs->colorOverLifetime = engine::ColorGradient::Between(dustColor.WithAlpha(0.85f), dustColor.WithAlpha(0));
}

// The HUD component must exist already, since its fields are filled here and its object receives
// both the launch click and the panel's animation events.
void BuildHud(DemoHud* hud) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();

  GameObject* pill = Widget("Coins", canvas, {0, 1}, {40, -40}, {300, 96});
  pill->AddComponent<engine::Image>(art::Pill());
  Widget("Icon", pill, {0, 0.5f}, {14, 0}, {72, 72})->AddComponent<engine::Image>(art::IconCoin());
  hud->coinText = Label(pill, "Value", "1250", 56, {0, 0.5f}, {104, 0}, {190, 80}, engine::TextAlign::MiddleLeft);

  GameObject* timer = Widget("Gift Timer", canvas, {0, 1}, {52, -170}, {120, 120});
  // The ring is drawn twice: this faint black copy is the track, and the stretched child above it
  // is the part that fills.
  timer->AddComponent<engine::Image>(TimerRing(), Color(0, 0, 0, 0.3f));
  GameObject* ring = GameObject::Create("Fill", timer);
  ring->AddComponent<engine::RectTransform>()->Stretch();
  auto* ringImage = ring->AddComponent<engine::Image>(TimerRing());
  ringImage->fillMethod = engine::FillMethod::Radial360;
  hud->timerRing = ringImage;
  Widget("Gift", timer, {0.5f, 0.5f}, {0, 0}, {56, 56})->AddComponent<engine::Image>(art::IconCoin());
  hud->timerText = Label(timer, "Time", "", 34, {0.5f, 0}, {0, -10}, {260, 48});
  // With its pivot on the top edge, the text hangs below the ring, starting 10 units under the
  // timer's bottom edge.
  hud->timerText->gameObject().GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};

  GameObject* pause = ButtonWidget("Pause", canvas, {1, 1}, {-40, -40}, {124, 124}, Color::Hex(0x3C8DEB));
  Icon(pause, IconPause(), 30);
  // The offset of -190 clears the pause button: its 40 unit inset plus its width of 124 leaves a
  // gap of 26.
  GameObject* view = ButtonWidget("View", canvas, {1, 1}, {-190, -40}, {124, 124}, Color::Hex(0xF29B24));
  Icon(view, IconEye(), 26);

  GameObject* bar = Widget("Power Bar", canvas, {0.5f, 0}, {0, 56}, {720, 76});
  bar->AddComponent<engine::Image>(BarFrame());
  GameObject* fill = GameObject::Create("Fill", bar);
  // The inset of 14 keeps the fill inside the frame, at 692 by 48 of the bar's 720 by 76 units.
  fill->AddComponent<engine::RectTransform>()->Stretch(14, 14, 14, 14);
  auto* fillImage = fill->AddComponent<engine::Image>(BarFill());
  fillImage->fillMethod = engine::FillMethod::Horizontal;
  hud->powerBar = fillImage;
  Label(bar, "Label", "POWER", 40, {0.5f, 1}, {0, 40}, {400, 56});

  GameObject* launch = ButtonWidget("Launch", canvas, {1, 0}, {-48, 60}, {340, 150}, Color::Hex(0x3DBE5A));
  Label(launch, "Label", "LAUNCH", 60, {0.5f, 0.5f}, {0, 0}, {320, 120});
  // The handler is bound by its name as a string, so renaming AddCoins in DemoHud means changing
  // it here as well.
  launch->GetComponent<engine::Button>()->onClick.AddOperation(hud, "AddCoins");
  GameObject* shop = ButtonWidget("Shop", canvas, {0, 0}, {48, 60}, {280, 130}, Color::Hex(0x9A5BE0));
  Label(shop, "Label", "SHOP", 54, {0.5f, 0.5f}, {0, 0}, {260, 110});
  // No click handler is attached to the shop, so its button is shown but switched off.
  shop->GetComponent<engine::Button>()->interactable = false;

  // The results panel slides in from the right.
  GameObject* panel = Widget("Results", canvas, {1, 0.5f}, {-70, 40}, {620, 500});
  panel->AddComponent<engine::Image>(art::Panel());
  auto* slide = panel->AddComponent<engine::Animator>(SlideInPanel());
  // Events from the slide animation go to the HUD's object, where DemoHud lives, and not to the
  // panel that carries the animator.
  slide->eventReceiver = &hud->gameObject();
  hud->resultsPanel = slide;
  GameObject* ribbon = Widget("Ribbon", panel, {0.5f, 1}, {0, 46}, {520, 112});
  ribbon->AddComponent<engine::Image>(art::ButtonFace(Color::Hex(0xE8402F)));
  Label(ribbon, "Title", "NICE CRASH!", 58, {0.5f, 0.5f}, {0, 4}, {500, 100});
  const char* rows[][2] = {{"Damage", "1520"}, {"Air time", "2.4 s"}, {"Flips", "3"}, {"Coins", "+85"}};
  // The bound has to match the number of rows above. Lines are 62 units apart, at y -110, -172,
  // -234 and -296, which leaves 6 units between the 56 unit boxes.
  for (int i = 0; i < 4; ++i) {
    float y = -110 - 62.0f * static_cast<float>(i);
    auto* name = Label(panel, "Row", rows[i][0], 40, {0, 1}, {60, y}, {300, 56}, engine::TextAlign::MiddleLeft);
    name->color = Color::Hex(0x3B3F4A);
    name->outlineWidth = 0;
    auto* value = Label(panel, "Value", rows[i][1], 44, {1, 1}, {-60, y}, {240, 56}, engine::TextAlign::MiddleRight);
    value->color = Color::Hex(0xE8402F);
    value->outlineWidth = 0;
  }
  GameObject* again = ButtonWidget("Again", panel, {0.5f, 0}, {0, 44}, {300, 110}, Color::Hex(0x3DBE5A));
  // This icon has a fixed size at the left edge, so it does not go through Icon, which would
  // stretch it across the button. The label is shifted 34 units right to make room.
  Widget("Icon", again, {0, 0.5f}, {22, 0}, {60, 60})->AddComponent<engine::Image>(art::IconPlay())->raycastTarget = false;
  Label(again, "Label", "AGAIN", 50, {0.5f, 0.5f}, {34, 0}, {220, 90});
}

// The order matters: the world needs the camera object, and the follow component needs the
// finished car as its target.
void BuildDemo(engine::Scene&) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->setTag("MainCamera");
  cameraObject->transform().setPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 5.4f;
  camera->backgroundColor = Color::Hex(0x9ED8F0);

  BuildWorld(cameraObject);
  GameObject *wheelA = nullptr, *wheelB = nullptr;
  GameObject* car = BuildCar(wheelA, wheelB);
  auto* drive = car->AddComponent<DemoDrive>();
  drive->wheels = {wheelA, wheelB};
  // The camera keeps the car in frame with room ahead, at a steady height.
  auto* follow = cameraObject->AddComponent<engine::CameraFollow>();
  follow->followVertical = false;
  follow->horizontalSmoothTime = 0.35f;
  // The offset of 3 aims ahead of the car: with the car starting at x -6, the view is centred on
  // -3. The target has to be added before CenterOnTargets, which places the camera by the targets
  // known at that moment.
  follow->AddTarget(car->transform(), 1, 0, 0, {3.0f, 0.0f});
  follow->CenterOnTargets();

  GameObject* hudObject = GameObject::Create("HUD");
  BuildHud(hudObject->AddComponent<DemoHud>());
}
}  // namespace

// Passes the builder function on without calling it, so registering the scene creates no objects
// by itself.
void RegisterDemoScene(engine::Engine& engine) { engine.RegisterScene("Demo", BuildDemo); }

}  // namespace game
