#pragma once
// A reference to an engine object that tests absent once the target is destroyed (at the end of
// the frame Destroy was called in) or its scene unloaded. Raw pointers never outlive a frame.
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Object.h"

namespace engine {

[[noreturn]] void FatalAbsentRef(const char* typeName);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), handle_(p ? static_cast<const Object*>(p)->handle() : ObjectHandle{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return ptr_ && Object::IsAlive(handle_) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) FatalAbsentRef(typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }
  void reset() { *this = Ref(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  ObjectHandle handle_;
};

}  // namespace engine
