// manual_html SOURCE OUTPUT: the manual's text source (as the manual viewer packs it) as a
// readable web page. Each printed page (ended by "<FF>") becomes a section headed by its
// title line; "~" starts a paragraph, indented lines (tables, lists, the form) keep their
// columns, and the contents become links to the sections. The build stops on a source it
// cannot read.
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/html_escape.h"

namespace {

constexpr std::string_view kFormFeedMark = "<FF>";

using Page = std::vector<std::string>;

std::vector<Page> ReadPages(std::istream& in) {
  std::vector<Page> pages(1);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (std::size_t at; (at = line.find(kFormFeedMark)) != std::string::npos;) {
      if (at > 0) pages.back().push_back(line.substr(0, at));
      pages.emplace_back();
      line.erase(0, at + kFormFeedMark.size());
    }
    if (!line.empty()) pages.back().push_back(line);
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

bool HasLowerCase(const std::string& text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

bool Indented(const std::string& line) {
  return !line.empty() && line[0] == ' ';
}

// The contents: "Title ....... N" twice a line.
std::vector<std::string> ContentsTitles(const std::vector<Page>& pages) {
  static const std::regex entry(R"(([A-Za-z][A-Za-z0-9 ,'-]*[A-Za-z]) \.+ *(\d+))");
  std::vector<std::pair<int, std::string>> found;
  for (const std::string& line : pages.front()) {
    for (std::sregex_iterator it(line.begin(), line.end(), entry), end; it != end; ++it)
      found.emplace_back(std::stoi((*it)[2]), (*it)[1]);
  }
  std::vector<std::string> titles(pages.size());
  for (const auto& [number, title] : found)
    if (number >= 1 && number <= static_cast<int>(titles.size()))
      titles[static_cast<std::size_t>(number - 1)] = title;
  return titles;
}

// A paragraph's first words in capitals ("THE FILES.") lead it.
std::string ParagraphHtml(const std::string& text) {
  static const std::regex lead(R"(^([A-Z][A-Z0-9 ',&/-]*[A-Z0-9]\.)( .*)?$)");
  std::smatch m;
  if (std::regex_match(text, m, lead))
    return "<p><strong>" + HtmlEscaped(m[1].str()) + "</strong>" + HtmlEscaped(m[2].str()) +
           "</p>\n";
  return "<p>" + HtmlEscaped(text) + "</p>\n";
}

class PageWriter {
 public:
  explicit PageWriter(std::ostream& out) : out_(out) {}

  void Line(const std::string& line) {
    if (Indented(line)) {
      EndParagraph();
      preformatted_ += line + "\n";
      return;
    }
    EndPreformatted();
    if (line[0] == '~') {
      EndParagraph();
      const std::string text = line.substr(1);
      if (!text.empty() && !HasLowerCase(text)) {
        out_ << "<h3>" << HtmlEscaped(text) << "</h3>\n";
      } else {
        paragraph_ = text;
      }
      return;
    }
    if (!HasLowerCase(line) && paragraph_.empty()) {
      out_ << "<h3>" << HtmlEscaped(line) << "</h3>\n";
      return;
    }
    paragraph_ += (paragraph_.empty() ? "" : " ") + line;
  }

  void End() {
    EndParagraph();
    EndPreformatted();
  }

 private:
  void EndParagraph() {
    if (!paragraph_.empty()) out_ << ParagraphHtml(paragraph_);
    paragraph_.clear();
  }
  void EndPreformatted() {
    if (!preformatted_.empty()) out_ << "<pre>" << HtmlEscaped(preformatted_) << "</pre>\n";
    preformatted_.clear();
  }

  std::ostream& out_;
  std::string paragraph_, preformatted_;
};

// The page's own title line (the first line without lower case) is the section's heading;
// the contents' title stands in where the page has none.
void WritePage(std::ostream& out, const Page& page, int number, const std::string& title,
               bool first) {
  out << "<section id=\"page-" << number << "\" aria-labelledby=\"page-" << number << "-title\">\n";
  std::size_t at = 0;
  while (at < page.size() && page[at] == "~") ++at;
  std::string heading = title;
  if (!first && at < page.size() && !Indented(page[at]) && page[at][0] != '~' &&
      !HasLowerCase(page[at]))
    heading = page[at++];
  out << "<h2 id=\"page-" << number << "-title\">" << HtmlEscaped(heading) << "</h2>\n";
  PageWriter writer(out);
  for (; at < page.size(); ++at) {
    if (page[at] != "~") writer.Line(page[at]);
  }
  writer.End();
  out << "</section>\n";
}

void WriteContents(std::ostream& out, const std::vector<std::string>& titles) {
  out << "<nav aria-labelledby=\"contents-title\">\n<h2 "
         "id=\"contents-title\">Contents</h2>\n<ol>\n";
  for (std::size_t i = 0; i < titles.size(); ++i) {
    if (titles[i].empty()) continue;
    out << "<li><a href=\"#page-" << i + 1 << "\">" << HtmlEscaped(titles[i]) << "</a></li>\n";
  }
  out << "</ol>\n</nav>\n";
}

constexpr const char* kHead = R"(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Finwater: the owner's manual</title>
<link rel="icon" type="image/png" href="finwater.png">
<style>
  :root { color-scheme: dark; }
  body { margin: 0 auto; max-width: 46rem; padding: 1rem; background: #10131a; color: #c8ccd4;
         font: 16px/1.5 system-ui, sans-serif; }
  a { color: #8fc3ff; }
  h1 { font-size: 1.6rem; } h2 { font-size: 1.25rem; margin-top: 2.2rem; } h3 { font-size: 1rem; }
  pre { font: .85rem/1.35 "DejaVu Sans Mono", monospace; overflow-x: auto; }
  nav ol { columns: 2; }
</style>
</head>
<body>
<p><a href="index.html">Back to the game</a></p>
<h1>Finwater: the owner's manual</h1>
)";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: manual_html SOURCE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  const std::vector<Page> pages = ReadPages(in);
  const std::vector<std::string> titles =
      pages.empty() ? std::vector<std::string>{} : ContentsTitles(pages);
  if (pages.size() < 2 || titles.front().empty()) {
    std::cerr << argv[1] << ": no contents on the first page\n";
    return 1;
  }
  std::ostringstream html;
  html << kHead;
  WriteContents(html, titles);
  // The first page: its title lines are the heading above, its contents the list; its text
  // follows as the first section.
  Page first;
  bool inText = false;
  for (const std::string& line : pages.front()) {
    inText = inText || line[0] == '~';
    if (inText) first.push_back(line);
  }
  WritePage(html, first, 1, titles.front(), true);
  for (std::size_t i = 1; i < pages.size(); ++i)
    WritePage(html, pages[i], static_cast<int>(i + 1), titles[i], false);
  html << "<p><a href=\"index.html\">Back to the game</a></p>\n</body>\n</html>\n";
  std::ofstream out(argv[2], std::ios::binary);
  out << html.str();
  if (!out.flush()) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
