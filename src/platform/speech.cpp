// The game's voice over speech-dispatcher's client library, opened with dlopen so that the
// game neither links it nor needs it installed. The game's thread only queues sentences; a
// thread of the voice's own hands them over, over one connection in the library's threaded
// mode, whose reading thread calls back when a sentence has been spoken to its end or
// cancelled: that is how the table knows when the messages it handed over have been heard.
// A service that goes away is noticed when a sentence cannot be handed over; the connection
// is then closed and opened again, at most once a second, at a later sentence.
#include "platform/speech.h"

#include <dlfcn.h>
#include <libspeechd.h>
#include <signal.h>
#include <sys/socket.h>
#include <time.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace tarrabel::platform {

namespace {

constexpr const char* kLibraryName = "libspeechd.so.2";
// Names another file to load instead of the library; a path that does not exist plays a
// machine without it.
constexpr const char* kLibraryVariable = "TARRABEL_SPEECHD_LIBRARY";
constexpr const char* kClientName = "tarrabel";
// A service that is missing costs one connection attempt a second, not one a frame.
constexpr std::chrono::milliseconds kReconnectPause{1000};

// The functions of the client library the voice uses.
struct SpeechdCalls {
    void* Library = nullptr;
    decltype(&spd_open2) Open = nullptr;
    decltype(&spd_close) Close = nullptr;
    decltype(&spd_say) Say = nullptr;
    decltype(&spd_cancel) Cancel = nullptr;
    decltype(&spd_set_data_mode) SetDataMode = nullptr;
    decltype(&spd_set_notification_on) NotificationOn = nullptr;
    decltype(&spd_set_language) SetLanguage = nullptr;
    decltype(&spd_get_client_id) ClientId = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// A message from a library on one line, without trailing blanks.
std::string OneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

bool LoadCalls(SpeechdCalls& calls, std::string* whyNot) {
    const char* chosen = std::getenv(kLibraryVariable);
    const std::string name = chosen && *chosen ? chosen : kLibraryName;
    calls.Library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!calls.Library) {
        std::string error = OneLine(dlerror());
        // dlerror names the file first; the reason names it once.
        if (error.rfind(name + ": ", 0) == 0) error.erase(0, name.size() + 2);
        if (whyNot) *whyNot = name + " cannot be loaded: " + error;
        return false;
    }
    const bool found = Find(calls.Library, "spd_open2", calls.Open) &&
                       Find(calls.Library, "spd_close", calls.Close) &&
                       Find(calls.Library, "spd_say", calls.Say) &&
                       Find(calls.Library, "spd_cancel", calls.Cancel) &&
                       Find(calls.Library, "spd_set_data_mode", calls.SetDataMode) &&
                       Find(calls.Library, "spd_set_notification_on", calls.NotificationOn) &&
                       Find(calls.Library, "spd_set_language", calls.SetLanguage) &&
                       Find(calls.Library, "spd_get_client_id", calls.ClientId);
    if (!found) {
        if (whyNot) *whyNot = name + " cannot be loaded: " + OneLine(dlerror());
        dlclose(calls.Library);
        calls.Library = nullptr;
        return false;
    }
    return true;
}

// Writing to the socket of a service that has died raises SIGPIPE, which would end the
// game. While one of these lives, the calling thread holds SIGPIPE back, and a SIGPIPE that
// the library's writes raised meanwhile is taken off before the thread lets signals in again.
// (The library's reading thread, started under one of these, holds it back for good.)
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigset_t pipeOnly;
        sigemptyset(&pipeOnly);
        sigaddset(&pipeOnly, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipeOnly, &before_);
    }
    ~PipeSignalHeld() {
        if (!wasPending_) {
            sigset_t pipeOnly;
            sigemptyset(&pipeOnly);
            sigaddset(&pipeOnly, SIGPIPE);
            const timespec noWait{0, 0};
            while (sigtimedwait(&pipeOnly, nullptr, &noWait) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;

  private:
    sigset_t before_;
    bool wasPending_ = false;
};

// The bytes of a sentence as valid UTF-8: what is not becomes U+FFFD, and control
// characters become spaces (the service reads its data by lines).
std::string CleanUtf8(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        size_t length = 0;
        char32_t lowest = 0;
        if (lead < 0x80) {
            clean.push_back(lead < 0x20 || lead == 0x7f ? ' ' : char(lead));
            ++at;
            continue;
        }
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2, lowest = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3, lowest = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4, lowest = 0x10000;
        }
        bool valid = length > 0 && at + length <= text.size();
        char32_t code = valid ? lead & (0x7f >> length) : 0;
        for (size_t i = 1; valid && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            valid = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3f);
        }
        valid = valid && code >= lowest && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
        if (valid) {
            clean.append(text.substr(at, length));
            at += length;
        } else {
            clean.append("\xef\xbf\xbd");
            ++at;
        }
    }
    return clean;
}

