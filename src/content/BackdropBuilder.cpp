#include "content/BackdropBuilder.h"

#include "content/BackdropRefit.h"
#include "content/ContentArt.h"
#include "content/MapArt.h"
#include "content/MapBuilder.h"
#include "content/ParallaxLayer.h"
#include "hazards/BackgroundAutoScale.h"
#include "hazards/bgAutomove.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {
using engine::GameObject;

constexpr int kBackdropOrder = -1000;
constexpr float kSkySide = 8;  // the sky sprite's side, in units at scale 1
// A silhouette sprite's size at scale 1 (art::Silhouette), and how far its ground reaches below.
constexpr float kLayerWidth = 40, kLayerHeight = 12, kGroundDepth = 80;
constexpr float kTiles = 3;  // side by side, the middle one within half a tile of the camera
}  // namespace

void BackdropBuilder::Build(GameObject& cameraObject, const MapDef& map) {
  auto* camera = cameraObject.GetComponent<engine::Camera>();
  GameObject* sky = GameObject::Create("Sky", &cameraObject);
  sky->AddComponent<engine::SpriteRenderer>(art::Sky(map.skyTop, map.skyBottom), kBackdropOrder);
  sky->AddComponent<BackgroundAutoScale>();
  sky->AddComponent<BackdropRefit>()->camera = camera;

  int order = kBackdropOrder + 1;
  if (map.farBody) {
    const BackdropFarBody& f = *map.farBody;
    // Its place in the view: under the sky, whose scale is the view's size over the sprite's.
    GameObject* spot = GameObject::Create("far spot", sky);
    spot->transform().setLocalPosition({f.at.x * kSkySide / 2, f.at.y * kSkySide / 2, 0});
    GameObject* far = GameObject::Create("Far " + f.kind);
    far->transform().setPosition(spot->transform().position());
    far->AddComponent<engine::SpriteRenderer>(mapart::FarBody(f.kind, f.color, f.diameter), order++);
    auto* drift = far->AddComponent<bgAutomove>();
    drift->target = spot;
    drift->smoother = f.smoother;
  }

  for (const BackdropLayer& l : map.backdrop) {
    GameObject* layer = GameObject::Create("Backdrop " + l.kind, &cameraObject);
    auto* drift = layer->AddComponent<ParallaxLayer>();
    drift->camera = camera;
    drift->parallax = l.parallax;
    drift->baseCameraSize = map.cameraSize;
    const float width = kLayerWidth * l.scale, height = kLayerHeight * l.scale;
    drift->baseY = l.y + height / 2;
    drift->tileWidth = width;
    const engine::SpriteRef sprite = art::Silhouette(l.kind, l.color, l.variant);
    for (int i = -1; i <= 1; ++i) {
      GameObject* tile = GameObject::Create("tile", layer);
      tile->transform().setLocalPosition({width * static_cast<float>(i), 0, 0});
      tile->transform().setLocalScale({l.scale, l.scale, 1});
      tile->AddComponent<engine::SpriteRenderer>(sprite, order);
      drift->tiles.emplace_back(tile);
    }
    // Land under the skyline, so the wide overview shows no sky below the hills (stars have
    // none): one quad under the three tiles rather than one under each.
    if (l.kind != "space") {
      GameObject* fill = GameObject::Create("ground", layer);
      fill->transform().setLocalPosition({0, (-kLayerHeight / 2 - kGroundDepth / 2 + 0.4f) * l.scale, 0});
      fill->transform().setLocalScale({l.scale, l.scale, 1});
      fill->AddComponent<engine::SpriteRenderer>(
          mapart::LayerFill(l.color, {kLayerWidth * kTiles + 1.0f, kGroundDepth}), order);
    }
    ++order;
  }
}

}  // namespace game
