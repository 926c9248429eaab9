/*
 * Writes a text report when the process dies of a fatal signal or through std::terminate, and
 * later finds the newest report nobody has been told about. Install prepares the folder and header
 * text in fixed buffers and hooks the handlers; the seed and scene are copied into similar buffers
 * as they change, so a handler only has to read them. One atomic flag, shared by the signal and
 * terminate paths, keeps a crash to a single report. Noticing works by file name: a small file
 * beside the reports holds the last one acknowledged.
 */
#include "engine/platform/CrashGuard.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/LogRing.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BuildInfo.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// g_previous runs parallel to this list: the action saved for a signal sits at the signal's index
// here.
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kSignalCount = sizeof(kSignals) / sizeof(kSignals[0]);
constexpr const char* kNoticedFile = "noticed";

// Everything the handlers read is plain fixed storage, filled outside them.
char g_folder[2048];
char g_header[256];
char g_seed[32] = "unknown";
char g_scene[128] = "none";
struct sigaction g_previous[kSignalCount];
std::terminate_handler g_previousTerminate = nullptr;
bool g_installed = false;
// Set by the first crash path to arrive. A second one, such as a fault inside the report itself,
// then skips the report and goes straight to the hand-over.
std::atomic<bool> g_reporting{false};
alignas(16) char g_altStack[64 * 1024];
fs::path g_pending;

// Cuts text that does not fit and always terminates it, so 128 bytes hold at most 127 characters.
// The capacity must be at least 1, or the subtraction wraps round.
void CopyInto(char* out, size_t capacity, std::string_view text) {
    const size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Returns the position of the terminator, where the next call carries on. What does not fit is
// dropped.
size_t Append(char* out, size_t at, size_t capacity, const char* text) {
    while (*text && at + 1 < capacity) out[at++] = *text++;
    out[at] = '\0';
    return at;
}

// Decimal digits, zero-padded to `width`: no printf in a handler.
size_t AppendNumber(char* out, size_t at, size_t capacity, unsigned long long value, int width = 1) {
    // Digits come out lowest first and are copied back in reverse: 7 with width 3 is stored as 7,
    // 0, 0 and written as "007". A 64-bit value needs at most 20 digits.
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value && n < 23);
    while (n < width && n < 23) digits[n++] = '0';
    while (n > 0 && at + 1 < capacity) out[at++] = digits[--n];
    out[at] = '\0';
    return at;
}

// write may take fewer bytes than offered, hence the loop. It gives up at the first error or zero,
// so a full disk means a short report and not an endless loop.
void WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<size_t>(n);
    }
}

void WriteText(int fd, const char* text) {
    WriteAll(fd, text, std::strlen(text));
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "signal SIGSEGV (invalid memory access)";
        case SIGBUS:
            return "signal SIGBUS (bus error)";
        case SIGFPE:
            return "signal SIGFPE (arithmetic fault)";
        case SIGILL:
            return "signal SIGILL (illegal instruction)";
        case SIGABRT:
            return "signal SIGABRT (aborted)";
        default:
            return "fatal signal";
    }
}

// Opens crash-<seconds>-<pid>.txt in the folder and writes the report; one line on standard error
// when the folder cannot take it.
void Report(const char* cause) {
    char path[2200];
    size_t at = Append(path, 0, sizeof(path), g_folder);
    at = Append(path, at, sizeof(path), "/crash-");
    // The padding to 12 digits makes names sort as text in order of time, which Unnoticed relies
    // on: 1700000000 becomes 001700000000.
    at = AppendNumber(path, at, sizeof(path), static_cast<unsigned long long>(::time(nullptr)), 12);
    at = Append(path, at, sizeof(path), "-");
    at = AppendNumber(path, at, sizeof(path), static_cast<unsigned long long>(::getpid()));
    Append(path, at, sizeof(path), ".txt");
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        WriteText(2, "emberhollow: no crash report written: cannot write ");
        WriteText(2, path);
        WriteText(2, "\n");
        return;
    }
    CrashGuard::WriteReport(fd, cause);
    ::close(fd);
    WriteText(2, "emberhollow: crashed; report written to ");
    WriteText(2, path);
    WriteText(2, "\n");
}

size_t IndexOf(int sig) {
    for (size_t i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == sig) return i;
    return kSignalCount;
}

// Also reached from OnTerminate through abort; the flag is set by then, so only the hand-over
// happens. The signal is blocked while its handler runs, so a raised one is delivered after the
// return, to the restored action. An si_code of zero or less marks a signal sent by a process, not
// caused by a fault.
extern "C" void OnFatalSignal(int sig, siginfo_t* info, void*) {
    if (!g_reporting.exchange(true)) Report(SignalName(sig));
    // Hand the signal to whoever had it before (the default, or a sanitizer's report).
    const size_t i = IndexOf(sig);
    if (i < kSignalCount) ::sigaction(sig, &g_previous[i], nullptr);
    // A fault from an instruction happens again on return; a sent signal must be raised again.
    if (sig == SIGABRT || info == nullptr || info->si_code <= 0) ::raise(sig);
}

