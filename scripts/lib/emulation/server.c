// Preloaded into the 64-bit wineserver, which reads and writes the memory of Windows processes for
// ReadProcessMemory and its kin. Under the emulator that memory lies GUEST_BASE bytes higher than they think.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <linux/magic.h>
#include <linux/ptrace.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <unistd.h>

long ptrace(int request, pid_t process, char* address, void* data) {
    long (*real)(int, pid_t, char*, void*) = dlsym(RTLD_NEXT, "ptrace");
    const int namesMemory = request == PTRACE_PEEKDATA || request == PTRACE_POKEDATA;
    return real(request, process, namesMemory ? address + GUEST_BASE : address, data);
}

// The only file of /proc that the server reads at an offset is a process's memory.
static off_t Shifted(int file, off_t offset) {
    struct statfs system;
    return fstatfs(file, &system) == 0 && system.f_type == PROC_SUPER_MAGIC ? offset + GUEST_BASE : offset;
}

ssize_t pread(int file, void* buffer, size_t size, off_t offset) {
    return syscall(SYS_pread64, file, buffer, size, Shifted(file, offset));
}

ssize_t pwrite(int file, const void* buffer, size_t size, off_t offset) {
    return syscall(SYS_pwrite64, file, buffer, size, Shifted(file, offset));
}
