// SPDX-License-Identifier: MIT
#include "app/resident_pages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef Q_OS_LINUX
#include <link.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#endif

namespace kids::residentPages {

#ifdef Q_OS_LINUX
namespace {
std::uintptr_t pageSize() {
  static const auto size = std::uintptr_t(sysconf(_SC_PAGESIZE));
  return size;
}

bool isFontFile(const char* path) {
  const char* dot = std::strrchr(path, '.');
  if (!dot) return false;
  char ext[5] = {};
  for (int i = 0; i < 4 && dot[i + 1]; ++i) ext[i] = char(std::tolower(static_cast<unsigned char>(dot[i + 1])));
  return !std::strcmp(ext, "ttf") || !std::strcmp(ext, "ttc") || !std::strcmp(ext, "otf") || !std::strcmp(ext, "otc");
}

/// The bounds of the segment of a loaded object (the program or a library) that holds
/// `address`, when the object maps that segment read-only and never writes to it.
struct Segment {
  std::uintptr_t address = 0;
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
};

int findReadOnlySegment(dl_phdr_info* info, size_t, void* data) {
  auto* segment = static_cast<Segment*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& header = info->dlpi_phdr[i];
    if (header.p_type != PT_LOAD) continue;
    const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
    if (segment->address < begin || segment->address >= begin + header.p_memsz) continue;
    // A writable segment (relocated data, whatever is made read-only after) has pages of its own.
    if (header.p_flags & PF_W) return -1;
    segment->begin = begin;
    segment->end = begin + header.p_memsz;
    return 1;
  }
  return 0;
}

long pageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

/// The program's page faults when the font pages were last given back.
long faultsAtRelease = 0;
}  // namespace

void release(const void* data, qsizetype size) {
  Segment segment;
  segment.address = std::uintptr_t(data);
  if (dl_iterate_phdr(findReadOnlySegment, &segment) != 1) return;
  // The kernel maps a file's pages in blocks around each touch (64 KiB, or a whole large folio
  // of the page cache, up to 2 MiB): the neighbours of the data, in the same never-written
  // segment, go too.
  constexpr std::uintptr_t kBlock = 2 * 1024 * 1024;
  const std::uintptr_t page = pageSize();
  const std::uintptr_t begin = std::max((std::uintptr_t(data) & ~(kBlock - 1)), (segment.begin + page - 1) & ~(page - 1));
  const std::uintptr_t end = std::min((std::uintptr_t(data) + std::uintptr_t(size) + kBlock - 1) & ~(kBlock - 1),
                                      segment.end & ~(page - 1));
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

qint64 releaseFontFiles() {
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return 0;
  qint64 released = 0;
  char line[4096];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long begin = 0, end = 0;
    char perms[5] = {};
    int pathAt = 0;
    if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &begin, &end, perms, &pathAt) < 3 || !pathAt) continue;
    char* path = line + pathAt;
    path[std::strcspn(path, "\n")] = '\0';
    // A private mapping that cannot be written has no page of its own: each one is the file's.
    if (perms[1] != '-' || perms[3] != 'p' || !isFontFile(path)) continue;
    if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED) == 0) released += qint64(end - begin);
  }
  std::fclose(maps);
  faultsAtRelease = pageFaults();
  return released;
}

bool releaseFontFilesIfTouched() {
  // Each fault maps up to 64 KiB: a few dozen are a new face opened or new glyphs drawn, a few
  // are the tables of faces already open, read again.
  constexpr long kFaults = 32;
  if (pageFaults() - faultsAtRelease < kFaults) return false;
  releaseFontFiles();
  return true;
}
#else
void release(const void*, qsizetype) {}
qint64 releaseFontFiles() { return 0; }
bool releaseFontFilesIfTouched() { return false; }
#endif

namespace {
/// Sees every paint of the program. Before a widget paints after another one (a window opening
/// paints each of its labels in turn) the font pages the last one read are given back, if it
/// read many; once the paints of a change are done, a single-shot timer gives back the rest and
/// the heap's free pages. The timer runs at most four times a second (a stroke repaints the
/// canvas at every movement), and only after a paint: nothing wakes the program while it is idle.
class PagesAfterPainting : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    if (lastPainted_ && watched != lastPainted_) releaseFontFilesIfTouched();
    lastPainted_ = watched;
    if (!pending_) {
      pending_ = true;
      // At once (a queued call, before the next events) unless the last time was very recent.
      constexpr qint64 kIntervalMs = 250;
      const qint64 since = sinceRelease_.isValid() ? sinceRelease_.elapsed() : kIntervalMs;
      QTimer::singleShot(int(qMax<qint64>(0, kIntervalMs - since)), this, [this] {
        pending_ = false;
        lastPainted_ = nullptr;
        releaseFontFiles();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        sinceRelease_.start();
      });
    }
    return false;
  }

 private:
  QElapsedTimer sinceRelease_;
  const QObject* lastPainted_ = nullptr;
  bool pending_ = false;
};
}  // namespace

void releasePagesAfterPainting(QCoreApplication& app) {
  app.installEventFilter(new PagesAfterPainting(&app));
}

}  // namespace kids::residentPages
