// mkran [--glossary] [--show] SOURCE OUTPUT
//
// Builds one help topic file from its readable source: one 648-byte record per page. Refuses
// (exit status 1, OUTPUT not written) a source with a page that is empty, too long for its
// record, or too long for the help window. With --glossary every page must be one entry that
// opens with its term and a colon within the first 30 characters, where the glossary search
// looks.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "page_layout.h"
#include "topic_record.h"
#include "topic_source.h"

namespace {

struct Options {
  bool glossary = false;
  bool show = false;  // print each page as the help window breaks it into lines
  std::string source;
  std::string output;
};

bool ParseArgs(int argc, char** argv, Options& options) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--glossary") {
      options.glossary = true;
    } else if (arg == "--show") {
      options.show = true;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) return false;
  options.source = files[0];
  options.output = files[1];
  return true;
}

std::vector<std::string> CheckPage(const mkran::SourcePage& page, bool glossary,
                                   mkran::Record& record) {
  if (page.paragraphs.empty()) return {"the page is empty"};
  std::vector<std::string> problems;
  if (glossary) {
    // The search shows a whole page, and the help window runs its paragraphs together.
    if (page.paragraphs.size() > 1) {
      problems.push_back(
          "a glossary page holds one entry, so that a search hit shows it alone;"
          " this one holds " +
          std::to_string(page.paragraphs.size()));
    }
    for (const auto& entry : page.paragraphs) {
      if (auto problem = mkran::GlossaryEntryProblem(entry); !problem.empty())
        problems.push_back(problem);
    }
  }
  const mkran::PackResult packed = mkran::PackPage(page);
  if (!packed.error.empty()) {
    problems.push_back(packed.error);
    return problems;
  }
  record = mkran::EncodeRecord(packed.lines);
  // Checked as the game will read it back from the file.
  if (auto misfit = mkran::CheckPageFits(mkran::DecodeRecord(record)); !misfit.empty()) {
    problems.push_back(misfit);
  }
  return problems;
}

void ShowPages(const std::vector<mkran::Record>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const auto layout = mkran::LayOutPage(mkran::DecodeRecord(records[i]));
    std::cout << "page " << i + 1 << ", " << layout.screenLines.size() << " lines\n";
    for (const auto& line : layout.screenLines) std::cout << "  |" << line << "\n";
  }
}

bool WriteRecords(const std::string& path, const std::vector<mkran::Record>& records) {
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    for (const auto& record : records) {
      out.write(reinterpret_cast<const char*>(record.data()), record.size());
    }
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseArgs(argc, argv, options)) {
    std::cerr << "usage: mkran [--glossary] [--show] SOURCE OUTPUT\n";
    return 2;
  }
  std::ifstream in(options.source, std::ios::binary);
  if (!in) {
    std::cerr << "mkran: cannot read " << options.source << "\n";
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  const mkran::ParsedSource parsed = mkran::ParseSource(text.str());
  bool failed = false;
  for (const auto& error : parsed.errors) {
    std::cerr << options.source << ":" << error.line << ": " << error.message << "\n";
    failed = true;
  }
  std::vector<mkran::Record> records(parsed.pages.size());
  for (std::size_t i = 0; i < parsed.pages.size(); ++i) {
    for (const auto& problem : CheckPage(parsed.pages[i], options.glossary, records[i])) {
      std::cerr << options.source << ":" << parsed.pages[i].firstLine << ": page " << i + 1 << ": "
                << problem << "\n";
      failed = true;
    }
  }
  if (options.show) ShowPages(records);
  if (failed) {
    std::remove(options.output.c_str());
    return 1;
  }
  if (!WriteRecords(options.output, records)) {
    std::cerr << "mkran: cannot write " << options.output << "\n";
    return 1;
  }
  return 0;
}