// A language code as the service takes it ("en", "pt-BR"), or empty.
std::string CleanLanguage(std::string_view code) {
    if (code.empty() || code.size() > 16) return {};
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c)) && c != '-' && c != '_') return {};
    }
    return std::string(code);
}

class SpeechDispatcher;

// The library calls back with the message and the client (the connection) it belongs to,
// on its own thread. The voices open now, by client, and everything a voice shares between
// the game's thread, its own thread and the library's sit under this one lock.
std::mutex gVoicesLock;
std::map<size_t, SpeechDispatcher*>& VoicesByClient() {
    static std::map<size_t, SpeechDispatcher*> voices;
    return voices;
}

void OnSentenceOver(size_t messageId, size_t clientId, SPDNotificationType state);

// What the game asks of the voice, in order, for the voice's own thread to carry out.
struct Request {
    enum class Kind : uint8_t { Say, Cancel, Language };
    Kind What = Kind::Say;
    SpeechPriority Priority = SpeechPriority::Message;
    std::string Text;    // the sentence, or the language
    uint64_t Round = 0;  // the Cancel the sentence came after
};

// The calls to the service run on a thread of the voice's own: a service that is slow to
// answer (speech-dispatcher can hold a client until its voice has finished a sentence)
// never holds the game's frame up. The game's thread only queues requests.
class SpeechDispatcher final : public Speech {
  public:
    SpeechDispatcher(const SpeechdCalls& calls, std::string language)
        : calls_(calls), language_(std::move(language)) {}

