// The session's parts common to recording and replay: the one session, the screen checks
// and the digest of the last state.
#include "platform/record/answers.h"

#include "platform/graphics.h"
#include "platform/record/digest.h"

namespace record {
namespace {

std::unique_ptr<Session>& Installed() {
  static std::unique_ptr<Session> session;
  return session;
}

}  // namespace

Session* Current() {
  return Installed().get();
}

void Install(std::unique_ptr<Session> session) {
  Installed() = std::move(session);
}

void Uninstall() {
  Installed().reset();
}

std::optional<std::uint64_t> Session::NewScreen() {
  const std::uint8_t* page = machine_.shownPage ? machine_.shownPage() : nullptr;
  const std::uint64_t revision = machine_.pagesRevision ? machine_.pagesRevision() : 0;
  if (page == page_ && revision == revision_) return std::nullopt;
  page_ = page;
  revision_ = revision;
  const std::uint64_t screen = page ? DigestOf(page, gfx::kWidth * gfx::kHeight) : 0;
  if (screen == screen_) return std::nullopt;
  screen_ = screen;
  return screen;
}

void Session::NoteWritten(const Call& call) {
  Digest d;
  d.AddNumber(written_);
  d.Add(call.ask == Ask::kPrint ? std::string_view("(printer)") : std::string_view(call.name));
  d.AddNumber(call.size);
  d.AddNumber(call.digest);
  written_ = d.Value();
}

std::uint64_t Session::FinalDigest() const {
  Digest d;
  d.AddNumber(written_);
  d.AddNumber(screen_);
  return d.Value();
}

}  // namespace record
