#include "support/PaintInPlace.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "core/GameCore.h"
#include "platform/Canvas.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kSanitized = 1;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr int kSanitized = 1;
#else
constexpr int kSanitized = 0;
#endif
#else
constexpr int kSanitized = 0;
#endif

struct Range {
  uintptr_t start, end;
};

// The mappings' list is read into the scratch mapping, never the heap:
// what the paint does to the heap is undone before the list is used.
constexpr size_t kMapsTextBytes = 1 << 20;
constexpr size_t kMostRanges = 4096;

// Everything the put-back needs lives here, outside every range it puts
// back: the two lists of ranges, the text of the mappings, the frame and
// the kept bytes.
struct Scratch {
  size_t size;
  size_t keptCount, nowCount;
  Range kept[kMostRanges];
  Range now[kMostRanges];
  uintptr_t heapEnd;
  // The callers' frames, from the paint's caller up to the stack's top:
  // the game may live there (a driver on the stack holds it).
  uintptr_t stackFrom, stackTo;
  char mapsText[kMapsTextBytes];
  u8 frame[Canvas::kPixelCount];
  // The kept bytes follow, range after range.
};

Scratch* scratch = nullptr;

u8* KeptBytes() { return reinterpret_cast<u8*>(scratch) + sizeof(Scratch); }

uintptr_t ReadHex(const char*& at) {
  uintptr_t value = 0;
  for (;; ++at) {
    const char c = *at;
    if (c >= '0' && c <= '9') value = value * 16 + (uintptr_t)(c - '0');
    else if (c >= 'a' && c <= 'f') value = value * 16 + (uintptr_t)(c - 'a' + 10);
    else return value;
  }
}

// What a private writable mapping is, by the name /proc/self/maps gives
// it: only the kinds whose put-back is known are kept aside.
enum class Mapping {
  kKept,     // anonymous without a name, or a file's private copy
  kHeap,     // kept, and its end is the heap's end
  kStack,    // the paint's own below the caller; the callers' frames are kept apart
  kUnknown,  // anything else ("[anon:NAME]", a device's own): a copy paints
};

Mapping MappingOf(const char* name, const char* lineEnd) {
  const size_t length = (size_t)(lineEnd - name);
  auto is = [&](const char* known) { return length == std::strlen(known) && std::strncmp(name, known, length) == 0; };
  if (length == 0 || name[0] == '/') return Mapping::kKept;
  if (is("[heap]")) return Mapping::kHeap;
  if (is("[stack]")) return Mapping::kStack;
  return Mapping::kUnknown;
}

// The name of a line's mapping: what follows its fifth field (address,
// permissions, offset, device, inode), up to the line's end.
const char* NameOf(const char* at, const char* lineEnd) {
  for (int field = 0; field < 5 && at < lineEnd; ++field) {
    while (at < lineEnd && *at != ' ') ++at;
    while (at < lineEnd && *at == ' ') ++at;
  }
  return at;
}

MappingsTextEdit mappingsTextEdit = nullptr;

// The private writable mappings, the scratch and the stack left out (the
// stack below the caller is the paint's own, above it nothing changes);
// the heap's end as well. 0 when the list does not fit; unknown is set
// when a private writable mapping of a kind not kept is among them.
int ReadWritableRanges(Range* ranges, size_t& count, uintptr_t& heapEnd, int& unknown, uintptr_t* stackEnd = nullptr) {
  const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  size_t length = 0;
  for (ssize_t got; length < kMapsTextBytes - 1 && (got = read(fd, scratch->mapsText + length,
                                                                 kMapsTextBytes - 1 - length)) > 0;)
    length += (size_t)got;
  close(fd);
  if (length >= kMapsTextBytes - 1) return 0;
  scratch->mapsText[length] = 0;
  if (mappingsTextEdit) mappingsTextEdit(scratch->mapsText, kMapsTextBytes);
  const uintptr_t scratchStart = reinterpret_cast<uintptr_t>(scratch), scratchEnd = scratchStart + scratch->size;
  count = 0;
  heapEnd = 0;
  unknown = 0;
  for (const char* line = scratch->mapsText; *line;) {
    const char* at = line;
    const uintptr_t start = ReadHex(at);
    ++at;  // '-'
    const uintptr_t end = ReadHex(at);
    ++at;  // ' '
    const int writablePrivate = at[0] == 'r' && at[1] == 'w' && at[3] == 'p';
    const char* lineEnd = std::strchr(at, '\n');
    if (!lineEnd) lineEnd = at + std::strlen(at);
    const Mapping kind = MappingOf(NameOf(line, lineEnd), lineEnd);
    if (kind == Mapping::kHeap) heapEnd = end;
    if (stackEnd && kind == Mapping::kStack) *stackEnd = end;
    if (writablePrivate && kind == Mapping::kUnknown) unknown = 1;
    // An unknown mapping is listed as well, so that one the paint made goes
    // at the put-back as any other. The scratch may share a line with a
    // mapping beside it: the kernel joins neighbours alike. The parts
    // beside it are kept.
    if (writablePrivate && kind != Mapping::kStack) {
      const Range parts[2] = {{start, end < scratchStart ? end : (start < scratchStart ? scratchStart : start)},
                              {start > scratchEnd ? start : (end > scratchEnd ? scratchEnd : end), end}};
      for (const Range& part : parts) {
        if (part.start >= part.end) continue;
        if (part.start >= scratchStart && part.end <= scratchEnd) continue;
        if (count == kMostRanges) return 0;
        ranges[count++] = part;
      }
    }
    line = *lineEnd ? lineEnd + 1 : lineEnd;
  }
  return 1;
}

