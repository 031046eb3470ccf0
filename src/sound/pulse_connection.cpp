// SPDX-License-Identifier: MIT
#include "sound/pulse_connection.h"

#include <pulse/context.h>
#include <pulse/thread-mainloop.h>

#include <utility>

namespace kids {

PulseConnection::PulseConnection(QString clientName) : clientName_(std::move(clientName)) {
  loop_ = pa_threaded_mainloop_new();
  // When the thread cannot start, loop_ stays null, so Lock does nothing and context returns null.
  if (loop_ && pa_threaded_mainloop_start(loop_) < 0) {
    pa_threaded_mainloop_free(loop_);
    loop_ = nullptr;
  }
}

PulseConnection::~PulseConnection() {
  if (!loop_) return;
  {
    // The context is detached under the lock, so no callback runs on the connection's thread
    // meanwhile.
    Lock lock(*this);
    if (context_) {
      // The callback is cleared before the disconnect, so contextStateChanged never runs on an
      // object being destroyed.
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
  }
  // The lock is released first, because stopping waits for the connection's thread, and that
  // thread may need the lock.
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

PulseConnection::Lock::Lock(PulseConnection& connection) : loop_(connection.loop_) {
  if (loop_) pa_threaded_mainloop_lock(loop_);
}

PulseConnection::Lock::~Lock() {
  if (loop_) pa_threaded_mainloop_unlock(loop_);
}

pa_context* PulseConnection::context() {
  if (!loop_) return nullptr;
  if (context_) {
    const pa_context_state_t state = pa_context_get_state(context_);
    // A context that is still connecting or is ready is kept; only a failed or terminated one is
    // replaced.
    if (state != PA_CONTEXT_FAILED && state != PA_CONTEXT_TERMINATED) return context_;
    // The server went away, or was not there: the next sound asks again.
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_unref(context_);
    context_ = nullptr;
  }
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), clientName_.toUtf8().constData());
  if (!context_) return nullptr;
  // This object is the callback's data; each place that drops the context clears the callback
  // first.
  pa_context_set_state_callback(context_, &PulseConnection::contextStateChanged, this);
  // A connection that fails at once leaves the context failed, to be replaced next time.
  pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr);
  return context_;
}

// Unlike context, this never connects; it only reports on the context already there.
bool PulseConnection::ready() const { return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY; }

bool PulseConnection::waitUntilReady() {
  pa_context* current = context();
  if (!current) return false;
  for (;;) {
    const pa_context_state_t state = pa_context_get_state(current);
    if (state == PA_CONTEXT_READY) return true;
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) return false;
    // wait gives up the lock while it sleeps; contextStateChanged signals on each state change,
    // and the loop checks the state again.
    wait();
  }
}

void PulseConnection::wait() { pa_threaded_mainloop_wait(loop_); }

void PulseConnection::signal() { pa_threaded_mainloop_signal(loop_, 0); }

void PulseConnection::contextStateChanged(pa_context* context, void* self) {
  auto* connection = static_cast<PulseConnection*>(self);
  const pa_context_state_t state = pa_context_get_state(context);
  const bool settled = state == PA_CONTEXT_READY || state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
  // Only the final states reach whenSettled; it runs on the connection's thread with the lock
  // held.
  if (settled && connection->whenSettled) connection->whenSettled(state == PA_CONTEXT_READY);
  // Signals on every change, including intermediate ones, so any waiter wakes and checks the state
  // again.
  connection->signal();
}

}  // namespace kids
