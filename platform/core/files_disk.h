// The files of files.h as the disk has them (files.cpp). The entry points of files.h pass
// their questions through a recording or a replay first (files_answers.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

std::vector<std::string> DiskFindFiles(std::string_view pattern);
std::optional<std::string> DiskResolve(std::string_view name);
std::uint64_t DiskFreeSpace();
std::optional<std::uint64_t> DiskFileSize(std::string_view name);
bool DiskReadFile(std::string_view name, std::uint64_t maxBytes, std::vector<std::uint8_t>* out,
                  std::string* error);
bool DiskWriteFileAtomic(std::string_view name, std::string_view data, std::string* error);
// The same for a file of exactly this name, whatever other case of it exists (a picture
// named by whoever asked for it).
bool DiskWriteFileAtomicAt(const std::string& path, std::string_view data, std::string* error);
bool DiskAppendToFile(std::string_view name, std::string_view data, std::string* error);
bool DiskCanAppend(std::string_view name);
bool DiskAppendLine(std::string_view name, std::string_view line, std::string_view header,
                    std::string* error);
std::optional<std::uint64_t> DiskCountLinesStarting(std::string_view name, std::string_view prefix);

}  // namespace files
