#include "platform/data/DataNode.h"

#include "platform/data/ContentRoot.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

struct DataNode::Impl {
  std::shared_ptr<const nlohmann::ordered_json> root;  // keeps the document alive
  const nlohmann::ordered_json* value = nullptr;
  std::string where;
};

namespace {
using Json = nlohmann::ordered_json;

[[noreturn]] void Stop(const std::string& where, std::string_view field, std::string_view expected) {
  // A document's root reads "file.json:"; fields below it "file.json: a.b[2].c".
  std::string at = where;
  if (!field.empty()) at += (at.back() == ':' ? " " : ".") + std::string(field);
  if (at.back() == ':') at.pop_back();
  std::fprintf(stderr, "content error: %s: expected %.*s\n", at.c_str(), static_cast<int>(expected.size()),
               expected.data());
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
const Json& Field(const DataNode& node, const DataNode::Impl* impl, std::string_view key) {
  if (!impl || !impl->value->is_object()) node.Fail("", "an object");
  auto it = impl->value->find(std::string(key));
  if (it == impl->value->end()) node.Fail(key, "a value (the field is missing)");
  return *it;
}
}  // namespace

bool DataNode::Has(std::string_view key) const {
  return impl_ && impl_->value->is_object() && impl_->value->contains(std::string(key));
}

float DataNode::Float(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_number()) Fail(key, "a number");
  return v.get<float>();
}

int DataNode::Int(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_number_integer()) Fail(key, "a whole number");
  return v.get<int>();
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
  return {v[0].get<float>(), v[1].get<float>()};
}

Color DataNode::GetColor(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (v.is_string()) {
    std::string s = v.get<std::string>();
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
    if (ok) return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
  }
  Fail(key, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

std::vector<float> DataNode::Floats(std::string_view key) const {
  const Json& v = Field(*this, impl_.get(), key);
  if (!v.is_array()) Fail(key, "a list of numbers");
  std::vector<float> out;
  for (const auto& e : v) {
    if (!e.is_number()) Fail(key, "a list of numbers");
    out.push_back(e.get<float>());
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
    n.impl_ = MakeImpl(impl_->root, &v[i], base + "[" + std::to_string(i) + "]");
    out.push_back(std::move(n));
  }
  return out;
}

std::vector<std::string> DataNode::Keys() const {
  std::vector<std::string> out;
  if (impl_ && impl_->value->is_object())
    for (auto it = impl_->value->begin(); it != impl_->value->end(); ++it) out.push_back(it.key());
  return out;
}

float DataNode::AsFloat() const {
  if (!impl_ || !impl_->value->is_number()) Fail("", "a number");
  return impl_->value->get<float>();
}

std::string DataNode::AsString() const {
  if (!impl_ || !impl_->value->is_string()) Fail("", "a text");
  return impl_->value->get<std::string>();
}

DataNode DataFile::Parse(std::string_view text, const std::string& name) {
  auto root = std::make_shared<Json>(Json::parse(text.begin(), text.end(), nullptr, false, true));
  if (root->is_discarded()) Stop(name + ":", "", "well-formed JSON (the file does not parse)");
  DataNode n;
  n.impl_ = MakeImpl(root, root.get(), name + ":");
  return n;
}

DataNode DataFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Stop(path + ":", "", "a readable file (it cannot be opened)");
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path);
}

std::string DataFile::ContentPath(std::string_view relative) { return ContentRoot::Path(relative); }

}  // namespace engine
