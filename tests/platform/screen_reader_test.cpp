// Whether a screen reader runs, asked of the session bus: no bus, a bus that cannot be
// reached or does not answer, a bus without the accessibility service all mean none; on a
// private bus (a dbus-daemon of the test's own) a stand-in for the accessibility service
// answers the property, and its answer is the answer.
#include <dbus/dbus.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/speech.h"
#include "sdl_env.h"
#include "support/scratch_folder.h"

// environ is handed to posix_spawnp, so dbus-daemon starts with the test's own environment.
extern char** environ;

namespace tarrabel::test {
namespace {

using platform::ScreenReaderRunning;
using namespace std::chrono_literals;

// One way for the session bus to be absent; Name becomes the test's suffix through the
// instantiation's name lambda.
struct NoBusCase {
    const char* Name;
    // DBUS_SESSION_BUS_ADDRESS; null: unset. "@" stands for the scratch folder.
    const char* Address;
};

class NoSessionBus : public ::testing::TestWithParam<NoBusCase> {};

// Only the first '@' is replaced, so "unix:path=@/no-bus" becomes "unix:path=<scratch>/no-bus", a
// path under the scratch folder where nothing creates a socket.
TEST_P(NoSessionBus, MeansNoScreenReader) {
    ScratchFolder scratch;
    std::string address = GetParam().Address ? GetParam().Address : "";
    if (const size_t at = address.find('@'); at != std::string::npos) {
        address.replace(at, 1, scratch.Path().string());
    }
    ScopedEnv env;
    // The check is on the original pointer, not on the built string, so the "Empty" case sets the
    // variable to "" while only "Unset" passes nullptr.
    env.Set("DBUS_SESSION_BUS_ADDRESS", GetParam().Address ? address.c_str() : nullptr);
    EXPECT_FALSE(ScreenReaderRunning());
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, NoSessionBus,
                         ::testing::Values(NoBusCase{"Unset", nullptr}, NoBusCase{"Empty", ""},
                                           NoBusCase{"NoSocket", "unix:path=@/no-bus"},
                                           NoBusCase{"NotAnAddress", "this is no address"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A session bus of the test's own: dbus-daemon on a socket in a scratch folder.
class PrivateBus {
  public:
    // Writes a config, spawns the daemon and waits for its socket; Address stays empty if the
    // spawn fails or the socket never appears, but in the second case pid_ is kept so the
    // destructor still stops the process.
    explicit PrivateBus(const std::filesystem::path& folder) {
        const std::filesystem::path socket = folder / "bus";
        const std::filesystem::path config = folder / "bus.conf";
        // The daemon listens only on the scratch socket, and the default policy lets any client
        // send, receive and own any name, which AccessibilityService needs to claim org.a11y.Bus.
        std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC "
                                 "\"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                 " \"http://www.freedesktop.org/standards/dbus/1.0/"
                                 "busconfig.dtd\">\n"
                                 "<busconfig>\n"
                                 "  <type>session</type>\n"
                                 "  <listen>unix:path="
                              << socket.string()
                              << "</listen>\n"
                                 "  <auth>EXTERNAL</auth>\n"
                                 "  <policy context=\"default\">\n"
                                 "    <allow send_destination=\"*\"/>\n"
                                 "    <allow receive_sender=\"*\"/>\n"
                                 "    <allow own=\"*\"/>\n"
                                 "  </policy>\n"
                                 "</busconfig>\n";
        const std::string configArgument = "--config-file=" + config.string();
        // --nofork keeps the daemon in the spawned process itself, so pid_ names the daemon that
        // kill and waitpid must reach.
        const char* argv[] = {"dbus-daemon", configArgument.c_str(), "--nofork", nullptr};
        // Its complaints (it may not raise its file limit here) are not the test's.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int spawned =
            posix_spawnp(&pid_, "dbus-daemon", &quiet, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&quiet);
        // posix_spawnp returns an error number rather than setting pid_; zeroing pid_ makes the
        // destructor do nothing.
        if (spawned != 0) {
            pid_ = 0;
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // The socket file appearing is taken as the sign that the daemon is ready; it is polled
        // every 10 ms for at most 10 s.
        while (!std::filesystem::exists(socket) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        if (std::filesystem::exists(socket)) address_ = "unix:path=" + socket.string();
    }
    ~PrivateBus() {
        if (pid_ <= 0) return;
        // A test may have stopped the daemon with SIGSTOP, and a stopped process does not act on
        // SIGTERM, so it is continued first; otherwise waitpid would block.
        kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when dbus-daemon could not be started.
    const std::string& Address() const { return address_; }
    pid_t Pid() const { return pid_; }

  private:
    pid_t pid_ = 0;
    std::string address_;
};

// On and Off reply with a boolean; NotABoolean replies with the string "yes", which must not count
// as a running screen reader.
enum class Answer : uint8_t { On, Off, NotABoolean };

// The accessibility service's status object, as far as the question goes: it owns the name
// org.a11y.Bus and answers Get of org.a11y.Status.ScreenReaderEnabled on /org/a11y/bus.
class AccessibilityService {
  public:
    // The && chain stops at the first failing step (open, register, name request), and that step's
    // message is kept in problem_; only a primary owner of org.a11y.Bus starts the serving thread,
    // so a false Serving() means setup failed.
    AccessibilityService(const std::string& address, Answer answer) : answer_(answer) {
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(address.c_str(), &error);
        const bool ready =
            connection_ && dbus_bus_register(connection_, &error) &&
            dbus_bus_request_name(connection_, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                  &error) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
        if (dbus_error_is_set(&error)) problem_ = error.message;
        dbus_error_free(&error);
        if (ready) serving_ = std::thread([this] { Serve(); });
    }
    ~AccessibilityService() {
        // stop_ is set before the join, and Serve checks it after each read_write of at most 10
        // ms, so the join returns quickly; the connection is closed only after the thread has
        // finished with it.
        stop_ = true;
        if (serving_.joinable()) serving_.join();
        if (!connection_) return;
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }
    AccessibilityService(const AccessibilityService&) = delete;
    AccessibilityService& operator=(const AccessibilityService&) = delete;

    bool Serving() const { return serving_.joinable(); }
    const std::string& Problem() const { return problem_; }

  private:
    void Serve() {
        while (!stop_) {
            dbus_connection_read_write(connection_, 10);
            // Every queued message is drained each round, and each popped message is released here
            // once Reply is done.
            while (DBusMessage* call = dbus_connection_pop_message(connection_)) {
                Reply(call);
                dbus_message_unref(call);
            }
        }
    }

    void Reply(DBusMessage* call) {
        // Calls other than a Properties Get on /org/a11y/bus, and any signals from the bus, get no
        // reply at all.
        if (!dbus_message_is_method_call(call, DBUS_INTERFACE_PROPERTIES, "Get") ||
            !dbus_message_has_path(call, "/org/a11y/bus")) {
            return;
        }
        const char* interface = nullptr;
        const char* property = nullptr;
        // A null error is passed, so a call without two string arguments simply makes get_args
        // false; the short-circuit also keeps strcmp away from unread pointers, and any such call
        // gets an UnknownProperty error.
        const bool asked = dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &interface,
                                                 DBUS_TYPE_STRING, &property, DBUS_TYPE_INVALID) &&
                           std::strcmp(interface, "org.a11y.Status") == 0 &&
                           std::strcmp(property, "ScreenReaderEnabled") == 0;
        DBusMessage* reply = nullptr;
        if (!asked) {
            reply = dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_PROPERTY, "no such property");
        } else {
            reply = dbus_message_new_method_return(call);
            DBusMessageIter top;
            DBusMessageIter variant;
            dbus_message_iter_init_append(reply, &top);
            // The reply body is a single variant, "s" holding "yes" or "b" holding the boolean.
            if (answer_ == Answer::NotABoolean) {
                const char* text = "yes";
                dbus_message_iter_open_container(&top, DBUS_TYPE_VARIANT, "s", &variant);
                dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &text);
            } else {
                const dbus_bool_t on = answer_ == Answer::On;
                dbus_message_iter_open_container(&top, DBUS_TYPE_VARIANT, "b", &variant);
                dbus_message_iter_append_basic(&variant, DBUS_TYPE_BOOLEAN, &on);
            }
            dbus_message_iter_close_container(&top, &variant);
        }
        // The flush sends the reply right away instead of leaving it for the next read_write.
        dbus_connection_send(connection_, reply, nullptr);
        dbus_connection_flush(connection_);
        dbus_message_unref(reply);
    }

    Answer answer_;
    DBusConnection* connection_ = nullptr;
    std::string problem_;
    // Atomic because the destructor writes it on one thread while Serve reads it on the serving
    // thread.
    std::atomic<bool> stop_ = false;
    std::thread serving_;
};

class ScreenReaderOnPrivateBus : public ::testing::Test {
  protected:
    // Without dbus-daemon the test is skipped rather than failed; otherwise the session bus
    // address points at the private bus, so ScreenReaderRunning asks it.
    void SetUp() override {
        bus_ = std::make_unique<PrivateBus>(scratch_.Path());
        if (bus_->Address().empty()) GTEST_SKIP() << "dbus-daemon could not be started here";
        env_.Set("DBUS_SESSION_BUS_ADDRESS", bus_->Address().c_str());
    }

    // Members are destroyed in reverse order, so the daemon in bus_ is stopped before the scratch
    // folder holding its socket and config goes.
    ScratchFolder scratch_;
    ScopedEnv env_;
    std::unique_ptr<PrivateBus> bus_;
};

struct AnswerCase {
    const char* Name;
    Answer Given;
    bool Running;
};

class ScreenReaderAnswer : public ScreenReaderOnPrivateBus,
                           public ::testing::WithParamInterface<AnswerCase> {};

// The service owns the name before the question is asked, since its constructor requests the name
// before returning.
TEST_P(ScreenReaderAnswer, IsWhatTheAccessibilityServiceSays) {
    AccessibilityService service(bus_->Address(), GetParam().Given);
    ASSERT_TRUE(service.Serving()) << service.Problem();
    EXPECT_EQ(ScreenReaderRunning(), GetParam().Running);
}

INSTANTIATE_TEST_SUITE_P(ScreenReader, ScreenReaderAnswer,
                         ::testing::Values(AnswerCase{"On", Answer::On, true},
                                           AnswerCase{"Off", Answer::Off, false},
                                           AnswerCase{"NotABoolean", Answer::NotABoolean, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The bus runs, but no one owns org.a11y.Bus.
TEST_F(ScreenReaderOnPrivateBus, NoneWithoutTheAccessibilityService) {
    EXPECT_FALSE(ScreenReaderRunning());
}

// The first assertion shows the service answers; after SIGSTOP the daemon reads nothing, and the
// test expects ScreenReaderRunning to report false rather than wait on the silent bus.
TEST_F(ScreenReaderOnPrivateBus, NoneWhenTheBusDoesNotAnswer) {
    AccessibilityService service(bus_->Address(), Answer::On);
    ASSERT_TRUE(service.Serving()) << service.Problem();
    ASSERT_TRUE(ScreenReaderRunning());
    ASSERT_EQ(kill(bus_->Pid(), SIGSTOP), 0);
    EXPECT_FALSE(ScreenReaderRunning());
    // Resumes the daemon before the service is torn down; the PrivateBus destructor sends SIGCONT
    // again in any case.
    kill(bus_->Pid(), SIGCONT);
}

}  // namespace
}  // namespace tarrabel::test
