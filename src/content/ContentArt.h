#pragma once
// The game's pictures, drawn from shape recipes: the dummy's parts with their damage overlays and
// bones, the map's blocks, pads and backdrops, the effect particles and the HUD's buttons and
// icons. Every call with the same arguments returns the same cached sprite.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace game::art {

// Dummy parts are painted in greys and black, so the part's base colour (the renderer's tint)
// turns them crash-test yellow while the joints and target quarters stay black.
// kind: "hip", "torso", "chest", "head", "limb", "foot", "neck".
engine::SpriteRef DummyPart(const std::string& kind, engine::Vec2 size);
// The part's outline in plain white: tinted red, its opacity is the damage level.
engine::SpriteRef DummyOverlay(const std::string& kind, engine::Vec2 size);
// A white bone with a dark outline, shown while a hit breaks it.
engine::SpriteRef DummyBone(const std::string& kind, engine::Vec2 size);
// Head decorations by name: "helmet", "cap", "crown", "headband", "horns".
engine::SpriteRef HeadDecoration(const std::string& name);

// Map pieces. material: "concrete", "wood", "metal", "grass", "brick", "rubber".
engine::Color MaterialColor(const std::string& material);
engine::SpriteRef Block(engine::Vec2 size, const std::string& material);
// The pieces of a run of slabs (SlabRuns), one sprite for each box (world corners lo, hi): the
// run's whole outline (world corners) cut to the piece's box, all at one resolution, so the
// pieces meet without an outline, highlight or shading step between them. Each sprite is centred
// on its box.
std::vector<engine::SpriteRef> SlabRunPieces(const std::vector<engine::Vec2>& outline,
                                             const std::vector<std::pair<engine::Vec2, engine::Vec2>>& boxes,
                                             const std::string& material);
engine::SpriteRef PadBase(engine::Vec2 size);
engine::SpriteRef PadTop(engine::Vec2 size, engine::Color color);
engine::SpriteRef Sky(engine::Color top, engine::Color bottom);
// Flat silhouettes for the backdrop layers: "city", "hills", "hospital", "warehouse", "space".
engine::SpriteRef Silhouette(const std::string& kind, engine::Color color, unsigned variant);
engine::SpriteRef LaunchFlag();

// Effects.
engine::SpriteRef DustPuff();
engine::SpriteRef BloodDrop();
engine::SpriteRef Gear();
engine::SpriteRef Spark();
engine::SpriteRef Star();

// Widgets (canvas units).
engine::SpriteRef ButtonFace(engine::Color color);
engine::SpriteRef RoundButton(engine::Color color);
engine::SpriteRef Panel();
engine::SpriteRef Pill();
engine::SpriteRef BarFrame();
engine::SpriteRef BarFill();
engine::SpriteRef IconPlay();
engine::SpriteRef IconRestart();
engine::SpriteRef IconArrow(bool right);
engine::SpriteRef IconCoin();
engine::SpriteRef IconEject();

}  // namespace game::art
