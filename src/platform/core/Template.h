#pragma once
// Templates are builder functions registered by name. Instantiate builds a fresh object tree
// from one and wakes its components at once (Awake, OnEnable); Start follows before their first
// Update.
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

// A reference to a registered template, as stored in a component's settings.
struct Template {
  std::string name;
  Template() = default;
  Template(std::string n) : name(std::move(n)) {}
  Template(const char* n) : name(n) {}
  bool empty() const { return name.empty(); }
  bool operator==(const Template&) const = default;
};

// The builder fills the root it is given (already named after the template).
using TemplateBuilder = std::function<void(GameObject& root)>;

class Templates {
 public:
  static void Register(const std::string& name, TemplateBuilder builder);
  static bool Has(const std::string& name);
};

// Keeps the template's own position and rotation (what its builder set).
GameObject* Instantiate(const Template& t, GameObject* parent = nullptr);
// Places the root at a world position and rotation (degrees).
GameObject* Instantiate(const Template& t, Vec3 position, float rotationDegrees,
                        GameObject* parent = nullptr);

}  // namespace engine
