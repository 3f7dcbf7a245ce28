// Times programs from their exec to their first painted frame, as the X server sees it, and reads
// their memory once they are idle. The programs are left untouched (the drill reads no
// environment and has no hooks): this observer watches the screen from outside. It learns of each
// new top-level window, picks the one the program mapped (by _NET_WM_PID), and grabs its contents
// over and over until they have not changed for a while. The first painted frame is the first
// grab that already shows those settled contents. Every program is measured the same way, in
// turns, so that drift on the machine falls on all of them alike.
//
// Usage: startup_observer RUNS NAME=PROGRAM... (one warm-up run each is not counted)
// Prints, per program: startup.NAME.median_ms, .min_ms, .max_ms, the medians of when its window
// was created and mapped (.created_median_ms, .mapped_median_ms), memory.NAME.idle_rss_kib and
// .idle_pss_kib (medians over the runs).
#include "ProcessMemory.h"
#include "Statistics.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Contents that stay the same this long are taken as settled.
constexpr auto settleTime = 600ms;
constexpr auto giveUpAfter = 15s;
// A short pause between grabs keeps the observer from crowding the X server the program talks to.
constexpr auto pollPause = 200us;

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

struct Run {
    double createdMs = 0;
    double mappedMs = 0;
    double startupMs = 0;
    support::ResidentMemory memory;
};

class Observer {
public:
    Observer() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("cannot connect to the X server");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        const std::string_view name = "_NET_WM_PID";
        netWmPid_ = own(xcb_intern_atom_reply(
                            connection_, xcb_intern_atom(connection_, 0, name.size(), name.data()),
                            nullptr))
                        ->atom;
    }
    ~Observer() { xcb_disconnect(connection_); }
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    Run measure(const std::string& program) {
        dropPendingEvents();
        char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
        pid_t pid = 0;
        const Clock::time_point start = Clock::now();
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
            throw std::runtime_error("cannot start " + program);
        }
        struct Frame {
            Clock::time_point seen;
            std::size_t contents;
        };
        std::vector<Frame> frames;
        std::vector<Candidate> candidates;
        xcb_window_t target = XCB_NONE;
        Clock::time_point mapped;
        uint16_t width = 0;
        uint16_t height = 0;
        while (Clock::now() - start < giveUpAfter) {
            collectNewWindows(candidates);
            if (target == XCB_NONE) {
                target = findMappedWindowOf(pid, candidates, width, height);
                if (target != XCB_NONE) {
                    mapped = Clock::now();
                }
            }
            if (target != XCB_NONE) {
                const Clock::time_point now = Clock::now();
                const std::size_t contents = grab(target, width, height);
                if (frames.empty() || frames.back().contents != contents) {
                    frames.push_back({now, contents});
                } else if (now - frames.back().seen > settleTime) {
                    break;
                }
            }
            std::this_thread::sleep_for(pollPause);
        }
        Run run;
        run.memory = support::readResidentMemory("/proc/" + std::to_string(pid) + "/smaps_rollup");
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        if (frames.empty()) {
            throw std::runtime_error(program + " showed no window");
        }
        const auto since = [start](Clock::time_point then) {
            return std::chrono::duration<double, std::milli>(then - start).count();
        };
        for (const Candidate& candidate : candidates) {
            if (candidate.window == target) {
                run.createdMs = since(candidate.created);
            }
        }
        run.mappedMs = since(mapped);
        const std::size_t settled = frames.back().contents;
        for (const Frame& frame : frames) {
            if (frame.contents == settled) {
                run.startupMs = since(frame.seen);
                break;
            }
        }
        return run;
    }

private:
    // A new top-level window, and when the observer heard of it.
    struct Candidate {
        xcb_window_t window;
        Clock::time_point created;
    };

    void dropPendingEvents() {
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    void collectNewWindows(std::vector<Candidate>& candidates) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7F) == XCB_CREATE_NOTIFY) {
                candidates.push_back(
                    {reinterpret_cast<xcb_create_notify_event_t*>(event)->window, Clock::now()});
            }
            std::free(event);
        }
    }

    xcb_window_t findMappedWindowOf(pid_t pid, const std::vector<Candidate>& candidates,
                                    uint16_t& width, uint16_t& height) {
        for (const auto& [window, created] : candidates) {
            auto attributes = own(xcb_get_window_attributes_reply(
                connection_, xcb_get_window_attributes(connection_, window), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
                continue;
            }
            auto property = own(xcb_get_property_reply(
                connection_,
                xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1),
                nullptr));
            if (!property || xcb_get_property_value_length(property.get()) != 4 ||
                *static_cast<const uint32_t*>(xcb_get_property_value(property.get())) !=
                    static_cast<uint32_t>(pid)) {
                continue;
            }
            auto geometry = own(xcb_get_geometry_reply(
                connection_, xcb_get_geometry(connection_, window), nullptr));
            if (!geometry) {
                continue;
            }
            width = geometry->width;
            height = geometry->height;
            return window;
        }
        return XCB_NONE;
    }

    // A fingerprint of what the window shows now.
    std::size_t grab(xcb_window_t window, uint16_t width, uint16_t height) {
        auto image = own(xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0U),
            nullptr));
        if (!image) {
            return 0;
        }
        const std::string_view pixels(
            reinterpret_cast<const char*>(xcb_get_image_data(image.get())),
            static_cast<std::size_t>(xcb_get_image_data_length(image.get())));
        return std::hash<std::string_view>{}(pixels);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t netWmPid_ = XCB_NONE;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<std::pair<std::string, std::string>> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string assignment = argv[i];
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "not NAME=PROGRAM: %s\n", argv[i]);
            return 2;
        }
        programs.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
    try {
        Observer observer;
        for (const auto& [name, program] : programs) {
            observer.measure(program); // warm-up: caches, the loader, the server
        }
        std::map<std::string, std::vector<Run>> results;
        for (int run = 0; run < runs; ++run) {
            for (const auto& [name, program] : programs) {
                results[name].push_back(observer.measure(program));
            }
        }
        for (const auto& [name, program] : programs) {
            std::vector<double> created;
            std::vector<double> mapped;
            std::vector<double> startup;
            std::vector<double> rss;
            std::vector<double> pss;
            for (const Run& run : results[name]) {
                created.push_back(run.createdMs);
                mapped.push_back(run.mappedMs);
                startup.push_back(run.startupMs);
                rss.push_back(static_cast<double>(run.memory.rssKiB));
                pss.push_back(static_cast<double>(run.memory.pssKiB));
            }
            std::printf("startup.%s.median_ms %.1f\n", name.c_str(), bench::median(startup));
            std::printf("startup.%s.created_median_ms %.1f\n", name.c_str(),
                        bench::median(created));
            std::printf("startup.%s.mapped_median_ms %.1f\n", name.c_str(), bench::median(mapped));
            std::printf("startup.%s.min_ms %.1f\n", name.c_str(), bench::quantile(startup, 0));
            std::printf("startup.%s.max_ms %.1f\n", name.c_str(), bench::quantile(startup, 1));
            std::printf("memory.%s.idle_rss_kib %.0f\n", name.c_str(), bench::median(rss));
            std::printf("memory.%s.idle_pss_kib %.0f\n", name.c_str(), bench::median(pss));
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "startup_observer: %s\n", failure.what());
        return 1;
    }
    return 0;
}
