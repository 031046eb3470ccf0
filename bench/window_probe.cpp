// SPDX-License-Identifier: MIT
// Starts programs under the current X server, taking turns, and measures each from outside:
//   - the time from process start to its first window being mapped,
//   - the time until that window has been painted whole for the first time (the X server's
//     damage reports, on the root window, cover its whole rectangle),
//   - its peak resident memory <settle-ms> after mapping,
//   - in its first run, the wake-ups (context switches of all its threads) and the CPU time it
//     uses while it sits idle for two seconds.
// Medians over the runs are printed per program, with ratios to the first program (the floor).
// Usage: window_probe <runs> <settle-ms> <floor-program> <program>...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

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
  return v.empty() ? NAN : v[v.size() / 2];
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The next X event, or false once `deadline` has passed.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
  while (!XPending(display)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
  XNextEvent(display, &event);
  return true;
}

struct Run {
  double mappedMs = NAN;
  double paintedMs = NAN;
  double rssMiB = NAN;
};

struct Program {
  std::string path;
  std::string name;
  std::vector<Run> runs;
  std::string idle;
};

class Probe {
 public:
  explicit Probe(Display* display) : display_(display) {
    int error = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
      std::fprintf(stderr, "window_probe: the X server lacks the DAMAGE extension\n");
      std::exit(2);
    }
    // Damage on the root window reports drawing into every window on the screen.
    XDamageCreate(display_, DefaultRootWindow(display_), XDamageReportRawRectangles);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  }

  Run measure(Program& program, int settleMs, bool watchIdle) {
    XSync(display_, True);  // forget what earlier programs left behind
    Run run;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = start + std::chrono::seconds(20);
    Window window = 0;
    XEvent event;
    while (!window && nextEvent(display_, event, deadline))
      if (event.type == MapNotify) window = event.xmap.window;
    if (window) {
      run.mappedMs = msSince(start);
      run.paintedMs = waitUntilPainted(window, deadline, start);
      usleep(static_cast<useconds_t>(settleMs) * 1000);
      run.rssMiB = peakRssKiB(pid) / 1024.0;
      if (watchIdle) {
        const Activity before = activityOf(pid);
        usleep(2000 * 1000);
        const Activity after = activityOf(pid);
        char line[128];
        std::snprintf(line, sizeof line, "%ld wake-ups, %.0f ms CPU", after.switches - before.switches,
                      (after.cpuTicks - before.cpuTicks) * 1000.0 / sysconf(_SC_CLK_TCK));
        program.idle = line;
      }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return run;
  }

 private:
  /// Milliseconds from `start` until the drawing reported since mapping covers `window` whole.
  double waitUntilPainted(Window window, Clock::time_point deadline, Clock::time_point start) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return NAN;
    const XRectangle area{static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                          static_cast<unsigned short>(attributes.width), static_cast<unsigned short>(attributes.height)};
    Region painted = XCreateRegion();
    double ms = NAN;
    XEvent event;
    while (std::isnan(ms) && nextEvent(display_, event, deadline)) {
      if (event.type != damageEvent_ + XDamageNotify) continue;
      XRectangle r = reinterpret_cast<XDamageNotifyEvent&>(event).area;
      XUnionRectWithRegion(&r, painted, painted);
      if (XRectInRegion(painted, area.x, area.y, area.width, area.height) == RectangleIn) ms = msSince(start);
    }
    XDestroyRegion(painted);
    return ms;
  }

  Display* display_;
  int damageEvent_ = 0;
};

void report(const Program& program, const Program& floor) {
  auto pick = [](const Program& p, double Run::*field) {
    std::vector<double> values;
    for (const Run& run : p.runs)
      if (!std::isnan(run.*field)) values.push_back(run.*field);
    return values;
  };
  const std::vector<double> mapped = pick(program, &Run::mappedMs);
  const double map = median(mapped), paint = median(pick(program, &Run::paintedMs)),
               rss = median(pick(program, &Run::rssMiB));
  const double floorMap = median(pick(floor, &Run::mappedMs)), floorPaint = median(pick(floor, &Run::paintedMs)),
               floorRss = median(pick(floor, &Run::rssMiB));
  std::printf("== %s\n", program.name.c_str());
  if (mapped.empty()) {
    std::printf("no window mapped\n");
    return;
  }
  std::printf("window mapped:  median %6.1f ms over %zu runs (min %.1f, max %.1f)", map, mapped.size(),
              *std::min_element(mapped.begin(), mapped.end()), *std::max_element(mapped.begin(), mapped.end()));
  if (&program != &floor) std::printf("  %.2fx the floor", map / floorMap);
  std::printf("\nfirst painted:  median %6.1f ms", paint);
  if (&program != &floor) std::printf("  %.2fx the floor", paint / floorPaint);
  std::printf("\npeak RSS:       median %6.1f MiB", rss);
  if (&program != &floor) std::printf("  %+.1f MiB over the floor", rss - floorRss);
  std::printf("\nidle for 2 s:   %s\n", program.idle.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <runs> <settle-ms> <floor-program> <program>...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const int settleMs = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_probe: no X display\n");
    return 2;
  }
  Probe probe(display);
  std::vector<Program> programs;
  for (int i = 3; i < argc; ++i) {
    const std::string path = argv[i];
    programs.push_back({path, path.substr(path.rfind('/') + 1), {}, {}});
  }
  // Taking turns spreads the machine's changing load fairly over all programs.
  for (int run = 0; run < runs; ++run)
    for (Program& program : programs) program.runs.push_back(probe.measure(program, settleMs, run == 0));
  for (const Program& program : programs) report(program, programs.front());
  XCloseDisplay(display);
  return 0;
}
