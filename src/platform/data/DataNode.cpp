/*
 * Wraps a parsed JSON document in nodes that share one tree. Load reads a file and hands its text
 * to Parse, which makes the root node; Child and Array make further nodes pointing into the same
 * tree. The keyed readers find their value through Field, check its JSON type, and send numbers
 * through Checked for their range. A failed check ends in Stop, which does not return, so the code
 * after it can rely on what was checked. The failure handler is a single global that serves all
 * documents.
 */
#include "platform/data/DataNode.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/data/ContentLimits.h"
#include "platform/data/ContentRoot.h"

namespace engine {

struct DataNode::Impl {
  std::shared_ptr<const nlohmann::ordered_json> root;  // keeps the document alive
  // Points into the tree that root owns. The tree is const, so the address stays valid for as long
  // as root is held.
  const nlohmann::ordered_json* value = nullptr;
  std::string where;
};

namespace {
using Json = nlohmann::ordered_json;

DataFile::FailureHandler g_onFailure = nullptr;

[[noreturn]] void Stop(const std::string& where, std::string_view field, std::string_view expected) {
  // A document's root reads "file.json:"; fields below it "file.json: a.b[2].c".
  std::string at = where;
  if (!field.empty()) at += (at.back() == ':' ? " " : ".") + std::string(field);
  // Without a field the root's colon would be doubled by the text added next: "maps.json:" has to
  // read "maps.json: expected ...".
  if (at.back() == ':') at.pop_back();
  const std::string line = "content error: " + at + ": expected " + std::string(expected);
  if (g_onFailure) g_onFailure(line);
  std::fprintf(stderr, "%s\n", line.c_str());
  std::exit(2);
}

std::shared_ptr<const DataNode::Impl> MakeImpl(std::shared_ptr<const Json> root, const Json* v,
                                               std::string where) {
  auto impl = std::make_shared<DataNode::Impl>();
  impl->root = std::move(root);
  impl->value = v;
  impl->where = std::move(where);
  return impl;
}

// Clears ok on a bad digit but never sets it, so one flag can gather several calls. The caller
// makes sure that two characters exist at `at`. For "80", v is 8, then 8 * 16 + 0 = 128, and the
// result is 128 / 255, about 0.502.
float ParseHexByte(std::string_view s, size_t at, bool& ok) {
  unsigned v = 0;
  for (size_t i = at; i < at + 2; ++i) {
    char c = s[i];
    v <<= 4;
    if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
    else ok = false;
  }
  return static_cast<float>(v) / 255.0f;
}
}  // namespace

DataNode::DataNode() = default;
DataNode::~DataNode() = default;
// A copy shares the same Impl, so it costs a reference count and no JSON is duplicated.
DataNode::DataNode(const DataNode&) = default;
DataNode& DataNode::operator=(const DataNode&) = default;

const std::string& DataNode::where() const {
  static const std::string none = "(no data)";
  return impl_ ? impl_->where : none;
}

void DataNode::Fail(std::string_view field, std::string_view expected) const {
  Stop(where(), field, expected);
}

namespace {

// The number a value holds, once it is known to lie in its field's range (see ContentLimits).
// Read as a double first: turning a number past the float range into a float is undefined.
// `field` is the key read ("" for the node itself, whose own place names the field).
double Checked(const DataNode& node, std::string_view field, const Json& v, bool whole,
               const ContentLimit* range = nullptr) {
  const double d = v.get<double>();
  // An explicit range wins over the table of names. For the node itself the name comes from its
  // place: "a.json: points[1]" is looked up as points and may run from -100000 to 100000.
  const ContentLimit limit = range ? *range : ContentLimits::For(field.empty() ? node.where() : field, whole);
  // NaN compares false with both bounds and would slip through them, so finiteness needs its own
  // test.
  if (!std::isfinite(d) || d < limit.lo || d > limit.hi) {
    char text[160];
    std::snprintf(text, sizeof text, "%s from %.10g to %.10g, not %.10g", whole ? "a whole number" : "a number",
                  limit.lo, limit.hi, d);
    node.Fail(field, text);
  }
  return d;
}

float CheckedFloat(const DataNode& node, std::string_view field, const Json& v) {
  return static_cast<float>(Checked(node, field, v, false));
}

const Json& Field(const DataNode& node, const DataNode::Impl* impl, std::string_view key) {
  // A default-made node has no Impl and stops here, before anything is dereferenced.
  if (!impl || !impl->value->is_object()) node.Fail("", "an object");
  auto it = impl->value->find(std::string(key));
  if (it == impl->value->end()) node.Fail(key, "a value (the field is missing)");
  return *it;
}
}  // namespace

bool DataNode::Has(std::string_view key) const {
  // A key whose value is null counts as present; the typed readers then stop on it.
  return impl_ && impl_->value->is_object() && impl_->value->contains(std::string(key));
}

float DataNode::Float(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_number()) Fail(key, "a number");
  return CheckedFloat(*this, key, v);
}

int DataNode::Int(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  // This goes by how the number is written: 3 passes, while 3.0 is held as a floating-point value
  // and refused.
  if (!v.is_number_integer()) Fail(key, "a whole number");
  // No range for whole numbers goes beyond 1e9, which fits a 32-bit int, so the cast cannot
  // overflow.
  return static_cast<int>(Checked(*this, key, v, true));
}

