#include "platform/cups/spool_ipp.h"

#include <cups/cups.h>

namespace spool {
namespace {

// The spooler never gets to ask for a password: libcups would read one from the terminal,
// and the game would wait for ever.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) {
  return nullptr;
}

// Asked by libcups whenever an answer is slow in coming: go on waiting while time is left.
int StillWaiting(http_t*, void* connection) {
  return static_cast<const Connection*>(connection)->TimeLeft() ? 1 : 0;
}

int MillisecondsLeft(std::chrono::steady_clock::time_point end) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

std::string QueueUri(const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  return uri;
}

ipp_t* Request(ipp_op_t operation, const std::string& queue) {
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               QueueUri(queue).c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  return request;
}

bool Succeeded(ipp_t* response) {
  return response && ippGetStatusCode(response) <= IPP_STATUS_OK_CONFLICTING;
}

}  // namespace

Connection::Connection(std::chrono::steady_clock::time_point end) : end_(end) {
  cupsSetPasswordCB2(NoPassword, nullptr);  // for this thread's use of libcups
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                       MillisecondsLeft(end_), nullptr);
  if (http_) httpSetTimeout(http_, 0.2, StillWaiting, this);
}

Connection::~Connection() {
  if (http_) httpClose(http_);
}

DefaultDestination DefaultOf(Connection& spooler) {
  if (!spooler.Open()) return {};
  if (const char* name = cupsGetDefault2(spooler.Http())) {
    if (auto queue = QueueName(name)) return {Found::kDestination, *queue};
    return {};
  }
  if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return {Found::kNone, {}};
  return {};
}

std::optional<DestinationState> StateOf(Connection& spooler, const std::string& queue) {
  if (!spooler.Open()) return std::nullopt;
  ipp_t* request = Request(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons",
                                        "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                sizeof kWanted / sizeof kWanted[0], nullptr, kWanted);
  ipp_t* response = cupsDoRequest(spooler.Http(), request, "/");
  std::optional<DestinationState> state;
  if (Succeeded(response)) {
    state.emplace();
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
      state->state = static_cast<PrinterState>(ippGetInteger(a, 0));
    if (ipp_attribute_t* a = ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
      for (int i = 0; i < ippGetCount(a); ++i)
        state->reasons.emplace_back(ippGetString(a, i, nullptr));
    }
    if (ipp_attribute_t* a =
            ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
      state->acceptingJobs = ippGetBoolean(a, 0) != 0;
  }
  ippDelete(response);
  return state;
}

bool Submit(Connection& spooler, const std::string& queue, const std::string& title,
            const std::string& text) {
  if (!spooler.Open()) return false;
  ipp_t* request = Request(IPP_OP_PRINT_JOB, queue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
               "text/plain");
  const std::string resource = "/printers/" + queue;
  bool accepted = false;
  if (cupsSendRequest(spooler.Http(), request, resource.c_str(),
                      ippLength(request) + text.size()) == HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(spooler.Http(), text.data(), text.size()) == HTTP_STATUS_CONTINUE) {
    ipp_t* response = cupsGetResponse(spooler.Http(), resource.c_str());
    accepted = Succeeded(response);
    ippDelete(response);
  }
  ippDelete(request);
  return accepted;
}

}  // namespace spool
