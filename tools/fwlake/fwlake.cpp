// fwlake: the lake maker's tool. It reads lake files with the game's own code, so what it
// says and draws is what the game will do with them.
//
//   fwlake check FILE.map...                            the problems of each lake, in words
//   fwlake preview [--seed N] [--data DIR] FILE.map OUT.png   the whole lake, and its depths
//   fwlake install MAP.TRN OUTDIR FILE.map...           the build's check and copy of the lakes
//
// Exit codes: 0 all is well, 1 warnings only, 2 errors (and a wrong command line).
#include <algorithm>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fwlake/findings.h"
#include "tools/fwlake/game_data.h"
#include "tools/fwlake/install.h"
#include "tools/fwlake/lake_check.h"
#include "tools/fwlake/lake_preview.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitProblem = 2;

constexpr const char* kUsage =
    "usage: fwlake check FILE.map...\n"
    "       fwlake preview [--seed N] [--data DIR] FILE.map OUT.png\n"
    "       fwlake install MAP.TRN OUTDIR FILE.map...\n";

int Usage(std::string_view fault) {
  std::cerr << "fwlake: " << fault << "\n" << kUsage;
  return kExitProblem;
}

int Check(const std::vector<std::string>& lakes) {
  if (lakes.empty()) return Usage("check needs at least one lake file");
  int code = 0;
  for (const std::string& lake : lakes) {
    const fwlake::Findings findings = fwlake::CheckLakeFile(lake);
    fwlake::WriteFindings(std::cout, lake, findings);
    code = std::max(code, fwlake::ExitCodeOf(findings));
  }
  return code;
}

bool ParseSeed(std::string_view text, std::uint32_t* seed) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *seed);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

int NoGameData(const fs::path& lake) {
  std::cerr << "fwlake: cannot find the game's tiles (fwmap.pic) and translate table "
               "(map.trn); looked in:\n";
  for (const fs::path& dir : fwlake::GameDataCandidates(lake))
    std::cerr << "  " << dir.string() << "\n";
  std::cerr << "Name the directory that holds them with --data DIR.\n";
  return kExitProblem;
}

int Preview(const std::vector<std::string>& args) {
  fwlake::PreviewRequest request;
  std::optional<fs::path> dataDir;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--seed") {
      if (!hasValue || !ParseSeed(args[++i], &request.seed))
        return Usage("--seed needs a whole number 0..4294967295");
    } else if (args[i] == "--data") {
      if (!hasValue) return Usage("--data needs a directory");
      dataDir = args[++i];
    } else if (args[i].starts_with("--")) {
      return Usage("unknown option " + args[i]);
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) return Usage("preview needs a lake file and the picture to write");
  request.lake = files[0];
  request.out = files[1];
  request.depthsOut = fwlake::DepthsPictureFor(request.out);
  if (!dataDir) dataDir = fwlake::FindGameData(request.lake);
  if (!dataDir || !fwlake::HoldsGameData(*dataDir)) return NoGameData(request.lake);
  request.dataDir = *dataDir;
  std::string error;
  if (!fwlake::WritePreview(request, &error)) {
    std::cerr << "fwlake: " << error << "\n";
    return kExitProblem;
  }
  std::cout << request.out.string() << ": the lake, with its start and its weigh-in flag\n"
            << request.depthsOut.string() << ": its depths, as the contour map colours them\n";
  return 0;
}

int Install(const std::vector<std::string>& args) {
  if (args.size() < 3) return Usage("install needs the translate table, a directory and lakes");
  return fwlake::InstallLakes(args[0], args[1], {args.begin() + 2, args.end()}, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then fails the picture's write, which leaves the old picture, instead
  // of killing the program half way through it.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.empty()) return Usage("say what to do");
  const std::string& command = words.front();
  const std::vector<std::string> args(words.begin() + 1, words.end());
  if (command == "--help" || command == "-h") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "check") return Check(args);
  if (command == "preview") return Preview(args);
  if (command == "install") return Install(args);
  return Usage("unknown command " + command);
}
