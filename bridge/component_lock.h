#pragma once

#include <mutex>
#include <shared_mutex>

namespace qvrlm {

// Keeps an unload from freeing descriptions that a listing is still copying. Listings share the
// lock; an unload holds it alone.
//
// A shared_mutex by itself may let listings overtake a waiting unload for ever. So everyone comes
// through a turnstile, and an unload that has to wait does so inside it, ahead of new listings.
class ComponentLock {
 public:
  [[nodiscard]] std::shared_lock<std::shared_mutex> forListing() {
    const std::lock_guard turn(turnstile_);
    return std::shared_lock(components_);
  }

  [[nodiscard]] std::unique_lock<std::shared_mutex> forUnloading() {
    const std::lock_guard turn(turnstile_);
    return std::unique_lock(components_);
  }

 private:
  std::mutex turnstile_;
  std::shared_mutex components_;
};

}  // namespace qvrlm
