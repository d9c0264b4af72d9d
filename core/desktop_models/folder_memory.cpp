/*
 * Keeps the last folder for each file kind in a map and gives each kind its settings key;
 * SetFolder is the one place the map changes, and it announces each real change through the
 * signal.
 */
#include "desktop_models/folder_memory.h"

#include <filesystem>

std::string_view FileKindKey(FileKind kind) {
  switch (kind) {
    case FileKind::Report:
      return "report";
    case FileKind::PdfExport:
      return "pdfExport";
    case FileKind::HtmlExport:
      return "htmlExport";
    case FileKind::PlotImage:
      return "plotImage";
    case FileKind::SamplesFile:
      return "samplesFile";
    case FileKind::CaseList:
      return "caseList";
    case FileKind::CaseResults:
      return "caseResults";
  }
  // Reached only for a value outside the enumerators, since the switch returns for each of them.
  return "other";
}

std::string FolderMemory::Folder(FileKind kind) const {
  const auto found = folders_.find(kind);
  return found == folders_.end() ? std::string() : found->second;
}

void FolderMemory::SetFolder(FileKind kind, const std::string& folder) {
  // Setting the folder already held, or an empty one when none is held, returns before announcing,
  // so listeners hear only of real changes.
  if (folder == Folder(kind)) return;
  if (folder.empty())
    folders_.erase(kind);
  else
    folders_[kind] = folder;
  changed_.Emit();
}

void FolderMemory::RememberFileFolder(FileKind kind, const std::string& filePath) {
  // A bare file name has an empty parent path, which forgets the kind's folder rather than keeping
  // the old one.
  SetFolder(kind, std::filesystem::path(filePath).parent_path().string());
}
