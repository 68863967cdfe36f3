/*
 * Sends a message with libcurl on a worker thread and brings the result back to the owner's
 * thread. Send starts the worker; Transfer checks the addresses, builds the message and blocks
 * until curl is done; the worker then queues the result with its completion for Poll to run.
 * _mutex guards the queue, while _sending and _abort are atomics shared by both threads. Without
 * settings no thread starts and the failure is queued directly, so completions run from Poll in
 * either case.
 */
#include "engine/platform/SmtpClient.h"

#include <ctime>
#include <memory>
#include <random>

#include <curl/curl.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

// An address that cannot carry anything but itself into the SMTP dialogue or a header.
bool IsSafeAddress(std::string_view address) {
    if (address.empty() || address.find('@') == std::string_view::npos) {
        return false;
    }
    for (char c : address) {
        auto u = static_cast<unsigned char>(c);
        // The test against ' ' covers CR, LF and tab as well as the space. '<' and '>' would upset
        // the brackets put around the address for the envelope, and ',' would split one entry of
        // the To header in two. Bytes from 0x80 up pass.
        if (u <= ' ' || u == 0x7f || c == '<' || c == '>' || c == ',' || c == ';' || c == '"') {
            return false;
        }
    }
    return true;
}

std::string Base64(std::string_view bytes) {
    static constexpr char ALPHABET[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += ALPHABET[(v >> 6) & 63];
        out += ALPHABET[v & 63];
    }
    // One or two bytes are left over: they fill the top of the 24-bit group, and '=' pads the
    // rest. "M" (0x4D) gives indexes 19 and 16, so "TQ=="; "Ma" gives "TWE=".
    if (i < bytes.size()) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += ALPHABET[(v >> 18) & 63];
        out += ALPHABET[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? ALPHABET[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Transfer has already checked that the address holds an '@', so the domain is what follows the
// first one. The 24 hex digits carry 96 random bits.
std::string MessageId(const std::string& from) {
    std::random_device device;
    std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
    static constexpr char HEX[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 24; ++i) {
        id += HEX[random() & 15];
    }
    std::string domain = from.substr(from.find('@') + 1);
    return "<" + id + "@" + domain + ">";
}

// Curl calls this repeatedly during a transfer. A non-zero return makes it stop with
// CURLE_ABORTED_BY_CALLBACK, which Transfer reports as cancelled.
int OnProgress(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

void InitCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

}  // namespace

SmtpClient::SmtpClient(std::optional<MailSettings> settings, std::string settingsError)
    : _settings(std::move(settings)), _settingsError(std::move(settingsError)) {
    if (_settingsError.empty()) {
        _settingsError = "no mail settings";
    }
    // Not thread-safe, so it happens here on the owner's thread, before any worker.
    InitCurlOnce();
}

SmtpClient::~SmtpClient() {
    // The worker uses this object's members, so it must end before they are destroyed. Completions
    // still queued are dropped without running.
    _abort = true;
    JoinWorker();
}

void SmtpClient::JoinWorker() {
    if (_worker.joinable()) {
        _worker.join();
    }
}

bool SmtpClient::Send(MailMessage message, Completion done) {
    if (_sending) {
        return false;
    }
    // An earlier worker may have finished but still be joinable, and assigning over a joinable
    // std::thread terminates the program. The wait is short, since clearing _sending was that
    // worker's last step.
    JoinWorker();
    if (!_settings) {
        MailResult result{false, false, "mail cannot be sent: " + _settingsError};
        Log::Error("Mail: " + result.error);
        std::lock_guard lock(_mutex);
        _finished.emplace_back(std::move(done), std::move(result));
        return true;
    }
    // Both flags are set before the thread starts. Resetting _abort later could wipe out a Cancel,
    // and setting _sending later could overwrite the false of a worker that had already finished.
    _abort = false;
    _sending = true;
    _worker = std::thread([this, message = std::move(message), done = std::move(done)]() mutable {
        MailResult result = Transfer(message);
        if (result.success) {
            Log::Info("Mail: sent to " + std::to_string(message.to.size()) + " recipient(s)");
        } else {
            Log::Error("Mail: sending failed: " + result.error);
        }
        {
            std::lock_guard lock(_mutex);
            _finished.emplace_back(std::move(done), std::move(result));
        }
        // Cleared last, so once IsSending is false the result is already in the queue.
        _sending = false;
    });
    return true;
}

int SmtpClient::Poll() {
    std::vector<std::pair<Completion, MailResult>> finished;
    {
        std::lock_guard lock(_mutex);
        // Taken out under the lock but run without it, so a completion may call Send, which can
        // lock _mutex itself. Results queued meanwhile wait for the next Poll.
        finished.swap(_finished);
    }
    for (auto& [done, result] : finished) {
        if (done) {
            done(result);
        }
    }
    return static_cast<int>(finished.size());
}

MailResult SmtpClient::Transfer(const MailMessage& message) {
    const MailSettings& settings = *_settings;
    if (message.to.empty()) {
        return {false, false, "the message has no recipient"};
    }
    if (!IsSafeAddress(settings.from)) {
        return {false, false, "the sender address is not valid"};
    }
    for (const std::string& to : message.to) {
        if (!IsSafeAddress(to)) {
            // The encoding turns line breaks in the rejected address into spaces, which keeps the
            // log entry on one line.
            return {false, false,
                    "the recipient address \"" + EncodeHeaderText(to) + "\" is not valid"};
        }
    }

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        return {false, false, "the mail transfer cannot be set up"};
    }
    CURL* c = curl.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool ipv6 = settings.host.find(':') != std::string::npos;
    std::string url = "smtp://" + (ipv6 ? "[" + settings.host + "]" : settings.host) + ":" +
                      std::to_string(settings.port);
    Log::Info("Mail: sending to " + std::to_string(message.to.size()) + " recipient(s) through " +
              url);

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    // Curl may otherwise use signals for timeouts, which are process-wide and don't suit a worker
    // thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(_timeout.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(_timeout.count()));
    // Progress reports are off by default; without this line OnProgress would not be called and
    // _abort would have no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &_abort);
    if (!settings.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, settings.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, settings.password.c_str());
    }
    std::string mailFrom = "<" + settings.from + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.c_str());

    // Curl doesn't copy this list or the header list, so both must outlive curl_easy_perform.
    std::unique_ptr<curl_slist, CurlDeleter> recipients;
    std::string toHeader = "To: ";
    for (std::size_t i = 0; i < message.to.size(); ++i) {
        std::string rcpt = "<" + message.to[i] + ">";
        // Append returns the head of the list, the same pointer once the list has an entry.
        // Releasing first keeps reset from freeing the list it is about to hold.
        recipients.reset(curl_slist_append(recipients.release(), rcpt.c_str()));
        toHeader += (i > 0 ? ", " : "") + message.to[i];
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

    std::unique_ptr<curl_slist, CurlDeleter> headers;
    for (const std::string& line :
         {"From: " + settings.from, toHeader, "Subject: " + EncodeHeaderText(message.subject),
          "Date: " + FormatDate(std::chrono::system_clock::now()),
          "Message-ID: " + MessageId(settings.from)}) {
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(c));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data(text, message.body.data(), message.body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");
    if (!message.jpeg.empty()) {
        curl_mimepart* picture = curl_mime_addpart(mime.get());
        curl_mime_data(picture, reinterpret_cast<const char*>(message.jpeg.data()),
                       message.jpeg.size());
        curl_mime_filename(picture, message.attachmentName.c_str());
        curl_mime_type(picture, "image/jpeg");
        curl_mime_encoder(picture, "base64");
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) {
        return {true, false, {}};
    }
    if (rc == CURLE_ABORTED_BY_CALLBACK) {
        return {false, true, "the sending was cancelled"};
    }
    std::string error = curl_easy_strerror(rc);
    if (errorBuffer[0] != '\0') {
        error += " (" + std::string(errorBuffer) + ")";
    }
    return {false, false, error};
}

std::string SmtpClient::EncodeHeaderText(std::string_view text) {
    std::string clean;
    bool ascii = true;
    for (char ch : text) {
        if (ch == '\r' || ch == '\n') {
            ch = ' ';
        }
        ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
        clean += ch;
    }
    if (ascii) {
        return clean;
    }
    // Encoded words stay within 75 characters (45 bytes before base64) and never split a character.
    std::string out;
    std::size_t start = 0;
    while (start < clean.size()) {
        // If the cut would fall inside a character, it moves back past the UTF-8 continuation
        // bytes (10xxxxxx). With 44 ASCII letters before a two-byte "é", `end` starts at 45, on
        // the second byte, and steps back to 44; the next word begins with the whole "é". A full
        // 45 bytes make 60 base64 characters plus 12 of framing, 72 in all.
        std::size_t end = std::min(clean.size(), start + 45);
        while (end < clean.size() && end > start &&
               (static_cast<unsigned char>(clean[end]) & 0xC0) == 0x80) {
            --end;
        }
        // Readers drop the space between two neighbouring encoded words, so it doesn't show up in
        // the subject.
        if (!out.empty()) {
            out += ' ';
        }
        out += "=?UTF-8?B?" + Base64(std::string_view(clean).substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

std::string SmtpClient::FormatDate(std::chrono::system_clock::time_point time) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    // Transfer calls this on the worker thread, so the time goes into a local tm and not into
    // gmtime's shared one. The name tables above keep the English names mail needs, whatever the
    // locale.
    gmtime_r(&seconds, &utc);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d +0000", DAYS[utc.tm_wday],
                  utc.tm_mday, MONTHS[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return buffer;
}

}  // namespace engine
