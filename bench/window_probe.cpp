// SPDX-License-Identifier: MIT
// Starts a program under the current X server and measures, from outside, the time from
// process start to its first window being mapped, and its peak resident memory then.
// It also counts the wake-ups (context switches of all its threads) and the CPU time it uses
// while it sits idle for two seconds after the first run.
// Usage: window_probe <runs> <settle-ms> <program> [args...]
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long peakRssKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

/// Context switches of every thread of a process, and its CPU time in clock ticks.
struct Activity {
  long switches = 0;
  long cpuTicks = 0;
};

Activity activityOf(pid_t pid) {
  Activity a;
  const std::string base = "/proc/" + std::to_string(pid);
  std::ifstream stat(base + "/stat");
  std::string field;
  for (int i = 1; i <= 15 && stat >> field; ++i)
    if (i == 14 || i == 15) a.cpuTicks += std::strtol(field.c_str(), nullptr, 10);
  if (DIR* tasks = opendir((base + "/task").c_str())) {
    while (dirent* entry = readdir(tasks)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream status(base + "/task/" + entry->d_name + "/status");
      std::string line;
      while (std::getline(status, line))
        if (line.find("ctxt_switches:") != std::string::npos)
          a.switches += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
    closedir(tasks);
  }
  return a;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <runs> <settle-ms> <program> [args...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const int settleMs = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_probe: no X display\n");
    return 2;
  }
  std::vector<double> mapMs;
  std::vector<double> rssMiB;
  for (int run = 0; run < runs; ++run) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      execv(argv[3], argv + 3);
      _exit(127);
    }
    bool mapped = false;
    while (!mapped) {
      XEvent event;
      XNextEvent(display, &event);
      mapped = event.type == MapNotify;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long rss = peakRssKiB(pid);
    if (run == 0) {
      const Activity before = activityOf(pid);
      usleep(2000 * 1000);
      const Activity after = activityOf(pid);
      std::printf("idle for 2 s: %ld wake-ups, %.0f ms CPU\n", after.switches - before.switches,
                  (after.cpuTicks - before.cpuTicks) * 1000.0 / sysconf(_SC_CLK_TCK));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    mapMs.push_back(ms);
    rssMiB.push_back(rss / 1024.0);
  }
  std::printf("window mapped: median %.1f ms over %d runs (min %.1f, max %.1f)\n", median(mapMs), runs,
              *std::min_element(mapMs.begin(), mapMs.end()), *std::max_element(mapMs.begin(), mapMs.end()));
  std::printf("peak RSS %d ms after mapping: median %.1f MiB\n", settleMs, median(rssMiB));
  XCloseDisplay(display);
  return 0;
}