    ~SpeechDispatcher() override {
        {
            std::lock_guard lock(gVoicesLock);
            stopping_ = true;
            // A call the service leaves unanswered ends when its socket does.
            if (socketInCall_ >= 0) shutdown(socketInCall_, SHUT_RDWR);
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
        Disconnect();
        dlclose(calls_.Library);
    }

    // Opens the connection on the caller's thread and starts the voice's own; spawn lets
    // the library start the user's service where none runs yet.
    bool Start(bool spawn, std::string* whyNot) {
        if (!Connect(spawn, whyNot)) return false;
        worker_ = std::thread([this] { Work(); });
        return true;
    }

    void Say(std::string_view utf8, SpeechPriority priority) override {
        if (utf8.empty()) return;
        {
            std::lock_guard lock(gVoicesLock);
            if (priority == SpeechPriority::Text) {
                // A Text sentence not handed over yet would be replaced at once anyway.
                std::erase_if(requests_, [](const Request& request) {
                    return request.What == Request::Kind::Say &&
                           request.Priority == SpeechPriority::Text;
                });
            }
            if (requests_.size() >= kMostRequestsQueued) return;
            requests_.push_back({Request::Kind::Say, priority, std::string(utf8), round_});
            if (priority == SpeechPriority::Message) ++messagesQueued_;
        }
        wake_.notify_one();
    }

    void Cancel() override {
        {
            std::lock_guard lock(gVoicesLock);
            std::erase_if(requests_, [](const Request& request) {
                return request.What == Request::Kind::Say;
            });
            messagesQueued_ = 0;
            pendingMessages_.clear();
            // A sentence being handed over right now belongs to the round cancelled.
            ++round_;
            requests_.push_back({Request::Kind::Cancel, {}, {}, round_});
        }
        wake_.notify_one();
    }

    int32_t MessagesPending() const override {
        std::lock_guard lock(gVoicesLock);
        return int32_t(messagesQueued_ + pendingMessages_.size());
    }

    void SetLanguage(std::string_view code) override {
        std::string language = CleanLanguage(code);
        if (language.empty()) return;
        {
            std::lock_guard lock(gVoicesLock);
            requests_.push_back({Request::Kind::Language, {}, std::move(language), round_});
        }
        wake_.notify_one();
    }

    // A sentence of this connection spoken to its end or cancelled; called under gVoicesLock.
    void SentenceOver(size_t messageId) {
        if (pendingMessages_.erase(messageId) > 0) return;
        // The library's thread may report a sentence over before the call that handed it
        // over has returned its number; older numbers are Text sentences and cancelled ones.
        // Only the sentence being handed over can be ahead, so the set stays tiny.
        if (messageId > lastHandedOver_ && overBeforeHandedOver_.size() < 16) {
            overBeforeHandedOver_.insert(messageId);
        }
    }

  private:
    // Far more than the table ever says at once; past it the service has stopped answering.
    static constexpr size_t kMostRequestsQueued = 256;

    // The voice's own thread: carries out the requests in order until the voice closes.
    void Work() {
        std::unique_lock lock(gVoicesLock);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
            if (stopping_) return;
            Request request = std::move(requests_.front());
            requests_.pop_front();
            lock.unlock();
            switch (request.What) {
                case Request::Kind::Say:
                    HandOver(request);
                    break;
                case Request::Kind::Cancel:
                    if (connection_ && Call([this] { return calls_.Cancel(connection_); }) < 0) {
                        Disconnect();
                    }
                    break;
                case Request::Kind::Language:
                    language_ = std::move(request.Text);
                    if (connection_) {
                        Call([this] { return calls_.SetLanguage(connection_, language_.c_str()); });
                    }
                    break;
            }
            lock.lock();
        }
    }

    // One call into the library on the voice's thread, which the closing of the voice can
    // cut short.
    template <typename LibraryCall>
    int Call(LibraryCall call) {
        {
            std::lock_guard lock(gVoicesLock);
            if (stopping_) return -1;
            socketInCall_ = connection_->socket;
        }
        int result;
        {
            PipeSignalHeld held;
            result = call();
        }
        std::lock_guard lock(gVoicesLock);
        socketInCall_ = -1;
        return result;
    }

    void HandOver(const Request& request) {
        const std::string text = CleanUtf8(request.Text);
        const SPDPriority level =
            request.Priority == SpeechPriority::Message ? SPD_MESSAGE : SPD_TEXT;
        auto say = [&] { return calls_.Say(connection_, level, text.c_str()); };
        int messageId = -1;
        if (connection_ || Reconnect()) {
            messageId = Call(say);
            if (messageId < 0) {
                // The service has gone (or broke the connection): what it held is lost.
                Disconnect();
                if (Reconnect()) messageId = Call(say);
                if (messageId < 0) Disconnect();
            }
        }
        const bool message = request.Priority == SpeechPriority::Message;
        std::lock_guard lock(gVoicesLock);
        // Cancel set the count of queued messages to zero.
        if (message && request.Round == round_) --messagesQueued_;
        if (messageId < 0) return;
        const size_t id = size_t(messageId);
        lastHandedOver_ = std::max(lastHandedOver_, id);
        std::erase_if(overBeforeHandedOver_,
                      [this](size_t over) { return over < lastHandedOver_; });
        if (overBeforeHandedOver_.erase(id) == 0 && message && request.Round == round_) {
            pendingMessages_.insert(id);
        }
    }

