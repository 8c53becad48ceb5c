// Preloaded into 32-bit Wine to make up for two things that qemu-user 7 gets wrong. It declares what it uses
// of the C library itself, so that building it takes no 32-bit headers.

enum { kMmap2 = 192, kMunmap = 91, kPageSize = 4096, kMapFixedNoReplace = 0x100000 };
enum { kExists = 17, kInvalid = 22 };
enum { kSigIll = 4, kSigTrap = 5, kSigBus = 7, kSigFpe = 8, kSigSegv = 11, kWantsInfo = 4 };
enum { kSentByKernel = 0x80, kIntegerDivide = 1 };
enum { kDivide = 0, kStep = 1, kBreak = 3, kOpcode = 6, kProtection = 13, kPage = 14, kFloat = 16, kAlign = 17 };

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

// What Wine starts next is a 64-bit shell, which cannot load this library.
__attribute__((constructor)) static void ForgetPreload(void) {
    unsetenv("LD_PRELOAD");
}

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
    if (!action || !(action->flags & kWantsInfo) || TrapOf(signal, 0) < 0) return __sigaction(signal, action, old);
    struct SignalAction wrapped = *action;
    faultHandlers[signal] = action->handler;
    wrapped.handler = OnFault;
    return __sigaction(signal, &wrapped, old);
}