size_t BytesOf(const Range* ranges, size_t count) {
  size_t bytes = 0;
  for (size_t i = 0; i < count; ++i) bytes += ranges[i].end - ranges[i].start;
  return bytes;
}

// A scratch mapping big enough for the kept bytes, with room to grow.
int ScratchFor(size_t keptBytes) {
  const size_t needed = sizeof(Scratch) + keptBytes;
  if (scratch && scratch->size >= needed) return 1;
  if (scratch) munmap(scratch, scratch->size);
  const size_t page = (size_t)sysconf(_SC_PAGESIZE);
  const size_t size = ((needed + needed / 2) + page - 1) / page * page;
  void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    scratch = nullptr;
    return 0;
  }
  scratch = static_cast<Scratch*>(mapped);
  scratch->size = size;
  return 1;
}

// Calls act for each part of [start, end) that no range of the sorted
// list covers.
template <typename Act>
void ForEachUncovered(uintptr_t start, uintptr_t end, const Range* ranges, size_t count, Act act) {
  uintptr_t from = start;
  for (size_t i = 0; i < count && from < end; ++i) {
    if (ranges[i].end <= from || ranges[i].start >= end) continue;
    if (ranges[i].start > from) act(from, ranges[i].start);
    from = ranges[i].end > from ? ranges[i].end : from;
  }
  if (from < end) act(from, end);
}

int ThreadCount() {
  char status[4096];
  const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  const ssize_t got = read(fd, status, sizeof status - 1);
  close(fd);
  if (got <= 0) return 0;
  status[got] = 0;
  const char* threads = std::strstr(status, "Threads:");
  return threads ? std::atoi(threads + 8) : 0;
}

// The mappings as they were kept: what the paint mapped goes, what it let
// go of comes back, the heap ends where it ended, and every kept byte is
// written back.
void PutBack() {
  if (scratch->heapEnd) syscall(SYS_brk, scratch->heapEnd);
  uintptr_t heapEndNow = 0;
  int unknownNow = 0;
  if (!ReadWritableRanges(scratch->now, scratch->nowCount, heapEndNow, unknownNow)) _exit(101);
  for (size_t i = 0; i < scratch->nowCount; ++i)
    ForEachUncovered(scratch->now[i].start, scratch->now[i].end, scratch->kept, scratch->keptCount,
                     [](uintptr_t from, uintptr_t to) { munmap(reinterpret_cast<void*>(from), to - from); });
  for (size_t i = 0; i < scratch->keptCount; ++i)
    ForEachUncovered(scratch->kept[i].start, scratch->kept[i].end, scratch->now, scratch->nowCount,
                     [](uintptr_t from, uintptr_t to) {
                       if (mmap(reinterpret_cast<void*>(from), to - from, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
                         _exit(102);
                     });
  const u8* kept = KeptBytes();
  for (size_t i = 0; i < scratch->keptCount; ++i) {
    const size_t bytes = scratch->kept[i].end - scratch->kept[i].start;
    std::memcpy(reinterpret_cast<void*>(scratch->kept[i].start), kept, bytes);
    kept += bytes;
  }
  std::memcpy(reinterpret_cast<void*>(scratch->stackFrom), kept, scratch->stackTo - scratch->stackFrom);
}

}  // namespace

void SetMappingsTextEdit(MappingsTextEdit edit) { mappingsTextEdit = edit; }

int PaintInPlaceBuildAllows() { return !kSanitized; }

int PaintInPlaceAvailable() { return PaintInPlaceBuildAllows() && ThreadCount() == 1; }

// Not inlined: its own frame marks where the callers' frames begin.
__attribute__((noinline)) CopiedPaint PaintInPlace(GameCore& game, const std::function<void(GameCore&)>& paint) {
  if (!game.canvas || !PaintInPlaceAvailable()) return PaintInACopy(game, paint);
  // The list is read twice: once to size the scratch, once with the
  // scratch mapped, which the list then leaves out.
  const uintptr_t callersFrames = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  for (int attempt = 0;; ++attempt) {
    if (!scratch && !ScratchFor(0)) return PaintInACopy(game, paint);
    uintptr_t stackEnd = 0;
    int unknown = 0;
    if (!ReadWritableRanges(scratch->kept, scratch->keptCount, scratch->heapEnd, unknown, &stackEnd) || unknown ||
        attempt == 3 || stackEnd <= callersFrames)
      return PaintInACopy(game, paint);
    scratch->stackFrom = callersFrames;
    scratch->stackTo = stackEnd;
    const size_t bytes = BytesOf(scratch->kept, scratch->keptCount) + (stackEnd - callersFrames);
    if (scratch->size >= sizeof(Scratch) + bytes) break;
    if (!ScratchFor(bytes)) return PaintInACopy(game, paint);
  }
  u8* kept = KeptBytes();
  for (size_t i = 0; i < scratch->keptCount; ++i) {
    const size_t bytes = scratch->kept[i].end - scratch->kept[i].start;
    std::memcpy(kept, reinterpret_cast<const void*>(scratch->kept[i].start), bytes);
    kept += bytes;
  }
  std::memcpy(kept, reinterpret_cast<const void*>(scratch->stackFrom), scratch->stackTo - scratch->stackFrom);
  paint(game);
  std::memcpy(scratch->frame, game.canvas->frameBuffer, Canvas::kPixelCount);
  PutBack();
  CopiedPaint result;
  result.frame.assign(scratch->frame, scratch->frame + Canvas::kPixelCount);
  result.inPlace = 1;
  return result;
}
