#include "sim/channel.h"

namespace sim {

std::size_t Channel::pump() {
  if (pumping_) return 0;
  pumping_ = true;
  std::size_t delivered = 0;
  try {
    while (!paused_ && !queue_.empty()) {
      // Taken off the queue before the call, so a delivery that throws is not delivered twice.
      Delivery d = std::move(queue_.front());
      queue_.pop_front();
      ++delivered;
      if (d.call) d.call();
    }
  } catch (...) {
    pumping_ = false;
    throw;
  }
  pumping_ = false;
  return delivered;
}

}  // namespace sim
