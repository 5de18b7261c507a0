#pragma once
// The hall's HTTP services, served for real on loopback: a small cpp-httplib server on 127.0.0.1 and a
// port the system picks, answering each path from the scenario's data. It runs on a thread of its own;
// the simulated host fetches from it on worker threads and hands the replies to the client on the
// main thread.
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/json.h"

namespace httplib {
class Server;
}

namespace sim {

struct HallRequest {
  std::string method;  // "GET" or "POST"
  std::string path;
  std::map<std::string, std::string> query;
  std::string body;
};

struct HallRoute {
  int status = 200;
  std::string body;  // the reply body as the hall sends it
};

class HallService {
 public:
  HallService();  // starts listening; throws engine::RuntimeError when it cannot
  ~HallService();
  HallService(const HallService&) = delete;
  HallService& operator=(const HallService&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>", the start of every address the service answers.
  std::string base_url() const;

  // Sets what a path answers; a path without a route answers 404 with an empty body.
  void set_route(const std::string& path, HallRoute route);
  void clear_routes();
  // The requests received so far, in order: the last kRequestTail of them at least, older ones going
  // half a tail at a time, so that a long session does not grow with every request.
  static constexpr std::size_t kRequestTail = 1000;
  std::vector<HallRequest> requests() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, HallRoute> routes_;
  std::deque<HallRequest> requests_;
};

// One GET or POST to the service at `port`, made from a worker thread. `ok` false when it failed to
// connect or the service is gone.
struct HallReply {
  bool ok = false;
  int status = 0;
  std::string body;
};
HallReply hall_fetch(int port, const std::string& method, const std::string& path_and_query, const std::string& body);

}  // namespace sim
