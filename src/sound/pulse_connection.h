// SPDX-License-Identifier: MIT
// One connection to the sound server, with the thread that serves it, shared by playback and
// capture. Everything of libpulse is touched with the connection locked: callbacks run on the
// connection's thread with the lock held, the program's calls take it with `Lock`.
#pragma once

#include <QString>

#include <functional>
#include <memory>

struct pa_context;
struct pa_threaded_mainloop;

namespace kids {

class PulseConnection {
 public:
  /// Starts the connection's thread; the server itself is first asked for by `context`.
  explicit PulseConnection(QString clientName);
  ~PulseConnection();
  PulseConnection(const PulseConnection&) = delete;
  PulseConnection& operator=(const PulseConnection&) = delete;

  class Lock {
   public:
    explicit Lock(PulseConnection& connection);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    pa_threaded_mainloop* loop_;
  };

  /// The context, connecting (again) when there is none or the last one failed; `whenSettled`
  /// is told on the connection's thread each time a connection becomes ready (true) or fails
  /// (false). Locked only.
  pa_context* context();
  /// True when the context is connected and ready. Locked only.
  bool ready() const;
  /// Waits until the context is ready or has failed; true when ready. Locked only, never on the
  /// connection's thread.
  bool waitUntilReady();
  /// Waits for `signal` to be called. Locked only, never on the connection's thread.
  void wait();
  /// Wakes `wait`. On the connection's thread.
  void signal();

  std::function<void(bool ready)> whenSettled;

 private:
  static void contextStateChanged(pa_context* context, void* self);

  QString clientName_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
};

}  // namespace kids
