// The print server's queues, reached through CUPS. A request may wait for the server only so
// long: the connection has a short time-out, so a machine without a print server answers at
// once with no queue, and every wait for an answer lets the windows run and gives up after a
// few seconds, so a server that accepts and never answers cannot freeze the window. A job
// whose whole document has reached the server is awaited longer: the server may print it
// whether or not its answer comes.
#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/printer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int CONNECT_TIMEOUT_MS = 500;
// How often a wait for the server lets the windows run; how long the list of queues, or one
// whole print, may wait for it; and how long a job's answer is awaited once its document is
// out.
constexpr double PUMP_SECONDS = 0.1;
constexpr auto SERVER_PATIENCE = std::chrono::seconds(5);
constexpr auto CONFIRMATION_PATIENCE = std::chrono::seconds(20);
constexpr const char* NO_ANSWER = "le serveur d'impression ne répond pas";
// The library reports a refused connection as a host that is down, which the user cannot act
// on.
constexpr const char* UNREACHABLE = "le serveur d'impression est injoignable";

// One connection to the server with one patience, which bounds every wait for its answers. It
// runs only while a request waits: a print spends it from OK on, but not while its pages are
// drawn.
class Session {
  public:
    Session()
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             CONNECT_TIMEOUT_MS, nullptr)) {
        if (http_) httpSetTimeout(http_, PUMP_SECONDS, keep_waiting, this);
    }
    ~Session() {
        if (http_) httpClose(http_);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    http_t* http() const { return http_; }
    // Whether a request went unanswered: the server may still read it later.
    bool timed_out() const { return timed_out_; }
    // Whether a document went out whole and the answer to it never came.
    bool unconfirmed() const { return timed_out_ && document_out_; }
    // The reason of the last failure: the server's own, or that it could not be reached or
    // did not answer in time.
    std::string reason() const {
        if (!http_) return UNREACHABLE;
        return timed_out_ ? NO_ANSWER : cupsLastErrorString();
    }

    // Runs a request (one call of the print library, which may make several) on what is left
    // of the patience; one that carries a document is awaited longer once that is out whole.
    template <class Request>
    auto ask(Request request, bool carries_document = false) {
        deadline_ = Clock::now() + patience_;
        carries_document_ = carries_document;
        auto answer = request();
        carries_document_ = false;
        patience_ = std::max(Clock::duration::zero(), deadline_ - Clock::now());
        return answer;
    }

  private:
    static int keep_waiting(http_t* http, void* session) {
        auto& s = *static_cast<Session*>(session);
        application().process_messages();
        // The connection waits for the server's status once the request is out whole.
        if (s.carries_document_ && !s.document_out_ && httpGetState(http) == HTTP_STATE_POST_SEND) {
            s.document_out_ = true;
            s.deadline_ = std::max(s.deadline_, Clock::now() + CONFIRMATION_PATIENCE);
        }
        if (Clock::now() < s.deadline_) return 1;
        s.timed_out_ = true;
        return 0;
    }

    http_t* http_;
    Clock::duration patience_ = SERVER_PATIENCE;
    Clock::time_point deadline_;
    bool carries_document_ = false;
    bool document_out_ = false;
    bool timed_out_ = false;
};

// The server's queues, each with the options the user saved for it (lpoptions) over the
// queue's own defaults. (Asking for one queue by name falls back on a connection of the
// library's own, which waits a minute.)
class Destinations {
  public:
    explicit Destinations(Session& session)
        : count_(session.http()
                     ? session.ask([&] { return cupsGetDests2(session.http(), &dests_); })
                     : 0) {}
    ~Destinations() { cupsFreeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    int count() const { return count_; }
    const cups_dest_t& operator[](int i) const { return dests_[i]; }
    const cups_dest_t* find(const std::string& queue) const {
        return cupsGetDest(queue.c_str(), nullptr, count_, dests_);
    }

  private:
    cups_dest_t* dests_ = nullptr;
    int count_;
};

// The sizes of the print library's media, in hundredths of a millimetre.
constexpr int LETTER_WIDTH = 21590;
constexpr int LETTER_LENGTH = 27940;

// A media name of any of the forms the print server knows ("na_letter_8.5x11in", "Letter"),
// or the first of a list of them.
bool is_letter(const char* media) {
    const std::string first = std::string(media).substr(0, std::string(media).find(','));
    pwg_media_t* size = pwgMediaForPWG(first.c_str());
    if (!size) size = pwgMediaForLegacy(first.c_str());
    if (!size) size = pwgMediaForPPD(first.c_str());
    return size && size->width == LETTER_WIDTH && size->length == LETTER_LENGTH;
}

}  // namespace

std::vector<std::string> print_queues() {
    std::vector<std::string> queues;
    Session session;
    const Destinations dests(session);
    for (int i = 0; i < dests.count(); ++i) {
        if (dests[i].instance) continue;
        if (dests[i].is_default)
            queues.insert(queues.begin(), dests[i].name);
        else
            queues.push_back(dests[i].name);
    }
    return queues;
}

struct QueueSession::State {
    explicit State(const std::string& name) : queue(name), dests(session) {}
    std::string queue;
    Session session;
    Destinations dests;
};

QueueSession::QueueSession(const std::string& queue) : state_(std::make_unique<State>(queue)) {}

QueueSession::~QueueSession() = default;

Paper QueueSession::paper() const {
    const cups_dest_t* dest = state_->dests.find(state_->queue);
    const char* media = dest ? cupsGetOption("media", dest->num_options, dest->options) : nullptr;
    return media && is_letter(media) ? Paper::letter : Paper::a4;
}

JobEnd QueueSession::send(const std::string& pdf_file, const std::string& title,
                          std::string& reason) {
    Session& session = state_->session;
    // A server that let a request go unanswered is sent nothing more: it would read it once it
    // runs again, with nobody left to finish or cancel it.
    if (!session.http() || session.timed_out()) {
        reason = session.reason();
        return JobEnd::failed;
    }
    const std::string& queue = state_->queue;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.c_str());
    // One request carries the job and its document, so the server makes a job only from a
    // document that came whole. (The library's own job calls look the queue up on a
    // connection of their own.)
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_AUTO);
    // As lp does: the options saved for the queue go with the job.
    if (const cups_dest_t* dest = state_->dests.find(queue)) {
        cupsEncodeOptions2(request, dest->num_options, dest->options, IPP_TAG_OPERATION);
        cupsEncodeOptions2(request, dest->num_options, dest->options, IPP_TAG_JOB);
    }
    const std::string resource = "/printers/" + queue;
    ipp_t* response = session.ask(
        [&] {
            return cupsDoFileRequest(session.http(), request, resource.c_str(), pdf_file.c_str());
        },
        true);
    ipp_attribute_t* id =
        response ? ippFindAttribute(response, "job-id", IPP_TAG_INTEGER) : nullptr;
    const bool sent =
        cupsLastError() <= IPP_STATUS_OK_CONFLICTING && id && ippGetInteger(id, 0) > 0;
    ippDelete(response);
    if (sent) return JobEnd::done;
    if (session.unconfirmed()) return JobEnd::unconfirmed;
    reason = session.reason();
    return JobEnd::failed;
}
