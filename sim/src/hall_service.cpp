/*
 * Runs an HTTP server on a thread of its own that answers from a table of routes and remembers the
 * latest requests, and offers hall_fetch() as a blocking client for such a server. Handlers run on
 * the server's threads, so routes_ and requests_ are read and written under mutex_. The
 * constructor binds the port before it starts the thread, so base_url() has its port as soon as
 * the object exists.
 */
#include "sim/hall_service.h"

#include <httplib.h>

#include <chrono>

#include "engine/error.h"

namespace sim {

HallService::HallService() : server_(std::make_unique<httplib::Server>()) {
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    HallRequest r{req.method, req.path, {}, req.body};
    for (const auto& [k, v] : req.params) r.query[k] = v;
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.push_back(std::move(r));
    // Cutting back to the newest kRequestTail waits until half a tail of surplus has built up, so
    // that not every request pays for an erase.
    if (requests_.size() >= kRequestTail + kRequestTail / 2) {
      requests_.erase(requests_.begin(), requests_.end() - static_cast<std::ptrdiff_t>(kRequestTail));
    }
    auto it = routes_.find(req.path);
    // The request is already recorded at this point, so a path without a route shows up in
    // requests() as well as getting its 404.
    if (it == routes_.end()) {
      res.status = 404;
      return;
    }
    res.status = it->second.status;
    res.set_content(it->second.body, "application/json; charset=utf-8");
  };
  server_->Get(".*", handle);
  server_->Post(".*", handle);
  // Loopback only: the hall service is for this machine's client and nothing else.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw engine::RuntimeError("hall service: cannot listen on 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // The socket already listens; wait until the accept loop runs, so that stop() can end it.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HallService::~HallService() {
  // stop() has to come before join(): the thread stays inside listen_after_bind() until the server
  // is told to end.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string HallService::base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void HallService::set_route(const std::string& path, HallRoute route) {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_[path] = std::move(route);
}

void HallService::clear_routes() {
  std::lock_guard<std::mutex> lock(mutex_);
  routes_.clear();
}

std::vector<HallRequest> HallService::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {requests_.begin(), requests_.end()};
}

HallReply hall_fetch(int port, const std::string& method, const std::string& path_and_query, const std::string& body) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(5, 0);
  client.set_read_timeout(5, 0);
  auto res = method == "POST" ? client.Post(path_and_query, body, "application/x-www-form-urlencoded")
                              : client.Get(path_and_query);
  // No response at all gives the default reply. An HTTP error status is still a response and comes
  // back with its status and body.
  if (!res) return {};
  return {true, res->status, res->body};
}

}  // namespace sim
