// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs from their launch to the moment X maps a top-level window
// with a given title, alternating the programs run by run so that all meet the
// same machine load, and prints the medians. It watches the X server itself,
// so it times any program, ours or a bare Qt one, the same way.
//
//   start_timer RUNS TITLE COMMAND [TITLE COMMAND ...]
//
// Each COMMAND is run by /bin/sh in a process group of its own, which is
// ended once its window is mapped (or after 20 s without one).

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string title;
    std::string command;
    std::vector<double> ms;
};

std::string WindowTitle(xcb_connection_t* x, xcb_window_t window) {
    for (xcb_atom_t atom : {XCB_ATOM_WM_NAME}) {
        auto cookie = xcb_get_property(x, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(x, cookie, nullptr), &std::free);
        if (reply && xcb_get_property_value_length(reply.get()) > 0) {
            return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
        }
    }
    return {};
}

pid_t Launch(const std::string& command) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        // The programs' chatter would only mix with the figures.
        const int quiet = open("/dev/null", O_RDWR);
        for (int fd : {0, 1, 2}) dup2(quiet, fd);
        if (quiet > 2) close(quiet);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Either side may come first; both ask for the same group.
    if (pid > 0) setpgid(pid, pid);
    return pid;
}

void End(pid_t pid) {
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // The sound server notices a killed client only after a moment; a start
    // before then can wait for the sound device.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

// Milliseconds from launch to the window mapped, or -1.
double TimeOne(xcb_connection_t* x, const Program& program) {
    // What the last program left in the queue is not this one's.
    while (xcb_generic_event_t* stale = xcb_poll_for_event(x)) std::free(stale);
    const auto start = Clock::now();
    const pid_t pid = Launch(program.command);
    double ms = -1;
    // A window may be mapped before it takes its title: its map counts once
    // the title arrives.
    std::map<xcb_window_t, Clock::time_point> mapped;
    const std::uint32_t watchTitle = XCB_EVENT_MASK_PROPERTY_CHANGE;
    while (ms < 0 && Clock::now() - start < std::chrono::seconds(20)) {
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&fd, 1, 100);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const auto when = Clock::now();
            xcb_window_t window = XCB_NONE;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                mapped.emplace(window, when);
                xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &watchTitle);
                xcb_flush(x);
            } else if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                window = reinterpret_cast<xcb_property_notify_event_t*>(event)->window;
            }
            if (window != XCB_NONE && mapped.contains(window) &&
                WindowTitle(x, window) == program.title) {
                ms = std::chrono::duration<double, std::milli>(mapped[window] - start).count();
            }
            std::free(event);
        }
    }
    End(pid);
    return ms;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s RUNS TITLE COMMAND [TITLE COMMAND ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    // One connection serves every run: connecting anew for each start lost
    // the display after the first one.
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    std::vector<Program> programs;
    for (int i = 2; i + 1 < argc; i += 2) programs.push_back({argv[i], argv[i + 1], {}});
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) {
            const double ms = TimeOne(x, program);
            if (ms < 0) {
                std::fprintf(stderr, "no window \"%s\" from: %s\n", program.title.c_str(),
                             program.command.c_str());
                return 1;
            }
            program.ms.push_back(ms);
        }
    }
    const double floor = Median(programs.front().ms);
    for (const Program& program : programs) {
        const double median = Median(program.ms);
        std::printf("%-28s median of %d starts %7.1f ms (min %6.1f, max %6.1f), %.2f x %s\n",
                    program.title.c_str(), runs, median,
                    *std::min_element(program.ms.begin(), program.ms.end()),
                    *std::max_element(program.ms.begin(), program.ms.end()), median / floor,
                    programs.front().title.c_str());
    }
    return 0;
}
