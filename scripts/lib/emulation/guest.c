// Preloaded into 32-bit Wine to make up for three things that qemu-user 7 gets wrong. It declares what it
// uses of the C library itself, so that building it takes no 32-bit headers.

enum { kMmap2 = 192, kMunmap = 91, kModifyLdt = 123, kSetThreadArea = 243 };
enum { kPageSize = 4096, kMapFixedNoReplace = 0x100000 };
enum { kExists = 17, kInvalid = 22 };
enum { kSigIll = 4, kSigTrap = 5, kSigBus = 7, kSigFpe = 8, kSigSegv = 11, kWantsInfo = 4 };
enum { kSentByKernel = 0x80, kIntegerDivide = 1 };
enum {
    kDivide = 0,
    kStep = 1,
    kBreak = 3,
    kOpcode = 6,
    kProtection = 13,
    kPage = 14,
    kFloat = 16,
    kAlign = 17
};

struct SignalInfo {
    int number, error, code;
};
struct SignalContext {
    int flags, link, stack[3], registers[12], trap;
};
typedef void Handler(int, struct SignalInfo*, struct SignalContext*);
struct SignalAction {
    Handler* handler;
    unsigned mask[32];
    int flags;
    void* restorer;
};

int* __errno_location(void);
int __sigaction(int, const struct SignalAction*, struct SignalAction*);
long syscall(long, ...);
int unsetenv(const char*);
void* dlsym(void*, const char*);
void* malloc(unsigned);
void free(void*);

static void* Fail(int error) {
    *__errno_location() = error;
    return (void*)-1;
}

// The emulator maps elsewhere where MAP_FIXED_NOREPLACE should fail. Wine then takes a minute to start.
void* mmap64(void* wanted, unsigned size, int protection, int flags, int file, unsigned long long offset) {
    if (offset % kPageSize != 0) return Fail(kInvalid);
    void* got = (void*)syscall(kMmap2, wanted, size, protection, flags, file, (long)(offset / kPageSize));
    if (!(flags & kMapFixedNoReplace) || got == wanted || got == (void*)-1) return got;
    syscall(kMunmap, got, size);
    return Fail(kExists);
}

// The emulator leaves the processor's trap number out of a signal's context; Wine tells faults apart by it.
static int TrapOf(int signal, int code) {
    switch (signal) {
        case kSigIll: return kOpcode;
        case kSigTrap: return code == kSentByKernel ? kBreak : kStep;
        case kSigBus: return kAlign;
        case kSigFpe: return code == kIntegerDivide ? kDivide : kFloat;
        case kSigSegv: return code == kSentByKernel ? kProtection : kPage;
        default: return -1;
    }
}

static Handler* faultHandlers[kSigSegv + 1];

static void OnFault(int signal, struct SignalInfo* info, struct SignalContext* context) {
    if (context->trap < 0) context->trap = TrapOf(signal, info->code);
    faultHandlers[signal](signal, info, context);
}

int sigaction(int signal, const struct SignalAction* action, struct SignalAction* old) {
    if (!action || !(action->flags & kWantsInfo) || TrapOf(signal, 0) < 0)
        return __sigaction(signal, action, old);
    struct SignalAction wrapped = *action;
    faultHandlers[signal] = action->handler;
    wrapped.handler = OnFault;
    return __sigaction(signal, &wrapped, old);
}

// The emulator gives all threads one global descriptor table, so a thread that reloads fs or gs, as every
// signal does, gets the data of the newest thread. Each thread therefore takes an entry of the local table
// for gs here, and Wine does the same for fs when it finds the global table full.
enum { kLibcEntry = 6, kLastGlobalEntry = 8, kLastLocalEntry = 8191, kThreadsAtMost = 4096 };
enum { kGlobalSelector = 3, kLocalSelector = 7, kWriteLdt = 0x11, kFlatData = 0x51, kAllPages = 0xFFFFF };

struct Descriptor {
    unsigned entry, base, limit, flags;
};
struct ThreadStart {
    void* (*routine)(void*);
    void* argument;
};

static unsigned ThreadBase(void) {
    unsigned base;
    __asm__ volatile("mov %%gs:0, %0" : "=r"(base));
    return base;
}

static void LoadGs(unsigned selector) {
    __asm__ volatile("mov %0, %%gs" : : "r"(selector) : "memory");
}

static void UseLocalEntry(void) {
    static unsigned bases[kThreadsAtMost];
    const unsigned base = ThreadBase();
    unsigned slot = 0;
    while (bases[slot] != base && !__sync_bool_compare_and_swap(&bases[slot], 0, base)) ++slot;
    const struct Descriptor own = {kLastLocalEntry - slot, base, kAllPages, kFlatData};
    syscall(kModifyLdt, kWriteLdt, &own, sizeof own);
    LoadGs(own.entry << 3 | kLocalSelector);
}

static void SetGlobalEntry(unsigned entry) {
    const struct Descriptor own = {entry, ThreadBase(), kAllPages, kFlatData};
    syscall(kSetThreadArea, &own);
}

static void* RunThread(void* block) {
    const struct ThreadStart start = *(struct ThreadStart*)block;
    UseLocalEntry();
    free(block);
    return start.routine(start.argument);
}

// The C library gives a new thread the entry that its creator uses, which must be a global one.
int pthread_create(void* thread, const void* attributes, void* (*routine)(void*), void* argument) {
    static int busy;
    int (*create)(void*, const void*, void* (*)(void*), void*) = dlsym((void*)-1, "pthread_create");
    struct ThreadStart* start = malloc(sizeof *start);
    *start = (struct ThreadStart){routine, argument};
    while (__sync_lock_test_and_set(&busy, 1)) {
    }
    SetGlobalEntry(kLibcEntry);
    LoadGs(kLibcEntry << 3 | kGlobalSelector);
    const int error = create(thread, attributes, RunThread, start);
    UseLocalEntry();
    __sync_lock_release(&busy);
    if (error) free(start);
    return error;
}

__attribute__((constructor)) static void Start(void) {
    unsetenv("LD_PRELOAD");  // What Wine starts next is a 64-bit shell, which cannot load this library.
    for (unsigned entry = kLibcEntry + 1; entry <= kLastGlobalEntry; ++entry) SetGlobalEntry(entry);
    UseLocalEntry();
}
