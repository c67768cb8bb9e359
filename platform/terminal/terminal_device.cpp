// Raw mode, the alternate screen and the signals that must hand the
// terminal back. The state to restore lives in one static record that the
// signal handlers can reach; they use only async-signal-safe calls.
#include "platform/terminal/terminal_device.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/front_end_module.h"

namespace orr {
namespace {

// Alternate screen, no line wrap, cleared; and back: attributes off, cursor
// shown, wrap on, cursor keys and keypad in their normal modes, main screen.
constexpr std::string_view enterSequence = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[2J";
constexpr char leaveSequence[] = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1l\x1b>\x1b[?1049l";

// A byte that cancels a sequence the terminal is in the middle of, sent
// before the way back when output was abandoned part way.
constexpr char cancelSequence[] = "\x18";

constexpr std::array stopSignals{SIGINT, SIGTERM, SIGHUP};
constexpr std::array crashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Every other signal whose default ends the program: Ctrl+\ (SIGQUIT), a
// library's breakpoint (SIGTRAP), signals sent by other programs or by
// limits; each hands the terminal back and then ends it as it would have.
constexpr std::array endingSignals{SIGQUIT, SIGTRAP, SIGSYS,    SIGXCPU, SIGXFSZ, SIGUSR1,   SIGUSR2,
                                   SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};

struct Restore {
    termios saved{};
    volatile sig_atomic_t active = 0;   // the terminal is taken over
    volatile sig_atomic_t redraw = 0;
    volatile sig_atomic_t stop = 0;
    volatile sig_atomic_t abandoned = 0;  // a write was given up: the terminal may take no more
    int wakeRead = -1, wakeWrite = -1;  // the self-pipe that ends a wait on a signal
    std::array<struct sigaction, NSIG> previous{};
};
Restore restore;

void writeAll(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The way back when output was abandoned: what the terminal has not taken
// is thrown away, and the way back goes to the controlling tty only as far
// as it takes it now, so a reader that reads nothing cannot hold the program.
void leaveAbandoned() {
    tcflush(STDOUT_FILENO, TCOFLUSH);
    const int tty = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (tty >= 0) {
        const ssize_t cancelled = ::write(tty, cancelSequence, sizeof cancelSequence - 1);
        const ssize_t left = ::write(tty, leaveSequence, sizeof leaveSequence - 1);
        (void)cancelled;
        (void)left;
        ::close(tty);
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &restore.saved);
}

// Hands the terminal back; safe inside a signal handler.
void leaveTerminal() {
    if (!restore.active) return;
    restore.active = 0;
    if (restore.abandoned) {
        leaveAbandoned();
        return;
    }
    writeAll(leaveSequence, sizeof leaveSequence - 1);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &restore.saved);
}

void enterRawMode() {
    termios raw = restore.saved;
    cfmakeraw(&raw);
    raw.c_lflag |= ISIG;   // Ctrl+C still interrupts, Ctrl+Z still suspends
    raw.c_oflag |= OPOST | ONLCR;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

void enterTerminal() {
    enterRawMode();
    writeAll(enterSequence.data(), enterSequence.size());
    restore.active = 1;
}

void wake() {
    const char byte = 1;
    if (restore.wakeWrite < 0) return;
    const ssize_t written = ::write(restore.wakeWrite, &byte, 1);
    (void)written;  // a full pipe already holds a wake-up
}

void onStop(int signal) {
    if (restore.stop != 0) {
        // Asked twice: the program did not get to its key read in time,
        // most likely held in a write the terminal does not take.
        restore.abandoned = 1;
        leaveTerminal();
        _exit(128 + signal);
    }
    restore.stop = signal;
    wake();
}

void onResize(int) {
    restore.redraw = 1;
    wake();
}

// Ctrl+Z: the shell gets its terminal back while the program is stopped,
// and the program takes it again, drawn whole, when continued.
void onSuspend(int) {
    const int saved = errno;
    const bool active = restore.active != 0;
    leaveTerminal();
    raise(SIGSTOP);  // stops here until continued
    if (active) enterTerminal();
    restore.redraw = 1;
    wake();
    errno = saved;
}

bool isFault(int signal) { return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL; }

// A crash or another ending signal: the terminal back first, then what would
// have happened anyway (the sanitizers' report, a core dump, the end) with
// the handler that was there: a fault returns to the faulting instruction,
// any other signal (a breakpoint's too) is raised again.
void onCrash(int signal, siginfo_t* info, void*) {
    leaveTerminal();
    sigaction(signal, &restore.previous[static_cast<std::size_t>(signal)], nullptr);
    if (!isFault(signal) || info == nullptr || info->si_code <= 0) raise(signal);
}

void install(int signal, void (*handler)(int), int flags) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, &restore.previous[static_cast<std::size_t>(signal)]);
}

void installWithInfo(int signal, void (*handler)(int, siginfo_t*, void*), int flags) {
    struct sigaction action{};
    action.sa_sigaction = handler;
    flags |= SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, &restore.previous[static_cast<std::size_t>(signal)]);
}

void uninstall(int signal) { sigaction(signal, &restore.previous[static_cast<std::size_t>(signal)], nullptr); }

// The ending signals, except those the program was started with ignored
// (by nohup, say): they stay ignored.
void installEnding() {
    for (int s : endingSignals) {
        installWithInfo(s, onCrash, static_cast<int>(SA_RESETHAND | SA_NODEFER | SA_RESTART));
        if (restore.previous[static_cast<std::size_t>(s)].sa_handler == SIG_IGN) uninstall(s);
    }
}

// Waits until standard output takes bytes; false when a signal that ends the
// program came first. The stop signals are held off until the wait has begun,
// so one that comes just before it still ends it.
bool outputReady() {
    sigset_t held, previous;
    sigemptyset(&held);
    for (int s : stopSignals) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &previous);
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    if (restore.stop == 0) ppoll(&output, 1, nullptr, &previous);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return restore.stop == 0;
}

void atExit() { leaveTerminal(); }

bool dumbTerminal() {
    const char* term = std::getenv("TERM");
    return term == nullptr || *term == '\0' || std::strcmp(term, "dumb") == 0;
}

}  // namespace