bool DataNode::Bool(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_boolean()) Fail(key, "true or false");
  return v.get<bool>();
}

std::string DataNode::String(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_string()) Fail(key, "a text");
  return v.get<std::string>();
}

Vec2 DataNode::GetVec2(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    Fail(key, "a pair of numbers [x, y]");
  // Both elements are held to the range of the key: a "size" of [2, 0.001] stops on the second,
  // below the minimum of 0.01.
  return {CheckedFloat(*this, key, v[0]), CheckedFloat(*this, key, v[1])};
}

Color DataNode::GetColor(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    // The length is settled before any digit is read, which keeps ParseHexByte inside the string.
    // "#FF8000" gives 1, about 0.502, 0 and an alpha of 1.
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    Color c;
    if (ok) {
      c.r = ParseHexByte(s, 1, ok);
      c.g = ParseHexByte(s, 3, ok);
      c.b = ParseHexByte(s, 5, ok);
      c.a = s.size() == 9 ? ParseHexByte(s, 7, ok) : 1.0f;
    }
    if (ok) return c;
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    bool ok = true;
    for (const auto& e : v) ok = ok && e.is_number();
    if (ok) {
      // Channels bring their own range, since a lookup by the key's name could allow values far
      // above 1.
      static constexpr ContentLimit kChannel{0, 1};
      auto channel = [&](size_t i) { return static_cast<float>(Checked(*this, key, v[i], false, &kChannel)); };
      return {channel(0), channel(1), channel(2), v.size() == 4 ? channel(3) : 1.0f};
    }
  }
  // Every form that did not fit, a bad hex digit included, falls through to this one message.
  Fail(key, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

std::vector<float> DataNode::Floats(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_array()) Fail(key, "a list of numbers");
  // An empty list is accepted and gives an empty vector.
  std::vector<float> out;
  for (const auto& e : v) {
    if (!e.is_number()) Fail(key, "a list of numbers");
    out.push_back(CheckedFloat(*this, key, e));
  }
  return out;
}

std::vector<std::string> DataNode::Strings(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_array()) Fail(key, "a list of texts");
  std::vector<std::string> out;
  for (const auto& e : v) {
    if (!e.is_string()) Fail(key, "a list of texts");
    out.push_back(e.get<std::string>());
  }
  return out;
}

DataNode DataNode::Child(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_object()) Fail(key, "an object { ... }");
  DataNode n;
  // The child holds the root as well, so it stays usable after its parent node is gone. Its place
  // grows from "a.json:" to "a.json: maps", and one level further to "a.json: maps.power".
  n.impl_ = MakeImpl(impl_->root, &v, where() + (where().back() == ':' ? " " : ".") + std::string(key));
  return n;
}

std::vector<DataNode> DataNode::Array(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_array()) Fail(key, "a list [ ... ]");
  std::vector<DataNode> out;
  std::string base = where() + (where().back() == ':' ? " " : ".") + std::string(key);
  for (size_t i = 0; i < v.size(); ++i) {
    DataNode n;
    // Elements are not checked for type here, so a list of plain values works too, each read with
    // AsFloat or AsString.
    n.impl_ = MakeImpl(impl_->root, &v[i], base + "[" + std::to_string(i) + "]");
    out.push_back(std::move(n));
  }
  return out;
}

std::vector<std::string> DataNode::Keys() const {
  std::vector<std::string> out;
  // Anything but an object gives an empty list instead of stopping.
  if (impl_ && impl_->value->is_object())
    for (auto it = impl_->value->begin(); it != impl_->value->end(); ++it) out.push_back(it.key());
  return out;
}

float DataNode::AsFloat() const {
  if (!impl_ || !impl_->value->is_number()) Fail("", "a number");
  return CheckedFloat(*this, "", *impl_->value);
}

std::string DataNode::AsString() const {
  if (!impl_ || !impl_->value->is_string()) Fail("", "a text");
  return impl_->value->get<std::string>();
}

// Passing null brings back printing and exiting.
void DataFile::SetFailureHandler(FailureHandler handler) { g_onFailure = handler; }

DataNode DataFile::Parse(std::string_view text, const std::string& name) {
  // The last two arguments turn exceptions off, so bad text yields a discarded value that the next
  // line tests, and let the document contain comments.
  auto root = std::make_shared<Json>(Json::parse(text.begin(), text.end(), nullptr, false, true));
  if (root->is_discarded()) Stop(name + ":", "", "well-formed JSON (the file does not parse)");
  DataNode n;
  // The trailing colon marks the root: Stop, Child and Array look for it to choose between a space
  // and a dot.
  n.impl_ = MakeImpl(root, root.get(), name + ":");
  return n;
}

DataNode DataFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Stop(path + ":", "", "a readable file (it cannot be opened)");
  std::stringstream ss;
  ss << in.rdbuf();
  // The tree keeps its own copies of the strings, so the text may go once Parse returns.
  return Parse(ss.str(), path);
}

std::string DataFile::ContentPath(std::string_view relative) { return ContentRoot::Path(relative); }

}  // namespace engine
