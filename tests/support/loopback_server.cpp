/*
 * Runs an HTTP server on a thread of its own, so that the game under test talks to it over a real
 * connection. Every GET and POST ends in State::Serve, which records the request and then answers
 * with what is stored for its path. The test thread stores answers and reads the records under the
 * same mutex, and one condition variable wakes the replies that are held back. Held replies have
 * to be released before the thread is joined.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "support/game.h"

namespace {

struct Answer {
  std::string body;
  int status = 200;
  bool stalls = false;
};

// The library's own reader sorts the fields.
HttpForm ParseForm(const std::string& body) {
  // Splits before it decodes, so an encoded & or = stays inside its value. "a=1&b=x+y" gives {a,
  // 1} and {b, "x y"}; an empty body gives no fields.
  HttpForm fields;
  std::istringstream stream(body);
  for (std::string field; std::getline(stream, field, '&');) {
    const size_t equals = field.find('=');
    fields.emplace_back(httplib::detail::decode_url(field.substr(0, equals), true),
                        httplib::detail::decode_url(field.substr(equals + 1), true));
  }
  return fields;
}

}  // namespace

std::string ReceivedRequest::operator[](const std::string& name) const {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return "";
}

std::string ReceivedRequest::Names() const {
  std::string names;
  for (const auto& field : fields) names += (names.empty() ? "" : " ") + field.first;
  return names;
}

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, const std::string& body, httplib::Response& reply) {
    std::unique_lock lock(mutex);
    // Recorded before any wait, so a test can see a stalled request while its reply is still held.
    received[request.path].push_back(
        {request.method, request.get_header_value("Content-Type"), ParseForm(body)});
    // A path without an answer gets a default one here. The reference stays good across the wait,
    // because a map does not move its elements and Set assigns to the same one.
    const Answer& answer = answers[request.path];
    // Waiting gives up the mutex, so other requests and Set can go on meanwhile.
    changed.wait(lock, [&] { return closing || !answer.stalls; });
    reply.status = answer.status;
    reply.set_content(answer.body, "text/plain");
  }

  void Set(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
    // Requests for different paths wait on the one variable, so all are woken and each checks its
    // own answer again.
    changed.notify_all();
  }

  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Answer> answers;
  std::map<std::string, std::vector<ReceivedRequest>> received;
  bool closing = false;
};

LoopbackServer::LoopbackServer(Installation& installation) : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  server.Get(".*", [this](const httplib::Request& request, httplib::Response& reply) {
    state_->Serve(request, "", reply);
  });
  // Reading the body ourselves lifts the library's limit on forms, which a save exceeds.
  server.Post(".*", [this](const httplib::Request& request, httplib::Response& reply,
                           const httplib::ContentReader& read) {
    std::string body;
    read([&body](const char* data, size_t length) {
      body.append(data, length);
      return true;
    });
    state_->Serve(request, body, reply);
  });
  // An idle connection would hold up the end of the test.
  server.set_keep_alive_max_count(1);
  // The callback runs while bind_to_any_port makes the socket, so the handle is known by the call
  // to listen below.
  socket_t listener = -1;
  server.set_socket_options([&listener](socket_t socket) { listener = socket; });
  const int port = server.bind_to_any_port("127.0.0.1");
  // The library's queue of five drops connections that come at once, and they retry a second later.
  listen(listener, SOMAXCONN);
  installation.settings["game_server"] = "http://127.0.0.1:" + std::to_string(port);
  // The constructor returns only once the server runs, so that a stop from the destructor finds it
  // running. Without a port there is nothing to wait for.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (port > 0 && !server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Set under the lock, so that a handler about to sleep cannot miss the change.
    const std::lock_guard lock(state_->mutex);
    state_->closing = true;
  }
  state_->changed.notify_all();
  state_->server.stop();
  state_->thread.join();
}

void LoopbackServer::Reply(const std::string& path, std::string body, int status) {
  state_->Set(path, {std::move(body), status, false});
}

void LoopbackServer::Stall(const std::string& path) { state_->Set(path, {"", 200, true}); }

std::vector<ReceivedRequest> LoopbackServer::Requests(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  // A path that was never requested gets an empty list.
  return state_->received[path];
}

ReceivedRequest LoopbackServer::Last(const std::string& path) const {
  const std::vector<ReceivedRequest> requests = Requests(path);
  if (!requests.empty()) return requests.back();
  ADD_FAILURE() << "No request reached " << path;
  return {};
}
