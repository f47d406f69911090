// One object per thread, made on a thread's first use and destroyed when the
// thread ends.
#pragma once

#ifdef _WIN32
#include <memory>

#include "platform/windows.h"
#endif

namespace gamelog {

#ifdef _WIN32

// Not a thread_local object: with mingw-w64's emulated thread-local storage a
// thread's storage can be freed before the destructors of its objects run,
// which then free what they read from freed memory when a reading thread
// ends. The object lives on the heap instead, and Windows hands it back for
// deletion as the thread ends (fiber-local storage, which every toolchain has).
template <typename T>
T& per_thread() {
  static const DWORD index = FlsAlloc([](void* object) { delete static_cast<T*>(object); });
  if (void* const object = FlsGetValue(index)) return *static_cast<T*>(object);
  auto object = std::make_unique<T>();
  FlsSetValue(index, object.get());
  return *object.release();  // owned by the thread's slot from now on
}

#else

template <typename T>
T& per_thread() {
  thread_local T object;
  return object;
}

#endif

}  // namespace gamelog
