// Whether a screen reader runs on this desktop, as the desktop's accessibility service
// (AT-SPI) tells it: the boolean property ScreenReaderEnabled of the interface
// org.a11y.Status on the object /org/a11y/bus of the service org.a11y.Bus, on the session
// bus. libdbus is opened with dlopen, so the game builds and runs without it; its headers
// give only the types. Every way this can fail (no library, no session bus, no service, a
// bus that does not answer within a moment) means no screen reader.
#include "platform/speech.h"

#include <dbus/dbus.h>
#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace tarrabel::platform {

namespace {

constexpr const char* kDbusLibraryName = "libdbus-1.so.3";
// The whole question, from connecting to the answer, within this (a game starting up waits).
constexpr std::chrono::milliseconds kAnswerWithin{300};

// The functions of libdbus used here.
struct DbusCalls {
    decltype(&dbus_error_init) ErrorInit = nullptr;
    decltype(&dbus_error_free) ErrorFree = nullptr;
    decltype(&dbus_connection_open_private) OpenPrivate = nullptr;
    decltype(&dbus_connection_close) Close = nullptr;
    decltype(&dbus_connection_unref) UnrefConnection = nullptr;
    decltype(&dbus_connection_send_with_reply_and_block) Ask = nullptr;
    decltype(&dbus_message_new_method_call) NewMethodCall = nullptr;
    decltype(&dbus_message_set_auto_start) SetAutoStart = nullptr;
    decltype(&dbus_message_append_args) AppendArgs = nullptr;
    decltype(&dbus_message_unref) UnrefMessage = nullptr;
    decltype(&dbus_message_iter_init) IterInit = nullptr;
    decltype(&dbus_message_iter_get_arg_type) IterArgType = nullptr;
    decltype(&dbus_message_iter_recurse) IterRecurse = nullptr;
    decltype(&dbus_message_iter_get_basic) IterBasic = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// libdbus, loaded once for the process and kept (SDL may hold it open too); null where it
// is missing.
const DbusCalls* Dbus() {
    static const DbusCalls* const calls = []() -> const DbusCalls* {
        void* library = dlopen(kDbusLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        static DbusCalls found;
        const bool all = Find(library, "dbus_error_init", found.ErrorInit) &&
                         Find(library, "dbus_error_free", found.ErrorFree) &&
                         Find(library, "dbus_connection_open_private", found.OpenPrivate) &&
                         Find(library, "dbus_connection_close", found.Close) &&
                         Find(library, "dbus_connection_unref", found.UnrefConnection) &&
                         Find(library, "dbus_connection_send_with_reply_and_block", found.Ask) &&
                         Find(library, "dbus_message_new_method_call", found.NewMethodCall) &&
                         Find(library, "dbus_message_set_auto_start", found.SetAutoStart) &&
                         Find(library, "dbus_message_append_args", found.AppendArgs) &&
                         Find(library, "dbus_message_unref", found.UnrefMessage) &&
                         Find(library, "dbus_message_iter_init", found.IterInit) &&
                         Find(library, "dbus_message_iter_get_arg_type", found.IterArgType) &&
                         Find(library, "dbus_message_iter_recurse", found.IterRecurse) &&
                         Find(library, "dbus_message_iter_get_basic", found.IterBasic);
        if (!all) {
            dlclose(library);
            return nullptr;
        }
        return &found;
    }();
    return calls;
}

// A private connection to the session bus, closed and released at the end of the scope.
class BusConnection {
  public:
    BusConnection(const DbusCalls& dbus, const char* address) : dbus_(dbus) {
        DBusError error;
        dbus_.ErrorInit(&error);
        connection_ = dbus_.OpenPrivate(address, &error);
        dbus_.ErrorFree(&error);
    }
    ~BusConnection() {
        if (!connection_) return;
        dbus_.Close(connection_);
        dbus_.UnrefConnection(connection_);
    }
    BusConnection(const BusConnection&) = delete;
    BusConnection& operator=(const BusConnection&) = delete;

    bool IsOpen() const { return connection_ != nullptr; }

    // Sends the call (released here) and waits for its answer until the deadline: the
    // answer, to be released by the caller, or null.
    DBusMessage* Ask(DBusMessage* call, std::chrono::steady_clock::time_point deadline) {
        if (!call) return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        DBusMessage* answer = nullptr;
        if (left.count() > 0) {
            DBusError error;
            dbus_.ErrorInit(&error);
            answer = dbus_.Ask(connection_, call, int(left.count()), &error);
            dbus_.ErrorFree(&error);
        }
        dbus_.UnrefMessage(call);
        return answer;
    }

  private:
    const DbusCalls& dbus_;
    DBusConnection* connection_ = nullptr;
};

// The boolean inside the variant an answer to Properties.Get holds; false for any other
// answer.
bool HoldsTrue(const DbusCalls& dbus, DBusMessage* answer) {
    DBusMessageIter top;
    if (!dbus.IterInit(answer, &top) || dbus.IterArgType(&top) != DBUS_TYPE_VARIANT) {
        return false;
    }
    DBusMessageIter inside;
    dbus.IterRecurse(&top, &inside);
    if (dbus.IterArgType(&inside) != DBUS_TYPE_BOOLEAN) return false;
    dbus_bool_t value = false;
    dbus.IterBasic(&inside, &value);
    return value;
}

// Asks the bus at address; false on any failure. May block past the deadline: libdbus waits
// for a bus's greeting without a time limit.
bool AskTheBus(const DbusCalls* dbus, const char* address,
               std::chrono::steady_clock::time_point deadline) {
    BusConnection bus(*dbus, address);
    if (!bus.IsOpen()) return false;

    // A bus takes no other call before its greeting.
    DBusMessage* welcome =
        bus.Ask(dbus->NewMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "Hello"),
                deadline);
    if (!welcome) return false;
    dbus->UnrefMessage(welcome);

    DBusMessage* question = dbus->NewMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                "org.freedesktop.DBus.Properties", "Get");
    if (!question) return false;
    // A screen reader starts the accessibility service; asking does not.
    dbus->SetAutoStart(question, false);
    const char* interface = "org.a11y.Status";
    const char* property = "ScreenReaderEnabled";
    if (!dbus->AppendArgs(question, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                          DBUS_TYPE_INVALID)) {
        dbus->UnrefMessage(question);
        return false;
    }
    DBusMessage* answer = bus.Ask(question, deadline);
    if (!answer) return false;
    const bool running = HoldsTrue(*dbus, answer);
    dbus->UnrefMessage(answer);
    return running;
}

// What the asking thread hands back; shared, as the thread may outlive the question.
struct Reply {
    std::mutex Lock;
    std::condition_variable Done;
    bool Answered = false;
    bool Running = false;
};

}  // namespace

bool ScreenReaderRunning() {
    // Without a session bus named in the environment there is no desktop to ask (and libdbus
    // would try to start one).
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) return false;
    const DbusCalls* dbus = Dbus();
    if (!dbus) return false;
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWithin;
    // A bus that accepts the connection and then says nothing (a stopped daemon) would hold
    // libdbus forever, whatever its time limit: the question is asked on a thread of its own,
    // and left to finish by itself when the bus keeps silent past the deadline.
    auto reply = std::make_shared<Reply>();
    std::thread([reply, dbus, where = std::string(address), deadline] {
        const bool running = AskTheBus(dbus, where.c_str(), deadline);
        std::lock_guard lock(reply->Lock);
        reply->Answered = true;
        reply->Running = running;
        reply->Done.notify_one();
    }).detach();
    std::unique_lock lock(reply->Lock);
    reply->Done.wait_until(lock, deadline + std::chrono::milliseconds(50),
                           [&reply] { return reply->Answered; });
    return reply->Answered && reply->Running;
}

}  // namespace tarrabel::platform
