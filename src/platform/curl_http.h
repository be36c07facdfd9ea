#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/ports.h"

// HTTP and HTTPS through libcurl, and the stand-in for requests without a host.
class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  void Send(HttpRequest request, Handler done) override;
  void Poll() override;
  // Blocks until the requests sent since the last call have finished, for that long at most.
  void Await(std::chrono::milliseconds patience);

 private:
  struct Transfer;
  void Start(Transfer& transfer, const HttpRequest& request);
  void Advance();

  // Made on first use: a game without a server never starts the library.
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> running_;
  std::vector<std::unique_ptr<Transfer>> finished_;
};