TerminalDevice::TerminalDevice() {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw FrontEndUnavailable("standard input and output must be a terminal");
    if (dumbTerminal()) throw FrontEndUnavailable("TERM is unset or dumb: the terminal cannot draw the screen");
    if (tcgetattr(STDIN_FILENO, &restore.saved) != 0) throw FrontEndUnavailable("cannot read the terminal's modes");
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw FrontEndUnavailable("no pipe for signals");
    restore.wakeRead = pipeEnds[0];
    restore.wakeWrite = pipeEnds[1];
    restore.stop = 0;
    restore.redraw = 0;
    restore.abandoned = 0;
    static const bool registered = std::atexit(atExit) == 0;
    (void)registered;
    // Not restarted: a write the terminal does not take ends on the signal.
    for (int s : stopSignals) install(s, onStop, 0);
    for (int s : crashSignals) installWithInfo(s, onCrash, static_cast<int>(SA_RESETHAND | SA_NODEFER));
    installEnding();
    install(SIGWINCH, onResize, SA_RESTART);
    install(SIGTSTP, onSuspend, SA_RESTART);
    enterTerminal();
}

TerminalDevice::~TerminalDevice() {
    leaveTerminal();
    for (int s : stopSignals) uninstall(s);
    for (int s : crashSignals) uninstall(s);
    for (int s : endingSignals) uninstall(s);
    uninstall(SIGWINCH);
    uninstall(SIGTSTP);
    ::close(restore.wakeRead);
    ::close(restore.wakeWrite);
    restore.wakeRead = restore.wakeWrite = -1;
}

TerminalSize TerminalDevice::size() const {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) return {};
    TerminalSize size{ws.ws_col, ws.ws_row, 0, 0};
    if (ws.ws_col > 0 && ws.ws_row > 0 && ws.ws_xpixel > 0 && ws.ws_ypixel > 0) {
        size.cellWidthPixels = static_cast<int>(ws.ws_xpixel / ws.ws_col);
        size.cellHeightPixels = static_cast<int>(ws.ws_ypixel / ws.ws_row);
    }
    return size;
}

void TerminalDevice::write(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!outputReady()) {
            restore.abandoned = 1;
            throw TerminalGone{"output abandoned for a signal", restore.stop};
        }
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw TerminalGone{std::string("the terminal cannot be written to: ") + std::strerror(errno)};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

TerminalDevice::Wake TerminalDevice::wait(int milliseconds) {
    std::array<pollfd, 2> fds{{{STDIN_FILENO, POLLIN, 0}, {restore.wakeRead, POLLIN, 0}}};
    const int n = poll(fds.data(), fds.size(), milliseconds);
    if (n < 0) return errno == EINTR ? Wake::signal : Wake::timeout;
    if (fds[1].revents != 0) {
        std::array<char, 64> drain{};
        while (::read(restore.wakeRead, drain.data(), drain.size()) > 0) {
        }
        return Wake::signal;
    }
    if (fds[0].revents != 0) return Wake::input;  // POLLHUP and POLLERR too: the read says what
    return Wake::timeout;
}

std::string TerminalDevice::read(std::size_t limit) {
    std::string bytes(limit, '\0');
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.resize(static_cast<std::size_t>(n));
            return bytes;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return {};
        throw TerminalGone{n == 0 ? std::string("the terminal was closed")
                                  : std::string("the terminal cannot be read: ") + std::strerror(errno)};
    }
}

bool TerminalDevice::takeRedraw() {
    const bool redraw = restore.redraw != 0;
    restore.redraw = 0;
    return redraw;
}

int TerminalDevice::stopSignal() const { return restore.stop; }

}  // namespace orr