    bool Connect(bool spawn, std::string* whyNot) {
        lastAttempt_ = std::chrono::steady_clock::now();
        PipeSignalHeld held;
        char* error = nullptr;
        // A null address is SPEECHD_ADDRESS, else the user's own socket.
        SPDConnection* connection =
            calls_.Open(kClientName, "main", nullptr, SPD_MODE_THREADED, nullptr, spawn, &error);
        if (!connection) {
            if (whyNot) {
                *whyNot = "speech-dispatcher cannot be reached: " +
                          OneLine(error ? error : "no reason given");
            }
            std::free(error);
            return false;
        }
        std::free(error);
        connection->callback_end = OnSentenceOver;
        connection->callback_cancel = OnSentenceOver;
        const int clientId = calls_.ClientId(connection);
        // Without the notifications the table would wait for sentences forever.
        if (clientId < 0 || calls_.SetDataMode(connection, SPD_DATA_TEXT) != 0 ||
            calls_.NotificationOn(connection, SPD_END) != 0 ||
            calls_.NotificationOn(connection, SPD_CANCEL) != 0) {
            if (whyNot) {
                *whyNot =
                    "speech-dispatcher cannot be reached: it refuses to report the end "
                    "of sentences";
            }
            calls_.Close(connection);
            return false;
        }
        // UTF-8 reaches the voice as such only once a language is set.
        calls_.SetLanguage(connection, language_.c_str());
        connection_ = connection;
        clientId_ = size_t(clientId);
        std::lock_guard lock(gVoicesLock);
        VoicesByClient()[clientId_] = this;
        return true;
    }

    bool Reconnect() {
        if (std::chrono::steady_clock::now() - lastAttempt_ < kReconnectPause) return false;
        {
            std::lock_guard lock(gVoicesLock);
            if (stopping_) return false;
        }
        return Connect(false, nullptr);
    }

    void Disconnect() {
        if (!connection_) return;
        {
            std::lock_guard lock(gVoicesLock);
            VoicesByClient().erase(clientId_);
            pendingMessages_.clear();
            overBeforeHandedOver_.clear();
            // The next connection numbers its messages anew.
            lastHandedOver_ = 0;
        }
        PipeSignalHeld held;
        calls_.Close(connection_);
        connection_ = nullptr;
    }

    SpeechdCalls calls_;
    // The voice's thread's own (the caller's until it starts).
    std::string language_;
    SPDConnection* connection_ = nullptr;
    size_t clientId_ = 0;
    std::chrono::steady_clock::time_point lastAttempt_{};
    std::thread worker_;

    // Under gVoicesLock: the requests not carried out yet and the Message sentences among
    // them; the Message sentences handed over and not yet over, the highest message number
    // handed over, and sentences reported over before their number came back; the count
    // of Cancel requests; the socket of the call in progress; whether the voice closes.
    std::condition_variable wake_;
    std::deque<Request> requests_;
    size_t messagesQueued_ = 0;
    std::set<size_t> pendingMessages_;
    size_t lastHandedOver_ = 0;
    std::set<size_t> overBeforeHandedOver_;
    uint64_t round_ = 0;
    int socketInCall_ = -1;
    bool stopping_ = false;
};

void OnSentenceOver(size_t messageId, size_t clientId, SPDNotificationType /*state*/) {
    std::lock_guard lock(gVoicesLock);
    const auto found = VoicesByClient().find(clientId);
    if (found != VoicesByClient().end()) found->second->SentenceOver(messageId);
}

}  // namespace

std::string LanguageOfLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // The first one set decides; "C" and "POSIX" name no language.
        if (std::isalpha(static_cast<unsigned char>(value[0])) &&
            std::isalpha(static_cast<unsigned char>(value[1])) &&
            !std::isalpha(static_cast<unsigned char>(value[2]))) {
            return {char(std::tolower(static_cast<unsigned char>(value[0]))),
                    char(std::tolower(static_cast<unsigned char>(value[1])))};
        }
        break;
    }
    return "en";
}

std::unique_ptr<Speech> OpenSpeechDispatcher(std::string* whyNot) {
    SpeechdCalls calls;
    if (!LoadCalls(calls, whyNot)) return nullptr;
    auto voice = std::make_unique<SpeechDispatcher>(calls, LanguageOfLocale());
    // The user's own service may be started; one the environment names is the caller's.
    const char* address = std::getenv("SPEECHD_ADDRESS");
    const bool spawn = !address || !*address;
    if (!voice->Start(spawn, whyNot)) return nullptr;
    return voice;
}

}  // namespace tarrabel::platform