// Rethrowing the current exception is how its type and message are reached. The closing abort
// raises SIGABRT, which passes through OnFatalSignal to the action that was there before.
void OnTerminate() {
    if (!g_reporting.exchange(true)) {
        std::string cause = "std::terminate";
        if (std::exception_ptr e = std::current_exception()) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                cause += ": uncaught exception: ";
                cause += ex.what();
            } catch (...) {
                cause += ": uncaught exception of unknown type";
            }
        }
        Report(cause.c_str());
    }
    std::abort();
}

}  // namespace

void CrashGuard::Install(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);  // when it fails, the handler says so on the day
    CopyInto(g_folder, sizeof(g_folder), folder.string());
    size_t at = Append(g_header, 0, sizeof(g_header), "Ember Hollow crash report\nversion: ");
    at = Append(g_header, at, sizeof(g_header), BuildInfo::Version());
    at = Append(g_header, at, sizeof(g_header), "\ncommit: ");
    at = Append(g_header, at, sizeof(g_header), BuildInfo::Commit());
    Append(g_header, at, sizeof(g_header), "\n");
    g_reporting = false;
    // A repeated call refreshes the folder and header and allows a new report, but must not hook
    // again: g_previous would then hold OnFatalSignal itself, and the hand-over would lead back to
    // it.
    if (g_installed) return;

    // A stack overflow needs a stack of its own to report on; keep one already set (sanitizers set theirs).
    stack_t current{};
    // SS_DISABLE means the calling thread has no alternate stack yet. The setting belongs to that
    // thread alone.
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t mine{};
        mine.ss_sp = g_altStack;
        mine.ss_size = sizeof(g_altStack);
        ::sigaltstack(&mine, nullptr);
    }
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    // SA_ONSTACK makes the handler run on the alternate stack; SA_SIGINFO supplies the info
    // argument whose si_code OnFatalSignal reads.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &action, &g_previous[i]);
    g_previousTerminate = std::set_terminate(OnTerminate);
    g_installed = true;
}

// Puts back the saved actions, replacing any handler set since Install. The alternate stack stays
// registered, which its static storage allows.
void CrashGuard::Uninstall() {
    if (!g_installed) return;
    for (size_t i = 0; i < kSignalCount; ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
    std::set_terminate(g_previousTerminate);
    g_installed = false;
}

bool CrashGuard::Installed() {
    return g_installed;
}

// Turns the number into text here so that the report only copies characters.
void CrashGuard::SetSeed(uint64_t seed) {
    char digits[32];
    AppendNumber(digits, 0, sizeof(digits), seed);
    CopyInto(g_seed, sizeof(g_seed), digits);
}

void CrashGuard::SetScene(std::string_view scene) {
    CopyInto(g_scene, sizeof(g_scene), scene);
}

// Works without Install too, with a bare title in place of the header. The line buffer is static
// to spare the small alternate stack, so calls share it and must not overlap.
void CrashGuard::WriteReport(int fd, const char* cause) {
    static char lines[LogRing::kLines * (LogRing::kLineBytes + 1)];
    WriteText(fd, g_header[0] ? g_header : "Ember Hollow crash report\n");
    WriteText(fd, "cause: ");
    WriteText(fd, cause);
    WriteText(fd, "\nseed: ");
    WriteText(fd, g_seed);
    WriteText(fd, "\nscene: ");
    WriteText(fd, g_scene);
    WriteText(fd, "\nlast log lines:\n");
    WriteAll(fd, lines, LogRing::CopyTo(lines, sizeof(lines)));
}

// Takes the greatest name as the newest report. A folder that cannot be read sets ec, the loop
// does not run, and the result is empty.
fs::path CrashGuard::Unnoticed(const fs::path& folder) {
    std::error_code ec;
    std::string newest;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("crash-", 0) == 0 && it->path().extension() == ".txt" && name > newest) newest = name;
    }
    if (newest.empty()) return {};
    std::string told;
    if (FILE* f = std::fopen((folder / kNoticedFile).string().c_str(), "rb")) {
        char buf[256];
        const size_t n = std::fread(buf, 1, sizeof(buf), f);
        std::fclose(f);
        told.assign(buf, n);
        while (!told.empty() && (told.back() == '\n' || told.back() == '\r')) told.pop_back();
    }
    // Names are compared as text, so acknowledging one report covers the older ones as well. With
    // no noticed file, the newest report is returned.
    if (!told.empty() && newest <= told) return {};
    return folder / newest;
}

// If the write fails, the reason is dropped and Unnoticed will offer the report again.
void CrashGuard::MarkNoticed(const fs::path& report) {
    if (report.empty()) return;
    std::string error;
    AtomicFile::Write(report.parent_path() / kNoticedFile, report.filename().string() + "\n", &error);
    // Comes last because the argument may be the reference from PendingReport, which this empties.
    if (g_pending == report) g_pending.clear();
}

const fs::path& CrashGuard::PendingReport() {
    return g_pending;
}

void CrashGuard::SetPendingReport(fs::path report) {
    g_pending = std::move(report);
}

}  // namespace engine
